#pragma once

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/control.h"

namespace Velmora::ui {

/// What may be typed or pasted into a field. Text that code sets is not filtered.
enum class InputType : uint8_t {
  Any,
  Digits,
  Integer,  ///< Digits, after an optional minus sign.
  Decimal,  ///< The same with one point.
};

/// One line of editable text, always drawn as typed.
class InputField : public Control {
 public:
  Event<const std::string&> OnChanged;
  /// It gained the focus.
  Event<> OnSelect;
  /// Enter was pressed; `OnEndEdit` follows.
  Event<const std::string&> OnSubmit;
  /// It lost the focus: by Enter, Escape, a press elsewhere, or being hidden.
  Event<const std::string&> OnEndEdit;

  std::string GetText() const;
  /// Raises `OnChanged` on a real change.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  bool HasFocus() const { return Focused() == this; }
  /// With the caret at the end.
  void Focus();
  void EndEdit();
  /// The field being typed into; null when there is none.
  static InputField* Focused();
  /// Enter or Escape ended a field's edit in this frame: that key was the field's, and nothing else should act on it.
  static bool KeyEndedEditThisFrame();

  void SelectAll();
  /// The interface hands the focused field each stroke.
  void Type(const Stroke& stroke);

  InputType type = InputType::Any;
  int characterLimit = 0;  ///< 0 for none.
  float textSize = 20;
  Color textColor = kBlack;
  Ref<Label> placeholder;  ///< Shown while the field is empty.

  void OnDisable() override;
  void Paint(Painter& painter) override;
  bool Takes(Gesture gesture) const override;
  void HandlePointer(PointerAction action, const PointerEvent& event) override;

 private:
  void Press(const Stroke& stroke);
  void Shortcut(Key key);
  void MoveCaret(size_t to, bool selects);
  /// Puts what is allowed of `typed` in the place of the selection.
  void Replace(std::u32string_view typed);
  bool Accepts(const std::u32string& text, size_t at, char32_t character) const;
  /// Units from the start of the text.
  float XOf(size_t index) const;
  size_t IndexAt(Vec2 screenPoint) const;
  Box TextArea() const;

  std::u32string _text;
  size_t _caret = 0;
  size_t _anchor = 0;  ///< The other end of the selection.
  float _scroll = 0;   ///< Units of text hidden at the left.
  double _caretMovedAt = 0;
  Fresh<std::unique_ptr<KeyboardClaim>> _claim;
};

}  // namespace Velmora::ui
