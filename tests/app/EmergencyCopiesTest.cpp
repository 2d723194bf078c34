// Emergency copies of the desktop's modified texts, and the start-up box that
// names them.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppState.h"
#include "app/EmergencyCopies.h"
#include "app/Files.h"
#include "editor/EditorState.h"
#include "editor/FileEditorFixture.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "editor/TextForm.h"
#include "support/HeadlessApp.h"
#include "sys/ProgramDir.h"

namespace {

// Dir is declared first, so it outlives the app in T. The constructor body runs once all members
// exist, which OpenClipWindow needs, and the destructor body clears the shared clipboard pointers
// before T is destroyed.
struct EmergencyCopiesTest : ::testing::Test {
  EmergencyCopiesTest() {
    std::filesystem::create_directory(Dir / "home");
    sys::SetProgramDir(Dir / "home");
    OpenClipWindow();
  }
  ~EmergencyCopiesTest() override {
    sys::ResetProgramDir();
    AppState.ClipWindow = nullptr;
    EditorState.Clipboard = nullptr;
  }
  // Typed text lands at the start of a newly opened text, so "new " typed into "old" gives "new
  // old". The insertion also marks the text modified; an empty name opens an untitled one.
  TTextEditWindow* Open(const std::string& name, std::string_view typed) {
    TTextEditWindow* w = OpenEditor(name, true);
    w->Editor->Text.InsertChars(typed.data(), static_cast<int32_t>(typed.size()), false);
    return w;
  }
  TTempDir Dir;
  TPromptLog Prompt;
  THeadlessApp<> T;
};

TEST_F(EmergencyCopiesTest, OnlyModifiedTextsGetACopyAndTheNextStartFindsThem) {
  WriteText(Dir / "a.txt", "old");
  WriteText(Dir / "b.txt", "kept");
  Open(Dir / "a.txt", "new ");
  Open("", "untitled\r\n");
  OpenEditor(Dir / "b.txt", true);                            // not modified
  EditorState.Clipboard->Text.InsertChars("clip", 4, false);  // never copied
  Open("", "second")->Editor->Text.Modified = false;          // saved meanwhile

  // Five texts are open here, but only a.txt and the first untitled one still count as modified.
  const std::vector<std::string> written = WriteEmergencyCopies();
  const std::string home = Dir / "home/";
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(ReadText(Dir / "a.txt.SAV"), "new old");
  // An untitled text has no directory of its own, so its copy goes to the program directory set by
  // the fixture.
  EXPECT_EQ(ReadText(home + "UNTITLED1.SAV"), "untitled\r\n");
  EXPECT_EQ(ReadText(Dir / "a.txt"), "old");
  EXPECT_EQ(FoundEmergencyCopies(),
            (std::vector<std::string>{Dir / "a.txt.SAV", home + "UNTITLED1.SAV"}));
}

TEST_F(EmergencyCopiesTest, ACopyIsInTheWindowsFormOfText) {
  WriteText(Dir / "lf.txt", "one\ntwo\n");
  {
    // Detection is on only while the file is opened; the copy is written after this guard has
    // ended.
    TTextFormDetection detect(true);
    Open(Dir / "lf.txt", "new ");
  }
  ASSERT_EQ(WriteEmergencyCopies().size(), 1u);
  EXPECT_EQ(ReadText(Dir / "lf.txt.SAV"), "new one\ntwo\n");
}

// Memory running out (or any other fault) that reaches the top still leaves the texts.
TEST_F(EmergencyCopiesTest, AnExceptionReachingTheTopWritesTheCopiesFirst) {
  WriteText(Dir / "a.txt", "old");
  Open(Dir / "a.txt", "new ");
  std::vector<std::string> copies;
  // The exception goes on to the caller, so the names come back through the copies argument
  // instead of a return value.
  EXPECT_THROW(RunKeepingTexts([] { throw std::bad_alloc(); }, copies), std::bad_alloc);
  EXPECT_EQ(copies, std::vector<std::string>{Dir / "a.txt.SAV"});
  EXPECT_EQ(ReadText(Dir / "a.txt.SAV"), "new old");
}

TEST(EmergencyCopiesText, NamesTheFirstTenAndCountsTheRest) {
  EXPECT_EQ(EmergencyCopiesText({}), "");
  std::vector<std::string> names;
  std::string expected = "Emergency copies of unsaved texts:";
  for (int i = 0; i < 12; ++i) {
    names.push_back("/f" + std::to_string(i) + ".SAV");
    if (i < 10) expected += "\n" + names.back();
  }
  EXPECT_EQ(EmergencyCopiesText(names), expected + "\nand 2 more");
  // Exactly ten names is the boundary: all are listed and no count line follows.
  names.resize(10);
  EXPECT_EQ(EmergencyCopiesText(names), expected);
}

}  // namespace
