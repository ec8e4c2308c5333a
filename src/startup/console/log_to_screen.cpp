/*
 * Gathers log entries in a list and shows them page by page in a panel. HandleLog only stores an
 * entry; OnFrame turns the waiting ones into pages once the panel is open. ShowPage then draws the
 * page that _currentStr names, both after new entries and after ChangeStr.
 */
#include "startup/console/log_to_screen.h"

#include "engine/scene/loop.h"
#include "engine/services/prefs.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr int kTapsToReveal = 15;
constexpr const char* kOwnTrace = "LogToScreen Logs";

}  // namespace

void LogToScreen::OnWake() { KeepAcrossScenes(GetObject()); }

void LogToScreen::OnEnable() {
  Log::OnEntry().Subscribe(this, &HandleLog);
  // Pushed straight into the list, so this marker does not pass through Log.
  HandleLog({LogLevel::Warning, "OnEnable logMessageReceived", kOwnTrace});
}

void LogToScreen::OnDisable() {
  HandleLog({LogLevel::Warning, "OnDisable logMessageReceived", kOwnTrace});
  Log::OnEntry().Unsubscribe(this);
}

void LogToScreen::OnFrame() {
  if (!_panel->IsActive() || lastIdLogList_showLog == listLogs.size()) return;
  while (lastIdLogList_showLog < listLogs.size()) _pages.Add(listLogs[lastIdLogList_showLog++]);
  // Only the first opening jumps to the newest page. Later entries redraw the page being read,
  // which updates the page count and the arrows without moving the reader.
  const bool isFirstOpening = !_currentStr;
  if (isFirstOpening) _currentStr = _pages.Count() - 1;
  ShowPage();
  if (isFirstOpening) _scroll->ScrollToBottom();
}

void LogToScreen::ShowLogButton() {
  // Tested for equality, so the 15th tap reveals both objects and later taps do nothing.
  if (++_countButton != kTapsToReveal) return;
  _logButton->SetActive(true);
  _canvasPing->SetActive(true);
}

void LogToScreen::ShowPanel() {
  if (!_network->isAdmin) _panelButtonsAdmin->SetActive(false);
  _panel->SetActive(true);
}

void LogToScreen::HidePanel() { _panel->SetActive(false); }

void LogToScreen::ChangeStr(int num) {
  // Count() is at least 1, which keeps the bounds in order. On the last of three pages, index 2, a
  // step of 1 stays at 2.
  _currentStr = std::clamp(_currentStr.value_or(0) + num, 0, _pages.Count() - 1);
  ShowPage();
  _scroll->ScrollToTop();
}

// _currentStr must be set before the call, as it is read here without a check.
void LogToScreen::ShowPage() {
  const int page = *_currentStr;
  _changeStrButtonLeft->SetInteractable(page > 0);
  _changeStrButtonRight->SetInteractable(page + 1 < _pages.Count());
  _pageNumber->SetText(fmt::format("{} / {}", page + 1, _pages.Count()));
  _logText->SetText(_pages.Page(page));
}

void LogToScreen::TestServer() {
  Prefs::SetInt("TestServer", Prefs::GetInt("TestServer") == 1 ? 0 : 1);
  Loop::Quit();
}

void LogToScreen::SetIsNoRussianDeviceTest() {
  Prefs::SetInt("isNoRussianDevice_test", Prefs::GetInt("isNoRussianDevice_test") == 0 ? 1 : 0);
  Loop::Quit();
}

void LogToScreen::ShowFPS() {
  if (const Ref<Player> player = Player::instance()) player->fpsMonitorGo->SetActive(true);
}

void LogToScreen::Admin_ClearPrefsQuestStart() { Prefs::Delete("event_quest_save_v1"); }

void LogToScreen::Admin_ClearPrefsAll() { Prefs::DeleteAll(); }

}  // namespace Velmora
