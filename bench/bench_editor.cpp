// The editor's costs on texts of CR LF lines of 60 to 80 bytes, 1 MiB and
// 100 MiB, each beside its floor: counting CR with memchr for the line count,
// and the 1 MiB figure for what must not grow with the text (a jump to the
// end and back, a typed key, drawing a view, paging). A summary table with
// the ratios and limits ends the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/EditorOptions.h"
#include "editor/TextEditor.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/term/HeadlessDriver.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int64_t MiB = 1 << 20;
constexpr int32_t Gap = 1 << 16;

const std::string& TextOf(int64_t size) {
  static std::map<int64_t, std::string> texts;
  std::string& t = texts[size];
  if (t.empty()) {
    std::mt19937 rng(7);
    t.reserve(static_cast<size_t>(size));
    while (static_cast<int64_t>(t.size()) + 82 < size) {
      int n = 58 + static_cast<int>(rng() % 21);
      for (int i = 0; i < n; ++i) t += (rng() % 6 == 0) ? ' ' : static_cast<char>('a' + rng() % 26);
      t += "\r\n";
    }
  }
  return t;
}

// An editor holding the text, with the cursor at the start.
std::unique_ptr<TTextEditor> EditorWith(const std::string& text, TRect bounds = {0, 0, 80, 23}) {
  auto ed = std::make_unique<TTextEditor>(bounds, nullptr, nullptr, nullptr,
                                          static_cast<int32_t>(text.size()) + Gap);
  ed->Text.SetText(text);
  ed->AutoWrap = ed->AutoBrackets = false;
  return ed;
}

int32_t CountCR(const char* p, size_t n) {
  int32_t count = 0;
  const char* end = p + n;
  while ((p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p))))) {
    ++count;
    ++p;
  }
  return count;
}

double Seconds(TClock::time_point a, TClock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void SetTextLengthBench(benchmark::State& state) {
  const std::string& text = TextOf(state.range(0) * MiB);
  auto ed = EditorWith(text);
  const char* tail = ed->Text.Tail(static_cast<int32_t>(text.size()));
  double op = 0, floor = 0;
  int32_t sink = 0;
  for (auto _ : state) {
    auto t0 = TClock::now();
    ed->Text.SetTextLength(static_cast<int32_t>(text.size()));
    auto t1 = TClock::now();
    sink += CountCR(tail, text.size());
    auto t2 = TClock::now();
    op += Seconds(t0, t1);
    floor += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t0, t1));
  }
  benchmark::DoNotOptimize(sink);
  state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = op / floor;
}

// Cursor to the end of the text and back to its start. The gap stays where
// it is, so both sizes should cost the same: the 100 MiB figure is compared
// with the 1 MiB one in the summary.
void CursorToEndAndBack(benchmark::State& state) {
  const std::string& text = TextOf(state.range(0) * MiB);
  auto ed = EditorWith(text);
  // A change in the middle leaves the gap there, away from both ends.
  int32_t middle = ed->Text.LineStartOf(ed->Text.TextLength() / 2);
  ed->Text.SetBlock(middle, middle, false);
  ed->Text.InsertChars("x", 1, false);
  const int32_t length = ed->Text.TextLength();
  for (auto _ : state) {
    ed->Text.SetBlock(length, length, false);
    ed->Text.SetBlock(0, 0, false);
  }
  benchmark::DoNotOptimize(ed->Text.CursorPoint());
}

