// The stored records of the editor (type 70) and the memo (type 71). The
// text is not part of the editor's record; a memo stores its own.
#include "editor/EditorStream.h"

#include <cstring>

#include "editor/EditorState.h"
#include "editor/IndicatorSink.h"
#include "editor/TextMemo.h"
#include "tv/ScrollBar.h"
#include "tv/ViewStream.h"
#include "tv/objects/TypeRegistry.h"

TTextEditor::TTextEditor(TStream& s) : TView(TRect()) {
  InitState();
  LoadView(s);
  // Overwrite mode is not stored and starts off; the insert cursor must
  // agree with it, whatever cursor the stored view had.
  State &= static_cast<uint16_t>(~sfCursorIns);
  GetPeerViewPtr(s, &HorzScrollBar);
  GetPeerViewPtr(s, &VertScrollBar);
  GetPeerViewPtr(s, &Indicator);
  int32_t size = s.ReadInt32();
  Text.UndoEnabled = s.Read8() != 0;
  WrapMargin = s.ReadInt32();
  s.Read(Reserved, sizeof Reserved);
  uint8_t spell = s.Read8();
  if (s.Ok()) EditorState.SpellOptions = (EditorState.SpellOptions & ~uint32_t{0xFF}) | spell;
  AllocBuffer((s.Ok() && size > 0) ? std::min(size, MaxEditorBuffer) : 0);
  // Drawing waits until the view is first shown.
  LockUpdates();
  Text.SetTextLength(0);
}

void TTextEditor::Store(TStream& s) const {
  TView::Store(s);
  PutPeerViewPtr(s, HorzScrollBar);
  PutPeerViewPtr(s, VertScrollBar);
  PutPeerViewPtr(s, IndicatorView());
  s.WriteInt32(Text.BufferSize());
  s.Write8(Text.UndoEnabled ? 1 : 0);
  s.WriteInt32(WrapMargin);
  s.Write(Reserved, sizeof Reserved);
  s.Write8(static_cast<uint8_t>(EditorState.SpellOptions & 0xFF));
}

void TTextMemo::Store(TStream& s) const {
  TTextEditor::Store(s);
  s.WriteInt32(Text.TextLength());
  for (std::string_view run : Text.Gap().Runs()) s.Write(run.data(), run.size());
}

std::unique_ptr<TTextMemo> TTextMemo::Load(TStream& s) {
  auto memo = std::make_unique<TTextMemo>(s);
  uint32_t length = s.Read32();
  if (!s.Ok()) return memo;
  if (memo->Usable && length <= static_cast<uint32_t>(memo->Text.BufferSize())) {
    if (!s.CheckRemaining(length)) return memo;
    int32_t l = static_cast<int32_t>(length);
    s.Read(memo->Text.Tail(l), length);
    if (s.Ok()) memo->Text.SetTextLength(l);
  } else if (!memo->Usable && s.CheckRemaining(length)) {
    // Without a buffer the text is skipped, so the records behind it load.
    s.Seek(s.GetPos() + length);
  } else {
    s.Error(stReadError);
  }
  return memo;
}

void RegisterEditorTypes() {
  RegisterType(
      70, [](TStream& s) -> std::unique_ptr<TObject> { return std::make_unique<TTextEditor>(s); });
  RegisterType(71, [](TStream& s) -> std::unique_ptr<TObject> { return TTextMemo::Load(s); });
}
