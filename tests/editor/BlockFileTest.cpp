// Block files: Copy to file with OK, Append and Cancel, its failures, and
// Paste from file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "EditorFixture.h"
#include "FileEditorFixture.h"
#include "editor/EditorState.h"
#include "sys/WriteFault.h"

namespace {

// Types the name into the file dialog and presses its action button.
void ChooseName(TEditorFixture& f, const std::string& name) {
  f.App.Driver.Type(name).Press("Enter");
}

TEST(BlockFile, CopyOntoAnExistingFile) {
  struct TCase {
    uint16_t Answer;
    std::string Expected;
  } cases[] = {
      {cmOK, "block"},
      {cmYes, "old\r\nblock"},  // Append
      {cmCancel, "old\r\n"},
  };
  for (const TCase& c : cases) {
    TTempDir dir;
    const std::string name = dir / "out.txt";
    WriteText(name, "old\r\n");
    TEditorFixture f("one block| two");
    f.Editor->Text.SetBlock(4, 9, false);
    TPromptLog prompts;
    prompts.Answers = {c.Answer};
    ChooseName(f, name);
    f.Editor->CopyToFile();
    EXPECT_EQ(prompts.Asked, (std::vector<TPromptLog::TRequest>{{epFileExists, name}}));
    EXPECT_EQ(ReadText(name), c.Expected) << c.Answer;
  }
}

TEST(BlockFile, SameTextWhicheverEndTheCursorIsAt) {
  for (bool cursorAtStart : {false, true}) {
    TTempDir dir;
    const std::string name = dir / "new.txt";
    TEditorFixture f("one\r\nblock\r\ntwo");
    f.Editor->Text.SetBlock(3, 12, cursorAtStart);
    TPromptLog prompts;
    ChooseName(f, name);
    f.Editor->CopyToFile();
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_EQ(ReadText(name), "\r\nblock\r\n") << cursorAtStart;
  }
}

TEST(BlockFile, FailedOverwriteKeepsTheOldFile) {
  TTempDir dir;
  const std::string name = dir / "out.txt";
  WriteText(name, "old");
  TEditorFixture f("a long block..");
  f.Editor->Text.SetBlock(0, 14, false);
  TPromptLog prompts;
  prompts.Answers = {cmOK};
  ChooseName(f, name);
  sys::FailWritesAfter(3);
  f.Editor->CopyToFile();
  sys::FailWritesAfter(-1);
  EXPECT_EQ(prompts.Codes(), (std::vector<int>{epFileExists, epWriteError}));
  EXPECT_EQ(ReadText(name), "old");
}

TEST(BlockFile, ReadOnlyTargetIsReportedNotReplaced) {
  TTempDir dir;
  TEditorFixture f("block");
  f.Editor->Text.SetBlock(0, 5, false);
  // A read-only file is not replaced behind the user's back.
  const std::string readOnly = dir / "ro.txt";
  WriteText(readOnly, "keep");
  ::chmod(readOnly.c_str(), 0444);
  TPromptLog prompts;
  ChooseName(f, readOnly);
  f.Editor->CopyToFile();
  EXPECT_EQ(prompts.Codes(), std::vector<int>{epCreateError});
  EXPECT_EQ(ReadText(readOnly), "keep");
}

TEST(BlockFile, CopyNeedsABlockAndIsNotForTheClipboard) {
  // Either would run the file dialog, which stalls on the empty script.
  TEditorFixture f("text|");
  EXPECT_NO_THROW(f.Editor->CopyToFile());
  SetText(*f.ClipboardEditor, "clip");
  f.ClipboardEditor->Text.SetBlock(0, 4, false);
  EXPECT_NO_THROW(f.ClipboardEditor->CopyToFile());
}

TEST(BlockFile, PasteInsertsTheFileSelected) {
  TTempDir dir;
  const std::string name = dir / "in.txt";
  WriteText(name, "new\r\ntext");
  TEditorFixture f("abOLD|cd");
  f.Editor->Text.SetBlock(2, 5, false);
  ChooseName(f, name);
  f.Editor->PasteFromFile();
  EXPECT_EQ(f.Shown(), "ab[new\r\ntext|]cd");
  f.Editor->Text.Undo();
  EXPECT_EQ(f.Editor->Text.String(), "abOLDcd");

  WriteText(name, "");
  TEditorFixture g("abOLD|cd");
  g.Editor->Text.SetBlock(2, 5, false);
  ChooseName(g, name);
  g.Editor->PasteFromFile();
  EXPECT_EQ(g.Editor->Text.String(), "abcd");  // the empty file still replaces the block
}

TEST(BlockFile, FormsOfTheWindowAndOfThePastedFile) {
  TTempDir dir;
  const std::string name = dir / "f.txt";
  // Copy to file writes the block as the window's own file holds its text.
  TEditorFixture f("|\xA0\r\n\xA1");
  f.Editor->SetTextForm(tfUtf8 | tfLf);
  f.Editor->Text.SetBlock(0, 4, false);
  ChooseName(f, name);
  f.Editor->CopyToFile();
  EXPECT_EQ(ReadText(name), "\xD0\xB0\n\xD0\xB1");

  // Paste from file takes the file by its own form once detection is on.
  WriteText(name, "\xD0\xB0\nb\n");
  for (bool detect : {false, true}) {
    TTextFormDetection detection(detect);
    TEditorFixture g("x|y");
    ChooseName(g, name);
    g.Editor->PasteFromFile();
    EXPECT_EQ(g.Editor->Text.String(), detect ? "x\xA0\r\nb\r\ny" : "x\xD0\xB0\nb\ny");
  }
}

}  // namespace
