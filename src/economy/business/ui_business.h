#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora {

class PlayerUI;

// One row of a businesses list, copied from its tab's template and reused while the tab's count stays the same.
class UI_Business_Line : public Component {
 public:
  Ref<Object> go;
  Ref<ui::Image> image;
  Ref<ui::Label> name_text, price_text, moneys_text, exp_text, date_text;
  Ref<ui::Button> bet_button;
  Ref<Object> bet_like;  // shown while the player's side holds the best bet
  Ref<ui::Button> gps_button;
};

// The businesses' texts: a time left as days, hours and minutes, the minutes rounded up and carried into the hours.
struct AuctionTime {
  int days = 0, hours = 0, minutes = 0;
};
AuctionTime SplitAuctionTime(int seconds);
// The bet steps: upward from an amount, and downward from it.
int BetStep(int64_t amount);
int BetStepDown(int64_t amount);

// The phone's businesses page: the auction of the job sites and gas stations, their owners, and the income history
// of the player's clan. Each row can set the guide arrow to its business. The server decides everything.
class UI_Business : public Component {
 public:
  static UI_Business& Build(PlayerUI& playerUI);

  struct BusinessData {
    int type = 0, id = 0, bet = 0, bet_id = 0, moneys = 0, exp = 0;
    bool isMyBet = false;
    int owner_type = -1;
    std::string owner, date;
  };

  void BusinessOpenWindow();
  void BusinessCloseWindow();
  void MenuClick(int id);
  void getBusinessUpdateResult(PacketReadRequest& reader);
  // Sets the navigation target to a business, when allowed, and closes the phone.
  void GPS_Mobile(int id, int type);
  void OpenBet(int id, int type, int bet_last, int bet_id, const std::string& name, bool isFirst);
  void auction_Buy_Minus_Plus(int plusMinus);
  void auction_Buy();
  void auction_Buy_OK();
  void SetTypeBet(bool isClan);
  // A business's name and icon; false for a kind or a site that the client does not know.
  static bool Describe(int type, int id, std::string& name, ui::Sprite& icon);

  int active_window = 1;
  bool isOn = false;
  double timeSend = 0;  // game clock
  int moneys_clan = 0;
  std::vector<BusinessData> businessData1, businessData2, businessData3;
  // The hidden rows that each tab's rows are copied from, and the rows shown.
  Ref<UI_Business_Line> business_Line, business_Line_owners, business_Line_moneys;
  std::vector<Ref<UI_Business_Line>> listLines, listLines_owners, listLines_moneys;
  // The income history's list, as high as its rows.
  Ref<ui::Element> business_moneys_view_rect;
  int auction_bet_id = -1, auction_bet_type = -1, auction_bet_bet = 0, auction_bet_bet_id = 0;
  int64_t auctionPanelBuy_bet = 0;
  bool is_auction_clan = true;

  struct Parts;
  std::shared_ptr<Parts> parts;

 private:
  void OnFrame() override;
  void OnEnable() override;
  void ReadRows(PacketReadRequest& reader, int tab);
  void ShowRows(int tab);
  void MakeRows(int tab, size_t count);
  // A tab's rows and the template they are copied from.
  std::vector<Ref<UI_Business_Line>>& LinesOf(int tab);
  const UI_Business_Line& TemplateOf(int tab) const;
  static void DestroyLines(std::vector<Ref<UI_Business_Line>>& lines);
  void FillRow(UI_Business_Line& line, const BusinessData& row, int tab);
  void RefreshBetButtons();
  bool IsLeader() const;

  Ref<PlayerUI> _playerUI;
};

}  // namespace Velmora
