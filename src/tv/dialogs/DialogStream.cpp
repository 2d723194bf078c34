// Records of the dialog controls, each after its TView record (ViewStream.cpp):
//   dialog:       the window record (type 10).
//   button:       title (string), command (u16), flags (u8), default (u8).
//   static text:  text (string).
//   label:        the static text record, the linked peer view (int32 index).
//   input line:   max length (u8), text (string), cursor, first shown,
//                 selection start and end (int32 each).
//   cluster:      value, enable mask (u32), cursor item (int32), item count
//                 (int32) and the items (strings).
// Loading clamps positions to the text and refuses impossible counts.
#include "tv/dialogs/DialogStream.h"

#include <algorithm>

#include "tv/ViewStream.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"
#include "tv/dialogs/RadioButtons.h"
#include "tv/objects/TypeRegistry.h"

namespace {
constexpr int32_t MaxItems = 1024;

std::string Cut(const std::string& s) { return s.size() > 255 ? s.substr(0, 255) : s; }

}  // namespace

void TButton::Store(TStream& s) const {
  TView::Store(s);
  s.WriteStr(Cut(Title));
  s.Write16(Command);
  s.Write8(Flags);
  s.Write8(AmDefault ? 1 : 0);
}

void TButton::LoadButton(TStream& s) {
  LoadView(s);
  Title = s.ReadStr();
  Command = s.Read16();
  Flags = s.Read8();
  AmDefault = s.Read8() != 0;
  // Whether the command is enabled now, not when it was stored, decides.
  State = static_cast<uint16_t>(CommandEnabled(Command) ? State & ~sfDisabled : State | sfDisabled);
}

void TStaticText::Store(TStream& s) const {
  TView::Store(s);
  s.WriteStr(Cut(Text));
}

void TStaticText::LoadStaticText(TStream& s) {
  LoadView(s);
  Text = s.ReadStr();
}

void TLabel::Store(TStream& s) const {
  TStaticText::Store(s);
  PutPeerViewPtr(s, Link);
}

void TLabel::LoadLabel(TStream& s) {
  LoadStaticText(s);
  GetPeerViewPtr(s, &Link);
}

void TInputLine::Store(TStream& s) const {
  TView::Store(s);
  s.Write8(static_cast<uint8_t>(MaxLen));
  s.WriteStr(Data);
  s.WriteInt32(CurPos);
  s.WriteInt32(FirstPos);
  s.WriteInt32(SelStart);
  s.WriteInt32(SelEnd);
}

void TInputLine::LoadInputLine(TStream& s) {
  LoadView(s);
  MaxLen = s.Read8();
  Data = s.ReadStr();
  if (static_cast<int>(Data.size()) > MaxLen) Data.resize(static_cast<size_t>(MaxLen));
  const int len = static_cast<int>(Data.size());
  CurPos = std::clamp(s.ReadInt32(), 0, len);
  FirstPos = std::clamp(s.ReadInt32(), 0, len);
  SelStart = std::clamp(s.ReadInt32(), 0, len);
  SelEnd = std::clamp(s.ReadInt32(), SelStart, len);
}

void TCluster::Store(TStream& s) const {
  TView::Store(s);
  s.Write32(Value);
  s.Write32(EnableMask);
  s.WriteInt32(Sel);
  s.WriteInt32(static_cast<int32_t>(Strings.size()));
  for (const std::string& item : Strings) s.WriteStr(Cut(item));
}

void TCluster::LoadCluster(TStream& s) {
  LoadView(s);
  Value = s.Read32();
  EnableMask = s.Read32();
  int32_t sel = s.ReadInt32();
  int32_t count = s.ReadInt32();
  // Each item takes at least its length byte.
  if (count < 0 || count > MaxItems || !s.CheckRemaining(static_cast<uint64_t>(count))) {
    s.Error(stReadError, count);
    return;
  }
  Strings.clear();
  for (int32_t i = 0; i < count && s.Ok(); ++i) Strings.push_back(s.ReadStr());
  Sel = count > 0 ? std::clamp(sel, 0, count - 1) : 0;
}

void RegisterDialogTypes() {
  RegisterViewType<TDialog>(
      10, [] { return std::make_unique<TDialog>(TRect(0, 0, 16, 6), ""); },
      [](TDialog& v, TStream& s) { v.LoadWindow(s); });
  RegisterViewType<TButton>(
      11, [] { return std::make_unique<TButton>(TRect(0, 0, 10, 2), "", cmOK, bfNormal); },
      [](TButton& v, TStream& s) { v.LoadButton(s); });
  RegisterViewType<TStaticText>(
      12, [] { return std::make_unique<TStaticText>(TRect(), ""); },
      [](TStaticText& v, TStream& s) { v.LoadStaticText(s); });
  RegisterViewType<TLabel>(
      13, [] { return std::make_unique<TLabel>(TRect(), "", nullptr); },
      [](TLabel& v, TStream& s) { v.LoadLabel(s); });
  RegisterViewType<TInputLine>(
      14, [] { return std::make_unique<TInputLine>(TRect(0, 0, 3, 1), 0); },
      [](TInputLine& v, TStream& s) { v.LoadInputLine(s); });
  RegisterViewType<TCheckBoxes>(
      15, [] { return std::make_unique<TCheckBoxes>(TRect(), std::vector<std::string>{}); },
      [](TCheckBoxes& v, TStream& s) { v.LoadCluster(s); });
  RegisterViewType<TRadioButtons>(
      16, [] { return std::make_unique<TRadioButtons>(TRect(), std::vector<std::string>{}); },
      [](TRadioButtons& v, TStream& s) { v.LoadCluster(s); });
}
