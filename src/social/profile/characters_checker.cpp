/*
 * Walks a text character by character and gives up at the first one the font cannot draw; an empty
 * text passes.
 */
#include "social/profile/characters_checker.h"

#include "engine/core/text.h"

namespace Velmora {

bool CharactersChecker::AreAllCharactersInArialFontAtlas(std::string_view text) const {
  return AreAllCharactersInFontAtlas(text, _arialAsset);
}

bool CharactersChecker::AreAllCharactersInFontAtlas(std::string_view text, std::optional<ui::Font> font) {
  if (text.empty() || !font) return true;
  // The loop header has no step because NextCharacter moves the offset on.
  for (size_t offset = 0; offset < text.size();) {
    if (!ui::Fonts::HasCharacter(*font, Text::NextCharacter(text, offset))) return false;
  }
  return true;
}

}  // namespace Velmora
