// A headless program with the table store in a fresh directory, the table
// command rule in its idle routine and edit windows opened as the
// application opens them.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/TableStore.h"
#include "editor/TextEditWindow.h"
#include "support/HeadlessApp.h"
#include "sys/ProgramDir.h"
#include "sys/TempDir.h"
#include "tv/FrameworkState.h"
#include "tv/dialogs/MessageBox.h"

class TConvertTestApp : public TApplication {
 public:
  explicit TConvertTestApp(TDriver& driver) : TApplication(driver) { InitScreen(); }
  void Idle() override {
    TApplication::Idle();
    TableCommandRule();
  }
};

struct TConvertFixture {
  TConvertFixture() {
    RegisterConvertTypes();
    RegisterFileEditorTypes();
    ConvertState.Tables.reset();
    ConvertState.NoTables = false;
    TApplication& app = *Program.App;
    sys::SetProgramDir(Dir.Path);
    SetupConvert([&app](const std::string& name, bool visible) -> TTextEditWindow* {
      auto w = std::make_unique<TTextEditWindow>(app.DeskTop->GetExtent(), name, wnNoNumber);
      if (!visible) w->Hide();
      return static_cast<TTextEditWindow*>(app.InsertWindow(std::move(w)));
    });
    Framework.MessageBoxHook = [this](std::string_view text, uint16_t) -> uint16_t {
      Messages.emplace_back(text);
      if (Answers.empty()) return cmCancel;
      uint16_t a = Answers.front();
      Answers.erase(Answers.begin());
      return a;
    };
  }
  ~TConvertFixture() {
    Framework.MessageBoxHook = nullptr;
    SetupConvert(nullptr);
    sys::ResetProgramDir();
    ConvertState.Tables.reset();
    ConvertState.NoTables = false;
  }

  std::string StorePath() const { return Dir / "quarnpad.res"; }
  THeadlessDriver& Drv() { return Program.Driver; }
  void Run() { Program.Run(); }

  TTempDir Dir;
  THeadlessApp<TConvertTestApp> Program;
  std::vector<std::string> Messages;
  std::vector<uint16_t> Answers;  // for the message boxes, in order
};

// A map that swaps two codes and leaves the others alone.
struct TSwapMap {
  TSwapMap(int a, int b) {
    for (int c = 0; c < 256; ++c) Map[c] = static_cast<uint8_t>(c);
    Map[a] = static_cast<uint8_t>(b);
    Map[b] = static_cast<uint8_t>(a);
  }
  uint8_t Map[256];
};
