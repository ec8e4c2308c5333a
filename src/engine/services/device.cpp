/*
 * Answers questions about the machine and passes requests to it, from the settled options, the
 * shared DeviceState, and SDL or Linux calls. An isolated run, or one without SDL video, keeps off
 * the desktop's clipboard, browser and screen saver. SetFocus and SetPaused feed changes in, and
 * the events pass them to subscribers. Whatever goes through State or Options throws while no
 * ServicesSystem exists.
 */
#include "engine/services/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/services/detail/services_state.h"
#include "engine/services/detail/user_folders.h"
#include "engine/services/files.h"
#include "engine/services/uri.h"

namespace Velmora {
namespace {

DeviceState& State() { return ServicesState::Get().device; }

const ServicesOptions& Options() { return ServicesState::Get().options; }

bool HasWindowSystem() { return !Options().isIsolated && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::string PreferredLanguageCode() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // SDL lists the locales in order of preference, so the first one decides. The code is copied
  // before the list is freed.
  std::string code = locales && locales->language ? locales->language : "";
  SDL_free(locales);
  return code;
}

}  // namespace

DeviceKind Device::Kind() { return Options().device; }

std::string_view Device::PlatformName(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Android: return "Android";
    case DeviceKind::IPhone: return "iOS";
    case DeviceKind::WebPlayer: return "WebGL";
    case DeviceKind::Desktop: break;
  }
  return "Linux";
}

SystemLanguage Device::Language() {
  constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"en", SystemLanguage::English},   {"ru", SystemLanguage::Russian}, {"be", SystemLanguage::Belarusian},
      {"uk", SystemLanguage::Ukrainian}, {"de", SystemLanguage::German},  {"es", SystemLanguage::Spanish},
  };
  if (Options().systemLanguage) return *Options().systemLanguage;
  const std::string preferred = PreferredLanguageCode();
  // Only the language part is compared, so the country makes no difference. An empty or unlisted
  // code ends as Other.
  for (const auto& [code, language] : kCodes) {
    if (code == preferred) return language;
  }
  return SystemLanguage::Other;
}

const std::string& Device::UniqueId() { return State().uniqueId; }

bool Device::IsUniqueIdKept() { return State().isUniqueIdKept; }

std::string Device::MaskedId(std::string_view uniqueId) {
  constexpr size_t kShown = 4;
  // An id of 32 characters is cut at 32 - 4 = 28. For one shorter than four, min keeps the
  // subtraction from wrapping, and the whole text is shown.
  return "..." + std::string(uniqueId.substr(uniqueId.size() - std::min(kShown, uniqueId.size())));
}

const std::filesystem::path& Device::DataFolder() { return Options().dataFolder; }

bool Device::IsOnline() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isOnline = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // Masking with both flags and comparing with one demands a running interface that is not
    // loopback.
    isOnline = isOnline || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return isOnline;
}

void Device::KeepScreenAwake() {
  if (HasWindowSystem()) SDL_DisableScreenSaver();
}

size_t Device::MemoryInUse() {
  size_t mappedPages = 0;
  size_t residentPages = 0;
  // The first two fields are the total and the resident size, in pages. If the file cannot be
  // read, the count stays 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

bool Device::HasFocus() { return State().hasFocus; }

bool Device::IsPaused() { return State().isPaused; }

Event<bool>& Device::OnFocusChanged() { return State().focusChanged; }

Event<bool>& Device::OnPauseChanged() { return State().pauseChanged; }

void Device::SetFocus(bool hasFocus) {
  // The new value is stored before the event fires, so a subscriber that asks HasFocus sees it.
  // Setting the same value again fires nothing.
  if (std::exchange(State().hasFocus, hasFocus) != hasFocus) State().focusChanged(hasFocus);
}

void Device::SetPaused(bool isPaused) {
  if (std::exchange(State().isPaused, isPaused) != isPaused) State().pauseChanged(isPaused);
}

std::string Device::Clipboard() {
  if (!HasWindowSystem()) return State().clipboard;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void Device::SetClipboard(const std::string& text) {
  State().clipboard = text;
  if (HasWindowSystem()) SDL_SetClipboardText(text.c_str());
}

bool Device::OpenLink(std::string_view url) {
  const std::optional<Uri> uri = Uri::Parse(url);
  // The text itself must begin with the parsed scheme, because this text, and not the parsed form,
  // is what reaches the browser.
  if (!uri || !uri->IsHttp() || !url.starts_with(uri->scheme + "://")) {
    Log::Warning("Refused to open a link that is not an http or https address");
    return false;
  }
  const std::string link(url);
  // Subscribers hear of the link before the browser is tried, and also when there is no window
  // system, in which case the call returns true.
  State().linkOpened(link);
  if (HasWindowSystem() && SDL_OpenURL(link.c_str()) != 0) {
    Log::Warning("Could not open {}: {}", link, SDL_GetError());
    return false;
  }
  return true;
}

Event<const std::string&>& Device::OnLinkOpened() { return State().linkOpened; }

std::filesystem::path Device::GalleryFolder() {
  return Options().isIsolated ? DataFolder() / "Pictures" : UserPicturesFolder();
}

GalleryPermission Device::SaveToGallery(const std::filesystem::path& picture, std::string_view album,
                                        std::string_view name) {
  // Both parts are joined to the gallery's path, where ".." or a leading slash could lead
  // elsewhere.
  if (!StaysInside(album) || !StaysInside(name)) return GalleryPermission::Denied;
  const std::filesystem::path folder = GalleryFolder() / album;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // This call sets error anew, so the answer depends on the copy alone. A folder that could not be
  // made shows up as a failed copy.
  std::filesystem::copy_file(picture, folder / name, std::filesystem::copy_options::overwrite_existing, error);
  return error ? GalleryPermission::Denied : GalleryPermission::Granted;
}

}  // namespace Velmora
