// Reporting a line, and the moderators' ban tool and report inbox.

#include <cmath>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "social/chat/chat.h"

namespace Velmora {
namespace {

// The dropdown's first entry, which means that no reason is chosen; the ban button stays off while
// it is selected.
constexpr int kNoReason = 0;

// The ban history is the server's own text, which may be bold; anything else in it is shown as typed.
std::string ServerBold(std::string_view text) {
  // Everything is escaped first, then only the escaped bold tags are turned back. In the other
  // order Literal would escape the restored tags too.
  std::string shown = Literal(text);
  shown = Text::Replace(shown, Literal("<b>"), "<b>");
  return Text::Replace(shown, Literal("</b>"), "</b>");
}

}  // namespace

bool Chat::IsModerator() const { return _player->network->isModerator; }

void Chat::ReportChat() {
  // Kept apart from the menu target, so that the confirmation still reports this line if the menu
  // has moved to another one.
  _reportMessageId = _menuTarget.messageId;
  _reportText->SetText("\"<b>" + Literal(_menuTarget.title) + "</b>: " + Literal(_menuTarget.text) + "\"");
  _reportPanel->SetActive(true);
  CloseMenus();
}

void Chat::ReportChatBig_OK() {
  _player->network->Send(ServerAction::ReportChat, PacketWriteRequest().addInt(_reportMessageId));
  _reportPanel->SetActive(false);
}

void Chat::BanChat() {
  OpenBanTool(_menuTarget.messageId, "<b>" + Literal(_menuTarget.title) + "</b>: " + Literal(_menuTarget.text));
}

void Chat::BanChatReports(std::string text, int messageId) { OpenBanTool(messageId, Literal(text)); }

void Chat::OpenBanTool(int messageId, const std::string& shownText) {
  _banTool->SetActive(true);
  _banMessageId = messageId;
  _banToolGuidance->SetText("");
  _banToolGuidance->ParentElement()->SetActive(false);
  _banToolHistory->SetText("");
  // The answer comes later through get_ban_get_history, so the history of the previous message is
  // cleared above and the field stays empty until then.
  _player->network->Send(ServerAction::RequestBanHistory, PacketWriteRequest().addInt(messageId));
  _banToolMessage->SetText(shownText);
  CloseMenus();
  // The value is set silently, so the button is switched off by hand below instead of relying on
  // BanChat_Dropdown_Changed.
  _banReasons->SetValueSilently(kNoReason);
  _banButton->SetInteractable(false);
}

void Chat::BanChat_Dropdown_Changed(int value) {
  _banButton->SetInteractable(value != kNoReason);
  // The range is tested before the list is read: a reason without guidance still enables the
  // button and just brings no new text.
  if (value == kNoReason || value >= std::ssize(_banGuidance) || _banGuidance[value].empty()) return;
  _banToolGuidance->SetText(_banGuidance[value]);
  _banToolGuidance->ParentElement()->SetActive(true);
}

void Chat::BanChatBig_OK() {
  // The dropdown counts from its empty entry, the server from the first real reason: entry 3 is
  // sent as 2.
  _player->network->Send(ServerAction::BanChat,
                         PacketWriteRequest().addInt(_banMessageId).addInt(_banReasons->Value() - 1));
  _banTool->SetActive(false);
}

void Chat::get_ban_get_history(PacketReadRequest& packet) { _banToolHistory->SetText(ServerBold(packet.getString())); }

void Chat::RequestReports() {
  if (!IsModerator() || !_player->isLoadPlayerProcess || Time::Now() < _nextReportsRequest) return;
  // The wait runs from the sending, not from the reply, so calls made before an answer arrives do
  // not send again.
  _nextReportsRequest = Time::Now() + kReportsInterval;
  _player->network->Send(ServerAction::RequestReportsForModerator);
}

void Chat::GetReportsModerator(PacketReadRequest& packet) {
  // The sum, 14, adds up what the loop reads for one report: 4 for each int and 2 for the string.
  // Keep it in step with the reads below and their order.
  const int count = packet.getCount(4 + 4 + 2 + 4);
  const double now = Time::Now();
  _reports.clear();
  for (int i = 0; i < count; ++i) {
    ReportModerator report;
    report.MessageId = packet.getInt();
    report.UserId = packet.getInt();
    report.Text = packet.getString();
    report.Time = now - packet.getInt();
    _reports.push_back(std::move(report));
  }
  if (_inboxWindow->IsActive()) return FillInbox();
  const int unseen = UnseenReports();
  _inboxBadge->SetText(unseen == 0 ? std::string() : std::to_string(unseen));
  _inboxBadge->ParentElement()->SetActive(unseen != 0);
}

// Seen is a moment, not a mark on each report, because every reply rebuilds the list. A report
// from 380 counts as unseen if the inbox was last opened at 300, and as seen if at 400.
int Chat::UnseenReports() const {
  return static_cast<int>(std::ranges::count_if(
      _reports, [this](const ReportModerator& report) { return report.Time > _reportsLastOpened; }));
}

void Chat::OpenWindowReportsModerator() {
  _inboxWindow->SetActive(true);
  _reportsLastOpened = Time::Now();
  _inboxBadge->SetText("");
  _inboxBadge->ParentElement()->SetActive(false);
  FillInbox();
}

void Chat::FillInbox() {
  for (const Ref<Object>& line : _reportLines) {
    if (line) DestroyNow(*line);
  }
  _reportLines.clear();
  const double now = Time::Now();
  // Walked backwards, so the report that came last in the packet stands at the top.
  for (auto report = _reports.rbegin(); report != _reports.rend(); ++report) {
    UI_ReportModerators_Line& line =
        Instantiate(*_inboxTemplate, {.parent = &_inboxRows->GetObject(), .active = false});
    line.text->SetText(Literal(report->Text));
    // Whole minutes, rounded down: 150 seconds show as 2.
    const int minutes = static_cast<int>(std::floor((now - report->Time) / 60));
    line.timeText->SetText(std::to_string(minutes) + Translate("Game/minute ago"));
    // Text and id are captured by value, because the next reply clears _reports while this row may
    // still be on screen.
    line.button->OnClick.Subscribe(this,
                                   [this, text = report->Text, id = report->MessageId] { BanChatReports(text, id); });
    line.GetObject().SetActive(true);
    _reportLines.emplace_back(line.GetObject());
  }
  _inboxEmpty->SetActive(_reports.empty());
}

void Chat::CloseWindowReportsModerator() { _inboxWindow->SetActive(false); }

}  // namespace Velmora
