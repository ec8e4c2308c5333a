/*
 * Tests that preferences and the device id survive restarts, damaged files, killed processes and
 * failed writes. Each test works in a folder of its own and calls Restart to close the running
 * services and open new ones on the same files, so values read afterwards come from disk. Several
 * tests prepare or damage files while no services run, and some fork processes to get a dead
 * process id or a writer to kill.
 */
#include "engine/services/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/random.h"
#include "engine/services/files.h"
#include "engine/services/services_system.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public SceneTest {
 public:
  ~PrefsTest() override { fs::remove_all(folder); }

  // The old services must be gone before new ones start on the folder, because closing is also a
  // moment at which unsaved values are written. On the first call there is nothing to close.
  void Restart() {
    services.reset();
    services.emplace(ServicesOptions{.dataFolder = folder, .isIsolated = true});
  }

  // The names in the folder that end as drafts do.
  std::vector<std::string> Drafts() const {
    std::vector<std::string> drafts;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".tmp") drafts.push_back(entry.path().filename().string());
    }
    return drafts;
  }

  // The order of these members matters: the two paths are built from the folder, and the services,
  // declared last, are destroyed first.
  const fs::path folder = fs::temp_directory_path() / ("prefs-" + Random::UniqueId());
  const fs::path file = folder / "preferences.json";
  const fs::path idFile = folder / "device-id";
  std::optional<ServicesSystem> services;
};

// The id of a process that has ended.
pid_t EndedProcess() {
  // The child leaves by _exit, which skips the exit handlers and buffers copied from the test.
  // Waiting for it removes the zombie; until then its id would still count as an existing process.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

MATCHER(IsMadeId, "32 lowercase hexadecimal digits") {
  return arg.size() == 32 && arg.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(PrefsTest, ValuesAndTheDeviceIdSurviveARestart) {
  Restart();
  const std::string id = Device::UniqueId();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("whole", 1);
  Prefs::SetFloat("tenth", 0.1f);
  Prefs::SetString("text", "Привет \"\n");
  Prefs::SetInt("gone", 1);
  Prefs::Delete("gone");
  Restart();

  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("whole"), 1);
  EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Prefs::GetString("text"), "Привет \"\n");
  // A value of another type yields the caller's default.
  EXPECT_EQ(Prefs::GetInt("text", 5), 5);
  EXPECT_FALSE(Prefs::Has("gone"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Prefs::DeleteAll();
  Restart();
  EXPECT_FALSE(Prefs::Has("int"));
  // The id lives in a file of its own, so clearing the preferences leaves it alone.
  EXPECT_EQ(Device::UniqueId(), id);
  EXPECT_EQ(id.size(), 32u);
}

TEST_F(PrefsTest, ACorruptFileIsSetAside) {
  fs::create_directories(folder);
  ReplaceFile(file, "{\"a\": 1");
  Restart();
  EXPECT_FALSE(Prefs::Has("a"));
  // The unreadable text, cut off before its closing brace, is kept word for word under a new name.
  EXPECT_EQ(ReadFile(file.string() + ".corrupt"), "{\"a\": 1");
}

TEST_F(PrefsTest, ADeviceIdIsTakenOnlyAsTheGameMakesIt) {
  const std::string made = Random::UniqueId();
  std::string noise(64, '\0');
  // A fixed seed gives the same noise on each run.
  std::mt19937 bytes(7);
  for (char& c : noise) c = static_cast<char>(bytes());
  const struct {
    std::string stored;
    // White space around an id is accepted, up to 37 bytes in these cases, but 40 spaces after it
    // are not, so the length of the file counts too. The 10 MiB case consists of valid digits and
    // fails by length alone.
    bool isTaken;
  } cases[] = {
      {made + "\n", true},
      {" \t" + made + "\r\n\n", true},
      {made, true},
      {std::string(10 << 20, 'a'), false},
      {noise, false},
      {"", false},
      {"\n", false},
      {made.substr(1), false},
      {made + "0", false},
      {made.substr(0, 31) + "g", false},
      {made.substr(0, 16) + " " + made.substr(16), false},
      {made + "\n" + made + "\n", false},
      {made.substr(0, 31) + std::string(1, '\0'), false},
      {made + std::string(40, ' '), false},
  };
  std::vector<std::string> warnings;
  Log::OnEntry().Subscribe(this, [&](const LogEntry& entry) {
    if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
  });
  for (const auto& [stored, isTaken] : cases) {
    SCOPED_TRACE(stored.substr(0, 40));
    // Closes the services before the file is replaced, so that the old ones cannot touch the new
    // content.
    services.reset();
    fs::create_directories(folder);
    ReplaceFile(idFile, stored);
    Restart();
    // Hands the entries logged during the start to the subscriber above.
    Log::Deliver();
    EXPECT_THAT(Device::UniqueId(), IsMadeId());
    EXPECT_TRUE(Device::IsUniqueIdKept());
    // An accepted file stays as it is, byte for byte; a refused one is overwritten with the new id
    // and a line feed.
    EXPECT_EQ(ReadFile(idFile), isTaken ? stored : Device::UniqueId() + "\n");
    if (isTaken) {
      EXPECT_EQ(Device::UniqueId(), made);
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      EXPECT_NE(Device::UniqueId(), made);
      EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("device id")));
    }
    warnings.clear();
  }
}

