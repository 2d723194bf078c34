/*
 * Runs the change-directory dialog against a real temporary tree with the subdirectories alpha and
 * beta. The keys are queued on the headless driver first, and ExecuteDialog then consumes them;
 * callbacks queued between keys record what the dialog shows at that moment. The process's current
 * directory is both the starting point and the result, so the fixture switches to the tree before
 * a dialog is built and switches back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "sys/Paths.h"
#include "tv/Program.h"
#include "tv/dialogs/ChDirDialog.h"
#include "tv/dialogs/DirListBox.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/term/HeadlessDriver.h"

namespace fs = std::filesystem;

namespace {

class ChDirDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Saved = sys::CurrentDirectory();
    Root = fs::temp_directory_path() / ("qp_chdir_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the tree holds just
    // the two subdirectories.
    fs::remove_all(Root);
    fs::create_directories(Root / "alpha");
    fs::create_directories(Root / "beta");
    // The trailing slash matches the form in which the list and sys::CurrentDirectory report
    // directories; the comparisons are plain string compares.
    Dir = Root.string() + "/";
    sys::ChangeDirectory(Dir);
    app.InitScreen();
  }
  void TearDown() override {
    // The hook set by a test captures that test's local variables by reference, so it must not
    // outlive the test.
    Framework.MessageBoxHook = nullptr;
    // Leaves the temporary tree before it is deleted, so the process is not left in a directory
    // that no longer exists.
    sys::ChangeDirectory(Saved);
    fs::remove_all(Root);
  }
  std::string Saved, Dir;
  fs::path Root;
  // The driver is declared before the application because the application is constructed from it,
  // and it is destroyed after it.
  THeadlessDriver drv{80, 25};
  TApplication app{drv};
};

TEST_F(ChDirDialogTest, TreeChdirRevertAndOk) {
  auto d = std::make_unique<TChDirDialog>(cdNormal, 0);
  TChDirDialog* dialog = d.get();
  std::vector<std::string> texts;
  std::string afterChdir, afterRevert;
  TDirListBox* list = dialog->DirList;
  for (int i = 0; i < list->Range; ++i) texts.push_back(list->GetText(i, 80));
  // The current directory's own entry is focused; its subdirectories follow.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(list->PathOf(list->Focused), Dir);
  // Only the last two entries are compared, because the entries above depend on where the system
  // keeps its temporary directory.
  EXPECT_NE(texts[texts.size() - 2].find("alpha"), std::string::npos);
  EXPECT_NE(texts.back().find("beta"), std::string::npos);

  // Ctrl-PgDn goes to the last entry, beta, and Alt-C enters it; Alt-R then returns to the start.
  // The callbacks copy the path into locals while the dialog is running, since ownership passes to
  // ExecuteDialog.
  drv.Press("Tab Ctrl-PgDn Alt-C").Then([&] { afterChdir = dialog->DirList->Dir; });
  drv.Press("Alt-R").Then([&] { afterRevert = dialog->DirList->Dir; });
  drv.Press("Ctrl-PgDn Alt-C Alt-K");  // the tree keeps the focus
  EXPECT_EQ(app.ExecuteDialog(std::move(d)), cmOK);
  EXPECT_EQ(afterChdir, Dir + "beta/");
  EXPECT_EQ(afterRevert, Dir);
  EXPECT_EQ(sys::CurrentDirectory(), Dir + "beta/");
}

TEST_F(ChDirDialogTest, EnterInTheTreeMovesIntoTheFocusedDirectory) {
  auto d = std::make_unique<TChDirDialog>(cdNormal, 0);
  TChDirDialog* dialog = d.get();
  std::string shown;
  // Enter in the tree works as Chdir and keeps the dialog open; once the
  // focus leaves the tree, Enter presses OK again.
  drv.Press("Tab Ctrl-PgDn Enter").Then([&] { shown = dialog->DirList->Dir; });
  drv.Press("Tab Enter");
  EXPECT_EQ(app.ExecuteDialog(std::move(d)), cmOK);
  EXPECT_EQ(shown, Dir + "beta/");
  EXPECT_EQ(sys::CurrentDirectory(), Dir + "beta/");
}

TEST_F(ChDirDialogTest, InvalidDirectoryIsReportedAndTheDialogStays) {
  std::string reported;
  Framework.MessageBoxHook = [&](std::string_view text, uint16_t) {
    reported = text;
    return cmOK;
  };
  // The newline acts as Enter on the bad name. The cmCancel result shows that the dialog was still
  // open to receive Esc.
  drv.Type("nowhere\n").Press("Esc");
  EXPECT_EQ(app.ExecuteDialog(std::make_unique<TChDirDialog>(cdNormal, 0)), cmCancel);
  EXPECT_EQ(reported, "Invalid directory");
  EXPECT_EQ(sys::CurrentDirectory(), Dir);
}

}  // namespace
