/*
 * Shows another player's card and sends currency to that player. An opening method empties the
 * screen and sends a request; FillPlayerCard fills the same screen from the reply, and the
 * transfer view then works from the limits, names and id kept on the card. A transfer lowers those
 * limits at once, while the player's own balances wait for the server's answer in UpdateMoney.
 * Initialize has to run before the buttons and fields respond.
 */
#include "social/card/player_card.h"

#include <algorithm>

#include "economy/trades/ui/trades_view.h"
#include "economy/vip/ui/vip_type_view.h"
#include "economy/vip/vip_controller.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "social/clans/ui_clan.h"
#include "uikit/text/text_convector.h"

namespace Velmora {
namespace {

constexpr int kNone = -1;
constexpr std::array<Color32, 3> kTopColours{Network::top_color_1, Network::top_color_2, Network::top_color_3};

}  // namespace

void PlayerCard::Initialize() {
  transferButton->OnClick.Subscribe(this, [this] { transferView->Show(*this); });
  tradeButton->OnClick.Subscribe(this, [this] {
    const Ref<Trades::Ui::TradesView> trades = player->Find<Trades::Ui::TradesView>();
    if (trades) trades->LaunchTrade();
    Hide();
  });
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  clanButton->OnClick.Subscribe(this, [this] {
    // The id is copied first, because the card's ClanId is cleared before the clan opens.
    const int clanId = ClanId;
    Hide();
    ClanId = kNone;
    Clans::OpenClanById(*player->playerUI, clanId);
  });
  transferView->Initialize();
}

void PlayerCard::Dispose() { transferView->Dispose(); }

// Both openings pass through here, so nothing of the last player stays usable while the reply is
// on its way. The transfer view closes because it reads the card's limits and id, and the buttons
// hide because they act on them.
void PlayerCard::ShowEmpty() {
  transferView->Hide();
  Show();
  content->SetActive(false);
  loading->SetActive(true);
  transferButton->SetActive(false);
  tradeButton->SetActive(false);
  clanButton->SetActive(false);
}

void PlayerCard::OpenPlayerCard(int id) {
  if (id == player->network->userIdServer) return;
  CurrentPlayerId = id;
  ShowEmpty();
  player->network->Send(ServerAction::OpenPlayerCard, PacketWriteRequest().addInt(id));
}

void PlayerCard::OpenPlayerCardByIdBd(int id) {
  if (id == player->network->userId) return;
  CurrentPlayerId = kNone;
  ShowEmpty();
  player->network->Send(ServerAction::OpenPlayerCardById, PacketWriteRequest().addInt(id));
}

// The reads follow the wire order, and the clan's names, type and role are read only when the clan
// id is not -1. A read added, dropped or moved shifts all that follow. A player id of -1 closes
// the card and leaves the rest unread.
void PlayerCard::FillPlayerCard(PacketReadRequest& packet) {
  const int id = packet.getInt();
  if (id == kNone) return Hide();
  CurrentPlayerId = id;
  idText->SetText(std::to_string(id));
  levelText->SetText(std::to_string(packet.getInt()));
  vipTypeView->SetVipType(static_cast<Vip::VipType>(packet.getInt()));
  PlayerName = packet.getString();
  nicknameText->SetText(Literal(PlayerName));

  ClanId = packet.getInt();
  if (ClanId == kNone) {
    clanText->SetText("-");
    roleText->SetText("-");
    // One card serves every player, so without this the last clan's tag would appear beside the
    // new nickname in the transfer view.
    ClanName.clear();
    ClanMiniName.clear();
  } else {
    ClanName = packet.getString();
    ClanMiniName = packet.getString();
    const int type = packet.getInt();
    const int role = packet.getInt();
    // The role's name is a term named by two numbers from the wire; one that the game does not know reads "-".
    const std::string roleTerm = "Clan/Clan_type_" + std::to_string(type) + "_role_" + std::to_string(role);
    roleText->SetText(Terms::Has(roleTerm) ? Literal(Text::ToTitle(Translate(roleTerm))) : std::string("-"));
    clanText->SetText(Literal(ClanName + " [" + ClanMiniName + "]"));
  }

  currentDiamondsLimit = packet.getInt();
  currentMoneyLimit = packet.getInt();
  ShowLimits();

  noTopPlace->SetActive(true);
  // Places 2, -1 and 7 show the first cup in the second colour, hide the second cup with its
  // caption, and show the third cup in the third colour, which serves any place other than 1 and
  // 2. One place is enough to hide the "no place" words.
  for (size_t i = 0; i < tops.size(); ++i) {
    const int place = packet.getInt();
    tops[i]->ParentElement()->SetActive(place != kNone);
    if (place == kNone) continue;
    tops[i]->SetColor(kTopColours[place == 1 ? 0 : place == 2 ? 1 : 2].ToColor());
    noTopPlace->SetActive(false);
  }
  loading->SetActive(false);
  content->SetActive(true);
  transferButton->SetActive(true);
  tradeButton->SetActive(true);
  clanButton->SetActive(ClanId != kNone);
}

void PlayerCard::UpdateMoney(PacketReadRequest& packet) {
  // Money comes first in this packet, though SendCurrency writes diamonds first.
  const int money = packet.getInt();
  const int diamonds = packet.getInt();
  player->UpdateMoney(money);
  player->UpdateDiamonds(diamonds);
}

// The answer to a transfer brings balances and no limits, so the card counts them down itself: 100
// less 30 leaves 70, and the next transfer is checked against 70.
void PlayerCard::Spent(int diamonds, int money) {
  currentDiamondsLimit -= diamonds;
  currentMoneyLimit -= money;
  ShowLimits();
}

void PlayerCard::ShowLimits() {
  diamondsLimitText->SetText(std::to_string(currentDiamondsLimit));
  moneyLimitText->SetText(std::to_string(currentMoneyLimit));
}

void TransferView::Initialize() {
  sendButton->OnClick.Subscribe(this, &TransferView::SendCurrency);
  closeButton->OnClick.Subscribe(this, [this] { Back(); });
  diamondsField->OnChanged.Subscribe(this,
                                     [this](const std::string&) { Clamp(*diamondsField, card->currentDiamondsLimit); });
  moneyField->OnChanged.Subscribe(this, [this](const std::string&) { Clamp(*moneyField, card->currentMoneyLimit); });
}

void TransferView::Show() {
  diamondsField->SetTextSilently("0");
  moneyField->SetTextSilently("0");
  // The view's own limit labels are written only here, so they show the card's limits as they were
  // on opening.
  diamondsLimitText->SetText(std::to_string(card->currentDiamondsLimit));
  moneyLimitText->SetText(std::to_string(card->currentMoneyLimit));
  nameText->SetText(TextConvector::ClanAndNickname(card->ClanMiniName, card->PlayerName));
  Popup::Show();
}

void TransferView::Clamp(ui::InputField& field, int limit) {
  const std::optional<int> value = Text::ParseInt(field.GetText());
  if (!value) return;
  // Typing 80 with a limit of 50 gives 50. A limit below 0, such as the starting -1, counts as 0,
  // because std::clamp needs a lower bound no higher than the upper. A number in range is not
  // rewritten, so a change raised by SetText itself would end at the second pass.
  const int clamped = std::clamp(*value, 0, std::max(limit, 0));
  if (clamped != *value) field.SetText(std::to_string(clamped));
}

void TransferView::SendCurrency() {
  if (checkAuth && !checkAuth()) return;
  const std::string diamondsText = diamondsField->GetText();
  const std::string moneyText = moneyField->GetText();
  const std::optional<int> diamondsRead = Text::ParseInt(diamondsText);
  const std::optional<int> moneyRead = Text::ParseInt(moneyText);
  if (!diamondsRead && !moneyRead) return;
  const int diamonds = diamondsRead.value_or(0);
  const int money = moneyRead.value_or(0);
  const int diamondsLimit = card->currentDiamondsLimit;
  const int moneyLimit = card->currentMoneyLimit;
  // Each amount is judged alone: with limits of 100 and 500, entries of 30 and 900 send 30
  // diamonds and 0 money. Text that does not parse counts as 0 and is not sent.
  const bool sendsDiamonds = !diamondsText.empty() && diamonds > 0 && diamonds <= diamondsLimit;
  const bool sendsMoney = !moneyText.empty() && money > 0 && money <= moneyLimit;
  if (sendsDiamonds || sendsMoney) {
    // Neither amount leaves its limits, nor goes below 0, whatever the other field holds.
    const int sentDiamonds = sendsDiamonds ? diamonds : 0;
    const int sentMoney = sendsMoney ? money : 0;
    card->player->network->Send(
        ServerAction::SendDiamonds,
        PacketWriteRequest().addInt(card->CurrentPlayerId).addInt(sentDiamonds).addInt(sentMoney));
    card->Spent(sentDiamonds, sentMoney);
    diamondsField->SetTextSilently("0");
    moneyField->SetTextSilently("0");
  } else {
    // With nothing to send, each field gets its nearest allowed number: 900 with a limit of 500
    // becomes 500, and an empty field becomes 0.
    const auto rewrite = [](ui::InputField& field, const std::string& text, int value, int limit) {
      field.SetTextSilently(text.empty() ? "0" : std::to_string(std::clamp(value, 0, std::max(limit, 0))));
    };
    rewrite(*diamondsField, diamondsText, diamonds, diamondsLimit);
    rewrite(*moneyField, moneyText, money, moneyLimit);
  }
  Back();
}

}  // namespace Velmora
