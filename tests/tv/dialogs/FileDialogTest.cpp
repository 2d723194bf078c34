/*
 * Checks the file dialog against a real directory tree built in the temporary directory. Some
 * tests call the dialog's methods directly, others run it modally with ExecuteDialog. That call
 * returns only when the dialog ends, so keys are queued on the driver beforehand, and callbacks
 * queued between them record the state midway. The history outlives a dialog, so it is cleared
 * around each test to keep the counts exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tv/Program.h"
#include "tv/dialogs/FileDialog.h"
#include "tv/dialogs/FileList.h"
#include "tv/dialogs/HistoryBlock.h"
#include "tv/dialogs/InputLine.h"
#include "tv/term/HeadlessDriver.h"

namespace fs = std::filesystem;

namespace {

// A directory with a few files, a subdirectory and a hidden file.
class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    // An older run may have left one with the same id, so it is removed first.
    Root = fs::temp_directory_path() / ("qp_filedlg_" + std::to_string(::getpid()));
    fs::remove_all(Root);
    fs::create_directories(Root / "sub");
    // The "sub" directory must exist by now, because a stream does not create directories. Each
    // temporary stream closes at the end of its statement, so the five bytes are on disk before a
    // dialog lists them.
    for (const char* name : {"a.txt", "b.PAL", "c.pal", ".hidden", "sub/inner.txt"})
      std::ofstream(Root / name) << "12345";
    // The final slash lets tests append a name directly and matches the form of the dialog's
    // Directory.
    Dir = Root.string() + "/";
    app.InitScreen();
    ClearHistory();
  }
  void TearDown() override {
    fs::remove_all(Root);
    ClearHistory();
  }

  std::unique_ptr<TFileDialog> Dialog(const std::string& wildcard) {
    return std::make_unique<TFileDialog>(wildcard, "Open file", "~N~ame", fdOpenButton, 100);
  }
  static std::vector<std::string> Listing(TFileDialog& d) {
    std::vector<std::string> names;
    for (int i = 0; i < d.FileList->Range; ++i) names.push_back(d.FileList->GetText(i, 80));
    return names;
  }

  fs::path Root;
  std::string Dir;
  // Members are built in order and destroyed in reverse: the driver must stand before the
  // application that is constructed with it, and so also outlives it.
  THeadlessDriver drv{80, 25};
  TApplication app{drv};
};

// Matching ignores case, so "*.PAL" finds c.pal too. Directories are listed whatever the pattern,
// and .hidden stays out even with "*.*".
TEST_F(FileDialogTest, InitialNameWithDirectoryAndPatternListsMatchesOnly) {
  auto d = Dialog("*.PAL");
  TFileNameRec rec(Dir + "*.PAL");
  d->SetData(rec);
  EXPECT_EQ(d->Directory, Dir);
  EXPECT_EQ(d->WildCard, "*.PAL");
  EXPECT_EQ(d->FileName->Data, "*.PAL");
  EXPECT_EQ(Listing(*d), (std::vector<std::string>{"../", "sub/", "b.PAL", "c.pal"}));

  TFileNameRec all(Dir + "*.*");
  d->SetData(all);
  EXPECT_EQ(Listing(*d), (std::vector<std::string>{"../", "sub/", "a.txt", "b.PAL", "c.pal"}));
}

// The dialog is never run here: SetData fixes the directory, then GetFileName expands whatever
// text the line holds. A relative name is joined to Dir and its ".." steps are folded, while an
// absolute path stays as typed.
TEST_F(FileDialogTest, NamesExpandAgainstTheDialogsDirectory) {
  auto d = Dialog("*.PAL");
  TFileNameRec rec(Dir + "*.PAL");
  d->SetData(rec);
  struct Case {
    const char* typed;
    std::string expected;
  };
  const Case cases[] = {
      {"b.PAL", Dir + "b.PAL"},
      {"mine", Dir + "mine.PAL"},  // the wildcard's extension is added
      {"sub/../x.txt", Dir + "x.txt"},
      {"../other.pal", Root.parent_path().string() + "/other.pal"},
      {"/etc/passwd", "/etc/passwd"},
  };
  for (const Case& c : cases) {
    d->FileName->SetText(c.typed);
    std::string name;
    d->GetFileName(name);
    EXPECT_EQ(name, c.expected) << c.typed;
  }
}

TEST_F(FileDialogTest, TypedDirectoryAndPatternKeepItOpenAndFileEndsIt) {
  TFileNameRec rec(Dir + "*.*");
  std::string listedInSub;
  std::string wildcardInSub;
  TFileDialog* dialog = nullptr;
  auto d = Dialog("*.*");
  // The pointer is taken before the move, which leaves d empty. The callbacks use it only while
  // ExecuteDialog is running the dialog.
  dialog = d.get();
  // Each "\n" serves as Enter. The three entries are a directory, a pattern and a file, and only
  // the last ends the dialog; "inner.txt" is then resolved against sub/, not against the starting
  // directory.
  drv.Type("sub\n").Then([&] { listedInSub = dialog->Directory; });
  drv.Type("*.txt\n").Then([&] { wildcardInSub = dialog->WildCard; });
  drv.Type("inner.txt\n");
  uint16_t result = app.ExecuteDialog(std::move(d), rec);
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(listedInSub, Dir + "sub/");
  EXPECT_EQ(wildcardInSub, "*.txt");
  EXPECT_EQ(rec.Str(), Dir + "sub/inner.txt");
  // Only the chosen file, as a full path: not the typed forms as well.
  EXPECT_EQ(HistoryStr(100, 0), Dir + "sub/inner.txt");
  EXPECT_EQ(HistoryCount(100), 1);
}

TEST_F(FileDialogTest, ChoosingInTheListChangesDirectoryAndPicksAFile) {
  TFileNameRec rec(Dir + "*.*");
  std::string inSub;
  TFileDialog* dialog = nullptr;
  auto d = Dialog("*.*");
  dialog = d.get();
  // Tab to the list; ".." is first, "sub/" second; Space chooses it.
  drv.Press("Tab Down Space").Then([&] { inSub = dialog->Directory; });
  drv.Press("Down Enter");  // ".." then "inner.txt": the line follows the list
  uint16_t result = app.ExecuteDialog(std::move(d), rec);
  EXPECT_EQ(inSub, Dir + "sub/");
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(rec.Str(), Dir + "sub/inner.txt");
}

// The cases share one list, so each starts from the focus the previous one left. With 'a' the
// focus goes to 2; 'x' and 0xA8 match no name and leave it there, yet the event is still consumed.
TEST_F(FileDialogTest, LettersJumpInTheListAlsoWithShift) {
  auto d = Dialog("*.*");
  TFileNameRec rec(Dir + "*.*");
  d->SetData(rec);
  TFileList* list = d->FileList;  // ../ sub/ a.txt b.PAL c.pal
  struct Case {
    uint16_t code;
    uint16_t shift;
    int focused;
  };
  // A Cyrillic letter (и, on the B key) is a name's letter here, not a button's.
  const Case cases[] = {{'s', 0, 1}, {'B', kbShift, 3}, {'a', 0, 2}, {'x', 0, 2}, {0xA8, 0, 2}};
  for (const Case& c : cases) {
    TEvent e = TEvent::Key(c.code, c.shift);
    list->HandleEvent(e);
    EXPECT_EQ(list->Focused, c.focused) << char(c.code);
    EXPECT_EQ(e.What, evNothing) << "the list takes every letter";
  }
}

// The typed name reaches neither the caller's record nor the history, since both are updated only
// when a file is accepted.
TEST_F(FileDialogTest, CancelLeavesTheRecordAlone) {
  TFileNameRec rec(Dir + "*.*");
  drv.Type("a.txt").Press("Esc");
  EXPECT_EQ(app.ExecuteDialog(Dialog("*.*"), rec), cmCancel);
  EXPECT_EQ(rec.Str(), Dir + "*.*");
  EXPECT_EQ(HistoryCount(100), 0);
}

}  // namespace
