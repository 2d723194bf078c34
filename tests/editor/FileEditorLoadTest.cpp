// Loading files into the file editor, and its buffer's sizes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "FileEditorFixture.h"
#include "editor/TextFileEditor.h"

namespace {

// The constructor does the loading, so a prompt log or an options guard that has to cover the load
// must exist before this call. An empty name gives an untitled text.
std::unique_ptr<TTextFileEditor> Open(const std::string& name) {
  return std::make_unique<TTextFileEditor>(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
}

// Doubled to 512 bytes so that the middle, offset 256, falls between 0xFF and 0x00 and there are
// NUL bytes well inside the text, not just at its start.
std::string AllBytes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s + s;
}

TEST(FileEditorLoad, LoadAndSaveKeepEveryByte) {
  TTempDir dir;
  TPromptLog prompt;
  TOptionsGuard options(0);
  const std::pair<const char*, std::string> cases[] = {
      {"cp866", "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0!\r\n\xF0\xF1"},
      {"crlf", "one\r\ntwo\r\n\r\nthree"},
      {"lf", "one\ntwo\n\nthree\n"},
      {"bytes", AllBytes()},
      {"empty", ""},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    const std::string name = dir / label;
    WriteText(name, bytes);
    auto ed = Open(name);
    ASSERT_TRUE(ed->Valid(cmValid));
    EXPECT_EQ(ed->Text.String(), bytes);
    EXPECT_FALSE(ed->Text.Modified);
    // An edit in the middle and its undo leave the gap inside the text.
    ed->Text.SetBlock(ed->Text.TextLength() / 2, ed->Text.TextLength() / 2, false);
    // In the crlf case, 17 bytes long, the X goes in at offset 8, right before the second CR LF;
    // in the empty case it goes in at 0.
    ed->Text.InsertChars("X", 1, false);
    ed->Text.Undo();
    EXPECT_TRUE(ed->SaveFile());
    EXPECT_EQ(ReadText(name), bytes);
  }
  EXPECT_TRUE(prompt.Asked.empty());
}

TEST(FileEditorLoad, BufferIsTheFileRoundedToWholeUnits) {
  TTempDir dir;
  TPromptLog prompt;
  // A unit is 4096 bytes: 4096 characters fill one exactly and leave no gap at all, while the
  // 4097th needs a second.
  const std::pair<size_t, int32_t> cases[] = {{0, 4096}, {1, 4096}, {4096, 4096}, {4097, 8192}};
  for (const auto& [size, buffer] : cases) {
    WriteText(dir / "f", std::string(size, 'a'));
    auto ed = Open(dir / "f");
    EXPECT_EQ(ed->Text.BufferSize(), buffer) << size;
    EXPECT_EQ(ed->Text.TextLength(), static_cast<int32_t>(size));
  }
  // An untitled text starts with one unit too.
  EXPECT_EQ(Open("")->Text.BufferSize(), 4096);
}

TEST(FileEditorLoad, FailuresGiveTheirMessageAndAnInvalidEditor) {
  TTempDir dir;
  std::filesystem::create_directory(dir / "sub");
  // Larger than 512 MiB, but sparse: it costs no disk.
  WriteText(dir / "huge", "");
  // 512 << 20 is 536,870,912, so the file is a single byte over. The shift is done in off_t.
  ASSERT_EQ(::truncate((dir / "huge").c_str(), (off_t{512} << 20) + 1), 0);
  struct TCase {
    std::string Name;
    int Code;
  };
  std::vector<TCase> cases = {
      {dir / "missing.txt", epReadError},
      {dir / "sub", epReadError},
      {dir / "huge", epTooLarge},
  };
  // Read-only files are refused too, also for root, who could write them.
  WriteText(dir / "ro.txt", "text");
  ::chmod((dir / "ro.txt").c_str(), 0444);
  cases.push_back({dir / "ro.txt", epReadError});
  for (const TCase& c : cases) {
    // A new log for each file, made before the load, so that the one request counted below can
    // only be about this file.
    TPromptLog prompt;
    auto ed = Open(c.Name);
    EXPECT_FALSE(ed->Valid(cmValid)) << c.Name;
    EXPECT_EQ(ed->Text.TextLength(), 0);
    // An ASSERT, because indexing Asked[0] in an empty vector would be undefined.
    ASSERT_EQ(prompt.Asked.size(), 1u) << c.Name;
    EXPECT_EQ(prompt.Asked[0].Code, c.Code) << c.Name;
    EXPECT_EQ(prompt.Asked[0].Name, c.Name);
  }
}

TEST(FileEditorBuffer, GrowsWithSlackAndShrinksOnlyWhenMuchSmaller) {
  TPromptLog prompt;
  auto ed = Open("");
  // Characters deleted with undo on stay in the buffer, and the large deletion below could then
  // not shrink it to 8192.
  ed->Text.UndoEnabled = false;
  int changes = 0;
  int32_t last = ed->Text.BufferSize();
  for (int i = 0; i < 300000; ++i) {
    ed->Text.InsertChars(i % 100 == 99 ? "\r" : "x", 1, false);
    if (ed->Text.BufferSize() != last) {
      ++changes;
      last = ed->Text.BufferSize();
      // Stops at the first size that is not whole units, instead of reporting each later one as
      // well.
      ASSERT_EQ(last % 4096, 0);
    }
  }
  // Sizes grow geometrically: a handful of moves for 300,000 insertions.
  EXPECT_LT(changes, 15);
  EXPECT_GE(ed->Text.BufferSize(), ed->Text.TextLength());
  // Deleting a little keeps the buffer; deleting most of it shrinks it.
  int32_t grown = ed->Text.BufferSize();
  ed->Text.SetBlock(0, 1000, false);
  ed->Text.DeleteBlock();
  EXPECT_EQ(ed->Text.BufferSize(), grown);
  ed->Text.SetBlock(0, ed->Text.TextLength() - 10, false);
  ed->Text.DeleteBlock();
  // Ten characters would fit in one unit of 4096, but a shrunk buffer is expected to keep two.
  EXPECT_EQ(ed->Text.BufferSize(), 8192);
  // The last insertion, i = 299,999, is a CR, so the ten characters left are nine x and that CR.
  EXPECT_EQ(ed->Text.String(), std::string("xxxxxxxxx\r").substr(0, 10));
  EXPECT_TRUE(prompt.Asked.empty());
}

TEST(FileEditorBuffer, GrowingKeepsTheTextBehindTheGapAndTheUndoCharacters) {
  TPromptLog prompt;
  auto ed = Open("");
  std::string text;
  // The letters repeat every 26 characters, so text that lands in the wrong place shows up unless
  // it is off by a multiple of 26.
  for (int i = 0; i < 3000; ++i) text += static_cast<char>('a' + i % 26);
  ed->Text.InsertChars(text.data(), static_cast<int32_t>(text.size()), false);
  ed->Text.SetBlock(1000, 1500, false);
  ed->Text.DeleteBlock();  // 500 characters kept for undo
  const std::string big(20000, 'Z');
  // The text needs 3000 - 500 + 20,000 = 22,500 bytes, so the buffer must grow while 1500
  // characters lie behind the gap and the deleted ones are still kept.
  ed->Text.InsertChars(big.data(), static_cast<int32_t>(big.size()), false);
  EXPECT_GT(ed->Text.BufferSize(), 8192);
  EXPECT_EQ(ed->Text.String(), text.substr(0, 1000) + big + text.substr(1500));
  // The insertion was made where the deletion left the cursor, so both form one step and a single
  // undo takes back the two of them.
  ed->Text.Undo();
  EXPECT_EQ(ed->Text.String(), text);
}

TEST(FileEditorBuffer, RefusesMoreThan512MiB) {
  auto ed = Open("");
  EXPECT_FALSE(ed->Text.ResizeBuffer(TTextFileEditor::MaxBufferSize + 1));
  EXPECT_FALSE(ed->Text.ResizeBuffer(-1));
  // Ten bytes below the limit there is no room for the usual slack, so the size must stop at the
  // limit itself.
  EXPECT_EQ(TTextFileEditor::GrownSize(TTextFileEditor::MaxBufferSize - 10,
                                       TTextFileEditor::MaxBufferSize - 4096),
            TTextFileEditor::MaxBufferSize);
  EXPECT_EQ(ed->Text.BufferSize(), 4096);
}

TEST(FileEditorLoad, TranslateTextMapsEveryByteAndRecountsLines) {
  TTempDir dir;
  TPromptLog prompt;
  WriteText(dir / "t", "ab\rcd");
  auto ed = Open(dir / "t");
  uint8_t map[256];
  // Starts as the identity, so that only the two bytes changed below are translated.
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i);
  map['a'] = 'A';
  map['\r'] = '\n';
  ed->SetConvertMap(map);
  ed->TranslateText();
  EXPECT_EQ(ed->Text.String(), "Ab\ncd");
  EXPECT_EQ(ed->TextLimit().Y, 1);
  EXPECT_TRUE(ed->Text.InvariantsHold());
}

