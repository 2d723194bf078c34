// Find, replace and search again, and the scans under them.
#include <gtest/gtest.h>

#include <array>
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
#include "tv/term/Cp866.h"

namespace {

// The search settings are global and outlive an editor. Resetting them at both ends keeps a test
// from inheriting them and from leaving its own behind. The options go back to soPromptReplace,
// not to 0, and the dialog test below counts on that box being on.
struct TSearchStateGuard {
  TSearchStateGuard() { Reset(); }
  ~TSearchStateGuard() { Reset(); }
  static void Reset() {
    EditorState.SearchText.clear();
    EditorState.ReplaceText.clear();
    EditorState.SearchOptions = soPromptReplace;
  }
};

// The literals here are UTF-8, while the editor and the scans work on CP866, where each letter is
// one byte. Expected offsets therefore count letters: "Стоит " puts the next word at 6.
std::string Cp866(std::string_view utf8) { return Utf8ToCp866(utf8); }

// The letters that match one another when the case does not count, written
// out apart from the scan's own table.
const char* const FoldGroups[] = {"Аа", "Бб", "Вв", "Гг", "Дд", "ЕеЁё", "Жж", "Зз", "Ии",
                                  "Йй", "Кк", "Лл", "Мм", "Нн", "Оо",   "Пп", "Рр", "Сс",
                                  "Тт", "Уу", "Фф", "Хх", "Цц", "Чч",   "Шш", "Щщ", "Ъъ",
                                  "Ыы", "Ьь", "Ээ", "Юю", "Яя", "Єє",   "Її", "Ўў"};

// Gives two bytes the same number exactly when they match without regard to case. Latin small
// letters take the code of their capital, 'a' (97) becoming 65. A Cyrillic group takes 256 plus
// the byte of its first letter, which lies above all plain byte values and so cannot collide with
// one. Е, е, Ё and ё share one number.
int Group(uint8_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  static const std::array<int, 256> groups = [] {
    std::array<int, 256> g{};
    for (size_t b = 0; b < 256; ++b) g[b] = static_cast<int>(b);
    for (const char* letters : FoldGroups)
      for (char b : Cp866(letters))
        g[static_cast<uint8_t>(b)] = 256 + static_cast<uint8_t>(Cp866(letters)[0]);
    return g;
  }();
  return groups[c];
}

// The plain reference search that the scans are measured against: it tries each position from the
// left and returns the first match. An empty text gives -1, as the scans are expected to do, and
// that check also keeps the loop from reporting a match at 0.
int64_t Naive(std::string_view block, std::string_view text, bool fold) {
  auto f = [fold](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return fold ? Group(c) : c;
  };
  if (text.empty() || text.size() > block.size()) return -1;
  // The bound is written as a sum, so the last start tried is block.size() - text.size() and
  // block[i + k] stays inside the block.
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
    int64_t Exact, Folded;
  };
  const TCase cases[] = {
      {"xxABCabc", "abc", 5, 2},
      {"abc", "", -1, -1},
      {"", "a", -1, -1},
      {"ab", "abc", -1, -1},
      {"abc", "abc", 0, 0},
      // Only letters fold: '@' and '`', '[' and '{' differ in the same bit.
      {"`[", "@{", -1, -1},
      {"x@", "@", 1, 1},
      {"aaaa", "aa", 0, 0},
      {Cp866("Стоит Внимание"), Cp866("внимание"), -1, 6},
      {Cp866("ПРИВЕТ привет"), Cp866("ПрИвЕт"), -1, 0},
      {Cp866("съешь ещё"), Cp866("ЕЩЕ"), -1, 6},
      {Cp866("Ёлка"), Cp866("елка"), -1, 0},
      {Cp866("ёлка"), Cp866("Ёлка"), -1, 0},
      {Cp866("Їжак і Євген"), Cp866("ЇЖАК"), -1, 0},
      {Cp866("є Ўў"), Cp866("ЄЎЎ"), -1, -1},
      {Cp866("Ўўх"), Cp866("ўЎХ"), -1, 0},
      // Letters of one shape stay apart: Latin e and Cyrillic е, и and й,
      // ь and ъ, ї and Latin i.
      {Cp866("e й ъ i"), Cp866("е"), -1, -1},
      {Cp866("и ь ї"), Cp866("ЙЪi"), -1, -1},
      // Pseudographics and signs between the letters are no letters.
      {"\xB0\xDB\xF8", "\xB0\xDB\xF8", 0, 0},
      {"\xD0\xF8", "\xB0\xF9", -1, -1},
  };
  for (const TCase& c : cases) {
    // Each case goes through both scans, so one row shows where they part: "abc" in "xxABCabc" is
    // at 5 exactly and at 2 folded.
    EXPECT_EQ(ScanExact(c.Block.data(), std::ssize(c.Block), c.Text), c.Exact)
        << Cp866ToUtf8(c.Block);
    EXPECT_EQ(ScanFolded(c.Block.data(), std::ssize(c.Block), c.Text), c.Folded)
        << Cp866ToUtf8(c.Block) << " / " << Cp866ToUtf8(c.Text);
  }
}

