#pragma once

#include "engine/services/detail/content_library.h"
#include "engine/services/detail/prefs_store.h"
#include "engine/services/detail/term_table.h"
#include "engine/services/services_system.h"
#include "engine/services/store/store_services.h"

namespace Velmora {

struct DeviceState {
  std::string uniqueId;
  bool isUniqueIdKept = false;    // whether the data folder's file holds it
  bool isSavingUniqueId = false;  // an attempt is under way on a worker
  double nextUniqueIdSave = 0;    // Time::Real() of the next attempt while it is not kept
  bool hasFocus = true;
  bool isPaused = false;
  std::string clipboard;  // used while there is no window system
  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  Event<const std::string&> linkOpened;
};

// Everything that the static facades of this folder work on.
struct ServicesState {
  explicit ServicesState(ServicesOptions settledOptions);

  // Throws while no ServicesSystem exists.
  static ServicesState& Get();

  ServicesOptions options;
  DeviceState device;
  PrefsStore prefs;
  TermTable terms;
  LanguageType language = LanguageType::English;
  Event<> languageChanged;
  StoreServices store;
  BackgroundWork work;
  HttpTransfers transfers;
  ContentLibrary content{work, transfers};
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> builtIn;
};

// Makes the call in the services phase of the next frame.
void AnswerNextFrame(std::function<void()> answer);

}  // namespace Velmora
