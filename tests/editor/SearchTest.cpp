// Find, replace and search again, and the scans under them.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>

#include "EditorFixture.h"
#include "PromptScript.h"
#include "editor/EditorState.h"
#include "editor/Scan.h"
#include "editor/SearchState.h"
#include "editor/StdEditorPrompt.h"
#include "sys/StopSignals.h"
#include "tv/dialogs/MessageBox.h"

namespace {

// EditorState is shared by the tests of the program, so the search fields are reset both before
// and after use. Neither an earlier test's text nor this one's can leak into another search.
struct TSearchStateGuard {
  TSearchStateGuard() { Reset(); }
  ~TSearchStateGuard() { Reset(); }
  static void Reset() {
    EditorState.SearchText.clear();
    EditorState.ReplaceText.clear();
    EditorState.SearchOptions = soPromptReplace;
  }
};

// The plain reference for the two scans: returns the offset of the first match, or -1. Folding
// maps a to z onto A to Z by subtracting 32 (97 becomes 65) and leaves other bytes alone, those
// from 80h up included.
int64_t Naive(std::string_view block, std::string_view text, bool fold) {
  auto f = [fold](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return fold && c >= 'a' && c <= 'z' ? c - 32 : c;
  };
  // An empty text counts as not found, not as a match at 0; the scans have to agree with this.
  if (text.empty() || text.size() > block.size()) return -1;
  for (size_t i = 0; i + text.size() <= block.size(); ++i) {
    size_t k = 0;
    while (k < text.size() && f(block[i + k]) == f(text[k])) ++k;
    if (k == text.size()) return static_cast<int64_t>(i);
  }
  return -1;
}

TEST(SearchScan, CasesOfBothScans) {
  struct TCase {
    std::string Block, Text;
    // Offsets of the first match, -1 for none. In "xxABCabc" the exact scan has to pass ABC and
    // stop at 5, while the folded one stops at 2.
    int64_t Exact, Folded;
  };
  const TCase cases[] = {
      {"xxABCabc", "abc", 5, 2},
      {"abc", "", -1, -1},
      {"", "a", -1, -1},
      {"ab", "abc", -1, -1},
      {"abc", "abc", 0, 0},
      // Only Latin letters fold: '@' and '`', '[' and '{' differ in the same bit.
      {"`[", "@{", -1, -1},
      {"x@", "@", 1, 1},
      // Code page 866: capital A is 80h, small a is A0h; they never match.
      {"\xA0\xA1\xA2", "\x80\x81\x82", -1, -1},
      {"\x80\x81\x82", "\x80\x81\x82", 0, 0},
      {"aaaa", "aa", 0, 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ScanExact(c.Block.data(), std::ssize(c.Block), c.Text), c.Exact) << c.Block;
    EXPECT_EQ(ScanFolded(c.Block.data(), std::ssize(c.Block), c.Text), c.Folded) << c.Block;
  }
}

TEST(SearchScan, FoldedAgreesWithByteByByteOnRandomBlocks) {
  // Small alphabets make many candidates, also in the last sixteen bytes.
  std::mt19937 rng(7);
  // Besides letters in both cases, the alphabet has pairs that differ only in the bit 20h: @ and
  // `, [ and {, 80h and A0h. A scan that folded by dropping that bit for every byte would give
  // false matches here.
  const std::string alphabet = "aAbB@`[{ \x80\xA0";
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 79 for the block and from 1 to 4 for the text, so empty blocks and
    // blocks shorter than the text occur too.
    std::string block(rng() % 80, ' ');
    for (char& ch : block) ch = alphabet[rng() % alphabet.size()];
    std::string text(1 + rng() % 4, ' ');
    for (char& ch : text) ch = alphabet[rng() % alphabet.size()];
    // The text goes in as generated, in mixed case, so the scan has to fold both sides itself.
    ASSERT_EQ(ScanFolded(block.data(), std::ssize(block), text), Naive(block, text, true))
        << block << " / " << text;
    ASSERT_EQ(ScanExact(block.data(), std::ssize(block), text), Naive(block, text, false));
  }
}

