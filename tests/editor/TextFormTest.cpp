// Texts in LF and UTF-8 form: which form a file takes, its bytes in the buffer, and that
// an unchanged save gives the file back byte for byte; edits saved in the file's form.
#include <gtest/gtest.h>
#include <iconv.h>

#include <memory>

#include "FileEditorFixture.h"
#include "editor/CodePageGuess.h"
#include "editor/EditorState.h"
#include "editor/TextFileEditor.h"
#include "editor/TextForm.h"
#include "support/RussianCorpus.h"
#include "tv/term/CodePages.h"

namespace {

// Writes files to a temporary directory, opens them in an editor and compares the form found, the
// bytes in the buffer and the bytes saved. The buffer holds CP866 codes, with CR LF in place of LF
// when the form has tfLf; saving reverses both conversions. The form is settled while the editor
// is constructed, so the detection setting and the file must be in place before Open. The last
// tests call the encoder and decoder directly, without an editor.
std::unique_ptr<TTextFileEditor> Open(const std::string& name) {
  return std::make_unique<TTextFileEditor>(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
}

// "мир" and "привет " in UTF-8 and CP866.
const std::string WorldUtf8 = "\xD0\xBC\xD0\xB8\xD1\x80";
const std::string WorldCp866 = "\xAC\xA8\xE0";
const std::string HelloUtf8 = "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 ";
const std::string HelloCp866 = "\xAF\xE0\xA8\xA2\xA5\xE2 ";

// One text of each kind of the corpus.
const TCorpusEntry& CorpusEntry(const std::string& kind) {
  // Both statics outlive the call, so the returned reference stays valid. An unknown kind records
  // a failure without ending the test, and the caller goes on with an empty entry.
  static const std::vector<TCorpusEntry> corpus = RussianCorpus();
  for (const TCorpusEntry& e : corpus)
    if (e.Kind == kind) return e;
  static const TCorpusEntry none;
  ADD_FAILURE() << "no " << kind << " in the corpus";
  return none;
}

// Each case runs with detection on and off. With it off, the same file must load as tfAsIs with
// its bytes untouched, so the Form and Buffer columns apply only to the first pass.
TEST(TextForm, FilesLoadInTheirFormAndSaveBackUnchanged) {
  struct TCase {
    std::string What;
    std::string File;
    uint8_t Form;
    std::string Buffer;
  };
  // A form is taken only if it can give the file back. "a\nb\n\n" becomes CR LF throughout and
  // returns as LF, but "a\r\nb\n" would lose the difference between its two line ends, so it stays
  // as it is. Likewise, malformed UTF-8 and files with NUL bytes keep their bytes.
  std::vector<TCase> cases = {
      {"CR LF", "a\r\nb\r\n", tfAsIs, "a\r\nb\r\n"},
      {"LF only", "a\nb\n\n", tfLf, "a\r\nb\r\n\r\n"},
      {"mixed", "a\r\nb\n", tfAsIs, "a\r\nb\n"},
      {"lone CR", "a\rb\n", tfAsIs, "a\rb\n"},
      {"UTF-8 with LF", WorldUtf8 + "\n", tfUtf8 | tfStandIns | tfLf, WorldCp866 + "\r\n"},
      {"UTF-8 with CR LF", WorldUtf8 + "\r\n", tfUtf8 | tfStandIns, WorldCp866 + "\r\n"},
      {"UTF-8 BOM with LF", "\xEF\xBB\xBF" + WorldUtf8 + "\n", tfUtf8Bom | tfStandIns | tfLf,
       WorldCp866 + "\r\n"},
      {"UTF-8 BOM with CR LF, ASCII",
       "\xEF\xBB\xBF"
       "ab\r\n",
       tfUtf8Bom | tfStandIns, "ab\r\n"},
      // A box character is a stand-in's own: the text takes none.
      {"box and no-break space", "\xE2\x95\x94\xC2\xA0", tfUtf8, "\xC9\xFF"},
      {"a character CP866 lacks", WorldUtf8 + "\xE2\x82\xAC\n", tfUtf8 | tfStandIns | tfLf,
       WorldCp866 + "\xB8\r\n"},
      {"invalid UTF-8, too short to tell", WorldUtf8 + "\xD0", tfAsIs, WorldUtf8 + "\xD0"},
      {"overlong slash", "\xC0\xAF", tfAsIs, "\xC0\xAF"},
      {"encoded surrogate", "\xED\xA0\x80", tfAsIs, "\xED\xA0\x80"},
      {"CP866 text", WorldCp866 + "\r\n", tfAsIs, WorldCp866 + "\r\n"},
      {"ASCII only", "plain", tfAsIs, "plain"},
      {"binary", std::string("\0\x01\xFF\r\x80\n", 6), tfAsIs,
       std::string("\0\x01\xFF\r\x80\n", 6)},
      {"binary with LF only",
       std::string("\x7F"
                   "ELF\0\n\xE0\xE1",
                   8),
       tfAsIs,
       std::string("\x7F"
                   "ELF\0\n\xE0\xE1",
                   8)},
      {"empty", "", tfAsIs, ""},
  };
  const struct {
    TCodePage Page;
    uint8_t Form;
  } pages[] = {{TCodePage::Cp866, tfAsIs},
               {TCodePage::Koi8r, tfKoi8r},
               {TCodePage::Win1251, tfWin1251},
               {TCodePage::Iso88595, tfIso88595}};
  // Four kinds in four code pages with two line ends add 32 cases. The expected buffer has CR LF
  // in both variants, as the LF form is undone only on saving.
  for (const char* kind : {"sentence", "word", "capitals", "table"}) {
    const std::string& utf8 = CorpusEntry(kind).Utf8;
    for (const auto& p : pages) {
      for (bool lf : {false, true}) {
        const std::string file = InCodePage(utf8, p.Page, lf);
        // The CR LF text through the code page's table.
        std::string buffer = InCodePage(utf8, p.Page);
        // The cast to uint8_t keeps the index in 0 to 255 where char is signed. For example, м is
        // ECh in Windows-1251, which would index at -20; the table turns it into ACh.
        for (char& ch : buffer) ch = static_cast<char>(ToCp866(p.Page)[static_cast<uint8_t>(ch)]);
        cases.push_back({std::string(kind) + " in " + CodePageName(p.Page) + (lf ? ", LF" : ""),
                         file, static_cast<uint8_t>(p.Form | (lf ? tfLf : 0)), buffer});
      }
    }
  }
  TPromptLog prompt;
  TOptionsGuard options(0);
  for (bool detect : {true, false}) {
    TTextFormDetection detection(detect);
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.What + (detect ? " detected" : " without detection"));
      TTempDir dir;
      const std::string name = dir / "t.txt";
      WriteText(name, c.File);
      auto ed = Open(name);
      ASSERT_TRUE(ed->Valid(cmValid));
      EXPECT_EQ(int{ed->TextForm()}, int{detect ? c.Form : tfAsIs});
      EXPECT_EQ(ed->Text.String(), detect ? c.Buffer : c.File);
      // Conversion on loading must not count as an edit.
      EXPECT_FALSE(ed->Text.Modified);
      EXPECT_TRUE(ed->SaveFile());
      EXPECT_EQ(ReadText(name), c.File);
    }
  }
  // The log is shared by all the passes above, so one question asked for any file fails here.
  EXPECT_TRUE(prompt.Asked.empty());
}

