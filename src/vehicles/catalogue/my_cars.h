#pragma once

#include <memory>

#include "vehicles/catalogue/tuning_data.h"

namespace Velmora {

class Texture;

// One garage slot, or one car on offer. A price of -1 is not set.
struct MyCars {
  enum class StatusType : int32_t { Available = 0, Market = 1 };
  static constexpr int kNoCar = -1;

  MyCars() = default;
  MyCars(int id, int price_buy, int price_sell, Velmora::TuningData tuning, StatusType status)
      : id(id), price_buy(price_buy), price_sell(price_sell), TuningData(std::move(tuning)), Status(status) {}

  int id = kNoCar;  // of the model in the catalogue
  int price_buy = -1;
  int price_buy_diamonds = -1;
  int price_buy_metal = -1;
  int price_sell = -1;
  int add_exp = 0;
  std::shared_ptr<Texture> icon;
  int type_car = 9999;  // a CarType; Work until it is known
  Velmora::TuningData TuningData;
  StatusType Status = StatusType::Available;
};

}  // namespace Velmora
