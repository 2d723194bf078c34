// Characters code page 866 lacks, held through stand-ins: a window in a form shows them
// and takes them from the keyboard, and saves them as themselves; a UTF-8 file that
// cannot be held so is offered with them replaced.
#include <gtest/gtest.h>

#include "FileEditorFixture.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "editor/TextForm.h"
#include "support/HeadlessApp.h"
#include "support/RussianCorpus.h"
#include "tv/term/CodePages.h"

namespace {

struct TStandInFixture {
  TStandInFixture() : App(80, 25) {}
  TTextFileEditor* Open(const std::string& file) {
    WriteText(Dir / "t.txt", file);
    auto* w = static_cast<TTextEditWindow*>(App.App->InsertWindow(
        std::make_unique<TTextEditWindow>(TRect(0, 0, 80, 23), Dir / "t.txt", 0)));
    App.Run();
    return w ? w->Editor : nullptr;
  }
  // The first line of the window's text as the screen shows it.
  std::string FirstLine() const {
    std::string row = App.Driver.Text(2);
    row = row.substr(row.find("║") + std::string("║").size());
    return row.substr(0, row.find("  "));
  }
  TTextFormDetection Detection{true};
  TPromptLog Prompt;
  TOptionsGuard Options{0};
  TTempDir Dir;
  THeadlessApp<> App;
};

const std::string Line = "«Мир» — труд…";

TEST(StandIns, TextsInAFormShowTakeAndKeepWhatCP866Lacks) {
  const struct {
    const char* What;
    std::string File;
    uint8_t Form;
    std::string Saved;  // after typing "–„" at the start
  } cases[] = {
      {"UTF-8", Line + "\n", tfUtf8 | tfStandIns | tfLf, "–„" + Line + "\n"},
      {"UTF-8 BOM", "\xEF\xBB\xBF" + Line + "\r\n", tfUtf8Bom | tfStandIns,
       "\xEF\xBB\xBF–„" + Line + "\r\n"},
      // « » — … – „ are AB BB 97 85 96 84 in Windows-1251.
      {"Windows-1251", "\xAB\xCC\xE8\xF0\xBB \x97 \xF2\xF0\xF3\xE4\x85\r\n", tfWin1251,
       "\x96\x84\xAB\xCC\xE8\xF0\xBB \x97 \xF2\xF0\xF3\xE4\x85\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TStandInFixture f;
    TTextFileEditor* ed = f.Open(c.File);
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(int{ed->TextForm()}, int{c.Form});
    EXPECT_EQ(f.FirstLine(), Line);
    // Unchanged, it saves back byte for byte.
    EXPECT_TRUE(ed->SaveFile());
    EXPECT_EQ(ReadText(f.Dir / "t.txt"), c.File);
    f.App.Driver.Type("–„");
    f.App.Run();
    EXPECT_EQ(f.FirstLine(), "–„" + Line);
    EXPECT_TRUE(ed->SaveFile());
    EXPECT_EQ(ReadText(f.Dir / "t.txt"), c.Saved);
  }
}

TEST(StandIns, AWindowTakesNoCharacterItsFormCannotHold) {
  const struct {
    const char* What;
    std::string File;
    std::string Typed;
  } cases[] = {
      {"CP866 lacks « and has no form for it", "\xAC\xA8\xE0\r\n", "«"},
      // Є is in CP866, but its code stands in for KOI8-R's ⌠.
      {"KOI8-R lacks Є", InCodePage("Привет, мир\n", TCodePage::Koi8r), "Є"},
      {"Windows-1251 lacks ╔", InCodePage("Привет, мир\n", TCodePage::Win1251), "╔"},
      {"no code page here has Ω", "\xD0\xBC\xD0\xB8\xD1\x80\n", "Ω"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TStandInFixture f;
    TTextFileEditor* ed = f.Open(c.File);
    ASSERT_NE(ed, nullptr);
    const std::string before = ed->Text.String();
    f.App.Driver.Type(c.Typed);
    f.App.Run();
    EXPECT_EQ(ed->Text.String(), before);
    EXPECT_FALSE(ed->Text.Modified);
  }
}

TEST(StandIns, AUtf8FileThatCannotBeHeldIsOfferedWithTheCharactersReplaced) {
  // Ω and ☺ no code page here has; « — … € ’ would have stand-ins, but the box
  // character ╔ is a stand-in's own.
  const std::string file = "«Ω» — … € ’☺ ╔\n";
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    TStandInFixture f;
    f.Prompt.Answers = {yes ? cmYes : cmNo};
    TTextFileEditor* ed = f.Open(file);
    ASSERT_NE(ed, nullptr);
    ASSERT_EQ(f.Prompt.Codes(), std::vector<int>{epReplaceUnheld});
    EXPECT_EQ(f.Prompt.UnheldCount, 8u);
    if (yes) {
      EXPECT_EQ(ed->Text.String(), "\"?\" - ... EUR '? \xC9\r\n");
      EXPECT_TRUE(ed->Text.Modified);
      EXPECT_EQ(ed->FormSuffix(), " (UTF-8, LF, 8 replaced)");
      EXPECT_TRUE(ed->SaveFile());
      EXPECT_EQ(ReadText(f.Dir / "t.txt"), "\"?\" - ... EUR '? ╔\n");
    } else {
      EXPECT_EQ(ed->Text.String(), file);
      EXPECT_EQ(int{ed->TextForm()}, int{tfAsIs});
      EXPECT_FALSE(ed->Text.Modified);
    }
  }
}

}  // namespace
