/*
 * Tests list viewers through simulated keys, mouse clicks and a linked scroll bar, then the list
 * box's handling of collections it does or does not own. Focus and scroll bar value follow each
 * other in both directions, while the top item moves only as far as needed to keep the focus
 * visible. Input is queued first, and Run must process it before results are read.
 */
#include <gtest/gtest.h>

#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/ListBox.h"
#include "tv/dialogs/ListViewer.h"
#include "tv/objects/StringCollection.h"
#include "tv/term/HeadlessDriver.h"

namespace {

// Makes each text from its index, so any range works without stored items. Chosen stays -1 until
// an item is selected.
class TNumberList : public TListViewer {
 public:
  using TListViewer::TListViewer;
  std::string GetText(int item, int) override { return "item" + std::to_string(item); }
  void SelectItem(int item) override { Chosen = item; }
  int Chosen = -1;
};

struct ListFixture {
  THeadlessDriver drv{80, 25};
  TApplication app{drv};
  TDialog* dialog = nullptr;
  TScrollBar* bar = nullptr;
  TNumberList* list = nullptr;
  ListFixture(int range, int numCols) {
    app.InitScreen();
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "List");
    bar = d->Make<TScrollBar>(TRect(30, 1, 31, 11));
    list = d->Make<TNumberList>(TRect(1, 1, 30, 11), numCols, nullptr, bar);  // 10 rows
    list->SetRange(range);
    dialog = d.get();
    app.InsertWindow(std::move(d));
  }
  // Handles events until the driver's queue is empty, then flushes so that the screen text can be
  // checked.
  void Run() {
    while (drv.Pending()) app.ProcessEvent();
    app.Flush();
  }
};

TEST(ListViewerTest, KeysMoveFocusWithinRangeAndKeepItInView) {
  struct Case {
    const char* keys;
    int focused;
    int top;
  };
  // With 10 rows, PgDn moves focus from 0 to 10 and scrolls by just one, showing items 1 to 10.
  // Four of them stop at 39, with 30 on top. Home and End go to the first and last visible rows,
  // not to the ends of the list.
  const Case cases[] = {
      {"Down Down", 2, 0},
      {"Up", 0, 0},
      {"PgDn", 10, 1},
      {"PgDn PgDn PgDn PgDn", 39, 30},
      {"Ctrl-PgDn", 39, 30},
      {"Ctrl-PgDn Ctrl-PgUp", 0, 0},
      {"Ctrl-PgDn Home", 30, 30},
      {"End", 9, 0},
  };
  for (const Case& c : cases) {
    ListFixture f(40, 1);
    f.drv.Press(c.keys);
    f.Run();
    EXPECT_EQ(f.list->Focused, c.focused) << c.keys;
    EXPECT_EQ(f.list->TopItem, c.top) << c.keys;
    // The bar tracks the focused item, not the top one.
    EXPECT_EQ(f.bar->Value, c.focused) << c.keys;
  }
}

TEST(ListViewerTest, ColumnsMouseAndSelection) {
  ListFixture f(25, 2);  // two columns of ten rows
  f.drv.Press("Right");
  f.Run();
  EXPECT_EQ(f.list->Focused, 10);
  f.drv.Press("Right Right");
  f.Run();
  // Right moves by one column of ten: 10, 20, then 30, which is cut to the last item, 24. The
  // columns starting at 10 and 20 are then in view.
  EXPECT_EQ(f.list->Focused, 24);
  EXPECT_EQ(f.list->TopItem, 10);
  f.drv.Press("Ctrl-PgUp");
  f.Run();
  // A click on the third row of the list focuses it, a double click chooses.
  TPoint origin = f.list->MakeGlobal({0, 0});
  f.drv.Click(origin.X + 2, origin.Y + 2);
  f.Run();
  EXPECT_EQ(f.list->Focused, 2);
  // A single click must only focus, without choosing.
  EXPECT_EQ(f.list->Chosen, -1);
  f.drv.DoubleClick(origin.X + 2, origin.Y + 3);
  f.Run();
  EXPECT_EQ(f.list->Chosen, 3);
  EXPECT_NE(f.drv.Text(origin.Y + 3).find("item3"), std::string::npos);
}

TEST(ListViewerTest, ScrollBarMovesFocus) {
  ListFixture f(40, 1);
  f.bar->SetValue(25);
  EXPECT_EQ(f.list->Focused, 25);
  // Shrinking the range pulls focus from 25 back to 4, the last valid index, which is also the
  // bar's new maximum.
  f.list->SetRange(5);
  EXPECT_EQ(f.list->Focused, 4);
  EXPECT_EQ(f.bar->Max, 4);
}

TEST(ListBoxTest, NewListFocusesFirstAndNeverFreesForeignList) {
  TStringCollection words(10, 10);
  words.Insert("beta");
  // The collection sorts its strings, so "beta" ends up at index 1 although it was inserted first.
  words.Insert("alpha");
  {
    TListBox box(TRect(0, 0, 20, 5), 1, nullptr);
    // Passing a raw pointer leaves ownership with the caller; the unique_ptr overload used below
    // hands it over.
    box.NewList(&words);
    box.FocusItem(1);
    EXPECT_EQ(box.GetText(1, 20), "beta");
    TListBoxRec rec;
    // The record holds the collection pointer and the focused index, so SetData can later restore
    // both.
    box.GetData(rec);
    EXPECT_EQ(rec.Items, &words);
    EXPECT_EQ(rec.Selection, 1);
    auto owned = std::make_unique<TStringCollection>(4, 4);
    owned->Insert("x");
    box.NewList(std::move(owned));  // the foreign list is left alone
    EXPECT_EQ(box.Focused, 0);
    box.SetData(rec);  // frees the owned one, shows the foreign again
    EXPECT_EQ(box.Focused, 1);
  }
  EXPECT_EQ(words.Count(), 2);  // still alive after the box is gone
  EXPECT_EQ(*words.At(0), "alpha");
}

}  // namespace
