// The global options dialog: Shift-F5 opens it; Cancel is the default; OK
// rings the bell and keeps the choice.
#include <gtest/gtest.h>

#include "app/QuarnApp.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "support/HeadlessApp.h"

namespace {

struct GlobalOptionsTest : ::testing::Test {
  GlobalOptionsTest() { EditorState.GlobalOptions = 15; }
  ~GlobalOptionsTest() override { EditorState.GlobalOptions = 15; }
  THeadlessApp<TQuarnApp> T;
};

TEST_F(GlobalOptionsTest, ShowsTheOptionsAndEnterCancels) {
  std::string screen;
  T.Driver.Press("Shift-F5").Then([&] { screen = T.Driver.Screen(); }).Press("Space Enter");
  T.Run();
  for (const char* text :
       {"Global options of editor:", "[X] Create backup files", "[X] Load desktop on startup",
        "[X] Save desktop on exit", "[X] Confirm on exit", "OK", "Cancel", "Help"})
    EXPECT_NE(screen.find(text), std::string::npos) << text;
  EXPECT_EQ(EditorState.GlobalOptions, 15u);  // Enter pressed the default Cancel
  EXPECT_EQ(T.Driver.BellCount(), 0);
}

TEST_F(GlobalOptionsTest, OkRingsTheBellAndStoresTheBoxes) {
  T.Driver.Press("Shift-F5 Down Down Down Space Alt-O");  // Confirm on exit off
  T.Run();
  EXPECT_EQ(EditorState.GlobalOptions, 7u);
  EXPECT_EQ(T.Driver.BellCount(), 1);
  T.Driver.Press("F10");  // no question any more
  T.Run();
  EXPECT_EQ(T.App->EndState, cmQuit);
}

}  // namespace
