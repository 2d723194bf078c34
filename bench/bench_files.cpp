// Opening a 100 MiB file into an edit window and drawing its first screen,
// beside its floor (reading the file and counting CR with memchr), saving it
// again beside its floor (writing the bytes to a new file and flushing them),
// and the peak memory of a process that opens it. A summary with the ratios and the
// goals ends the run.
//
// The peak is measured in a fresh process (this program run again with
// --peak FILE), so that nothing of the benchmark itself is counted.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/Files.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/term/HeadlessDriver.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int64_t MiB = 1 << 20;
constexpr int64_t FileSize = 100 * MiB;

// CR LF lines of 58 to 78 letters and blanks, written in pieces so that
// this process never holds the whole text.
const std::string& BigFile() {
  static std::string name;
  if (!name.empty()) return name;
  const char* tmp = std::getenv("TMPDIR");
  name = std::string(tmp && *tmp ? tmp : "/tmp") + "/quarnpad_bench_100mib.txt";
  std::ifstream probe(name, std::ios::binary | std::ios::ate);
  if (probe && probe.tellg() == FileSize) return name;
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  std::mt19937 rng(7);
  std::string chunk;
  int64_t written = 0;
  const std::string first = "FIRST LINE OF THE BENCHMARK TEXT\r\n";
  const std::string last = "\r\nLAST LINE OF THE BENCHMARK TEXT";
  out << first;
  written += static_cast<int64_t>(first.size());
  while (written < FileSize - static_cast<int64_t>(last.size())) {
    chunk.clear();
    while (chunk.size() < MiB) {
      int n = 58 + static_cast<int>(rng() % 21);
      for (int i = 0; i < n; ++i)
        chunk += (rng() % 6 == 0) ? ' ' : static_cast<char>('a' + rng() % 26);
      chunk += "\r\n";
    }
    int64_t room = FileSize - static_cast<int64_t>(last.size()) - written;
    if (static_cast<int64_t>(chunk.size()) > room) chunk.resize(static_cast<size_t>(room));
    out << chunk;
    written += static_cast<int64_t>(chunk.size());
  }
  out << last;
  return name;
}

int64_t ReadAndCount(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  off_t size = ::lseek(fd, 0, SEEK_END);
  ::lseek(fd, 0, SEEK_SET);
  char* buf = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
  size_t got = 0;
  while (got < static_cast<size_t>(size)) {
    ssize_t n = ::read(fd, buf + got, static_cast<size_t>(size) - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  int64_t count = 0;
  const char* p = buf;
  const char* end = buf + got;
  while ((p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p))))) {
    ++count;
    ++p;
  }
  std::free(buf);
  return count;
}

// Opens the file in an edit window, draws the first screen, closes it.
bool OpenAndDraw(TApplication& app, THeadlessDriver& drv, const std::string& name) {
  TTextEditWindow* w = OpenEditor(name, true);
  if (!w) return false;
  app.Flush();
  bool shown = drv.Text(2).find("FIRST LINE") != std::string::npos;
  app.DeskTop->Remove(w);  // the window is destroyed here
  return shown;
}

struct THeadless {
  THeadless() : Driver(80, 25), App(Driver) { App.InitScreen(); }
  THeadlessDriver Driver;
  TApplication App;
};

void BM_ReadAndCountFloor(benchmark::State& state) {
  const std::string& name = BigFile();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndCount(name));
  state.SetBytesProcessed(state.iterations() * FileSize);
}
BENCHMARK(BM_ReadAndCountFloor)->Unit(benchmark::kMillisecond);

void BM_OpenEditorFirstScreen(benchmark::State& state) {
  const std::string& name = BigFile();
  THeadless h;
  for (auto _ : state)
    if (!OpenAndDraw(h.App, h.Driver, name)) state.SkipWithError("the first line was not drawn");
  state.SetBytesProcessed(state.iterations() * FileSize);
}
BENCHMARK(BM_OpenEditorFirstScreen)->Unit(benchmark::kMillisecond);

// The floor of a save: the bytes written to a new file, flushed, renamed.
void WriteAndFlush(const std::string& name, const char* data, size_t size) {
  std::string temp = name + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(temp.c_str(), name.c_str());
}

// A copy of the big file, opened in an edit window and marked modified; saved
// as F2 saves, with the backup of the default options.
struct TSaveCase {
  explicit TSaveCase(THeadless& h) : Name(BigFile() + ".save") {
    std::ifstream in(BigFile(), std::ios::binary);
    std::ofstream(Name, std::ios::binary) << in.rdbuf();
    Window = OpenEditor(Name, true);
    (void)h;
  }
  ~TSaveCase() {
    ::unlink(Name.c_str());
    ::unlink((Name + ".tmp").c_str());
    ::unlink((BigFile() + ".BAK").c_str());  // the backup of "NAME.save"
  }
  bool Save() {
    if (!Window) return false;
    Window->Editor->Text.Modified = true;
    return Window->Editor->SaveFile();
  }
  std::string Name;
  TTextEditWindow* Window = nullptr;
};

void BM_SaveFile(benchmark::State& state) {
  THeadless h;
  TSaveCase c(h);
  for (auto _ : state)
    if (!c.Save()) state.SkipWithError("the save failed");
  state.SetBytesProcessed(state.iterations() * FileSize);
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

template <class F>
double BestSeconds(F f, int runs = 5) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    auto t0 = TClock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(TClock::now() - t0).count());
  }
  return best;
}

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// In the fresh process: open the file, draw, and print the peak in KiB.
int PeakChild(const std::string& name) {
  THeadless h;
  TTextEditWindow* w = OpenEditor(name, true);
  h.App.Flush();
  std::printf("%ld\n", w ? PeakKiB() : -1);
  return 0;
}

long MeasurePeakKiB(const std::string& name) {
  char self[4096] = {};
  if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return -1;
  std::string command = std::string("'") + self + "' --peak '" + name + "'";
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return -1;
  long kib = -1;
  if (std::fscanf(p, "%ld", &kib) != 1) kib = -1;
  ::pclose(p);
  return kib;
}

void Summary() {
  const std::string& name = BigFile();
  THeadless h;
  double floor = BestSeconds([&] { ReadAndCount(name); });
  double open = BestSeconds([&] { OpenAndDraw(h.App, h.Driver, name); });
  double save, saveFloor;
  {
    TSaveCase c(h);
    save = BestSeconds([&] { c.Save(); });
    std::string bytes;
    {
      std::ifstream in(name, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    saveFloor = BestSeconds([&] { WriteAndFlush(c.Name, bytes.data(), bytes.size()); });
  }
  const auto peak = static_cast<double>(MeasurePeakKiB(name));
  double limit = 1.2 * FileSize / 1024 + 16 * 1024;
  std::printf("\n%-36s %10s %10s %8s %8s\n", "file editor, 100 MiB", "ms", "floor ms", "ratio",
              "goal");
  std::printf("%-36s %10.1f %10.1f %8.2f %8s\n", "open and draw the first screen", open * 1e3,
              floor * 1e3, open / floor, "<= 0.6");
  std::printf("%-36s %10.1f %10.1f %8.2f %8s\n", "save (F2) onto the file", save * 1e3,
              saveFloor * 1e3, save / saveFloor, "");
  std::printf("%-36s %10.1f MiB %6s %8.2f %8s\n", "peak memory (fresh process)", peak / 1024.0, "",
              peak / limit, "<= 1.0");
  std::printf("  (peak goal: 1.2 x file + 16 MiB = %.1f MiB)\n", limit / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) return PeakChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Summary();
  return 0;
}
