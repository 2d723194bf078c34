/*
 * Keeps the text in Data and describes what is seen of it by three positions: CurPos for the
 * cursor, FirstPos for the scroll offset, and SelStart to SelEnd for the selection, whose end is
 * exclusive. Keys and mouse drags move CurPos, and AdjustSelectBlock rebuilds the selection
 * between it and Anchor. Key edits are made directly on Data and rolled back as a whole if the
 * validator refuses the result. MakeCursorVisible then brings the positions back into range and
 * redraws.
 */
#include "tv/dialogs/InputLine.h"

#include <algorithm>
#include <cstring>

namespace {
// Passive, active, selected text, arrows.
constexpr char kInputLinePalette[] = "\x13\x13\x14\x15";
constexpr uint8_t kLeftArrow = 0x11;
constexpr uint8_t kRightArrow = 0x10;

bool IsWordChar(char c) { return c != ' '; }
}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen, std::unique_ptr<TValidator> validator)
    : TView(bounds), MaxLen(std::clamp(maxLen, 0, 255)), Validator(std::move(validator)) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
  MakeCursorVisible();
}

TPalette TInputLine::GetPalette() const { return TPalette(kInputLinePalette, 4); }

// The outer two columns are kept for the arrows, so Size.X - 2 characters fit. With Size.X 10 and
// FirstPos 0, 8 characters give 10 > 10 and no scrolling, while 9 give 11 > 10 and allow it.
bool TInputLine::CanScroll(int delta) const {
  if (delta < 0) return FirstPos > 0;
  if (delta > 0) return static_cast<int>(Data.size()) - FirstPos + 2 > Size.X;
  return false;
}

void TInputLine::Draw() {
  const uint8_t color = static_cast<uint8_t>((State & sfFocused) ? GetColor(2) : GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  const int visible = std::max(0, Size.X - 2);
  if (FirstPos < static_cast<int>(Data.size()))
    b.MoveStr(
        1,
        std::string_view(Data).substr(static_cast<size_t>(FirstPos), static_cast<size_t>(visible)),
        color);
  const uint8_t arrow = static_cast<uint8_t>(GetColor(4));
  if (CanScroll(1)) b.MoveChar(Size.X - 1, kRightArrow, arrow, 1);
  if (State & sfSelected) {
    if (CanScroll(-1)) b.MoveChar(0, kLeftArrow, arrow, 1);
    // Selection positions become columns relative to FirstPos, cut to the visible part. With
    // SelStart 2, SelEnd 8, FirstPos 4 and 8 visible characters, l is 0 and r is 4, so columns 1
    // to 4 are highlighted.
    int l = std::max(0, SelStart - FirstPos);
    int r = std::min(visible, SelEnd - FirstPos);
    if (l < r) b.MoveChar(l + 1, 0, static_cast<uint8_t>(GetColor(3)), r - l);
  }
  WriteLine(0, 0, Size.X, 1, b);
  SetCursor(CurPos - FirstPos + 1, 0);
}

// Clamps CurPos first, because the scroll offset is derived from it. With Size.X 10 and CurPos 12,
// FirstPos rises to at least 4, which puts the cursor in column 9, the last one.
void TInputLine::MakeCursorVisible() {
  CurPos = std::clamp(CurPos, 0, static_cast<int>(Data.size()));
  if (FirstPos > CurPos) FirstPos = CurPos;
  int i = CurPos - Size.X + 2;
  if (FirstPos < i) FirstPos = i;
  if (FirstPos < 0) FirstPos = 0;
  SetCursor(CurPos - FirstPos + 1, 0);
  DrawView();
}

void TInputLine::SelectAll(bool enable) {
  SelStart = 0;
  CurPos = SelEnd = enable ? static_cast<int>(Data.size()) : 0;
  FirstPos = std::max(0, CurPos - Size.X + 2);
  MakeCursorVisible();
}

// The validator is not consulted here; it sees the text on the next edit or in Valid.
void TInputLine::SetText(std::string_view text) {
  Data.assign(text.substr(0, static_cast<size_t>(MaxLen)));
  SelectAll(true);
}

void TInputLine::SetValidator(std::unique_ptr<TValidator> validator) {
  Validator = std::move(validator);
}

// The first test is for equality, so a call that changes sfSelected together with other bits does
// not touch the selection. Losing the selected state runs SelectAll(false), which also scrolls the
// text back to its start.
void TInputLine::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // A field that gets the focus offers its whole text for replacement.
  if (state == sfSelected || (state == sfActive && (State & sfSelected))) SelectAll(enable);
  if (state & sfFocused) DrawView();
}

