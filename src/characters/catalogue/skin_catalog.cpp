/*
 * Loads the skin table on the first call and keeps it for the rest of the program. A skin's id is
 * its position in the table's "skins" array.
 */
#include "characters/catalogue/skin_catalog.h"

#include <nlohmann/json.hpp>

#include "characters/catalogue/character_assets.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

std::vector<SkinSpec> ReadCatalog() {
  using enum SkinSpec::Order;
  const std::map<std::string, SkinSpec::Order> orders = {{"default", Default}, {"unique", Unique}, {"admin", Admin}};
  const auto table = nlohmann::json::parse(BuiltIn::Read(CharacterAssets::kSkinTable));
  std::vector<SkinSpec> skins;
  for (const auto& skin : table.at("skins")) {
    // An order outside the map throws. For "builtInHat" the key's presence counts, not its value.
    skins.push_back({skin.at("price"), orders.at(skin.at("order")), skin.contains("builtInHat")});
  }
  return skins;
}

}  // namespace

const std::vector<SkinSpec>& SkinCatalog() {
  static const std::vector<SkinSpec> kSkins = ReadCatalog();
  return kSkins;
}

}  // namespace Velmora
