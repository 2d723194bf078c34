// Check boxes and radio buttons: columns, keys, the mouse, disabled items.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/RadioButtons.h"

namespace {

const std::vector<std::string> kItems{"~O~ne", "~T~wo", "T~h~ree", "~F~our", "F~i~ve"};

// A focused cluster of three rows at desktop (0, 0); its items start at
// screen column 2, row 3 (the desktop begins at screen row 1).
template <class TBox>
struct TClusterFixture {
  TClusterFixture() {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 8), "C");
    Box = d->Make<TBox>(TRect(2, 2, 38, 5), kItems);
    T.App->InsertWindow(std::move(d));
    T.Run();
  }
  THeadlessApp<> T;
  TBox* Box;
};

TEST(Cluster, ItemsBeyondTheRowsGoIntoASecondColumn) {
  TClusterFixture<TCheckBoxes> f;
  // The second column starts after the widest item of the first ("Three") and a gap.
  EXPECT_NE(f.T.Driver.Text(3).find("[ ] One    [ ] Four"), std::string::npos)
      << f.T.Driver.Text(3);
  f.T.Driver.Click(2 + 11 + 1, 4);  // "Five"
  f.T.Run();
  EXPECT_EQ(f.Box->Value, 1u << 4);
  EXPECT_NE(f.T.Driver.Text(4).find("[X] Five"), std::string::npos);
}

TEST(Cluster, CheckBoxKeys) {
  TClusterFixture<TCheckBoxes> f;
  f.Box->SetButtonState(1u << 1, false);  // "Two" cannot be chosen
  f.T.Driver.Press("Space Down Space Up Right Space h Alt-T");
  f.T.Run();
  // One on; Down and Up pass the disabled Two; Right moves along the row
  // into the second column (Four); h toggles Three off again; Two stays off.
  EXPECT_EQ(f.Box->Value, (1u << 0) | (1u << 3));
}

TEST(Cluster, RadioButtonsFollowTheCursor) {
  TClusterFixture<TRadioButtons> f;
  f.T.Driver.Press("Down Down");
  f.T.Run();
  EXPECT_EQ(f.Box->Value, 2u);
  f.T.Driver.Press("Up Up Up");  // wraps to the last item
  f.T.Run();
  EXPECT_EQ(f.Box->Value, 4u);
  f.T.Driver.Press("t");
  f.T.Run();
  EXPECT_EQ(f.Box->Value, 1u);
  uint32_t word = 3;
  f.Box->SetData(word);
  EXPECT_EQ(f.Box->Sel, 3);
}

TEST(Cluster, DisabledClusterTakesNothing) {
  TClusterFixture<TCheckBoxes> f;
  f.Box->SetState(sfDisabled, true);
  f.T.Driver.Press("Space Alt-O").Click(3, 3);
  f.T.Run();
  EXPECT_EQ(f.Box->Value, 0u);
}

}  // namespace
