/*
 * Loads, shows and replaces the game's own rewarded ads. StartLoad begins Load, which asks the API
 * for the current advertisement and keeps the files of the slides that decode. ShowRewarded turns
 * those files into textures for a view, and the view's events lead to OnElapsed, OnRedirect or
 * Complete. Complete takes the screen down, drops the ad and begins the next load. The flags
 * _loaded, _loading and _showing tie these steps together, and StartLoad does nothing while either
 * of the first two is set.
 */
#include "platform/services/velmora_api_ads_provider.h"

#include "engine/assets/image_codec.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/services/http.h"
#include "engine/services/uri.h"
#include "platform/api/ui/rewarded_ad_view.h"
#include "platform/api/velmora_api_client.h"

namespace Velmora::Multiplatform {
namespace {

using Api::UI::RewardedAdView;

bool IsBlank(std::string_view text) { return Text::Trim(text).empty(); }

// Only the web's own schemes: an address from outside must not make the game read a file or start a program.
bool IsWebAddress(std::string_view url) {
  const std::optional<Uri> uri = Uri::Parse(url);
  // The text itself must begin with the scheme and "://", so a form such as "http:host" is refused
  // whatever the parser makes of it.
  return uri && uri->IsHttp() && url.starts_with(uri->scheme + "://") && !uri->host.empty();
}

template <class Function, class... Arguments>
void Call(const Function& callback, Arguments... arguments) {
  if (callback) callback(arguments...);
}

// Each step shifts the earlier bytes up by eight bits: 0x04, 0x00 gives 4 * 256 + 0 = 1024. The
// caller must have checked that the bytes exist, and a size above 4 would overflow the result.
uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
  return value;
}

// The width and height that a PNG or JPEG declares, read before anything is decoded.
std::optional<std::pair<uint32_t, uint32_t>> DeclaredSize(std::span<const uint8_t> file) {
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The signature takes 8 bytes and the first chunk's length and type another 8, so the width lies
  // at 16 and the height at 20. The two end at byte 24, hence the least size.
  if (file.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), file.begin())) {
    return std::pair{ReadBigEndian(file, 16, 4), ReadBigEndian(file, 20, 4)};
  }
  if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return std::nullopt;
  // A JPEG's segments until the frame header, which holds the size; the markers between them carry their length.
  size_t at = 2;
  while (at + 4 <= file.size()) {
    if (file[at] != 0xFF) return std::nullopt;
    const uint8_t marker = file[at + 1];
    // A marker may be preceded by extra 0xFF bytes as padding, so this moves on by one byte and
    // looks again.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const size_t length = ReadBigEndian(file, at + 2, 2);
    // The frame headers lie in the range C0 to CF, but C4, C8 and CC in it are not frames and are
    // skipped like other segments.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      if (at + 9 > file.size()) return std::nullopt;
      // The height comes before the width in a JPEG frame, so the width is read from the later
      // offset. The last byte used is at + 8, which the check above covers.
      return std::pair{ReadBigEndian(file, at + 7, 2), ReadBigEndian(file, at + 5, 2)};
    }
    // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
    // therefore leads to 2 + 2 + 16 = 20, and anything below 2 is malformed.
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

// Aborts its transfer when the download ends early.
std::span<const uint8_t> AsBytes(const std::string& file) {
  return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

// The destructor runs on every way out of DownloadSlide, so no return there needs to cancel by
// hand.
struct RunningDownload {
  ~RunningDownload() { operation.Cancel(); }
  Operation<HttpResponse> operation;
};

// The address is taken by value because the coroutine outlives the call expression across its
// waits. An empty result means that this slide is left out, for whatever reason.
Task<std::optional<std::string>> DownloadSlide(std::string url, std::stop_token cancellation) {
  if (!IsWebAddress(url)) {
    Log::Warning("An ad's slide is not at an http or https address, and is left out");
    co_return std::nullopt;
  }
  const RunningDownload running{Http::Send({.url = url,
                                            .timeLimit = VelmoraApiAdsProvider::SlideRequestTimeout,
                                            .sizeLimit = VelmoraApiAdsProvider::kMaxSlideBytes})};
  while (!running.operation.IsDone()) {
    if (cancellation.stop_requested()) co_return std::nullopt;
    co_await NextFrame();
  }
  const HttpResponse& response = running.operation.Value();
  if (!response.IsSuccess()) {
    Log::Warning("An ad's slide did not arrive: {}", response.error);
    co_return std::nullopt;
  }
  // The picture is decoded only as a test and thrown away; the caller gets the compressed file.
  if (!DecodeSlide(AsBytes(response.body))) {
    Log::Warning("An ad's slide is not a picture that can be shown");
    co_return std::nullopt;
  }
  co_return response.body;
}

}  // namespace

