// The game keeps process-wide state, so when several journeys are asked for, each runs in a process of its own.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts this same program again with a filter that leaves one test. The child then counts fewer
// than two tests, so its listener steps aside and the test runs there.
bool PassesAlone(const testing::TestInfo& test) {
  std::string program = "/proc/self/exe";
  std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
  std::string brief = "--gtest_brief=1";
  char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  // A status of 0 means a normal exit with code 0; a failed test or a crash gives another value,
  // and a failed spawn or wait also counts as a failure.
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

class ProcessPerTest : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() < 2) return;
    std::string failures;
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *tests.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const testing::TestInfo& test = *suite.GetTestInfo(j);
        if (test.should_run() && !PassesAlone(test))
          failures += fmt::format("FAILED {}.{}\n", suite.name(), test.name());
      }
    }
    fmt::print("\n{}{} journeys ran.\n", failures, tests.test_to_run_count());
    // Leaves before RUN_ALL_TESTS gets to the tests, which would otherwise run again in this
    // process.
    std::exit(failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
  return RUN_ALL_TESTS();
}
