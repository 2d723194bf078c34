/*
 * Checks the conversion between file names as the program shows them, in CP866, and as the system
 * stores them, in the codeset of the locale. Names are listed or typed in one form and then looked
 * for on disk in the other, through reading, saving, creating, renaming and following links.
 * Conversion back cannot rest on the shown bytes alone, since two different stored names may look
 * the same. What was listed or converted earlier in a directory therefore matters, and the order
 * of calls in these tests is part of what they check.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "sys/DirectoryList.h"
#include "sys/FileOps.h"
#include "sys/Paths.h"
#include "sys/ReadFile.h"
#include "sys/SafeWriter.h"
#include "sys/Symlinks.h"
#include "sys/SystemNames.h"

namespace {

// Codeset names in the form the system's locale reports them.
const char* const Utf8 = "UTF-8";
const char* const Ascii = "ANSI_X3.4-1968";  // the C locale's

// "письмо" in UTF-8, CP866 and KOI8-R.
const std::string LetterUtf8 = "\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE";
// The same six letters take one byte each here and two each in UTF-8, so the three spellings name
// three different files on disk.
const std::string LetterCp866 = "\xAF\xA8\xE1\xEC\xAC\xAE";
const std::string LetterKoi8 = "\xD0\xC9\xD3\xD8\xCD\xCF";
// "отчёт"
const std::string ReportUtf8 = "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82";
const std::string ReportCp866 = "\xAE\xE2\xE7\xF1\xE2";

// The codeset is held outside the test object, so it is set again after each test; otherwise one
// test's choice would govern the names of the next.
class SystemNamesTest : public ::testing::Test {
 protected:
  void TearDown() override { sys::SetNameCodeset(""); }
};

// Counts the direct entries only, without going into subdirectories.
int FilesIn(const std::string& dir) {
  int n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST_F(SystemNamesTest, ListedNameShowsConvertedAndReachesTheSameFile) {
  // A name that cannot be converted is shown with its bytes unchanged. The second and fifth rows
  // thus show the same name for different files, and each must still lead back to its own.
  struct Case {
    const char* codeset;
    std::string onDisk;
    std::string shown;
  } cases[] = {
      {Utf8, "notes.txt", "notes.txt"},
      {Utf8, LetterUtf8 + ".txt", LetterCp866 + ".txt"},
      {Utf8, "a\xE2\x82\xAC.txt", "a\xE2\x82\xAC.txt"},    // the euro sign: not in CP866
      {Utf8, "\xFF\xFE.txt", "\xFF\xFE.txt"},              // not UTF-8 at all
      {Utf8, LetterCp866 + ".txt", LetterCp866 + ".txt"},  // CP866 bytes read as UTF-8: invalid
      {Ascii, LetterUtf8 + ".txt", LetterUtf8 + ".txt"},
      {"KOI8-R", LetterKoi8 + ".txt", LetterCp866 + ".txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.codeset) + " " + c.onDisk);
    sys::SetNameCodeset(c.codeset);
    TTempDir dir;
    WriteText(dir / c.onDisk, "old");

    std::vector<sys::TDirEntry> entries;
    // Listing comes before the conversion back, as it is what tells the fifth row's raw bytes from
    // a typed name, which would become UTF-8.
    ASSERT_TRUE(sys::ListDirectory(dir.Path, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, c.shown);

    const std::string name = dir.Path + entries[0].Name;
    EXPECT_EQ(sys::NameToSystem(name), dir / c.onDisk);
    std::string read;
    EXPECT_TRUE(sys::ReadWholeFile(name, read));
    EXPECT_EQ(read, "old");
    sys::TSaveOptions backup;
    // The backup name is built from the shown name, so its conversion has to follow that of the
    // file it belongs to.
    backup.BackupName = sys::ReplaceExtension(name, ".BAK");
    EXPECT_TRUE(sys::WriteFileSafely(name, {sys::TByteSpan(std::string_view("new"))}, backup));
    EXPECT_EQ(ReadText(dir / c.onDisk), "new");
    EXPECT_EQ(ReadText(sys::ReplaceExtension(dir / c.onDisk, ".BAK")), "old");
    // Two are the saved file and its backup. A third would mean that some step had converted the
    // name differently.
    EXPECT_EQ(FilesIn(dir.Path), 2) << "saving made another file";
  }
}

TEST_F(SystemNamesTest, TypedNameIsCreatedInTheLocalesEncoding) {
  struct Case {
    const char* codeset;
    std::string typed;
    std::string onDisk;
  } cases[] = {
      {Utf8, ReportCp866 + ".txt", ReportUtf8 + ".txt"},
      {"KOI8-R", LetterCp866, LetterKoi8},
      {Ascii, ReportCp866 + ".txt", ReportCp866 + ".txt"},  // nothing to convert to: as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codeset);
    sys::SetNameCodeset(c.codeset);
    TTempDir dir;
    // The directory is never listed here, so the typed bytes are all there is to go by and are
    // converted to the codeset.
    ASSERT_TRUE(sys::CreateEmptyFile(dir.Path + c.typed));
    EXPECT_TRUE(std::filesystem::exists(dir / c.onDisk));
    EXPECT_TRUE(sys::RenameFile(dir.Path + c.typed, dir.Path + c.typed + ".BAK"));
    EXPECT_TRUE(std::filesystem::exists(dir / (c.onDisk + ".BAK")));
  }
}

// Old files named in CP866 bytes show as their Cyrillic names; a file of the same
// name in UTF-8 elsewhere, or a new one typed, must still get the UTF-8 bytes.
TEST_F(SystemNamesTest, BytesKeptForOneDirectoryStayThere) {
  sys::SetNameCodeset(Utf8);
  TTempDir dir;
  for (const char* sub : {"old", "new", "empty"}) std::filesystem::create_directory(dir / sub);
  WriteText(dir / ("old/" + LetterCp866 + ".txt"), "old");
  WriteText(dir / ("new/" + LetterUtf8 + ".txt"), "new");
  const std::string before = sys::CurrentDirectory();
  // The relative name is converted while the directory is current, and looked up below by its full
  // path after moving back. The kept bytes must therefore belong to the full directory, not to the
  // text "old/".
  ASSERT_TRUE(sys::ChangeDirectory(dir.Path));
  // Named on the command line, relative to the current directory.
  const std::string shown = sys::NameFromSystem("old/" + LetterCp866 + ".txt");
  ASSERT_TRUE(sys::ChangeDirectory(before));
  EXPECT_EQ(shown, "old/" + LetterCp866 + ".txt");
  std::vector<sys::TDirEntry> entries;
  ASSERT_TRUE(sys::ListDirectory(dir / "new", entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Name, LetterCp866 + ".txt");

  // The same shown name gives raw bytes under "old" and UTF-8 under "new" and "empty". A ".BAK"
  // follows its ".txt" even though no such file exists yet.
  struct Case {
    std::string name;
    std::string onDisk;
  } cases[] = {
      {"old/" + LetterCp866 + ".txt", "old/" + LetterCp866 + ".txt"},
      {"old/" + LetterCp866 + ".BAK", "old/" + LetterCp866 + ".BAK"},  // its backup
      {"new/" + LetterCp866 + ".txt", "new/" + LetterUtf8 + ".txt"},
      {"new/" + LetterCp866 + ".BAK", "new/" + LetterUtf8 + ".BAK"},
      {"empty/" + LetterCp866 + ".txt", "empty/" + LetterUtf8 + ".txt"},  // typed
      {"empty/" + LetterCp866 + ".BAK", "empty/" + LetterUtf8 + ".BAK"},
  };
  for (const Case& c : cases) EXPECT_EQ(sys::NameToSystem(dir / c.name), dir / c.onDisk);
  std::string read;
  EXPECT_TRUE(sys::ReadWholeFile(dir / ("new/" + LetterCp866 + ".txt"), read));
  EXPECT_EQ(read, "new");
}

TEST_F(SystemNamesTest, CurrentDirectoryAndLinkTargetsAreConverted) {
  sys::SetNameCodeset(Utf8);
  TTempDir dir;
  std::filesystem::create_directory(dir / LetterUtf8);
  WriteText(dir / (LetterUtf8 + "/" + ReportUtf8), "text");
  // The target is relative and in system bytes, so resolving has to convert it as well as join it
  // to the link's directory.
  std::filesystem::create_symlink(ReportUtf8, dir / (LetterUtf8 + "/link"));
  const std::string shownDir = dir.Path + LetterCp866 + "/";

  EXPECT_EQ(sys::ResolveSymlinks(shownDir + "link"), shownDir + ReportCp866);

  const std::string before = sys::CurrentDirectory();
  ASSERT_TRUE(sys::ChangeDirectory(shownDir));
  EXPECT_EQ(sys::CurrentDirectory(),
            sys::NameFromSystem(std::filesystem::current_path().string() + "/"));
  // Compares just the last seven bytes, six letters and the slash, because the temporary directory
  // may itself be reached through a link.
  EXPECT_EQ(sys::CurrentDirectory().substr(sys::CurrentDirectory().size() - LetterCp866.size() - 1),
            LetterCp866 + "/");
  std::string read;
  // A bare name must be converted too, and found in the directory just entered.
  EXPECT_TRUE(sys::ReadWholeFile(ReportCp866, read));
  EXPECT_EQ(read, "text");
  ASSERT_TRUE(sys::ChangeDirectory(before));
}

TEST_F(SystemNamesTest, OldDesktopNameInSystemBytesIsStillFound) {
  sys::SetNameCodeset(Utf8);
  TTempDir dir;
  WriteText(dir / (LetterUtf8 + ".txt"), "");
  // The file exists under these bytes, so they are taken as a system name and turned into the
  // shown form. A name already in that form comes back unchanged.
  EXPECT_EQ(sys::StoredName(dir / (LetterUtf8 + ".txt")), dir / (LetterCp866 + ".txt"));
  EXPECT_EQ(sys::StoredName(dir / (LetterCp866 + ".txt")), dir / (LetterCp866 + ".txt"));
  EXPECT_EQ(sys::StoredName(dir / (ReportUtf8 + ".txt")), dir / (ReportUtf8 + ".txt"))
      << "a missing file keeps its stored name";
}

}  // namespace