TEST(TextForm, EveryTextOfTheCorpusIsFoundInItsCodePage) {
  const std::vector<TCorpusEntry> corpus = RussianCorpus();
  ASSERT_FALSE(corpus.empty());
  for (const TCorpusEntry& e : corpus) {
    for (TCodePage page :
         {TCodePage::Cp866, TCodePage::Koi8r, TCodePage::Win1251, TCodePage::Iso88595}) {
      const std::string file = InCodePage(e.Utf8, page);
      // A text of ASCII alone has the same bytes in all four code pages, so there is nothing to
      // tell them apart by.
      if (!HasHighBytes(file)) continue;
      EXPECT_EQ(CodePageName(GuessCodePage(file)), std::string(CodePageName(page)))
          << e.Kind << ": " << e.Utf8;
    }
  }
}

TEST(TextForm, MixedLineEndsTakeNoFormAndSaySoInTheTitle) {
  TTextFormDetection detection(true);
  TPromptLog prompt;
  TTempDir dir;
  const std::string name = dir / "t.txt";
  // One CR LF and two LF: the line ends rule out tfLf, yet the code page is still recognised. The
  // two findings are independent, and the title reports both.
  const std::string file = "a\r\nb\n" + InCodePage("Привет\n", TCodePage::Koi8r, true);
  WriteText(name, file);
  auto ed = Open(name);
  EXPECT_EQ(int{ed->TextForm()}, int{tfKoi8r});
  EXPECT_EQ(ed->FormSuffix(), " (KOI8-R) (mixed line ends)");
  EXPECT_TRUE(ed->SaveFile());
  EXPECT_EQ(ReadText(name), file);
}

