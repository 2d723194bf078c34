/*
 * Builds the colours dialog and links its parts by broadcasts. Focusing a group hands it to the
 * item list, which announces a palette entry; the dialog then points the sample at that entry of
 * Pal and sends its attribute to both selectors. A selector's change travels back to the sample,
 * which writes it into Pal. The remembered selection passes between Groups, Framework.ColorIndexes
 * and a stream.
 */
#include "tv/dialogs/ColorDialog.h"

#include <algorithm>

#include "tv/ScrollBar.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/ColorDisplay.h"
#include "tv/dialogs/ColorGroupList.h"
#include "tv/dialogs/ColorItemList.h"
#include "tv/dialogs/ColorSelector.h"
#include "tv/dialogs/Label.h"
#include "tv/objects/Stream.h"

void StoreIndexes(TStream& s) {
  // The leading byte is the group count plus 2, so 253 groups are the most that fit (255). More
  // are stored as if nothing were kept.
  if (!Framework.ColorIndexes || Framework.ColorIndexes->ItemIndexes.size() > 253) {
    s.Write8(0);
    return;
  }
  const auto& items = Framework.ColorIndexes->ItemIndexes;
  s.Write8(static_cast<uint8_t>(items.size() + 2));
  s.Write8(Framework.ColorIndexes->GroupIndex);
  s.Write8(static_cast<uint8_t>(items.size()));
  s.Write(items.data(), items.size());
}

void LoadIndexes(TStream& s) {
  uint8_t m = s.Read8();
  if (m == 0 || !s.Ok()) return;
  if (!s.CheckRemaining(m)) return;
  std::vector<uint8_t> bytes(m);
  s.Read(bytes.data(), m);
  if (!s.Ok()) return;
  // The size test comes first because bytes[1] does not exist in a one-byte record. A record for 3
  // groups has m = 5 and bytes[1] = 3.
  if (m < 2 || bytes[1] != m - 2) {
    s.Error(stReadError);
    return;
  }
  TColorIndexes indexes;
  indexes.GroupIndex = bytes[0];
  indexes.ItemIndexes.assign(bytes.begin() + 2, bytes.end());
  Framework.ColorIndexes = std::move(indexes);
}

TColorDialog::TColorDialog(std::vector<TColorGroup> groups)
    : TDialog(TRect(0, 0, 61, 18), "Colors"), Groups(std::move(groups)) {
  Options |= ofCentered;
  TScrollBar* bar = Make<TScrollBar>(TRect(18, 3, 19, 14));
  // The list keeps a pointer to Groups, and the item list one to an element of it, so Groups must
  // not be resized while the dialog lives.
  GroupList = Make<TColorGroupList>(TRect(3, 3, 18, 14), bar, &Groups);
  Make<TLabel>(TRect(2, 2, 8, 3), "~G~roup", GroupList);

  bar = Make<TScrollBar>(TRect(41, 3, 42, 14));
  ItemList = Make<TColorItemList>(TRect(21, 3, 41, 14), bar);
  Make<TLabel>(TRect(20, 2, 25, 3), "~I~tem", ItemList);

  ForSel = Make<TColorSelector>(TRect(45, 3, 57, 7), TColorSelector::csForeground);
  Make<TLabel>(TRect(44, 2, 57, 3), "~F~oreground", ForSel);
  BakSel = Make<TColorSelector>(TRect(45, 9, 57, 11), TColorSelector::csBackground);
  Make<TLabel>(TRect(44, 8, 57, 9), "~B~ackground", BakSel);
  Display = Make<TColorDisplay>(TRect(44, 12, 58, 14), "Text ");

  Make<TButton>(TRect(36, 15, 46, 17), "O~K~", cmOK, bfDefault);
  Make<TButton>(TRect(48, 15, 58, 17), "Cancel", cmCancel, bfNormal);
  GroupList->Select();
}

void TColorDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmNewColorIndex) {
    int index = static_cast<int>(event.Message.InfoInt);
    // Must precede Attr, which reads the entry chosen here. The cmColorSet sent below comes back
    // to this handler but does not match its test, so there is no loop.
    Display->SetColor(&Pal, index);
    uint8_t attr = Display->Attr();
    Message(this, evBroadcast, cmColorSet, static_cast<int32_t>(attr));
  }
}

void TColorDialog::GetIndexes(TColorIndexes& indexes) const {
  indexes.GroupIndex = static_cast<uint8_t>(GroupList->Focused);
  indexes.ItemIndexes.clear();
  for (const TColorGroup& g : Groups) indexes.ItemIndexes.push_back(g.Index);
}

void TColorDialog::SetIndexes(const TColorIndexes& indexes) {
  for (size_t i = 0; i < Groups.size() && i < indexes.ItemIndexes.size(); ++i) {
    uint8_t index = indexes.ItemIndexes[i];
    // A remembered item may lie past the end of a group that is now shorter; the first item stands
    // in. This is done before the group is focused, as focusing makes the item list read Index.
    Groups[i].Index = index < Groups[i].Items.size() ? index : 0;
  }
  GroupList->FocusItemNum(indexes.GroupIndex);
}

// Capping at 255 before the cast keeps the length from wrapping: 256 would become 0.
TPaletteRec::TPaletteRec(std::string_view palette)
    : Length(static_cast<uint8_t>(std::min<size_t>(palette.size(), sizeof Entries))) {
  std::copy_n(palette.begin(), Length, Entries);
}

void TColorDialog::SetData(const void* rec) {
  // Pal is filled before any focusing, since the broadcasts that follow make the sample read from
  // it.
  Pal = static_cast<const TPaletteRec*>(rec)->Str();
  if (Framework.ColorIndexes)
    SetIndexes(*Framework.ColorIndexes);
  else
    GroupList->FocusItemNum(0);
  if (GroupList->Range > 0) GroupList->FocusItem(GroupList->Focused);  // tell the other parts
}

void TColorDialog::GetData(void* rec) {
  *static_cast<TPaletteRec*>(rec) = TPaletteRec(Pal);
  TColorIndexes indexes;
  GetIndexes(indexes);
  Framework.ColorIndexes = std::move(indexes);
}
