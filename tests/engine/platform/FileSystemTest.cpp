// The real file operations storage relies on, and the fault injection other tests rely on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/FileSystem.h"

using namespace Engine;
using Step = FaultyFileSystem::Step;

namespace {

// Creates, writes and closes a file, and returns the first error from creating or writing. An
// empty error code means success and converts to false, so the tests use EXPECT_FALSE for calls
// that should work. If creation fails there is no handle to close; after a failed write the handle
// is still closed.
std::error_code WriteNew(FileSystem& fs, const std::string& path, const std::string& data) {
  FileSystem::Handle handle = -1;
  if (std::error_code error = fs.CreateNew(path, handle)) return error;
  std::error_code error = fs.Write(handle, data.data(), data.size());
  fs.Close(handle);
  return error;
}

}  // namespace

TEST(PosixFileSystem, CreateNewNeverReusesAnExistingPathOrFollowsALink) {
  TempFolder folder;
  folder.Write("old.txt", "old");
  // The link points to the existing file, so creating through it would overwrite "old". Reading
  // old.txt back afterwards covers both refused attempts.
  ASSERT_EQ(::symlink((folder / "old.txt").c_str(), (folder / "link").c_str()), 0);
  PosixFileSystem fs;
  EXPECT_EQ(WriteNew(fs, folder / "old.txt", "new"), std::errc::file_exists);
  EXPECT_EQ(WriteNew(fs, folder / "link", "new"), std::errc::file_exists);
  EXPECT_EQ(folder.Read("old.txt"), "old");

  // The length is given explicitly because a string built from the literal alone would stop at the
  // zero byte. All three bytes must come back.
  EXPECT_FALSE(WriteNew(fs, folder / "fresh.bin", std::string("a\0b", 3)));
  std::string contents;
  EXPECT_FALSE(fs.ReadFile(folder / "fresh.bin", contents));
  EXPECT_EQ(contents, std::string("a\0b", 3));
}

TEST(PosixFileSystem, ReportsWhyAReadFails) {
  TempFolder folder;
  PosixFileSystem fs;
  std::string contents;
  EXPECT_EQ(fs.ReadFile(folder / "missing", contents), std::errc::no_such_file_or_directory);
  EXPECT_EQ(fs.ReadFile(folder.Path(), contents), std::errc::is_a_directory);
}

TEST(PosixFileSystem, MakeFolderMakesParentsAcceptsExistingFoldersAndRefusesFiles) {
  TempFolder folder;
  PosixFileSystem fs;
  EXPECT_FALSE(fs.MakeFolder(folder / "a/b/c"));
  // Repeating the call must succeed, so callers need not check whether the folder exists.
  EXPECT_FALSE(fs.MakeFolder(folder / "a/b/c"));
  EXPECT_TRUE(fs.Exists(folder / "a/b/c"));
  folder.Write("file", "x");
  EXPECT_EQ(fs.MakeFolder(folder / "file"), std::errc::not_a_directory);
  EXPECT_TRUE(fs.MakeFolder(folder / "file/sub"));
}

TEST(PosixFileSystem, ListFolderTellsFilesFoldersAndLinksApart) {
  TempFolder folder;
  folder.Write("f.txt", "x");
  folder.Write("sub/g.txt", "y");
  // The link leads back to the folder that holds it, so a recursive walk that followed links would
  // never end.
  ASSERT_EQ(::symlink(folder.Path().c_str(), (folder / "loop").c_str()), 0);
  PosixFileSystem fs;
  std::vector<FileSystem::Entry> entries;
  ASSERT_FALSE(fs.ListFolder(folder.Path(), entries));
  // A folder is listed in no guaranteed order, so sorting by name fixes the indexes used below.
  // Three entries also show that sub/g.txt is not listed.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "f.txt");
  EXPECT_EQ(entries[0].kind, FileSystem::EntryKind::File);
  EXPECT_EQ(entries[1].name, "loop");
  EXPECT_EQ(entries[1].kind, FileSystem::EntryKind::Other);  // a link is never followed
  EXPECT_EQ(entries[2].name, "sub");
  EXPECT_EQ(entries[2].kind, FileSystem::EntryKind::Folder);
  EXPECT_EQ(fs.ListFolder(folder / "none", entries), std::errc::no_such_file_or_directory);
}

TEST(FaultyFileSystem, FailsTheNthCallOfAStepOnceOrForGood) {
  TempFolder folder;
  FaultyFileSystem fs(RealFileSystem());
  // The first Create passes, the second fails and the third passes again, since a fault without
  // persists strikes once.
  fs.Add({.step = Step::Create, .error = std::errc::permission_denied, .nth = 2});
  EXPECT_FALSE(WriteNew(fs, folder / "1", "a"));
  EXPECT_EQ(WriteNew(fs, folder / "2", "a"), std::errc::permission_denied);
  EXPECT_FALSE(WriteNew(fs, folder / "3", "a"));
  // The injected failure leaves nothing on disk.
  EXPECT_FALSE(folder.Has("2"));

  // Two writes have already succeeded, yet nth = 1 hits the next one: calls are counted from when
  // the fault is added. With persists it keeps failing until ClearFaults.
  fs.Add({.step = Step::Write, .error = std::errc::no_space_on_device, .nth = 1, .persists = true});
  EXPECT_EQ(WriteNew(fs, folder / "4", "a"), std::errc::no_space_on_device);
  EXPECT_EQ(WriteNew(fs, folder / "5", "a"), std::errc::no_space_on_device);
  fs.ClearFaults();
  EXPECT_FALSE(WriteNew(fs, folder / "6", "a"));
}

TEST(FaultyFileSystem, AFailingWriteCanLeaveATornFile) {
  TempFolder folder;
  FaultyFileSystem fs(RealFileSystem());
  // Four of the ten bytes reach the disk before the error, leaving "0123". Without nth the first
  // write is hit.
  fs.Add({.step = Step::Write, .error = std::errc::io_error, .partialBytes = 4});
  EXPECT_EQ(WriteNew(fs, folder / "torn", "0123456789"), std::errc::io_error);
  EXPECT_EQ(folder.Read("torn"), "0123");
}

TEST(FaultyFileSystem, JournalsEveryStepAndPassesTheRestOn) {
  TempFolder folder;
  FaultyFileSystem fs(RealFileSystem());
  // No error is named, so the fault reports io_error, and only for the first Rename.
  fs.Add({.step = Step::Rename});
  ASSERT_FALSE(WriteNew(fs, folder / "a", "x"));
  EXPECT_EQ(fs.Rename(folder / "a", folder / "b"), std::errc::io_error);
  EXPECT_FALSE(fs.Rename(folder / "a", folder / "b"));
  EXPECT_FALSE(fs.Remove(folder / "b"));
  // Rename appears twice because the failed attempt is journaled too.
  EXPECT_EQ(fs.Journal(), (std::vector<Step>{Step::Create, Step::Write, Step::Close, Step::Rename, Step::Rename, Step::Remove}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}
