// The edit window: its parts, title, closing, the indicator's cells and
// the stored record.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileEditorFixture.h"
#include "editor/EditorCommands.h"
#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/SearchState.h"
#include "editor/StdEditorPrompt.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "editor/TextIndicator.h"
#include "support/HeadlessApp.h"
#include "tv/DeskTop.h"
#include "tv/ScrollBar.h"
#include "tv/ViewStream.h"
#include "tv/objects/MemoryStream.h"

namespace {

// Holds what one edit window test needs. Members are built in the order they are declared and
// destroyed in reverse, so the windows owned by App go away while Dir and Prompt still exist. Keep
// App last if a member is added.
struct TWindowFixture {
  TWindowFixture() : App(80, 25) {}
  // The desktop takes ownership, so the pointer returned is only borrowed and goes stale once the
  // window is closed. Run() handles the pending events and drawing before a test reads the screen.
  TTextEditWindow* Open(const std::string& name, TRect bounds = TRect(0, 0, 80, 23)) {
    auto* w = App.App->InsertWindow(std::make_unique<TTextEditWindow>(bounds, name, 0));
    App.Run();
    return static_cast<TTextEditWindow*>(w);
  }
  // The indicator's cells as bytes; 205 reads '=', 196 '-', 15 '*', 18 'v'
  // and 29 'h'.
  std::string Indicator(const TTextEditWindow* w) const {
    // Reads 24 cells from column 2 of the window's bottom row, the place where the indicator lies
    // in the frame. The cells come from the driver's screen, so a change must have been drawn
    // before this is called.
    TPoint at = w->MakeGlobal({2, w->Size.Y - 1});
    std::string cells;
    for (int x = 0; x < 24; ++x) {
      uint8_t c = App.Driver.Char(at.X + x, at.Y);
      switch (c) {
        case 205:
          cells += '=';
          break;
        case 196:
          cells += '-';
          break;
        case 15:
          cells += '*';
          break;
        case 18:
          cells += 'v';
          break;
        case 29:
          cells += 'h';
          break;
        default:
          cells += static_cast<char>(c);
      }
    }
    return cells;
  }
  TTempDir Dir;
  TPromptLog Prompt;
  THeadlessApp<> App;
};

TEST(FileEditWindow, PartsSitInTheFrameAndShowWhileActive) {
  TWindowFixture f;
  auto* w = f.Open("", TRect(0, 0, 60, 20));
  ASSERT_TRUE(w);
  TTextFileEditor* ed = w->Editor;
  EXPECT_TRUE(w->Options & ofTileable);
  // Right and bottom edges are exclusive: in a 60 x 20 window the editor covers columns 1 to 58.
  // The indicator takes 2 to 25 and the horizontal bar starts at 28, which leaves two columns of
  // frame between them.
  EXPECT_EQ(ed->GetBounds(), TRect(1, 1, 59, 19));
  EXPECT_EQ(dynamic_cast<TView*>(ed->Indicator)->GetBounds(), TRect(2, 19, 26, 20));
  EXPECT_EQ(ed->HorzScrollBar->GetBounds(), TRect(28, 19, 58, 20));
  EXPECT_EQ(ed->VertScrollBar->GetBounds(), TRect(59, 1, 60, 19));
  EXPECT_TRUE(ed->VertScrollBar->GetState(sfVisible));
  TPoint min, max;
  w->SizeLimits(min, max);
  EXPECT_EQ(min.X, 23);
}

TEST(FileEditWindow, Titles) {
  TWindowFixture f;
  const std::string longName = f.Dir / (std::string(100, 'n') + ".txt");
  WriteText(longName, "");
  WriteText(f.Dir / "short.txt", "");
  EXPECT_EQ(f.Open("")->GetTitle(10), "Untitled");
  EXPECT_EQ(f.Open(f.Dir / "short.txt")->GetTitle(10), f.Dir / "short.txt");
  // The name alone has 104 characters, so the path is too long wherever the temporary directory
  // lies. The title keeps its first 80; the 10 given to GetTitle does not shorten it.
  EXPECT_EQ(f.Open(longName)->GetTitle(10), longName.substr(0, 80));
  auto* clip = f.Open("");
  EditorState.Clipboard = clip->Editor;
  EXPECT_EQ(clip->GetTitle(10), "Clipboard");
  // EditorState is global and outlives the fixture. Without this reset it would point to a
  // destroyed editor in the next test.
  EditorState.Clipboard = nullptr;
}

TEST(FileEditWindow, IndicatorCells) {
  struct TCase {
    const char* Text;  // '|' marks the cursor
    bool Vertical, Modified;
    const char* Cells;
  };
  const TCase cases[] = {
      {"|A", false, false, "===== 1:1 === [065] =(h)"},
      {"ab\r\r\rxyz|", false, false, "===== 4:4 === [EOF] =(h)"},
      {"|\xF1", true, true, "*==== 1:1 === [241] =(v)"},
      {"\t|\t", false, false, "===== 1:9 === [009] =(h)"},
  };
  for (const TCase& c : cases) {
    TWindowFixture f;
    auto* w = f.Open("");
    std::string text = c.Text;
    size_t cursor = text.find('|');
    text.erase(cursor, 1);
    w->Editor->Text.InsertChars(text.data(), static_cast<int32_t>(text.size()), false);
    w->Editor->Text.SetBlock(static_cast<int32_t>(cursor), static_cast<int32_t>(cursor), false);
    w->Editor->VerticalBlocks = c.Vertical;
    // Must follow InsertChars, which marks the text as modified itself.
    w->Editor->Text.Modified = c.Modified;
    // The text and both flags were set directly, so the indicator's update is asked for here
    // before Run() draws it.
    w->Editor->RequestUpdate(upCursor);
    f.App.Run();
    EXPECT_EQ(f.Indicator(w), c.Cells) << c.Text;
  }
}

TEST(FileEditWindow, LongLineNumbersPushTheLaterFieldsRight) {
  TWindowFixture f;
  auto* w = f.Open("");
  auto* ind = dynamic_cast<TTextIndicator*>(w->Editor->Indicator);
  struct TCase {
    TPoint Pos;
    bool Modified;
    const char* Cells;
  };
  // Positions are column and line counted from 0, and -1 as the character shows EOF. The colon
  // normally stands in cell 7 and the bracket in cell 14. For {1000000, 1} the position
  // "2:1000001" is nine characters long; to end at cell 12 it starts at cell 4 instead of 6, so
  // the bracket stays where it was.
  const TCase cases[] = {
      {{0, 999998}, false, " 999999:1 === [EOF] =(h)"},  // the colon still in cell 7
      {{0, 1233}, false, "== 1234:1 === [EOF] =(h)"},
      {{9, 1233455}, false, " 1233456:10 = [EOF] =(h)"},  // from cell 0, nothing to move
      // Too long even from cell 0: the fields share their blanks and move right.
      {{99, 123345677}, false, " 123345678:100 [EOF] (h)"},
      // A long column moves the position left instead, the mode mark stays.
      {{9999, 4}, false, "===== 5:10000 [EOF] =(h)"},
      {{1000000, 1}, false, "=== 2:1000001 [EOF] =(h)"},
      // The modified mark is not covered by the position's leading blank.
      {{0, 999998}, true, "*999999:1 === [EOF] =(h)"},
      {{9, 1233455}, true, "*1233456:10 = [EOF] =(h)"},
  };
  for (const TCase& c : cases) {
    ind->ShowStatus(c.Pos, -1, false, c.Modified);
    f.App.Run();
    EXPECT_EQ(f.Indicator(w), c.Cells);
  }
}

TEST(FileEditWindow, IndicatorFollowsModeToggleAndDragging) {
  TWindowFixture f;
  auto* w = f.Open("");
  f.App.Driver.Keys("Ctrl-K N");  // the vertical-block toggle of the key map
  f.App.Run();
  ASSERT_TRUE(w->Editor->VerticalBlocks);
  EXPECT_EQ(f.Indicator(w).substr(21), "(v)");
  w->Editor->VerticalBlocks = false;
  // The global option is put back along with the editor's flag, because this fixture does not
  // reset the options for the next test.
  EditorState.Options.VerticalBlocks = false;
  w->SetState(sfDragging, true);
  f.App.Run();
  EXPECT_EQ(f.Indicator(w).substr(0, 6), "----- ");
  w->SetState(sfDragging, false);
}

// The replace question stands in front of an edit window that stays active:
// its scroll bars and indicator show the occurrence asked about, and after
// the answer the same window goes on with its cursor.
TEST(FileEditWindow, TheWindowBehindAQuestionStaysActive) {
  TWindowFixture f;
  auto* w = f.Open("");
  auto* other = f.Open("");
  w->Select();
  f.App.Run();
  const TEditorPrompt saved = EditorState.Prompt;
  // The real prompt is needed here, since the test looks at the dialog on the screen; the one in
  // place before is put back afterwards.
  EditorState.Prompt = StdEditorPrompt;
  w->Editor->Text.InsertChars("one two one", 11, false);
  w->Editor->Text.SetBlock(0, 0, false);
  EditorState.SearchText = "two";
  EditorState.ReplaceText = "2";
  EditorState.SearchOptions = soPromptReplace | soDoReplace;
  std::string indicator, screen;
  bool active = false, bars = false;
  // Queued ahead of Esc, so it runs while RepeatSearch is still waiting for the answer. It only
  // collects what it sees; the checks come after the question is closed and the global state is
  // restored.
  f.App.Driver.Then([&] {
    f.App.App->Flush();
    screen = f.App.Driver.Screen();
    indicator = f.Indicator(w);
    active = w->GetState(sfActive) && w->Editor->GetState(sfActive);
    bars = w->Editor->VertScrollBar->GetState(sfVisible) &&
           w->Editor->HorzScrollBar->GetState(sfVisible);
  });
  f.App.Driver.Press("Esc");
  w->Editor->RepeatSearch();
  f.App.Run();
  EditorState.Prompt = saved;
  EditorState.SearchText.clear();
  EditorState.ReplaceText.clear();
  EditorState.SearchOptions = soPromptReplace;
  EXPECT_NE(screen.find("Replace this occurence?"), std::string::npos) << screen;
  // "two" covers offsets 4 to 6, so the cursor behind it stands at offset 7, shown as column 8, on
  // a blank with code 32. The star comes from the insertion above.
  EXPECT_EQ(indicator, "*==== 1:8 === [032] =(h)");
  EXPECT_TRUE(active);
  EXPECT_TRUE(bars);
  EXPECT_EQ(f.App.App->DeskTop->Current, w);
  EXPECT_FALSE(other->GetState(sfActive));
  EXPECT_TRUE(w->Editor->GetState(sfActive | sfFocused));
  EXPECT_EQ(w->Editor->Text.CursorOffset(), 7);
}

TEST(FileEditWindow, ClosingAskedOfTheEditor) {
  TWindowFixture f;
  const std::string name = f.Dir / "t.txt";
  WriteText(name, "old");
  auto* w = f.Open(name);
  w->Editor->Text.InsertChars("new", 3, false);
  // Answers are used up in order: Cancel for the first Close, No for the second.
  f.Prompt.Answers = {cmCancel, cmNo};
  w->Close();
  f.App.Run();
  EXPECT_EQ(f.App.App->DeskTop->IndexOf(w) != SIZE_MAX, true);  // Cancel keeps it
  w->Close();
  f.App.Run();
  // The window may be destroyed by now, so the desktop is searched by type and w is not used
  // again.
  EXPECT_EQ(f.App.App->DeskTop->FirstThat(
                [](TView* v) { return dynamic_cast<TTextEditWindow*>(v) != nullptr; }),
            nullptr);
  EXPECT_EQ(ReadText(name), "old");
  EXPECT_EQ(f.Prompt.Codes(), (std::vector<int>{epSaveModified, epSaveModified}));
}

TEST(FileEditWindow, ClipboardWindowOnlyHides) {
  TWindowFixture f;
  auto* w = f.Open("");
  EditorState.Clipboard = w->Editor;
  TEvent close = TEvent::Command(cmClose);
  w->HandleEvent(close);
  f.App.Run();
  EXPECT_NE(f.App.App->DeskTop->IndexOf(w), SIZE_MAX);
  EXPECT_FALSE(w->GetState(sfVisible));
  EditorState.Clipboard = nullptr;
}

TEST(FileEditWindow, TitleChangedIsTaken) {
  TWindowFixture f;
  auto* w = f.Open("");
  // Message returns the view that took the event, so getting w back shows that the window itself
  // cleared the broadcast.
  EXPECT_EQ(Message(w, evBroadcast, cmTitleChanged, nullptr), static_cast<void*>(w));
}

TEST(FileEditWindow, StoredWindowReloadsItsFileAndSelection) {
  // The stream finds classes through their registration, so this has to come before the first Put
  // or Get.
  RegisterViewTypes();
  RegisterFileEditorTypes();
  TWindowFixture f;
  const std::string name = f.Dir / "s.txt";
  WriteText(name, "0123456789");
  auto* w = f.Open(name);
  // The third argument puts the cursor at the block's start, which is why 2 and not 5 is expected
  // after reloading.
  w->Editor->Text.SetBlock(2, 5, true);
  TMemoryStream s;
  s.Put(w);
  auto* untitled = f.Open("");
  s.Put(untitled);
  ASSERT_TRUE(s.Ok());

  s.Seek(0);
  auto back = s.Get<TTextEditWindow>();
  ASSERT_TRUE(back && back->Editor);
  EXPECT_TRUE(back->Valid(cmValid));
  EXPECT_EQ(back->Editor->Text.String(), "0123456789");
  EXPECT_EQ(back->Editor->Text.BlockStart(), 2);
  EXPECT_EQ(back->Editor->Text.BlockEnd(), 5);
  EXPECT_EQ(back->Editor->Text.CursorOffset(), 2);
  // The indicator interface is not itself a TView, so the child at index 3 is cast across to
  // compare the two. This ties the test to the order of the window's children.
  EXPECT_EQ(back->Editor->Indicator, dynamic_cast<TEditorIndicator*>(back->At(3)));
  // An untitled text cannot come back.
  auto none = s.Get<TTextEditWindow>();
  // Reading still yields an object; the failure shows only when Valid is asked.
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->Valid(cmValid));

