// A plain application with the program's menu bar and status line on the
// headless terminal; it records the commands that reach it instead of acting.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppCommands.h"
#include "app/Commands.h"
#include "app/Menus.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/term/HeadlessDriver.h"

class TMenuTestApp : public TApplication {
 public:
  using TApplication::TApplication;
  std::unique_ptr<TView> InitMenuBar(TRect r) override { return MakeQuarnMenuBar(r); }
  std::unique_ptr<TView> InitStatusLine(TRect r) override { return MakeQuarnStatusLine(r); }
  void HandleEvent(TEvent& e) override {
    if (e.What == evCommand && e.Message.Command != cmMenu) {
      Commands.push_back(e.Message.Command);
      ClearEvent(e);
    }
    TApplication::HandleEvent(e);
  }
  std::vector<uint16_t> Commands;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.InitScreen();
    TView::DisableCommands(DisabledAtStart());
  }
  void Run() {
    // One pass more for a command that the last key put into the queue.
    while (drv.Pending()) app.ProcessEvent();
    app.ProcessEvent();
    app.Flush();
  }
  // Columns x..x+w of row y, with the line characters as + - |.
  std::string Cells(int x, int y, int w) const {
    std::string s;
    for (int i = x; i < x + w; ++i) {
      uint8_t c = drv.Char(i, y);
      switch (c) {
        case 0xB3:
          s += '|';
          break;
        case 0xC4:
          s += '-';
          break;
        case 0xDA:
        case 0xBF:
        case 0xC0:
        case 0xD9:
        case 0xC3:
        case 0xB4:
          s += '+';
          break;
        default:
          s += static_cast<char>(c);
      }
    }
    return s;
  }
  // The application palette's attribute of a menu colour (2 normal, 3
  // disabled, 4 shortcut, 5 selected, 6 selected disabled, 7 shortcut selected).
  uint8_t AppAttr(int index) const {
    return static_cast<uint8_t>(app.GetPalette()[static_cast<size_t>(index - 1)]);
  }

  THeadlessDriver drv{80, 25};
  TMenuTestApp app{drv};
};
