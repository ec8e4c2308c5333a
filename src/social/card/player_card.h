#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/fwd.h"
#include "player/player_cards.h"
#include "uikit/popup.h"

namespace Velmora {

class PacketReadRequest;
class Player;
class PlayerCard;
namespace Vip {
enum class VipType : int32_t;
namespace Ui {
class VipTypeView;
}
}  // namespace Vip

// Sends diamonds and money to the player of the card, each at most what the card says may still be sent.
class TransferView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;

  // Reads both fields; what is within the limits goes to the server, and the view goes back to the card.
  void SendCurrency();

  Ref<PlayerCard> card;
  Ref<ui::Label> nameText;
  Ref<ui::InputField> diamondsField;
  Ref<ui::Label> diamondsLimitText;
  Ref<ui::InputField> moneyField;
  Ref<ui::Label> moneyLimitText;
  Ref<ui::Button> sendButton;
  Ref<ui::Button> closeButton;
  // On the web-games platform without an account, asks the player to sign in and answers false.
  std::function<bool()> checkAuth;

 private:
  // A typed number beyond 0 to the limit is written back within them; other text is left alone.
  static void Clamp(ui::InputField& field, int limit);
};

// Another player's card: level, VIP badge, nickname, clan and role, what the local player may still send to them, and
// their places in the three tops. One screen for every player: opening shows it empty, and the server's reply fills it.
class PlayerCard : public PlayerCards {
 public:
  // Over the phone, in the HUD's windows.
  static PlayerCard& Build(Player& player, std::function<bool()> checkAuth);

  void Initialize() override;
  void Dispose() override;

  void OpenPlayerCard(int id) override;
  void OpenPlayerCardByIdBd(int id) override;

  // The server's reply to either opening.
  void FillPlayerCard(PacketReadRequest& packet);
  // The local player's balances after a transfer.
  void UpdateMoney(PacketReadRequest& packet);

  // Lowers both limits by what was sent, and shows them.
  void Spent(int diamonds, int money);
  void ShowLimits();

  int currentDiamondsLimit = -1;
  int currentMoneyLimit = -1;
  int ClanId = -1;
  std::string ClanName;
  std::string ClanMiniName;  // the clan's tag
  std::string PlayerName;
  // As the reply gives it, the player's account id; -1 until a card opened by account id has its reply.
  int CurrentPlayerId = -1;

  Ref<Player> player;
  Ref<ui::Element> content;  // hidden until the reply comes
  Ref<ui::Element> loading;  // shown meanwhile
  Ref<ui::Label> levelText;
  Ref<ui::Label> nicknameText;
  Ref<ui::Label> idText;
  Ref<ui::Label> clanText;
  Ref<ui::Label> roleText;
  Ref<ui::Label> diamondsLimitText;
  Ref<ui::Label> moneyLimitText;
  Ref<Vip::Ui::VipTypeView> vipTypeView;
  std::array<Ref<ui::Image>, 3> tops;
  Ref<ui::Element> noTopPlace;
  Ref<ui::Button> transferButton;  // only once the reply has named the player
  Ref<ui::Button> tradeButton;     // the same
  Ref<ui::Button> clanButton;      // only once the reply has named the player's clan
  Ref<ui::Button> closeButton;
  Ref<TransferView> transferView;

 private:
  void ShowEmpty();
};

}  // namespace Velmora
