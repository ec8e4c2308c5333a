#pragma once

namespace Velmora::StoreLinks {

// The game's pages outside the game. Each opens one in the browser.

// Its page in the platform's store.
void UpdateGame();
// The web site's page for updates.
void UpdateGameFromSite();
// Its group on the social network, and that group's messages.
void OpenVK();
void OpenVKmessages();

}  // namespace Velmora::StoreLinks
