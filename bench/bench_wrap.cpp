// A key typed at the end of a long line of words with auto wrap on: each key
// breaks the line at the margin, the rest of it going on as the next line.
// On a line of 1 KiB and on one of 100 MiB; the long line's key should cost
// no more than 1.2 times the short one's (the summary after the run says).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "editor/TextEditor.h"
#include "tv/Program.h"
#include "tv/term/HeadlessDriver.h"

namespace {

// Room for the keys typed: each key and its break add about two bytes.
int32_t RoomFor(int64_t length) { return static_cast<int32_t>(length / 8) + (1 << 16); }

std::unique_ptr<TTextEditor> EditorAtEndOfWords(int64_t length) {
  auto ed = std::make_unique<TTextEditor>(TRect(0, 0, 80, 23), nullptr, nullptr, nullptr,
                                          static_cast<int32_t>(length) + RoomFor(length));
  char* text = ed->Text.Tail(static_cast<int32_t>(length));
  static constexpr char Word[] = "word ";
  for (int64_t i = 0; i < length; ++i) text[i] = Word[i % 5];
  text[length - 1] = 'w';  // the line ends in a word being typed
  ed->Text.SetTextLength(static_cast<int32_t>(length));
  ed->AutoWrap = true;
  ed->AutoIndent = true;
  ed->AutoBrackets = false;
  ed->WrapMargin = 70;
  ed->Text.SetBlock(ed->Text.TextLength(), ed->Text.TextLength(), false);
  return ed;
}

double MeanUs[2];

void TypeAtEndOfWords(benchmark::State& state) {
  THeadlessDriver driver;
  TProgram program(driver);
  const int64_t length = state.range(0);
  auto ed = EditorAtEndOfWords(length);
  int keys = 0;
  for (auto _ : state) {
    // A short line is used up after a few breaks, and a long line's buffer
    // after many: a fresh one, not timed.
    const bool full = ed->Text.BufferSize() - ed->Text.TextLength() < 16;
    if ((length < (1 << 20) && ++keys % 10 == 0) || full) {
      state.PauseTiming();
      ed = EditorAtEndOfWords(length);
      state.ResumeTiming();
    }
    ed->TypeChar('y', false, 0);
  }
  if (ed->Text.CountLineBreaksIn(0, ed->Text.TextLength()) == 0)
    state.SkipWithError("no line was broken");
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(TypeAtEndOfWords)->Arg(1 << 10)->Arg(100 << 20)->Unit(benchmark::kMicrosecond);

// The figures the goal is about, after Google Benchmark's own table.
class TSummary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool big = run.run_name.args.find(std::to_string(100 << 20)) != std::string::npos;
      MeanUs[big ? 1 : 0] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (MeanUs[0] > 0)
      std::printf("key at the end of a 100 MiB line / of a 1 KiB line: %.2f (goal <= 1.2)\n",
                  MeanUs[1] / MeanUs[0]);
  }
};

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TSummary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();
  return 0;
}
