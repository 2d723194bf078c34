// Auto wrap at the margin, and when editors take the options over.
#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace {

std::string Words(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "word ";
  return s;
}

TEST(Wrap, TypingPastTheMarginMovesTheWord) {
  // 14 words of five columns end at column 70; "ab" then crosses it.
  TEditorFixture f(Words(14) + "|");
  f.Editor->AutoWrap = true;
  f.Type("ab");
  EXPECT_EQ(f.Shown(), Words(13) + "word\r\nab|");
}

TEST(Wrap, IndentedLineKeepsItsIndentation) {
  TEditorFixture f("  " + Words(13) + "wor|");
  f.Editor->AutoWrap = f.Editor->AutoIndent = true;
  f.Type("ds");
  EXPECT_EQ(f.Shown(), "  " + Words(12) + "word\r\n  words|");
}

TEST(Wrap, OneWordLineCannotGrowPastTheMargin) {
  TEditorFixture f(std::string(70, 'x') + "|");
  f.Editor->AutoWrap = true;
  f.Type("y");
  EXPECT_EQ(f.Shown(), std::string(70, 'x') + "|");
}

TEST(Wrap, TwoWordLineIsNotBroken) {
  std::string text = "first " + std::string(64, 'x');
  TEditorFixture f(text + "|");
  f.Editor->AutoWrap = true;
  f.Type("y");
  EXPECT_EQ(f.Shown(), text + "y|");
}

TEST(Options, TakenAtTheNextTypedCharacterWhenTheMaskChanged) {
  TEditorFixture f("|");
  EXPECT_FALSE(f.Editor->AutoBrackets);  // switched off by the fixture
  f.Type("(");
  EXPECT_EQ(f.Shown(), "(|");  // mask unchanged: the editor keeps its own flags
  EditorOptions.OptionMask = EditorOptions.ComputeMask() | 0x200;
  EditorOptions.CursorThroughTabs = 1;
  f.Type("(");
  EXPECT_TRUE(f.Editor->AutoBrackets);
  EXPECT_TRUE(f.Editor->CursorThroughTabs);
  EXPECT_EQ(f.Editor->WrapMargin, 70);
  EXPECT_EQ(f.Shown(), "(()|");
}

}  // namespace
