// Opening, saving and closing edit windows on the desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/AppState.h"
#include "app/Files.h"
#include "editor/EditorState.h"
#include "editor/FileEditorFixture.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "support/HeadlessApp.h"
#include "sys/Paths.h"
#include "tv/DeskTop.h"

namespace {

// The destructor body runs before the members go, so the shared clipboard pointers are cleared
// while the app still exists. T is declared last and therefore destroyed first, while Dir and
// Prompt are still there for it.
struct FilesTest : ::testing::Test {
  ~FilesTest() override {
    AppState.ClipWindow = nullptr;
    EditorState.Clipboard = nullptr;
  }
  // Lists the edit windows from front to back. The callback returns false for each view, so the
  // search never stops early and the list also takes in the hidden clipboard window when a test
  // has opened it.
  std::vector<TTextEditWindow*> Windows() const {
    std::vector<TTextEditWindow*> list;
    T.App->DeskTop->FirstThat([&](TView* v) {
      if (auto* w = dynamic_cast<TTextEditWindow*>(v)) list.push_back(w);
      return false;
    });
    return list;
  }
  TTempDir Dir;
  TPromptLog Prompt;
  TOptionsGuard Options{0};
  THeadlessApp<> T;
};

TEST_F(FilesTest, OpenEditorFillsTheDesktopOrRefusesAFailedFile) {
  WriteText(Dir / "a.txt", "text");
  TTextEditWindow* w = OpenEditor(Dir / "a.txt", true);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->GetBounds(), T.App->DeskTop->GetExtent());
  EXPECT_EQ(w->Number, 0);
  EXPECT_EQ(T.App->DeskTop->Current, w);
  EXPECT_EQ(w->Editor->Text.String(), "text");
  // A file that can't be read gives a null result, one epReadError prompt and no extra window, so
  // the count below stays at one.
  EXPECT_EQ(OpenEditor(Dir / "missing.txt", true), nullptr);
  EXPECT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Prompt.Asked, (std::vector<TPromptLog::TRequest>{{epReadError, Dir / "missing.txt"}}));
}

TEST_F(FilesTest, ClipboardWindowIsHiddenWithoutUndo) {
  OpenClipWindow();
  ASSERT_TRUE(AppState.ClipWindow);
  // The clipboard is the editor inside this window, not a separate object, which is why the
  // fixture clears both pointers together.
  EXPECT_EQ(EditorState.Clipboard, AppState.ClipWindow->Editor);
  EXPECT_FALSE(AppState.ClipWindow->GetState(sfVisible));
  EXPECT_FALSE(EditorState.Clipboard->Text.UndoEnabled);
  EXPECT_EQ(AppState.ClipWindow->GetTitle(0), "Clipboard");
}

TEST_F(FilesTest, CommandLineCreatesMissingFilesAndOpensPatternsInTheDialog) {
  WriteText(Dir / "old.txt", "kept");
  std::filesystem::create_directory(Dir / "sub");
  WriteText(Dir / "sub/inside.txt", "");
  const std::string here = sys::CurrentDirectory();
  // The names passed below are relative, so the working directory has to be the temporary one
  // while they are opened.
  ASSERT_EQ(::chdir(Dir.Path.c_str()), 0);
  std::vector<std::string> shown;
  // Flush brings pending drawing to the driver first; otherwise the captured screen could be out
  // of date.
  auto look = [&] {
    T.App->Flush();
    shown.push_back(T.Driver.Screen());
  };
  // The keys are queued beforehand because each dialog holds up the call below until it is closed.
  // There is one look and one Esc for "sub/", then the same for "*.txt".
  T.Driver.Then(look).Press("Esc").Then(look).Press("Esc");
  OpenCommandLineFiles({"new.txt", "old.txt", "sub/", "*.txt"});
  // The old directory is restored before the next assertion, since a failing ASSERT returns at
  // once and would leave later tests in the temporary directory.
  ASSERT_EQ(::chdir(here.c_str()), 0);
  auto windows = Windows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->GetTitle(0), Dir / "old.txt");  // the last opened is in front
  EXPECT_EQ(windows[1]->GetTitle(0), Dir / "new.txt");
  EXPECT_TRUE(std::filesystem::exists(Dir / "new.txt"));
  EXPECT_EQ(ReadText(Dir / "old.txt"), "kept");
  // Each pattern opened the dialog on its directory; nothing named like it
  // was created.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("Open file"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("inside.txt"), std::string::npos) << shown[0];
  EXPECT_NE(shown[1].find("old.txt"), std::string::npos) << shown[1];
  EXPECT_FALSE(std::filesystem::exists(Dir / "*.txt"));
}

