// The stored records of the editor and the memo, and the memo's data record.
#include <gtest/gtest.h>

#include <cstring>

#include "EditorFixture.h"
#include "editor/EditorStream.h"
#include "editor/TextMemo.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/TypeRegistry.h"

namespace {

// Fills memos through SetText, where the bar marks the cursor, and checks two ways their contents
// travel: the flat record that GetData and SetData exchange with a caller's buffer, and the stream
// record that Put writes and Get turns into a new memo. The stream tests register the editor types
// before they use a stream. A further test covers a key that the memo must leave unhandled.
TEST(Memo, DataRecord) {
  TTextMemo memo(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 16);
  ASSERT_EQ(memo.DataSize(), 20u);
  SetText(memo, "x|yz");
  // The 55h filling shows that GetData clears the tail itself: 20 bytes less 4 of length and 3 of
  // text leave 13 zeros.
  std::vector<char> rec(memo.DataSize(), '\x55');
  memo.GetData(rec.data());
  uint32_t length;
  std::memcpy(&length, rec.data(), 4);
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(std::string(rec.data() + 4, 3), "xyz");
  EXPECT_EQ(std::string(rec.data() + 7, 13), std::string(13, '\0'));
  // A record longer than the buffer is cut to it.
  uint32_t huge = 1000;
  std::memcpy(rec.data(), &huge, 4);
  memo.SetData(rec.data());
  EXPECT_EQ(memo.Text.TextLength(), 16);
}

// The event must stay evKeyDown: a Tab taken as text would be cleared and would lengthen the memo.
TEST(Memo, TabLeavesTheMemo) {
  TTextMemo memo(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 16);
  TEvent tab = TEvent::Key(kbTab);
  memo.HandleEvent(tab);
  EXPECT_EQ(tab.What, evKeyDown);
  EXPECT_EQ(memo.Text.TextLength(), 0);
}

TEST(EditorStream, StoreAndLoadKeepTheRecord) {
  RegisterEditorTypes();
  TTextMemo memo(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 64);
  SetText(memo, "he|llo");
  memo.WrapMargin = 33;
  memo.Text.UndoEnabled = false;
  memo.Reserved[0] = 7;
  memo.Reserved[74] = 9;
  memo.ToggleOverwrite();  // overwrite mode and its block cursor are not kept
  TMemoryStream s;
  s.Put(&memo);
  ASSERT_TRUE(s.Ok());
  s.Seek(0);
  std::unique_ptr<TTextMemo> back = s.Get<TTextMemo>();
  ASSERT_TRUE(back);
  ASSERT_TRUE(s.Ok());
  EXPECT_EQ(back->Text.BufferSize(), 64);
  EXPECT_EQ(back->WrapMargin, 33);
  EXPECT_FALSE(back->Text.UndoEnabled);
  EXPECT_EQ(back->Reserved[0], 7);
  EXPECT_EQ(back->Reserved[74], 9);
  EXPECT_EQ(back->Text.String(), "hello");
  // The cursor stood at 2 when the memo was stored; the loaded one starts at 0.
  EXPECT_EQ(back->Text.CursorOffset(), 0);
  EXPECT_FALSE(back->OverwriteMode);
  EXPECT_FALSE(back->GetState(sfCursorIns));
  // A loaded editor has taken no options.
  EXPECT_FALSE(back->AutoWrap);
  EXPECT_EQ(back->AppliedOptionsMask, 0u);
}

TEST(EditorStream, TruncatedRecordsFail) {
  RegisterEditorTypes();
  TTextMemo memo(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 64);
  SetText(memo, "hello|");
  TMemoryStream full;
  full.Put(&memo);
  std::string bytes = full.Bytes();
  // Losing even the last byte must give both a null result and a failed stream, never a partly
  // filled memo.
  for (size_t cut : {bytes.size() - 1, bytes.size() - 6, size_t{10}}) {
    TMemoryStream s(bytes.substr(0, cut));
    EXPECT_FALSE(s.Get<TTextMemo>()) << cut;
    EXPECT_FALSE(s.Ok());
  }
}

}  // namespace
