// Saving: backups, read-only targets, failed writes, links, Save As, and
// the question asked before a modified text is closed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "FileEditorFixture.h"
#include "editor/EditorState.h"
#include "editor/TextFileEditor.h"
#include "sys/WriteFault.h"

namespace {
namespace fs = std::filesystem;

// The load in the constructor also fixes which state of the file the text belongs to, so whatever
// a test does to the file after this call counts as another program's change when Save looks at
// it.
std::unique_ptr<TTextFileEditor> Open(const std::string& name) {
  return std::make_unique<TTextFileEditor>(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, name);
}

// The file's editor with `typed` inserted at the start.
std::unique_ptr<TTextFileEditor> Edited(const std::string& name, const std::string& typed) {
  // The cursor of a newly loaded text is at 0, so typing "new " into a file holding "old" gives
  // "new old", and the text is modified.
  auto ed = Open(name);
  ed->Text.InsertChars(typed.data(), static_cast<int32_t>(typed.size()), false);
  return ed;
}

// Looks at the owner's write bit instead of trying to write, so the answer is the same for root. A
// missing file counts as not read-only.
bool ReadOnly(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// Nothing but the named files is left in the directory (no temporary file).
std::vector<std::string> Listing(const TTempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.Path)) names.push_back(e.path().filename());
  // A directory is read in no fixed order. Sorted by bytes, capitals come first, so a.BAK stands
  // before a.txt in the expected lists.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileEditorSave, NeverSavedTextIsWrittenWithoutBackup) {
  TTempDir dir;
  TPromptLog prompt;
  TOptionsGuard options(goBackupFiles);
  auto ed = Open("");
  ed->Text.InsertChars("new", 3, false);
  // The text has no name, so Save has to go through the Save As question, which takes its name
  // from here.
  prompt.SaveAsNames = {dir / "new.txt"};
  EXPECT_TRUE(ed->Save());
  EXPECT_EQ(ed->FileName, dir / "new.txt");
  EXPECT_FALSE(ed->Text.Modified);
  EXPECT_EQ(ReadText(dir / "new.txt"), "new");
  EXPECT_EQ(Listing(dir), std::vector<std::string>{"new.txt"});
  EXPECT_EQ(prompt.Codes(), std::vector<int>{epSaveAs});
}

TEST(FileEditorSave, FilesDifferingInExtensionShareOneBackup) {
  TTempDir dir;
  TPromptLog prompt;
  TOptionsGuard options(goBackupFiles);
  WriteText(dir / "A.TXT", "old txt");
  WriteText(dir / "A.DOC", "old doc");
  // The backup's name is the file's with its extension replaced by BAK, so A.TXT and A.DOC both
  // lead to A.BAK and the later save wins.
  EXPECT_TRUE(Edited(dir / "A.TXT", "new ")->Save());
  EXPECT_EQ(ReadText(dir / "A.TXT"), "new old txt");
  EXPECT_EQ(ReadText(dir / "A.BAK"), "old txt");
  EXPECT_TRUE(Edited(dir / "A.DOC", "new ")->Save());
  EXPECT_EQ(ReadText(dir / "A.BAK"), "old doc");
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"A.BAK", "A.DOC", "A.TXT"}));
  EXPECT_TRUE(prompt.Asked.empty());
}

// Something in the backup's place that no backup can replace: the question comes, and
// only Yes writes the file.
TEST(FileEditorSave, ABackupInTheWayIsAskedAbout) {
  for (uint16_t answer : {cmYes, cmNo}) {
    TTempDir dir;
    TPromptLog prompt;
    prompt.Answers = {answer};
    TOptionsGuard options(goBackupFiles);
    const std::string name = dir / "a.txt";
    WriteText(name, "old");
    fs::create_directory(dir / "a.BAK");  // cannot be replaced by a file
    // Yes accepts saving without a backup; No makes Save return false with the file as it was.
    EXPECT_EQ(Edited(name, "new ")->Save(), answer == cmYes);
    EXPECT_EQ(prompt.Asked, (std::vector<TPromptLog::TRequest>{{epNoBackup, name}}));
    EXPECT_EQ(ReadText(name), answer == cmYes ? "new old" : "old");
    EXPECT_TRUE(fs::is_directory(dir / "a.BAK"));
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"a.BAK", "a.txt"}));
  }
}