struct TSearchFixture : TEditorFixture {
  using TEditorFixture::TEditorFixture;
  // A found text becomes the block with the cursor at its end, so the next call goes on behind it.
  bool Locate(std::string_view text, uint32_t options) { return Editor->LocateText(text, options); }
  // Building a fixture resets the search state, so a test sets its search text and options after
  // the fixture, and again after a second one.
  TSearchStateGuard State;
};

TEST(Search, WholeWordsTreatPunctuationAsWordCharacters) {
  struct TCase {
    const char* Text;
    bool Found;
  } cases[] = {
      {"|the end.", false},    {"|(end x", false}, {"|the end here", true},
      {"|the end\r\nx", true}, {"|the end", true}, {"|ends end", true},
  };
  for (const TCase& c : cases) {
    TSearchFixture f(c.Text);
    EXPECT_EQ(f.Locate("end", soCaseSensitive | soWholeWords), c.Found) << c.Text;
  }
  // The "end" at 0 is followed by an s and is refused; the search has to go on to the one at 5 and
  // not give up at the first candidate.
  TSearchFixture f("|ends end");
  f.Locate("end", soWholeWords);
  EXPECT_EQ(f.Shown(), "ends [end|]");
}

TEST(Search, FindsForwardWithoutOverlapOrWrapAround) {
  TSearchFixture f("aa|aa");
  EditorState.SearchText = "aa";
  // With no answers listed, each prompt gets cmCancel and is still recorded.
  TPromptScript prompts;
  f.Editor->RepeatSearch();
  EXPECT_EQ(f.Shown(), "aa[aa|]");
  f.Editor->RepeatSearch();  // nothing after the cursor; the start is not searched again
  EXPECT_EQ(prompts.Count(epNotFound), 1);

  TSearchFixture g("|aaaa");
  EditorState.SearchText = "aa";
  g.Editor->RepeatSearch();
  EXPECT_EQ(g.Shown(), "[aa|]aa");
  // The search starts at the cursor, 2, and not one behind the last match, so it takes 2 to 4 and
  // never the overlapping 1 to 3.
  g.Editor->RepeatSearch();
  EXPECT_EQ(g.Shown(), "aa[aa|]");
}

// The gap stays where the last change left it, also inside an occurrence.
TEST(Search, FindsAcrossTheGapWhereverItLies) {
  const std::string text = "ab cDef gh cdef";
  for (int32_t gap = 0; gap <= static_cast<int32_t>(text.size()); ++gap) {
    for (uint32_t options : {0u, soCaseSensitive}) {
      TTextEditor ed(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr, 64);
      SetText(ed, text);
      // An empty block at 1 puts the cursor before both occurrences. The gap is moved after this,
      // so that it lies exactly where the loop wants it when the search starts.
      ed.SetBlock(1, 1, false);
      ed.TextBuffer.MoveGap(gap);
      // Folded, cDef at 3 matches; case-sensitive, only the cdef at 11 does.
      const int32_t first = options ? 11 : 3;
      ASSERT_TRUE(ed.LocateText("cdef", options)) << gap;
      EXPECT_EQ(ed.BlockStart, first) << gap << " " << options;
      EXPECT_EQ(ed.BlockEnd, first + 4) << gap << " " << options;
      // The second search starts behind the first match. From 7 the folded one still finds 11;
      // from 15 the case-sensitive one has nothing left.
      EXPECT_EQ(ed.LocateText("cdef", options), first == 3) << gap << " " << options;
      EXPECT_EQ(ed.TextBuffer.GapOffset(), gap) << "a search moved the gap";
    }
  }
}

TEST(Search, CaseFoldingOnlyForLatinLetters) {
  TSearchFixture f("|x ABC \xA0\xA1");
  EXPECT_TRUE(f.Locate("abc", 0));
  EXPECT_FALSE(f.Locate("\x80\x81", 0));  // capitals do not find small Cyrillic letters
  EXPECT_FALSE(f.Locate("abc", soCaseSensitive));
}

TEST(Search, SearchAgainBeforeAnyFindReportsNotFound) {
  TSearchFixture f("|abc");
  TPromptScript prompts;
  // The fixture left the search text empty, and an empty text is never found, so the cursor stays
  // put.
  f.Editor->RepeatSearch();
  EXPECT_EQ(prompts.Asked, std::vector<int>{epNotFound});
  EXPECT_EQ(f.Shown(), "|abc");
}

