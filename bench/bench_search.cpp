// The exact and the folded scan over 1, 10 and 100 MiB of English and of
// Russian words, beside memmem on the same bytes; and Replace all without
// prompt of 1,000,000 occurrences in a 10 MiB text at three sizes, which
// shows the run is linear. A summary with the ratios and the goals ends the
// run.
//
// Modes for bench/compare_replace.sh:
//   bench_search --make-replace-text FILE   writes the 10 MiB text
//   bench_search --replace-all FILE          loads it, replaces foo by barz, saves
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "editor/Scan.h"
#include "editor/SearchState.h"
#include "editor/TextFileEditor.h"
#include "tv/term/Cp866.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int64_t MiB = 1 << 20;

// Words in CR LF lines of about 70 bytes, capitalised now and then, with
// the needle only at the very end, so that every scan reads all of it.
struct TScanCase {
  const char* Name;
  std::vector<std::string> Words;
  std::string Needle, FoldedNeedle;  // as it stands in the text, and in other cases
};

// The static object gives the case one fixed address, which ScanText uses as part of its key.
const TScanCase& Latin() {
  static const TScanCase c{
      "Latin",
      {"the",  "of",    "and",   "to",    "in",   "is",   "that", "it",  "was",   "for",  "on",
       "are",  "with",  "as",    "his",   "they", "be",   "at",   "one", "have",  "this", "from",
       "or",   "had",   "by",    "word",  "but",  "what", "some", "we",  "can",   "out",  "other",
       "were", "all",   "there", "when",  "up",   "use",  "your", "how", "said",  "an",   "each",
       "she",  "which", "do",    "their", "time", "if",   "will", "way", "about", "many", "then"},
      "needle",
      "NeEdLe"};
  return c;
}

// The words are converted to CP866, where each letter is one byte. MakeScanText relies on this
// when it changes the first byte of a word, and the needle's length in bytes is its length in
// letters.
const TScanCase& Russian() {
  auto words = [](std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* w : utf8) out.push_back(Utf8ToCp866(w));
    return out;
  };
  static const TScanCase c{
      "Cyrillic",
      words({"и",   "в",       "не",     "на",       "я",    "что",     "тот",   "быть", "с",
             "он",  "а",       "весь",   "это",      "как",  "она",     "по",    "но",   "они",
             "к",   "у",       "ты",     "из",       "мы",   "за",      "вы",    "так",  "же",
             "от",  "сказать", "этот",   "который",  "мочь", "человек", "о",     "один", "ещё",
             "бы",  "такой",   "только", "себя",     "своё", "какой",   "когда", "уже",  "для",
             "вот", "кто",     "да",     "говорить", "год",  "знать",   "мой",   "до",   "или"}),
      Utf8ToCp866("внимание"), Utf8ToCp866("ВнИмАнИе")};
  return c;
}

// The seed is fixed, so each run scans the same bytes. The size must be at least the needle's
// length, since the needle overwrites the end of the text.
std::string MakeScanText(const TScanCase& c, int64_t size) {
  std::mt19937 rng(11);
  std::string text;
  text.reserve(static_cast<size_t>(size));
  size_t lineStart = 0;
  while (static_cast<int64_t>(text.size()) < size) {
    std::string word = c.Words[rng() % c.Words.size()];
    if (rng() % 12 == 0) word[0] = static_cast<char>(FoldedByte(static_cast<uint8_t>(word[0])));
    text += word;
    // The break comes after the word that takes the line past 70 bytes: at 68 bytes, "word" makes
    // 72, and CR LF follows instead of a blank.
    if (text.size() - lineStart > 70) {
      text += "\r\n";
      lineStart = text.size();
    } else {
      text += rng() % 10 == 0 ? ", " : " ";
    }
  }
  // The loop overshoots by up to a word and its separator. Cutting first and then writing the
  // needle over the last bytes keeps the size exact and puts the match at size minus needle
  // length.
  text.resize(static_cast<size_t>(size));
  text.replace(text.size() - c.Needle.size(), c.Needle.size(), c.Needle);
  return text;
}

