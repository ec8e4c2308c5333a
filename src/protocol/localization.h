/*
 * Gives the translated texts of the connection and the game screen one constant each, so that
 * callers name a term instead of repeating its key. The members are static inline, so no instance
 * is needed and every source file that includes the header shares the same objects. The connection
 * code passes a term's Key() to Network::ShowProgress, which translates it at the moment of
 * display.
 */
#pragma once

#include "engine/services/terms.h"

namespace Velmora {

// The status and countdown texts of the protocol component and the in-game screen.
struct Localization {
  static inline const Term loc_ServerRebootIn{"Game/Server reboot in"};
  static inline const Term loc_AdvertisingWillStartIn{"Game/Advertising will start in"};
  static inline const Term loc_TeleportAfter{"Game/Teleport after"};
  static inline const Term loc_Money{"Game/money"};
  static inline const Term Initialization{"Menu/Initialization"};
  static inline const Term loc_ConnectingToServer{"Menu/Connecting to Server"};
  static inline const Term loc_AuthorisationError{"Menu/Authorisation Error"};
  static inline const Term loc_Authorization{"Menu/Authorization"};
  static inline const Term loc_CheckingTheInternetConnection{"Menu/Checking the Internet connection"};
  static inline const Term loc_Connected{"Menu/Connected"};
  static inline const Term loc_ConnectionError{"Menu/Connection error"};
  static inline const Term loc_LoadingData{"Menu/Loading data"};
  static inline const Term loc_TheGameVersionIsOutdated{"Menu/The game version is outdated"};
  static inline const Term ProfileBanned{"Menu/ProfileBanned"};
  static inline const Term UnderMaintenance{"Menu/UnderMaintenance"};
};

}  // namespace Velmora