TEST(FileEditorSave, ReadOnlyTargetWithoutBackupsAsksFirst) {
  struct TCase {
    uint16_t Answer;
    bool Saved;
  };
  for (const TCase& c : {TCase{cmYes, true}, TCase{cmNo, false}, TCase{cmCancel, false}}) {
    TTempDir dir;
    TOptionsGuard options(0);
    const std::string name = dir / "ro.txt";
    WriteText(name, "old");
    // Loaded while the file is still writable, since the editor refuses to load a read-only one.
    // The mode may only be dropped afterwards.
    auto ed = Edited(name, "new ");
    ::chmod(name.c_str(), 0444);
    TPromptLog prompt;
    prompt.Answers = {c.Answer};
    // SaveFile and not Save: the chmod above changed the file's status time, and Save would first
    // ask about a change on disk.
    EXPECT_EQ(ed->SaveFile(), c.Saved);
    EXPECT_EQ(prompt.Asked, (std::vector<TPromptLog::TRequest>{{epReadOnly, name}}));
    EXPECT_EQ(ReadText(name), c.Saved ? "new old" : "old");
    // A refused save must leave the text modified, or closing the editor would lose the typing
    // without a question.
    EXPECT_EQ(ed->Text.Modified, !c.Saved);
    // Yes writes the file but does not make it writable.
    EXPECT_TRUE(ReadOnly(name));
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"ro.txt"});
  }
}

TEST(FileEditorSave, ReadOnlyTargetWithBackupsMovesAsideWithoutAsking) {
  TTempDir dir;
  TOptionsGuard options(goBackupFiles);
  const std::string name = dir / "ro.txt";
  WriteText(name, "old");
  auto ed = Edited(name, "new ");
  ::chmod(name.c_str(), 0444);
  TPromptLog prompt;
  // Moving a file aside needs write permission on its directory, not on the file, so the old mode
  // is no obstacle here.
  EXPECT_TRUE(ed->SaveFile());
  EXPECT_TRUE(prompt.Asked.empty());
  EXPECT_EQ(ReadText(name), "new old");
  EXPECT_EQ(ReadText(dir / "ro.BAK"), "old");
}

TEST(FileEditorSave, FailedWriteChangesNothingOnDisk) {
  for (uint32_t backups : {0u, goBackupFiles})
    for (bool readOnly : {false, true}) {
      SCOPED_TRACE(testing::Message() << backups << readOnly);
      TTempDir dir;
      TOptionsGuard options(backups);
      const std::string name = dir / "a.txt";
      WriteText(name, "old text");
      WriteText(dir / "a.BAK", "old backup");
      // The new text is longer than the old one, so it cannot simply fit into the space the file
      // already has.
      auto ed = Edited(name, "a much longer new text, ");
      if (readOnly) ::chmod(name.c_str(), 0444);
      TPromptLog prompt;
      // Only the read-only question needs this Yes to get as far as writing. There the
      // epWriteError message that follows finds the script empty and gets cmCancel; in the other
      // rounds it takes the Yes itself.
      prompt.Answers = {cmYes};
      sys::FailWritesAfter(5);
      bool saved = ed->SaveFile();
      // Switched off before any check and before the next round, which has to write its own files.
      // The setting is not tied to a scope, so an early return in between would leave it on for
      // later tests.
      sys::FailWritesAfter(-1);
      EXPECT_FALSE(saved);
      std::vector<TPromptLog::TRequest> asked = {{epWriteError, name}};
      // Only without backups is the read-only question asked before writing.
      if (readOnly && !backups) asked.insert(asked.begin(), {epReadOnly, name});
      EXPECT_EQ(prompt.Asked, asked);
      EXPECT_TRUE(ed->Text.Modified);
      EXPECT_EQ(ReadText(name), "old text");
      EXPECT_EQ(ReadOnly(name), readOnly);
      // The earlier backup may only be given up once the new text is completely written; otherwise
      // a failed save would cost the user the older copy.
      EXPECT_EQ(ReadText(dir / "a.BAK"), "old backup");
      EXPECT_EQ(Listing(dir), (std::vector<std::string>{"a.BAK", "a.txt"}));
    }
}

