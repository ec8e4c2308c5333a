#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/words.h"
#include "jobs/catalogue/transport_rental_data.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;
class TransportRentalController;
class Work;

// The rental screen that a truck driver's work window opens: one rentable truck at a time, its cost a minute, and
// the button that rents it.
class TransportRentalView : public Popup {
 public:
  static TransportRentalView& Build(Player& player, TransportRentalController& controller);

  void Initialize() override;
  // For the site at hand; `owner` is the work window's owner line.
  void Show(Work& site, ui::Words owner);
  using Popup::Show;
  void SetInfo();
  void SetData(const TransportRentalData& data);
  void NextTruck();
  void PreviousTruck();
  void Rent();

  // Called when the rental starts from here: the work window closes.
  Event<> OnRented;

 private:
  Ref<Player> _player;
  Ref<TransportRentalController> _controller;
  Ref<Work> _site;
  Ref<ui::Label> _owner, _truckName, _loadCapacity, _rentalCost;
  Ref<ui::Image> _truckIcon, _currencyImage;
  Ref<ui::Button> _previousButton, _nextButton, _rentButton, _closeButton;
  int _currentIndex = 0;
  TransportRentalData _currentData;
};

// Asks before the rental ends.
class EndRentalView : public Popup {
 public:
  static EndRentalView& Build(Player& player, TransportRentalController& controller);

  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void EndRent();

 private:
  Ref<Player> _player;
  Ref<TransportRentalController> _controller;
  Ref<ui::Image> _truckIcon;
  Ref<ui::Button> _endButton, _cancelButton;
};

// The HUD's button of a running rental: the time it has run, and a tap to end it.
class EndRentalButton : public Component {
 public:
  static EndRentalButton& Build(Player& player, TransportRentalController& controller, EndRentalView& view);

  void Initialize();
  // Minutes and seconds of the rental so far, both with two digits.
  static std::string TimeText(float seconds);

 private:
  void OnFrame() override;

  Ref<TransportRentalController> _controller;
  Ref<EndRentalView> _endRentalView;
  Ref<ui::Button> _button;
  int _shownSeconds = -1;  // the text is written only when the whole second changes
  Ref<ui::Label> _timer;
};

}  // namespace Velmora
