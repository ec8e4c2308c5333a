// The player card and its transfer window, over the phone in the HUD's windows.

#include "economy/vip/ui/vip_type_view.h"
#include "economy/vip/vip_controller.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/card/player_card.h"

namespace Velmora {
namespace {

constexpr float kCardWidth = 560;
constexpr float kTransferWidth = 500;
constexpr float kTopSize = 32;
constexpr float kFieldWidth = 200;

// Builds the window hidden and links it to the card at once, since showing the view, clamping its
// fields and sending all read the limits through that link.
TransferView& Transfer(ui::Node windows, PlayerCard& card) {
  const ui::WindowParts window = ui::Window(windows, "Transfer", Term("PlayerCard/Transfer"), kTransferWidth);
  auto& view = window.root.Hidden().Add<TransferView>();
  view.card = card;
  view.closeButton = window.close;
  view.nameText = ui::Heading(window, "Name").Ellipsis();
  // Makes one currency's two rows, the entry and the limit under it, and stores the field and
  // label in the view through the last two references. Capturing by reference is fine because it
  // runs only within this function.
  const auto field = [&](const char* name, Currency currency, Term caption, Ref<ui::InputField>& input,
                         Ref<ui::Label>& limit) {
    const auto row = ui::Row(window, name).Gap(12);
    ui::Icon(row, ui::CurrencySprite(currency), 28);
    ui::Text(row, "Caption", std::move(caption)).Grow();
    // Nine digits keep the entry at 999999999 or less, which fits an int, whose largest value is
    // 2147483647.
    input = ui::NumberField(row, "Field", {}, 9).Width(kFieldWidth);
    const auto upTo = ui::Row(window, std::string(name) + "Limit").Gap(6);
    ui::Spacer(upTo);
    ui::Caption(upTo, "UpTo", Term("PlayerCard/UpTo")).Muted();
    limit = ui::Caption(upTo, "Limit").Bold();
  };
  field("Diamonds", Currency::Diamonds, Term("PlayerCard/Diamonds"), view.diamondsField, view.diamondsLimitText);
  field("Money", Currency::Money, Term("PlayerCard/Money"), view.moneyField, view.moneyLimitText);
  ui::Spacer(window.footer);
  view.sendButton = ui::PrimaryButton(window.footer, "Send", Term("PlayerCard/Send"), "send");
  return view;
}

}  // namespace

// The HUD's windows must exist before this call. It creates and stores the parts but attaches no
// listeners; Initialize does that, and needs the buttons and the transfer view set here.
PlayerCard& PlayerCard::Build(Player& player, std::function<bool()> checkAuth) {
  const ui::Node windows(*player.playerUI->hud.windows);
  const ui::WindowParts window = ui::Window(windows, "PlayerCard", Term("PlayerCard/Title"), kCardWidth);
  auto& card = window.root.Hidden().Add<PlayerCard>();
  card.player = player;
  card.closeButton = window.close;
  // A sibling of the content, not a part of it, so that one can be shown while the other is
  // hidden.
  card.loading = ui::Caption(window, "Loading", Term("PlayerCard/Loading")).Center();

  const auto content = ui::Column(window, "Content").Gap(10);
  card.content = content;
  const auto head = ui::Row(content, "Head").Gap(10);
  ui::Icon(head, "account_circle", 40).Tint(ui::Theme::kAccent);
  card.nicknameText = ui::Heading(head, "Nickname").Ellipsis().Grow();
  card.vipTypeView = Vip::Ui::BuildVipTypeView(head);

  const auto facts = ui::Column(content, "Facts").Gap(6);
  card.levelText = ui::Stat(facts, "Level", Term("PlayerCard/Level"));
  card.idText = ui::Stat(facts, "PlayerId", Term("PlayerCard/Id"));
  card.clanText = ui::Stat(facts, "Clan", Term("PlayerCard/Clan"));
  // A clan's name and tag together can be longer than the line, so this text may be cut short.
  card.clanText->EditTextStyle().mayBeCut = true;
  card.roleText = ui::Stat(facts, "Role", Term("PlayerCard/Role"));

  ui::Divider(content);
  ui::Caption(content, "CanSend", Term("PlayerCard/CanSend")).Muted();
  const auto limits = ui::Row(content, "Limits").Gap(24);
  card.diamondsLimitText = ui::Price(limits, "DiamondsLimit", Currency::Diamonds);
  card.moneyLimitText = ui::Price(limits, "MoneyLimit", Currency::Money);

  ui::Divider(content);
  const auto tops = ui::Row(content, "Tops").Gap(10);
  ui::Caption(tops, "TopsCaption", Term("PlayerCard/Tops")).Muted();
  // The tops of the players, of the clans' members and of the clans, each named beside its cup.
  const char* topNames[] = {"TopPlayers", "TopClanMembers", "TopClans"};
  for (size_t i = 0; i < card.tops.size(); ++i) {
    // Each cup needs a row of its own, because FillPlayerCard shows or hides the cup's parent.
    // Placed straight into the tops' row, one missing place would hide all three cups and the
    // words beside them.
    const auto top = ui::Row(tops, std::string(topNames[i]) + "Row").Gap(2).Hidden();
    card.tops[i] = ui::Icon(top, "emoji_events", kTopSize).Named(topNames[i]);
    ui::Caption(top, "Caption", Term(std::string("PlayerCard/") + topNames[i]));
  }
  card.noTopPlace = ui::Caption(tops, "NoPlace", Term("PlayerCard/NoPlace"));

  ui::Spacer(window.footer);
  // The clan button starts hidden, and ShowEmpty hides all three until the reply comes.
  card.clanButton = ui::SecondaryButton(window.footer, "ClanButton", Term("PlayerCard/OpenClan"), "groups").Hidden();
  card.tradeButton = ui::SecondaryButton(window.footer, "TradeButton", Term("PlayerCard/Trade"), "swap_horiz");
  card.transferButton = ui::PrimaryButton(window.footer, "TransferButton", Term("PlayerCard/Transfer"), "payments");

  // The transfer window is built beside the card's window, not inside it, and after it, as it
  // needs the card to link to.
  card.transferView = Transfer(windows, card);
  // An empty function is allowed here: SendCurrency then skips the check and goes on.
  card.transferView->checkAuth = std::move(checkAuth);
  return card;
}

}  // namespace Velmora
