// The desktop file: what a save writes and a restore brings back, and how a
// restore copes with damaged files and windows that cannot come back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "app/AppState.h"
#include "app/Calculator.h"
#include "app/DesktopFile.h"
#include "app/Files.h"
#include "app/Palette.h"
#include "app/QuarnApp.h"
#include "app/Registration.h"
#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/FileEditorFixture.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "support/HeadlessApp.h"
#include "sys/WriteFault.h"
#include "tv/FrameworkState.h"
#include "tv/dialogs/ColorDialog.h"
#include "tv/dialogs/HistoryBlock.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/objects/MemoryStream.h"

namespace {

// Each test runs a headless application with its desktop file in a temporary directory. Message
// boxes go to a hook that notes the text and answers cmOK, so tests check Messages instead of
// working a dialog.
struct DesktopTest : ::testing::Test {
  DesktopTest() {
    RegisterQuarnTypes();
    AppState.DesktopFileName = Dir / "QUARNPAD.DSK";
    Framework.MessageBoxHook = [this](std::string_view text, uint16_t) -> uint16_t {
      Messages.emplace_back(text);
      return cmOK;
    };
  }
  // Clears the global state a test may have changed, so that the next one starts afresh. The hook
  // captures this fixture and must go before Messages is destroyed.
  ~DesktopTest() override {
    Framework.MessageBoxHook = nullptr;
    AppState.ClipWindow = nullptr;
    EditorState.Clipboard = nullptr;
    EditorState.Options = TEditorOptions();
    Framework.ColorIndexes.reset();
    ClearHistory();
    AppState.LoadingAtStartup = false;
  }
  // The file is written before it is opened, so that a later restore finds it on disk under the
  // same name.
  TTextEditWindow* Open(const std::string& name, TRect bounds) {
    WriteText(Dir / name, name + " text");
    TTextEditWindow* w = OpenEditor(Dir / name, true);
    w->Locate(bounds);
    return w;
  }
  // The titles of the visible windows, front-most first.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    // Returning false keeps FirstThat going, so it visits all the views. Hidden windows are passed
    // over, which keeps the clipboard window out of the lists.
    T.App->DeskTop->FirstThat([&](TView* v) {
      if (auto* w = dynamic_cast<TWindow*>(v); w && w->GetState(sfVisible))
        titles.push_back(w->GetTitle(0));
      return false;
    });
    return titles;
  }
  // A reference to the palette in use, so assigning to an element changes the application's own
  // colours.
  std::string& Palette() { return T.App->Palettes[T.App->AppPalette]; }
  void WindowsGone() {
    CloseAllCommand();
    T.Run();  // closed windows are destroyed after the event
  }

  // Declared ahead of T and so destroyed after it: the directory object is still there while the
  // application and its windows are taken down.
  TTempDir Dir;
  TPromptLog Prompt;
  // AKeptModifiedTextStopsTheRestoreAfterTheOptions counts on these options: it saves without
  // setting any and expects 15 back from the file.
  TOptionsGuard Options{15};
  THeadlessApp<> T;
  std::vector<std::string> Messages;
};

