/*
 * Takes a picture in stages, so that encoding and writing it do not hold up play. Capture hides
 * what the settings ask for, grabs the frame and starts a worker that writes the PNG. OnFrame
 * later finds the finished file, offers it to the gallery and shows a notice if that was granted.
 * The two meet in listScreenshots, which also reserves a shot's name until then.
 */
#include "settings/screenshots.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/assets/image_codec.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/ui/kit.h"
#include "player/interval.h"
#include "player/layers.h"
#include "player/player_ui.h"
#include "settings/game_settings.h"

namespace Velmora {
namespace {

constexpr double kGalleryInterval = 0.5;
constexpr double kNoticeSeconds = 2.5;

// Seconds from 1970-01-01 00:00 to the local wall clock.
int64_t LocalSeconds() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::Utc());
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC, so two hours east adds 7200.
  return now + local.tm_gmtoff;
}

void WritePng(const std::filesystem::path& path, const ImageData& image) {
  const std::vector<uint8_t> png = EncodePng(image);
  ReplaceFile(path, {reinterpret_cast<const char*>(png.data()), png.size()});
}

}  // namespace

Screenshots& Screenshots::Build(PlayerUI& playerUI) {
  auto& screenshots = playerUI.GetObject().Add<Screenshots>();
  screenshots._playerUI = playerUI;
  const auto button = ui::HudButton(playerUI.hud.toolbar, "Screenshot", "photo_camera", Hud::kSmallButton);
  button->OnClick.Subscribe(&screenshots, &Screenshots::Screenshot);
  screenshots.screenshot_button = button;

  const auto notice = ui::HudPill(playerUI.hud.notices, "ScreenshotSaved").Hidden();
  ui::Icon(notice, "photo_library");
  ui::Text(notice, Term("Game/ScreenshotSaved"));
  screenshots._savedNotice = notice;
  return screenshots;
}

void Screenshots::OnWake() {
  GameSettings::Instance().OnScreenshotChanged.Subscribe(this, &Screenshots::OnScreenshotOptionChanged);
  OnScreenshotOptionChanged();
}

void Screenshots::OnFrame() {
  if (listScreenshots->empty() || !HasPassed(kGalleryInterval, listScreenshotsTime)) return;
  listScreenshotsTime = Time::Now();
  // A shot leaves the list when this returns true: after a failed write, or once the gallery has
  // answered, even with a refusal.
  std::erase_if(*listScreenshots, [this](Shot& shot) {
    // A wait of zero only asks whether the worker has finished.
    if (shot.written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // The get rethrows what the worker threw, so a failed write surfaces here and never reaches
    // the gallery.
    if (!Guarded("writing a screenshot", [&] { shot.written.get(); })) return true;

    const std::filesystem::path path = Device::DataFolder() / shot.name;
    const bool granted = Device::SaveToGallery(path, kAlbum, shot.name) == GalleryPermission::Granted;
    Log::Info("permission = {}", granted ? "Granted" : "Denied");
    Log::Info("{}", path.string());
    _savedNotice->SetActive(granted);
    // Drops the hiding still pending from an earlier notice, which would cut this one short.
    CancelCalls();
    CallAfter(kNoticeSeconds, [this] { _savedNotice->SetActive(false); });
    return true;
  });
}

void Screenshots::OnScreenshotOptionChanged() {
  screenshot_button->SetActive(GameSettings::Instance().ScreenshotActivated());
}

Routine Screenshots::Capture() {
  co_await NextFrame();
  const GameSettings& settings = GameSettings::Instance();
  const bool hidesInterface = settings.ScreenshotInterface();
  const Ref<Camera> camera = Camera::Main();
  // An option that is on leaves its layer out of the picture.
  LayerMask hidden = (hidesInterface ? MaskOf(Layers::kInterface) : 0) |
                     (settings.ScreenshotNicknames() ? MaskOf(Layers::kNameplates) : 0);
  if (camera) {
    // Keeps only layers the camera was drawing, so that the restore at the end does not switch on
    // one that was off before.
    hidden &= camera->cullingMask;
    camera->cullingMask &= ~hidden;
  }
  if (hidesInterface) _playerUI->DisableInterface();
  _savedNotice->SetActive(false);

  // The frame has to be drawn without the hidden layers before it is captured.
  co_await EndOfFrame();
  Guarded("taking a screenshot", [&] {
    std::string name = FreeName();
    // Render::Capture is an argument, so it runs here before the worker starts; only WritePng runs
    // on the other thread.
    auto written = std::async(std::launch::async, WritePng, Device::DataFolder() / name,
                              Render::Capture(settings.ScreenshotResolution()));
    listScreenshots->push_back({std::move(name), std::move(written)});
  });

  // The restoring stands outside the guarded step, so that a failed capture still brings the
  // interface and the layers back.
  co_await NextFrame();
  if (hidesInterface) _playerUI->EnableInterface();
  if (camera) camera->cullingMask |= hidden;
}

std::string Screenshots::FreeName() const {
  const std::string stem = fmt::format("screen_{}", LocalSeconds());
  std::string name = stem + ".png";
  // A second picture within the same second gets the suffix _2, a third _3. The list is searched
  // as well as the disk, because a file still waiting for its worker may not exist yet.
  for (int number = 2; std::ranges::count(*listScreenshots, name, &Shot::name) > 0 ||
                       std::filesystem::exists(Device::DataFolder() / name);
       ++number) {
    name = fmt::format("{}_{}.png", stem, number);
  }
  return name;
}

}  // namespace Velmora
