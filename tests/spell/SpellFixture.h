// An editor on the headless driver with the dictionary in a fresh directory
// and no basic dictionaries; the text is code page 866 (Cp866 turns UTF-8
// Cyrillic into its bytes).
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/TextEditor.h"
#include "spell/BasicDictionaries.h"
#include "spell/SpellState.h"
#include "spell/Spelling.h"
#include "spell/UserDictionary.h"
#include "support/HeadlessApp.h"
#include "sys/ProgramDir.h"
#include "tv/DeskTop.h"
#include "tv/FrameworkState.h"
#include "tv/Window.h"
#include "tv/dialogs/MessageBox.h"

// UTF-8 Cyrillic (А..я, Ё, ё) to code page 866; ASCII stays.
inline std::string Cp866(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<uint8_t>(utf8[i]);
    // A last byte without a partner is copied as it is, so a test can pass a single raw code page
    // 866 byte such as "\xC4" through here.
    if (c < 0x80 || i + 1 >= utf8.size()) {
      out += static_cast<char>(c);
      continue;
    }
    // Joins the two bytes of a UTF-8 pair: Ё is D0 81, so 0x10 << 6 gives 0x400, and adding 0x01
    // makes 0x401.
    const unsigned cp = ((c & 0x1F) << 6) | (static_cast<uint8_t>(utf8[++i]) & 0x3F);
    // The small letters lie in two runs with the box signs between them: п (0x43F) becomes 175,
    // but р (0x440) becomes 224.
    if (cp >= 0x410 && cp <= 0x43F)
      out += static_cast<char>(cp - 0x410 + 128);  // А..п
    else if (cp >= 0x440 && cp <= 0x44F)
      out += static_cast<char>(cp - 0x440 + 224);  // р..я
    else if (cp == 0x401)
      out += static_cast<char>(240);  // Ё
    else if (cp == 0x451)
      out += static_cast<char>(241);  // ё
    else
      out += '?';
  }
  return out;
}

// Points the program directory at a temporary folder and collects message box texts in Messages
// instead of showing them. The destructor takes the hook away first, since it holds a pointer to
// this object.
struct TSpellDir {
  TSpellDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qp_spell_XXXXXX").string();
    // mkdtemp writes the real name into pattern. If it fails, Path stays empty, and the destructor
    // then removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) Path = pattern + "/";
    sys::SetProgramDir(Path);
    InstallSpelling();
    ResetDictionary();
    LoadBasicDictionaries({});  // none unless a test asks for them
    Framework.MessageBoxHook = [this](std::string_view text, uint16_t) {
      Messages += std::string(text) + "\n";
      return cmOK;
    };
  }
  ~TSpellDir() {
    Framework.MessageBoxHook = nullptr;
    ResetDictionary();
    SpellState.BasicDictionaries = TBasicDictionaries();
    sys::ResetProgramDir();
    // With an error code remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
  }
  std::string File() const { return Path + "quarnpad.dic"; }
  std::string Path;
  std::string Messages;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Replaces earlier content. The temporary stream closes at the end of the statement, so the file
// can be read straight after.
inline void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The base is built before App and destroyed after it, so the folder and the hook outlast the
// application.
struct TSpellFixture : TSpellDir {
  explicit TSpellFixture(std::string_view text, int32_t bufferSize = 1 << 16) : App(80, 25) {
    EditorState.Options = TEditorOptions();
    EditorState.SpellOptions = 60;
    auto window = std::make_unique<TWindow>(TRect(0, 0, 80, 23), "test", 0);
    TRect inner = window->GetExtent();
    inner.Grow(-1, -1);
    Editor = window->Make<TTextEditor>(inner, nullptr, nullptr, nullptr, bufferSize);
    // Switched off so that the editor adds nothing of its own to the texts that tests compare.
    Editor->AutoWrap = Editor->AutoIndent = Editor->AutoBrackets = false;
    App.App->DeskTop->Insert(std::move(window));
    Editor->Text.SetText(text);
  }
  ~TSpellFixture() { EditorState.SpellOptions = 60; }

  THeadlessApp<> App;
  TTextEditor* Editor = nullptr;
};
