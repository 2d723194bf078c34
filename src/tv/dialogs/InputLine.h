// TInputLine: a one-line text field with a maximum length, selection,
// horizontal scrolling, insert and overwrite, and an optional validator.
//
// Data record (DataSize() = MaxLen + 1 bytes): a short string, one length
// byte followed by MaxLen bytes of which the first `length` are the text
// (the rest is zero when GetData writes it). MaxLen is at most 255.
// ShortString.h has a struct of that layout for building records.
#pragma once
#include <memory>
#include <string>

#include "tv/View.h"
#include "tv/dialogs/Validator.h"

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen, std::unique_ptr<TValidator> validator = nullptr);
  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  bool Valid(uint16_t command) override;
  size_t DataSize() override;
  using TView::GetData;
  using TView::SetData;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // Selects the whole text (cursor at its end), or nothing (cursor at the start).
  void SelectAll(bool enable);
  void SetValidator(std::unique_ptr<TValidator> validator);
  // Replaces the text, cut to MaxLen, and selects it all.
  void SetText(std::string_view text);
  // The validator is not stored: whoever loads a line gives it its validator again.
  uint32_t StreamType() const override { return 14; }
  void Store(TStream& s) const override;
  void LoadInputLine(TStream& s);

  std::string Data;
  int MaxLen;
  int CurPos = 0;
  int FirstPos = 0;  // first character shown
  int SelStart = 0;
  int SelEnd = 0;
  std::unique_ptr<TValidator> Validator;

 private:
  bool CanScroll(int delta) const;
  int MousePos(const TEvent& event) const;
  int MouseDelta(const TEvent& event) const;
  void AdjustSelectBlock();
  void DeleteSelect();
  void MakeCursorVisible();
  bool HandleKey(const TEvent& event);
  int Anchor = 0;
};
