// Goto line: the dialog, its range check and where the cursor and view end.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "tv/dialogs/MessageBox.h"

namespace {

std::string Lines(int count) {
  std::string s;
  for (int i = 1; i <= count; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

TEST(GotoLine, CursorToTheLineStartWithTheLineOnTop) {
  struct TCase {
    const char* Typed;
    std::string Expected;  // the text from the cursor on, cut to 8
    int32_t Top;
  } cases[] = {
      {"1", "line 1\r\n", 0},
      {"30", "line 30\r", 29},
      {"4x5", "line 45\r", 30},  // only digits can be typed; the last page is the limit
      {"999999999", "", 30},     // beyond the last line: the end of the text, the last page
  };
  for (const TCase& c : cases) {
    TEditorFixture f(Lines(50) + "|");  // 51 lines, 21 rows shown
    f.App.Driver.Type(c.Typed).Press("Enter");
    f.Editor->GotoLine();
    EXPECT_EQ(f.Editor->Text.String().substr(static_cast<size_t>(f.Editor->Text.CursorOffset()), 8),
              c.Expected)
        << c.Typed;
    EXPECT_FALSE(f.Editor->Text.HasBlock());
    EXPECT_EQ(f.Editor->ScrollPoint.Y, c.Top) << c.Typed;
    EXPECT_EQ(f.Editor->ScrollPoint.X, 0);
  }
}

TEST(GotoLine, ZeroOrEmptyIsRefusedAndTheDialogStaysOpen) {
  for (const char* typed : {"0", ""}) {
    TEditorFixture f(Lines(5) + "|");
    std::vector<std::string> boxes;
    Framework.MessageBoxHook = [&](std::string_view text, uint16_t) -> uint16_t {
      boxes.emplace_back(text);
      return cmOK;
    };
    bool stillOpen = false;
    f.App.Driver.Type(typed).Press("Enter").Then([&] {
      f.App.App->Flush();
      stillOpen = f.App.Driver.Screen().find("Goto line") != std::string::npos;
    });
    f.App.Driver.Press("Esc");
    f.Editor->GotoLine();
    Framework.MessageBoxHook = nullptr;
    EXPECT_EQ(boxes,
              std::vector<std::string>{"\x03Value field \"Goto line\" out of range 1-999999999"});
    EXPECT_EQ(f.App.Driver.BellCount(), 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(f.Editor->Text.CursorOffset(), f.Editor->Text.TextLength());  // cancelled: unchanged
  }
}

}  // namespace