  // After the file shrank the selection is gone.
  WriteText(name, "0123");
  s.Seek(0);
  back = s.Get<TTextEditWindow>();
  ASSERT_TRUE(back);
  // The stored block 2 to 5 no longer fits into four characters. It is dropped as a whole, not cut
  // to 2 to 4, and the cursor goes to the start.
  EXPECT_FALSE(back->Editor->Text.HasBlock());
  EXPECT_EQ(back->Editor->Text.CursorOffset(), 0);
}

TEST(FileEditWindow, ConvertedFormsEndTheTitle) {
  TTextFormDetection detection(true);
  TWindowFixture f;
  const std::string longName = f.Dir / (std::string(90, 'x') + ".txt");
  struct TCase {
    std::string Name, File, Title;
  } cases[] = {
      {f.Dir / "crlf.txt", "a\r\n", f.Dir / "crlf.txt"},
      {f.Dir / "lf.txt", "a\n", f.Dir / "lf.txt (LF)"},
      {f.Dir / "u.txt", "\xD0\xB0\r\n", f.Dir / "u.txt (UTF-8)"},
      {f.Dir / "ulf.txt", "\xD0\xB0\n", f.Dir / "ulf.txt (UTF-8, LF)"},
      {longName, "a\n", longName.substr(0, 80) + " (LF)"},
  };
  for (const TCase& c : cases) {
    WriteText(c.Name, c.File);
    // The form is added after the path is cut, so the long title has 80 characters plus the five
    // of " (LF)". CR LF is the plain form and is not named.
    EXPECT_EQ(f.Open(c.Name)->GetTitle(0), c.Title);
  }
}