// cmValid asks only whether the validator itself is in order, not whether the text is. Cancelling
// must work with unfinished text, so it skips the check. For other commands a bad text selects
// this line again and refuses the command.
bool TInputLine::Valid(uint16_t command) {
  if (!Validator) return true;
  if (command == cmValid) return Validator->Status == vsOk;
  if (command == cmCancel) return true;
  if (!Validator->Valid(Data)) {
    Select();
    return false;
  }
  return true;
}

size_t TInputLine::DataSize() { return static_cast<size_t>(MaxLen) + 1; }

// Writes the full DataSize() bytes whatever the text length, so rec must have room for MaxLen + 1.
void TInputLine::GetData(void* rec) {
  auto* p = static_cast<uint8_t*>(rec);
  size_t len = std::min(Data.size(), static_cast<size_t>(MaxLen));
  std::memset(p, 0, DataSize());
  p[0] = static_cast<uint8_t>(len);
  std::memcpy(p + 1, Data.data(), len);
}

void TInputLine::SetData(const void* rec) {
  const auto* p = static_cast<const uint8_t*>(rec);
  // A record may claim more than this line holds; the excess is dropped.
  size_t len = std::min<size_t>(p[0], static_cast<size_t>(MaxLen));
  Data.assign(reinterpret_cast<const char*>(p + 1), len);
  SelectAll(true);
}

void TInputLine::AdjustSelectBlock() {
  SelStart = std::min(CurPos, Anchor);
  SelEnd = std::max(CurPos, Anchor);
}

// Without a selection the text and CurPos stay as they are, so callers may call it
// unconditionally.
void TInputLine::DeleteSelect() {
  if (SelStart < SelEnd) {
    Data.erase(static_cast<size_t>(SelStart), static_cast<size_t>(SelEnd - SelStart));
    CurPos = SelStart;
  }
  SelStart = SelEnd = 0;
}

// Column 1 shows the character at FirstPos. With FirstPos 3, a click in column 5 gives 5 + 3 - 1 =
// 7; clicks past the text land at its end.
int TInputLine::MousePos(const TEvent& event) const {
  TPoint mouse = MakeLocal(event.Mouse.Where);
  int pos = std::max(mouse.X, 1) + FirstPos - 1;
  return std::clamp(pos, 0, static_cast<int>(Data.size()));
}

int TInputLine::MouseDelta(const TEvent& event) const {
  TPoint mouse = MakeLocal(event.Mouse.Where);
  if (mouse.X <= 0) return -1;
  if (mouse.X >= Size.X - 1) return 1;
  return 0;
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  if (event.What == evMouseDown) {
    int delta = MouseDelta(event);
    // The press decides the mode: on an edge that can scroll, holding the button only moves
    // FirstPos. The inner check stops at the end of the text while the button is still down.
    if (CanScroll(delta)) {
      do {
        if (CanScroll(delta)) {
          FirstPos += delta;
          DrawView();
        }
      } while (MouseEvent(event, evMouseAuto));
    } else if (event.Mouse.Double) {
      SelectAll(true);
    } else {
      Anchor = MousePos(event);
      do {
        // Only auto-repeat events scroll during a drag, so plain mouse movement at the edge does
        // not speed it up.
        if (event.What == evMouseAuto) {
          delta = MouseDelta(event);
          if (CanScroll(delta)) FirstPos += delta;
        }
        CurPos = MousePos(event);
        AdjustSelectBlock();
        DrawView();
      } while (MouseEvent(event, evMouseMove | evMouseAuto));
    }
    SetCursor(CurPos - FirstPos + 1, 0);
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    if (HandleKey(event)) ClearEvent(event);
  }
}

