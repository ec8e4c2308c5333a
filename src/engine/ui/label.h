#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/literal.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/words.h"

namespace Velmora::ui {

/// How a label sets its text.
struct TextStyle {
  float size = 20;  ///< Units per em.
  bool bold = false;
  Align horizontal = Align::Start;
  Align vertical = Align::Center;
  bool wraps = true;
  float leastScale = 0.65f;  ///< How far the text may shrink to fit.
  bool mayBeCut = false;     ///< An ellipsis is expected, as for a name that players choose, and is not a fault.
  bool shadowed = false;     ///< For text that stands directly on the scene.
};

/// Rich text. It asks for the room that it needs; given less, it wraps, then shrinks, and at last ends in an ellipsis.
class Label : public Graphic {
 public:
  /// With its tags.
  const std::string& GetText() const { return _text; }
  /// What a reader sees.
  std::string PlainText() const;
  void SetText(Words words);
  /// Reads its term again. The interface calls this when the language changes.
  void Retranslate();

  const TextStyle& GetTextStyle() const { return _style; }
  /// Asks for a new layout; do not keep the reference.
  TextStyle& EditTextStyle();

  /// Whether the text, as last laid out, lost its end or had a word split.
  bool IsCut() const { return _fitted->cut; }
  /// Around the text as last laid out, in the label's frame.
  Box TextBox() const;

  void OnWake() override;
  void Paint(Painter& painter) override;

 protected:
  Extent ContentWidth() override;
  Extent ContentHeight(float width) override;
  void Arrange() override;

 private:
  struct Fitted {
    TextLayout layout;
    bool cut = false;
  };

  const std::vector<StyledCharacter>& Characters();
  /// The largest scale at which no word is split, or at which a single line is whole.
  float ScaleForWidth(float width);
  float LineStart(float lineWidth) const;
  void PaintText(Painter& painter, Vec2 offset, std::optional<Color> onlyColor) const;

  Words _words;
  std::string _text;
  TextStyle _style;
  std::optional<std::vector<StyledCharacter>> _characters;
  Fresh<Fitted> _fitted;
};

}  // namespace Velmora::ui