TEST(FileEditWindow, StoredFormComesBackWhileTheFileStillHasIt) {
  RegisterViewTypes();
  RegisterFileEditorTypes();
  TWindowFixture f;
  const std::string name = f.Dir / "u.txt";
  WriteText(name, "\xD0\xB0\n");
  TMemoryStream s;
  {
    // Detection is on only inside this block, so the reads below depend on the form kept in the
    // record.
    TTextFormDetection detection(true);
    s.Put(f.Open(name));
  }
  ASSERT_TRUE(s.Ok());

  // Restored without the option: still the stored form.
  s.Seek(0);
  auto back = s.Get<TTextEditWindow>();
  ASSERT_TRUE(back && back->Editor);
  EXPECT_EQ(back->Editor->TextForm(), tfUtf8 | tfStandIns | tfLf);
  // The two UTF-8 bytes become one character in the editor, and LF becomes CR LF.
  EXPECT_EQ(back->Editor->Text.String(), "\xA0\r\n");

  // Its Cyrillic edited away, the file is plain ASCII with LF: that is still UTF-8 and
  // saves back the same, so it keeps its lines.
  WriteText(name, "a\n");
  s.Seek(0);
  back = s.Get<TTextEditWindow>();
  ASSERT_TRUE(back && back->Editor);
  EXPECT_EQ(back->Editor->TextForm(), tfUtf8 | tfStandIns | tfLf);
  EXPECT_EQ(back->Editor->Text.String(), "a\r\n");

  // A file that no longer passes the form's round trip comes back as it is.
  WriteText(name, "\xD0\xB0\r\n");
  s.Seek(0);
  back = s.Get<TTextEditWindow>();
  ASSERT_TRUE(back && back->Editor);
  // Read as LF text, a file with CR LF would not be written back byte for byte, so the stored form
  // is refused. With detection off no other form is tried, and both UTF-8 bytes stay as they are.
  EXPECT_EQ(back->Editor->TextForm(), tfAsIs);
  EXPECT_EQ(back->Editor->Text.String(), "\xD0\xB0\r\n");
}

}  // namespace
