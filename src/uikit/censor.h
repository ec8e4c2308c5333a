#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"

namespace Velmora {

// Removes forbidden words from a text. A word matches whole and in any case; "*" in it stands for any run of
// characters and "?" for one.
class Censor {
 public:
  explicit Censor(const std::vector<std::string>& censoredWords);
  // With the application's two word lists.
  static Censor BuiltIn();

  // The words apply in order, each to what the one before left.
  std::string CensorText(std::string text) const;
  bool HasCensoredWord(const std::string& text) const { return CensorText(text) != text; }
  static std::string ToRegexPattern(std::string_view wildcardSearch);

 private:
  std::vector<Text::Regex> _patterns;
};

}  // namespace Velmora
