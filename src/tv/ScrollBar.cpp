/*
 * Keeps a value inside a range, shows it as a bar one cell thick and turns clicks, wheel turns and
 * keys into new values. The handlers work out a part or a target and end in SetValue, which goes
 * through SetParams, where clamping, the repaint request and the broadcast to the owner happen.
 * LoadScrollBar writes the fields directly and tells nobody. Drawing and hit testing share
 * BarLength and ThumbPos, so a click lands on the part that is shown.
 */
#include "tv/ScrollBar.h"

#include <algorithm>

#include "tv/Group.h"
#include "tv/objects/Stream.h"

namespace {

// Parts of a bar, as ScrollStep receives them: bit 0 means forwards, bit 1
// means a page rather than an arrow step.
constexpr int sbLeftArrow = 0;
constexpr int sbRightArrow = 1;
constexpr int sbPageLeft = 2;
constexpr int sbPageRight = 3;
// The vertical parts are the horizontal ones plus 4, which leaves bits 0 and 1 alone, so
// ScrollStep treats both directions alike.
constexpr int sbUpArrow = 4;
constexpr int sbDownArrow = 5;
constexpr int sbPageUp = 6;
constexpr int sbPageDown = 7;
constexpr int sbIndicator = 8;

// Code page 866 glyphs: back arrow, forward arrow, page area, thumb.
constexpr uint8_t VChars[4] = {0x1E, 0x1F, 0xB1, 0xFE};
constexpr uint8_t HChars[4] = {0x11, 0x10, 0xB1, 0xFE};

constexpr int WheelLines = 3;

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // A vertical bar moves with the owner's right edge and stretches with its height; a horizontal
  // one does the same at the bottom.
  if (Size.X == 1)
    GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
  else
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // The default mask of a view leaves the wheel out.
  EventMask |= evMouseWheel;
}

TPalette TScrollBar::GetPalette() const {
  // Index 1 is the page area, 2 the arrows and 3 the thumb; the last two share the owner's entry
  // 5.
  static constexpr char Pal[] = "\x04\x05\x05";
  return TPalette(Pal, 3);
}

namespace {

bool IsVertical(const TScrollBar& bar) { return bar.Size.X == 1; }

// Length of the bar along its direction, at least room for two arrows and a thumb.
int BarLength(const TScrollBar& bar) {
  // The minimum of 3 keeps BarLength - 3, the thumb's travel, from going negative.
  return std::max(3, IsVertical(bar) ? bar.Size.Y : bar.Size.X);
}

// Position of the thumb, 1 .. BarLength-2.
int ThumbPos(const TScrollBar& bar) {
  // Adding half the range rounds to the nearest cell. With length 10, range 0..100 and value 50
  // the travel is 7, (350 + 50) / 100 is 4, and the thumb stands at 5; value 100 gives 8, the last
  // cell before the arrow.
  int range = bar.Max - bar.Min;
  if (range <= 0) return 1;
  long long s = BarLength(bar) - 3;
  return static_cast<int>((static_cast<long long>(bar.Value - bar.Min) * s + range / 2) / range) +
         1;
}

}  // namespace

void TScrollBar::Draw() {
  const uint8_t* chars = IsVertical(*this) ? VChars : HChars;
  int len = BarLength(*this);
  uint8_t page = static_cast<uint8_t>(GetColor(1));
  uint8_t icons = static_cast<uint8_t>(GetColor(2));
  uint8_t thumb = static_cast<uint8_t>(GetColor(3));
  TDrawBuffer b;
  b.MoveChar(0, chars[0], icons, 1);
  b.MoveChar(1, chars[2], page, len - 2);
  if (Max > Min) b.MoveChar(ThumbPos(*this), chars[3], thumb, 1);
  b.MoveChar(len - 1, chars[1], icons, 1);
  if (IsVertical(*this)) {
    // The bar was composed as a row, so a vertical one is written cell by cell, one line each.
    for (int y = 0; y < Size.Y && y < len; ++y) {
      TDrawBuffer cell;
      cell[0] = b[y];
      WriteLine(0, y, 1, 1, cell);
    }
  } else {
    WriteLine(0, 0, std::min(Size.X, len), 1, b);
  }
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

int TScrollBar::ScrollStep(int part) {
  // Part 7 has both bits set and gives +PgStep; part 4 has neither and gives -ArStep.
  int step = (part & 2) ? PgStep : ArStep;
  return (part & 1) ? step : -step;
}

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  // Raising max first keeps Min <= Max, which std::clamp requires.
  if (max < min) max = min;
  value = std::clamp(value, min, max);
  int oldValue = Value;
  bool changed = value != Value || min != Min || max != Max;
  Value = value;
  Min = min;
  Max = max;
  PgStep = pgStep;
  ArStep = arStep;
  if (changed) DrawView();
  // Sent last, so the owner's handler already reads the new value, range and steps. A change of
  // range alone repaints but sends nothing.
  if (oldValue != Value) ScrollDraw();
}

// A narrower range can pull the value in and so cause a broadcast.
void TScrollBar::SetRange(int min, int max) { SetParams(Value, min, max, PgStep, ArStep); }

void TScrollBar::SetStep(int pgStep, int arStep) { SetParams(Value, Min, Max, pgStep, arStep); }

