/*
 * Runs the ban tool: BanView collects an account and a duration, and its two confirmations send
 * the ban or the lifting of one. Showing the view asks the server for the list, which comes back
 * through SetBans and replaces the rows. A row's unban button only raises an event, which the list
 * passes on to the view, and the view opens the confirmation with that account's id. A
 * confirmation must be given its values before it is shown, and it sends at most once for each id
 * it is given.
 */
#include "social/admin/ban_view.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "player/player.h"
#include "protocol/network.h"
#include "uikit/text/localized_timer_formatter.h"
#include "uikit/widgets/duration_picker.h"

namespace Velmora::Admin {
namespace {

constexpr std::string_view kDateFormat = "dd.MM.yyyy HH:mm";

// The empty default serves commands that carry no values, such as the request for the list.
void Send(const Ref<Player>& player, ServerAction action, const PacketWriteRequest& packet = {}) {
  if (player && player->network) player->network->Send(action, packet);
}

}  // namespace

void BanPlayerConfirm::SetPlayerId(int id) {
  playerId = id;
  playerIdText->SetText(Term("Admin/Id", id));
}

void BanPlayerConfirm::SetIsPermanent(bool permanent) {
  _isPermanent = permanent;
  ShowDuration();
}

void BanPlayerConfirm::SetDuration(std::chrono::minutes duration) {
  _duration = duration;
  ShowDuration();
}

// Both setters end here, so they may be called in either order and the text follows the last
// state. A ban for good hides the minutes but does not clear them.
void BanPlayerConfirm::ShowDuration() {
  durationText->SetText(_isPermanent ? ui::Words(Term("Admin/Bans/Forever"))
                                     : ui::Words(LocalizedTimerFormatter::FormatShort(_duration)));
}

// The minutes go also with a ban for good, as the server expects them.
void BanPlayerConfirm::Accept() {
  // Hiding does not clear playerId here, so the id can still be read below. It goes back to -1
  // after the sending, so another Accept does nothing until SetPlayerId is called again.
  Hide();
  if (playerId < 0) return;
  // The duration travels as whole minutes: the default of one hour goes as 60.
  Send(player, ServerAction::AdminBan,
       PacketWriteRequest().addInt(playerId).addBool(_isPermanent).addInt(static_cast<int>(_duration.count())));
  playerId = -1;
}

void UnbanPlayerConfirm::SetPlayerId(int id) {
  playerId = id;
  playerIdText->SetText(Term("Admin/Id", id));
}

// Works as the ban's confirmation does, with the id as the only value and -1 as the mark for
// nothing to send.
void UnbanPlayerConfirm::Accept() {
  Hide();
  if (playerId < 0) return;
  Send(player, ServerAction::AdminUnban, PacketWriteRequest().addInt(playerId));
  playerId = -1;
}

void BanListEntryView::OnWake() {
  // The id is read from entry at the click, so the listener stays right when Set gives the row
  // another account.
  unbanButton->OnClick.Subscribe(this, [this] { UnbanRequested(entry.UserId); });
}

void BanListEntryView::Set(const BanListEntry& shown) {
  entry = shown;
  userIdText->SetText(fmt::format("{}", shown.UserId));
  nameText->SetText(Literal(shown.Name));
  // The expiry time is formatted only for a ban that ends; for one without end it is ignored.
  expiryText->SetText(
      shown.IsPermanent ? ui::Words(Term("Admin/Bans/UntilNever"))
                        : ui::Words(Term("Admin/Bans/Until", FormatDate(shown.ExpiresTime, kDateFormat, Zone::Local))));
  adminIdText->SetText(Term("Admin/Bans/By", shown.FromUserId));
  banTimeText->SetText(Term("Admin/Bans/Added", FormatDate(shown.AddTime, kDateFormat, Zone::Local)));
}

void BanListView::Clear() {
  for (const Ref<BanListEntryView>& row : _rows) {
    // A row may already be gone with its object, which leaves an empty reference here.
    if (!row) continue;
    row->UnbanRequested.Unsubscribe(this);
    Destroy(row->GetObject());
  }
  _rows.clear();
}

void BanListView::SetEntries(const std::vector<BanListEntry>& entries) {
  Clear();
  for (const BanListEntry& entry : entries) {
    // Made inactive and switched on only when filled and subscribed, so the template's own texts
    // are not seen.
    BanListEntryView& row = Instantiate(*rowTemplate, {.parent = &rowsParent->GetObject(), .active = false});
    row.Set(entry);
    // Passes the row's event on as the list's own, so the view subscribes once and not for each
    // row.
    row.UnbanRequested.Subscribe(this, [this](int userId) { UnbanRequested(userId); });
    row.GetObject().SetActive(true);
    _rows.emplace_back(row);
  }
  if (emptyText) emptyText->SetActive(entries.empty());
}

void BanView::Initialize() {
  AdminFunction::Initialize();
  permanentToggle->OnChanged.Subscribe(this, &BanView::ApplyPermanent);
  durationButton->OnClick.Subscribe(
      this, [this] { durationPicker->Show([this](std::chrono::minutes picked) { SetDuration(picked); }); });
  list->UnbanRequested.Subscribe(this, [this](int userId) {
    unbanConfirm->SetPlayerId(userId);
    unbanConfirm->Show();
  });
  banConfirm->Initialize();
  unbanConfirm->Initialize();
  durationPicker->Initialize();
  // The toggle reports only changes, so its starting state is applied by hand.
  ApplyPermanent(permanentToggle->IsOn());
  SetDuration(kDefaultDuration);
}

// Takes back what Initialize set up, including the three windows that this view initialised
// itself.
void BanView::Dispose() {
  AdminFunction::Dispose();
  permanentToggle->OnChanged.Unsubscribe(this);
  durationButton->OnClick.Unsubscribe(this);
  list->UnbanRequested.Unsubscribe(this);
  banConfirm->Dispose();
  unbanConfirm->Dispose();
  durationPicker->Dispose();
}

// Only the button goes away; the chosen duration is kept and is there again when the toggle is
// switched off.
void BanView::ApplyPermanent(bool permanent) { durationButton->SetActive(!permanent); }

void BanView::SetDuration(std::chrono::minutes duration) {
  _duration = duration;
  durationText->SetText(LocalizedTimerFormatter::FormatShort(duration));
}

void BanView::Show() {
  Popup::Show();
  // The rows of the last answer stay in view until SetBans brings the new ones.
  Send(player, ServerAction::AdminGetBans);
}

void BanView::ShowWithId(int id) { ShowWithIdIn(userIdField, id); }

void BanView::SetBans(const std::vector<BanListEntry>& entries) { list->SetEntries(entries); }

// The view stays open behind the confirmation. A duration of 0 stops a timed ban but not one for
// good, where the minutes have no say.
void BanView::Accept() {
  const std::optional<int> id = Read(userIdField);
  if (!id) return;
  const bool permanent = permanentToggle->IsOn();
  if (!permanent && _duration.count() <= 0) return;
  banConfirm->SetPlayerId(*id);
  banConfirm->SetIsPermanent(permanent);
  banConfirm->SetDuration(_duration);
  banConfirm->Show();
}

}  // namespace Velmora::Admin
