// The spelling check of a 1 MiB Russian text that the dictionary knows
// (words of ru_RU.dic itself, in code page 866): the whole check run in an
// editor, and the dictionary look-up alone. The summary gives words a second
// (goal: at least 200,000) and the time to load the dictionaries;
// bench/compare_spell.sh puts the figure beside hunspell -l on the same text.
//
// Modes for bench/compare_spell.sh:
//   bench_spell --make-text FILE   writes the text (code page 866)
//   bench_spell --check FILE       loads the dictionaries and checks FILE, as F4 does
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "editor/EditorState.h"
#include "editor/TextFileEditor.h"
#include "spell/BasicDictionaries.h"
#include "spell/CharsetConverter.h"
#include "spell/SpellCheck.h"
#include "spell/SpellState.h"
#include "spell/SpellWords.h"
#include "spell/UserDictionary.h"
#include "sys/ProgramDir.h"
#include "tv/Commands.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr size_t TextSize = 1 << 20;

double Since(TClock::time_point t0) {
  return std::chrono::duration<double>(TClock::now() - t0).count();
}

// Small Cyrillic words of the Russian dictionary (no ё, no hyphen) that it
// accepts as they stand, in code page 866.
std::vector<std::string> DictionaryWords() {
  std::vector<std::string> words;
  std::ifstream in(std::string(SystemDictionaryFolder) + "/ru_RU.dic");
  TCharsetConverter toCp866("CP866", "UTF-8");
  std::string line;
  std::getline(in, line);  // the count
  while (std::getline(in, line)) {
    const std::string stem = line.substr(0, line.find('/'));
    std::optional<std::string> w = toCp866.Convert(stem);
    if (!w || w->size() < 2 || w->size() > 14) continue;
    bool small = true;
    for (char c : *w)
      small =
          small && IsLetter(static_cast<uint8_t>(c)) && c != '-' && static_cast<uint8_t>(c) >= 160;
    if (small && BasicDictionariesKnow(0, *w)) words.push_back(*w);
  }
  return words;
}

char Capital(char c) {
  const auto u = static_cast<uint8_t>(c);
  return static_cast<char>(u >= 224 ? u - 80 : u - 32);
}

// Sentences of dictionary words in CR LF lines of 60 to 80 bytes.
std::string MakeText() {
  const std::vector<std::string> words = DictionaryWords();
  if (words.empty()) return {};
  std::mt19937 rng(7);
  std::string text;
  size_t lineStart = 0;
  bool sentenceStart = true;
  while (text.size() < TextSize) {
    std::string w = words[rng() % words.size()];
    if (sentenceStart) w[0] = Capital(w[0]);
    sentenceStart = rng() % 9 == 0;
    if (sentenceStart)
      w += '.';
    else if (rng() % 7 == 0)
      w += ',';
    if (text.size() - lineStart + w.size() > 60 + rng() % 21) {
      text += "\r\n";
      lineStart = text.size();
    } else if (text.size() > lineStart) {
      text += ' ';
    }
    text += w;
  }
  text += "\r\n";
  return text;
}

void WriteFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
}

std::string TempName(const char* base) {
  return (std::filesystem::temp_directory_path() / base).string();
}

struct TCheckResult {
  double Seconds = 0;
  int64_t Words = 0;
  int64_t Unknown = 0;
};

// One check of the editor's text, as F4 runs it, with every word not found
// skipped; the user dictionary lies in a fresh temporary folder.
TCheckResult CheckText(TTextEditor& editor) {
  TCheckResult r;
  const std::string dir = TempName("quarnpad_bench_spell/");
  std::filesystem::create_directories(dir);
  sys::SetProgramDir(dir);
  ResetDictionary();
  EditorState.SpellOptions = 60;
  for (int32_t p = 0; p < editor.Text.TextLength(); ++p)
    if (!IsSeparator(editor.Text.CharAt(p)) && (p == 0 || IsSeparator(editor.Text.CharAt(p - 1))))
      ++r.Words;
  const auto t0 = TClock::now();
  CheckSpelling(editor, [&](std::string_view, int) {
    ++r.Unknown;
    return TSpellAnswer{TSpellOutcome::Skip, {}};
  });
  r.Seconds = Since(t0);
  std::filesystem::remove_all(dir);
  return r;
}

