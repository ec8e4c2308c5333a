#include "engine/services/services_system.h"

#include "engine/core/random.h"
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
// The files that the data folder keeps by ReplaceFile.
constexpr const char* kReplacedFiles[] = {"preferences.json", "device-id"};

ServicesState* current = nullptr;

}  // namespace

ServicesState::ServicesState(ServicesOptions settledOptions)
    : options(std::move(settledOptions)),
      device{.uniqueId = LoadDeviceId(options.dataFolder).id},
      prefs(options.dataFolder / "preferences.json"),
      terms(BuiltIn::Path("terms")),
      store(MakeLocalStoreServices(options.dataFolder)) {}

ServicesState& ServicesState::Get() {
  if (!current) throw std::logic_error("There is no ServicesSystem");
  return *current;
}

void AnswerNextFrame(std::function<void()> answer) {
  BackgroundWork& work = ServicesState::Get().work;
  work.Finish(work.Begin(), std::move(answer));
}

ServicesSystem::ServicesSystem(ServicesOptions options) {
  if (options.isIsolated && !options.systemLanguage) options.systemLanguage = SystemLanguage::English;
  if (options.isIsolated && options.dataFolder.empty()) {
    options.dataFolder = _temporaryFolder = std::filesystem::temp_directory_path() / ("velmora-" + Random::UniqueId());
  }
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
  if (std::filesystem::create_directories(options.dataFolder)) {
    std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all);
  }

  for (const char* name : kReplacedFiles) RemoveStaleDrafts(options.dataFolder / name);

  const Duration budget = options.isIsolated && !options.keepsAttachBudget ? Duration::max() : kAttachBudget;
  _state = std::make_unique<ServicesState>(std::move(options));
  current = _state.get();
  Terms::SetLanguage(LanguageType::English);
  Loop::On(Phase::Services).Subscribe(this, [this, budget] { _state->work.RunLastSteps(budget); });
}

ServicesSystem::~ServicesSystem() {
  StopLoading();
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
  _state->transfers.Stop();
  _state->work.Stop();
  _state->content.Clear();
  _state->builtIn.clear();
}

}  // namespace Velmora
