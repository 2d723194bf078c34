// TTextMemo: an editor inside a dialog, whose data record is the text: a
// 32-bit length, then BufferSize bytes (the text, then zeros).
#pragma once
#include "editor/TextEditor.h"

class TTextMemo : public TTextEditor {
 public:
  using TTextEditor::TTextEditor;
  size_t DataSize() override;
  using TView::GetData;
  using TView::SetData;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  uint32_t StreamType() const override { return 71; }
  void Store(TStream& s) const override;
  // Reads the editor's record, then the stored text.
  static std::unique_ptr<TTextMemo> Load(TStream& s);
};