struct TBench {
  std::string Name;
  std::unique_ptr<TTextFileEditor> Editor;
  std::vector<std::string> Words;  // the text's words, trimmed
};

TBench& Bench() {
  static TBench b = [] {
    TBench b;
    EnsureBasicDictionaries();
    b.Name = TempName("quarnpad_bench_spell.txt");
    const std::string text = MakeText();
    WriteFile(b.Name, text);
    b.Editor =
        std::make_unique<TTextFileEditor>(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, b.Name);
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find_first_of(" \r\n", at), text.size());
      if (end > at) b.Words.push_back(TrimWord(std::string_view(text).substr(at, end - at)));
      at = end + 1;
    }
    return b;
  }();
  return b;
}

void BM_CheckSpelling(benchmark::State& state) {
  TBench& b = Bench();
  int64_t words = 0;
  for (auto _ : state) {
    const TCheckResult r = CheckText(*b.Editor);
    state.SetIterationTime(r.Seconds);
    words = r.Words;
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CheckSpelling)
    ->Name("CheckSpelling/1MiB")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Lookup(benchmark::State& state) {
  TBench& b = Bench();
  for (auto _ : state)
    for (const std::string& w : b.Words) benchmark::DoNotOptimize(BasicDictionariesKnow(60, w));
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(b.Words.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Lookup)->Name("BasicDictionariesKnow/1MiB")->Unit(benchmark::kMillisecond);

void Summary() {
  TBench& b = Bench();
  SpellState.BasicDictionaries = TBasicDictionaries();
  const auto t0 = TClock::now();
  EnsureBasicDictionaries();
  const double load = Since(t0);
  TCheckResult best;
  for (int i = 0; i < 3; ++i) {
    const TCheckResult r = CheckText(*b.Editor);
    if (i == 0 || r.Seconds < best.Seconds) best = r;
  }
  std::printf("\n%-40s %12s %8s\n", "spelling check, 1 MiB Russian", "figure", "goal");
  std::printf("%-40s %12.1f\n", "loading ru_RU and en_US, ms", load * 1e3);
  std::printf("%-40s %12lld\n", "words", static_cast<long long>(best.Words));
  std::printf("%-40s %12lld %8s\n", "words not found", static_cast<long long>(best.Unknown), "0");
  std::printf("%-40s %12.0f %8s\n", "check, words a second",
              static_cast<double>(best.Words) / best.Seconds, ">= 200000");
  std::printf("  (beside hunspell -l on the same text: bench/compare_spell.sh)\n");
  std::remove(b.Name.c_str());
}

// The whole-process mode: the dictionaries loaded and the file checked.
int CheckFile(const char* name) {
  const auto t0 = TClock::now();
  EnsureBasicDictionaries();
  TTextFileEditor editor(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
  if (!editor.Valid(cmValid)) return 1;
  const TCheckResult r = CheckText(editor);
  std::printf("%lld words, %lld not found, check %.3f s, with loading %.3f s\n",
              static_cast<long long>(r.Words), static_cast<long long>(r.Unknown), r.Seconds,
              Since(t0));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--make-text") == 0) {
    EnsureBasicDictionaries();
    const std::string text = MakeText();
    if (text.empty()) return 1;
    WriteFile(argv[2], text);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return CheckFile(argv[2]);
  if (Bench().Words.empty()) {
    std::fprintf(stderr, "bench_spell: no Russian dictionary in %s\n", SystemDictionaryFolder);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Summary();
  return 0;
}