// Each text is built on first use and kept until the program ends, so the benchmarks and the
// summary share it. References into a std::map stay valid when other texts are added.
const std::string& ScanText(const TScanCase& c, int64_t size) {
  static std::map<std::pair<const TScanCase*, int64_t>, std::string> texts;
  std::string& text = texts[{&c, size}];
  if (text.empty()) text = MakeScanText(c, size);
  return text;
}

// CR LF lines of 60 to 80 bytes of words, every other word "foo", until
// there are `occurrences` of it.
std::string MakeReplaceText(int occurrences) {
  static const char* const fillers[] = {"lorem",  "ipsum", "dolor", "amet",
                                        "tempor", "magna", "aliqua"};
  std::mt19937 rng(5);
  std::string text;
  // A pair of "foo " and a filler with its blank takes at most 4 + 6 + 1 = 11 bytes. The padding
  // and line ends come on top, and the string grows for them if it must.
  text.reserve(static_cast<size_t>(occurrences) * 11);
  int left = occurrences;
  while (left > 0) {
    const size_t start = text.size();
    const size_t length = 60 + rng() % 21;
    // A pair is at most 11 bytes, so one started with more than 12 bytes left cannot pass the
    // line's length, and the unsigned subtraction below cannot wrap. With length 70, a pair is
    // still added at 57 bytes, reaching 68 at most; at 58 the loop stops and 12 x's fill the line.
    while (text.size() - start + 12 < length) {
      // When the count runs out inside a line, the line is finished with fillers alone, so the
      // text holds exactly the number asked for.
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

// The stream is a temporary, closed at the end of the statement, so the file is complete before a
// caller opens it.
void WriteFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
}

std::string TempName(const char* base) {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + base;
}

// Replace all of foo by barz, without prompt, from the start of the text.
void ReplaceAll(TTextEditor& editor) {
  // The search takes its input from the global state. The options are assigned, not added, so
  // nothing set earlier stays in force. The replacement is one byte longer than the needle, so a
  // million replacements lengthen the text by 1,000,000 bytes.
  EditorState.SearchText = "foo";
  EditorState.ReplaceText = "barz";
  EditorState.SearchOptions = soCaseSensitive | soReplaceAll | soDoReplace;
  editor.RepeatSearch();
}

enum class TScanKind { Memmem, Exact, Folded };

// All three scans answer with the offset of the first match or -1, so BM_Scan can check them
// alike. The folded scan gets the needle in mixed case, which differs from the text and matches
// only through folding.
int64_t RunScan(TScanKind kind, const TScanCase& c, const std::string& t) {
  const auto n = static_cast<int64_t>(t.size());
  switch (kind) {
    case TScanKind::Memmem: {
      const void* hit = memmem(t.data(), t.size(), c.Needle.data(), c.Needle.size());
      return hit ? static_cast<const char*>(hit) - t.data() : -1;
    }
    case TScanKind::Exact:
      return ScanExact(t.data(), n, c.Needle);
    case TScanKind::Folded:
      return ScanFolded(t.data(), n, c.FoldedNeedle);
  }
  return -1;
}

double ScanSeconds(TScanKind kind, const TScanCase& c, int64_t size) {
  const std::string& t = ScanText(c, size);
  double best = 1e9;
  // The largest text gets fewer rounds to keep the summary short; the best round counts in either
  // case.
  const int rounds = size < 100 * MiB ? 20 : 5;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = TClock::now();
    int64_t at = RunScan(kind, c, t);
    benchmark::DoNotOptimize(at);
    best = std::min(best, std::chrono::duration<double>(TClock::now() - t0).count());
  }
  return best;
}

template <TScanKind Kind, const TScanCase& (*Case)()>
void BM_Scan(benchmark::State& state) {
  const std::string& t = ScanText(Case(), state.range(0) * MiB);
  // Checked once before the timing, so that a scan which misses the needle or stops early is not
  // reported as a fast one. For 1 MiB of Latin the offset must be 1,048,576 - 6 = 1,048,570.
  if (RunScan(Kind, Case(), t) != static_cast<int64_t>(t.size() - Case().Needle.size()))
    state.SkipWithError("the needle was not found at the end");
  for (auto _ : state) benchmark::DoNotOptimize(RunScan(Kind, Case(), t));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(t.size()));
}
#define SCAN_BENCHMARK(kind, text, name)             \
  BENCHMARK_TEMPLATE(BM_Scan, TScanKind::kind, text) \
      ->Name(name)                                   \
      ->ArgName("MiB")                               \
      ->Arg(1)                                       \
      ->Arg(10)                                      \
      ->Arg(100)                                     \
      ->Unit(benchmark::kMillisecond)
