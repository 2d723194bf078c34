#include "MenuFixture.h"

namespace {
// Left edges of the titles: File, Edit, Search, Service, Windows, Options.
constexpr int TitleX[] = {1, 7, 13, 21, 30, 39};
}  // namespace

TEST_F(MenuTest, BarShowsTheSixTitles) {
  Run();
  // The titles take 47 columns and the 33 blanks fill the row up to 80. Each word starts one
  // column to the right of its TitleX value.
  EXPECT_EQ(drv.Text(0),
            std::string("  File  Edit  Search  Service  Windows  Options") + std::string(33, ' '));
  EXPECT_EQ(drv.Attr(2, 0), AppAttr(4));  // the F of File is a shortcut letter
  EXPECT_EQ(drv.Attr(3, 0), AppAttr(2));
}

TEST_F(MenuTest, F9OpensTheFileBoxAndEscClosesBoxThenBar) {
  bool boxSeen = false, barOnly = false;
  drv.Press("F9").Then([&] {
    const std::vector<std::string> rows = {
        "+---------------+", "| New     Alt-N |", "| Open...    F3 |", "| Save       F2 |",
        "| Save as...    |", "| Save all      |", "+---------------+", "| Change dir... |",
        "| OS/2 shell    |", "| Exit      F10 |", "+---------------+"};
    for (size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(Cells(1, 1 + static_cast<int>(i), 17), rows[i]) << "row " << i + 1;
    EXPECT_EQ(drv.Attr(2, 2), AppAttr(5));  // New is highlighted
    EXPECT_EQ(drv.Attr(3, 0), AppAttr(5));  // and so is the File title
    boxSeen = true;
  });
  drv.Press("Esc").Then([&] {
    // Row 1 held the top border, so a missing corner means the box is gone, while the title keeps
    // its selected colour until the second Esc.
    EXPECT_EQ(Cells(1, 1, 17).find('+'), std::string::npos);
    EXPECT_EQ(drv.Attr(3, 0), AppAttr(5));
    barOnly = true;
  });
  drv.Press("Esc");
  Run();
  EXPECT_TRUE(boxSeen && barOnly);
  EXPECT_EQ(drv.Attr(3, 0), AppAttr(2));
  EXPECT_TRUE(app.Commands.empty());
}

TEST_F(MenuTest, AltLetterOpensItsMenuFromAnywhere) {
  struct {
    const char* keys;
    int title;
    const char* firstItem;
  } cases[] = {{"Alt-F", 0, "| New"},     {"Alt-E", 1, "| Undo"}, {"Alt-S", 2, "| Find..."},
               {"Alt-C", 3, "| Convert"}, {"Alt-W", 4, "| Tile"}, {"Alt-O", 5, "| Colors..."}};
  for (const auto& c : cases) {
    std::string first = c.firstItem;
    drv.Press(c.keys).Then([&, first] {
      // Row 2 is the first item, below the border in row 1; only as many cells are read as the
      // expected text has.
      EXPECT_EQ(Cells(TitleX[c.title], 2, static_cast<int>(first.size())), first) << c.keys;
    });
    drv.Press("Esc Esc");
    // Run has to stay inside the loop: the callback reads c by reference and must be called while
    // this case is current.
    Run();
  }
}

TEST_F(MenuTest, LeftAndRightMoveBetweenMenusAndWrap) {
  drv.Press("F9 Right").Then([&] { EXPECT_EQ(Cells(TitleX[1], 2, 6), "| Undo"); });
  // From Edit, the first Left reaches File and the second wraps to Options. Ten cells cut the last
  // dot off "Colors...".
  drv.Press("Left Left").Then([&] { EXPECT_EQ(Cells(TitleX[5], 2, 10), "| Colors.."); });
  drv.Press("Right").Then([&] { EXPECT_EQ(Cells(TitleX[0], 2, 5), "| New"); });
  drv.Press("Esc Esc");
  Run();
}

TEST_F(MenuTest, ClickOnTitleOpensItsBoxAndClickOutsideCloses) {
  drv.Click(TitleX[4] + 2, 0).Then([&] { EXPECT_EQ(Cells(TitleX[4], 2, 6), "| Tile"); });
  drv.Click(70, 12).Then([&] { EXPECT_NE(Cells(TitleX[4], 2, 6), "| Tile"); });
  Run();
  EXPECT_EQ(drv.Attr(TitleX[4] + 2, 0), AppAttr(2));
  EXPECT_TRUE(app.Commands.empty());
}

TEST_F(MenuTest, DragFromTitleToItemChoosesIt) {
  // The box's border is in row 1 and New in row 2, so releasing in row 3 lands on Open.
  drv.Drag({3, 0}, {5, 3});  // File, down to Open...
  Run();
  EXPECT_EQ(app.Commands, std::vector<uint16_t>{cmOpen});
}

TEST_F(MenuTest, ChosenItemPutsItsCommandIntoTheQueue) {
  drv.Press("F9 Down Enter");    // File, Open...
  // The letter alone chooses the item; no Enter is needed.
  drv.Press("Alt-W n");          // Windows, Next
  drv.Press("Alt-O End Enter");  // Options, Retrieve configuration
  Run();
  EXPECT_EQ(app.Commands, (std::vector<uint16_t>{cmOpen, cmNext, cmLoadDesktop}));
}

TEST_F(MenuTest, PastedTextDrivesNoMenu) {
  drv.Press("F9");
  // Typed, Down and Enter would choose Open. Here kbInsState marks the keys as pasted, and the
  // open menu must ignore them.
  for (uint16_t code : {uint16_t('o'), uint16_t(kbDown), uint16_t(kbEnter)})
    drv.Post(TEvent::Key(code, kbInsState));
  drv.Press("Esc Esc");
  Run();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(app.Commands.empty()) << app.Commands.front();
}

TEST_F(MenuTest, DisabledItemIsDimmedCannotBeChosenAndItsHotKeyIsDead) {
  drv.Press("Alt-E").Then([&] {
    EXPECT_EQ(drv.Attr(TitleX[1] + 2, 2), AppAttr(6));  // Undo, highlighted and disabled
    EXPECT_EQ(drv.Attr(TitleX[1] + 2, 3), AppAttr(3));  // Redo
    EXPECT_EQ(drv.Attr(TitleX[1] + 2, 5), AppAttr(3));  // Cut
  });
  drv.Press("Enter t Down Down").Then([&] {
    EXPECT_EQ(Cells(TitleX[1], 2, 6), "| Undo");  // still open
  });
  drv.Press("Esc Esc Shift-Del Alt-Backspace Alt-R F7");
  Run();
  EXPECT_TRUE(app.Commands.empty());

  TView::EnableCommand(cmCut);
  drv.Wait(100).Then([&] { app.Flush(); });
  Run();
  // Cut is highlighted again (the box remembers its item) and no longer dimmed.
  drv.Press("Alt-E").Then([&] { EXPECT_EQ(drv.Attr(TitleX[1] + 2, 5), AppAttr(5)); });
  drv.Press("Esc Esc Shift-Del");
  Run();
  EXPECT_EQ(app.Commands, std::vector<uint16_t>{cmCut});
}

// In the Russian layout a letter picks a title or an item by its key.
TEST_F(MenuTest, RussianLettersChooseByTheirKeys) {
  drv.Press("Alt-W").Type("т");    // Windows, Next (the N key)
  drv.Press("Alt-O").Type("Ы");    // Options, Save configuration (S)
  drv.Press("F9").Type("щ");       // File, Open... (O)
  drv.Press("F9 Esc").Type("цт");  // no box open: W picks Windows
  Run();
  EXPECT_EQ(app.Commands, (std::vector<uint16_t>{cmNext, cmSaveDesktop, cmOpen, cmNext}));
}

// Options has two "S" items; while Spelling options is dimmed its letter
// passes on to Save configuration, and comes back when it is enabled.
TEST_F(MenuTest, LetterOfADisabledItemFallsToTheNextWithIt) {
  drv.Press("Alt-O s");
  Run();
  EXPECT_EQ(app.Commands, std::vector<uint16_t>{cmSaveDesktop});
  app.Commands.clear();
  TView::EnableCommand(cmSpellOptions);
  drv.Press("Alt-O s");
  Run();
  EXPECT_EQ(app.Commands, std::vector<uint16_t>{cmSpellOptions});
}

// A focused view gets a key before the menu's hot key.
TEST_F(MenuTest, HotKeysWaitForTheFocusedView) {
  struct TEater : TView {
    using TView::TView;
    void HandleEvent(TEvent& e) override {
      if (e.What == evKeyDown && e.KeyDown.KeyCode == kbShiftF6) ClearEvent(e);
    }
  };
  // Without the eater all three hot keys work, which gives the second half its meaning.
  drv.Press("Shift-F6 Alt-F3 Shift-F5");
  Run();
  EXPECT_EQ(app.Commands, (std::vector<uint16_t>{cmPrev, cmClose, cmGlobalOptions}));

  app.Commands.clear();
  auto* eater = app.DeskTop->Make<TEater>(TRect(0, 0, 5, 5));
  // Set before Select, so that the view can take the focus.
  eater->Options |= ofSelectable;
  eater->Select();
  drv.Press("Shift-F6 Ctrl-F5");
  Run();
  // Shift-F6 was eaten, while Ctrl-F5, which the view leaves alone, still reached the menu.
  EXPECT_EQ(app.Commands, std::vector<uint16_t>{cmResize});
}
