// The data folder: reads, atomic replacement under every kind of failure, clean-up of what a crash
// left, and refused names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

using namespace Engine;
using Step = FaultyFileSystem::Step;

namespace {

// Exercises Storage in a fresh temporary folder through a FaultyFileSystem, which works on the
// real disk, records its steps in Journal() and fails those chosen with Add. Failure tests write a
// good file, add a fault, write again and check what is left, both through the storage and
// directly through temp, with the messages in log. The members depend on their order: data is
// taken from temp, and storage uses fs, so each must be built first and destroyed later. Tests of
// paths, names and shutdown do without this fixture.
struct StorageTest : ::testing::Test {
  TempFolder temp;
  std::string data = temp / "data";
  FaultyFileSystem fs{RealFileSystem()};
  Storage storage{data, fs};
  LogCapture log;
};

}  // namespace

TEST_F(StorageTest, TextAndBytesRoundTripAndReplaceOldContents) {
  EXPECT_TRUE(storage.WriteText("save.txt", "{\"level\":1}"));
  EXPECT_EQ(storage.ReadText("save.txt"), "{\"level\":1}");
  EXPECT_TRUE(storage.WriteText("save.txt", "{}"));
  EXPECT_EQ(storage.ReadText("save.txt"), "{}");

  // The NUL, the 0xff and the line-end bytes would show a text conversion or a copy that stops at
  // a NUL.
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0, 0xff, '\r', '\n'};
  EXPECT_TRUE(storage.WriteBytes("crosspromo/x.png", png));
  EXPECT_EQ(storage.ReadBytes("crosspromo/x.png"), png);
  EXPECT_TRUE(storage.WriteText("empty.txt", ""));
  // An empty file reads as an empty string, while nullopt stands for a file that is not there.
  EXPECT_EQ(storage.ReadText("empty.txt"), "");

  EXPECT_EQ(temp.Names("data"), (std::vector<std::string>{"crosspromo", "crosspromo/x.png", "empty.txt", "save.txt"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StorageTest, AWriteFlushesBeforeItReplacesAndThenFlushesTheFolder) {
  // The old content is read first: a file that already holds the bytes is not replaced.
  ASSERT_TRUE(storage.WriteText("save.txt", "x"));
  // Sync has to come before Rename, or a power loss could leave the name pointing at bytes that
  // were never stored. SyncFolder comes last because it makes the rename itself durable.
  EXPECT_EQ(fs.Journal(), (std::vector<Step>{Step::Read, Step::MakeFolder, Step::Create, Step::Write, Step::Sync,
                                             Step::Close, Step::Rename, Step::SyncFolder}));
}

TEST_F(StorageTest, WritingTheBytesAFileAlreadyHoldsTouchesNothing) {
  ASSERT_TRUE(storage.WriteText("save.txt", "same"));
  const size_t before = fs.Journal().size();
  ASSERT_TRUE(storage.WriteText("save.txt", "same"));
  // The step list keeps growing over the whole test, so only the part after before belongs to the
  // second write: one read to compare, and nothing else.
  EXPECT_EQ(std::vector<Step>(fs.Journal().begin() + static_cast<long>(before), fs.Journal().end()),
            (std::vector<Step>{Step::Read}));
  // Any difference, even one byte more, is written in full.
  ASSERT_TRUE(storage.WriteText("save.txt", "same!"));
  EXPECT_EQ(storage.ReadText("save.txt"), "same!");
  EXPECT_EQ(fs.Journal().size(), before + 1 + 8 + 1);  // the read above, a whole write, the read just now
}

TEST_F(StorageTest, MissingFilesReadAsNothingQuietlyOtherFailuresAreLogged) {
  EXPECT_EQ(storage.ReadText("none.txt"), std::nullopt);
  EXPECT_EQ(storage.ReadBytes("sub/none.png"), std::nullopt);
  EXPECT_EQ(log.Lines().size(), 0u);

  // A folder read as if it were a file serves as a failure other than a missing file.
  ASSERT_TRUE(storage.CreateFolder("folder"));
  EXPECT_EQ(storage.ReadText("folder"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, data + "/folder"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Is a directory"));
}

TEST_F(StorageTest, WriteBehindQueuesWritesInOrderAndEveryOtherCallSeesThem) {
  storage.SetWriteBehind(true);
  ASSERT_TRUE(storage.IsWriteBehind());
  EXPECT_TRUE(storage.WriteText("a.txt", "first"));
  EXPECT_TRUE(storage.WriteText("b.txt", "other"));
  EXPECT_TRUE(storage.WriteText("a.txt", "second"));
  // A read waits for the queue: it never sees an older file than was written.
  EXPECT_EQ(storage.ReadText("a.txt"), "second");
  EXPECT_EQ(storage.ReadText("b.txt"), "other");
  EXPECT_TRUE(storage.Exists("b.txt"));
  EXPECT_TRUE(storage.Delete("b.txt"));
  EXPECT_FALSE(storage.Exists("b.txt"));

  // A file queued twice before the thread gets to it is written once, with the later bytes.
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(storage.WriteText("many.txt", "round " + std::to_string(i)));
  storage.Flush();
  EXPECT_EQ(storage.ReadText("many.txt"), "round 199");
  int creates = 0;
  for (Step step : fs.Journal()) creates += step == Step::Create;
  // Without any merging the loop alone would create 200 temporaries, and a.txt and b.txt at least
  // 2 more. Fewer than 202 means that at least one queued write was replaced by a later one.
  EXPECT_LT(creates, 2 + 200);
}

TEST_F(StorageTest, WriteBehindLogsAFailedWriteAndKeepsTheOldFile) {
  // This is written before write-behind is switched on, so the old file is on disk when the fault
  // is added.
  ASSERT_TRUE(storage.WriteText("save.txt", "old, complete"));
  storage.SetWriteBehind(true);
  fs.Add({.step = Step::Rename, .error = std::errc::read_only_file_system});
  EXPECT_TRUE(storage.WriteText("save.txt", "new"));  // queued: the failure comes later
  // The fault has to stay in place until the queue is empty; cleared earlier, it might be gone
  // before the thread reaches the rename.
  storage.Flush();
  fs.ClearFaults();
  EXPECT_TRUE(log.Contains(LogLevel::Error, data + "/save.txt"));
  EXPECT_EQ(storage.ReadText("save.txt"), "old, complete");
}

TEST(StorageWriteBehind, WritesQueuedWhenTheStorageGoesAreMade) {
  TempFolder temp;
  const std::string data = temp / "data";
  {
    Storage storage(data);
    storage.SetWriteBehind(true);
    // Nothing calls Flush here, so it is the destructor at the end of the block that must finish
    // the queue.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(storage.WriteText("f" + std::to_string(i) + ".txt", std::string(10000, 'x')));
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(temp.Read("data/f" + std::to_string(i) + ".txt"), std::string(10000, 'x'));
  // Switched off again, writes are immediate.
  Storage storage(data);
  storage.SetWriteBehind(true);
  storage.SetWriteBehind(false);
  EXPECT_FALSE(storage.IsWriteBehind());
  EXPECT_TRUE(storage.WriteText("now.txt", "at once"));
  // Read straight from the disk and without a Flush, so the write must have been complete when
  // WriteText returned.
  EXPECT_EQ(temp.Read("data/now.txt"), "at once");
}

TEST_F(StorageTest, FailedWritesKeepTheOldFileAndLeaveNoTemporaryFile) {
  struct Case {
    const char* what;
    FaultyFileSystem::Fault fault;
    const char* reason;
  };
  // With 5000 bytes, the partial writes of 2500 and 4096 below both stop inside the text.
  const std::string newText(5000, 'n');
  // The last field is the system's own text for the injected error, which the log must pass on.
  const Case cases[] = {
      {"open", {.step = Step::Create, .error = std::errc::io_error}, "Input/output error"},
      {"half the bytes", {.step = Step::Write, .error = std::errc::io_error, .partialBytes = 2500}, "Input/output error"},
      {"disk full", {.step = Step::Write, .error = std::errc::no_space_on_device, .partialBytes = 4096, .persists = true},
       "No space left on device"},
      {"permission", {.step = Step::Create, .error = std::errc::permission_denied}, "Permission denied"},
      {"flush", {.step = Step::Sync, .error = std::errc::io_error}, "Input/output error"},
      {"close", {.step = Step::Close, .error = std::errc::no_space_on_device}, "No space left on device"},
      {"rename", {.step = Step::Rename, .error = std::errc::read_only_file_system}, "Read-only file system"},
      {"folder", {.step = Step::MakeFolder, .error = std::errc::permission_denied}, "Permission denied"},
  };
  for (const bool hadOldFile : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (hadOldFile ? ", replacing" : ", new file"));
      fs.ClearFaults();
      // Removes what the case before left, so that hadOldFile alone decides the starting state.
      // The result is ignored, as there may be no such file.
      storage.Delete("sub/save.txt");
      if (hadOldFile) {
        ASSERT_TRUE(storage.WriteText("sub/save.txt", "old, complete"));
      }
      // Clearing the log here makes the count of one error below belong to the failed write alone.
      log.Clear();

      fs.Add(c.fault);
      EXPECT_FALSE(storage.WriteText("sub/save.txt", newText));
      // Reads go through the same file system, so faults are cleared before looking at what the
      // failure left.
      fs.ClearFaults();

      EXPECT_EQ(storage.ReadText("sub/save.txt"), hadOldFile ? std::optional<std::string>("old, complete") : std::nullopt);
      EXPECT_EQ(temp.Names("data/sub"), hadOldFile ? std::vector<std::string>{"save.txt"} : std::vector<std::string>{});
      // One failed write gives one error, whichever step failed.
      ASSERT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Error, data + "/sub/save.txt"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    }
  }
}

TEST_F(StorageTest, AFailedFolderFlushIsReportedAfterTheNewFileIsInPlace) {
  ASSERT_TRUE(storage.WriteText("save.txt", "old"));
  fs.Add({.step = Step::SyncFolder, .error = std::errc::io_error});
  // The folder is flushed after the rename, so the new text is already in place and stays. The
  // false says only that it might not survive a power loss.
  EXPECT_FALSE(storage.WriteText("save.txt", "new"));
  EXPECT_EQ(storage.ReadText("save.txt"), "new");
  EXPECT_EQ(temp.Names("data"), std::vector<std::string>{"save.txt"});
  EXPECT_TRUE(log.Contains(LogLevel::Error, data + "/save.txt"));
}

TEST_F(StorageTest, TemporariesLeftByACrashAreRemovedAtStartUpAndNothingElse) {
  fs.Add({.step = Step::Rename});
  fs.Add({.step = Step::Remove});  // the clean-up after the failed rename fails too
  EXPECT_FALSE(storage.WriteText("crosspromo/x.png", "new"));
  fs.ClearFaults();
  const std::vector<std::string> left = temp.Names("data/crosspromo");
  // With both the rename and the clean-up failing, the finished temporary is all that is left in
  // the folder.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(Storage::IsTemporaryName(left[0])) << left[0];
  EXPECT_TRUE(left[0].starts_with(".x.png.tmp-")) << left[0];

  temp.Write("data/.save.txt.tmp-0123456789abcdef", "torn");
  temp.Write("data/save.txt", "kept");
  temp.Write("data/.hidden", "kept");
  temp.Write("data/notes.tmp-0123456789abcdef", "kept: not hidden");
  temp.Write("data/.x.tmp-0123", "kept: short suffix");

  log.Clear();
  // One orphan lies in data and one in crosspromo, so the search has to go into subfolders.
  EXPECT_EQ(storage.RemoveOrphanedTemporaries(), 2);
  EXPECT_EQ(temp.Names("data"), (std::vector<std::string>{".hidden", ".x.tmp-0123", "crosspromo", "notes.tmp-0123456789abcdef", "save.txt"}));
  EXPECT_TRUE(log.Contains(LogLevel::Info, data + "/.save.txt.tmp-0123456789abcdef"));
  EXPECT_EQ(storage.RemoveOrphanedTemporaries(), 0);
}

TEST_F(StorageTest, OrphanCleanUpOfAMissingDataFolderDoesNothing) {
  // The fixture only names the data folder; the first write would create it, so here it does not
  // exist.
  EXPECT_EQ(storage.RemoveOrphanedTemporaries(), 0);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(StorageNames, TemporaryNamesHaveOneRecognisablePattern) {
  struct Case {
    const char* name;
    bool temporary;
  };
  // A temporary name is a dot, the file's name, ".tmp-" and exactly 16 lower-case hex digits.
  // "..tmp-0123456789abcdef" leaves nothing for the file's name, and the refused ".save" names
  // have capitals, 15 digits or 17.
  const Case cases[] = {
      {".save.txt.tmp-0123456789abcdef", true}, {".a.tmp-ffffffffffffffff", true},
      {"save.txt.tmp-0123456789abcdef", false}, {"..tmp-0123456789abcdef", false},
      {".save.tmp-0123456789ABCDEF", false},    {".save.tmp-0123456789abcde", false},
      {".save.tmp-0123456789abcdefa", false},   {".save.txt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Storage::IsTemporaryName(c.name), c.temporary) << c.name;
}

TEST_F(StorageTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
  temp.Write("outside.txt", "outside");
  temp.Write("data/inside.txt", "inside");
  for (const std::string name : {"../outside.txt", "/etc/passwd", "", "a//b", "./inside.txt", "sub/..", "a/./b", "sub/"}) {
    SCOPED_TRACE(name);
    log.Clear();
    EXPECT_EQ(storage.ReadText(name), std::nullopt);
    EXPECT_EQ(storage.ReadBytes(name), std::nullopt);
    EXPECT_FALSE(storage.WriteText(name, "x"));
    EXPECT_FALSE(storage.Exists(name));
    EXPECT_FALSE(storage.Delete(name));
    EXPECT_FALSE(storage.CreateFolder(name));
    EXPECT_FALSE(storage.Rename(name, "inside.txt"));
    // Here the source is good and only the target is refused; inside.txt must stay where it is, as
    // the listing after the loop shows.
    EXPECT_FALSE(storage.Rename("inside.txt", name));
    // Eight calls were refused with one error each. Rename checks both of its names but reports
    // the bad one once.
    EXPECT_EQ(log.Count(LogLevel::Error), 8);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'" + name + "'"));
  }
  EXPECT_EQ(temp.Read("outside.txt"), "outside");
  EXPECT_EQ(temp.Names(), (std::vector<std::string>{"data", "data/inside.txt", "outside.txt"}));
}

TEST_F(StorageTest, ExistsDeleteCreateFolderAndRenameAside) {
  EXPECT_FALSE(storage.Exists("x.txt"));
  ASSERT_TRUE(storage.WriteText("x.txt", "bad record"));
  EXPECT_TRUE(storage.Exists("x.txt"));

  EXPECT_TRUE(storage.Rename("x.txt", "x.txt.corrupt"));
  EXPECT_FALSE(storage.Exists("x.txt"));
  EXPECT_EQ(storage.ReadText("x.txt.corrupt"), "bad record");
  // The source has been moved away already. Unlike Delete below, renaming what is not there is
  // logged as an error.
  EXPECT_FALSE(storage.Rename("x.txt", "y.txt"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, data + "/x.txt"));

  log.Clear();
  EXPECT_TRUE(storage.Delete("x.txt.corrupt"));
  EXPECT_FALSE(storage.Delete("x.txt.corrupt"));
  EXPECT_EQ(log.Lines().size(), 0u);  // deleting what is not there is not an error

  // Both levels are made in one call, and asking again for a folder that exists succeeds.
  EXPECT_TRUE(storage.CreateFolder("crosspromo/deep"));
  EXPECT_TRUE(storage.Exists("crosspromo/deep"));
  EXPECT_TRUE(storage.CreateFolder("crosspromo"));
}

TEST(StoragePaths, PathsJoinTheDataFolderWithASlash) {
  Storage storage("/home/p/.local/share/brackmere/");
  // The trailing slash is dropped, so that joining a name does not give two slashes in a row.
  EXPECT_EQ(storage.GetPersistentDataPath(), "/home/p/.local/share/brackmere");
  EXPECT_EQ(storage.GetPath("crosspromo/x.png"), "/home/p/.local/share/brackmere/crosspromo/x.png");
}

TEST(StoragePaths, DefaultDataFolderFollowsXdgDataHomeThenHome) {
  // HOME stays set throughout, so the first case shows that XDG_DATA_HOME goes before it.
  const ScopedEnv home("HOME", "/home/player");
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg/");
    EXPECT_EQ(Storage::DefaultDataFolder(), "/data/xdg/brackmere");
  }
  // An empty or relative value is treated as if the variable were not set.
  for (const char* ignored : {"", "relative/xdg"}) {
    const ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(Storage::DefaultDataFolder(), "/home/player/.local/share/brackmere") << ignored;
  }
  // Null unsets the variable, which differs from the empty value tried above.
  const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(Storage::DefaultDataFolder(), "/home/player/.local/share/brackmere");
}

TEST(AtomicWrite, WritesAFullPathOfItsOwnMakingItsFolder) {
  TempFolder temp;
  LogCapture log;
  const std::string path = temp / "authored/scenedata/e1.txt";
  EXPECT_TRUE(WriteFileAtomically(path, "{\"m_sceneId\":\"e1\"}"));
  // The first write had to make both folders; this one replaces an existing file.
  EXPECT_TRUE(WriteFileAtomically(path, "{\"m_sceneId\":\"e2\"}"));
  EXPECT_EQ(temp.Read("authored/scenedata/e1.txt"), "{\"m_sceneId\":\"e2\"}");
  EXPECT_EQ(temp.Names("authored/scenedata"), std::vector<std::string>{"e1.txt"});

  FaultyFileSystem faulty(RealFileSystem());
  faulty.Add({.step = Step::Write, .error = std::errc::no_space_on_device, .partialBytes = 3});
  EXPECT_FALSE(WriteFileAtomically(path, "{\"m_sceneId\":\"e3\"}", faulty));
  EXPECT_EQ(temp.Read("authored/scenedata/e1.txt"), "{\"m_sceneId\":\"e2\"}");
  EXPECT_EQ(temp.Names("authored/scenedata"), std::vector<std::string>{"e1.txt"});
  EXPECT_TRUE(log.Contains(LogLevel::Error, path));

  log.Clear();
  // A path ending in a slash or in ".." names no file to write, so each is refused with one error.
  EXPECT_FALSE(WriteFileAtomically(temp / "authored/", "x"));
  EXPECT_FALSE(WriteFileAtomically(temp / "authored/..", "x"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
