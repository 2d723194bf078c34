// The one writer on every kind of target: what is on disk afterwards and what
// the caller was asked or told.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "TempDir.h"
#include "sys/SafeWriter.h"
#include "sys/WriteFault.h"

namespace {
namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

bool Root() { return ::geteuid() == 0; }

struct stat StatOf(const std::string& name) {
  struct stat st {};
  ::stat(name.c_str(), &st);
  return st;
}

// Runs the save as an ordinary user when the test runs as root, so that a directory
// without write permission refuses new files as it would to a user.
struct TAsNobody {
  explicit TAsNobody(bool on) : On(on && Root()) {
    if (On) {
      EXPECT_EQ(::setegid(Nobody), 0);
      EXPECT_EQ(::seteuid(Nobody), 0);
    }
  }
  ~TAsNobody() {
    if (On) {
      EXPECT_EQ(::seteuid(0), 0);
      EXPECT_EQ(::setegid(0), 0);
    }
  }
  bool On;
};

struct TTarget {
  const char* Name;
  bool RootOnly;  // needs root to be set up
  bool AsNobody;  // the save runs as an ordinary user
  // Makes "t" (and whatever goes with it) in Dir; returns the name to save under.
  std::function<std::string(const TTempDir&)> Make;
  sys::TFileStatus Status;
  bool SameInode;                              // the file was rewritten where it is
  const char* Backup;                          // the ".BAK" afterwards, nullptr for none
  int Asked;                                   // how many questions the caller was asked
  std::function<void(const TTempDir&)> Check;  // what else must hold
  bool WithBackup = true;                      // the save asks for a ".BAK"
};

std::string Plain(const TTempDir& d, const std::string& text = "old") {
  WriteText(d / "t", text);
  return d / "t";
}

}  // namespace

