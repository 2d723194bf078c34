// A program on the headless driver: script events, pump them, read the screen.
#pragma once
#include <memory>

#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/term/HeadlessDriver.h"

template <class TApp = TApplication>
struct THeadlessApp {
  explicit THeadlessApp(int width = 80, int height = 25) : Driver(width, height) {
    App = std::make_unique<TApp>(Driver);
    if constexpr (std::is_same_v<TApp, TApplication>) App->InitScreen();
  }
  // Handles every scripted event, then shows the result.
  void Run() {
    while (Driver.Pending() || App->EventPending()) App->ProcessEvent();
    App->Flush();
  }
  THeadlessDriver Driver;
  std::unique_ptr<TApp> App;
};