// Saving keeps the history, with the state saved known again; loading the
// file anew empties it. A conversion is a step that keeps the text as it was.
TEST(FileEditorLoad, SavingKeepsTheHistoryAndLoadingEmptiesIt) {
  TTempDir dir;
  TPromptLog prompt;
  TOptionsGuard options(0);
  WriteText(dir / "t", "abc");
  auto ed = Open(dir / "t");
  ed->Text.InsertChars("1", 1, false);
  // Moving the cursor from 1 to 2 ends the first step; without it both insertions could be undone
  // together.
  ed->Text.SetBlock(2, 2, false);
  ed->Text.InsertChars("2", 1, false);
  ASSERT_TRUE(ed->Save());
  ed->Text.Undo();
  EXPECT_EQ(ed->Text.String(), "1abc");
  EXPECT_TRUE(ed->Text.Modified);
  // Redo comes back to the state that was saved, which is why the text counts as unmodified again.
  ed->Text.Redo();
  EXPECT_FALSE(ed->Text.Modified);
  ASSERT_TRUE(ed->LoadFile());
  EXPECT_EQ(ed->Text.String(), "1a2bc");
  EXPECT_FALSE(ed->Text.CanUndo());
  EXPECT_FALSE(ed->Text.CanRedo());

  uint8_t map[256];
  // Flipping bit 0x20 turns '1' (0x31) into 0x11, 'a' into 'A' and '2' (0x32) into 0x12. The
  // expected string is split because a hex escape would take a following A or B as one more digit.
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i ^ 0x20);
  ed->SetConvertMap(map);
  ed->TranslateText();
  EXPECT_EQ(ed->Text.String(),
            "\x11"
            "A\x12"
            "BC");
  EXPECT_FALSE(ed->Text.Modified);
  EXPECT_TRUE(ed->Text.Undo());
  EXPECT_EQ(ed->Text.String(), "1a2bc");
  // Modified follows the place in the history, not the bytes: the undone text equals the file, yet
  // it is not the state marked as unmodified.
  EXPECT_TRUE(ed->Text.Modified);
  EXPECT_TRUE(prompt.Asked.empty());
}

}  // namespace
