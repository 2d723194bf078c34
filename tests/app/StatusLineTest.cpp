/*
 * Checks the status line through the menu fixture: its text and colours, its keys and mouse
 * clicks, and its answer to a changed command set. Scripted input is handled by Run, and the
 * results are read from row 24 and the recorded commands.
 */
#include "MenuFixture.h"

TEST_F(MenuTest, StatusLineShowsItsTextItems) {
  Run();
  const std::string text = " F2 Save  F3 Open  Alt-F3 Close  F5 Zoom  F6 Next  F9 Menu ";
  EXPECT_EQ(drv.Text(24), text + std::string(80 - text.size(), ' '));
  EXPECT_EQ(drv.Attr(1, 24), AppAttr(3));   // F2 Save: cmSave is disabled
  EXPECT_EQ(drv.Attr(10, 24), AppAttr(4));  // the F3 shortcut
  EXPECT_EQ(drv.Attr(13, 24), AppAttr(2));  // "Open"
}

TEST_F(MenuTest, StatusKeysProduceTheirCommandsWhileEnabled) {
  struct {
    const char* key;
    std::vector<uint16_t> commands;
  } cases[] = {{"Alt-X", {cmExit}}, {"F10", {cmExit}}, {"Ctrl-F5", {cmResize}},
               {"F3", {cmOpen}},    {"F5", {cmZoom}},  {"Alt-F3", {cmClose}},
               {"F2", {}}};  // cmSave is disabled
  for (const auto& c : cases) {
    // Commands pile up between runs, so each key starts with an empty list.
    app.Commands.clear();
    drv.Press(c.key);
    Run();
    EXPECT_EQ(app.Commands, c.commands) << c.key;
  }
}

TEST_F(MenuTest, StatusKeyClosesAnOpenMenuAndTakesEffect) {
  drv.Press("F9 Alt-X");
  Run();
  // The key must both leave the menu and still have its effect, not be swallowed by the open box.
  EXPECT_EQ(app.Commands, std::vector<uint16_t>{cmExit});
  EXPECT_EQ(drv.Attr(3, 0), AppAttr(2));
}

TEST_F(MenuTest, ClickOnStatusItemProducesItsCommand) {
  drv.Click(12, 24);  // F3 Open
  drv.Click(3, 24);   // F2 Save, disabled
  drv.Click(75, 24);  // no item
  Run();
  EXPECT_EQ(app.Commands, std::vector<uint16_t>{cmOpen});
}

TEST_F(MenuTest, CommandSetChangeRedrawsStatusAndMenu) {
  Run();
  TView::DisableCommand(cmOpen);
  drv.Wait(100);
  Run();
  EXPECT_EQ(drv.Attr(13, 24), AppAttr(3));
  // F3 must be dead now, and Open, in row 3 of the File box, dimmed as well.
  drv.Press("F3 Alt-F").Then([&] { EXPECT_EQ(drv.Attr(3, 3), AppAttr(3)); });
  drv.Press("Esc Esc");
  Run();
  EXPECT_TRUE(app.Commands.empty());
}
