#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/services/terms.h"
#include "engine/ui/fwd.h"
#include "rewards/roulette/roulette_data.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
class AudioSource;
}  // namespace Velmora

namespace Velmora::Roulette::UI {

// A toggle-like button of a group: selected, it is drawn as chosen.
class SelectButton : public Component {
 public:
  SelectButton(Ref<ui::Button> button, Term words) : button(button), _words(std::move(words)) {}

  void Select();
  void Unselect();
  bool IsSelected() const { return _selected; }
  // A value of the button's text.
  void SetParam(std::string_view name, FormatArgument value);
  void Enable();
  void Disable();

  Ref<ui::Button> button;
  Event<SelectButton&> Clicked;

 private:
  void OnWake() override;

  Term _words;
  bool _selected = false;
};

// Buttons of which one at most is current.
class SelectButtonsGroup : public Component {
 public:
  // Per button: make it current (when selectOnClick), then its action, if there is one.
  void Init(std::vector<std::function<void()>> actions = {});
  void Clear();
  int GetSelectedIndex() const;
  void Select(int index);
  void Enable();
  void Disable();

  std::vector<Ref<SelectButton>> buttons;
  bool selectOnClick = true;
  bool enabled = true;
  Ref<SelectButton> CurrentSelectButton;

 private:
  void MakeCurrent(SelectButton& button);
};

// One cell of the board.
class RouletteNumberView : public Component {
 public:
  void Init(int number, const RouletteData& data);
  void Highlight(bool on);

  Ref<Object> border;
  Ref<ui::Label> numberText;
  Ref<ui::Image> body;
  int Number = 0;
  RouletteColor Color = RouletteColor::Green;
  int Row = 1;
};

// The choice of one colour.
class BetColorPopup : public Popup {
 public:
  void Init(const RouletteData& data);
  using Popup::Show;
  void Show() override;

  Event<RouletteBet> OnBet;
  Ref<SelectButtonsGroup> group;
  Ref<ui::Button> selectButton;
  Ref<ui::Button> closeButton;

 protected:
  virtual RouletteBetType Type() const { return RouletteBetType::Color; }
  void Confirm();
};

// The choice of one row of ten.
class BetRowPopup : public BetColorPopup {
 public:
  void Init(const RouletteData& data);

 protected:
  RouletteBetType Type() const override { return RouletteBetType::Row; }
};

// A number typed in.
class BetNumberPopup : public Popup {
 public:
  void Init(const RouletteData& data);
  using Popup::Show;
  void Show() override;

  Event<RouletteBet> OnBet;
  Ref<ui::Label> rulesText;
  Ref<ui::InputField> input;
  Ref<ui::Button> nextButton;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> cancelButton;

 private:
  void Changed(const std::string& text);
  void Next();

  int _min = 0;
  int _max = 0;
  int _value = -1;
};

// The stake, at least the table's minimum and at most what the player has.
class BetMoneyPopup : public Popup {
 public:
  void Init(const RouletteData& data);
  void SetPlayerMoney(int money);
  void SetMoney(int amount);
  void Clear();
  int Amount() const { return _amount; }

  Event<int> Confirmed;
  Ref<ui::Label> playerMoneyText;
  Ref<ui::Label> minBetText;
  Ref<ui::InputField> input;
  Ref<ui::Button> confirmButton;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> cancelButton;

 private:
  void Validate();
  void Confirm();

  int _amount = 0;
  int _minBet = 0;
  int _playerMoney = 0;
};

// The result of the player's bet: what was bet on, the drawn number and, when won, the win.
class EndPopup : public Popup {
 public:
  void Init();
  // Refuses a bet type or a colour outside their enumerations: it throws, and the popup is not shown.
  void Show(bool won, const RouletteBet& bet, const RouletteNumberView& cell);
  using Popup::Show;

  Ref<ui::Label> eventText;
  std::vector<Ref<Object>> selections;  // one per bet type
  Ref<ui::Label> wonMoneyText;
  Ref<ui::Button> closeButton;
  Ref<ui::Label> numberText;
  Ref<ui::Label> colorText;
  Ref<ui::Label> rowText;

