// Code page detection: its cost on a 100 MiB KOI8-R text with LF ends beside the load of
// that text (taken as it is, and in its detected form), and, run with --write-corpus DIR
// and --classify FILE..., the files and the answers that bench/compare_detect.sh sets
// beside other detectors'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "editor/EditorState.h"
#include "editor/TextFileEditor.h"
#include "editor/TextForm.h"
#include "support/RussianCorpus.h"

namespace {

using TClock = std::chrono::steady_clock;
// The unit is bytes: 100 << 20 is 104,857,600. BigFile compares the file on disk with exactly this
// number.
constexpr size_t FileSize = size_t{100} << 20;

std::vector<TCorpusEntry> Corpus() { return RussianCorpus(QUARNPAD_SOURCE_DIR); }

// The corpus's sentences over and over, in KOI8-R with LF ends.
const std::string& BigFile() {
  // Set on the first call and never changed after that, so callers may keep the reference and
  // later calls cost nothing.
  static std::string name;
  if (!name.empty()) return name;
  const char* tmp = std::getenv("TMPDIR");
  name = std::string(tmp && *tmp ? tmp : "/tmp") + "/quarnpad_bench_100mib_koi8r.txt";
  std::ifstream probe(name, std::ios::binary | std::ios::ate);
  // A file left by an earlier run is reused when its length matches. Only the length is compared,
  // so after a change to the corpus or to the way the text is built, delete the old file.
  if (probe && static_cast<size_t>(probe.tellg()) == FileSize) return name;
  std::string piece;
  for (const TCorpusEntry& e : Corpus())
    if (e.Kind == "sentence") piece += InCodePage(e.Utf8, TCodePage::Koi8r, true);
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  // The last piece is cut to end the file exactly at FileSize. KOI8-R has one byte per character,
  // so the cut may fall inside a word but never inside a character.
  for (size_t written = 0; written < FileSize; written += piece.size())
    out.write(piece.data(),
              static_cast<std::streamsize>(std::min(piece.size(), FileSize - written)));
  return name;
}

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The switch is global, so it is set on every call and no run depends on the one before. With
// detect on, a load counts as good only if the form found is KOI8-R with LF; a wrong guess then
// fails the benchmark instead of being timed.
bool Load(const std::string& name, bool detect) {
  EditorState.DetectTextForms = detect;
  auto editor =
      std::make_unique<TTextFileEditor>(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
  return editor->Valid(cmValid) && (!detect || editor->TextForm() == (tfKoi8r | tfLf));
}

void BM_LoadAsIs(benchmark::State& state) {
  const std::string& name = BigFile();
  for (auto _ : state)
    if (!Load(name, false)) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadAsIs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadDetected(benchmark::State& state) {
  const std::string& name = BigFile();
  for (auto _ : state)
    if (!Load(name, true)) state.SkipWithError("not taken as KOI8-R with LF");
}
BENCHMARK(BM_LoadDetected)->Unit(benchmark::kMillisecond)->Iterations(3);

// The file is read before the loop, so the figure holds the guess alone, without any disk reading.
void BM_Detect(benchmark::State& state) {
  const std::string file = ReadAll(BigFile());
  for (auto _ : state) benchmark::DoNotOptimize(GuessTextForm(file));
}
BENCHMARK(BM_Detect)->Unit(benchmark::kMillisecond)->Iterations(3);

// Takes the shortest of three runs, which leaves out most of the noise from other work on the
// machine.
double Seconds(const std::function<void()>& f) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const auto start = TClock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(TClock::now() - start).count());
  }
  return best;
}

void Summary() {
  const std::string& name = BigFile();
  const std::string file = ReadAll(name);
  const double detect = Seconds([&] { benchmark::DoNotOptimize(GuessTextForm(file)); });
  const double asIs = Seconds([&] { Load(name, false); });
  const double detected = Seconds([&] { Load(name, true); });
  std::printf(
      "100 MiB KOI8-R text: detection %.1f ms, load as it is %.1f ms, load in its form %.1f "
      "ms; detection is %.1f%% of the load in its form\n",
      detect * 1e3, asIs * 1e3, detected * 1e3, 100.0 * detect / detected);
}

// The order must follow the values of TCodePage, because WriteCorpus uses one number both for the
// cast and for this name.
const char* PageFileName(int page) {
  static const char* names[] = {"cp866", "koi8-r", "windows-1251", "iso-8859-5"};
  return names[page];
}

int WriteCorpus(const std::string& dir) {
  int n = 0;
  for (const TCorpusEntry& e : Corpus()) {
    ++n;
    // A third entry of kind "sentence" gives DIR/3-sentence.utf-8, DIR/3-sentence.koi8-r and so
    // on.
    const std::string stem = dir + "/" + std::to_string(n) + "-" + e.Kind + ".";
    std::ofstream(stem + "utf-8", std::ios::binary) << e.Utf8;
    for (int p = 0; p < CodePageCount; ++p) {
      const std::string text = InCodePage(e.Utf8, static_cast<TCodePage>(p), true);
      // Pure ASCII text has the same bytes in all four pages, so no single page would be the right
      // answer for it.
      if (HasHighBytes(text)) std::ofstream(stem + PageFileName(p), std::ios::binary) << text;
    }
  }
  return 0;
}

int Classify(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    const uint8_t form = DetectTextForm(ReadAll(argv[i]));
    // The line end bit is cleared first, so that the name printed tells the encoding alone.
    std::string name = TextFormName(form & static_cast<uint8_t>(~tfLf));
    if (name == "UTF-8 BOM") name = "UTF-8";
    std::printf("%s\t%s\n", argv[i], name.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Both modes are taken before benchmark::Initialize sees the arguments, and they return without
  // running a benchmark.
  if (argc >= 3 && !std::strcmp(argv[1], "--write-corpus")) return WriteCorpus(argv[2]);
  if (argc >= 2 && !std::strcmp(argv[1], "--classify")) return Classify(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Summary();
  return 0;
}
