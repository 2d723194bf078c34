/*
 * Draws the clock and the free memory figure and keeps them current. UpdateGadgets calls each
 * view's Update, which takes a fresh reading and hands it to the overload with an argument; that
 * one compares it with the stored reading and repaints only when needed. The new values are stored
 * before DrawView, because Draw paints from the fields.
 */
#include "app/Gadgets.h"

#include <cstdio>
#include <cstdlib>

#include "app/Utilities.h"
#include "sys/FreeMemory.h"
#include "tv/Group.h"

namespace {
// "hh:mm:ss" takes eight of these columns.
constexpr int GadgetWidth = 9;
// The menu bar's normal text colour in the application palette.
constexpr uint8_t GadgetColor = 2;
}  // namespace

std::string FormatClock(int hour, int minute, int second) {
  char text[16];
  // The remainders keep hours, minutes and seconds to two digits each.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour % 100, minute % 100, second % 100);
  return text;
}

TTimeView::TTimeView(const TRect& bounds) : TView(bounds) {}

void TTimeView::Draw() {
  TDrawBuffer b;
  const uint8_t color = MapColor(GadgetColor);
  b.MoveChar(0, ' ', color, Size.X);
  b.MoveStr(0, TimeStr, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TTimeView::Update() { Update(sys::LocalDateTime()); }

void TTimeView::Update(const sys::TDateTime& now) {
  // With Refresh at 5, going from 10:00:02 to 10:00:05 draws nothing, but from 10:00:02 to
  // 10:01:03 does, because the minute differs.
  const bool changed = std::abs(now.Second - LastTime.Second) >= Refresh ||
                       now.Minute != LastTime.Minute || now.Hour != LastTime.Hour;
  // LastTime stays at the time shown, so that small steps add up until they reach Refresh.
  if (!changed) return;
  LastTime.Hour = now.Hour;
  LastTime.Minute = now.Minute;
  LastTime.Second = now.Second;
  TimeStr = FormatClock(now.Hour, now.Minute, now.Second);
  DrawView();
}

std::string FormatFreeMemory(uint64_t bytes, int width) {
  static const char Units[] = "KMGTPE";
  std::string text = std::to_string(bytes);
  // In nine columns 12345678901 is too long; one division gives "12056327K", which fits. Each step
  // rounds down. After "E" the text stays as it is, even if it is still too wide.
  for (const char* unit = Units; static_cast<int>(text.size()) > width && *unit; ++unit) {
    bytes /= 1024;
    text = std::to_string(bytes) + *unit;
  }
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

TFreeMemView::TFreeMemView(const TRect& bounds) : TView(bounds) {}

void TFreeMemView::Draw() {
  TDrawBuffer b;
  const uint8_t color = MapColor(GadgetColor);
  b.MoveChar(0, ' ', color, Size.X);
  b.MoveStr(0, FormatFreeMemory(OldMem, Size.X), color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TFreeMemView::Update() { Update(sys::FreeMemory()); }

void TFreeMemView::Update(uint64_t freeMemory) {
  if (freeMemory == OldMem) return;
  // The amount changes all the time; repaint only when the text does.
  const bool shows = FormatFreeMemory(freeMemory, Size.X) != FormatFreeMemory(OldMem, Size.X);
  // Kept even when the text stays the same, so that the next call compares with the latest amount.
  OldMem = freeMemory;
  if (shows) DrawView();
}

TView* InsertClock(TGroup& app) {
  TRect r = app.GetExtent();
  // On a screen of 80 columns the clock takes columns 71 to 79.
  r.A.X = r.B.X - GadgetWidth;
  r.B.Y = r.A.Y + 1;
  auto* clock = app.Make<TTimeView>(r);
  clock->GrowMode = gfGrowLoX | gfGrowHiX;  // stays at the right edge
  clock->Update();
  return clock;
}

TView* InsertHeap(TGroup& app) {
  TRect r = app.GetExtent();
  // One column stays free at the right: of 80 columns the figure takes 70 to 78.
  r.B.X = r.B.X - 1;
  r.A.X = r.B.X - GadgetWidth;
  r.A.Y = r.B.Y - 1;
  auto* heap = app.Make<TFreeMemView>(r);
  heap->GrowMode = gfGrowAll;  // stays in the bottom right corner
  heap->Update();
  return heap;
}

void UpdateGadgets(TView* clock, TView* heap) {
  // The cast gives null for a missing gadget as well as for a view of another type, and either is
  // skipped.
  if (auto* c = dynamic_cast<TTimeView*>(clock)) c->Update();
  if (auto* h = dynamic_cast<TFreeMemView*>(heap)) h->Update();
}
