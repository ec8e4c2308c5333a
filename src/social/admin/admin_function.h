#pragma once

#include <optional>
#include <string>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
}

namespace Velmora::UI::Admin {

// The base of every administrator's tool and confirmation: a popup with an accept, a cancel and a close button, each
// of which may be absent. Accept runs Accept(); cancel and close hide.
class AdminFunction : public Popup, public IHaveId {
 public:
  using Popup::Show;

  void Initialize() override;
  void Dispose() override;
  // Writes nothing in the base: it only shows.
  void ShowWithId(int id) override;
  virtual void Accept() {}

  Ref<Player> player;
  Ref<ui::Button> acceptButton;
  Ref<ui::Button> cancelButton;
  Ref<ui::Button> closeButton;

 protected:
  // A field read as a decimal int32; none when it does not parse.
  static std::optional<int> Read(const Ref<ui::InputField>& field);
  // The same, 0 when it does not parse.
  static int ReadOr0(const Ref<ui::InputField>& field) { return Read(field).value_or(0); }
  // Writes the id into the field and shows.
  void ShowWithIdIn(const Ref<ui::InputField>& field, int id);
  void SetAcceptable(bool acceptable);
};

}  // namespace Velmora::UI::Admin
