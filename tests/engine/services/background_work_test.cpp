#include "engine/services/detail/background_work.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Velmora {
namespace {

using namespace std::chrono_literals;

[[maybe_unused]] double ResidentMib() {  // unused where the test is skipped
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A load as the game's loaders make one: a worker allocates, keeping a little and passing much, and the main thread
// frees what passes in the work's last step. The pages of what passed lie between those of what stays.
TEST(BackgroundWorkTest, TheWorkersHandBackWhatTheirEndedWorkFreed) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "only glibc's own allocator keeps freed pages in the workers' arenas";
#else
  constexpr size_t kPassing = 32 << 10;
  constexpr int kCount = 1024;  // 32 MiB
  BackgroundWork work;
  std::vector<std::unique_ptr<char[]>> passing, staying;
  const BackgroundWork::Ticket ticket = work.Begin();
  work.Run([&] {
    for (int i = 0; i < kCount; ++i) {
      passing.emplace_back(new char[kPassing]);
      std::memset(passing.back().get(), 1, kPassing);
      staying.emplace_back(new char[64]);
    }
    work.Finish(ticket, [&] { passing.clear(); });
  });
  ASSERT_TRUE(work.WaitForTickets(10s));
  const double loaded = ResidentMib();
  work.RunLastSteps(1s);
  ASSERT_TRUE(passing.empty());

  double now = ResidentMib();
  for (int wait = 0; wait < 200 && now > loaded - 24; ++wait) {
    std::this_thread::sleep_for(10ms);
    now = ResidentMib();
  }
  EXPECT_LT(now, loaded - 24) << "of the 32 MiB freed, " << loaded - now << " MiB went back";
#endif
}

// A picture that fails to decode leaves SDL's error text in the worker's own storage, which SDL frees by itself only
// on the threads that it started.
TEST(BackgroundWorkTest, AnEndedWorkerLeavesNoErrorTextBehind) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the leak checker of the sanitized build tells";
#else
  {
    BackgroundWork work;
    const BackgroundWork::Ticket ticket = work.Begin();
    work.Run([&] {
      SDL_SetError("Unsupported image format");
      work.Finish(ticket, [] {});
    });
    ASSERT_TRUE(work.WaitForTickets(10s));
  }
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
}  // namespace Velmora
