// Texts in LF and UTF-8 form: which form a file takes, its bytes in the buffer, and that
// an unchanged save gives the file back byte for byte; edits saved in the file's form.
#include <gtest/gtest.h>
#include <iconv.h>

#include <memory>

#include "FileEditorFixture.h"
#include "editor/TextFileEditor.h"
#include "editor/TextForm.h"

namespace {

std::unique_ptr<TTextFileEditor> Open(const std::string& name) {
  return std::make_unique<TTextFileEditor>(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
}

// "мир" and "привет " in UTF-8 and CP866.
const std::string WorldUtf8 = "\xD0\xBC\xD0\xB8\xD1\x80";
const std::string WorldCp866 = "\xAC\xA8\xE0";
const std::string HelloUtf8 = "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 ";
const std::string HelloCp866 = "\xAF\xE0\xA8\xA2\xA5\xE2 ";

TEST(TextForm, FilesLoadInTheirFormAndSaveBackUnchanged) {
  struct TCase {
    const char* What;
    std::string File;
    uint8_t Form;
    std::string Buffer;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", tfAsIs, "a\r\nb\r\n"},
      {"LF only", "a\nb\n\n", tfLf, "a\r\nb\r\n\r\n"},
      {"mixed", "a\r\nb\n", tfAsIs, "a\r\nb\n"},
      {"lone CR", "a\rb\n", tfAsIs, "a\rb\n"},
      {"UTF-8 with LF", WorldUtf8 + "\n", tfUtf8 | tfLf, WorldCp866 + "\r\n"},
      {"UTF-8 with CR LF", WorldUtf8 + "\r\n", tfUtf8, WorldCp866 + "\r\n"},
      {"box and no-break space", "\xE2\x95\x94\xC2\xA0", tfUtf8, "\xC9\xFF"},
      {"a character CP866 lacks", WorldUtf8 + "\xE2\x82\xAC\n", tfLf,
       WorldUtf8 + "\xE2\x82\xAC\r\n"},
      {"invalid UTF-8", WorldUtf8 + "\xD0", tfAsIs, WorldUtf8 + "\xD0"},
      {"overlong slash", "\xC0\xAF", tfAsIs, "\xC0\xAF"},
      {"encoded surrogate", "\xED\xA0\x80", tfAsIs, "\xED\xA0\x80"},
      {"CP866 text", WorldCp866 + "\r\n", tfAsIs, WorldCp866 + "\r\n"},
      {"ASCII only", "plain", tfAsIs, "plain"},
      {"binary", std::string("\0\x01\xFF\r\x80\n", 6), tfAsIs,
       std::string("\0\x01\xFF\r\x80\n", 6)},
      {"empty", "", tfAsIs, ""},
  };
  TPromptLog prompt;
  TOptionsGuard options(0);
  for (bool detect : {true, false}) {
    TTextFormDetection detection(detect);
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.What) + (detect ? " detected" : " without detection"));
      TTempDir dir;
      const std::string name = dir / "t.txt";
      WriteText(name, c.File);
      auto ed = Open(name);
      ASSERT_TRUE(ed->Valid(cmValid));
      EXPECT_EQ(ed->TextForm(), detect ? c.Form : tfAsIs);
      EXPECT_EQ(ed->Text.String(), detect ? c.Buffer : c.File);
      EXPECT_TRUE(ed->SaveFile());
      EXPECT_EQ(ReadText(name), c.File);
    }
  }
  EXPECT_TRUE(prompt.Asked.empty());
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
      {"UTF-8 and LF", WorldUtf8 + "\n", HelloCp866 + "\r\n\xB3",
       HelloUtf8 + "\n\xE2\x94\x82" + WorldUtf8 + "\n"},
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
  prompt.SaveAsNames = {dir / "b.txt"};
  EXPECT_TRUE(ed->SaveAs());
  EXPECT_EQ(ReadText(dir / "b.txt"), WorldUtf8 + "\n");
}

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
    ASSERT_NE(::iconv(cd, &src, &left, &dst, &room), static_cast<size_t>(-1)) << code;
    std::string encoded;
    EncodeTextForm({std::string_view(&in, 1)}, tfUtf8, encoded);
    EXPECT_EQ(encoded, std::string(out, dst)) << code;
    std::string decoded;
    if (code >= 0x80) {
      EXPECT_TRUE(DecodeTextForm(encoded, tfUtf8, decoded)) << code;
      EXPECT_EQ(decoded, std::string(1, in)) << code;
    }
  }
  ::iconv_close(cd);
}

}  // namespace