TEST(SafeWriter, EverySaveTarget) {
  const std::vector<TTarget> targets = {
      {"regular file", false, false, [](auto& d) { return Plain(d); }, sys::TFileStatus::Ok, false,
       "old", 0, nullptr},
      {"symlink to a file in another directory", false, false,
       [](auto& d) {
         fs::create_directory(d / "other");
         WriteText(d / "other/t", "old");
         fs::create_symlink(d / "other/t", d / "t");
         return d / "t";
       },
       sys::TFileStatus::Ok, false, nullptr, 0,
       [](auto& d) {
         EXPECT_TRUE(fs::is_symlink(d / "t"));
         EXPECT_EQ(ReadText(d / "other/t"), "new text");
         EXPECT_EQ(ReadText(d / "other/t.BAK"), "old");
       }},
      {"file with two hard links", false, false,
       [](auto& d) {
         Plain(d);
         fs::create_hard_link(d / "t", d / "second");
         return d / "t";
       },
       sys::TFileStatus::Ok, true, "old", 0,
       [](auto& d) {
         EXPECT_EQ(ReadText(d / "second"), "new text");
         EXPECT_EQ(StatOf(d / "t").st_nlink, 2u);
       }},
      {"another user's file", true, false,
       [](auto& d) {
         Plain(d);
         EXPECT_EQ(::chown((d / "t").c_str(), 1234, 1235), 0);
         return d / "t";
       },
       sys::TFileStatus::Ok, false, "old", 0,
       [](auto& d) {
         EXPECT_EQ(StatOf(d / "t").st_uid, 1234u);
         EXPECT_EQ(StatOf(d / "t").st_gid, 1235u);
       }},
      {"root's file saved by another user", true, true,
       [](auto& d) {
         ::chmod(d.Path.c_str(), 0777);
         Plain(d);
         ::chmod((d / "t").c_str(), 0666);
         return d / "t";
       },
       sys::TFileStatus::Ok, true, "old", 0,
       [](auto& d) { EXPECT_EQ(StatOf(d / "t").st_uid, 0u); }},
      {"another user's file in a sticky directory", true, false,
       [](auto& d) {
         ::chmod(d.Path.c_str(), 01777);
         Plain(d);
         EXPECT_EQ(::chown((d / "t").c_str(), 1234, 1234), 0);
         return d / "t";
       },
       sys::TFileStatus::Ok, true, "old", 0, nullptr},
      {"read-only file without a backup, refused", false, false,
       [](auto& d) {
         Plain(d);
         ::chmod((d / "t").c_str(), 0444);
         return d / "t";
       },
       sys::TFileStatus::Refused, true, nullptr, 1,
       [](auto& d) {
         EXPECT_EQ(ReadText(d / "t"), "old");
         EXPECT_EQ(StatOf(d / "t").st_mode & 07777, 0444u);
       },
       false},
      {"file in a read-only directory", false, true,
       [](auto& d) {
         Plain(d, "a longer old text");
         WriteText(d / "t.BAK", "older");
         ::chmod((d / "t").c_str(), 0666);
         ::chmod((d / "t.BAK").c_str(), 0666);
         ::chmod(d.Path.c_str(), 0555);
         return d / "t";
       },
       sys::TFileStatus::Ok, true, "a longer old text", 0, nullptr},
      {"file in a read-only directory without a backup file", false, true,
       [](auto& d) {
         Plain(d);
         ::chmod((d / "t").c_str(), 0666);
         ::chmod(d.Path.c_str(), 0555);
         return d / "t";
       },
       sys::TFileStatus::Refused, true, nullptr, 1,
       [](auto& d) { EXPECT_EQ(ReadText(d / "t"), "old"); }},
      {"FIFO without a reader", false, false,
       [](auto& d) {
         EXPECT_EQ(::mkfifo((d / "t").c_str(), 0600), 0);
         return d / "t";
       },
       sys::TFileStatus::CreateError, true, nullptr, 0,
       [](auto& d) { EXPECT_TRUE(fs::is_fifo(d / "t")); }},
      {"character device", true, false,
       [](auto& d) {
         EXPECT_EQ(::mknod((d / "t").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);  // a null
         return d / "t";
       },
       sys::TFileStatus::Ok, true, nullptr, 0,
       [](auto& d) { EXPECT_TRUE(fs::is_character_file(d / "t")); }},
      {"directory", false, false,
       [](auto& d) {
         fs::create_directory(d / "t");
         return d / "t";
       },
       sys::TFileStatus::CreateError, true, nullptr, 0,
       [](auto& d) { EXPECT_TRUE(fs::is_directory(d / "t")); }},
      {"dangling symbolic link", false, false,
       [](auto& d) {
         fs::create_symlink(d / "made", d / "t");
         return d / "t";
       },
       sys::TFileStatus::Ok, false, nullptr, 0,
       [](auto& d) {
         EXPECT_TRUE(fs::is_symlink(d / "t"));
         EXPECT_EQ(ReadText(d / "made"), "new text");
       }},
  };
  for (const TTarget& t : targets) {
    SCOPED_TRACE(t.Name);
    if (t.RootOnly && !Root()) continue;  // cannot be set up without root
    TTempDir dir;
    const std::string name = t.Make(dir);
    const struct stat before = StatOf(name);
    int asked = 0;
    sys::TSaveOptions options;
    if (t.WithBackup)
      options.BackupName = (fs::is_symlink(name) ? fs::read_symlink(name).string() : name) + ".BAK";
    options.ConfirmReadOnly = [&] { return ++asked, false; };
    options.ConfirmNoBackup = [&] { return ++asked, false; };
    sys::TFileResult r;
    {
      TAsNobody nobody(t.AsNobody);
      r = sys::WriteFileSafely(name, {std::string_view("new "), std::string_view("text")}, options);
    }
    EXPECT_EQ(r.Status, t.Status) << r.Errno;
    EXPECT_EQ(asked, t.Asked);
    const struct stat after = StatOf(name);
    if (S_ISREG(after.st_mode) && !fs::is_symlink(name)) {
      if (r.Ok()) {
        EXPECT_EQ(ReadText(name), "new text");
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
      }
      EXPECT_EQ(after.st_ino == before.st_ino, t.SameInode);
    }
    if (t.Backup) {
      EXPECT_EQ(ReadText(name + ".BAK"), t.Backup);
    } else if (!fs::is_symlink(name)) {
      EXPECT_FALSE(fs::exists(name + ".BAK"));
    }
    if (t.Check) t.Check(dir);
    // Nothing of the writer's own is left behind.
    for (const auto& e : fs::directory_iterator(dir.Path))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    ::chmod(dir.Path.c_str(), 0700);
  }
}

TEST(SafeWriter, AReaderOfAFifoGetsTheBytesAndTheFifoStays) {
  TTempDir dir;
  const std::string name = dir / "pipe";
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
  int reader = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  sys::TSaveOptions options;
  options.BackupName = dir / "pipe.BAK";
  EXPECT_TRUE(sys::WriteFileSafely(name, {std::string_view("bytes")}, options));
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  ::close(reader);
  EXPECT_EQ(std::string(got), "bytes");
  EXPECT_TRUE(fs::is_fifo(name));
  EXPECT_FALSE(fs::exists(dir / "pipe.BAK"));
}

// Yes to the read-only question writes the file and leaves its mode as it was, whether
// the file is replaced or rewritten in place (a second link).
TEST(SafeWriter, ReadOnlyFileIsWrittenOnlyAfterYesAndStaysReadOnly) {
  for (bool backup : {false, true}) {
    for (bool inPlace : {false, true}) {
      SCOPED_TRACE(testing::Message() << "backup " << backup << ", in place " << inPlace);
      TTempDir dir;
      const std::string name = Plain(dir);
      if (inPlace) fs::create_hard_link(name, dir / "link");
      ::chmod(name.c_str(), 0444);
      int asked = 0;
      sys::TSaveOptions options;
      if (backup) options.BackupName = name + ".BAK";
      options.ConfirmReadOnly = [&] { return ++asked, true; };
      ASSERT_TRUE(sys::WriteFileSafely(name, {std::string_view("new")}, options));
      EXPECT_EQ(ReadText(name), "new");
      // With a backup the old file stays whole beside it, as a move would leave it:
      // nothing to ask.
      EXPECT_EQ(asked, backup && !inPlace ? 0 : 1);
      EXPECT_EQ(StatOf(name).st_mode & 07777, 0444u);
    }
  }
}

// In a sticky directory an old backup of someone else's cannot be replaced: the
// question comes before anything is written; No keeps the file, Yes saves without a
// new backup.
TEST(SafeWriter, ABackupThatCannotBePlacedIsAskedAbout) {
  if (!Root()) GTEST_SKIP() << "another user's backup can only be made as root";
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    TTempDir dir;
    ::chmod(dir.Path.c_str(), 01777);
    const std::string name = Plain(dir);
    ASSERT_EQ(::chown(name.c_str(), Nobody, Nobody), 0);
    WriteText(name + ".BAK", "older, root's");
    int asked = 0;
    sys::TSaveOptions options;
    options.BackupName = name + ".BAK";
    options.ConfirmNoBackup = [&] { return ++asked, yes; };
    sys::TFileResult r;
    {
      TAsNobody nobody(true);
      r = sys::WriteFileSafely(name, {std::string_view("new")}, options);
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(r.Status, yes ? sys::TFileStatus::Ok : sys::TFileStatus::Refused);
    EXPECT_EQ(ReadText(name), yes ? "new" : "old");
    EXPECT_EQ(ReadText(name + ".BAK"), "older, root's");
    for (const auto& e : fs::directory_iterator(dir.Path))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    ::chmod(dir.Path.c_str(), 0700);
  }
}

namespace {

// An access ACL in the kernel's form: user::rw- user:1234:rw- group::r-- mask::rw-
// other::r--.
std::string SomeAcl() {
  struct TEntry {
    uint16_t Tag, Perm;
    uint32_t Id;
  };
  const TEntry entries[] = {
      {0x01, 6, ~0u}, {0x02, 6, 1234}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
  const uint32_t version = 2;
  std::string acl(reinterpret_cast<const char*>(&version), sizeof version);
  acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return acl;
}

std::string Attribute(const std::string& file, const char* name) {
  char value[256];
  const ssize_t n = ::getxattr(file.c_str(), name, value, sizeof value);
  return n < 0 ? "(none)" : std::string(value, static_cast<size_t>(n));
}

}  // namespace

// A save keeps the file's ACL (not giving the group the mask's bits) and its other
// extended attributes, whether the file is replaced or rewritten in place.
TEST(SafeWriter, AclAndAttributesAreKept) {
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "replaced");
    TTempDir dir;
    const std::string name = Plain(dir);
    if (inPlace) fs::create_hard_link(name, dir / "link");
    const std::string acl = SomeAcl();
    if (::setxattr(name.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        ::setxattr(name.c_str(), "user.note", "kept", 4, 0) != 0)
      GTEST_SKIP() << "the file system here keeps no ACLs or user attributes";
    const mode_t mode = StatOf(name).st_mode & 07777;
    sys::TSaveOptions options;
    options.BackupName = name + ".BAK";
    ASSERT_TRUE(sys::WriteFileSafely(name, {std::string_view("new")}, options));
    EXPECT_EQ(ReadText(name), "new");
    EXPECT_EQ(Attribute(name, "system.posix_acl_access"), acl);
    EXPECT_EQ(Attribute(name, "user.note"), "kept");
    EXPECT_EQ(StatOf(name).st_mode & 07777, mode);
  }
}

namespace {

// A small file system of its own where the test may mount one, else nullopt.
struct TSmallDisk {
  explicit TSmallDisk(const TTempDir& dir) : Path(dir / "disk") {
    fs::create_directory(Path);
    Mounted = ::mount("tmpfs", Path.c_str(), "tmpfs", 0, "size=64k") == 0;
    Path += "/";
  }
  ~TSmallDisk() {
    if (Mounted) ::umount2(Path.c_str(), MNT_DETACH);
  }
  // Takes all the room that is left.
  void Fill() {
    std::string block(4096, 'f');
    int fd = ::open((Path + "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
  }
  std::string Path;
  bool Mounted = false;
};

}  // namespace

// A full disk leaves the old file whole, whether it is replaced or rewritten in place.
TEST(SafeWriter, AFullDiskLeavesTheOldFileWhole) {
  const std::string old(3000, 'o');
  const std::string text(20000, 'n');
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "replaced");
    TTempDir dir;
    TSmallDisk disk(dir);
    const std::string name = disk.Path + "t";
    WriteText(name, old);
    if (inPlace) {
      ASSERT_EQ(::link(name.c_str(), (disk.Path + "second").c_str()), 0);
    }
    if (disk.Mounted)
      disk.Fill();
    else
      sys::FailWritesAfter(100);
    sys::TFileResult r = sys::WriteFileSafely(name, {std::string_view(text)});
    sys::FailWritesAfter(-1);
    EXPECT_EQ(r.Status, sys::TFileStatus::WriteError);
    EXPECT_EQ(r.Errno, ENOSPC);
    EXPECT_EQ(ReadText(name), old);
    for (const auto& e : fs::directory_iterator(disk.Path))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
}