TEST(FileEditorSave, MissingDirectoryIsACreateError) {
  TTempDir dir;
  TPromptLog prompt;
  auto ed = Open("");
  ed->Text.InsertChars("x", 1, false);
  prompt.SaveAsNames = {dir / "nowhere/x.txt"};
  EXPECT_FALSE(ed->Save());
  // Only the last request is compared, because the epSaveAs question comes before it.
  EXPECT_EQ(prompt.Asked.back(), (TPromptLog::TRequest{epCreateError, dir / "nowhere/x.txt"}));
  EXPECT_TRUE(ed->Text.Modified);
}

TEST(FileEditorSave, DirectoriesAndPipesAreNotReplaced) {
  TTempDir dir;
  TOptionsGuard options(goBackupFiles);
  fs::create_directory(dir / "sub");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  // A reader, so that opening the pipe for writing does not wait.
  int reader = ::open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  TPromptLog prompt;
  auto ed = Open("");
  ed->Text.InsertChars("text", 4, false);
  // One name for each of the two SaveAs calls below, taken in this order.
  prompt.SaveAsNames = {dir / "sub", dir / "pipe"};
  EXPECT_FALSE(ed->SaveAs());
  EXPECT_EQ(prompt.Asked.back(), (TPromptLog::TRequest{epCreateError, dir / "sub"}));
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_TRUE(ed->SaveAs());
  // Filled with zeros, so the four bytes read are followed by a terminator and can be compared as
  // a string.
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 4);
  ::close(reader);
  EXPECT_EQ(std::string(got), "text");
  // Even with backups on, the pipe is written to where it is, neither moved aside nor replaced by
  // a plain file.
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"pipe", "sub"}));
}

TEST(FileEditorSave, SymbolicLinkStaysALink) {
  for (uint32_t backups : {0u, goBackupFiles}) {
    TTempDir dir;
    TPromptLog prompt;
    TOptionsGuard options(backups);
    fs::create_directory(dir / "real");
    WriteText(dir / "real/t.txt", "old");
    fs::create_symlink(dir / "real/t.txt", dir / "link.txt");
    EXPECT_TRUE(Edited(dir / "link.txt", "new ")->Save());
    // Renaming a new file onto the link's own name would put a plain file there and leave the real
    // one with its old text.
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadText(dir / "real/t.txt"), "new old");
    // The backup lies beside the file it keeps.
    EXPECT_EQ(fs::exists(dir / "real/t.BAK"), backups != 0);
    EXPECT_FALSE(fs::exists(dir / "link.BAK"));
  }
}

TEST(FileEditorSave, PermissionBitsAreKept) {
  TTempDir dir;
  TPromptLog prompt;
  TOptionsGuard options(goBackupFiles);
  WriteText(dir / "s.sh", "echo");
  ::chmod((dir / "s.sh").c_str(), 0750);
  EXPECT_TRUE(Edited(dir / "s.sh", "#!/bin/sh\n")->Save());
  struct stat st {};
  ASSERT_EQ(::stat((dir / "s.sh").c_str(), &st), 0);
  // The mask takes in the set-id and sticky bits too, so the saved file may not gain any of them.
  // 0750 is unlike the usual mode of a new file, so a mode that was not carried over shows.
  EXPECT_EQ(st.st_mode & 07777, 0750u);
}

TEST(FileEditorSave, ClipboardStaysUntitledAfterSaveAs) {
  TTempDir dir;
  TPromptLog prompt;
  auto ed = Open("");
  ed->Text.InsertChars("clip", 4, false);
  EditorState.Clipboard = ed.get();
  prompt.SaveAsNames = {dir / "clip.txt"};
  EXPECT_TRUE(ed->SaveAs());
  // The global pointer would outlive the editor, so it is cleared before ed goes out of scope.
  EditorState.Clipboard = nullptr;
  EXPECT_EQ(ReadText(dir / "clip.txt"), "clip");
  // A Save As normally gives the text its new name, but the clipboard only writes a copy and stays
  // without one.
  EXPECT_TRUE(ed->FileName.empty());
}

