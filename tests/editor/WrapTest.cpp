// Auto wrap at the margin, and when editors take the options over.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorState.h"

namespace {

std::string Words(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "word ";
  return s;
}

// Text before (the cursor at "|"), keys typed with auto wrap on, text after.
struct TWrapCase {
  const char* Why;
  std::string Before;
  const char* Typed;
  bool AutoIndent;
  std::string After;
};

// Each case also runs with a far distance of 100, so that on the long lines
// the gap leaves a hole and the scans are remembered, which must change
// nothing, undo neither.
template <size_t N>
void CheckWrap(const TWrapCase (&cases)[N]) {
  for (const TWrapCase& c : cases)
    for (int32_t far : {1 << 16, 100}) {
      TEditorFixture f(c.Before);
      f.Editor->Text.SetFarDistance(far);
      f.Editor->AutoWrap = true;
      f.Editor->AutoIndent = c.AutoIndent;
      f.Type(c.Typed);
      EXPECT_EQ(f.Shown(), c.After) << c.Why << ", far " << far;
      for (int undo = 0; undo < 100 && f.Editor->Text.CanUndo(); ++undo) f.Editor->Text.Undo();
      std::string before = c.Before;
      std::erase(before, '|');
      EXPECT_EQ(f.Editor->Text.String(), before) << c.Why << ", far " << far;
    }
}

TEST(Wrap, TypingPastTheMargin) {
  const TWrapCase cases[] = {
      // 14 words of five columns end at column 70; "ab" then crosses it.
      {"the word being typed moves", Words(14) + "|", "ab", false, Words(13) + "word\r\nab|"},
      {"a blank breaks there", Words(13) + "abcde|", " z", false, Words(13) + "abcde\r\nz|"},
      {"indentation carried over", "  " + Words(13) + "wor|", "ds", true,
       "  " + Words(12) + "word\r\n  words|"},
      {"indentation not carried without auto indent", "  " + Words(13) + "wor|", "ds", false,
       "  " + Words(12) + "word\r\nwords|"},
      {"a blank after indentation", "  " + Words(13) + "abc|", " z", true,
       "  " + Words(13) + "abc\r\n  z|"},
      {"the one-word line grows unbroken", std::string(70, 'x') + "|", "y", false,
       std::string(70, 'x') + "y|"},
      {"the two-word line is not broken", "first " + std::string(64, 'x') + "|", "yz", false,
       "first " + std::string(64, 'x') + "yz|"},
      {"the first word after the indentation stays", "  " + std::string(68, 'x') + "|", "y", true,
       "  " + std::string(68, 'x') + "y|"},
      // The break position counts the tab as one: "word" ends at column 77
      // but at the count of 70, so it stays.
      {"a tab counts as one", std::string("\t") + Words(13) + "abcd|", "e", false,
       std::string("\t") + Words(12) + "word\r\nabcde|"},
      // Where the column is past the margin but the count is not, the word
      // being typed moves whole; it is never split at the cursor.
      {"a tab line never splits the word typed", std::string("\t") + Words(12) + "ab|", "cd", false,
       std::string("\t") + Words(11) + "word\r\nabcd|"},
      {"typing inside the line keeps the cursor", Words(14) + "|  end", "ab", false,
       Words(13) + "word\r\nab|  end"},
      {"blanks trimmed behind the cursor do not move it", Words(14) + "|x   ", "ab", false,
       Words(13) + "word\r\nab|x"},
  };
  CheckWrap(cases);
}

TEST(Wrap, TypingFarPastTheMarginOnALongLine) {
  // The cursor stands thousands of columns past the margin; the break still
  // falls at the last word that starts within the margin's count.
  const std::string xs(5000, 'x');
  const TWrapCase cases[] = {
      {"words: the line breaks at the margin", Words(1000) + "|", "a", false,
       Words(13) + "word\r\n" + Words(986) + "a|"},
      {"each key breaks off the next piece", Words(1000) + "|", "ab", false,
       Words(13) + "word\r\n" + Words(13) + "word\r\n" + Words(972) + "ab|"},
      {"indented words keep the indentation", "  " + Words(1000) + "|", "a", true,
       "  " + Words(12) + "word\r\n  " + Words(987) + "a|"},
      {"cursor inside the line", Words(500) + "|" + Words(500), "a", false,
       Words(13) + "word\r\n" + Words(486) + "a|" + Words(499) + "word"},
      {"one long word keeps the key", xs + "|", "y", false, xs + "y|"},
      {"a long word after the first stays", "first " + xs + "|", "y", false, "first " + xs + "y|"},
      {"a long word after two short ones moves", "ab cd " + xs + "|", "y", false,
       "ab cd\r\n" + xs + "y|"},
      {"no word starts within the margin", xs + " word|", "s", false, xs + " words|"},
      {"only the second word starts within it", "ab " + xs + " cd|", "e", false,
       "ab " + xs + " cde|"},
      {"long blanks before the word", std::string(5000, ' ') + "ab|", "c", false,
       std::string(5000, ' ') + "abc|"},
      {"long blanks before the word, auto indent", std::string(5000, ' ') + "ab|", "c", true,
       std::string(5000, ' ') + "abc|"},
      {"a blank typed at the end", Words(999) + "word|", " ", false,
       Words(13) + "word\r\n" + Words(985) + "word|"},
  };
  CheckWrap(cases);
}

// Long lines typed on, with undo and movements between: with the hole and
// the remembered scans (a far distance of 100) the text, the cursor and its
// column are after every key what they are without.
TEST(Wrap, ALongLineWrapsAlikeWithAndWithoutTheHole) {
  const std::string texts[] = {
      Words(1000) + "|",
      Words(1000) + "|\r\nnext line\r\n",
      "  " + Words(300) + "\t" + Words(700) + "|",
      Words(500) + "|" + Words(500),
  };
  const char* steps[] = {"Type abc de", "Keys Ctrl-U", "Type fghij klm", "Keys Up",
                         "Keys End",    "Type nop",    "Keys Ctrl-Q C",  "Type q rst",
                         "Keys Ctrl-U", "Keys Ctrl-U", "Type uvw xyz"};
  for (const std::string& text : texts) {
    TEditorFixture plain(text), holed(text);
    holed.Editor->Text.SetFarDistance(100);
    for (TEditorFixture* f : {&plain, &holed}) f->Editor->AutoWrap = f->Editor->AutoIndent = true;
    for (const std::string_view step : steps) {
      for (TEditorFixture* f : {&plain, &holed})
        if (step.starts_with("Type "))
          for (const char c : step.substr(5)) f->Type(std::string(1, c));
        else
          f->Keys(step.substr(5));
      ASSERT_EQ(holed.Shown(), plain.Shown()) << step;
      ASSERT_EQ(holed.Editor->CursorPoint(), plain.Editor->CursorPoint()) << step;
    }
    EXPECT_GT(plain.Editor->Text.LineCount(), 8) << "the keys broke the line";
  }
}

TEST(Wrap, ALongWordLineIsSearchedAgainWhereItChanged) {
  // The wrap remembers that the line is one word; a change before the
  // cursor makes it look again from there.
  const std::string xs(3000, 'x');
  TEditorFixture f(xs + "|");
  f.Editor->AutoWrap = true;
  f.Type("yy");
  EXPECT_EQ(f.Shown(), xs + "yy|");
  f.Editor->Text.SetBlock(2000, 2000, false);
  f.Type(" ");  // far past the margin: the blank is kept, the line is not broken
  f.Editor->Text.SetBlock(f.Editor->Text.TextLength(), f.Editor->Text.TextLength(), false);
  f.Type("y");  // a second word now, starting past the margin: still unbroken
  EXPECT_EQ(f.Shown(), xs.substr(0, 2000) + " " + xs.substr(2000) + "yyy|");
}

TEST(Wrap, ALongLineWithoutBlankLosesNoLetter) {
  // Where the line cannot be broken, a typed blank stays like any other key:
  // the next word is never glued to the line's last one.
  const std::string xs(100, 'x');
  const TWrapCase cases[] = {
      {"one word, blank then word", xs + "|", "Q S", false, xs + "Q S|"},
      {"one word, two blanks", xs + "|", "  ", false, xs + "  |"},
      {"indented word", "  " + xs + "|", " S", true, "  " + xs + " S|"},
      {"a long second word", "first " + xs + "|", " S", false, "first " + xs + " S|"},
  };
  CheckWrap(cases);
  // Nor does a line of one long first word gain empty lines above it.
  TEditorFixture g(std::string(75, 'x') + " |");
  g.Editor->AutoWrap = true;
  g.Type("ab");
  EXPECT_EQ(g.Editor->Text.CountLineBreaksIn(0, g.Editor->Text.TextLength()), 0);
}

TEST(Options, TakenAtTheNextTypedCharacterWhenTheMaskChanged) {
  TEditorFixture f("|");
  EXPECT_FALSE(f.Editor->AutoBrackets);  // switched off by the fixture
  f.Type("(");
  EXPECT_EQ(f.Shown(), "(|");  // mask unchanged: the editor keeps its own flags
  EditorState.Options.OptionMask = EditorState.Options.ComputeMask() | 0x200;
  EditorState.Options.CursorThroughTabs = 1;
  f.Type("(");
  EXPECT_TRUE(f.Editor->AutoBrackets);
  EXPECT_TRUE(f.Editor->CursorThroughTabs);
  EXPECT_EQ(f.Editor->WrapMargin, 70);
  EXPECT_EQ(f.Shown(), "(()|");
}

}  // namespace
