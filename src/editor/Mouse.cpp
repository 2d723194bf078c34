// The mouse: a click places the cursor, a drag extends the block (scrolling
// while the pointer is held outside the view), a double click takes lines.
#include "editor/TextEditor.h"

void TTextEditor::HandleMouse(TEvent& event, uint8_t mode) {
  if (event.Mouse.Double) mode |= selLines;
  do {
    LockUpdates();
    if (event.What == evMouseAuto) {
      TPoint mouse = MakeLocal(event.Mouse.Where);
      TPoint d = ScrollPoint;
      if (mouse.X < 0)
        --d.X;
      else if (mouse.X >= Size.X)
        ++d.X;
      if (mouse.Y < 0)
        --d.Y;
      else if (mouse.Y >= Size.Y)
        ++d.Y;
      ScrollView(d.X, d.Y);
    }
    Text.MoveCursor(OffsetAtPoint(event.Mouse.Where), mode);
    mode |= selExtend;
    UnlockUpdates();
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  ClearEvent(event);
}

int32_t TTextEditor::OffsetAtPoint(TPoint where) const {
  TPoint m = MakeLocal(where);
  m.X = std::clamp(m.X, 0, std::max(Size.X - 1, 0));
  m.Y = std::clamp(m.Y, 0, std::max(Size.Y - 1, 0));
  const int32_t line = Text.LineStartNear(m.Y + ScrollPoint.Y);
  return Text.OffsetOfColumn(line, m.X + ScrollPoint.X);
}