TEST(FileEditorClose, AsksAboutAModifiedText) {
  struct TCase {
    const char* Label;
    bool Named;
    std::deque<uint16_t> Answers;
    // When false, the prompt has neither a name nor an answer left for epSaveAs and returns
    // cmCancel, so the close is refused.
    bool SaveAsGivesName;
    bool Valid;
    bool Written;
  };
  const TCase cases[] = {
      {"yes saves", true, {cmYes}, false, true, true},
      {"no discards", true, {cmNo}, false, true, false},
      {"cancel keeps", true, {cmCancel}, false, false, false},
      {"untitled yes names it", false, {cmYes}, true, true, true},
      {"untitled yes, Save As cancelled", false, {cmYes}, false, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TTempDir dir;
    TOptionsGuard options(0);
    const std::string name = dir / "t.txt";
    if (c.Named) WriteText(name, "old");
    auto ed = Edited(c.Named ? name : "", "new");
    // Made after the editor, so that Asked[0] is the closing question.
    TPromptLog prompt;
    prompt.Answers = c.Answers;
    if (c.SaveAsGivesName) prompt.SaveAsNames = {name};
    EXPECT_EQ(ed->Valid(cmClose), c.Valid);
    EXPECT_EQ(prompt.Asked[0].Code, c.Named ? epSaveModified : epSaveUntitled);
    if (c.Named) {
      EXPECT_EQ(prompt.Asked[0].Name, name);
    }
    // Typing at the start of "old" makes "newold", while an untitled text is just "new". A missing
    // file is compared as an empty string.
    EXPECT_EQ(fs::exists(name) ? ReadText(name) : "",
              c.Written ? (c.Named ? "newold" : "new") : (c.Named ? "old" : ""));
    // No also clears the flag: the discarded text counts as unmodified once the close is allowed.
    EXPECT_EQ(ed->Text.Modified, !c.Valid);
  }
  // An unmodified text closes without a question.
  TPromptLog prompt;
  EXPECT_TRUE(Open("")->Valid(cmClose));
  EXPECT_TRUE(prompt.Asked.empty());
}

}  // namespace

namespace {
// Another program's change: new bytes, a new size and a new time.
void ChangeBehindTheEditor(const std::string& name, const std::string& text) {
  WriteText(name, text);
  // The first entry is the access time, the second the modification time. A fixed time near 1970
  // cannot match the one the file had, even if both writes fall within the same clock tick.
  struct timespec times[2] = {{0, UTIME_NOW}, {12345, 678}};
  ::utimensat(AT_FDCWD, name.c_str(), times, 0);
}
}  // namespace

TEST(FileEditorSave, AFileChangedOnDiskIsAskedAbout) {
  struct TCase {
    const char* Change;  // what the other program did
    uint16_t Answer;
    bool Saved;
  };
  // The No of the last case is never used, because an untouched file raises no question. A deleted
  // file is asked about as well, and Yes creates it again.
  const TCase cases[] = {{"rewrote", cmNo, false},
                         {"rewrote", cmCancel, false},
                         {"rewrote", cmYes, true},
                         {"deleted", cmYes, true},
                         {"nothing", cmNo, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Change) + " " + std::to_string(c.Answer));
    TTempDir dir;
    TOptionsGuard options(0);
    const std::string name = dir / "a.txt";
    WriteText(name, "mine");
    auto ed = Edited(name, "new ");
    if (std::string(c.Change) == "rewrote") ChangeBehindTheEditor(name, "theirs");
    if (std::string(c.Change) == "deleted") fs::remove(name);
    TPromptLog prompt;
    prompt.Answers = {c.Answer};
    // Save is the call that compares the file with the one loaded; SaveFile on its own does not
    // ask about changes.
    EXPECT_EQ(ed->Save(), c.Saved);
    std::vector<TPromptLog::TRequest> asked;
    if (std::string(c.Change) != "nothing") asked.push_back({epChangedOnDisk, name});
    EXPECT_EQ(prompt.Asked, asked);
    EXPECT_EQ(ReadText(name), c.Saved ? "new mine" : "theirs");
    // Once saved, the file is this text's again: the next save asks nothing.
    if (c.Saved) {
      prompt.Asked.clear();
      // A successful save has to take over the new file's identity. If the old one were still
      // compared, this save would be asked about and, with no Yes in the script, refused.
      ed->Text.InsertChars("x", 1, false);
      EXPECT_TRUE(ed->Save());
      EXPECT_TRUE(prompt.Asked.empty());
    }
  }
}

