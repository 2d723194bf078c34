// Stored dialogs load back with their controls, links and values.
#include <gtest/gtest.h>

#include "tv/ViewStream.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/DialogStream.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"
#include "tv/objects/MemoryStream.h"

namespace {

// Builds a dialog with one control of each tested type. The input line comes first because the
// label needs its pointer. The check box value 2 is bit 1, so only the second box is on.
std::string StoredDialog() {
  TDialog d(TRect(5, 3, 45, 15), "Stored");
  auto* line = d.Make<TInputLine>(TRect(12, 2, 30, 3), 20);
  line->SetText("hello");
  d.Make<TLabel>(TRect(2, 2, 11, 3), "~N~ame", line);
  auto* cb = d.Make<TCheckBoxes>(TRect(2, 4, 30, 6), std::vector<std::string>{"~A~", "~B~"});
  cb->Value = 2;
  d.Make<TButton>(TRect(2, 8, 12, 10), "O~K~", cmOK, bfDefault);
  TMemoryStream s;
  s.Put(&d);
  EXPECT_TRUE(s.Ok());
  return s.Bytes();
}

// Loads the stored dialog once whole and then from shortened copies. Both sets of types are
// registered first, since the dialog's record also contains plain views.
TEST(DialogStream, RoundTripAndTruncation) {
  RegisterViewTypes();
  RegisterDialogTypes();
  const std::string bytes = StoredDialog();
  {
    TMemoryStream s(bytes);
    std::unique_ptr<TDialog> d = s.Get<TDialog>();
    ASSERT_TRUE(s.Ok());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Title, "Stored");
    EXPECT_EQ(d->GetBounds(), TRect(5, 3, 45, 15));
    TInputLine* line = nullptr;
    TLabel* label = nullptr;
    TCheckBoxes* cb = nullptr;
    TButton* ok = nullptr;
    // Finds the controls by type, not by position, so the test does not depend on where the frame
    // and the controls sit in the group. Each type was inserted once, so no match overwrites
    // another.
    for (size_t i = 0; i < d->Count(); ++i) {
      if (auto* p = dynamic_cast<TInputLine*>(d->At(i))) line = p;
      if (auto* p = dynamic_cast<TLabel*>(d->At(i))) label = p;
      if (auto* p = dynamic_cast<TCheckBoxes*>(d->At(i))) cb = p;
      if (auto* p = dynamic_cast<TButton*>(d->At(i))) ok = p;
    }
    ASSERT_TRUE(line && label && cb && ok);
    EXPECT_EQ(line->Data, "hello");
    EXPECT_EQ(line->MaxLen, 20);
    // The link must lead to the newly loaded input line; the original dialog was destroyed when
    // StoredDialog returned.
    EXPECT_EQ(label->Link, line);
    EXPECT_EQ(cb->Value, 2u);
    EXPECT_EQ(cb->Strings.size(), 2u);
    EXPECT_EQ(ok->Title, "O~K~");
    EXPECT_TRUE(ok->AmDefault);
  }
  // Every cut of the record fails cleanly.
  for (size_t n = 0; n < bytes.size(); n += 7) {
    // The lengths run 0, 7, 14 and so on, and stay below the full size, so the complete record is
    // not among them.
    TMemoryStream s(bytes.substr(0, n));
    std::unique_ptr<TDialog> d = s.Get<TDialog>();
    EXPECT_FALSE(s.Ok()) << n;
  }
}

}  // namespace