TEST(TextForm, EditsAreSavedInTheFilesForm) {
  struct TCase {
    const char* What;
    std::string File;
    std::string Typed;  // at the start of the text
    std::string Saved;
  } cases[] = {
      {"LF", "one\ntwo\n", "new\r\n", "new\none\ntwo\n"},
      {"LF, a lone CR pasted", "one\n", "a\rb", "a\nbone\n"},
      {"UTF-8", WorldUtf8 + "\r\n", HelloCp866, HelloUtf8 + WorldUtf8 + "\r\n"},
      // B3h stands in for ѓ of Windows-1251 in a UTF-8 text.
      {"UTF-8 and LF", WorldUtf8 + "\n", HelloCp866 + "\r\n\xB3",
       HelloUtf8 + "\n\xD1\x93" + WorldUtf8 + "\n"},
      {"UTF-8 with a box", "\xE2\x95\x94\n", "\xB3", "\xE2\x94\x82\xE2\x95\x94\n"},
      // "привет " before "мир" and a new line; Є is the stand-in of KOI8-R's ⌠.
      {"KOI8-R", InCodePage("мир\n", TCodePage::Koi8r), HelloCp866 + "\r\n\xF2",
       "\xD0\xD2\xC9\xD7\xC5\xD4 \r\n\x93\xCD\xC9\xD2\r\n"},
      {"Windows-1251, LF", InCodePage("мир\n", TCodePage::Win1251, true), HelloCp866 + "\r\n\xF2",
       "\xEF\xF0\xE8\xE2\xE5\xF2 \n\xAA\xEC\xE8\xF0\n"},
  };
  TTextFormDetection detection(true);
  TPromptLog prompt;
  TOptionsGuard options(0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TTempDir dir;
    const std::string name = dir / "t.txt";
    WriteText(name, c.File);
    auto ed = Open(name);
    ed->Text.InsertChars(c.Typed.data(), static_cast<int32_t>(c.Typed.size()), false);
    EXPECT_TRUE(ed->SaveFile());
    EXPECT_EQ(ReadText(name), c.Saved);
  }
}

TEST(TextForm, SaveAsKeepsTheForm) {
  TTextFormDetection detection(true);
  TPromptLog prompt;
  TOptionsGuard options(0);
  TTempDir dir;
  WriteText(dir / "a.txt", WorldUtf8 + "\n");
  auto ed = Open(dir / "a.txt");
  // The name must be queued before SaveAs asks for it. The new file is UTF-8 with LF again, not
  // the CP866 and CR LF of the buffer.
  prompt.SaveAsNames = {dir / "b.txt"};
  EXPECT_TRUE(ed->SaveAs());
  EXPECT_EQ(ReadText(dir / "b.txt"), WorldUtf8 + "\n");
}

// The encoder must remember a CR across runs. The first CR and the LF after it make one line end;
// the CR after b is followed by another CR, so it ends a line alone, and the last pair ends an
// empty one. Runs encoded separately would give "a\n\nb\n\n".
TEST(TextForm, CarriageReturnAtTheEndOfOneRunPairsWithTheLineFeedOfTheNext) {
  std::string file;
  EncodeTextForm({"a\r", "\nb\r", "\r\n"}, tfLf, file);
  EXPECT_EQ(file, "a\nb\n\n");
}

// Every CP866 code encodes as iconv's CP866 does.
TEST(TextForm, Utf8OfEachCodeIsIconvsCp866) {
  iconv_t cd = ::iconv_open("UTF-8", "CP866");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int code = 1; code < 256; ++code) {
    char in = static_cast<char>(code);
    char out[8];
    char* src = &in;
    char* dst = out;
    size_t left = 1, room = sizeof out;
    // iconv moves src and dst and lowers left and room, so all four are set anew for each code;
    // afterwards the bytes from out to dst are the expected encoding.
    ASSERT_NE(::iconv(cd, &src, &left, &dst, &room), static_cast<size_t>(-1)) << code;
    std::string encoded;
    EncodeTextForm({std::string_view(&in, 1)}, tfUtf8, encoded);
    EXPECT_EQ(encoded, std::string(out, dst)) << code;
    std::string decoded;
    // Each high code must also decode to itself, which means that no two of them share an
    // encoding.
    if (code >= 0x80) {
      EXPECT_TRUE(DecodeTextForm(encoded, tfUtf8, decoded)) << code;
      EXPECT_EQ(decoded, std::string(1, in)) << code;
    }
  }
  ::iconv_close(cd);
}

}  // namespace