namespace {
// The status time is set by the system at each change and, unlike the modification time, cannot be
// put back by utimensat.
struct timespec StatusTime(const std::string& name) {
  struct stat st {};
  ::stat(name.c_str(), &st);
  return st.st_ctim;
}

// Waits until a change made now gets a status time later than Name's (the clock that
// stamps them ticks in milliseconds), so that a change cannot hide in the same tick.
void WaitForTheClock(const TTempDir& dir, const std::string& name) {
  const struct timespec then = StatusTime(name);
  // Each pass writes the probe again, which stamps it anew. It is always written after the other
  // file, so any difference between the two times means the clock has moved on.
  for (;;) {
    WriteText(dir / "probe", "");
    const struct timespec now = StatusTime(dir / "probe");
    if (now.tv_sec != then.tv_sec || now.tv_nsec != then.tv_nsec) break;
  }
  fs::remove(dir / "probe");
}
}  // namespace

// Whatever part of the identity another program changed, F2 asks first; a file only
// read asks nothing.
TEST(FileEditorSave, EveryPartOfTheIdentityCounts) {
  struct TCase {
    const char* Change;
    std::function<void(const std::string&)> Make;
    bool Asked;
  };
  // The same size and the old modification time put back, as `touch -d` does.
  const auto keepTimes = [](const std::string& name, const std::function<void()>& change) {
    struct stat st {};
    ::stat(name.c_str(), &st);
    change();
    // Putting the times back is itself a change of status, so the ctime still moves on while size
    // and modification time look untouched.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, name.c_str(), times, 0);
  };
  const TCase cases[] = {
      {"size", [](auto& name) { WriteText(name, "longer"); }, true},
      {"mtime",
       [](auto& name) {
         // UTIME_OMIT leaves the access time alone, so the modification time is the one of the two
         // that is set.
         const struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 678}};
         ::utimensat(AT_FDCWD, name.c_str(), times, 0);
       },
       true},
      {"bytes, same size and mtime",
       [&](auto& name) { keepTimes(name, [&] { WriteText(name, "MINE"); }); }, true},
      {"ctime only", [](auto& name) { ::chmod(name.c_str(), 0600); }, true},
      {"inode, same size and mtime",
       [&](auto& name) {
         keepTimes(name, [&] {
           // The second file is made while the first still exists, so it cannot be given the same
           // inode number; the rename then puts it under the old name.
           WriteText(name + ".new", "MINE");
           fs::rename(name + ".new", name);
         });
       },
       true},
      {"read only", [](auto& name) { (void)ReadText(name); }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Change);
    TTempDir dir;
    TOptionsGuard options(0);
    const std::string name = dir / "a.txt";
    WriteText(name, "mine");
    ::chmod(name.c_str(), 0644);
    auto ed = Edited(name, "new ");
    // Must come after the load and before the change. In the same tick the changed file could
    // carry the status time already recorded, and the cases that differ only there would fail now
    // and then.
    WaitForTheClock(dir, name);
    c.Make(name);
    TPromptLog prompt;
    // If the question comes, No makes Save return false; if it does not, the answer stays unused
    // and Save succeeds. The result thus shows whether it was asked.
    prompt.Answers = {cmNo};
    EXPECT_EQ(ed->Save(), !c.Asked);
    EXPECT_EQ(prompt.Codes(), c.Asked ? std::vector<int>{epChangedOnDisk} : std::vector<int>{});
  }
}

// A save that was refused touched the file itself (the backup link): the next one
// does not take that for another program's change.
TEST(FileEditorSave, ARefusedSaveLeavesTheFileThisTextsOwn) {
  TTempDir dir;
  TOptionsGuard options(goBackupFiles);
  const std::string name = dir / "a.txt";
  WriteText(name, "mine");
  fs::create_directory(dir / "a.BAK");  // no backup can be put there
  auto ed = Edited(name, "new ");
  // Without the wait, the link could leave the status time as it was, and the test would pass even
  // if the editor did not allow for its own touch.
  WaitForTheClock(dir, name);
  TPromptLog prompt;
  prompt.Answers = {cmNo, cmNo};
  EXPECT_FALSE(ed->Save());
  EXPECT_FALSE(ed->Save());
  // Had the first attempt left the old identity in place, the second save would begin with
  // epChangedOnDisk.
  EXPECT_EQ(prompt.Codes(), (std::vector<int>{epNoBackup, epNoBackup}));
}

