/*
 * Fills the moderators' lists and the server's figures by polling. While the administrator's page
 * is open, OnFrame asks about once a second for the figures and for one shown list, and the
 * answers return through GetAdmin and getAdminModeratorsPanels. Each list answer replaces all rows
 * of its list, which is why ModeratorLines keeps used rows in a pool. The commands do not wait for
 * a reply; opening a card, switching a moderator and lifting a ban set the poll's time to 0, so
 * that a shown list is asked for again on the next frame. The card's moderator,
 * adminModeratorOffOn_id, is shared by the poll and the switch.
 */
#include "social/admin/moderator_panels.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/services/device.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"

namespace Velmora::UI::Admin {
namespace {

constexpr double kPollSeconds = 1;
constexpr std::string_view kDateFormat = "dd.MM.yy HH:mm:ss";
constexpr int kReasons = 6;  // the chat ban reasons that have a text, from 0
// Bytes of the smallest entry: a ban (id, name, reason, time, text, user) and a moderator (id, name, last ban, bans,
// fails, added, active).
constexpr int kSmallestBan = 4 + 2 + 4 + 8 + 2 + 4;
// A string counts with its 2 bytes of length alone, since it may be empty. That makes 31 bytes
// here and 24 for a ban. A field added to either entry must be added to its sum too.
constexpr int kSmallestModerator = 4 + 2 + 8 + 4 + 4 + 8 + 1;

// A time from the wire in Unix seconds, held within the calendar before it becomes milliseconds. Nothing yet (a
// moderator who has banned no one) is 0, shown as "-".
std::string LocalDate(int64_t seconds) {
  if (seconds == 0) return "-";
  constexpr int64_t kLatest = 253'402'300'799;  // the last second of the year 9999
  // The clamp comes before the multiplication, which could otherwise overflow 64 bits. A negative
  // time becomes the start of 1970, not "-".
  return FormatDate(UtcFromUnixMilliseconds(std::clamp<int64_t>(seconds, 0, kLatest) * 1000), kDateFormat, Zone::Local);
}

// The marks for an empty list are optional, so a missing one is passed over.
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Hides the rows and keeps them for Take instead of destroying them, as the lists are rebuilt with
// each answer. Their listeners stay attached until Take clears them.
void ModeratorLines::Recycle() {
  for (const Ref<UI_Admin_Moderators_Line>& line : shown) {
    if (!line) continue;
    line->GetObject().SetActive(false);
    pool.push_back(line);
  }
  shown.clear();
}

UI_Admin_Moderators_Line& ModeratorLines::Take() {
  Ref<UI_Admin_Moderators_Line> line;
  // The oldest pooled row goes first. References whose row has been destroyed are dropped on the
  // way, and the loop ends with a live row or an empty pool.
  while (!line && !pool.empty()) {
    line = pool.front();
    pool.erase(pool.begin());
  }
  if (!line) {
    // A new row is placed beside the template, under the same parent.
    Object& parent = *lineTemplate->GetObject().Parent();
    line = Instantiate(*lineTemplate, {.parent = &parent, .active = false});
  }
  // A reused row forgets the listeners of the entry it showed.
  for (const Ref<ui::Button>& button : {line->moderatorButton, line->unbanButton, line->copyButton}) {
    // One row type serves bans and moderators, so a row need not have all three buttons.
    if (button) button->OnClick.Clear();
  }
  line->GetObject().SetActive(true);
  // Only rows noted here are found again by Recycle.
  shown.push_back(line);
  return *line;
}

void AdminModeratorsPanels::OnWake() {
  bansButton->OnClick.Subscribe(this, [this] { bansLines.panel->Show(); });
  moderatorsButton->OnClick.Subscribe(this, [this] { moderatorsLines.panel->Show(); });
  addModeratorButton->OnClick.Subscribe(this, &AdminModeratorsPanels::addAdminModeratorSend);
  cardOnOffButton->OnClick.Subscribe(this, &AdminModeratorsPanels::adminModeratorOffOn);
}

// A list without a panel counts as not shown, so it is not polled.
bool AdminModeratorsPanels::IsShown(const ModeratorLines& lines) const {
  return lines.panel && lines.panel->GetObject().IsShown();
}

void AdminModeratorsPanels::OnFrame() {
  const bool isAdminPanel = player && player->playerUI && player->playerUI->isAdminPanel;
  // Acts only on the frame in which the page opens. Both times go to 0, so the first requests
  // leave at once and do not wait out an interval from the last visit.
  if (isAdminPanel && !wasAdminPanel) {
    timeAdminPanel = 0;
    admin_moderators_panels_time = 0;
  }
  wasAdminPanel = isAdminPanel;
  if (!isAdminPanel || !player->network) return;
  Network& network = *player->network;
  const double now = Time::Now();
  if (admin_moderators_panels_time < now) {
    // The card is opened from a row of another list, so both may be shown at once; testing it
    // first gives it the request. Only one list is asked for in each interval.
    if (IsShown(cardLines)) {
      // The time moves on only when a request is sent. With no list open it stays in the past, and
      // a list opened later is asked for on the next frame.
      admin_moderators_panels_time = now + kPollSeconds;
      network.Send(ServerAction::RequestBanList, PacketWriteRequest().addInt(kCard).addInt(adminModeratorOffOn_id));
    } else if (IsShown(bansLines)) {
      admin_moderators_panels_time = now + kPollSeconds;
      network.Send(ServerAction::RequestBanList, PacketWriteRequest().addInt(kBans));
    } else if (IsShown(moderatorsLines)) {
      admin_moderators_panels_time = now + kPollSeconds;
      network.Send(ServerAction::RequestBanList, PacketWriteRequest().addInt(kModerators));
    }
  }
  // The figures have their own time, so they keep coming whichever list is open, or none.
  if (timeAdminPanel < now) {
    timeAdminPanel = now + kPollSeconds;
    network.Send(AdminGetServerStats, PacketWriteRequest().addInt(0));
  }
}

// An id that is not a number sends nothing and leaves both fields as typed.
void AdminModeratorsPanels::addAdminModeratorSend() {
  const std::optional<int32_t> id = Text::ParseInt(addModeratorIdField->GetText());
  if (!id) return;
  player->network->Send(ServerAction::AdminAddModerator,
                        PacketWriteRequest().addInt(*id).addString(addModeratorDescriptionField->GetText()));
  addModeratorIdField->SetText("");
  addModeratorDescriptionField->SetText("");
}

// The command carries only the id and not the wanted state, so the server decides which way it
// switches.
void AdminModeratorsPanels::adminModeratorOffOn() {
  player->network->Send(ServerAction::AdminTurnOnOffModerator, PacketWriteRequest().addInt(adminModeratorOffOn_id));
  // The status shows on the next poll of the moderators' list.
  admin_moderators_panels_time = 0;
}

void AdminModeratorsPanels::adminModeratorOpenCard(int moderator_id) {
  // Set before anything is asked for, because the poll sends this id and the switch button acts on
  // it.
  adminModeratorOffOn_id = moderator_id;
  cardTitleText->SetText(Term("Admin/Moderators/Card/Heading", moderator_id));
  cardDescriptionText->SetText("");
  // The rows of the card opened before are taken away at once and do not stand under the new
  // heading until the answer comes.
  cardLines.Recycle();
  // Whether this moderator has bans is not known yet, so the empty mark waits for ReadBans.
  Show(cardLines.empty, false);
  cardLines.panel->Show();
  admin_moderators_panels_time = 0;
}

// The message appears straight after the sending and does not show that the server has agreed. The
// row itself goes only when a later answer leaves it out.
void AdminModeratorsPanels::adminModerator_Unban(int id_user, int id_moderator, const std::string& text) {
  player->network->Send(ServerAction::AdminModeratorUnban, PacketWriteRequest().addInt(id_user).addInt(id_moderator));
  unbanDoneText->SetText(Literal(text));
  unbanDonePanel->Show();
  admin_moderators_panels_time = 0;
}

void AdminModeratorsPanels::adminModerator_COPY_TEXT(const std::string& text) {
  std::string plain = text;
  for (const std::string_view tag : {"<b>", "</b>"}) {
    // After an erasure the search goes on from the same place, since the rest has moved up:
    // "<b>spam</b>" loses its first tag, then its second, and "spam" is copied.
    for (size_t at = plain.find(tag); at != std::string::npos; at = plain.find(tag, at)) plain.erase(at, tag.size());
  }
  Device::SetClipboard(plain);
}

void AdminModeratorsPanels::adminModeratorCard_Opisanie(const std::string& opisanie) {
  // Only an http or https address is opened; anything else is still copied.
  Device::OpenLink(opisanie);
  Device::SetClipboard(opisanie);
}

// Serves both the list of all bans and a card's bans, whose entries are laid out alike.
void AdminModeratorsPanels::ReadBans(PacketReadRequest& prr, ModeratorLines& lines, int count) {
  lines.Recycle();
  for (int i = 0; i < count; ++i) {
    // The fields are read in the order of the wire, one statement each. All must be read even if
    // unused, or the next entry would start in the wrong place.
    const int moderatorId = prr.getInt();
    const std::string moderatorName = prr.getString();
    const int reason = prr.getInt();
    const int64_t time = prr.getLong();
    const std::string text = prr.getString();
    const int userId = prr.getInt();
    UI_Admin_Moderators_Line& line = lines.Take();
    line.moderatorButton->OnClick.Subscribe(this, [this, moderatorId] { adminModeratorOpenCard(moderatorId); });
    // The values are captured by copy, because the row and its listeners outlive this turn of the
    // loop.
    line.unbanButton->OnClick.Subscribe(
        this, [this, userId, moderatorId, text] { adminModerator_Unban(userId, moderatorId, text); });
    line.copyButton->OnClick.Subscribe(this, [text] { adminModerator_COPY_TEXT(text); });
    // The name is literal so that marks in it are not interpreted; an id of 12 adds " [12]".
    line.moderatorName->SetText(Literal(moderatorName) + fmt::format(" [{}]", moderatorId));
    // An unknown reason leaves the row's text as it was.
    if (reason >= 0 && reason < kReasons) line.reason->SetText(Term(fmt::format("Admin/Moderators/Reason/{}", reason)));
    line.time->SetText(LocalDate(time));
    line.text->SetText(Literal(text));
  }
  // Set after each answer, so the mark also disappears once entries arrive.
  Show(lines.empty, lines.shown.empty());
}

void AdminModeratorsPanels::ReadModerators(PacketReadRequest& prr, int count) {
  moderatorsLines.Recycle();
  for (int i = 0; i < count; ++i) {
    const int id = prr.getInt();
    const std::string name = prr.getString();
    // A time of 0 means no ban so far and is written as "-".
    const int64_t lastBan = prr.getLong();
    const int bans = prr.getInt();
    const int fails = prr.getInt();
    const int64_t added = prr.getLong();
    const bool active = prr.getBool();
    UI_Admin_Moderators_Line& line = moderatorsLines.Take();
    // Of the row's buttons only this one gets a listener here; Take has removed those left from
    // earlier use.
    line.moderatorButton->OnClick.Subscribe(this, [this, id] { adminModeratorOpenCard(id); });
    line.moderatorName->SetText(Literal(name) + fmt::format(" [{}]", id));
    line.lastBan->SetText(LocalDate(lastBan));
    line.bans->SetText(std::to_string(bans));
    line.fails->SetText(std::to_string(fails));
    line.added->SetText(LocalDate(added));
    line.status->SetText(active ? ui::Words(Term("Admin/Moderators/Active")) : ui::Words("-"));
  }
  Show(moderatorsLines.empty, moderatorsLines.shown.empty());
}

void AdminModeratorsPanels::getAdminModeratorsPanels(PacketReadRequest& prr) {
  const int type = prr.getInt();
  // For an unknown type only the type and the size are noted. The lists stay as they are, and the
  // rest of the packet is not read.
  if (type != kBans && type != kModerators && type != kCard) {
    getAdminModeratorsPanels_type_star = type;
    getAdminModeratorsPanels_size_star = prr.getInt();
    return;
  }
  // A card's count stands before its description, so it is checked against the description's bytes too: a looser
  // bound, but one that still holds a wild count off.
  const int count = prr.getCount(type == kModerators ? kSmallestModerator : kSmallestBan);
  getAdminModeratorsPanels_type_star = type;
  getAdminModeratorsPanels_size_star = count;
  if (type == kBans) return ReadBans(prr, bansLines, count);
  if (type == kModerators) return ReadModerators(prr, count);
  // Stands between the count and the bans, so it must be read before ReadBans.
  const std::string description = prr.getString();
  // The card is answered again with each poll. Without this the listeners would pile up, and one
  // press would open and copy the description many times.
  cardDescriptionButton->OnClick.Clear();
  cardDescriptionButton->OnClick.Subscribe(this, [description] { adminModeratorCard_Opisanie(description); });
  cardDescriptionText->SetText(Literal(description));
  ReadBans(prr, cardLines, count);
}

void AdminModeratorsPanels::GetAdmin(const std::array<int, 9>& figures) {
  // The names are bound by position only, so they must keep the order of the packet. The payments'
  // count and sum share one label, so nine figures fill eight labels.
  const auto& [online, players, payments, paymentsSum, boosters, boostersMoney, adsWork, adsCars, uptime] = figures;
  admin_Online->SetText(Term("Admin/Stats/Online", online));
  admin_Players->SetText(Term("Admin/Stats/Players", players));
  admin_Payments->SetText(Term("Admin/Stats/Payments", payments, paymentsSum));
  admin_Boosters->SetText(Term("Admin/Stats/Boosters", boosters));
  admin_BoostersMoney->SetText(Term("Admin/Stats/BoostersMoney", boostersMoney));
  admin_Ads_Work_Count->SetText(Term("Admin/Stats/AdsWork", adsWork));
  admin_Ads_Cars_Count->SetText(Term("Admin/Stats/AdsCars", adsCars));
  admin_Time_Server->SetText(Term("Admin/Stats/Uptime", UptimeText(uptime)));
}

// Gives one unit, rounded down: 3599 seconds are 59 minutes, 7199 are 1 hour and 90000 are 1 day.
// Less than a minute reads as 0 minutes.
std::string AdminModeratorsPanels::UptimeText(int seconds) {
  constexpr int kHour = 3600, kDay = 86400;
  if (seconds < kHour) return Term("Admin/Stats/Minutes", seconds / 60).Text();
  if (seconds < kDay) return Term("Admin/Stats/Hours", seconds / kHour).Text();
  return Term("Admin/Stats/Days", seconds / kDay).Text();
}

}  // namespace Velmora::UI::Admin
