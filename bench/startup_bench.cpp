#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// From the program's start to its first frame, as a player waits for it: the process loaded, the
// save opened, the sounds synthesised, the content installed, the first scene built and stepped
// once. Each start is a new process of the Release program.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("fm-bench-start-" + std::to_string(::getpid())))
          .string();
  const char* const argv[] = {FLETCHMOOR_BINARY, "--headless", "--frames", "1",
                              "--data-dir",      dir.c_str(),  nullptr};
  for (auto _ : state) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::execv(argv[0], const_cast<char* const*>(argv));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the start failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
