#pragma once

#include <array>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

// Asks for a rating now and then. A low one goes to the server with the player's words; a high one to the store.
class ReviewWindow : public Popup {
 public:
  // As a root of the scene that is being built.
  static ReviewWindow& Build(Player& player);

  // Opens the window if it is due. The phone calls this whenever it closes.
  void ReviewEnable();

 private:
  static constexpr int kStars = 5;

  void ShowPanel(const Ref<Object>& panel);
  void ReviewSet(int star);
  void ReviewOk();
  void ReviewOk2();
  void ReviewCancel();
  Routine RunStoreReview();
  void OnReviewEnd(bool success);

  Ref<Player> _player;
  Ref<Object> _starPanel;
  Ref<Object> _feedbackPanel;
  Ref<Object> _thanksPanel;
  Ref<ui::Button> _reviewButton;
  Ref<ui::InputField> _reviewText;
  std::array<Ref<ui::Image>, kStars> _stars;
  int _reviewStars = 0;
};

}  // namespace Velmora