TEST(SearchScan, BothAgreeWithByteByByteOnRandomBlocks) {
  // Small alphabets make many candidates, also in the last sixteen bytes,
  // and long blocks of them make the scan give up its filter.
  std::mt19937 rng(7);
  const std::string alphabets[] = {"aAbB@`[{ \x80\xA0", Cp866("еЕёЁжЖ ."), Cp866("aеЁ"), "ab"};
  for (const std::string& alphabet : alphabets) {
    for (int round = 0; round < 1500; ++round) {
      // Every tenth round may reach 2999 bytes, the others 79. Length 0 can occur too, and so can
      // a block shorter than the text, where the answer must be -1.
      std::string block(rng() % (round % 10 == 0 ? 3000 : 80), ' ');
      for (char& ch : block) ch = alphabet[rng() % alphabet.size()];
      std::string text(1 + rng() % 6, ' ');
      for (char& ch : text) ch = alphabet[rng() % alphabet.size()];
      ASSERT_EQ(ScanFolded(block.data(), std::ssize(block), text), Naive(block, text, true))
          << Cp866ToUtf8(block) << " / " << Cp866ToUtf8(text);
      ASSERT_EQ(ScanExact(block.data(), std::ssize(block), text), Naive(block, text, false))
          << Cp866ToUtf8(block) << " / " << Cp866ToUtf8(text);
    }
  }
}

// Where every position agrees in the two bytes the scan looks at first.
TEST(SearchScan, FindsTheOccurrenceAfterALongRunOfNearMisses) {
  for (const bool folded : {false, true}) {
    std::string block(100000, 'a');
    // The only b is at 100003, so the match starts at 100000, and each earlier start fails on its
    // fourth byte alone.
    block += "aaab";
    const int64_t at = folded ? ScanFolded(block.data(), std::ssize(block), "AAAB")
                              : ScanExact(block.data(), std::ssize(block), "aaab");
    EXPECT_EQ(at, 100000) << folded;
    // Takes away the only b, so the scan has to reach the end and find nothing.
    block.back() = 'a';
    EXPECT_EQ(ScanFolded(block.data(), std::ssize(block), "AAAB"), -1);
  }
}

// State is built after the editor fixture and clears the global settings, so a test must set
// EditorState after creating its fixture; values set earlier are lost.
struct TSearchFixture : TEditorFixture {
  using TEditorFixture::TEditorFixture;
  bool Locate(std::string_view text, uint32_t options) { return Editor->LocateText(text, options); }
  TSearchStateGuard State;
};

// Only blanks, line breaks and the ends of the text bound a word in these cases, so the dot in
// "end." and the bracket in "(end" prevent a match.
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
  TSearchFixture f("|ends end");
  // The first three letters of "ends" are a match but not a whole word; the search must go on from
  // there rather than give up.
  f.Locate("end", soWholeWords);
  EXPECT_EQ(f.Shown(), "ends [end|]");
}