// Saves a desktop with every kind of setting changed, clears or alters the settings, loads, and
// compares. The windows are opened as c, b, a, so front to back they read a, b, c.
TEST_F(DesktopTest, RestoresWindowsInOrderWithEverySetting) {
  OpenClipWindow();
  Open("c.txt", TRect(10, 5, 50, 15));
  Open("b.txt", TRect(5, 3, 45, 13));
  TTextEditWindow* a = Open("a.txt", TRect(0, 0, 40, 10));
  a->Editor->Text.SetBlock(2, 5, false);
  OpenEditor("", true);  // untitled: not restored
  T.Run();
  const std::vector<std::string> saved = Titles();
  // Differs from the 15 set before the load, so the check at the end can tell that the value came
  // from the file.
  EditorState.GlobalOptions = goLoadDesktop | goBackupFiles;
  const std::string palette = Palette();
  Palette()[0] = 0x1F;
  Framework.ColorIndexes = TColorIndexes{2, {0, 1, 2, 3, 4, 5}};
  HistoryAdd(100, "/tmp/x.txt");
  EditorState.Options.AutoWrap = 0;
  EditorState.Options.OptionMask = 0x1234;
  SaveDesktopCommand();
  const std::string file = ReadText(AppState.DesktopFileName);
  // Stops the test before the fixed offsets below are read: 22 bytes of signature, then the
  // options byte at index 22.
  ASSERT_GE(file.size(), 23u);
  EXPECT_EQ(file.substr(0, 22), DesktopSignature);
  EXPECT_EQ(file[22], goLoadDesktop | goBackupFiles);

  // From here to the load, what was saved is removed or overwritten, so that nothing left over
  // from before can satisfy the checks.
  WindowsGone();
  EditorState.GlobalOptions = 15;
  Palette() = palette;
  Framework.ColorIndexes.reset();
  ClearHistory();
  EditorState.Options = TEditorOptions();
  LoadDesktopCommand();
  T.Run();

  // Messages[0] is evaluated just when the check fails, that is when there is a message to show.
  EXPECT_TRUE(Messages.empty()) << Messages[0];
  EXPECT_EQ(saved,
            (std::vector<std::string>{"Untitled", Dir / "a.txt", Dir / "b.txt", Dir / "c.txt"}));
  EXPECT_EQ(Titles(), (std::vector<std::string>{Dir / "a.txt", Dir / "b.txt", Dir / "c.txt"}));
  auto* front = dynamic_cast<TTextEditWindow*>(T.App->DeskTop->Current);
  ASSERT_TRUE(front);
  EXPECT_EQ(front->GetBounds(), TRect(0, 0, 40, 10));
  EXPECT_EQ(front->Editor->Text.BlockStart(), 2);
  EXPECT_EQ(front->Editor->Text.BlockEnd(), 5);
  // The clipboard's window stays the one it was, hidden.
  ASSERT_TRUE(AppState.ClipWindow);
  // IndexOf gives SIZE_MAX for a view that is not in the desktop, so this checks that the pointer
  // still names one of its windows.
  EXPECT_EQ(T.App->DeskTop->IndexOf(AppState.ClipWindow) != SIZE_MAX, true);
  EXPECT_FALSE(AppState.ClipWindow->GetState(sfVisible));
  EXPECT_EQ(EditorState.GlobalOptions, goLoadDesktop | goBackupFiles);
  EXPECT_EQ(static_cast<uint8_t>(Palette()[0]), 0x1F);
  EXPECT_EQ(Palette().size(), palette.size());
  ASSERT_TRUE(Framework.ColorIndexes);
  EXPECT_EQ(Framework.ColorIndexes->GroupIndex, 2);
  EXPECT_EQ(HistoryStr(100, 0), "/tmp/x.txt");
  EXPECT_EQ(EditorState.Options.AutoWrap, 0);
  EXPECT_EQ(EditorState.Options.AutoIndent, 1);
  EXPECT_EQ(EditorState.Options.OptionMask, 0x1234u);
}

// The options byte in the file decides, not the options in force: the load starts with 15, finds
// goSaveDesktop without goLoadDesktop, and leaves windows and palette as they are.
TEST_F(DesktopTest, WithoutLoadDesktopOnlyTheOptionsComeBack) {
  Open("a.txt", TRect(0, 0, 40, 10));
  EditorState.GlobalOptions = goSaveDesktop;
  SaveDesktopCommand();
  WindowsGone();
  EditorState.GlobalOptions = 15;
  const std::string palette = Palette();
  // Changed after the save, so a palette taken from the file would show.
  Palette()[0] = 0x2E;
  LoadDesktopCommand();
  EXPECT_EQ(EditorState.GlobalOptions, goSaveDesktop);
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(static_cast<uint8_t>(Palette()[0]), 0x2E);
  EXPECT_TRUE(Messages.empty());
}