// Returns whether the key was the line's.
bool TInputLine::HandleKey(const TEvent& event) {
  const uint16_t key = event.KeyDown.KeyCode;
  const bool shift = (event.KeyDown.ControlKeyState & kbShift) != 0;
  const bool cursorKey = key == kbLeft || key == kbRight || key == kbHome || key == kbEnd ||
                         key == kbCtrlLeft || key == kbCtrlRight;
  // Saved before any change, so that an edit the validator rejects can be undone completely.
  const std::string oldData = Data;
  const int oldCur = CurPos, oldFirst = FirstPos, oldSelStart = SelStart, oldSelEnd = SelEnd;
  bool extend = false;
  // The anchor is the end of the selection away from the cursor. With 2 to 6 selected and the
  // cursor at 6, Anchor becomes 2, and Shift+Left leaves 2 to 5 selected. It must be set before
  // the switch moves CurPos.
  if (shift && cursorKey) {
    if (SelStart == SelEnd)
      Anchor = CurPos;
    else if (CurPos == SelStart)
      Anchor = SelEnd;
    else
      Anchor = SelStart;
    extend = true;
  }
  const int len = static_cast<int>(Data.size());
  bool edited = false;
  switch (key) {
    case kbLeft:
      if (CurPos > 0) --CurPos;
      break;
    case kbRight:
      if (CurPos < len) ++CurPos;
      break;
    case kbHome:
      CurPos = 0;
      break;
    case kbEnd:
      CurPos = len;
      break;
    // Skips blanks, then the word before them: in "ab cd" the cursor goes from 5 to 3, then to 0.
    case kbCtrlLeft:
      while (CurPos > 0 && !IsWordChar(Data[static_cast<size_t>(CurPos - 1)])) --CurPos;
      while (CurPos > 0 && IsWordChar(Data[static_cast<size_t>(CurPos - 1)])) --CurPos;
      break;
    case kbCtrlRight:
      while (CurPos < len && IsWordChar(Data[static_cast<size_t>(CurPos)])) ++CurPos;
      while (CurPos < len && !IsWordChar(Data[static_cast<size_t>(CurPos)])) ++CurPos;
      break;
    case kbBack:
      if (SelStart < SelEnd) {
        DeleteSelect();
      } else if (CurPos > 0) {
        Data.erase(static_cast<size_t>(CurPos - 1), 1);
        --CurPos;
      }
      edited = true;
      break;
    case kbDel:
      if (SelStart < SelEnd)
        DeleteSelect();
      else if (CurPos < len)
        Data.erase(static_cast<size_t>(CurPos), 1);
      edited = true;
      break;
    case kbIns:
      SetState(sfCursorIns, !(State & sfCursorIns));
      break;
    case kbCtrlY:
      Data.clear();
      CurPos = 0;
      edited = true;
      break;
    default: {
      const uint8_t ch = event.KeyDown.CharCode();
      // Returns before anything has changed, so HandleEvent leaves the event uncleared for other
      // views.
      if (ch < ' ' || (event.KeyDown.ControlKeyState & (kbCtrlShift | kbAltShift))) return false;
      // Removing the selection first makes room, so a full line still accepts a character typed
      // over selected text.
      DeleteSelect();
      // Overwrite mode (the block cursor) replaces the character under the cursor.
      if ((State & sfCursorIns) && CurPos < static_cast<int>(Data.size()))
        Data.erase(static_cast<size_t>(CurPos), 1);
      if (static_cast<int>(Data.size()) < MaxLen) {
        Data.insert(Data.begin() + CurPos, static_cast<char>(ch));
        ++CurPos;
      }
      edited = true;
      break;
    }
  }
  // The validator works on a copy because it may change the text as well as judge it. A refused
  // key still counts as handled.
  if (edited && Validator) {
    std::string candidate = Data;
    if (!Validator->IsValidInput(candidate, true)) {
      Data = oldData;
      CurPos = oldCur;
      FirstPos = oldFirst;
      SelStart = oldSelStart;
      SelEnd = oldSelEnd;
      MakeCursorVisible();
      return true;
    }
    size_t before = Data.size();
    Data = candidate.substr(0, static_cast<size_t>(MaxLen));
    // If the validator lengthened the text and the cursor stood at its end, the cursor follows:
    // "12" turned into "12-" moves it from 2 to 3.
    if (Data.size() > before && CurPos >= static_cast<int>(before))
      CurPos = static_cast<int>(Data.size());
  }
  if (extend)
    AdjustSelectBlock();
  else
    SelStart = SelEnd = 0;
  MakeCursorVisible();
  return true;
}