TEST_F(PrefsTest, ADeviceIdThatCannotBeSavedIsTriedAgainWhileTheGameRuns) {
  // Where the file should be, a folder that cannot be replaced by a file, as a read-only disk would refuse it.
  fs::create_directories(idFile / "in the way");
  Restart();
  const std::string id = Device::UniqueId();
  EXPECT_THAT(id, IsMadeId());
  EXPECT_FALSE(Device::IsUniqueIdKept());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("device id could not be saved")));

  // Waits for background work ahead of each frame, so that a save begun in one frame has ended by
  // the next, however fast the frames run.
  const auto runFor = [this](double seconds) {
    for (int i = 0; i < RoundToInt(seconds / kFrame); ++i) {
      ASSERT_TRUE(ServicesSystem::WaitForBackgroundWork());
      RunFrames();
    }
  };
  runFor(12);
  EXPECT_FALSE(Device::IsUniqueIdKept());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "reported once";

  fs::remove_all(idFile);
  // Six seconds must be enough for another attempt, made without a restart; the id must be the one
  // already in use.
  runFor(6);
  EXPECT_TRUE(Device::IsUniqueIdKept());
  EXPECT_EQ(ReadFile(idFile), id + "\n");
  Restart();
  EXPECT_EQ(Device::UniqueId(), id);

  // Room that comes only as the game closes is still taken.
  fs::remove(idFile);
  fs::create_directories(idFile / "in the way");
  Restart();
  const std::string last = Device::UniqueId();
  EXPECT_FALSE(Device::IsUniqueIdKept());
  TakeErrors();
  // The way is cleared while the services still run, and the restart at once closes them, so the
  // save on closing is what keeps this id.
  fs::remove_all(idFile);
  Restart();
  EXPECT_EQ(Device::UniqueId(), last);
}

TEST_F(PrefsTest, DraftsThatEndedRunsLeftAreRemovedAtStart) {
  fs::create_directories(folder);
  const std::string ended = std::to_string(EndedProcess());
  // The parent of the test is certainly alive, so it stands for another running game.
  const std::string running = std::to_string(getppid());
  // A draft is removed only if its name is that of a known file, a dot, the plain number of an
  // ended process and .tmp. Each name here breaks one part of that rule.
  const std::vector<std::string> kept = {
      "preferences.json." + running + ".tmp",  // another game's, sharing the folder
      "preferences.json.corrupt",
      "preferences.json." + ended + "x.tmp",
      "preferences.json..tmp",
      "preferences.json.-" + ended + ".tmp",
      "other.json." + ended + ".tmp",
  };
  for (const std::string& name : kept) ReplaceFile(folder / name, "draft");
  ReplaceFile(folder / ("preferences.json." + ended + ".tmp"), "{\"half");
  ReplaceFile(folder / ("device-id." + ended + ".tmp"), "0123");
  Restart();

  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_FALSE(fs::exists(folder / ("preferences.json." + ended + ".tmp")));
  EXPECT_FALSE(fs::exists(folder / ("device-id." + ended + ".tmp")));
}

TEST_F(PrefsTest, AKilledWriterLosesNoEarlierValue) {
  Restart();
  Prefs::SetInt("earlier", 42);
  for (int round = 0; round < 8; ++round) {
    // No services may be running across the fork: the child gets a copy of the memory but just the
    // calling thread, so their workers would be missing there.
    services.reset();
    const pid_t writer = fork();
    if (writer == 0) {
      Restart();
      for (size_t i = 0;; ++i) {
        // The length changes from one round to the next, from 100,000 to 100,099, so each save has
        // something new to write.
        Prefs::SetString("busy", std::string(100'000 + i % 100, 'x'));
        Prefs::Save();
      }
    }
    // The pauses run from 20 to 69 ms in steps of 7, so the kill hits the writer at different
    // points of its work.
    std::this_thread::sleep_for(Milliseconds(20 + 7 * round));
    kill(writer, SIGKILL);
    // Reaping the writer frees its process id; the next start can then tell that the draft belongs
    // to an ended run.
    waitpid(writer, nullptr, 0);
    Restart();
    ASSERT_EQ(Prefs::GetInt("earlier"), 42);
    ASSERT_THAT(Drafts(), testing::IsEmpty()) << "a killed write's draft stays behind";
  }
}

TEST_F(PrefsTest, AFullDiskLosesNoEarlierValue) {
  Restart();
  Prefs::SetInt("earlier", 42);
  // Puts the earlier value on disk while writing still works.
  Restart();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowering the soft limit alone lets the test raise it again afterwards.
  const rlimit small{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
  // Going past the limit sends this signal, which ends the process by default; when it is ignored,
  // the write fails with an error instead, much as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  Prefs::SetString("large", std::string(5000, 'x'));
  // Closing tries to save more than 5000 bytes under a limit of 1000, and the failure must leave
  // the old file whole.
  services.reset();
  setrlimit(RLIMIT_FSIZE, &usual);

  Restart();
  EXPECT_EQ(Prefs::GetInt("earlier"), 42);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
}

}  // namespace

}  // namespace Velmora
