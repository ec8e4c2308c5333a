// The administrator's tools and the confirmations that repeat them. The server checks rights and carries them out.

#include "social/admin/admin_tools.h"

#include <fmt/format.h>

#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora::UI::Admin {
namespace {

// Every confirmation in this file writes the account's id through this one term, so they all read
// alike.
Term IdTerm(int id) { return Term("Admin/Id", id); }

// Without a player or a connection the command is dropped, and the caller carries on as if it had
// gone: the confirmations still close and forget their data.
void Send(const Ref<Player>& player, ServerAction action, const PacketWriteRequest& packet) {
  if (player && player->network) player->network->Send(action, packet);
}

}  // namespace

namespace Confirmations {

// Keeps its own copy of the record, because Accept sends from _info and not from the texts.
void AddResourcesConfirm::Show(const AddResourcesInfo& info) {
  _info = info;
  // Paired with amountTexts by index alone, so both must keep the record's order and the same
  // length of eight: amounts[2] is the stone and belongs to the third label.
  const int amounts[] = {info.Gold,  info.Gem,       info.Stone, info.Wood,
                         info.Block, info.WoodBoard, info.Metal, info.Scrap};
  for (size_t i = 0; i < amountTexts.size(); ++i) amountTexts[i]->SetText(fmt::format("{}", amounts[i]));
  idText->SetText(IdTerm(info.PlayerId));
  // An id of 0 or less is still written out, but the window is marked as not acceptable.
  SetAcceptable(info.PlayerId > 0);
  Popup::Show();
}

// Emptying _info is what stops a second Accept from sending the same gift again.
void AddResourcesConfirm::Hide() {
  Popup::Hide();
  _info.reset();
  for (const Ref<ui::Label>& text : amountTexts) text->SetText("");
  idText->SetText("");
}

// The wire's order of the resources differs from the record's.
void AddResourcesConfirm::Accept() {
  if (_info) {
    const AddResourcesInfo& r = *_info;
    // The three pairs after the gem are swapped against the record: Stone 5 and Wood 7 go out as
    // 7, then 5. The receiver gets bare integers, so a changed order would give the wrong resource
    // without any error.
    Send(player, ServerAction::AdminAddResources,
         PacketWriteRequest()
             .addInt(r.PlayerId)
             .addInt(r.Gold)
             .addInt(r.Gem)
             .addInt(r.Wood)
             .addInt(r.Stone)
             .addInt(r.WoodBoard)
             .addInt(r.Block)
             .addInt(r.Scrap)
             .addInt(r.Metal));
  }
  // Comes last because it resets the record that the packet is built from.
  Hide();
}

void GiveVipConfirm::Show(int playerId, Vip::VipType level, int days, bool withoutAds) {
  _playerId = playerId;
  _level = level;
  _days = days;
  _withoutAds = withoutAds;
  idText->SetText(IdTerm(playerId));
  // The level's number completes the key, so level 2 needs a term named Admin/Vip/Level2.
  const std::string name = Translate(fmt::format("Admin/Vip/Level{}", static_cast<int>(level)));
  Term line("Admin/Vip/ForDays", name, days);
  levelText->SetText(withoutAds ? Term("Admin/Vip/ForDaysNoAds", name, days) : line);
  SetAcceptable(playerId > 0 && days > 0);
  Popup::Show();
}

// Puts back the values that Accept refuses: Basic, id 0 and 0 days.
void GiveVipConfirm::Hide() {
  Popup::Hide();
  _playerId = _days = 0;
  _level = Vip::VipType::Basic;
  _withoutAds = false;
  idText->SetText("");
  levelText->SetText("");
}

// Tests the stored values itself and does not rely on SetAcceptable, so a call after Hide sends
// nothing.
void GiveVipConfirm::Accept() {
  if (_level != Vip::VipType::Basic && _playerId > 0 && _days > 0) {
    Send(player, ServerAction::AdminGiveVip,
         PacketWriteRequest().addInt(_playerId).addInt(static_cast<int>(_level)).addInt(_days).addBool(_withoutAds));
  }
  Hide();
}

void ExcludePlayerConfirm::Show(const ExcludePlayerInfo& info) {
  _info = info;
  idText->SetText(IdTerm(info.PlayerId));
  SetAcceptable(info.PlayerId > 0);
  Popup::Show();
}

void ExcludePlayerConfirm::Hide() {
  Popup::Hide();
  _info.reset();
  idText->SetText("");
}

void ExcludePlayerConfirm::Accept() {
  if (_info) Send(player, ServerAction::AdminExcludePlayer, PacketWriteRequest().addInt(_info->PlayerId));
  Hide();
}

}  // namespace Confirmations

namespace Functions {

// An id that cannot be read leaves the window open with what was typed. Nothing is sent from here;
// the confirmation does that.
void AddResourcesView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  if (!id) return;
  std::array<int, 8> amounts{};
  for (size_t i = 0; i < amounts.size(); ++i) amounts[i] = ReadOr0(amountFields[i]);
  Hide();
  // The indices follow the order of amountFields, and the names must stay in the order in which
  // the record declares them, or this does not compile.
  confirm->Show(AddResourcesInfo{.Gold = amounts[0],
                                 .Gem = amounts[1],
                                 .Stone = amounts[2],
                                 .Wood = amounts[3],
                                 .Block = amounts[4],
                                 .WoodBoard = amounts[5],
                                 .Metal = amounts[6],
                                 .Scrap = amounts[7],
                                 .PlayerId = *id});
}

void GiveVipView::Initialize() {
  AdminFunction::Initialize();
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    // The first button stands for level 1 and the third for level 3, so the buttons' order must
    // match the numbers of VipType.
    levelButtons[i]->OnClick.Subscribe(this, [this, i] { Select(static_cast<Vip::VipType>(i + 1)); });
  }
  // The field already starts as Silver; this call also marks the button.
  Select(Vip::VipType::Silver);
}

// Goes through all the buttons, so choosing one also clears the mark of the one before.
void GiveVipView::Select(Vip::VipType level) {
  _level = level;
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    levelButtons[i]->SetSelected(static_cast<int>(i + 1) == static_cast<int>(level));
  }
}

// Both numbers must be readable. Days of 0 or less do pass here, and the confirmation then refuses
// them.
void GiveVipView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  const std::optional<int> days = Read(daysField);
  if (!id || !days) return;
  Hide();
  confirm->Show(*id, _level, *days, withoutAdsToggle->IsOn());
}

void ExcludePlayerView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  if (!id) return;
  Hide();
  confirm->Show(ExcludePlayerInfo{.PlayerId = *id});
}

// A negative id closes the window without sending anything.
void TeleportToPlayerView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  if (!id) return;
  Hide();
  if (*id >= 0) Send(player, ServerAction::AdminTeleportToPlayer, PacketWriteRequest().addInt(*id));
}

}  // namespace Functions

}  // namespace Velmora::UI::Admin
