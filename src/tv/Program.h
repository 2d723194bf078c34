// TProgram and TApplication: the root group that owns the screen, the
// desktop, the menu bar and status line, and runs the event loop.
#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tv/Damage.h"
#include "tv/EventTiming.h"
#include "tv/Group.h"
#include "tv/term/Driver.h"

class TDeskTop;
class TWindow;

// Screen modes that pick the application palette variant.
enum TAppPalette : uint8_t { apColor = 0, apBlackWhite = 1, apMonochrome = 2 };

class TProgram : public TGroup {
 public:
  // The driver lives as long as the program.
  explicit TProgram(TDriver& driver);
  ~TProgram() override;

  // Builds desktop, status line and menu bar through the Init* hooks; the
  // constructor cannot call virtuals of a subclass, so subclasses call this.
  void InitScreen();
  virtual std::unique_ptr<TView> InitStatusLine(TRect bounds);
  virtual std::unique_ptr<TView> InitMenuBar(TRect bounds);
  virtual std::unique_ptr<TDeskTop> InitDeskTop(TRect bounds);

  void Run();
  void HandleEvent(TEvent& event) override;
  void Draw() override;
  void ChangeBounds(const TRect& bounds) override;
  TPalette GetPalette() const override;
  virtual void GetEvent(TEvent& event);
  void PutEvent(const TEvent& event);
  virtual void Idle();
  // How long the program may sleep without input before Idle has something
  // to show (a clock's next second); -1 when nothing but input changes the screen.
  virtual int IdleTimeoutMs() { return -1; }
  virtual void OutOfMemory() {}
  // Checks a new view: nullptr, low memory (then OutOfMemory) or not Valid
  // mean it is destroyed and nullptr comes back.
  std::unique_ptr<TView> ValidView(std::unique_ptr<TView> view);
  // Destroys a view after the event being handled is done with (a window
  // that closes itself from its own handler).
  void DestroyLater(std::unique_ptr<TView> view);
  // Inserts a window into the desktop after ValidView; returns it or nullptr.
  TWindow* InsertWindow(std::unique_ptr<TWindow> window);
  // Runs a dialog modally in the desktop; it is destroyed afterwards.
  uint16_t ExecuteDialog(std::unique_ptr<TView> dialog) {
    return ExecuteDialog(std::move(dialog), {});
  }
  // The same with a data record: SetData before and GetData after unless
  // cancelled. The record's size must be the dialog's DataSize().
  template <TDataRecord Rec>
  uint16_t ExecuteDialog(std::unique_ptr<TView> dialog, Rec& data) {
    return ExecuteDialog(std::move(dialog), std::as_writable_bytes(std::span(&data, 1)));
  }
  // The same for a record whose size is known only at run time.
  uint16_t ExecuteDialog(std::unique_ptr<TView> dialog, std::span<std::byte> data);
  void SetScreenMode(TAppPalette mode);
  // Gets and handles one event (tests drive the program with this).
  void ProcessEvent();
  // Whether an event put with PutEvent waits to be handled.
  bool EventPending() const { return HasPending; }
  // Draws the damaged cells into the screen buffer, and presents.
  void Flush();
  // Asks for a screen rectangle to be drawn at the next Flush.
  void Damage(TRect screenRect);
  // Asks for what a view shows (footprint: all it covers, its shadow
  // included, also while it is hidden: what it uncovers) to be drawn.
  void DamageView(const TView& view, bool footprint);
  // Asks for the cells of `part` of a view (its own coordinates) to be drawn.
  void DamageViewPart(const TView& view, TRect part);
  void Redraw();  // repaints everything, the terminal included
  void Bell();
  void Shell();  // the command shell

  TDriver& Driver;
  TScreenBuffer Screen;
  bool RepaintNeeded = true;  // some cells are damaged
  bool Painting = false;
  uint32_t PaintPass = 0;  // counts the repaints; see TView::PaintPass
  TDamage Damaged;
  TDeskTop* DeskTop = nullptr;
  TView* StatusLine = nullptr;
  TView* MenuBar = nullptr;
  TAppPalette AppPalette = apColor;
  std::string Palettes[3];   // colour, black and white, monochrome: 128 attributes each
  uint16_t DoubleDelay = 8;  // in 1/18 s, as the mouse options dialog sets it
  bool ReverseMouse = false;
  uint16_t RepeatDelay = 8;  // in 1/18 s before the first auto-repeat

 private:
  friend class TView;
  bool NextRawEvent(TEvent& event, int timeoutMs);
  void AnnounceCommandSet();  // tells the views when the command set changed
  void MarkViewsToDraw();
  // Damages r (in v's owner's coordinates) where it shows on the screen.
  void DamageInOwner(const TView& v, TRect r);
  void Paint();
  void VerifyPaint();
  TDamage Uncovered;                 // MarkViewsToDraw's cells not drawn over yet
  std::vector<uint8_t> PaintedRows;  // one flag a row painted since the last Present
  TScreenBuffer Presented;           // with CheckDamage: the last screen presented
  void VerifyPaintedRows();
  std::vector<TRect> LateDamage;        // asked for while painting
  uint16_t ShownHelpCtx = hcNoContext;  // the status line's items follow it
  bool TheTopViewIsProgram() const;
  std::vector<std::unique_ptr<TView>> Graveyard;
  TEvent Pending;
  bool HasPending = false;
  TEventTiming Timing;
};

class TApplication : public TProgram {
 public:
  explicit TApplication(TDriver& driver);
  void HandleEvent(TEvent& event) override;
  void Tile();
  void Cascade();
  virtual TRect GetTileRect();
};

// The one program of the run; views reach the event queue and screen through it.
extern TProgram*& Application;
