// A small editor on the headless driver: EditorWith("ab|c") puts the text
// into an editor that fills a window, with the cursor at '|'. Show() gives
// the text back with '|' at the cursor and '[' ']' around the block.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/TextEditor.h"
#include "support/HeadlessApp.h"
#include "tv/DeskTop.h"
#include "tv/Window.h"

inline void SetText(TTextEditor& ed, std::string_view text) {
  std::string t(text);
  size_t cursor = t.find('|');
  if (cursor != std::string::npos)
    t.erase(cursor, 1);
  else
    cursor = 0;
  ed.Text.SetText(t);
  ed.Text.SetBlock(static_cast<int32_t>(cursor), static_cast<int32_t>(cursor), false);
}

inline std::string Show(const TTextEditor& ed) {
  std::string t = ed.Text.String();
  std::string out;
  for (int32_t p = 0; p <= ed.Text.TextLength(); ++p) {
    if (ed.Text.HasBlock() && p == ed.Text.BlockStart()) out += '[';
    if (p == ed.Text.CursorOffset()) out += '|';
    if (ed.Text.HasBlock() && p == ed.Text.BlockEnd()) out += ']';
    if (p < ed.Text.TextLength()) out += t[static_cast<size_t>(p)];
  }
  return out;
}

struct TEditorFixture {
  // The editor fills the interior of an 80 x 23 window: 78 columns, 21 rows.
  explicit TEditorFixture(std::string_view text, int32_t bufferSize = 1 << 16) : App(80, 25) {
    EditorState.Options = TEditorOptions();
    auto window = std::make_unique<TWindow>(TRect(0, 0, 80, 23), "test", 0);
    TRect inner = window->GetExtent();
    inner.Grow(-1, -1);
    Editor = window->Make<TTextEditor>(inner, nullptr, nullptr, nullptr, bufferSize);
    // Behaviour tests switch on the options they are about.
    Editor->AutoWrap = Editor->AutoIndent = Editor->AutoBrackets = false;
    Window = window.get();
    App.App->DeskTop->Insert(std::move(window));
    SetText(*Editor, text);
    ClipboardEditor =
        std::make_unique<TTextEditor>(TRect(0, 0, 10, 5), nullptr, nullptr, nullptr, 1 << 12);
    ClipboardEditor->Text.UndoEnabled = false;
    EditorState.Clipboard = ClipboardEditor.get();
  }
  ~TEditorFixture() { EditorState.Clipboard = nullptr; }

  TEditorFixture& Keys(std::string_view names) {
    App.Driver.Press(names);
    App.Run();
    return *this;
  }
  TEditorFixture& Type(std::string_view text) {
    App.Driver.Type(text);
    App.Run();
    return *this;
  }
  std::string Shown() const { return Show(*Editor); }

  THeadlessApp<> App;
  TWindow* Window = nullptr;
  TTextEditor* Editor = nullptr;
  std::unique_ptr<TTextEditor> ClipboardEditor;
};
