#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "characters/catalogue/character_types.h"
#include "engine/core/color.h"

namespace Velmora::Bake {

// What one character looks like: an entry of data/skins.json.
struct Look {
  enum class Figure { Broad, Slim, Stout };
  enum class Hair { Crop, Quiff, Fringe, Mohawk, Afro, Bob, Long, Ponytail, Bun };
  enum class Sleeves { None, Short, Long };
  enum class Legs { Trousers, Shorts, Skirt };
  enum class Detail {
    Beard,
    Stubble,
    Moustache,
    Earrings,
    Hood,
    Collar,
    Open,
    Tie,
    Stripes,
    ChestBand,
    Emblem,
    Bib,
    Belt
  };

  Figure figure;
  Hair hair;
  Sleeves sleeves;
  Legs legs;
  Color32 skin, eyes, hairColor, top, trim, bottom, shoes;
  std::set<Detail> details;
  HatType builtInHat;

  bool Has(Detail detail) const { return details.contains(detail); }
};

// By skin id. Throws for a word or a colour that it does not know.
std::vector<Look> ReadLooks(const std::filesystem::path& file);

}  // namespace Velmora::Bake