TEST(Search, FindsForwardWithoutOverlapOrWrapAround) {
  TSearchFixture f("aa|aa");
  EditorState.SearchText = "aa";
  TPromptScript prompts;
  f.Editor->RepeatSearch();
  EXPECT_EQ(f.Shown(), "aa[aa|]");
  // The cursor is at the end after the first hit, so this call has nothing left to scan and asks
  // epNotFound once.
  f.Editor->RepeatSearch();  // nothing after the cursor; the start is not searched again
  EXPECT_EQ(prompts.Count(epNotFound), 1);

  TSearchFixture g("|aaaa");
  // Needed again, because creating g has just cleared the search text.
  EditorState.SearchText = "aa";
  g.Editor->RepeatSearch();
  EXPECT_EQ(g.Shown(), "[aa|]aa");
  // The search resumes at the cursor, offset 2. Resuming one byte after the last match would
  // select "a[aa|]a".
  g.Editor->RepeatSearch();
  EXPECT_EQ(g.Shown(), "aa[aa|]");
}

// The gap stays where the last change left it, also inside an occurrence,
// and so does the hole that a far move of the gap back leaves (-1: none).
TEST(Search, FindsAcrossTheGapAndTheHoleWhereverTheyLie) {
  const std::string text = "ab cDef gh cdef";
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t hole = -1; hole <= length; ++hole)
    for (int32_t gap = 0; gap <= length; ++gap) {
      if (gap == hole) continue;
      for (uint32_t options : {0u, soCaseSensitive}) {
        TTextEditor ed(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr, 64);
        SetText(ed, text);
        // Puts the cursor at 1, before both occurrences, which start at 3 and 11.
        ed.Text.SetBlock(1, 1, false);
        ed.Text.MoveGap(gap);
        if (hole >= 0) {
          // With a far distance of 0 even a short move counts as far. The gap goes to the hole's
          // place and then away from it, and that second move leaves the hole behind.
          ed.Text.SetFarDistance(0);
          ed.Text.MoveGap(hole);
          ed.Text.MoveGap(gap);
        }
        // Confirms the layout before searching; without the intended hole the checks below would
        // pass without testing it.
        ASSERT_EQ(ed.Text.Gap().HoleOffset(), hole >= 0 ? hole : TGapBuffer::NoHole);
        // Ignoring case, "cDef" at 3 matches first; with case only "cdef" at 11 does.
        const int32_t first = options ? 11 : 3;
        ASSERT_TRUE(ed.LocateText("cdef", options)) << gap << " " << hole;
        EXPECT_EQ(ed.Text.BlockStart(), first) << gap << " " << hole << " " << options;
        EXPECT_EQ(ed.Text.BlockEnd(), first + 4) << gap << " " << hole << " " << options;
        // The second search starts behind the first match. It finds the one at 11 if the first was
        // at 3, and nothing if the first was already at 11.
        EXPECT_EQ(ed.LocateText("cdef", options), first == 3) << gap << " " << hole;
        EXPECT_EQ(ed.Text.Gap().GapOffset(), gap) << "a search moved the gap";
        EXPECT_EQ(ed.Text.Gap().HoleOffset(), hole >= 0 ? hole : TGapBuffer::NoHole);
      }
    }
}

TEST(Search, LettersOfBothAlphabetsFoldWhenTheCaseDoesNotCount) {
  struct TCase {
    const char *Text, *Find;
    const char *Folded, *Exact;  // the editor after the search, "" when not found
  } cases[] = {
      {"|Строка 8: Внимание", "внимание", "Строка 8: [Внимание|]", ""},
      {"|ёжик и Ёжик", "ЁЖИК", "[ёжик|] и Ёжик", ""},
      {"|все ВСЁ всё", "всё", "[все|] ВСЁ всё", "все ВСЁ [всё|]"},
      {"|ЕЛКА", "ёлка", "[ЕЛКА|]", ""},
      {"|Київ, КИЇВ", "КИЇВ", "[Київ|], КИЇВ", "Київ, [КИЇВ|]"},
      {"|Ўсё", "ўСЕ", "[Ўсё|]", ""},
      {"Внимание |внимание ВНИМАНИЕ", "ВНИМАНИЕ", "Внимание [внимание|] ВНИМАНИЕ",
       "Внимание внимание [ВНИМАНИЕ|]"},
      {"|x ABC abc", "abc", "x [ABC|] abc", "x ABC [abc|]"},
  };
  for (const TCase& c : cases) {
    for (const uint32_t options : {0u, soCaseSensitive}) {
      TSearchFixture f(Cp866(c.Text));
      const std::string want = Cp866(options ? c.Exact : c.Folded);
      EXPECT_EQ(f.Locate(Cp866(c.Find), options), !want.empty()) << c.Text << " " << options;
      if (!want.empty()) {
        // Compared as UTF-8 so that a failure prints readable letters.
        EXPECT_EQ(Cp866ToUtf8(f.Shown()), Cp866ToUtf8(want)) << options;
      }
    }
  }
}

