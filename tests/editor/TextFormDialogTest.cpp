// The form dialog (Ctrl-E F): the forms with the file's first lines in each, the dimmed
// ones refused, and the file reloaded in the one chosen, asking first when modified.
#include <gtest/gtest.h>

#include "FileEditorFixture.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "editor/TextForm.h"
#include "support/HeadlessApp.h"
#include "support/RussianCorpus.h"

namespace {

struct TFormDialogFixture {
  TFormDialogFixture() {
    WriteText(Dir / "k.txt", InCodePage("Привет, мир\nВторая строка\n", TCodePage::Koi8r, true));
    Window = static_cast<TTextEditWindow*>(App.App->InsertWindow(
        std::make_unique<TTextEditWindow>(TRect(0, 0, 80, 23), Dir / "k.txt", 0)));
    App.Run();
  }
  bool Shows(const std::string& text) const {
    return App.Driver.Screen().find(text) != std::string::npos;
  }
  // The preview's first line: the screen row from the preview's first column.
  std::string PreviewLine() const {
    const std::string row = App.Driver.Text(6);
    size_t at = 0;
    for (int column = 0; column < 28 && at < row.size(); ++column) {
      ++at;
      while (at < row.size() && (static_cast<unsigned char>(row[at]) & 0xC0) == 0x80) ++at;
    }
    return row.substr(at);
  }
  TTextFormDetection Detection{true};
  TPromptLog Prompt;
  TOptionsGuard Options{0};
  TTempDir Dir;
  THeadlessApp<> App{80, 25};
  TTextEditWindow* Window = nullptr;
};

TEST(TextFormDialog, ListsTheFormsWithThePreviewAndReloadsInTheOneChosen) {
  TFormDialogFixture f;
  ASSERT_NE(f.Window, nullptr);
  ASSERT_EQ(int{f.Window->Editor->TextForm()}, int{tfKoi8r | tfLf});
  bool listed = false, previewed = false;
  f.App.Driver.Keys("Ctrl-E F")
      .Then([&] {
        listed = f.Shows("Code page and line ends") && f.Shows("KOI8-R, LF") &&
                 f.PreviewLine().find("Привет, мир") == 0;
      })
      // Up to "CP866, LF": the same bytes as CP866 show box characters.
      .Keys("Up Up Up Up Up Up")
      .Then([&] { previewed = f.PreviewLine().find("Ё╥╔╫┼╘, ═╔╥") == 0; })
      .Keys("Enter");
  f.App.Run();
  EXPECT_TRUE(listed);
  EXPECT_TRUE(previewed);
  EXPECT_FALSE(f.Shows("Code page and line ends"));
  EXPECT_EQ(int{f.Window->Editor->TextForm()}, int{tfLf});
  EXPECT_EQ(f.Window->GetTitle(0), f.Dir / "k.txt (LF)");
  EXPECT_EQ(f.Window->Editor->Text.String().substr(0, 3), "\xF0\xD2\xC9");
}

TEST(TextFormDialog, ADimmedFormIsRefusedAndAModifiedTextAskedAbout) {
  TFormDialogFixture f;
  ASSERT_NE(f.Window, nullptr);
  // UTF-8 cannot read a KOI8-R file: Enter leaves the dialog open.
  bool stillOpen = false;
  f.App.Driver.Keys("Ctrl-E F Up Up Up Up Enter")
      .Then([&] { stillOpen = f.Shows("Code page and line ends"); })
      .Keys("Esc");
  f.App.Run();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(int{f.Window->Editor->TextForm()}, int{tfKoi8r | tfLf});

  // Modified: the close question comes first, and Cancel keeps text and form.
  f.App.Driver.Type("x").Keys("Ctrl-E F Up Enter");
  f.Prompt.Answers = {cmCancel};
  f.App.Run();
  EXPECT_EQ(f.Prompt.Codes(), std::vector<int>{epSaveModified});
  EXPECT_EQ(int{f.Window->Editor->TextForm()}, int{tfKoi8r | tfLf});
  EXPECT_TRUE(f.Window->Editor->Text.Modified);
  EXPECT_EQ(f.Window->Editor->Text.String().substr(0, 1), "x");
}

}  // namespace

// A CR LF file seen in an LF form: each line keeps its CR and the next line follows at once,
// as the editor would show them.
TEST(TextFormDialog, ThePreviewBreaksLinesOnlyAtLineEnds) {
  TFormDialogFixture f;
  WriteText(f.Dir / "c.txt", InCodePage("Привет, мир\nВторая строка\n", TCodePage::Koi8r));
  auto* window = static_cast<TTextEditWindow*>(f.App.App->InsertWindow(
      std::make_unique<TTextEditWindow>(TRect(0, 0, 80, 23), f.Dir / "c.txt", 0)));
  f.App.Run();
  ASSERT_EQ(int{window->Editor->TextForm()}, int{tfKoi8r});
  std::string second;
  f.App.Driver.Keys("Ctrl-E F Down").Then([&] { second = f.App.Driver.Text(7); }).Keys("Escape");
  f.App.Run();
  EXPECT_NE(second.find("Вторая строка"), std::string::npos) << second;
}
