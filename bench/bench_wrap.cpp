// A key typed at the end of a line with auto wrap on: on a line of 80
// characters and on one of 100 MiB, both without blanks, so that the wrap
// takes the key back again each time (a line of one word does not grow past
// the margin). The long line's key should cost no more than twice the short one's.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "editor/TextEditor.h"
#include "tv/Program.h"
#include "tv/term/HeadlessDriver.h"

namespace {

constexpr int32_t Gap = 1 << 16;

std::unique_ptr<TTextEditor> EditorAtEndOf(int64_t length) {
  auto ed = std::make_unique<TTextEditor>(TRect(0, 0, 80, 23), nullptr, nullptr, nullptr,
                                          static_cast<int32_t>(length) + Gap);
  std::memset(ed->Text.Tail(static_cast<int32_t>(length)), 'x', static_cast<size_t>(length));
  ed->Text.SetTextLength(static_cast<int32_t>(length));
  ed->AutoWrap = true;
  ed->AutoIndent = true;
  ed->AutoBrackets = false;
  ed->WrapMargin = 70;
  ed->Text.SetBlock(ed->Text.TextLength(), ed->Text.TextLength(), false);
  return ed;
}

void TypeAtLineEnd(benchmark::State& state) {
  THeadlessDriver driver;
  TProgram program(driver);
  auto ed = EditorAtEndOf(state.range(0));
  for (auto _ : state) ed->TypeChar('y', false, 0);
  if (ed->Text.TextLength() != state.range(0)) state.SkipWithError("the wrap kept the key");
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(TypeAtLineEnd)->Arg(80)->Arg(100 << 20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