// The lost file is reported through the editor's prompt as epReadError, not in a message box, and
// does not count as damage to the desktop file. The missing window would have been the front one;
// the one behind it still comes back.
TEST_F(DesktopTest, AWindowWhoseFileIsGoneIsDroppedAndTheOthersCome) {
  Open("b.txt", TRect(0, 0, 40, 10));
  Open("a.txt", TRect(0, 0, 40, 10));
  SaveDesktopCommand();
  WindowsGone();
  std::filesystem::remove(Dir / "a.txt");
  LoadDesktopCommand();
  EXPECT_EQ(Titles(), std::vector<std::string>{Dir / "b.txt"});
  EXPECT_EQ(Prompt.Asked, (std::vector<TPromptLog::TRequest>{{epReadError, Dir / "a.txt"}}));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(DesktopTest, AKeptModifiedTextStopsTheRestoreAfterTheOptions) {
  SaveDesktopCommand();  // no windows
  TTextEditWindow* w = Open("a.txt", TRect(0, 0, 40, 10));
  w->Editor->Text.InsertChars("x", 1, false);
  Prompt.Answers = {cmCancel};
  // Not the 15 that was saved, so finding 15 afterwards proves that the options were read before
  // the prompt was cancelled. The text and the palette below show that the load went no further.
  EditorState.GlobalOptions = goLoadDesktop;
  Palette()[0] = 0x2E;
  LoadDesktopCommand();
  EXPECT_EQ(Prompt.Codes(), std::vector<int>{epSaveModified});
  EXPECT_EQ(Titles(), std::vector<std::string>{Dir / "a.txt"});
  EXPECT_EQ(EditorState.GlobalOptions, 15u);
  EXPECT_EQ(static_cast<uint8_t>(Palette()[0]), 0x2E);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(DesktopTest, WindowsSavedOnABiggerScreenAreRestoredInsideTheDesktop) {
  Open("full.txt", TRect(0, 0, 80, 23));
  Open("corner.txt", TRect(50, 15, 80, 23));
  Open("wide.txt", TRect(10, 2, 80, 8));
  // The desktop owns the window; the pointer returned serves to move it partly off the right edge,
  // from where the restore has to bring it back.
  TView* calc = T.App->InsertWindow(std::make_unique<TCalculator>());
  calc->MoveTo(56, 8);
  SaveDesktopCommand();
  WindowsGone();
  T.Driver.Resize(60, 20);
  T.Run();
  // The expected bounds below are worked out for this desktop. The calculator, 24 by 15, goes to
  // 60 - 24 = 36 and 18 - 15 = 3. The 70 columns of wide.txt shrink to 60 and start at 0, while
  // its rows already fit.
  ASSERT_EQ(T.App->DeskTop->Size, (TPoint{60, 18}));
  LoadDesktopCommand();
  std::vector<TRect> bounds;
  T.App->DeskTop->FirstThat([&](TView* v) {
    if (dynamic_cast<TWindow*>(v) && v->GetState(sfVisible)) bounds.push_back(v->GetBounds());
    return false;
  });
  // Moved in, and shrunk where they are too big; the calculator, of fixed
  // size, only moves.
  EXPECT_EQ(bounds, (std::vector<TRect>{TRect(36, 3, 60, 18), TRect(0, 2, 60, 8),
                                        TRect(30, 10, 60, 18), TRect(0, 0, 60, 18)}));
}

TEST_F(DesktopTest, AWindowZoomedOnABiggerScreenUnzoomsInsideTheDesktop) {
  // Zoomed before the save, so the file has to carry the bounds to return to as well as the zoomed
  // ones.
  Open("corner.txt", TRect(50, 15, 80, 23))->Zoom();
  SaveDesktopCommand();
  WindowsGone();
  T.Driver.Resize(60, 20);
  T.Run();
  LoadDesktopCommand();
  auto* w = dynamic_cast<TWindow*>(T.App->DeskTop->Current);
  ASSERT_NE(w, nullptr);
  // Zooming again goes back to the earlier bounds, fitted to the new desktop: 30 by 8 at (50, 15)
  // moves to 60 - 30 = 30 and 18 - 8 = 10.
  w->Zoom();
  EXPECT_EQ(w->GetBounds(), TRect(30, 10, 60, 18));
}

TEST_F(DesktopTest, BrokenFilesAreReported) {
  Open("a.txt", TRect(0, 0, 40, 10));
  HistoryAdd(100, "kept");
  SaveDesktopCommand();
  const std::string good = ReadText(AppState.DesktopFileName);
  std::string badSignature = good;
  // One bit differs; the rest of the file is good, so the signature alone causes the refusal.
  badSignature[3] ^= 1;
  // Cut inside the palette: the window is back, the rest is not taken.
  const std::string cut = good.substr(0, good.size() - 100);
  // A file that fails part-way is kept aside, and that is said at start-up too.
  const std::string damaged =
      "\x03"
      "Error reading desktop file\n\x03It was kept as " +
      AppState.DesktopFileName + ".bad.";
  // A file without the full signature is refused and left in place; one that fails after it is
  // moved to ".bad". In the texts "\x03" stands as a literal of its own before E and C, which are
  // hex digits and would otherwise be read as part of the escape.
  struct TCase {
    const char* Name;
    std::optional<std::string> Bytes;  // none: no file
    bool AtStartup;
    std::vector<std::string> Expected;
    size_t Windows;
    bool Kept;  // moved to ".bad"
  } cases[] = {
      {"missing",
       std::nullopt,
       false,
       {"\x03"
        "Could not open desktop file"},
       0,
       false},
      {"signature",
       badSignature,
       false,
       {"\x03"
        "Error: Invalid Desktop file."},
       0,
       false},
      {"short",
       good.substr(0, 10),
       true,
       {"\x03"
        "Error: Invalid Desktop file."},
       0,
       false},
      {"no options byte", good.substr(0, 22), false, {damaged}, 0, true},
      {"cut", cut, false, {damaged}, 1, true},
      {"cut at start-up", cut, true, {damaged}, 1, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each row starts from the same state, since the row before has loaded windows, perhaps
    // emptied the history and saved a new desktop file. Adding "kept" again when it is already
    // listed still leaves one entry.
    WindowsGone();
    Messages.clear();
    EditorState.GlobalOptions = 15;
    EditorState.Options.AutoWrap = 0;
    HistoryAdd(100, "kept");
    std::filesystem::remove(AppState.DesktopFileName);
    std::filesystem::remove(AppState.DesktopFileName + ".bad");
    if (c.Bytes) WriteText(AppState.DesktopFileName, *c.Bytes);
    AppState.LoadingAtStartup = c.AtStartup;
    LoadDesktopCommand();
    // The load resets the flag itself, on the failing paths as well.
    EXPECT_FALSE(AppState.LoadingAtStartup);
    EXPECT_EQ(Messages, c.Expected);
    EXPECT_EQ(Titles().size(), c.Windows);
    EXPECT_EQ(EditorState.GlobalOptions, 15u);
    EXPECT_EQ(EditorState.Options.AutoWrap, 0);
    // A read error past the views empties the history lists.
    EXPECT_EQ(HistoryCount(100), c.Windows ? 0 : 1);
    // The next save writes a new file and leaves the damaged one alone.
    SaveDesktopCommand();
    if (c.Kept) {
      EXPECT_EQ(ReadText(AppState.DesktopFileName + ".bad"), *c.Bytes);
    }
    EXPECT_EQ(std::filesystem::exists(AppState.DesktopFileName + ".bad"), c.Kept);
  }
}

// A hostile file: too long a palette and too long a history.
TEST_F(DesktopTest, OversizedFieldsStayInsideTheirBlocks) {
  // Builds the file field by field in the order the load reads it: signature, options, a null in
  // place of the windows, palette, and later the history with its length in front.
  TMemoryStream s;
  s.Write(DesktopSignature.data(), DesktopSignature.size());
  s.Write8(15);
  s.Put(nullptr);
  s.WriteStr(std::string(200, '\x4E'));
  s.Write8(0);
  s.Write32(HistoryBlockSize + 1);
  s.Write(std::string(HistoryBlockSize + 1, '\x01').data(), HistoryBlockSize + 1);
  WriteText(AppState.DesktopFileName, s.Bytes());
  const size_t size = Palette().size();
  LoadDesktopCommand();
  // The palette keeps its size and takes just as many of the 200 bytes as fit. The history, one
  // byte over its block, is refused whole and leaves the lists empty.
  EXPECT_EQ(Palette(), std::string(size, '\x4E'));
  EXPECT_EQ(HistoryBytes().size(), 0u);
  ASSERT_EQ(Messages.size(), 1u);
  // 28 characters are the control byte, the 26 of the first line and the newline; the rest would
  // name the file in the temporary directory.
  EXPECT_EQ(Messages[0].substr(0, 28),
            "\x03"
            "Error reading desktop file\n");
}

// A view whose type the stream cannot store; a single one on the desktop makes the whole save
// fail.
struct TUnstorable : TView {
  TUnstorable() : TView(TRect(0, 0, 1, 1)) {}
  uint32_t StreamType() const override { return 0xBAD; }
};

TEST_F(DesktopTest, AFailedSaveKeepsThePreviousFile) {
  SaveDesktopCommand();
  const std::string before = ReadText(AppState.DesktopFileName);
  T.App->DeskTop->Insert(std::make_unique<TUnstorable>());
  SaveDesktopCommand();
  EXPECT_EQ(ReadText(AppState.DesktopFileName), before);
  EXPECT_EQ(Messages, std::vector<std::string>{"Could not create QUARNPAD.DSK."});
  // A directory that is not there.
  Messages.clear();
  AppState.DesktopFileName = Dir / "none/QUARNPAD.DSK";
  SaveDesktopCommand();
  EXPECT_EQ(Messages, std::vector<std::string>{"Could not create QUARNPAD.DSK."});
  EXPECT_EQ(std::filesystem::directory_iterator(Dir.Path)->path().filename(), "QUARNPAD.DSK");
}

// The owner's missing write bit keeps the file even where it could be written
// (as root), and says nothing.
TEST_F(DesktopTest, AReadOnlyDesktopFileIsKeptSilently) {
  SaveDesktopCommand();
  const std::string before = ReadText(AppState.DesktopFileName);
  ::chmod(AppState.DesktopFileName.c_str(), 0444);
  // Without a new window the file would read the same whether the save wrote it or not.
  Open("a.txt", TRect(0, 0, 30, 10));
  SaveDesktopCommand();
  EXPECT_EQ(ReadText(AppState.DesktopFileName), before);
  EXPECT_TRUE(Messages.empty());
}

// A full disk keeps the old desktop and palette files whole, with the messages
// of a failed save.
TEST_F(DesktopTest, AFullDiskKeepsTheOldSettingsFiles) {
  SaveDesktopCommand();
  SavePaletteFile(Dir / "x.PAL");
  const std::string desktop = ReadText(AppState.DesktopFileName);
  const std::string palette = ReadText(Dir / "x.PAL");
  Open("a.txt", TRect(0, 0, 30, 10));
  // Together with the window opened above, this gives both files new contents, so an overwrite
  // would be noticed.
  Palette()[1] = '\x7f';
  sys::FailWritesAfter(10);
  SaveDesktopCommand();
  SavePaletteFile(Dir / "x.PAL");
  // Lifts the fault again, so that it covers just the two saves.
  sys::FailWritesAfter(-1);
  EXPECT_EQ(ReadText(AppState.DesktopFileName), desktop);
  EXPECT_EQ(ReadText(Dir / "x.PAL"), palette);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Could not create QUARNPAD.DSK.",
                                                "Could not create file palette"}));
}

}  // namespace
