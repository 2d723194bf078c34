// TView: a rectangle of the screen that draws itself and handles events.
//
// Drawing: a view asks for its cells to be drawn again (DrawView); a view
// that moves, hides or changes its place in the front-to-back order asks for
// the cells it uncovers as well. After each pass of its event loop the
// program draws those cells, back to front, into one screen buffer: only the
// views that show a damaged cell draw, and only damaged cells change. Views
// therefore draw only from Draw, and a view that draws must fill its whole
// rectangle; Write* calls outside the repaint are ignored. The driver sends
// only the cells that changed.
#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/Commands.h"
#include "tv/DataRecord.h"
#include "tv/DrawBuffer.h"
#include "tv/FrameworkState.h"
#include "tv/objects/Object.h"
#include "tv/term/Event.h"
#include "tv/term/Keys.h"
#include "tv/term/Types.h"

class TGroup;

// State flags.
constexpr uint16_t sfVisible = 0x0001;
constexpr uint16_t sfCursorVis = 0x0002;
constexpr uint16_t sfCursorIns = 0x0004;  // block cursor (overwrite mode)
constexpr uint16_t sfShadow = 0x0008;
constexpr uint16_t sfActive = 0x0010;
constexpr uint16_t sfSelected = 0x0020;
constexpr uint16_t sfFocused = 0x0040;
constexpr uint16_t sfDragging = 0x0080;
constexpr uint16_t sfDisabled = 0x0100;
constexpr uint16_t sfModal = 0x0200;
constexpr uint16_t sfDefault = 0x0400;
constexpr uint16_t sfExposed = 0x0800;

// Option flags.
constexpr uint16_t ofSelectable = 0x0001;
constexpr uint16_t ofTopSelect = 0x0002;
constexpr uint16_t ofFirstClick = 0x0004;
constexpr uint16_t ofFramed = 0x0008;
constexpr uint16_t ofPreProcess = 0x0010;
constexpr uint16_t ofPostProcess = 0x0020;
constexpr uint16_t ofBuffered = 0x0040;
constexpr uint16_t ofTileable = 0x0080;
constexpr uint16_t ofCenterX = 0x0100;
constexpr uint16_t ofCenterY = 0x0200;
constexpr uint16_t ofCentered = ofCenterX | ofCenterY;
constexpr uint16_t ofValidate = 0x0400;

// Grow mode flags: which edges follow the owner's bottom right corner.
constexpr uint8_t gfGrowLoX = 0x01;
constexpr uint8_t gfGrowLoY = 0x02;
constexpr uint8_t gfGrowHiX = 0x04;
constexpr uint8_t gfGrowHiY = 0x08;
constexpr uint8_t gfGrowAll = 0x0F;
constexpr uint8_t gfGrowRel = 0x10;

// Drag mode flags.
constexpr uint8_t dmDragMove = 0x01;
constexpr uint8_t dmDragGrow = 0x02;
constexpr uint8_t dmLimitLoX = 0x10;
constexpr uint8_t dmLimitLoY = 0x20;
constexpr uint8_t dmLimitHiX = 0x40;
constexpr uint8_t dmLimitHiY = 0x80;
constexpr uint8_t dmLimitAll = 0xF0;

constexpr uint16_t hcNoContext = 0;

// A palette maps a view's colour indexes (from 1) to its owner's indexes;
// the application's palette maps them to attributes.
using TPalette = std::string_view;

// The shadow of a view: two columns to its right, one row below it.
constexpr TPoint ShadowSize{2, 1};
// The cells a view's shadow falls on beside and below its bounds r: the
// strip down its right edge and the one along its bottom.
inline std::array<TRect, 2> ShadowStrips(const TRect& r) {
  return {TRect(r.B.X, r.A.Y + ShadowSize.Y, r.B.X + ShadowSize.X, r.B.Y + ShadowSize.Y),
          TRect(r.A.X + ShadowSize.X, r.B.Y, r.B.X, r.B.Y + ShadowSize.Y)};
}

class TView : public TObject {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // The view as a group, nullptr for a view that is none: the walks down the
  // focused chain and the view tree ask at every event, cheaper than a cast.
  virtual TGroup* AsGroup() { return nullptr; }
  virtual const TGroup* AsGroup() const { return nullptr; }

