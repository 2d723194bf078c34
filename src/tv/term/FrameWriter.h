// The bytes that bring a terminal from what it shows to a new screen. One
// model of the terminal's cells is kept; a frame compares the new screen with
// it once and sends each changed run with one cursor move and the pen changes
// it needs, appended to one buffer for one write. Where a row's change is its
// old cells moved sideways (a typed or deleted character before the rest of
// a line), the terminal is told to insert or delete cells instead, when that
// is shorter than writing them again.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tv/term/ScreenBuffer.h"

// What a terminal needs to be told, in its own sequences.
struct TTerminalCodes {
  // The widest move of cells along a row that is looked for.
  static constexpr int MaxShift = 16;

  // Appends the move to a row and column (both from 0).
  std::function<void(std::string& out, int row, int col)> MoveTo;
  // Appends the move to a column of the cursor's row; empty when the terminal has none.
  std::function<void(std::string& out, int col)> MoveToColumn;
  std::string Clear;  // clears the screen; empty when the terminal has none
  std::string Reset;  // normal attributes and colours
  // Per cell attribute: what gives it from Reset or from any other of these.
  std::array<std::string, 256> Pen;
  // Per colour (the attribute's nibble): what sets the foreground, or the
  // background, alone; empty where a change sends the whole Pen.
  std::array<std::string, 16> Fore, Back;
  // Bright foregrounds come with bold, which only Reset takes away: a change
  // between a bright and a dark one sends the whole Pen.
  bool BrightByBold = false;
  // Blanks in the pen's background from the cursor to the end of its row,
  // or n of them; empty where erasing does not take the pen's colours (no
  // background colour erase). Neither moves the cursor.
  std::string EraseToEnd;
  std::function<void(std::string& out, int n)> EraseCells;
  // Per code page 866 byte: its glyph in the terminal's character set.
  std::array<std::string, 256> Glyph;
  // Per code page other than 866 and byte: the glyph of the character the byte stands
  // in for there; empty where the byte shows its own glyph.
  std::array<std::array<std::string, 256>, 3> StandInGlyph;
  // Insert[n] inserts n blanks at the cursor, pushing the rest of its row
  // right and its last n cells off the screen; Delete[n] deletes n cells at
  // the cursor, pulling the rest left. Neither moves the cursor, and what the
  // blanks they bring look like differs between terminals. Both empty (or
  // shorter than MaxShift + 1) when the terminal cannot.
  std::vector<std::string> Insert, Delete;
  // Writing the bottom right cell would scroll the screen (auto margins
  // without the delayed wrap), so that cell is never written.
  bool LastCellScrolls = false;

  bool CanShift() const { return Insert.size() > MaxShift && Delete.size() > MaxShift; }
};

class TFrameWriter {
 public:
  TFrameWriter() = default;
  explicit TFrameWriter(TTerminalCodes codes);

  // Forgets what the terminal shows, its pen too: the next frame resets the
  // pen, clears the screen and sends every cell.
  void Invalidate() { Redraw = true; }
  // Appends to out what makes the terminal of width x height show `screen`
  // (cells outside it as blanks), and takes that as what it shows. The pen
  // stays as the last cell needed it, for the next frame to start from:
  // whatever else changes it must Invalidate (leaving the screen resets it).
  // The cursor is left where `out` left it. `rows`, one flag a row of the
  // terminal, may name the rows that can differ from the last Write's
  // screen: the others are not compared. nullptr compares every row.
  void Write(const TScreenBuffer& screen, int width, int height, std::string& out,
             const uint8_t* rows = nullptr);
  const TTerminalCodes& Terminal() const { return Codes; }

 private:
  // One way to bring a row's cells from the shown ones to the new ones by
  // moving them: `By` cells right (> 0) or left (< 0), from column At on;
  // the cells from End on stay where they are. The moved cells [KeptFrom,
  // KeptTo) are then as the new row has them.
  struct TShift {
    int At = 0;
    int By = 0;
    int End = 0;
    int KeptFrom = 0;
    int KeptTo = 0;
  };
  // The pen and the cursor as the terminal has them.
  struct TState {
    int Pen = -1;  // -1 for Reset
    // X -1 when unknown (after the last column, where terminals differ).
    TPoint At{-1, -1};
  };
  void WriteRow(const TScreenCell* now, int y, std::string& out);
  // The shift that spares the most changed cells of [from, to), or By 0
  // when none is worth trying.
  TShift FindShift(const TScreenCell* now, int y, int from, int to) const;
  void WriteShift(const TShift& shift, int y, std::string& out);
  // Sends the runs of row y's cells [from, to) that differ from what is
  // shown, from `state` on; or, with Send false, only counts their bytes,
  // changing nothing but `state`.
  template <bool Send>
  size_t WriteRuns(const TScreenCell* now, int y, int from, int to, TState& state,
                   std::string& out);
  template <bool Send>
  size_t Move(TPoint& at, int y, int x, std::string& out);
  template <bool Send>
  size_t ChangePen(int from, int to, std::string& out);
  // Erases the changed blanks like now[x] from x on where that is shorter
  // than writing them: the column after them, or x when there are none.
  template <bool Send>
  int Erase(const TScreenCell* now, int y, int x, int last, TPoint& cursor, std::string& out,
            size_t& bytes);
  const std::string& GlyphOf(TScreenCell cell) const;

  TTerminalCodes Codes;
  TScreenBuffer Shown;  // what the terminal shows
  bool Redraw = true;
  TState State;
  std::vector<TScreenCell> SavedRow;  // a row as shown before a trial shift
  std::string Counted;                // where moves are made to be counted
  size_t ShortestErase = 0;           // bytes; 0 when the terminal cannot erase
};