// The declared size is checked first, so that a small file announcing a huge picture is refused
// before the decoder has to make room for it. A side of 2048 passes and 2049 does not. The decoded
// picture is measured again, since the decoder's result is what becomes a texture.
std::optional<ImageData> DecodeSlide(std::span<const uint8_t> file) {
  const auto size = DeclaredSize(file);
  if (!size) return std::nullopt;
  const auto [width, height] = *size;
  const auto side = static_cast<uint32_t>(VelmoraApiAdsProvider::kMaxSlideSide);
  if (width == 0 || height == 0 || width > side || height > side) return std::nullopt;
  try {
    ImageData picture = DecodeImage(file);
    if (picture.width > VelmoraApiAdsProvider::kMaxSlideSide || picture.height > VelmoraApiAdsProvider::kMaxSlideSide)
      return std::nullopt;
    return picture;
  } catch (const AssetError&) {
    return std::nullopt;
  }
}

// The token keeps its state after the source is gone, so a load still under way can see the
// request.
VelmoraApiAdsProvider::~VelmoraApiAdsProvider() { _loadCancellation.request_stop(); }

bool VelmoraApiAdsProvider::IsRewardedReady() const {
  return !_showing && !_loading && _loaded && _hasScreen && !_slides.empty();
}

Routine VelmoraApiAdsProvider::Initialize() {
  if (_view) {
    // This does not go through Complete: the ad stays loaded, StartLoad below returns at once, and
    // the same slides can be shown again.
    _view->Elapsed.Unsubscribe(this);
    DestroyNow(_view->GetObject());
    _showing = false;
  }
  StartLoad();
  // Ends when the load is over, with or without an ad; retries go on in the background.
  co_await Until([this] { return !_loading; });
}

void VelmoraApiAdsProvider::StartLoad() {
  if (_loaded || _loading) return;
  _loadCancellation.request_stop();
  // Tokens of the old source stay stopped, and the new load gets one that is not.
  _loadCancellation = {};
  _hasScreen = false;
  _loaded = false;
  _redirectUrl.clear();
  // Set before the start, so that a load that finishes early is not marked as running afterwards.
  _loading = true;
  ReleaseSlides();
  Routines::Start(this, Load(_loadCancellation.get_token()));
}

Routine VelmoraApiAdsProvider::Load(std::stop_token cancellation) {
  bool loaded = false;
  const Result<CurrentAdvertisement> result = co_await VelmoraApiClient::GetCurrentAdvertisementAsync(cancellation);
  if (cancellation.stop_requested()) co_return;  // a newer load owns the state now
  if (!result.IsSuccess()) {
    Log::Warning("No ad: {}", result.Error());
  } else if (result.Value().slideUrls.empty()) {
    Log::Info("The current ad has no slides");
  } else {
    const CurrentAdvertisement& ad = result.Value();
    // Blank addresses count towards the limit: of 14 addresses the first 12 are looked at, and if
    // two of those are blank, at most 10 slides remain.
    const size_t count = std::min(ad.slideUrls.size(), kMaxSlides);
    for (size_t i = 0; i < count && !cancellation.stop_requested(); ++i) {
      if (IsBlank(ad.slideUrls[i])) continue;
      std::optional<std::string> slide = co_await DownloadSlide(ad.slideUrls[i], cancellation);
      if (slide) _slides.push_back(std::move(*slide));
    }
    if (cancellation.stop_requested()) co_return;
    if (!_slides.empty()) {
      _hasScreen = true;
      // A blank link is fine and leaves the ad without one. A refused link has the same effect,
      // because StartLoad has emptied _redirectUrl.
      if (IsBlank(ad.redirectUrl) || IsWebAddress(ad.redirectUrl)) {
        _redirectUrl = ad.redirectUrl;
      } else {
        Log::Warning("The ad's link is not an http or https address, and is not offered");
      }
      loaded = true;
    }
  }
  _loaded = loaded;
  if (!_loaded) {
    ReleaseSlides();
    // If another load is running or has brought an ad by then, the delayed call does nothing.
    Routines::CallAfter(this, kRetryDelay, [this] { StartLoad(); });
  }
  // Cleared last, so that whoever waits for the load finds the other fields settled.
  _loading = false;
}

