// The application's menu bar, status line, command states and exit sequence.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppState.h"
#include "app/Commands.h"
#include "app/Files.h"
#include "app/QuarnApp.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "support/HeadlessApp.h"
#include "tv/Window.h"

namespace {

// T is built before the constructor body runs, so the application already exists when the options
// are set, and D can refer to its driver because T is declared first. The exit tests rely on these
// options having the confirmation on. RunAndGetEndState plays the queued keys and gives 0 as long
// as the program has not been told to end.
struct QuarnAppTest : ::testing::Test {
  QuarnAppTest() { EditorState.GlobalOptions = 15; }
  THeadlessApp<TQuarnApp> T;
  THeadlessDriver& D = T.Driver;
  uint16_t RunAndGetEndState() {
    T.Run();
    return T.App->EndState;
  }
};

TEST_F(QuarnAppTest, ScreenShowsMenuBarAndStatusLine) {
  T.Run();
  EXPECT_EQ(D.Text(0).substr(0, 48), "  File  Edit  Search  Service  Windows  Options ");
  EXPECT_NE(D.Text(24).find("F2 Save  F3 Open  Alt-F3 Close  F5 Zoom  F6 Next  F9 Menu"),
            std::string::npos);
}

TEST_F(QuarnAppTest, EditorCommandsAreDisabledWithoutAnEditor) {
  T.Run();
  for (uint16_t c : {cmSave,
                     cmSaveAs,
                     cmSaveAll,
                     cmUndo,
                     cmRedo,
                     cmCut,
                     cmCopy,
                     cmPaste,
                     cmClear,
                     cmCopyToFile,
                     cmPasteFromFile,
                     cmFind,
                     cmReplace,
                     cmSearchAgain,
                     cmGotoLine,
                     cmSpellCheck,
                     cmSpellOptions,
                     cmCopyToOS2Clip,
                     cmPasteFromOS2Clip,
                     cmGotoLineHelp})
    EXPECT_FALSE(TView::CommandEnabled(c)) << c;
  // None of these needs an editor. Clearing the clipboard stays possible although copying to it
  // and pasting from it are disabled above.
  for (uint16_t c : {cmNew,      cmOpen,       cmChangeDir,     cmDosShell,     cmExit,
                     cmConvert,  cmCalculator, cmCalendar,      cmTile,         cmCascade,
                     cmCloseAll, cmResize,     cmZoom,          cmNext,         cmPrev,
                     cmClose,    cmColors,     cmEditorOptions, cmMouseOptions, cmClearOS2Clip})
    EXPECT_TRUE(TView::CommandEnabled(c)) << c;
}

TEST_F(QuarnAppTest, AFileEditorEnablesItsCommandsButNeverTheDimmedOnes) {
  ASSERT_TRUE(OpenEditor("", true));
  T.Run();
  for (uint16_t c : {cmSave, cmSaveAs, cmSaveAll, cmFind, cmGotoLine, cmSpellCheck, cmPasteFromFile,
                     cmPasteFromOS2Clip, cmClearOS2Clip})
    EXPECT_TRUE(TView::CommandEnabled(c)) << c;
  for (uint16_t c : {cmGotoLineHelp, cmEditorOptionsHelp, cmSpellOptionsHelp, cmGlobalOptionsHelp})
    EXPECT_FALSE(TView::CommandEnabled(c)) << c;
}

TEST_F(QuarnAppTest, DisabledItemsAreDimmedInTheMenu) {
  uint8_t saveAttr = 0, openAttr = 0;
  // The keys are only queued here and T.Run plays them. The attributes have to be read between F9
  // and the two Escs, while the box is still on the screen.
  D.Press("F9")
      .Then([&] {
        // "Open..." on row 3, "Save" on row 4 of the File box.
        openAttr = D.Attr(4, 3);
        saveAttr = D.Attr(4, 4);
      })
      .Press("Esc Esc");
  T.Run();
  EXPECT_NE(saveAttr, openAttr);
  EXPECT_EQ(saveAttr & 0x0F, 0x08);  // dark gray on the menu's gray
}

TEST_F(QuarnAppTest, ExitAsksAndNoOrEscKeepsRunning) {
  std::string question;
  // The screen is copied before N is pressed, as the question is gone once it is answered.
  D.Press("F10").Then([&] { question = D.Screen(); }).Press("N");
  EXPECT_EQ(RunAndGetEndState(), 0);
  EXPECT_NE(question.find("Do you wish to quit Quarn?"), std::string::npos);
  D.Press("Alt-X").Press("Esc");
  EXPECT_EQ(RunAndGetEndState(), 0);
  EXPECT_EQ(D.Screen().find("Do you wish"), std::string::npos);
}

TEST_F(QuarnAppTest, ExitByF10OrAltXWithYes) {
  D.Press("F10 Y");
  EXPECT_EQ(RunAndGetEndState(), cmQuit);
  // The first application has already ended with cmQuit, so Alt-X gets a new one whose end state
  // can only come from its own keys.
  THeadlessApp<TQuarnApp> other;
  other.Driver.Press("Alt-X Enter");  // Yes is the default button
  other.Run();
  EXPECT_EQ(other.App->EndState, cmQuit);
}

TEST_F(QuarnAppTest, ExitWithoutConfirmationWhenItIsOff) {
  // Clears this one bit and leaves the others. No answer follows F10, so cmQuit can only be
  // reached without a question.
  EditorState.GlobalOptions &= ~goConfirmExit;
  D.Press("F10");
  EXPECT_EQ(RunAndGetEndState(), cmQuit);
}

TEST_F(QuarnAppTest, WindowHotKeysWorkWithoutStatusItems) {
  // Two is inserted last and becomes the active window, so one step back reaches One.
  auto* w1 = T.App->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "One", 1));
  auto* w2 = T.App->InsertWindow(std::make_unique<TWindow>(TRect(5, 5, 35, 15), "Two", 2));
  D.Press("Shift-F6");  // previous window: the menu's hot key only
  T.Run();
  EXPECT_TRUE(w1->GetState(sfActive));
  // Ctrl-F5 starts moving the active window: arrows move it, Enter ends.
  D.Press("Ctrl-F5 Right Right Enter");
  T.Run();
  // The window started at column 0 and Right was pressed twice.
  EXPECT_EQ(w1->Origin.X, 2);
  EXPECT_FALSE(w2->GetState(sfActive));
}

