// What the edit history costs: a typed key with the history on beside the
// same key with no undo at all (the floor: no run, no step), and a Replace
// all of 1.05 M hits in a 10 MiB text beside its undo and redo, with the
// bytes the history held for it. A summary with the ratios and goals ends
// the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "editor/EditorState.h"
#include "editor/SearchState.h"
#include "editor/TextEditor.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int32_t MiB = 1 << 20;
constexpr int Hits = 1'050'000;

double Seconds(TClock::time_point a, TClock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

std::unique_ptr<TTextEditor> EditorWith(const std::string& text, int32_t room) {
  auto ed = std::make_unique<TTextEditor>(TRect(0, 0, 80, 23), nullptr, nullptr, nullptr,
                                          static_cast<int32_t>(text.size()) + room);
  ed->Text.SetText(text);
  ed->AutoWrap = ed->AutoBrackets = ed->AutoIndent = false;
  return ed;
}

const std::string& LinesText() {
  static std::string text;
  if (text.empty())
    while (text.size() < static_cast<size_t>(MiB)) text += "the quick brown fox jumps over it\r\n";
  return text;
}

// Keys typed in the middle of a 1 MiB text; after every 32 a movement ends
// the run (a step of 32 characters) and the 32 are deleted again (another
// step, which keeps them).
double TypedKeySeconds(bool history, int64_t keys) {
  auto ed = EditorWith(LinesText(), MiB);
  ed->Text.UndoEnabled = history;
  const int32_t middle = ed->Text.LineStartOf(ed->Text.TextLength() / 2) + 10;
  ed->Text.SetBlock(middle, middle, false);
  const auto t0 = TClock::now();
  for (int64_t k = 0; k < keys; k += 32) {
    for (int i = 0; i < 32; ++i) ed->TypeChar('x', false, 0);
    ed->Text.MoveCursor(ed->Text.PrevCharOf(ed->Text.CursorOffset()), 0);
    ed->Text.MoveCursor(ed->Text.NextCharOf(ed->Text.CursorOffset()), 0);
    ed->Text.DeleteSpan(middle, ed->Text.CursorOffset(), false);
  }
  return Seconds(t0, TClock::now()) / static_cast<double>(keys);
}

void BM_TypedKey(benchmark::State& state) {
  const bool history = state.range(0) != 0;
  for (auto _ : state) state.SetIterationTime(TypedKeySeconds(history, 1 << 18) * (1 << 18));
  state.SetItemsProcessed(state.iterations() * (1 << 18));
  state.SetLabel(history ? "history" : "no undo");
}
BENCHMARK(BM_TypedKey)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1.05 M occurrences of "foo" in 10 MiB of CR LF lines.
const std::string& ReplaceText() {
  static std::string text;
  if (text.empty()) {
    for (int i = 0; i < Hits; i += 3) text += "foo ipsum foo dolor foo\r\n";
    while (text.size() < static_cast<size_t>(10 * MiB)) text += "lorem ipsum dolor sit\r\n";
  }
  return text;
}

struct TReplaceTimes {
  double Replace = 0, Undo = 0, Redo = 0;
  size_t Kept = 0, Peak = 0;
};

TReplaceTimes ReplaceAndUndo() {
  auto ed = EditorWith(ReplaceText(), 8 * MiB);
  EditorState.SearchText = "foo";
  EditorState.ReplaceText = "barz";
  EditorState.SearchOptions = soCaseSensitive | soReplaceAll | soDoReplace;
  TReplaceTimes t;
  auto t0 = TClock::now();
  ed->RepeatSearch();
  auto t1 = TClock::now();
  t.Kept = ed->Text.History().Bytes();
  ed->Text.Undo();
  auto t2 = TClock::now();
  ed->Text.Redo();
  auto t3 = TClock::now();
  t.Replace = Seconds(t0, t1);
  t.Undo = Seconds(t1, t2);
  t.Redo = Seconds(t2, t3);
  t.Peak = ed->Text.History().PeakBytes();
  return t;
}

void BM_ReplaceAllThenUndo(benchmark::State& state) {
  TReplaceTimes t;
  for (auto _ : state) {
    t = ReplaceAndUndo();
    state.SetIterationTime(state.range(0) == 0 ? t.Replace : t.Undo);
  }
  state.SetLabel(state.range(0) == 0 ? "Replace all" : "its undo");
}
BENCHMARK(BM_ReplaceAllThenUndo)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void Summary() {
  auto best = [](auto f) {
    double b = 1e9;
    for (int i = 0; i < 5; ++i) b = std::min(b, f());
    return b;
  };
  const double with = best([] { return TypedKeySeconds(true, 1 << 20); });
  const double without = best([] { return TypedKeySeconds(false, 1 << 20); });
  TReplaceTimes r = ReplaceAndUndo();
  for (int i = 0; i < 2; ++i) {
    TReplaceTimes n = ReplaceAndUndo();
    r.Replace = std::min(r.Replace, n.Replace);
    r.Undo = std::min(r.Undo, n.Undo);
    r.Redo = std::min(r.Redo, n.Redo);
  }
  std::printf("\n%-44s %10s %10s %8s %8s\n", "", "value", "reference", "ratio", "goal");
  std::printf("%-44s %8.1fns %8.1fns %8.3f %8s\n", "typed key, history on / no undo at all",
              with * 1e9, without * 1e9, with / without, "<=1.05");
  std::printf("%-44s %8.1fms %8.1fms %8.3f %8s\n", "Replace all 1.05 M hits: undo / replace",
              r.Undo * 1e3, r.Replace * 1e3, r.Undo / r.Replace, "<=1");
  std::printf("%-44s %8.1fms\n", "  its redo", r.Redo * 1e3);
  std::printf("%-44s %8.1fMiB\n", "  history kept for it", static_cast<double>(r.Kept) / MiB);
  std::printf("%-44s %8.1fMiB %8s %8s %8s\n", "  history at its peak",
              static_cast<double>(r.Peak) / MiB, "", "", "<=64");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Summary();
  return 0;
}