void TScrollBar::SetValue(int value) { SetParams(value, Min, Max, PgStep, ArStep); }

namespace {

// The part under a local point, -1 outside the bar.
int PartAt(const TScrollBar& bar, TPoint p) {
  TRect extent = bar.GetExtent();
  // One cell around the bar still counts, so a held button tolerates a slightly strayed pointer.
  extent.Grow(1, 1);
  if (!extent.Contains(p)) return -1;
  bool vertical = IsVertical(bar);
  int mark = vertical ? p.Y : p.X;
  int len = BarLength(bar);
  int part;
  // An empty range has no thumb and ThumbPos is 1, so everything between the arrows counts as page
  // forwards.
  if (mark == ThumbPos(bar) && bar.Max > bar.Min)
    part = sbIndicator;
  else if (mark < 1)
    part = sbLeftArrow;
  else if (mark < ThumbPos(bar))
    part = sbPageLeft;
  else if (mark < len - 1)
    part = sbPageRight;
  else
    part = sbRightArrow;
  if (vertical && part != sbIndicator) part += 4;
  return part;
}

}  // namespace

void TScrollBar::HandleEvent(TEvent& event) {
  // The base class may take the click just to select the bar; the event is then evNothing and no
  // case below runs.
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      Message(Owner, evBroadcast, cmScrollBarClicked, this);
      int part = PartAt(*this, MakeLocal(event.Mouse.Where));
      if (part < 0) break;
      if (part != sbIndicator) {
        // Steps once at once and again on each auto-repeat, but only while the pointer is over the
        // part first hit. Paging therefore stops when the thumb reaches the pointer.
        do {
          if (PartAt(*this, MakeLocal(event.Mouse.Where)) == part)
            SetValue(Value + ScrollStep(part));
        } while (MouseEvent(event, evMouseAuto));
      } else {
        // The thumb follows the pointer and the value with it.
        int s = BarLength(*this) - 3;
        do {
          TPoint p = MakeLocal(event.Mouse.Where);
          int mark = IsVertical(*this) ? p.Y : p.X;
          // A bar of three cells has no travel, and the division below needs s > 0.
          if (s > 0) {
            mark = std::clamp(mark, 1, s + 1);
            long long range = Max - Min;
            // The inverse of ThumbPos: with length 10 and range 0..100, cell 5 gives (400 + 3) / 7
            // = 57, while cells 1 and 8 give exactly 0 and 100.
            SetValue(static_cast<int>(((mark - 1) * range + s / 2) / s) + Min);
          }
        } while (MouseEvent(event, evMouseMove));
      }
      ClearEvent(event);
      break;
    }
    case evMouseWheel: {
      bool vertical = IsVertical(*this);
      int step = vertical ? WheelLines * ArStep : ArStep;
      if (event.Mouse.Wheel & mwUp)
        SetValue(Value - step);
      else if (event.Mouse.Wheel & mwDown)
        SetValue(Value + step);
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      if (!GetState(sfVisible)) break;
      int part = -1;
      // A part of -1 means that target is already the absolute value wanted.
      int target = Value;
      bool handled = true;
      uint16_t key = event.KeyDown.KeyCode;
      if (IsVertical(*this)) {
        switch (key) {
          case kbUp:
            part = sbUpArrow;
            break;
          case kbDown:
            part = sbDownArrow;
            break;
          case kbPgUp:
            part = sbPageUp;
            break;
          case kbPgDn:
            part = sbPageDown;
            break;
          case kbCtrlPgUp:
            target = Min;
            break;
          case kbCtrlPgDn:
            target = Max;
            break;
          default:
            handled = false;
        }
      } else {
        switch (key) {
          case kbLeft:
            part = sbLeftArrow;
            break;
          case kbRight:
            part = sbRightArrow;
            break;
          case kbCtrlLeft:
            part = sbPageLeft;
            break;
          case kbCtrlRight:
            part = sbPageRight;
            break;
          case kbHome:
            target = Min;
            break;
          case kbEnd:
            target = Max;
            break;
          default:
            handled = false;
        }
      }
      // Keys of the other direction stay uncleared, so other views can still use them.
      if (!handled) break;
      Message(Owner, evBroadcast, cmScrollBarClicked, this);
      if (part >= 0) target = Value + ScrollStep(part);
      SetValue(target);
      ClearEvent(event);
      break;
    }
    default:
      break;
  }
}

void TScrollBar::Store(TStream& s) const {
  TView::Store(s);
  // LoadScrollBar reads these in the same order; change both together.
  for (int v : {Value, Min, Max, PgStep, ArStep}) s.WriteInt32(v);
}

void TScrollBar::LoadScrollBar(TStream& s) {
  Value = s.ReadInt32();
  Min = s.ReadInt32();
  // Max is settled before the value is clamped, so a reversed range collapses to Min.
  Max = std::max(Min, s.ReadInt32());
  Value = std::clamp(Value, Min, Max);
  // Steps from a file are kept within the range, so no step can overflow.
  int64_t span = static_cast<int64_t>(Max) - Min + 1;
  // For range 0..10 the span is 11: a stored step of 50 becomes 11, and 0 or a negative one
  // becomes 1.
  auto step = [&](int32_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, 1, std::max<int64_t>(1, span)));
  };
  PgStep = step(s.ReadInt32());
  ArStep = step(s.ReadInt32());
}
