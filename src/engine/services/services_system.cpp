/*
 * Builds the state that the static facades share, drives it in each services phase and takes it
 * down in order. The constructor settles the options and the data folder before it creates
 * ServicesState, whose members load from that folder, and then publishes it through current. Each
 * services phase retries an unsaved device id when it is due and runs the last steps of background
 * work within a time budget.
 */
#include "engine/services/services_system.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "engine/services/built_in.h"
#include "engine/services/detail/services_state.h"
#include "engine/services/detail/user_folders.h"
#include "engine/services/files.h"
#include "engine/services/store/local_services.h"

namespace Velmora {
namespace {

using Duration = std::chrono::duration<double>;

constexpr Duration kAttachBudget = std::chrono::milliseconds(3);
// Seconds between attempts to save a device id that could not be saved: a full disk may get room at any time.
constexpr double kDeviceIdRetry = 5;
// The files that the data folder keeps by ReplaceFile.
constexpr const char* kReplacedFiles[] = {"preferences.json", "device-id"};

ServicesState* current = nullptr;

DeviceState LoadDevice(const std::filesystem::path& dataFolder) {
  StoredDeviceId stored = LoadDeviceId(dataFolder);
  return {.uniqueId = std::move(stored.id),
          .isUniqueIdKept = stored.isKept,
          .nextUniqueIdSave = Time::Real() + kDeviceIdRetry};
}

// An id that is not saved is a guest account that the next start would not find, so the game goes on trying to save
// it, on a worker, while it runs.
void KeepTryingToSaveTheDeviceId(ServicesState& state) {
  DeviceState& device = state.device;
  // An attempt needs an unsaved id, no other attempt under way and the time reached. One that
  // begins at 10 puts the next no earlier than 15.
  if (device.isUniqueIdKept || device.isSavingUniqueId || Time::Real() < device.nextUniqueIdSave) return;
  device.isSavingUniqueId = true;
  device.nextUniqueIdSave = Time::Real() + kDeviceIdRetry;
  BackgroundWork& work = state.work;
  // The worker gets its own copies of the folder and the id. The flags change only outside it,
  // here and in the last step, so they need no lock.
  work.Run([&work, ticket = work.Begin(), folder = state.options.dataFolder, id = device.uniqueId] {
    const bool isKept = SaveDeviceId(folder, id, false);
    work.Finish(ticket, [isKept] {
      DeviceState& device = ServicesState::Get().device;
      device.isSavingUniqueId = false;
      device.isUniqueIdKept = isKept;
      if (isKept) Log::Info("The device id is saved now");
    });
  });
}

}  // namespace

// Members are initialised in the order of their declaration, options first, so the others can take
// the data folder from it.
ServicesState::ServicesState(ServicesOptions settledOptions)
    : options(std::move(settledOptions)),
      device(LoadDevice(options.dataFolder)),
      prefs(options.dataFolder / "preferences.json"),
      terms(BuiltIn::Path("terms")),
      store(MakeLocalStoreServices(options.dataFolder)) {}

ServicesState& ServicesState::Get() {
  if (!current) throw std::logic_error("There is no ServicesSystem");
  return *current;
}

void AnswerNextFrame(std::function<void()> answer) {
  BackgroundWork& work = ServicesState::Get().work;
  // The ticket is opened and finished at once, so the answer joins the last steps without any
  // worker.
  work.Finish(work.Begin(), std::move(answer));
}

ServicesSystem::ServicesSystem(ServicesOptions options) {
  if (options.isIsolated && !options.systemLanguage) options.systemLanguage = SystemLanguage::English;
  if (options.isIsolated && options.dataFolder.empty()) {
    options.dataFolder = _temporaryFolder = std::filesystem::temp_directory_path() / ("velmora-" + Random::UniqueId());
  }
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
  // Only a folder made here is closed to other users; one that existed keeps its permissions.
  if (std::filesystem::create_directories(options.dataFolder)) {
    std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all);
  }

  for (const char* name : kReplacedFiles) RemoveStaleDrafts(options.dataFolder / name);

  // Worked out before options is moved from below. An isolated run has no limit unless it asks to
  // keep one.
  const Duration budget = options.isIsolated && !options.keepsAttachBudget ? Duration::max() : kAttachBudget;
  _state = std::make_unique<ServicesState>(std::move(options));
  current = _state.get();
  Terms::SetLanguage(LanguageType::English);
  Loop::On(Phase::Services).Subscribe(this, [this, budget] {
    KeepTryingToSaveTheDeviceId(*_state);
    _state->work.RunLastSteps(budget);
  });
}

ServicesSystem::~ServicesSystem() {
  StopLoading();
  // One last try, as the next start would otherwise make a new id.
  if (!_state->device.isUniqueIdKept) SaveDeviceId(_state->options.dataFolder, _state->device.uniqueId, false);
  // The preferences write their unsaved changes when they are destroyed, so this must come before
  // a temporary folder is removed.
  _state.reset();
  current = nullptr;
  std::error_code ignored;
  if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

bool ServicesSystem::IsIdle() { return ServicesState::Get().work.IsIdle(); }

bool ServicesSystem::WaitForBackgroundWork(double seconds) {
  return ServicesState::Get().work.WaitForTickets(Duration(seconds));
}

void ServicesSystem::StopLoading() {
  // Transfers go first, because a transfer that ends calls into work.
  _state->transfers.Stop();
  _state->work.Stop();
  _state->content.Clear();
  _state->builtIn.clear();
}

}  // namespace Velmora
