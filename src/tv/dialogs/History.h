// THistory: the small arrow beside an input line that drops down the line's
// history list. It is not selectable (Tab passes it); a click on it, or the
// Down key in the linked line, opens the list, and the entry chosen there
// replaces the line's text. The line's text goes into the list when the
// dialog ends with anything but Cancel, and on the cmRecordHistory broadcast
// (a pressed button other than Cancel), unless its validator refuses it.
#pragma once
#include <memory>

#include "tv/View.h"

class TInputLine;
class THistoryWindow;

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, uint32_t historyId);
  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
  virtual std::unique_ptr<THistoryWindow> InitHistoryWindow(const TRect& bounds);
  virtual void RecordHistory(const std::string& s);

  TInputLine* Link;  // a peer in the same owner, not owned
  uint32_t HistoryId;

 private:
  bool LinkAcceptable() const;
  void Open();
};
