/*
 * Edits a line of text held as UTF-32, with a caret and an anchor that mark the two ends of the
 * selection. One field at a time has the focus: Focus ends the other field's edit and takes a
 * keyboard claim, which EndEdit gives up. Strokes come in through Type and split into typed text,
 * shortcuts and editing keys. Typing, pasting, cutting and deleting all go through Replace, which
 * filters the characters, while text set by code goes round the filter. Both ways keep the caret
 * within the text.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/services/device.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace Velmora::ui {
namespace {

constexpr double kBlinkPeriod = 1.0;
constexpr float kCaretWidth = 2;
constexpr size_t kLongestText = 4096;  // Bounds a paste into a field without a limit.

Ref<InputField> focusedField;
int64_t keyEndedEditFrame = -1;

}  // namespace

std::string InputField::GetText() const { return Text::Encode(_text); }

void InputField::SetText(std::string_view text) {
  const std::u32string before = _text;
  SetTextSilently(text);
  if (_text != before) OnChanged(GetText());
}

void InputField::SetTextSilently(std::string_view text) {
  std::u32string characters = Text::Decode(text);
  if (characters == _text) return;
  // Measured from the end, the caret stays by its digit when a listener regroups a number.
  const size_t fromEnd = _text.size() - _caret;
  _text = std::move(characters);
  // With the caret in the middle of "1234", two characters from the end, a change to "1,234" moves
  // it from 2 to 3, still between the 2 and the 3.
  MoveCaret(_text.size() - std::min(fromEnd, _text.size()), false);
  if (placeholder) placeholder->SetEnabled(_text.empty());
}

void InputField::Focus() {
  if (!IsRunning() || !IsInteractable()) return;
  MoveCaret(_text.size(), false);
  if (HasFocus()) return;
  // The other field's OnEndEdit listeners run before this field takes the focus.
  if (InputField* other = Focused()) other->EndEdit();
  focusedField = this;
  *_claim = std::make_unique<KeyboardClaim>();
  OnSelect();
}

void InputField::EndEdit() {
  // The claim marks an open edit. A second call finds none and returns, so OnEndEdit is raised
  // once even if an OnSubmit listener has already ended the edit or hidden the field.
  if (!*_claim) return;
  if (HasFocus()) focusedField = nullptr;
  _claim->reset();
  _anchor = _caret;
  OnEndEdit(GetText());
}

InputField* InputField::Focused() { return focusedField.Get(); }

bool InputField::KeyEndedEditThisFrame() { return keyEndedEditFrame == Time::FrameCount(); }

void InputField::SelectAll() {
  _anchor = 0;
  MoveCaret(_text.size(), true);
}

void InputField::Type(const Stroke& stroke) {
  if (stroke.key == Key::None) return Replace(Text::Decode(stroke.text));
  if (stroke.control) Shortcut(stroke.key);
  // Strokes with control held come here too, so the arrows and the other editing keys still work;
  // Press ignores the shortcut letters.
  Press(stroke);
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void InputField::Paint(Painter& painter) {
  Control::Paint(painter);
  if (HasFocus()) painter.Border(LocalBox(), radius, 2, Theme::kAccent);

  const Box area = TextArea();
  const float width = area.Size().x - kCaretWidth;
  const float caret = XOf(_caret);
  // The scroll changes just enough to keep the caret in view, and never leaves a gap after the end
  // of the text. With a width of 100 and the caret at 130, a scroll of 0 becomes 30; if the text
  // then shrinks to 90 units, it returns to 0.
  _scroll = HasFocus() ? std::min(Clamp(_scroll, caret - width, caret), std::max(XOf(_text.size()) - width, 0.f)) : 0;
  const float left = area.min.x - _scroll;
  const float top = area.Center().y + textSize * Fonts::kLineHeight / 2;
  const auto span = [&](float from, float to) {
    return Box{{left + from, top - textSize * Fonts::kLineHeight}, {left + to, top}};
  };

  const Painter::State state = painter.Save();
  painter.Clip(area);
  painter.Shape(span(XOf(std::min(_caret, _anchor)), XOf(std::max(_caret, _anchor))), 3,
                Theme::kAccent.WithAlpha(0.3f));
  Vec2 pen(left, top - textSize * Fonts::kAscent);
  for (const char32_t character : _text) {
    if (character > ' ') painter.Glyph(Font::Regular, character, pen, textSize, textColor);
    pen.x += Fonts::Advance(Font::Regular, character) * textSize;
  }
  // The blink is timed from the last caret move and starts with the visible half, so the caret
  // stays visible during steady typing.
  if (HasFocus() && std::fmod(Time::Now() - _caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2) {
    painter.Shape(span(caret, caret + kCaretWidth), 0, textColor);
  }
  painter.Restore(state);
}

// Until it has the focus, a drag is left to the list that the field lies in.
bool InputField::Takes(Gesture gesture) const {
  return Control::Takes(gesture) || (gesture == Gesture::Drag && HasFocus());
}

void InputField::HandlePointer(PointerAction action, const PointerEvent& event) {
  Control::HandlePointer(action, event);
  if (event.button != MouseButton::Left) return;
  if (action == PointerAction::Click && !HasFocus()) {
    Focus();
    // Focus puts the caret at the end, so the clicked place has to be set after it.
    MoveCaret(IndexAt(event.position), false);
  } else if (action == PointerAction::Down && HasFocus()) {
    // A single press also sets the anchor, from which a following drag extends the selection.
    event.tapCount == 2 ? SelectAll() : MoveCaret(IndexAt(event.position), false);
  } else if (action == PointerAction::Drag && HasFocus()) {
    MoveCaret(IndexAt(event.position), true);
  }
}

void InputField::Press(const Stroke& stroke) {
  const bool collapses = _caret != _anchor && !stroke.shift;
  const size_t previous = _caret > 0 ? _caret - 1 : 0;
  switch (stroke.key) {
    // Without shift, an arrow key drops a selection by going to its near end: with 2 to 5
    // selected, Left goes to 2 and Right to 5.
    case Key::Left: return MoveCaret(collapses ? std::min(_caret, _anchor) : previous, stroke.shift);
    case Key::Right: return MoveCaret(collapses ? std::max(_caret, _anchor) : _caret + 1, stroke.shift);
    case Key::Home: return MoveCaret(0, stroke.shift);
    case Key::End: return MoveCaret(_text.size(), stroke.shift);
    case Key::Backspace:
    case Key::Delete:
      // With nothing selected, the neighbouring character is selected first and then removed as a
      // selection. At the edge of the text the selection stays empty and nothing changes.
      if (_caret == _anchor) MoveCaret(stroke.key == Key::Delete ? _caret + 1 : previous, true);
      return Replace({});
    case Key::Enter:
    case Key::KeypadEnter:
      // Recorded before the events are raised, so their listeners already see
      // KeyEndedEditThisFrame return true.
      keyEndedEditFrame = Time::FrameCount();
      OnSubmit(GetText());
      return EndEdit();
    case Key::Escape: keyEndedEditFrame = Time::FrameCount(); return EndEdit();
    default: return;
  }
}

void InputField::Shortcut(Key key) {
  if (key == Key::A) SelectAll();
  if (key == Key::V) Replace(Text::Decode(Device::Clipboard()));
  if ((key != Key::C && key != Key::X) || _caret == _anchor) return;
  const auto [from, to] = std::minmax(_caret, _anchor);
  Device::SetClipboard(Text::Encode(_text.substr(from, to - from)));
  if (key == Key::X) Replace({});
}

void InputField::MoveCaret(size_t to, bool selects) {
  // Callers may pass an index past the end, as Right and Delete do with the caret at the end of
  // the text.
  _caret = std::min(to, _text.size());
  if (!selects) _anchor = _caret;
  _caretMovedAt = Time::Now();
}

void InputField::Replace(std::u32string_view typed) {
  size_t at = std::min(_caret, _anchor);
  std::u32string text = _text;
  // The selection goes first, so that the limit and the filter judge the text as it will be: "-7"
  // can replace a fully selected "-5" in an Integer field.
  text.erase(at, std::max(_caret, _anchor) - at);
  const size_t kept = text.size();
  for (char32_t character : typed) {
    if (character == '\n' || character == '\t') character = ' ';
    // Refused characters are skipped one by one, so pasting "1a2" into a Digits field gives "12".
    if (Accepts(text, at, character)) text.insert(at++, 1, character);
  }
  // If nothing typed was accepted, the text and the selection stay as they were, rather than the
  // selection being deleted.
  if (!typed.empty() && text.size() == kept) return;

  const bool changed = text != _text;
  _text = std::move(text);
  MoveCaret(at, false);
  if (placeholder) placeholder->SetEnabled(_text.empty());
  if (changed) OnChanged(GetText());
}

bool InputField::Accepts(const std::u32string& text, size_t at, char32_t character) const {
  if (text.size() >= (characterLimit > 0 ? static_cast<size_t>(characterLimit) : kLongestText)) return false;
  if (type == InputType::Any) return character >= ' ' && character != 0x7F;
  // Nothing may go in front of a minus sign, so a 5 typed at the start of "-3" is refused.
  if (at == 0 && text.starts_with(U'-')) return false;
  if (character == '-') return type != InputType::Digits && at == 0;
  if (character == '.') return type == InputType::Decimal && text.find(U'.') == text.npos;
  return character >= '0' && character <= '9';
}

float InputField::XOf(size_t index) const {
  float x = 0;
  for (size_t i = 0; i < index; ++i) x += Fonts::Advance(Font::Regular, _text[i]) * textSize;
  return x;
}

size_t InputField::IndexAt(Vec2 screenPoint) const {
  float x = ScreenToLocal(screenPoint).x - TextArea().min.x + _scroll;
  for (size_t index = 0; index < _text.size(); ++index) {
    const float advance = Fonts::Advance(Font::Regular, _text[index]) * textSize;
    // A point in the left half of a character puts the caret before it, and one in the right half
    // after it.
    if (x < advance / 2) return index;
    x -= advance;
  }
  return _text.size();
}

Box InputField::TextArea() const {
  const Box box = LocalBox();
  return {box.min + Vec2(Style().padding.left, 0), box.max - Vec2(Style().padding.right, 0)};
}

}  // namespace Velmora::ui
