/*
 * Connects an input line to its stored history in both directions. Open records the current text,
 * runs the list as a modal window over the owner and copies the choice back into the line; Valid
 * and the cmRecordHistory broadcast only record.
 */
#include "tv/dialogs/History.h"

#include "tv/Group.h"
#include "tv/dialogs/HistoryBlock.h"
#include "tv/dialogs/HistoryWindow.h"
#include "tv/dialogs/InputLine.h"

THistory::THistory(const TRect& bounds, TInputLine* link, uint32_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  // Post-processing lets this view see the Down key after the focused line has left it unused.
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

TPalette THistory::GetPalette() const {
  static constexpr char Pal[] = "\x16\x17";  // arrow, sides
  return TPalette(Pal, 2);
}

void THistory::Draw() {
  TDrawBuffer b;
  b.MoveCStr(0, "\xDE~\x19~\xDD", GetColor(0x0102));  // ▐↓▌
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void THistory::RecordHistory(const std::string& s) { HistoryAdd(HistoryId, s); }

bool THistory::LinkAcceptable() const {
  // A value that the line's validator refuses is no entry worth offering.
  return Link && (!Link->Validator || Link->Validator->IsValid(Link->Data));
}

bool THistory::Valid(uint16_t command) {
  // Nothing is ever refused here; the question just serves as the sign that the dialog is ending.
  // If another view refuses, the text may be recorded again later, which merely moves it to the
  // front.
  if (command != cmValid && command != cmCancel && LinkAcceptable()) RecordHistory(Link->Data);
  return true;
}

std::unique_ptr<THistoryWindow> THistory::InitHistoryWindow(const TRect& bounds) {
  auto w = std::make_unique<THistoryWindow>(bounds, HistoryId);
  w->HelpCtx = Link ? Link->HelpCtx : hcNoContext;
  return w;
}

void THistory::Open() {
  if (!Link || !Owner || !Link->Focus()) return;
  // Recorded first, so that text in the line is the newest entry and the list can open on the one
  // before it.
  RecordHistory(Link->Data);
  // Below the line, as wide as it plus the frame, inside the owner.
  TRect r = Link->GetBounds();
  // A line at columns 3 to 31 and row 3 gives a window from (2, 2) to (32, 10), 30 wide and 8
  // high, unless the owner's edge cuts it.
  r.A.X--;
  r.B.X++;
  r.B.Y += 7;
  r.A.Y--;
  r.Intersect(Owner->GetExtent());
  r.B.Y--;
  if (r.Width() < 4 || r.Height() < 3) return;
  TGroup* owner = Owner;
  THistoryWindow* w = owner->Insert(InitHistoryWindow(r));
  uint16_t result = owner->ExecView(w);
  // Copied out now, because the window is gone after Remove.
  std::string choice = result == cmOK ? w->GetSelection() : std::string();
  owner->Remove(w);  // destroyed here
  if (result == cmOK) {
    Link->SetText(choice);
    Link->DrawView();
  }
  Link->Focus();
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evMouseDown || (event.What == evKeyDown && event.KeyDown.KeyCode == kbDown &&
                                    Link && Link->GetState(sfFocused))) {
    ClearEvent(event);
    Open();
  } else if (event.What == evBroadcast && event.Message.Command == cmRecordHistory &&
             LinkAcceptable()) {
    RecordHistory(Link->Data);
  }
}
