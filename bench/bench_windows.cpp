// The program's costs with many windows: opening 1000 empty windows with
// Alt-N, and a key typed into the front window with 1, 10 and 1000 windows
// open (the three should cost about the same), each through the event loop
// and onto the headless screen as the program runs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/QuarnApp.h"
#include "tv/term/HeadlessDriver.h"

namespace {

// The settings in a directory of their own, so that no saved desktop is read.
void PrivateHome() {
  static const std::string home = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "quarnpad-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return std::string("/nonexistent");
    setenv("QUARNPAD_HOME", dir.c_str(), 1);
    return dir;
  }();
  benchmark::DoNotOptimize(home.data());
}

struct TRun {
  TRun() : App((PrivateHome(), Driver)) {}
  // Handles every scripted event, then shows the screen as the program does.
  void Pump() {
    while (Driver.Pending() || App.EventPending()) App.ProcessEvent();
    App.Flush();
  }
  void OpenWindows(int n) {
    for (int i = 0; i < n; ++i) {
      Driver.Press("Alt-N");
      Pump();
    }
  }
  THeadlessDriver Driver{80, 25};
  TQuarnApp App;
};

void OpenWindowsWithAltN(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<TRun>();
    state.ResumeTiming();
    run->OpenWindows(static_cast<int>(state.range(0)));
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
}

void KeyWithWindowsOpen(benchmark::State& state) {
  TRun run;
  run.OpenWindows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    run.Driver.Type("x");
    run.Pump();
  }
}

}  // namespace

BENCHMARK(OpenWindowsWithAltN)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(KeyWithWindowsOpen)->Arg(1)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
