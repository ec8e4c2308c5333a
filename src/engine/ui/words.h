#pragma once

#include <string>
#include <string_view>

#include "engine/services/terms.h"

namespace Velmora::ui {

/// What a label says: a rich text as it stands, or a term that follows the interface language.
class Words {
 public:
  Words() = default;
  Words(const char* text) : _text(text) {}
  Words(std::string_view text) : _text(text) {}
  Words(std::string text) : _text(std::move(text)) {}
  Words(Term term) : _term(std::move(term)) {}

  bool IsEmpty() const { return _term.IsEmpty() && _text.empty(); }
  std::string Text() const { return _term.IsEmpty() ? _text : _term.Text(); }

 private:
  std::string _text;
  Term _term;
};

}  // namespace Velmora::ui
