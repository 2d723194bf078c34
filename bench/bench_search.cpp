// The scans over 100 MiB beside memmem on the same bytes, and Replace all
// without prompt of 1,000,000 occurrences in a 10 MiB text at three sizes,
// which shows the run is linear. A summary with the ratios and the goals
// ends the run.
//
// Modes for bench/compare_replace.sh:
//   bench_search --make-replace-text FILE   writes the 10 MiB text
//   bench_search --replace-all FILE          loads it, replaces foo by barz, saves
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "editor/Scan.h"
#include "editor/SearchState.h"
#include "editor/TextFileEditor.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int64_t MiB = 1 << 20;
const std::string Needle = "needle";

// Letters and blanks with the needle only at the very end, so every scan
// reads all of it.
const std::string& ScanText() {
  static std::string text;
  if (!text.empty()) return text;
  std::mt19937 rng(11);
  text.resize(100 * MiB);
  for (char& c : text) c = (rng() % 6 == 0) ? ' ' : static_cast<char>('a' + rng() % 26);
  text.replace(text.size() - Needle.size(), Needle.size(), Needle);
  return text;
}

// CR LF lines of 60 to 80 bytes of words, every other word "foo", until
// there are `occurrences` of it.
std::string MakeReplaceText(int occurrences) {
  static const char* const fillers[] = {"lorem",  "ipsum", "dolor", "amet",
                                        "tempor", "magna", "aliqua"};
  std::mt19937 rng(5);
  std::string text;
  text.reserve(static_cast<size_t>(occurrences) * 11);
  int left = occurrences;
  while (left > 0) {
    const size_t start = text.size();
    const size_t length = 60 + rng() % 21;
    while (text.size() - start + 12 < length) {
      if (left > 0) {
        text += "foo ";
        --left;
      }
      text += fillers[rng() % 7];
      text += ' ';
    }
    text.append(length - (text.size() - start), 'x');
    text += "\r\n";
  }
  return text;
}

void WriteFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
}

std::string TempName(const char* base) {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + base;
}

// Replace all of foo by barz, without prompt, from the start of the text.
void ReplaceAll(TTextEditor& editor) {
  EditorState.SearchText = "foo";
  EditorState.ReplaceText = "barz";
  EditorState.SearchOptions = soCaseSensitive | soReplaceAll | soDoReplace;
  editor.RepeatSearch();
}

template <class TScan>
double ScanSeconds(TScan scan) {
  const std::string& t = ScanText();
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    auto t0 = TClock::now();
    int64_t at = scan(t.data(), static_cast<int64_t>(t.size()));
    benchmark::DoNotOptimize(at);
    best = std::min(best, std::chrono::duration<double>(TClock::now() - t0).count());
  }
  return best;
}

int64_t Memmem(const char* b, int64_t n) {
  const void* hit = memmem(b, static_cast<size_t>(n), Needle.data(), Needle.size());
  return hit ? static_cast<const char*>(hit) - b : -1;
}
int64_t Exact(const char* b, int64_t n) { return ScanExact(b, n, Needle); }
int64_t Folded(const char* b, int64_t n) { return ScanFolded(b, n, "NeEdLe"); }

template <int64_t (*Scan)(const char*, int64_t)>
void BM_Scan(benchmark::State& state) {
  const std::string& t = ScanText();
  for (auto _ : state) benchmark::DoNotOptimize(Scan(t.data(), static_cast<int64_t>(t.size())));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(t.size()));
}
BENCHMARK_TEMPLATE(BM_Scan, Memmem)->Name("memmem/100MiB")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Scan, Exact)->Name("ScanExact/100MiB")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Scan, Folded)->Name("ScanFolded/100MiB")->Unit(benchmark::kMillisecond);

double ReplaceSeconds(int occurrences, int64_t* bytes = nullptr) {
  const std::string name = TempName("quarnpad_bench_replace_part.txt");
  const std::string text = MakeReplaceText(occurrences);
  if (bytes) *bytes = static_cast<int64_t>(text.size());
  WriteFile(name, text);
  TTextFileEditor editor(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
  auto t0 = TClock::now();
  ReplaceAll(editor);
  double s = std::chrono::duration<double>(TClock::now() - t0).count();
  std::remove(name.c_str());
  return s;
}

void BM_ReplaceAll(benchmark::State& state) {
  const int occurrences = static_cast<int>(state.range(0));
  int64_t bytes = 0;
  for (auto _ : state) state.SetIterationTime(ReplaceSeconds(occurrences, &bytes));
  state.SetComplexityN(bytes);
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ReplaceAll)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void Summary() {
  const double memmemS = ScanSeconds(Memmem);
  const double exactS = ScanSeconds(Exact);
  const double foldedS = ScanSeconds(Folded);
  const double quarter = ReplaceSeconds(250'000);
  const double whole = ReplaceSeconds(1'000'000);
  std::printf("\n%-40s %10s %8s %8s\n", "search, 100 MiB / replace all", "ms", "ratio", "goal");
  std::printf("%-40s %10.1f %8s\n", "memmem", memmemS * 1e3, "");
  std::printf("%-40s %10.1f %8.2f %8s\n", "ScanExact / memmem", exactS * 1e3, exactS / memmemS,
              "<= 1.2");
  std::printf("%-40s %10.1f %8.2f %8s\n", "ScanFolded / ScanExact", foldedS * 1e3, foldedS / exactS,
              "<= 2");
  std::printf("%-40s %10.1f %8.2f %8s\n", "replace all 1e6 / 4 x replace all 2.5e5", whole * 1e3,
              whole / (4 * quarter), "~ 1");
  std::printf("  (whole-process comparison with vim: bench/compare_replace.sh)\n");
}

// The whole-process mode: load, replace all, save, as a user would.
int ReplaceFile(const char* name) {
  EditorState.GlobalOptions &= ~goBackupFiles;
  TTextFileEditor editor(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
  if (!editor.Valid(cmValid)) return 1;
  ReplaceAll(editor);
  return editor.SaveFile() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--make-replace-text") == 0) {
    WriteFile(argv[2], MakeReplaceText(1'000'000));
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--replace-all") == 0) return ReplaceFile(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Summary();
  return 0;
}
