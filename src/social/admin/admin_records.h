#pragma once

namespace Velmora {

// What an administrator's tool has collected, held by its confirmation until it is sent or hidden.
struct AddMoneysInfo {
  int UserId = 0;
  int Moneys = 0;
  int Diamonds = 0;
};

struct AddResourcesInfo {
  int Gold = 0;
  int Gem = 0;
  int Stone = 0;
  int Wood = 0;
  int Block = 0;
  int WoodBoard = 0;
  int Metal = 0;
  int Scrap = 0;
  int PlayerId = 0;
};

struct ExcludePlayerInfo {
  int PlayerId = 0;
};

struct AccountTransferInfo {
  int FromId = 0;
  int ToId = 0;
};

struct GiveCarInfo {
  int CarId = 0;
  int PlayerId = 0;
};

struct GiveSkinInfo {
  int SkinId = 0;
  int PlayerId = 0;
};

}  // namespace Velmora