TEST(FileEditorSave, SaveAsToAnotherNameAsksNothingAboutTheOldFile) {
  TTempDir dir;
  TOptionsGuard options(0);
  WriteText(dir / "a.txt", "mine");
  auto ed = Edited(dir / "a.txt", "new ");
  // The file is changed after the load, so a plain Save would ask here; Save As writes elsewhere
  // and must leave "theirs" alone.
  ChangeBehindTheEditor(dir / "a.txt", "theirs");
  TPromptLog prompt;
  prompt.SaveAsNames = {dir / "b.txt"};
  EXPECT_TRUE(ed->SaveAs());
  EXPECT_EQ(prompt.Codes(), std::vector<int>{epSaveAs});
  EXPECT_EQ(ReadText(dir / "b.txt"), "new mine");
  EXPECT_EQ(ReadText(dir / "a.txt"), "theirs");
}

// A Save As that was refused still names the window; the next save onto that
// name is no overwrite of a file the text has seen, so it asks nothing about it.
TEST(FileEditorSave, SaveAfterARefusedSaveAsAsksNothingAboutChanges) {
  TTempDir dir;
  TOptionsGuard options(0);
  WriteText(dir / "a.txt", "mine");
  WriteText(dir / "b.txt", "kept");
  ::chmod((dir / "b.txt").c_str(), 0444);
  auto ed = Edited(dir / "a.txt", "new ");
  TPromptLog prompt;
  prompt.SaveAsNames = {dir / "b.txt"};
  // Save As takes its name from SaveAsNames, so this No is left for the question about the
  // read-only b.txt.
  prompt.Answers = {cmNo};
  EXPECT_FALSE(ed->SaveAs());
  EXPECT_EQ(ed->FileName, dir / "b.txt");
  EXPECT_EQ(ReadText(dir / "b.txt"), "kept");
  ::chmod((dir / "b.txt").c_str(), 0644);
  prompt.Asked.clear();
  // What the text knows is the identity of a.txt. Comparing b.txt with that would always find a
  // difference and ask about a change nobody made.
  EXPECT_TRUE(ed->Save());
  EXPECT_TRUE(prompt.Asked.empty());
  EXPECT_EQ(ReadText(dir / "b.txt"), "new mine");
  EXPECT_EQ(ReadText(dir / "a.txt"), "mine");
}

// On a full disk a shorter text still fits where the old one was, but its
// backup copy does not: the save goes on only after the question.
TEST(FileEditorSave, ABackupThatCannotBeMadeIsAskedAbout) {
  for (uint16_t answer : {cmYes, cmNo, cmCancel}) {
    SCOPED_TRACE(answer);
    TTempDir dir;
    TOptionsGuard options(goBackupFiles);
    const std::string name = dir / "a.txt";
    WriteText(name, "old text");
    fs::create_hard_link(name, dir / "link.txt");  // so it is rewritten in place
    auto ed = Open(name);
    // Cuts "old text" down to "text", four bytes that fit into the eight the file already
    // occupies.
    ed->Text.DeleteSpan(0, 4, false);
    TPromptLog prompt;
    prompt.Answers = {answer};
    sys::FailWritesAfter(0);
    // Kept in a variable so that writing works again before any check runs.
    const bool saved = ed->SaveFile();
    sys::FailWritesAfter(-1);
    EXPECT_EQ(saved, answer == cmYes);
    EXPECT_EQ(prompt.Asked, (std::vector<TPromptLog::TRequest>{{epNoBackup, name}}));
    // Read through the other name: the new text appears there only if the shared file itself was
    // rewritten and not replaced.
    EXPECT_EQ(ReadText(dir / "link.txt"), answer == cmYes ? "text" : "old text");
    EXPECT_EQ(ed->Text.Modified, answer != cmYes);
    // No a.BAK is left behind, not even an empty or partial one.
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"a.txt", "link.txt"}));
  }
}