TEST(Search, FindTakesTheDialogRecordAndDropsDoReplace) {
  TSearchFixture f("|one two");
  // Left over from an earlier replace. The dialog is given these options as they are; Find drops
  // soDoReplace only after OK, or it would replace what it finds.
  EditorState.SearchOptions = soDoReplace | soReplaceAll;
  TPromptScript prompts({cmOK});
  prompts.OnAsk = [](int request, void* info) {
    if (request != epFind) return;
    auto* rec = static_cast<TFindDialogRec*>(info);
    // A packed field cannot be bound to the reference EXPECT_EQ takes, hence the copy.
    const uint32_t options = rec->Options;  // the record is packed
    EXPECT_EQ(options, soDoReplace | soReplaceAll);
    rec->Find.Assign("TWO");
  };
  f.Editor->Find();
  EXPECT_EQ(EditorState.SearchText, "TWO");
  EXPECT_EQ(EditorState.SearchOptions, soReplaceAll);
  EXPECT_EQ(f.Shown(), "one [two|]");
  EXPECT_EQ(prompts.Asked, std::vector<int>{epFind});
}

TEST(Replace, AllWithoutPromptReplacesFromTheCursorAndNeverLoops) {
  TSearchFixture f("a a|a a");
  EditorState.SearchText = "a";
  EditorState.ReplaceText = "aa";  // contains the text searched for
  EditorState.SearchOptions = soDoReplace | soReplaceAll;
  TPromptScript prompts;
  f.Editor->RepeatSearch();
  // The search goes on behind each inserted text: the a at 3 becomes "aa", the cursor moves to 5,
  // and the next match is the a at 6. The "a a" before the cursor stays.
  EXPECT_EQ(f.Shown(), "a aaa aa|");
  EXPECT_TRUE(prompts.Asked.empty());  // a replace-all run ends silently
}

TEST(Replace, AllGoesOnPastReplacementsThatDoNotFit) {
  TSearchFixture f("|a a a", 5);  // the buffer holds the text and no more
  EditorState.SearchText = "a";
  EditorState.ReplaceText = "aa";
  EditorState.SearchOptions = soDoReplace | soReplaceAll;
  TPromptScript prompts;
  f.Editor->RepeatSearch();
  // Each replacement needs one byte more than the 5 there are. The script answers cmCancel, yet
  // the run goes on to the next match: three occurrences, three reports.
  EXPECT_EQ(prompts.Asked, (std::vector<int>{epNoMemory, epNoMemory, epNoMemory}));
  EXPECT_EQ(f.Editor->Text(), "a a a");
}

TEST(Replace, PromptAnswersYesNoCancel) {
  TSearchFixture f("|x1 x2 x3 x4");
  EditorState.SearchText = "x";
  EditorState.ReplaceText = "YY";
  EditorState.SearchOptions = soDoReplace | soReplaceAll | soPromptReplace;
  // One answer for each occurrence in turn: x1 and x3 are replaced, x2 is kept, x4 cancels.
  TPromptScript prompts({cmYes, cmNo, cmYes, cmCancel});
  std::vector<TPoint> points;
  prompts.OnAsk = [&](int request, void* info) {
    if (request == epConfirmReplace) points.push_back(*static_cast<TPoint*>(info));
  };
  f.Editor->RepeatSearch();
  // Cancel stops at once: the fourth stays selected, unchanged.
  EXPECT_EQ(f.Shown(), "YY1 x2 YY3 [x|]4");
  // The run has to end here if there were no questions, since points[0] is read below.
  ASSERT_EQ(points.size(), 4u);
  // The point is the cursor behind the found text, in screen coordinates.
  TPoint origin = f.Editor->MakeGlobal({0, 0});
  EXPECT_EQ(points[0].X, origin.X + 1);
  EXPECT_EQ(points[0].Y, origin.Y);
}

TEST(Replace, OneOccurrenceWithoutReplaceAll) {
  TSearchFixture f("|ab ab");
  // Matches "ab" because soCaseSensitive is not set; without soPromptReplace no question is asked.
  EditorState.SearchText = "AB";
  EditorState.ReplaceText = "c";
  EditorState.SearchOptions = soDoReplace;
  f.Editor->RepeatSearch();
  EXPECT_EQ(f.Shown(), "c| ab");
  f.Editor->Undo();  // one undoable insertion
  EXPECT_EQ(f.Editor->Text(), "ab ab");
}

