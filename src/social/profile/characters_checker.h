#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text/fonts.h"

namespace Velmora {

// Tells whether the font of the name plates can draw every character of a text, so that a nickname never shows as
// empty boxes over its owner's head.
class CharactersChecker : public Component {
 public:
  bool AreAllCharactersInArialFontAtlas(std::string_view text) const;
  // Without a font every text passes.
  static bool AreAllCharactersInFontAtlas(std::string_view text, std::optional<ui::Font> font);

  std::optional<ui::Font> _arialAsset = ui::Font::Bold;  // that of the name plates
};

}  // namespace Velmora
