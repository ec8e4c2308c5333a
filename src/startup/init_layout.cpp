/*
 * Lays out the start screen on the title backdrop and hands its parts to the private fields of
 * Init, as its friend. Progress, ban, notice and update parts go into the status area, while the
 * captions, the community button and the test-server badge sit in the corners. Parts that belong
 * to a special case start hidden, for Init to reveal when that case arises.
 */
#include "engine/ui/kit.h"
#include "protocol/network.h"
#include "startup/alarm_view.h"
#include "startup/ban_duration_view.h"
#include "startup/core.h"
#include "startup/init.h"
#include "startup/store_links.h"
#include "startup/title_backdrop.h"

namespace Velmora {

Init& BuildStartScreen(Core& core) {
  const auto [screen, status] = BuildTitleBackdrop("StartScreen");
  Init& init = screen.Add<Init>();
  init._core = core;

  init._progressText = ui::Heading(status, "Progress").Center();
  init._loadingIndicator = ui::Bar(status, "Loading", ui::Theme::kGold).Width(320).Hidden();
  const auto ban = ui::Text(status, "BanDuration").Center().Tint(ui::Theme::kGold).Hidden();
  // The view is added to the same label that it writes its countdown into.
  init._banDurationView = ban.Add<BanDurationView>(*ban);
  const auto unsaved =
      ui::Note(status, "DeviceIdNotKept", Term("Menu/DeviceIdNotKept"), ui::Theme::kWarning, "warning");
  init._deviceIdNotice = ui::Around(unsaved).Hidden();

  const auto updates = ui::Row(status, "Updates").Hidden();
  // The row and its first button are kept apart: ShowUpdateButton reveals the row with both
  // buttons, while UpdateGameCheck disables only the first.
  init._updateButtons = updates;
  init._updateGameButton = ui::PrimaryButton(updates, "Update", Term("Menu/Update"), "system_update");
  init._updateGameButton->OnClick.Subscribe(&init, &Init::UpdateGameCheck);
  ui::SecondaryButton(updates, "UpdateFromSite", Term("Menu/UpdateFromSite"), "language")
      ->OnClick.Subscribe(&init, &StoreLinks::UpdateGameFromSite);

  const auto corner = ui::Column(screen, "About").At(ui::Anchor::kBottomLeft, {18, 14}).Gap(0);
  init._versionText = ui::Caption(corner, "Version");
  init._userText = ui::Caption(corner, "User").FontSize(13);

  const auto community = ui::SecondaryButton(screen, "Community", Term("Menu/Community"), "groups");
  community.At(ui::Anchor::kBottomRight, {-22, 22}).Hidden()->OnClick.Subscribe(&init, &StoreLinks::OpenVK);
  init._openVKButton = community;
  const auto testServer = ui::Badge(screen, "TestServer", Term("Menu/TestServer"), ui::Theme::kWarning);
  init._testServerIndicator = ui::Around(testServer).At(ui::Anchor::kTopRight, {-22, -22}).Hidden();

  init._alarmView = AlarmView::Build(screen);
  // Continuing goes straight to the network, not through Init, so the core must have its network
  // before this runs.
  init._alarmView->OnContinue.Subscribe(core.network.Get(), &Network::AlarmGameMessage_Continue);
  return init;
}

}  // namespace Velmora
