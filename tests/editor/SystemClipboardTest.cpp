// The system clipboard: blocks out through OSC 52 and the desktop's tool,
// the desktop's text in through its tool, converted both ways.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "editor/EditorCommands.h"
#include "editor/SystemClipboard.h"
#include "sys/StandInTools.h"
#include "tv/FrameworkState.h"
#include "tv/term/CodePages.h"
#include "tv/term/Osc52.h"

namespace {

std::string Osc52(const std::string& base64) { return "\x1b]52;c;" + base64 + "\a"; }

TEST(SystemClipboard, BlocksBecomeOsc52Sequences) {
  struct TCase {
    const char* What;
    std::string Block;  // CP866, as the buffer holds it
    std::string Utf8;
    std::string Sequence;
  } cases[] = {
      {"Cyrillic", "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0", "Привет, мир",
       Osc52("0J/RgNC40LLQtdGCLCDQvNC40YA=")},
      {"box characters, CR LF", "\xC9\xCD\xBB\r\n\xBA \xBA\r\n\xC8\xCD\xBC", "╔═╗\n║ ║\n╚═╝",
       Osc52("4pWU4pWQ4pWXCuKVkSDilZEK4pWa4pWQ4pWd")},
      {"empty lines, a lone CR, a tab", "a\r\nb\r\n\rc\td", "a\nb\n\nc\td", Osc52("YQpiCgpjCWQ=")},
      {"Yo and the numero sign", "\xF0\xF1 \xFC", "Ёё №", Osc52("0IHRkSDihJY=")},
      {"padding of one", "x\r\ny", "x\ny", Osc52("eAp5")},
      {"nothing: the sequence that clears", "", "", Osc52("")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(SystemClipboardText(c.Block, tfAsIs), c.Utf8);
    EXPECT_EQ(SystemClipboardSequence(c.Block, tfAsIs), c.Sequence);
    // A window in a form gives the same text: its form is that of its file.
    EXPECT_EQ(SystemClipboardText(c.Block, tfUtf8 | tfLf), c.Utf8);
  }
}

TEST(SystemClipboard, ABlockOverTheLimitIsRefused) {
  // The limit is the sequence's: 8 bytes around the base64 of the UTF-8 text.
  const std::size_t most = (Osc52Limit - 8) / 4 * 3;
  EXPECT_TRUE(SystemClipboardSequence(std::string(most, 'a'), tfAsIs));
  EXPECT_FALSE(SystemClipboardSequence(std::string(most + 1, 'a'), tfAsIs));
  // Cyrillic takes two bytes in UTF-8: half as many letters fit.
  EXPECT_TRUE(SystemClipboardSequence(std::string(most / 2, '\xA0'), tfAsIs));
  EXPECT_FALSE(SystemClipboardSequence(std::string(most / 2 + 1, '\xA0'), tfAsIs));
}

TEST(SystemClipboard, PastedTextIsConvertedAndReplacementsCounted) {
  struct TCase {
    const char* What;
    std::string Utf8;
    std::string Buffer;
    int Replaced;
  } cases[] = {
      {"Cyrillic with LF", "Да\nнет\n", "\x84\xA0\r\n\xAD\xA5\xE2\r\n", 0},
      {"CR LF stays one break", "a\r\nb", "a\r\nb", 0},
      {"quotes and dashes", "«Да» — “x” „y“ – z", "\"\x84\xA0\" - \"x\" \"y\" - z", 8},
      {"ellipsis, apostrophes, euro", "…’‘€", "...''EUR", 4},
      {"others and broken UTF-8", "a😀b\xD0", "a?b?", 2},
      {"box and no-break space", "╔\u00A0", "\xC9\xFF", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    int replaced = -1;
    EXPECT_EQ(SystemClipboardToBuffer(c.Utf8, tfAsIs, replaced), c.Buffer);
    EXPECT_EQ(replaced, c.Replaced);
  }
}

// A window whose form has stand-ins takes the characters they stand for and
// gives them back; what its code page lacks is replaced.
TEST(SystemClipboard, AWindowInAFormKeepsItsStandIns) {
  struct TCase {
    const char* What;
    uint8_t Form;
    std::string Utf8;
    int Replaced;
  } cases[] = {
      {"Windows-1251", tfWin1251 | tfLf, "«Да» — №1 … €\n", 0},
      {"UTF-8 with stand-ins", tfUtf8 | tfStandIns, "«Да» — №1 … €\n", 0},
      {"a box character Windows-1251 lacks", tfWin1251, "╔═╗ «", 3},
      {"KOI8-R has box characters, not the quotes", tfKoi8r, "╔═╗ «Да»", 2},
      {"UTF-8 without stand-ins", tfUtf8, "«Да»", 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    int replaced = -1;
    const std::string buffer = SystemClipboardToBuffer(c.Utf8, c.Form, replaced);
    EXPECT_EQ(replaced, c.Replaced);
    if (c.Replaced == 0) {
      EXPECT_EQ(SystemClipboardText(buffer, c.Form), c.Utf8);
    }
  }
  int replaced = -1;
  const std::string held = SystemClipboardToBuffer("«", tfWin1251, replaced);
  EXPECT_EQ(held, std::string(1, static_cast<char>(StandInCode(TCodePage::Win1251, U'«'))));
  EXPECT_NE(SystemClipboardText(held, tfAsIs), "«") << "without a form the code is itself";
  EXPECT_EQ(SystemClipboardToBuffer("╔═╗ «", tfWin1251, replaced), "??? " + held);
}

// An editor with stand-in tools under X and the message boxes it shows.
struct TClipboardFixture : TEditorFixture {
  explicit TClipboardFixture(std::string_view text) : TEditorFixture(text) {
    Tools.Display();
    Framework.MessageBoxHook = [this](std::string_view text, uint16_t) -> uint16_t {
      Messages.emplace_back(text);
      return cmOK;
    };
  }
  ~TClipboardFixture() { Framework.MessageBoxHook = nullptr; }

  TStandInTools Tools;
  std::vector<std::string> Messages;
};

TEST(SystemClipboard, CopyGoesToTheTerminalAndTheTool) {
  TClipboardFixture f("|\x8F\xE0\xA8\xA2\xA5\xE2\r\n\xAC\xA8\xE0\r\n");
  f.Tools.AddRecording("xclip");
  f.Keys("Ctrl-K B Down End");
  EXPECT_TRUE(TView::CommandEnabled(cmCopyToOS2Clip));
  f.App.Driver.TakeFrameBytes();
  f.Keys("Ctrl-Q T");
  EXPECT_EQ(f.App.Driver.TakeFrameBytes(), Osc52("0J/RgNC40LLQtdGCCtC80LjRgA=="));
  EXPECT_EQ(f.Tools.Read("xclip.in"), "Привет\nмир");
  EXPECT_FALSE(f.Editor->Text.BlockMarking) << "a copy ends block marking";
  EXPECT_TRUE(f.Messages.empty());

  // Without a block there is nothing to copy: the item is dimmed, the key does nothing.
  f.Keys("Ctrl-K H");
  EXPECT_FALSE(TView::CommandEnabled(cmCopyToOS2Clip));
  f.Keys("Ctrl-Q T");
  EXPECT_EQ(f.App.Driver.TakeFrameBytes(), "");
}

TEST(SystemClipboard, PasteThroughAStandInXclip) {
  TClipboardFixture f("<|old> end");
  f.Keys("Shift-Right Shift-Right Shift-Right");
  f.Tools.AddRecording("xclip", "«Привет» — мир\nдва");
  f.Keys("Ctrl-Q P");
  EXPECT_EQ(f.Tools.Read("xclip.args"), "-o\n-selection\nclipboard\n");
  // In place of the block, not selected, the cursor after it.
  EXPECT_EQ(f.Shown(), "<\"\x8F\xE0\xA8\xA2\xA5\xE2\" - \xAC\xA8\xE0\r\n\xA4\xA2\xA0|> end");
  ASSERT_EQ(f.Messages.size(), 1u);
  EXPECT_EQ(f.Messages[0], "3 characters that code page 866 lacks were replaced.");
  f.Keys("Ctrl-U");
  EXPECT_EQ(f.Editor->Text.String(), "<old> end") << "the paste is undone as one change";
}

// Typing and then pasting without a movement between: Undo takes back the
// paste alone, as it does a paste from the local clipboard.
TEST(SystemClipboard, PasteIsAStepOfItsOwn) {
  TClipboardFixture f("ab|");
  f.Tools.AddRecording("xclip", "XY");
  f.Type("cd");
  f.Keys("Ctrl-Q P");
  EXPECT_EQ(f.Shown(), "abcdXY|");
  f.Keys("Ctrl-U");
  EXPECT_EQ(f.Editor->Text.String(), "abcd");
  f.Keys("Ctrl-U");
  EXPECT_EQ(f.Editor->Text.String(), "ab");
  for (int i = 0; i < 2; ++i) f.App.Driver.Post(TEvent::Command(cmRedo));
  f.App.Run();
  EXPECT_EQ(f.Shown(), "abcdXY|");
}

TEST(SystemClipboard, PasteIsNotAutoIndentedOrWrapped) {
  TClipboardFixture f("    |");
  f.Editor->AutoIndent = f.Editor->AutoWrap = true;
  f.Editor->WrapMargin = 10;
  f.Tools.AddRecording("xclip", "one two three four five\nsix");
  f.Keys("Ctrl-Q P");
  EXPECT_EQ(f.Shown(), "    one two three four five\r\nsix|");
  EXPECT_TRUE(f.Messages.empty());
}

TEST(SystemClipboard, PasteFailuresLeaveTheText) {
  TClipboardFixture f("ab|c");
  // No tool to read the clipboard.
  f.Keys("Ctrl-Q P");
  ASSERT_EQ(f.Messages.size(), 1u);
  EXPECT_EQ(f.Messages[0],
            "Paste with the terminal's own paste key (for example Shift-Ins or Ctrl-Shift-V).");

  // A tool that never answers is ended after the time limit.
  f.Tools.Add("xclip", "exec /bin/sleep 30");
  const auto start = std::chrono::steady_clock::now();
  f.Keys("Ctrl-Q P");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(5));
  EXPECT_GE(took, std::chrono::milliseconds(1900));
  ASSERT_EQ(f.Messages.size(), 2u);
  EXPECT_EQ(f.Messages[1], "The system clipboard did not answer in time.");

  // An empty clipboard pastes nothing (a block would stay), and says so.
  f.Tools.Add("xclip", "exit 1");
  f.Keys("Ctrl-Q P");
  ASSERT_EQ(f.Messages.size(), 3u);
  EXPECT_EQ(f.Messages[2], "The system clipboard holds no text.");
  EXPECT_EQ(f.Shown(), "ab|c");
  EXPECT_FALSE(f.Editor->Text.Modified);
}

}  // namespace