  // "1 000": groups of three digits from the right, split by a space.
  static std::string Grouped(int amount);
  static std::string EventText(bool won, const RouletteBet& bet);
};

// The table: the board, the countdown, the bet and its buttons, the roll and the result. It shows what the server
// pushes and raises BetRequested and CancelBet, which the player sends.
class RouletteView : public Popup {
 public:
  void Init();
  using Popup::Show;
  void Show() override;
  void Hide() override;

  void SetCurrentBet(const RouletteBet& bet);
  void SetBetMade(bool betMade);
  void SetState(RouletteState state);
  void SetLastDrawnNumber(int number);
  void ShowResult(bool won, const RouletteBet& bet, int drawnNumber);

  const RouletteBet& CurrentBet() const { return _currentBet; }
  bool BetMade() const { return _betMade; }
  RouletteState State() const { return _state; }
  // The highlighted cell's number, or -1.
  int HighlightedNumber() const;

  Event<RouletteBet> BetRequested;
  Event<> CancelBet;

  float timer = 0;  // seconds left in the countdown

  // Set by the layout.
  Ref<Player> player;
  Ref<Object> cellsParent;
  Ref<Object> timerObject;
  Ref<ui::Label> timerText;
  Ref<SelectButtonsGroup> betKinds;
  Ref<ui::Button> moneyButton;
  Ref<ui::Label> moneyText;
  Ref<ui::Label> moneyPlaceholder;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> playButton;
  Ref<ui::Button> cancelButton;
  Ref<BetColorPopup> colorPopup;
  Ref<BetRowPopup> rowPopup;
  Ref<BetNumberPopup> numberPopup;
  Ref<BetMoneyPopup> moneyPopup;
  Ref<EndPopup> winPopup;
  Ref<EndPopup> losePopup;
  Ref<RouletteNumberView> cellTemplate;
  std::vector<Ref<RouletteNumberView>> cells;
  Ref<AudioSource> winSound;   // flat, played once for a bet that won
  Ref<AudioSource> cellSound;  // flat, a tick each time a cell lights

 private:
  void OnFrame() override;
  void Redraw();
  void UpdateButtons();
  void Choose(const RouletteBet& bet);
  void OpenMoney();
  void StakeConfirmed(int amount);
  void Play();
  void Cancel();
  void Highlight(int number);
  Routine Roll();
  Routine ResultAfterDelay(bool won, RouletteBet bet, int number);

  const RouletteData* _data = nullptr;
  Ref<RouletteNumberView> _highlighted;
  RouletteBet _currentBet{RouletteBetType::Color, -1, 0};
  RouletteState _state = RouletteState::Countdown;
  RoutineHandle _roll;
  bool _betMade = false;
  float _timeSinceBetChange = 1e6f;
  bool _mayChangeBet = true;
};

// The page of the best players, which the start screen opens.
class DetailedBestPlayersView : public Popup {
 public:
  void Init(Popup& startView);
  using Popup::Show;
  void Show() override;
  void Back();

  Ref<ui::Button> showButton;
  Ref<ui::Button> backButton;

 private:
  Ref<Popup> _startView;
};

// The casino's first screen: the roulette's play button, the giveaway wheel and the way to the best players.
class StartView : public Popup {
 public:
  void Initialize() override;
  void Hide() override;
  void ShowRoulette();

  Ref<RouletteView> roulette;
  Ref<DetailedBestPlayersView> bestPlayers;
  Ref<ui::Button> playButton;
  Ref<ui::Button> closeButton;
};

// Subscribes to the draws while its object is shown.
class RouletteStateSubscribtion : public Component {
 public:
  explicit RouletteStateSubscribtion(Player& player);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Player> _player;
};

// Builds the casino's screens under the HUD's windows and hands the table to the player.
StartView& BuildRouletteScreens(Player& player);

}  // namespace Velmora::Roulette::UI
