// TStaticText: fixed text broken at blanks to the view's width.
#pragma once
#include <string>
#include <vector>

#include "tv/View.h"

// One line of broken text; `Centred` after a line that began with code 3
// (the mark holds until the next '\n').
struct TTextLine {
  std::string Text;
  bool Centred = false;
};

// Breaks text at blanks so that no line is wider than `width`; '\n' ends a
// line; a word longer than the width is cut.
std::vector<TTextLine> BreakText(const std::string& text, int width);

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string text);
  void Draw() override;
  TPalette GetPalette() const override;
  virtual std::string GetText() const { return Text; }
  // The attribute the text is drawn in: the palette's.
  virtual uint8_t GetTextColor() const;
  uint32_t StreamType() const override { return 12; }
  void Store(TStream& s) const override;
  void LoadStaticText(TStream& s);

  std::string Text;
};