TEST_F(FilesTest, OpenDialogOpensANewNameAsAnEmptyFile) {
  // The answer is queued first because OpenFileCommand returns only when its dialog is done.
  T.Driver.Type(Dir / "fresh.txt").Press("Enter");
  OpenFileCommand();
  auto windows = Windows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->Editor->FileName, Dir / "fresh.txt");
  EXPECT_TRUE(std::filesystem::exists(Dir / "fresh.txt"));
}

TEST_F(FilesTest, SaveAllSavesWhatItCan) {
  WriteText(Dir / "a.txt", "a");
  WriteText(Dir / "b.txt", "b");
  WriteText(Dir / "c.txt", "c");
  OpenClipWindow();
  auto* a = OpenEditor(Dir / "a.txt", true);
  auto* untitled = OpenEditor("", true);
  auto* b = OpenEditor(Dir / "b.txt", true);
  OpenEditor(Dir / "c.txt", true);  // unmodified: left alone
  // The untitled window lies between a and b, so whichever end saving starts from, one of the two
  // files comes after the cancelled Save As.
  for (auto* w : {a, untitled, b}) w->Editor->Text.InsertChars("+", 1, false);
  SaveAllCommand();  // the untitled text's Save As is cancelled
  EXPECT_EQ(ReadText(Dir / "a.txt"), "+a");
  EXPECT_EQ(ReadText(Dir / "b.txt"), "+b");
  EXPECT_TRUE(untitled->Editor->Text.Modified);
  EXPECT_EQ(Prompt.Codes(), std::vector<int>{epSaveAs});
}

TEST_F(FilesTest, CloseAllStopsAtTheFirstCancel) {
  WriteText(Dir / "a.txt", "a");
  OpenClipWindow();
  OpenEditor("", true);
  auto* kept = OpenEditor(Dir / "a.txt", true);
  OpenEditor("", true);
  kept->Editor->Text.InsertChars("+", 1, false);
  // The front untitled text is unmodified and closes without a question. The single answer is then
  // spent on a.txt, leaving it, the other untitled window and the clipboard window: three in all.
  Prompt.Answers = {cmCancel};
  CloseAllCommand();
  T.Run();
  auto windows = Windows();
  ASSERT_EQ(windows.size(), 3u);  // the front one went, then Cancel
  EXPECT_EQ(windows[0], kept);
  EXPECT_EQ(windows[2], AppState.ClipWindow);
  // cmNo discards the change, so a.txt on disk still reads "a" at the end, and only the clipboard
  // window survives.
  Prompt.Answers = {cmNo};
  CloseAllCommand();
  T.Run();
  EXPECT_EQ(Windows(), std::vector<TTextEditWindow*>{AppState.ClipWindow});
  EXPECT_EQ(ReadText(Dir / "a.txt"), "a");
}

}  // namespace

namespace {
TEST_F(FilesTest, ADanglingLinkOnTheCommandLineCreatesTheFileItPointsTo) {
  std::filesystem::create_directory(Dir / "real");
  // Only the directory "real" exists at this point; t.txt does not, so the link points at nothing.
  std::filesystem::create_symlink(Dir / "real/t.txt", Dir / "link.txt");
  OpenCommandLineFiles(std::vector<std::string>{Dir / "link.txt"});
  EXPECT_TRUE(std::filesystem::is_regular_file(Dir / "real/t.txt"));
  // The link itself must survive: creating a plain file in its place would lose the connection to
  // the target.
  EXPECT_TRUE(std::filesystem::is_symlink(Dir / "link.txt"));
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_TRUE(Prompt.Asked.empty());
}
}  // namespace
