/*
 * Reads the characters' looks from a JSON table into a vector indexed by skin id. ReadLooks walks
 * the entries and hands each look to ReadLook, which turns words into enumeration values and
 * strings into colours. Bad data ends the whole read with an exception, so no partial list is
 * returned.
 */
#include "bake/characters/look.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Velmora::Bake {
namespace {

using Json = nlohmann::json;

// `words` lists the enumeration's values in order.
template <class Enum>
Enum Word(const Json& json, std::initializer_list<std::string_view> words) {
  const auto found = std::ranges::find(words, json.get<std::string>());
  if (found == words.end()) throw std::runtime_error("A skin has the unknown word " + json.dump());
  // The position becomes the value: "stout" is at 2, which is Figure::Stout. Reordering either
  // list alone would silently change the looks.
  return static_cast<Enum>(found - words.begin());
}

Color32 Paint(const Json& json) {
  const std::optional<Color> color = Color::Parse(json.get<std::string>());
  if (!color) throw std::runtime_error("A skin has the unknown colour " + json.dump());
  return Color32::From(*color);
}

Look ReadLook(const Json& json) {
  Look look{.figure = Word<Look::Figure>(json.at("figure"), {"broad", "slim", "stout"}),
            .hair = Word<Look::Hair>(json.at("hair"),
                                     {"crop", "quiff", "fringe", "mohawk", "afro", "bob", "long", "ponytail", "bun"}),
            .sleeves = Word<Look::Sleeves>(json.at("sleeves"), {"none", "short", "long"}),
            .legs = Word<Look::Legs>(json.at("legs"), {"trousers", "shorts", "skirt"}),
            .skin = Paint(json.at("skin")),
            .eyes = Paint(json.at("eyes")),
            .hairColor = Paint(json.at("hairColor")),
            .top = Paint(json.at("top")),
            .trim = Paint(json.at("trim")),
            .bottom = Paint(json.at("bottom")),
            .shoes = Paint(json.at("shoes"))};
  // The key has to be present even when empty, as `at` throws without it. A repeated word counts
  // once because the details form a set.
  for (const Json& detail : json.at("details")) {
    look.details.insert(Word<Look::Detail>(detail, {"beard", "stubble", "moustache", "earrings", "hood", "collar",
                                                    "open", "tie", "stripes", "chestBand", "emblem", "bib", "belt"}));
  }
  return look;
}

}  // namespace

std::vector<Look> ReadLooks(const std::filesystem::path& file) {
  const Json table = Json::parse(std::ifstream(file));
  std::vector<Look> looks;
  for (const Json& skin : table.at("skins")) {
    // Makes each id equal to its index: the third entry must have id 2. Gaps, duplicates and
    // reordered entries throw.
    if (skin.at("id") != looks.size()) throw std::runtime_error("Skin ids must count up from 0");
    looks.push_back(ReadLook(skin.at("look")));
    looks.back().builtInHat = static_cast<HatType>(skin.value("builtInHat", -1));
  }
  return looks;
}

}  // namespace Velmora::Bake
