#include <gtest/gtest.h>

#include <vector>

#include "editor/EditorState.h"
#include "editor/SearchState.h"
#include "spell/SpellCheck.h"
#include "spell/SpellFixture.h"
#include "spell/SpellOptions.h"
#include "spell/SpellState.h"

namespace {

// Answers from a list (Skip once it runs out) and records what was asked,
// with the text the editor had selected at the time.
struct TScriptedAsk {
  std::vector<TSpellAnswer> Answers;
  std::vector<std::string> Asked;
  std::vector<std::string> Selected;
  std::vector<int> Counts;
  TTextEditor* Editor = nullptr;

  TSpellAsk Ask() {
    return [this](std::string_view w, int count) {
      Asked.emplace_back(w);
      Counts.push_back(count);
      Selected.push_back(Editor->Text.String().substr(
          static_cast<size_t>(Editor->Text.BlockStart()),
          static_cast<size_t>(Editor->Text.BlockEnd() - Editor->Text.BlockStart())));
      EXPECT_EQ(Editor->Text.CursorOffset(), Editor->Text.BlockStart());
      if (Answers.empty()) return TSpellAnswer{TSpellOutcome::Skip, {}};
      TSpellAnswer a = Answers.front();
      Answers.erase(Answers.begin());
      return a;
    };
  }
};

std::vector<std::string> AskedIn(std::string_view text, uint32_t options = 60) {
  TSpellFixture f(text);
  EditorState.SpellOptions = options;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  CheckSpelling(*f.Editor, ask.Ask());
  return ask.Asked;
}

using Words = std::vector<std::string>;

TEST(CheckSpelling, CutsTokensAndAppliesTheSkipRules) {
  // The default options less the Latin letter rule, so that Latin words are checked.
  const uint32_t latin = spoSkipCapitals | spoSkipNumbers;
  EXPECT_EQ(AskedIn("one two\r\nthree", latin), (Words{"one", "two", "three"}));  // last token too
  EXPECT_EQ(AskedIn("one\ttwo three", 0), (Words{"one\ttwo", "three"}));          // a tab joins
  EXPECT_EQ(AskedIn("one\ttwo three", latin), (Words{"three"}));
  EXPECT_EQ(AskedIn("word, (other), \"third\". last", latin),
            (Words{"word", "other", "third", "last"}));
  EXPECT_EQ(AskedIn("i.e. x - y -- 1990 (!)", latin), (Words{"x", "y"}));
  EXPECT_EQ(AskedIn("i.e. x2", 0), (Words{"i.e", "x2"}));
  EXPECT_EQ(AskedIn("  \r\n \n"), Words{});
  // Default options: capitals and Latin letters skip; a capitalised word is checked.
  EXPECT_EQ(AskedIn(Cp866("СССР слoво ёлка Слово"), 60 & ~spoSkipAliens),
            (Words{Cp866("слoво"), Cp866("ёлка"), Cp866("Слово")}));
  EXPECT_EQ(AskedIn(Cp866("СССР слoво ёлка Слово word")), (Words{Cp866("ёлка"), Cp866("Слово")}));
}

TEST(CheckSpelling, SelectsTheWordAndPassesTheCount) {
  TSpellFixture f(Cp866("(Слово), слово"));
  EditorState.SpellOptions = 0;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  ask.Answers = {{TSpellOutcome::Add, {}}};
  CheckSpelling(*f.Editor, ask.Ask());
  // The small form is the same key: asked once, then known.
  EXPECT_EQ(ask.Asked, (Words{Cp866("Слово")}));
  EXPECT_EQ(ask.Selected, (Words{Cp866("Слово")}));
  EXPECT_EQ(ask.Counts, (std::vector<int>{0}));
}

TEST(CheckSpelling, TheOfferedTokenIsWhollyInViewOnAMiddleLine) {
  // A word on line 41, first far to the right of the window, then near the
  // left edge: each time all of it shows, its line in the middle.
  std::string text;
  for (int i = 0; i < 40; ++i) text += "\r\n";
  text += std::string(120, ' ') + "far\r\nnear" + std::string(40, '\r');
  TSpellFixture f(text);
  EditorState.SpellOptions = 0;
  struct TShown {
    int32_t Left, Right, Line;
  };
  std::vector<TShown> shown;
  TTextEditor& e = *f.Editor;
  CheckSpelling(e, [&](std::string_view w, int) {
    const int32_t start = e.CursorPoint().X, end = start + static_cast<int32_t>(w.size());
    shown.push_back({start - e.ScrollPoint.X, e.ScrollPoint.X + e.Size.X - end,
                     e.CursorPoint().Y - e.ScrollPoint.Y});
    return TSpellAnswer{TSpellOutcome::Skip, {}};
  });
  ASSERT_EQ(shown.size(), 2u);
  for (const TShown& s : shown) {
    EXPECT_GE(s.Left, 0);   // the start is not scrolled off to the left
    EXPECT_GE(s.Right, 0);  // nor the end off to the right
    EXPECT_EQ(s.Line, e.Size.Y / 2);
  }
}

TEST(CheckSpelling, AddedWordsAreSavedAndKnownInLaterRuns) {
  TSpellFixture f("alpha beta alpha gamma");
  EditorState.SpellOptions = 0;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  ask.Answers = {{TSpellOutcome::Add, {}}, {TSpellOutcome::SkipAll, {}}};
  CheckSpelling(*f.Editor, ask.Ask());
  EXPECT_EQ(ask.Asked, (Words{"alpha", "beta", "gamma"}));
  EXPECT_EQ(ask.Counts, (std::vector<int>{0, 1, 1}));
  ASSERT_TRUE(std::filesystem::exists(f.File()));

  // The next run forgets Skip All but knows the added word, also after a restart.
  ResetDictionary();
  ask.Asked.clear();
  CheckSpelling(*f.Editor, ask.Ask());
  EXPECT_EQ(ask.Asked, (Words{"beta", "gamma"}));
}

TEST(CheckSpelling, CancelStopsAndSavesOnlyWhenWordsWereAdded) {
  {
    TSpellFixture f("one two three");
    EditorState.SpellOptions = 0;
    TScriptedAsk ask;
    ask.Editor = f.Editor;
    ask.Answers = {{TSpellOutcome::Skip, {}}, {TSpellOutcome::Cancel, {}}};
    CheckSpelling(*f.Editor, ask.Ask());
    EXPECT_EQ(ask.Asked, (Words{"one", "two"}));
    EXPECT_FALSE(std::filesystem::exists(f.File()));
    EXPECT_EQ(f.Editor->Text.BlockStart(), 4);  // the selection stays on the last word
    EXPECT_EQ(f.Editor->Text.BlockEnd(), 7);
  }
  {
    TSpellFixture f("one two three");
    EditorState.SpellOptions = 0;
    TScriptedAsk ask;
    ask.Editor = f.Editor;
    ask.Answers = {{TSpellOutcome::Add, {}}, {TSpellOutcome::Cancel, {}}};
    CheckSpelling(*f.Editor, ask.Ask());
    ResetDictionary();
    LoadDictionary();
    EXPECT_TRUE(SpellState.Dictionary->Contains("one"));
    EXPECT_EQ(SpellState.Dictionary->Count(), 1);
  }
}

TEST(CheckSpelling, ReplaceChangesTheWordAndChecksTheReplacement) {
  TSpellFixture f("teh, cat");
  EditorState.SpellOptions = 0;
  EditorState.SearchOptions = soPromptReplace;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  ask.Answers = {{TSpellOutcome::Replace, "the"}, {TSpellOutcome::Add, {}}};
  CheckSpelling(*f.Editor, ask.Ask());
  // The comma stays; the replacement was asked next.
  EXPECT_EQ(f.Editor->Text.String(), "the, cat");
  EXPECT_EQ(ask.Asked, (Words{"teh", "the", "cat"}));
  EXPECT_EQ(EditorState.SearchText, "teh");
  EXPECT_EQ(EditorState.ReplaceText, "the");
  EXPECT_EQ(EditorState.SearchOptions, soDoReplace);
}

TEST(CheckSpelling, EveryReplacementOfOneCheckIsUndoneAsOneStep) {
  TSpellFixture f("teh cat adn dog");
  EditorState.SpellOptions = 0;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  ask.Answers = {{TSpellOutcome::Replace, "the"}, {TSpellOutcome::Add, {}},
                 {TSpellOutcome::Add, {}},        {TSpellOutcome::Replace, "and"},
                 {TSpellOutcome::Add, {}},        {TSpellOutcome::Add, {}}};
  CheckSpelling(*f.Editor, ask.Ask());
  ASSERT_EQ(f.Editor->Text.String(), "the cat and dog");
  EXPECT_TRUE(f.Editor->Text.Undo());
  EXPECT_EQ(f.Editor->Text.String(), "teh cat adn dog");
  EXPECT_FALSE(f.Editor->Text.CanUndo());
  f.Editor->Text.Redo();
  EXPECT_EQ(f.Editor->Text.String(), "the cat and dog");
}

TEST(CheckSpelling, NoSelectLeavesTheWordUnselectedAndReplaceTakesTheWord) {
  TSpellFixture f("ok teh, cat");
  EditorState.SpellOptions = spoNoSelect;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  std::vector<int32_t> cursors;
  ask.Answers = {{TSpellOutcome::Add, {}}, {TSpellOutcome::Replace, "the"}};
  CheckSpelling(*f.Editor, [&](std::string_view w, int count) {
    cursors.push_back(f.Editor->Text.CursorOffset());
    return ask.Ask()(w, count);
  });
  EXPECT_EQ(ask.Selected, (Words{"", "", "", ""}));
  EXPECT_EQ(cursors, (std::vector<int32_t>{0, 3, 3, 8}));  // at each word's start
  EXPECT_EQ(f.Editor->Text.String(), "ok the, cat");
}

// What the check looks up in a token, and what Replace leaves of it.
TEST(CheckSpelling, RussianTokensAreLookedUpAndReplacedWithoutTheirPunctuation) {
  struct TCase {
    const char* Token;
    uint32_t Options;
    const char* LookedUp;  // "" when the token is passed over
    const char* NewWord;
    const char* Left;
  } cases[] = {
      {"вёсело", 60, "вёсело", "весело", "весело"},
      {"Ёлка", 60, "Ёлка", "Ель", "Ель"},
      {"-", 60, "", "", "-"},
      {"-", 0, "", "", "-"},
      // Code page 866 has no dash of its own: two hyphens or a box line stand in.
      {"--", 0, "", "", "--"},
      {"\xC4", 0, "", "", "\xC4"},  // the box line, in its code page 866 byte
      {"5-й", 60, "", "", "5-й"},
      {"5-й", 0, "5-й", "5-я", "5-я"},
      {"(слово),", 60, "слово", "дело", "(дело),"},
      {"грип!\"", 60, "грип", "грипп", "грипп!\""},
      // Nor has it guillemets: the quotes a code page 866 text uses.
      {"<<Привет>>", 60, "Привет", "Пока", "<<Пока>>"},
      {"\"Привет\".", 60, "Привет", "Пока", "\"Пока\"."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Token);
    TSpellFixture f(Cp866(c.Token));
    EditorState.SpellOptions = c.Options;
    TScriptedAsk ask;
    ask.Editor = f.Editor;
    ask.Answers = {{TSpellOutcome::Replace, Cp866(c.NewWord)}, {TSpellOutcome::Add, {}}};
    CheckSpelling(*f.Editor, ask.Ask());
    if (*c.LookedUp) {
      ASSERT_FALSE(ask.Asked.empty());
      EXPECT_EQ(ask.Asked.front(), Cp866(c.LookedUp));
      EXPECT_EQ(ask.Selected.front(), Cp866(c.LookedUp));  // the word alone is selected
    } else {
      EXPECT_EQ(ask.Asked, Words{});
    }
    EXPECT_EQ(f.Editor->Text.String(), Cp866(c.Left));
  }
}

TEST(CheckSpelling, ReplacementThatDoesNotFitLeavesTheToken) {
  TSpellFixture f("ab cd", 5);  // the base editor's buffer never grows
  EditorState.SpellOptions = 0;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  ask.Answers = {{TSpellOutcome::Replace, "longer"}};
  CheckSpelling(*f.Editor, ask.Ask());
  EXPECT_EQ(f.Editor->Text.String(), "ab cd");
  EXPECT_EQ(ask.Asked, (Words{"ab", "cd"}));
}

TEST(CheckSpelling, AutoAddTakesEveryWordWithoutAsking) {
  TSpellFixture f("one two one");
  EditorState.SpellOptions = spoAutoAdd;
  TScriptedAsk ask;
  ask.Editor = f.Editor;
  CheckSpelling(*f.Editor, ask.Ask());
  EXPECT_TRUE(ask.Asked.empty());
  ResetDictionary();
  LoadDictionary();
  EXPECT_EQ(SpellState.Dictionary->Count(), 2);
}

TEST(CheckSpelling, LongTokensAreNoWords) {
  EXPECT_EQ(AskedIn(std::string(256, 'a') + " " + std::string(255, 'b'), 0),
            (Words{std::string(255, 'b')}));
}

}  // namespace
