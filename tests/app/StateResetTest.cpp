// One reset brings back the run-wide state of every layer.
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "convert/ConvertState.h"
#include "editor/EditorState.h"
#include "spell/SpellState.h"
#include "tv/FrameworkState.h"
#include "tv/Program.h"
#include "tv/term/HeadlessDriver.h"

namespace {

TEST(StateReset, TheApplicationsResetReachesEveryLayerBelow) {
  THeadlessDriver driver(80, 25);
  TApplication app(driver);
  ASSERT_EQ(Application, &app);
  // Each field gets a value other than the one expected after the reset, or the checks below would
  // pass without it.
  Framework.CheckDamage = true;
  Framework.DefaultBkgrnd = 0;
  EditorState.DetectTextForms = true;
  EditorState.NewTextForm = tfUtf8;
  EditorState.SearchText = "x";
  SpellState.DictionaryLoaded = true;
  SpellState.BasicDictionaries.Loaded = true;
  ConvertState.NoTables = true;
  AppState.LoadingAtStartup = true;

  // Only this one reset is called, so the framework, editor, spelling and conversion states have
  // to be reached through it.
  AppState.Reset();
  // The pointer is cleared while app still exists; app itself is destroyed later, at the end of
  // the test.
  EXPECT_EQ(Application, nullptr);
  EXPECT_FALSE(Framework.CheckDamage);
  EXPECT_EQ(Framework.DefaultBkgrnd, 0xB0);
  EXPECT_FALSE(EditorState.DetectTextForms);
  EXPECT_EQ(EditorState.NewTextForm, tfAsIs);
  EXPECT_EQ(EditorState.SearchText, "");
  EXPECT_FALSE(SpellState.DictionaryLoaded);
  EXPECT_FALSE(SpellState.BasicDictionaries.Loaded);
  EXPECT_FALSE(ConvertState.NoTables);
  EXPECT_FALSE(AppState.LoadingAtStartup);
}

}  // namespace