TEST(Replace, ReplaceDialogAddsDoReplace) {
  TSearchFixture f("|a b a");
  TPromptScript prompts({cmOK});
  prompts.OnAsk = [](int request, void* info) {
    if (request != epReplace) return;
    auto* rec = static_cast<TReplaceDialogRec*>(info);
    rec->Find.Assign("a");
    rec->Replace.Assign("z");
    // soDoReplace is left out on purpose: Replace has to add it, or the text would only be found.
    // Without soPromptReplace the single cmOK is enough for both replacements.
    rec->Options = soReplaceAll;
  };
  f.Editor->Replace();
  EXPECT_EQ(f.Editor->Text(), "z b z");
  EXPECT_EQ(EditorState.SearchOptions, soReplaceAll | soDoReplace);
  EXPECT_EQ(EditorState.ReplaceText, "z");
}

TEST(SearchDialogs, FindAndReplaceThroughTheStandardPrompt) {
  TSearchFixture f("|one two one");
  TEditorPrompt saved = EditorState.Prompt;
  EditorState.Prompt = StdEditorPrompt;
  std::string screen;
  // The screen is read after the typing and before Enter closes the dialog. The input is queued
  // ahead because Find returns only when the dialog is done.
  f.App.Driver.Type("TWO").Then([&] {
    f.App.App->Flush();
    screen = f.App.Driver.Screen();
  });
  f.App.Driver.Press("Enter");
  f.Editor->Find();
  EXPECT_EQ(f.Shown(), "one [two|] one");
  for (const char* shown : {"Find", "Text to find", "[ ] Case sensitive", "[ ] Whole words only"})
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;

  // Find "one", new text "1", prompt on (the default), replace all; the
  // question is answered Yes once.
  int questions = 0;
  // Answers the question without a box on the screen, so it takes none of the queued keys. The
  // hook refers to the local counter and is removed before that goes out of scope.
  Framework.MessageBoxHook = [&](std::string_view text, uint16_t) -> uint16_t {
    EXPECT_EQ(text, "Replace this occurence?");
    ++questions;
    return cmYes;
  };
  // Tab leads to the new text and then to the boxes; three times Down reaches the fourth box, and
  // Space turns on replace all.
  f.App.Driver.Type("one").Press("Tab").Type("1").Press("Tab Down Down Down Space Enter");
  f.Editor->Replace();
  Framework.MessageBoxHook = nullptr;
  EditorState.Prompt = saved;
  // Find left the cursor behind "two", so the first "one" is not touched and a single question is
  // asked.
  EXPECT_EQ(f.Editor->Text(), "one two 1");
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(EditorState.SearchOptions, soPromptReplace | soReplaceAll | soDoReplace);
}

}  // namespace

// A replace-all over a long text stops for a recorded signal between two
// replacements, with the text whole for the stop's emergency copies.
TEST(SearchStop, ReplaceAllNoticesASignal) {
  // The statement runs in a child process, so the handlers, the stop action and the prompt set in
  // it need no restoring.
  EXPECT_EXIT(
      {
        TEditorFixture f(std::string(20000, 'a'), 1 << 20);
        TTextEditor* ed = f.Editor;
        sys::InstallStopHandlers();
        sys::SetStopAction(
            [ed](int) { std::fprintf(stderr, "stopped at %d bytes\n", ed->TextLength()); });
        int replaced = 0;
        EditorState.Prompt = [&](int code, void*) -> uint16_t {
          // The signal arrives during the third question, which is still answered Yes. That
          // replacement is completed and the run stops before the fourth: 20000 bytes plus one for
          // each of three replacements is 20003.
          if (code == epConfirmReplace && ++replaced == 3) ::raise(SIGHUP);
          return cmYes;
        };
        EditorState.SearchText = "a";
        EditorState.ReplaceText = "bb";
        EditorState.SearchOptions = soDoReplace | soReplaceAll | soPromptReplace;
        ed->RepeatSearch();
      },
      testing::KilledBySignal(SIGHUP), "stopped at 20003 bytes");
}
