#pragma once

#include <optional>

#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

// Campaign keywords that were switched off for good.
struct Blacklist {
  static Blacklist Load();
  void Save() const;

  std::vector<std::string> keywords;
};

// The one query of a process for the installation's attribution.
struct AttributionObtainingProcess {
  float maxWaitTime = 5;  // seconds
  float progress = 0;     // share of that time used
  bool success = false;
  bool isDone = false;
  float obtainingTime = 0;  // seconds
  std::string adGroup;
  std::string campaign;
  std::string network;
};

// Asks the attribution service which campaign brought the installation, and looks for keywords in its name.
class AndroidAttributionProvider final : public IAttributionProvider {
 public:
  Routine Initialize() override;
  bool CheckAttribution(const std::string& keyword) const override;
  void DisableAttribution(const std::string& keyword) override;

 private:
  Blacklist _blacklist = Blacklist::Load();
  std::optional<AttributionObtainingProcess> _process;
};

}  // namespace Velmora::Multiplatform
