/*
 * Opens the game's outside pages through the device, taking the store and group addresses from the
 * app settings and building the update page's from the site address in Core.
 */
#include "startup/store_links.h"

#include "engine/services/device.h"
#include "platform/app_settings.h"
#include "startup/core.h"

namespace Velmora::StoreLinks {

void UpdateGame() { Device::OpenLink(AppSettings::Get().storePageUrl); }

void UpdateGameFromSite() { Device::OpenLink(Core::Instance()->site_url + "/update/"); }

void OpenVK() { Device::OpenLink(AppSettings::Get().groupPageUrl); }

void OpenVKmessages() { Device::OpenLink(AppSettings::Get().groupMessagesUrl); }

}  // namespace Velmora::StoreLinks