  // Drawing.
  virtual void Draw();
  void DrawView();  // asks for a repaint of what the view shows
  // Asks for a repaint of the cells of `part` (the view's own coordinates).
  void DrawView(TRect part);
  // Asks for a repaint of every cell the view and its shadow cover, also
  // when it is hidden: what it uncovers after it moved, hid or went back.
  void DrawFootprint();
  virtual TPalette GetPalette() const;
  // Attribute of colour index `color` (low byte) and, in the high byte, of
  // the index in `color`'s high byte; used with hot-key strings.
  uint16_t GetColor(uint16_t color) const;
  uint8_t MapColor(uint8_t index) const;
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteChar(int x, int y, uint8_t c, uint8_t color, int count);
  void WriteStr(int x, int y, std::string_view s, uint8_t color);
  // The part of the view (its own coordinates) that holds every cell the
  // running repaint draws; empty outside a repaint. A view whose drawing is
  // costly may draw only there.
  TRect RepaintArea() const;

  // Events.
  virtual void HandleEvent(TEvent& event);
  // Whether a broadcast of a focus change (cmReceivedFocus, cmReleasedFocus)
  // can concern the view. A group passes such a broadcast by a view that says
  // no, so that a change of the active window does not visit every window.
  virtual bool HearsFocusChanges() const { return (EventMask & evBroadcast) != 0; }
  void ClearEvent(TEvent& event);
  bool GetEvent(TEvent& event);  // next event from the program's queue
  void PutEvent(const TEvent& event);
  // Waits for the next mouse event of `mask`; false when a release came first.
  bool MouseEvent(TEvent& event, uint16_t mask);
  bool MouseInView(TPoint mouse) const;
  bool ContainsMouse(const TEvent& event) const;
  TPoint MakeLocal(TPoint global) const;
  TPoint MakeGlobal(TPoint local) const;
  virtual bool Valid(uint16_t command);
  virtual uint16_t Execute();
  virtual void EndModal(uint16_t command);

  // State.
  virtual void SetState(uint16_t state, bool enable);
  bool GetState(uint16_t state) const { return (State & state) == state; }
  void Show();
  void Hide();
  void Select();
  bool Focus();
  bool Exposed() const;
  virtual void Awaken() {}

  // Geometry.
  TRect GetBounds() const;
  TRect GetExtent() const;    // (0,0) to Size
  TRect GetClipRect() const;  // the part of the bounds inside the owner, local coordinates
  virtual void ChangeBounds(const TRect& bounds);
  virtual void SizeLimits(TPoint& min, TPoint& max);
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  void Locate(TRect bounds);
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  void SetBounds(const TRect& bounds);
  // Moves or resizes by mouse (event is the mouse-down) or by keys.
  void DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // Cursor.
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();
  void NormalCursor();
  void BlockCursor();

  // Data records of dialogs. Views fill and read them through the untyped
  // forms; callers pass the record itself, whose size must be DataSize().
  virtual size_t DataSize();
  virtual void GetData(void* rec);
  virtual void SetData(const void* rec);
  template <TDataRecord Rec>
  void GetData(Rec& rec) {
    CheckDataSize(sizeof rec);
    GetData(static_cast<void*>(&rec));
  }
  template <TDataRecord Rec>
  void SetData(const Rec& rec) {
    CheckDataSize(sizeof rec);
    SetData(static_cast<const void*>(&rec));
  }
  // Debug builds stop at a record whose size is not DataSize().
  void CheckDataSize([[maybe_unused]] size_t size) { assert(DataSize() == size); }

  // Commands (only 0..255 can be disabled).
  static bool CommandEnabled(uint16_t command);
  static void EnableCommand(uint16_t command);
  static void DisableCommand(uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void GetCommands(TCommandSet& commands);
  static void SetCommands(const TCommandSet& commands);
  static void SetCmdState(const TCommandSet& commands, bool enable);

  // Links in the owner's list (back to front order).
  TView* NextView() const;  // the view in front of this one, or nullptr
  TView* PrevView() const;  // the view behind this one, or nullptr
  // The view that runs the innermost modal loop.
  TView* TopView();

  // Streams (the record of the framework's view, see ViewStream.cpp).
  uint32_t StreamType() const override { return 1; }
  void Store(TStream& s) const override;
  void LoadView(TStream& s);  // reads the TView part of a record

  TGroup* Owner = nullptr;
  TPoint Origin;
  TPoint Size;
  TPoint Cursor;
  uint8_t GrowMode = 0;
  uint8_t DragMode = dmLimitLoY;
  uint16_t HelpCtx = hcNoContext;
  uint16_t State = sfVisible;
  uint16_t Options = 0;
  uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

  // The program's repaint pass in which this view has damaged cells to draw.
  uint32_t PaintPass = 0;
  uint32_t ShadowPass = 0;  // the same for its shadow

 protected:
  friend class TGroup;
  friend class TProgram;
  virtual void DrawShadow();
};

// Messages: sends a command or broadcast to a view and returns what a
// receiver put into InfoPtr to answer (nullptr when nobody cleared it).
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);
// The same for a message whose argument is a number (in InfoInt).
void* Message(TView* receiver, uint16_t what, uint16_t command, int32_t infoInt);