TEST(Search, SearchAgainBeforeAnyFindReportsNotFound) {
  TSearchFixture f("|abc");
  TPromptScript prompts;
  // The guard has left the search text empty. That must count as not found, not as a match at the
  // cursor.
  f.Editor->RepeatSearch();
  EXPECT_EQ(prompts.Asked, std::vector<int>{epNotFound});
  EXPECT_EQ(f.Shown(), "|abc");
}

TEST(Search, FindTakesTheDialogRecordAndDropsDoReplace) {
  TSearchFixture f("|one two");
  // Leftovers of an earlier replace. Find has to drop soDoReplace, or it would replace the text it
  // should only select.
  EditorState.SearchOptions = soDoReplace | soReplaceAll;
  TPromptScript prompts({cmOK});
  prompts.OnAsk = [](int request, void* info) {
    if (request != epFind) return;
    auto* rec = static_cast<TFindDialogRec*>(info);
    // EXPECT_EQ takes its arguments by reference, and a field of a packed record may be misaligned
    // for that, so it is copied first.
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
  // The text is "a aa a" with the cursor at 3. Only the two letters behind it are replaced, and
  // each search goes on after the inserted "aa", so the new letters are not found again.
  TSearchFixture f("a a|a a");
  EditorState.SearchText = "a";
  EditorState.ReplaceText = "aa";  // contains the text searched for
  EditorState.SearchOptions = soDoReplace | soReplaceAll;
  TPromptScript prompts;
  f.Editor->RepeatSearch();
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
  // Each replacement would need 6 bytes where 5 fit, so each of the three matches reports
  // epNoMemory. The script answers cmCancel to them, and the run still continues.
  EXPECT_EQ(prompts.Asked, (std::vector<int>{epNoMemory, epNoMemory, epNoMemory}));
  EXPECT_EQ(f.Editor->Text.String(), "a a a");
}

TEST(Replace, PromptAnswersYesNoCancel) {
  TSearchFixture f("|x1 x2 x3 x4");
  EditorState.SearchText = "x";
  EditorState.ReplaceText = "YY";
  EditorState.SearchOptions = soDoReplace | soReplaceAll | soPromptReplace;
  TPromptScript prompts({cmYes, cmNo, cmYes, cmCancel});
  std::vector<TPoint> points;
  prompts.OnAsk = [&](int request, void* info) {
    // Copies the point while the question is being asked, since info is handed over for that call.
    if (request == epConfirmReplace) points.push_back(*static_cast<TPoint*>(info));
  };
  f.Editor->RepeatSearch();
  // Cancel stops at once: the fourth stays selected, unchanged.
  EXPECT_EQ(f.Shown(), "YY1 x2 YY3 [x|]4");
  // Stops the test here if the count is wrong, because points[0] is read below.
  ASSERT_EQ(points.size(), 4u);
  // The point is the cursor behind the found text, in screen coordinates.
  TPoint origin = f.Editor->MakeGlobal({0, 0});
  EXPECT_EQ(points[0].X, origin.X + 1);
  EXPECT_EQ(points[0].Y, origin.Y);
}

TEST(Replace, AllInARussianTextFindsEveryCaseAndWritesTheNewTextAsTyped) {
  TSearchFixture f(Cp866("|Ёж, ЕЖ и еж. Ежи"));
  EditorState.SearchText = Cp866("ёж");
  // The new text goes in exactly as given, not adapted to the case of the match: "ЕЖ" also becomes
  // "Ёжик". Words are not checked as a whole, so "Ежи" keeps its last letter behind the
  // replacement.
  EditorState.ReplaceText = Cp866("Ёжик");
  EditorState.SearchOptions = soDoReplace | soReplaceAll;
  f.Editor->RepeatSearch();
  EXPECT_EQ(Cp866ToUtf8(f.Shown()), "Ёжик, Ёжик и Ёжик. Ёжик|и");
}

TEST(Replace, OneOccurrenceWithoutReplaceAll) {
  TSearchFixture f("|ab ab");
  EditorState.SearchText = "AB";
  EditorState.ReplaceText = "c";
  EditorState.SearchOptions = soDoReplace;
  f.Editor->RepeatSearch();
  EXPECT_EQ(f.Shown(), "c| ab");
  // A single Undo must bring back the removed "ab" and take out the "c" together.
  f.Editor->Text.Undo();  // one undoable insertion
  EXPECT_EQ(f.Editor->Text.String(), "ab ab");
}

TEST(Replace, ReplaceDialogAddsDoReplace) {
  TSearchFixture f("|a b a");
  TPromptScript prompts({cmOK});
  prompts.OnAsk = [](int request, void* info) {
    if (request != epReplace) return;
    auto* rec = static_cast<TReplaceDialogRec*>(info);
    rec->Find.Assign("a");
    rec->Replace.Assign("z");
    // Overwrites the options, which drops soPromptReplace. With it set, the first confirmation
    // would get cmCancel from the used-up answers and the text would stay as it was.
    rec->Options = soReplaceAll;
  };
  f.Editor->Replace();
  EXPECT_EQ(f.Editor->Text.String(), "z b z");
  EXPECT_EQ(EditorState.SearchOptions, soReplaceAll | soDoReplace);
  EXPECT_EQ(EditorState.ReplaceText, "z");
}

TEST(SearchDialogs, FindAndReplaceThroughTheStandardPrompt) {
  TSearchFixture f("|one two one");
  TEditorPrompt saved = EditorState.Prompt;
  EditorState.Prompt = StdEditorPrompt;
  std::string screen;
  // The keys are queued before Find opens its dialog, because Find returns only when the dialog
  // has closed. The screen is captured between the typing and the Enter, while the dialog is up.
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
  Framework.MessageBoxHook = [&](std::string_view text, uint16_t) -> uint16_t {
    EXPECT_EQ(text, "Replace this occurence?");
    ++questions;
    return cmYes;
  };
  // After the two fields, three Downs reach the fourth box, replace all, and Space sets it. The
  // cursor still stands behind "two", so only the last "one" is found and one question is asked.
  f.App.Driver.Type("one").Press("Tab").Type("1").Press("Tab Down Down Down Space Enter");
  f.Editor->Replace();
  // The hook refers to the local counter, so it must be gone before the test returns.
  Framework.MessageBoxHook = nullptr;
  EditorState.Prompt = saved;
  EXPECT_EQ(f.Editor->Text.String(), "one two 1");
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(EditorState.SearchOptions, soPromptReplace | soReplaceAll | soDoReplace);
}

}  // namespace

// A replace-all over a long text stops for a recorded signal between two
// replacements, with the text whole for the stop's emergency copies.
TEST(SearchStop, ReplaceAllNoticesASignal) {
  // EXPECT_EXIT runs the block in a child process, so the signal ends only that process, and the
  // handlers and editor settings do not reach other tests.
  EXPECT_EXIT(
      {
        TEditorFixture f(std::string(20000, 'a'), 1 << 20);
        TTextEditor* ed = f.Editor;
        sys::InstallStopHandlers();
        sys::SetStopAction([ed](int) {
          // Written to stderr because that is the output EXPECT_EXIT matches against its pattern.
          std::fprintf(stderr, "stopped at %d bytes\n", ed->Text.TextLength().Value);
        });
        int replaced = 0;
        EditorState.Prompt = [&](int code, void*) -> uint16_t {
          // The signal is raised inside the third question, which is still answered Yes. That
          // replacement is completed before the stop, and each adds one byte, hence 20000 + 3 =
          // 20003.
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
