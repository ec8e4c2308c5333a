#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Velmora {

// What the game takes the machine for. A run-time value, so that every platform's behaviour can be tried anywhere.
enum class DeviceKind { Desktop, Android, IPhone, WebPlayer };

enum class SystemLanguage { Other, English, Russian, Belarusian, Ukrainian, German, Spanish };

enum class GalleryPermission { Granted, Denied };

// The machine that the game runs on, and the application's standing on it.
class Device {
 public:
  static DeviceKind Kind();
  static bool IsAndroid() { return Kind() == DeviceKind::Android; }
  static bool IsIPhone() { return Kind() == DeviceKind::IPhone; }
  static bool IsMobile() { return IsAndroid() || IsIPhone(); }
  static bool IsWebPlayer() { return Kind() == DeviceKind::WebPlayer; }

  // "Linux", "Android", "iOS" or "WebGL", which is also the platform's folder on the content host.
  static std::string_view PlatformName(DeviceKind kind = Kind());

  static std::string ApplicationVersion();
  // The store that installed the application; empty when none did.
  static std::string InstallerName() { return {}; }
  static SystemLanguage Language();

  // 32 hexadecimal digits, made once for each data folder. It is a guest's only credential: never log it whole.
  static const std::string& UniqueId();
  // Whether the data folder keeps the unique id for the next start. While it does not, saving it is tried again every
  // few seconds; a start without it makes a new id, and so a new guest.
  static bool IsUniqueIdKept();
  // What a log or a screen may show of a unique id: its last four characters, after "...". Enough to tell devices
  // apart, and too little to sign in as one.
  static std::string MaskedId(std::string_view uniqueId);
  static const std::filesystem::path& DataFolder();

  // Whether any network beyond this machine is up.
  static bool IsOnline();
  static void KeepScreenAwake();
  // Bytes that the process has in main memory.
  static size_t MemoryInUse();

  static bool HasFocus();
  static bool IsPaused();
  static Event<bool>& OnFocusChanged();
  static Event<bool>& OnPauseChanged();
  // For the window's event pump, and tests.
  static void SetFocus(bool hasFocus);
  static void SetPaused(bool isPaused);

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  // Hands an http or https address to the browser. Anything else is refused with a log line.
  static bool OpenLink(std::string_view url);
  static Event<const std::string&>& OnLinkOpened();

  // Albums are folders in it.
  static std::filesystem::path GalleryFolder();
  static GalleryPermission SaveToGallery(const std::filesystem::path& picture, std::string_view album,
                                         std::string_view name);
};

}  // namespace Velmora