void VelmoraApiAdsProvider::ReleaseSlides() { _slides.clear(); }

void VelmoraApiAdsProvider::DropAd() {
  _hasScreen = false;
  _redirectUrl.clear();
  ReleaseSlides();
}

void VelmoraApiAdsProvider::ShowRewarded(Callback onShow, Callback onShowFailed, Callback onClose,
                                         Callback onEarnReward) {
  if (IsRewardedReady()) {
    if (const Ref<RewardedAdView> view = RewardedAdView::Create()) {
      _showing = true;
      _rewardEarned = false;
      _view = view;
      _onClose = std::move(onClose);
      _onEarnReward = std::move(onEarnReward);
      view->CancelRequested.Subscribe(this, [this] { Complete(); });
      view->RedirectRequested.Subscribe(this, &VelmoraApiAdsProvider::OnRedirect);
      view->Elapsed.Subscribe(this, &VelmoraApiAdsProvider::OnElapsed);
      std::vector<ui::Sprite> pictures;
      for (const std::string& file : _slides) {
        if (std::optional<ImageData> picture = DecodeSlide(AsBytes(file)))
          pictures.emplace_back(Texture::Create(*picture, {.mipmaps = false}));
      }
      view->Initialize(pictures, RewardDuration);
      view->SetHasLink(!IsBlank(_redirectUrl));
      Call(onShow);
      return;
    }
    // Without a view the ad is given up. _loaded has to fall first, or the StartLoad below would
    // be skipped.
    _loaded = false;
    DropAd();
  }
  // While an ad is on display _loaded is still true, so a second request gets only onShowFailed
  // and leaves the running show and its callbacks alone.
  if (!_loaded && !_loading) StartLoad();
  Call(onShowFailed);
}

void VelmoraApiAdsProvider::OnElapsed() {
  // A repeated event during the same show must not grant the reward twice.
  if (_rewardEarned) return;
  _rewardEarned = true;
  // The screen closes also when granting the reward fails; the failure is passed on.
  try {
    Call(_onEarnReward);
  } catch (...) {
    Complete();
    throw;
  }
  Complete();
}

void VelmoraApiAdsProvider::OnRedirect() const {
  if (!IsBlank(_redirectUrl)) Device::OpenLink(_redirectUrl);
}

void VelmoraApiAdsProvider::Complete() {
  // Makes a second close harmless, so onClose runs at most once for each show.
  if (!_showing) return;
  const Callback onClose = std::exchange(_onClose, nullptr);
  if (_view) {
    _view->CancelRequested.Unsubscribe(this);
    _view->RedirectRequested.Unsubscribe(this);
    _view->Elapsed.Unsubscribe(this);
    DestroyNow(_view->GetObject());
  }
  _view = nullptr;
  _showing = _rewardEarned = false;
  _onEarnReward = nullptr;
  _loaded = false;
  DropAd();
  StartLoad();
  // Called last from a local copy, when the fields are already reset and the next load has begun,
  // so the callback may call back into the provider.
  Call(onClose);
}

}  // namespace Velmora::Multiplatform