SCAN_BENCHMARK(Memmem, Latin, "memmem/Latin");
SCAN_BENCHMARK(Exact, Latin, "ScanExact/Latin");
SCAN_BENCHMARK(Folded, Latin, "ScanFolded/Latin");
SCAN_BENCHMARK(Memmem, Russian, "memmem/Cyrillic");
SCAN_BENCHMARK(Exact, Russian, "ScanExact/Cyrillic");
SCAN_BENCHMARK(Folded, Russian, "ScanFolded/Cyrillic");

// Every call writes a new file and loads a new editor, because a replace uses up the occurrences.
// Only ReplaceAll stands between the clock readings. The size handed back is that of the text
// before the replacement.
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
  // The time is set by hand, since building, writing and loading the text inside the loop must not
  // count.
  for (auto _ : state) state.SetIterationTime(ReplaceSeconds(occurrences, &bytes));
  // The fit is against the bytes of the text, not the number of occurrences given as the argument.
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
  std::printf("\n%-40s %10s %8s %8s\n", "search / replace all", "ms", "ratio", "goal");
  // The summary takes its own timings, so it is printed in full even when a filter leaves out some
  // benchmarks.
  for (const TScanCase* c : {&Latin(), &Russian()}) {
    for (const int64_t mib : {1, 10, 100}) {
      const double memmemS = ScanSeconds(TScanKind::Memmem, *c, mib * MiB);
      const double exactS = ScanSeconds(TScanKind::Exact, *c, mib * MiB);
      const double foldedS = ScanSeconds(TScanKind::Folded, *c, mib * MiB);
      char what[64];
      std::snprintf(what, sizeof what, "%s %lld MiB: memmem", c->Name, static_cast<long long>(mib));
      std::printf("%-40s %10.2f\n", what, memmemS * 1e3);
      std::printf("%-40s %10.2f %8.2f %8s\n", "  ScanExact / memmem", exactS * 1e3,
                  exactS / memmemS, "<= 1.2");
      std::printf("%-40s %10.2f %8.2f %8s\n", "  ScanFolded / ScanExact", foldedS * 1e3,
                  foldedS / exactS, "<= 1.1");
    }
  }
  const double quarter = ReplaceSeconds(250'000);
  const double whole = ReplaceSeconds(1'000'000);
  // Four times the text should take four times as long: 50 ms for the quarter and 200 ms for the
  // whole give 1.00. Quadratic cost would give about 4.
  std::printf("%-40s %10.1f %8.2f %8s\n", "replace all 1e6 / 4 x replace all 2.5e5", whole * 1e3,
              whole / (4 * quarter), "~ 1");
  std::printf("  (whole-process comparison with vim: bench/compare_replace.sh)\n");
}

// The whole-process mode: load, replace all, save, as a user would.
int ReplaceFile(const char* name) {
  // Only this bit is cleared, and only in this process, before the editor is made; the other
  // options stay as they are.
  EditorState.GlobalOptions &= ~goBackupFiles;
  TTextFileEditor editor(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
  // A file that fails to load ends the run with exit code 1, before anything is replaced or saved.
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
  // A mode given without its FILE falls through to here and ends with exit code 1 instead of
  // starting the long run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Summary();
  return 0;
}
