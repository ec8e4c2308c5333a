/*
 * Turns words into laid out rich text and paints it. `Retranslate` reads the words into `_text`,
 * `Characters` parses that on demand, and `Arrange` fits the result into `_fitted`, which
 * painting, `TextBox` and `IsCut` then read. A change of text or style drops the parsed characters
 * and asks for a new layout.
 */
#include "engine/ui/label.h"

#include "engine/ui/paint/painter.h"

namespace Velmora::ui {
namespace {

constexpr float kShrinkStep = 0.05f;
constexpr float kTolerance = 0.5f;     // Units.
constexpr float kStrikeHeight = 0.3f;  // Ems above the baseline.
constexpr float kStrikeWidth = 0.08f;
constexpr float kShadowDrop = 0.07f;
constexpr float kShadowOpacity = 0.6f;

float Fraction(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1.f : 0.f; }

}  // namespace

std::string Label::PlainText() const { return StripTags(_text); }

void Label::SetText(Words words) {
  _words = std::move(words);
  Retranslate();
}

void Label::Retranslate() {
  std::string text = _words.Text();
  // The same text costs no parsing or layout. The new words are kept even so, and a later change
  // of language reads them.
  if (text == _text) return;
  _text = std::move(text);
  _characters.reset();
  InvalidateLayout();
}

TextStyle& Label::EditTextStyle() {
  // The parsed characters carry the size and boldness, so they go before the caller writes to the
  // style. A write through a kept reference would skip this step.
  _characters.reset();
  InvalidateLayout();
  return _style;
}

Box Label::TextBox() const {
  const Box box = LocalBox();
  const Vec2 size = _fitted->layout.size;
  // With y up, the spare height is taken off the top: a text 20 high in a box of 40 starts 10
  // below the top when centred.
  const Vec2 corner(LineStart(size.x), box.max.y - (box.Size().y - size.y) * Fraction(_style.vertical) - size.y);
  return {corner, corner + size};
}

void Label::OnWake() { Retranslate(); }

void Label::Paint(Painter& painter) {
  if (painter.IsClippedAway(TextBox())) return;
  // The shadow goes first so that the text covers it. Its colour overrides those of the tags; at
  // size 20 it falls 1.4 units.
  if (_style.shadowed) PaintText(painter, {0, -_style.size * kShadowDrop}, kBlack.WithAlpha(kShadowOpacity));
  PaintText(painter, Vec2(0), std::nullopt);
}

Extent Label::ContentWidth() {
  const float whole = LayOutText(Characters(), kUnlimited).size.x;
  const float least = _style.wraps ? WidestWord(Characters()) : whole;
  // A text that may be cut gives way before its neighbours do.
  return {_style.mayBeCut ? std::min(least, 2 * _style.size) : least, whole};
}

Extent Label::ContentHeight(float width) {
  const float height = LayOutText(Characters(), _style.wraps ? width : kUnlimited, ScaleForWidth(width)).size.y;
  // An empty label still asks for the height of one line.
  const float atLeastALine = std::max(height, _style.size * Fonts::kLineHeight);
  return {atLeastALine, atLeastALine};
}

void Label::Arrange() {
  Element::Arrange();
  const Vec2 room = Size();
  TextLayout& layout = _fitted->layout;
  const auto overflows = [&] { return layout.size.x > room.x + kTolerance || layout.size.y > room.y + kTolerance; };
  // Starting from the scale that suits the width, each pass takes off 0.05 until the text fits
  // both ways. The clamp to `leastScale` makes the loop end.
  for (float scale = ScaleForWidth(room.x);; scale = std::max(scale - kShrinkStep, _style.leastScale)) {
    layout = LayOutText(Characters(), _style.wraps ? room.x : kUnlimited, scale);
    if (!overflows() || scale <= _style.leastScale) break;
  }
  // Has to be noted before `Truncate`, which changes the layout that `overflows` measures.
  _fitted->cut = layout.splitsWord || overflows();
  if (overflows()) Truncate(layout, room);
}

const std::vector<StyledCharacter>& Label::Characters() {
  if (!_characters) _characters = ParseRichText(_text, _style.size, _style.bold);
  return *_characters;
}

float Label::ScaleForWidth(float width) {
  const float needed = _style.wraps ? WidestWord(Characters()) : LayOutText(Characters(), kUnlimited).size.x;
  // A text that wraps and may be cut keeps its full size here. Otherwise 200 needed in 150 gives
  // 0.75, and in 100 gives 0.5, raised to `leastScale`.
  if (needed <= width + 0.01f || (_style.wraps && _style.mayBeCut)) return 1;
  return std::max(width / needed, _style.leastScale);
}

float Label::LineStart(float lineWidth) const {
  const Box box = LocalBox();
  return box.min.x + (box.Size().x - lineWidth) * Fraction(_style.horizontal);
}

void Label::PaintText(Painter& painter, Vec2 offset, std::optional<Color> onlyColor) const {
  const TextLayout& layout = _fitted->layout;
  const float top = TextBox().max.y;
  for (const TextLine& line : layout.lines) {
    const Vec2 start = Vec2(LineStart(line.width), top - line.baseline) + offset;
    for (const auto& [style, x, advance] : std::span(layout.characters).subspan(line.first, line.count)) {
      const std::optional<Color> own = onlyColor ? onlyColor : style.color;
      // The label's alpha also fades characters with a colour of their own: 0.6 under a label at
      // 0.5 becomes 0.3.
      const Color color = own ? own->WithAlpha(own->a * GetColor().a) : GetColor();
      const Vec2 pen = start + Vec2(x, 0);
      if (style.character > ' ') {
        painter.Glyph(style.bold ? Font::Bold : Font::Regular, style.character, pen, style.size, color, style.italic);
      }
      if (style.struck) {
        const Vec2 corner = pen + Vec2(0, kStrikeHeight * style.size);
        // The extra half unit makes the strikes of neighbouring characters overlap into one line.
        painter.Shape({corner, corner + Vec2(advance + kTolerance, kStrikeWidth * style.size)}, 0, color);
      }
    }
  }
}

}  // namespace Velmora::ui