TEST_F(QuarnAppTest, NextAndPreviousWindowDoNotAskToSaveAModifiedText) {
  // Two windows are opened and the text goes into the second, so F6 has another window to go to.
  D.Press("Alt-N Alt-N").Type("typed");
  T.Run();
  TView* typedIn = T.App->DeskTop->Current;
  for (const char* key : {"F6", "Shift-F6"}) {
    D.Press(key);
    EXPECT_NO_THROW(T.Run()) << key;  // a question would wait for an answer
    EXPECT_EQ(D.Screen().find("Save?"), std::string::npos) << key;
  }
  EXPECT_EQ(T.App->DeskTop->Current, typedIn);  // F6 went away, Shift-F6 came back
}

TEST_F(QuarnAppTest, ExitSavesTheDesktopBeforeTheTextsAreAsked) {
  // The settings directory is shared by the tests of one process, so an earlier test may have left
  // this file behind.
  std::filesystem::remove(AppState.DesktopFileName);
  D.Press("Alt-N").Type("typed").Press("F10 N");  // No: nothing is written
  T.Run();
  EXPECT_FALSE(std::filesystem::exists(AppState.DesktopFileName));
  bool writtenWhileAsked = false;
  std::string asked;
  // Yes, then Esc cancels the save question: the program goes on running
  // with the desktop file already written; the next exit leaves unsaved.
  D.Press("F10 Y")
      .Then([&] {
        writtenWhileAsked = std::filesystem::exists(AppState.DesktopFileName);
        asked = D.Screen();
      })
      .Press("Esc");
  // Both scripts are queued before Execute, which plays them in one go: the Esc of the first has
  // to leave the loop running for the second to be reached.
  D.Press("F10 Y N");
  EXPECT_EQ(T.App->Execute(), cmQuit);
  EXPECT_TRUE(writtenWhileAsked);
  EXPECT_NE(asked.find("Save untitled file?"), std::string::npos);
  // An empty queue shows that the first exit did not end the program, since the second script
  // would then be left over.
  EXPECT_FALSE(D.Pending());
}

}  // namespace
