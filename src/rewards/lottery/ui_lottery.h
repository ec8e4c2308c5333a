#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;
class PacketReadRequest;

// One winner of a past day's draw.
struct LotteryWinners {
  int id_user = 0;  // account id
  std::string name_user;
  int64_t id_ticket = 0;
  int prize = 1;  // place, from 1
  std::string day;
};

// A day of the winners' list, cloned from its template.
class Lottery_Winners_DayButton : public Component {
 public:
  Ref<ui::Button> button;
  Ref<ui::Label> text;
};

// A winner's line, cloned from its template.
class Lottery_Winners_Panel_Line : public Component {
 public:
  Ref<ui::Label> player;
  Ref<ui::Button> player_trigger;  // the name, which opens another player's card
  Ref<ui::Label> ticket_id;
  std::vector<Ref<Object>> prizes;  // one picture per prize place
  Ref<Object> panel_green;          // the player's own line
};

// The lottery's window: tickets bought for diamonds or earned with experience, staked in the day's draw, and the
// winners of past days. The server holds every count; the window asks and shows.
class UI_Lottery : public Popup {
 public:
  static constexpr int kTicketPrice = 10;                                               // diamonds
  static constexpr std::array<int, 5> kFreeThresholds{1500, 3000, 6000, 10000, 15000};  // experience
  static constexpr float kRefreshSeconds = 5;

  void Initialize() override;

  void OpenWindow();
  void OpenWindow_Winners();
  void OpenWindow_GetTicketsFree();
  void GetTicketsFreeClickGet();
  void OpenWindow_BuyTickets();
  void OpenWindow_BuyTicketsQuestion();
  void BuyTicketsAccept();
  void PLAY();
  void InputFieldTicketsChanged(const std::string& text);
  void SliderBuyTicketsChanged(float value);
  void SelectDay(const std::string& day);

  // The server's answers.
  void getLotteryOpenWindow(PacketReadRequest& packet);
  void getLotteryStatus(PacketReadRequest& packet);
  void getLotteryWinners(PacketReadRequest& packet);
  void getOpenWindow_GetTicketsFree(PacketReadRequest& packet);
  // The one claim button shown for that much experience and that last claimed threshold, or -1; and whether it takes
  // clicks.
  static int FreeButtonToShow(int experience, int lastClaimed, bool& clickable);

  Ref<Player> player;
  Ref<Object> panel, panel_END, panel_get_tickets_free, panel_buy_tickets, panel_buy_tickets_question, panel_winners,
      panel_winners_no, panel_thanks_play;
  Ref<ui::Label> played_tickets_all, played_tickets_my, game_over_time, my_tickets;
  Ref<ui::InputField> play_tickets_count;
  Ref<ui::Button> play_button;
  Ref<ui::Label> buy_tickets_count;
  Ref<ui::Slider> buy_tickets_Slider;
  Ref<ui::Label> buy_price, buy_diamonds_my, buy_question_diamonds;
  Ref<ui::Button> buy_button, buy_open_button, buy_accept_button, buy_back_button, question_back_button;
  Ref<ui::Slider> free_slider;
  Ref<ui::Label> free_experience;
  std::array<Ref<ui::Button>, 5> free_buttons;
  Ref<ui::Button> free_open_button, free_back_button, winners_open_button, winners_back_button, closeButton;
  Ref<Lottery_Winners_DayButton> winners_button_date_go;
  Ref<Lottery_Winners_Panel_Line> winners_panel_line;
  std::vector<LotteryWinners> winners;
  std::vector<Ref<Lottery_Winners_Panel_Line>> lottery_Winners_Panel_Lines;
  std::vector<std::string> days;
  std::vector<Ref<Lottery_Winners_DayButton>> days_buttons;
  std::string daySelected;

 private:
  void OnFrame() override;
  void HidePanels();
  void ShowLines();
  void ClearLines();
  void WriteCountdown();

  double sendUpdateTime = 0;
  bool isPlayClick = false;
  int tickets_star = -1;
  int my_tickets_count = 0;
  std::string game_over_time_string;
  float game_over_time_float = 0;
};

// The window, the HUD's button that opens it, and the lottery kiosk's work window.
UI_Lottery& BuildLottery(Player& player);

}  // namespace Velmora