// A key typed in the middle and taken back again, after the gap is there.
void TypeInTheMiddle(benchmark::State& state) {
  auto ed = EditorWith(TextOf(state.range(0) * MiB));
  int32_t middle = ed->Text.LineStartOf(ed->Text.TextLength() / 2) + 10;
  ed->Text.SetBlock(middle, middle, false);
  for (auto _ : state) {
    ed->TypeChar('x', false, 0);
    ed->Text.DeleteSpan(ed->Text.PrevCharOf(ed->Text.CursorOffset()), ed->Text.CursorOffset(),
                        true);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

// Drawing and paging touch a few lines at a random place; with the caches
// emptied first, both sizes pay the same for fetching them, and what is left
// to compare is the work done.
void EvictCaches() {
  static std::vector<char> junk(64 * MiB);
  for (size_t i = 0; i < junk.size(); i += 64) junk[i] = static_cast<char>(junk[i] + 1);
  benchmark::DoNotOptimize(junk.data());
}

// Programs on the headless terminal for the drawing benchmarks.
struct TScreen {
  TScreen() : App(Driver) { App.InitScreen(); }
  THeadlessDriver Driver{80, 25};
  TApplication App;
};

// Line starts, so that a jump to a random line costs nothing timed.
std::vector<int32_t> LineStarts(const std::string& text) {
  std::vector<int32_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') starts.push_back(static_cast<int32_t>(i + 1));
  return starts;
}

void DrawAtRandomLine(benchmark::State& state) {
  const std::string& text = TextOf(state.range(0) * MiB);
  std::vector<int32_t> starts = LineStarts(text);
  TScreen screen;
  TTextEditor* ed = screen.App.DeskTop->Insert(EditorWith(text));
  std::mt19937 rng(3);
  for (auto _ : state) {
    state.PauseTiming();
    int32_t line = static_cast<int32_t>(rng() % (starts.size() - 30));
    ed->ScrollPoint.Y = line;
    ed->Text.RememberLine(line, starts[static_cast<size_t>(line)]);
    EvictCaches();
    state.ResumeTiming();
    ed->DrawView();
    screen.App.Flush();
  }
}

void PageDown100(benchmark::State& state) {
  const std::string& text = TextOf(state.range(0) * MiB);
  TScreen screen;
  TTextEditor* ed = screen.App.DeskTop->Insert(EditorWith(text));
  std::mt19937 rng(5);
  for (auto _ : state) {
    state.PauseTiming();
    int32_t p = ed->Text.LineStartOf(static_cast<int32_t>(rng() % (text.size() - 100 * 80 * 24)));
    ed->Text.SetBlock(p, p, false);
    ed->KeepCursorVisible(true);
    screen.App.Flush();
    EvictCaches();
    state.ResumeTiming();
    for (int i = 0; i < 100; ++i) {
      TEvent e = TEvent::Key(kbPgDn);
      ed->HandleEvent(e);
      screen.App.Flush();
    }
  }
}

// Fewer rounds for the large text, whose every round takes milliseconds.
#define QP_RATIO_BENCH(name)                                                                \
  BENCHMARK(name)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(500); \
  BENCHMARK(name)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)
QP_RATIO_BENCH(SetTextLengthBench);
BENCHMARK(CursorToEndAndBack)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeInTheMiddle)->Arg(1)->Arg(100)->Unit(benchmark::kNanosecond);
BENCHMARK(DrawAtRandomLine)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(PageDown100)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(50);

// Collects the results for the summary after the usual report.
class TSummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) Results.push_back(r);
  }
  std::vector<Run> Results;
};

// Whether a run is benchmark `name` with argument `size`.
bool IsRun(const benchmark::BenchmarkReporter::Run& r, const std::string& name, const char* size) {
  const std::string n = r.run_name.str(), want = name + "/" + size;
  return n == want || n.rfind(want + "/", 0) == 0;
}

bool PrintSummary(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
  bool ok = true;
  std::printf("\n%-34s %12s %12s %8s %8s\n", "figure", "time", "floor", "ratio", "limit");
  auto line = [&ok](const std::string& what, double time, double floor, double limit) {
    double ratio = time / floor;
    bool pass = ratio <= limit;
    ok = ok && pass;
    std::printf("%-34s %12.4g %12.4g %8.2f %8.2f %s\n", what.c_str(), time, floor, ratio, limit,
                pass ? "ok" : "OVER");
  };
  for (const char* size : {"1", "100"}) {
    for (auto [name, limit] : {std::pair{"SetTextLengthBench", 1.3}}) {
      std::string full = std::string(name) + "/" + size;
      for (const auto& r : runs) {
        if (!IsRun(r, name, size)) continue;
        double t = r.GetAdjustedRealTime();
        double ratio = r.counters.at("x_floor");
        line(full + " (ms)", t, t / ratio, limit);
      }
    }
  }
  // What must not grow with the text: the 100 MiB figure against the 1 MiB one.
  for (auto [name, limit] : {std::pair{"CursorToEndAndBack", 2.0},
                             {"TypeInTheMiddle", 1.25},
                             {"DrawAtRandomLine", 1.25},
                             {"PageDown100", 1.25}}) {
    const benchmark::BenchmarkReporter::Run* small = nullptr;
    const benchmark::BenchmarkReporter::Run* large = nullptr;
    for (const auto& r : runs) {
      if (IsRun(r, name, "1")) small = &r;
      if (IsRun(r, name, "100")) large = &r;
    }
    if (small && large)
      line(std::string(name) + " 100 MiB vs 1 MiB", large->GetAdjustedRealTime(),
           small->GetAdjustedRealTime(), limit);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TSummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A figure over its limit is marked OVER in the summary; the run itself
  // succeeds, so that the other benchmark programs still run.
  PrintSummary(reporter.Results);
  benchmark::Shutdown();
  return 0;
}
