// Batches of writes that land together: the journal's text, a crash at every step of a batch, a
// batch cut short by a failure and finished later, damaged journals, and the record of saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveJournal.h"
#include "engine/platform/Storage.h"

using namespace Engine;

namespace {

// Stands for a process that dies: after `limit` calls every call fails, as if nothing after that
// moment happened.
class DyingFileSystem : public FileSystem {
 public:
  // The limit is the number of calls that still go through; with 0 the very first one fails.
  explicit DyingFileSystem(int limit) : m_left(limit) {}
  int Calls() const { return m_calls; }

  std::error_code ReadFile(const std::string& p, std::string& c) override { return Pass() ? Real().ReadFile(p, c) : Dead(); }
  std::error_code CreateNew(const std::string& p, Handle& h) override { return Pass() ? Real().CreateNew(p, h) : Dead(); }
  std::error_code Write(Handle h, const void* d, size_t s) override { return Pass() ? Real().Write(h, d, s) : Dead(); }
  std::error_code Sync(Handle h) override { return Pass() ? Real().Sync(h) : Dead(); }
  // Handles are still released, as the system does when a process ends.
  std::error_code Close(Handle h) override { return Pass() ? Real().Close(h) : (Real().Close(h), Dead()); }
  std::error_code Rename(const std::string& f, const std::string& t) override { return Pass() ? Real().Rename(f, t) : Dead(); }
  std::error_code Remove(const std::string& p) override { return Pass() ? Real().Remove(p) : Dead(); }
  // A bool has no room for an error, so after the death each file simply seems to be absent.
  bool Exists(const std::string& p) override { return Pass() && Real().Exists(p); }
  std::error_code MakeFolder(const std::string& p) override { return Pass() ? Real().MakeFolder(p) : Dead(); }
  std::error_code ListFolder(const std::string& p, std::vector<Entry>& e) override { return Pass() ? Real().ListFolder(p, e) : Dead(); }
  std::error_code SyncFolder(const std::string& p) override { return Pass() ? Real().SyncFolder(p) : Dead(); }

 private:
  static FileSystem& Real() { return RealFileSystem(); }
  static std::error_code Dead() { return std::make_error_code(std::errc::io_error); }
  // Refused calls are counted too, and m_left is tested before it is lowered: with a limit of 2
  // the first and second calls pass and the third fails, as do those after it. Each override asks
  // exactly once, so one call on the file system costs one step.
  bool Pass() {
    ++m_calls;
    return m_left-- > 0;
  }
  int m_left;
  int m_calls = 0;
};

// The order matters to the tests below: files are replaced and recorded in the order they were
// written, and e1.txt is expected last in a save record.
const std::vector<std::string> kNames = {"progressdata.txt", "inventorydata.txt", "e1.txt"};

// The batch ends when the guard leaves scope, so the three files are committed together on return.
// Each text names its file and its round, which is what RoundOnDisk reads back.
void WriteAll(Storage& storage, const std::string& round) {
  Storage::Batch batch(storage);
  for (const std::string& name : kNames) storage.WriteText(name, name + " of " + round);
}

// Which round every file comes from, or "mixed"/"missing".
std::string RoundOnDisk(const TempFolder& temp) {
  std::optional<std::string> round;
  for (const std::string& name : kNames) {
    if (!temp.Has("data/" + name)) return "missing";
    const std::string text = temp.Read("data/" + name);
    const std::string prefix = name + " of ";
    // Text that does not begin with its own file's name, because it was torn or landed in the
    // wrong file, gives "unknown", an answer no test accepts.
    if (text.rfind(prefix, 0) != 0) return "unknown";
    const std::string fileRound = text.substr(prefix.size());
    if (round && *round != fileRound) return "mixed";
    round = fileRound;
  }
  // The optional is set by now, since kNames is not empty and each pass of the loop either returns
  // or fills it.
  return *round;
}

}  // namespace

TEST(SaveJournalText, EveryKindOfBytesComesBackAndEveryCutShortTextIsRefused) {
  // The contents imitate the journal's own lines ("end", a lone number) and include an empty file,
  // a NUL and a 0xff byte, so decoding must go by the stored lengths and not search for line ends.
  const SaveJournal::Files files = {{"a.txt", "{\"name\":\"Ann\\n\"}"},
                                    {"sub/empty.txt", ""},
                                    {"lines.txt", "one\ntwo\n\nend\n3\n"},
                                    {"ünï.txt", std::string("\0\xff\r\n", 4)}};
  const std::string text = SaveJournal::Encode(files);
  EXPECT_EQ(SaveJournal::Decode(text), files);
  EXPECT_EQ(SaveJournal::Decode(SaveJournal::Encode({})), SaveJournal::Files{});
  // A journal that stops anywhere short of its end line is not a journal.
  for (size_t length = 0; length < text.size(); ++length)
    EXPECT_EQ(SaveJournal::Decode(text.substr(0, length)), std::nullopt) << length;
  // A good text is the heading, the number of files, then name, byte length and bytes for each
  // file, and "end". Refused here are a byte after the end, another number in the heading, one
  // file promised but none given, a negative count, a length of 99 for the two bytes "ab", and an
  // empty name.
  for (const std::string& bad : std::vector<std::string>{text + "x", "brackmere save journal 2\n0\nend\n", "brackmere save journal 1\n1\nend\n",
                                "brackmere save journal 1\n-1\nend\n", "brackmere save journal 1\n1\na\n99\nab\nend\n",
                                "brackmere save journal 1\n1\n\n0\n\nend\n",
                                // A length that wraps to nothing when one is added to it.
                                "brackmere save journal 1\n1\na.txt\n18446744073709551615\nend\n",
                                // Lengths written other than Encode writes them.
                                "brackmere save journal 1\n01\na.txt\n1\nx\nend\n", "brackmere save journal 1\n1\na.txt\n01\nx\nend\n"})
    EXPECT_EQ(SaveJournal::Decode(bad), std::nullopt) << bad;
}

// The strongest guarantee: whatever call a batch dies at, the next start finds one round or the other.
TEST(SaveBatch, ACrashAtAnyStepLeavesTheWholeOldSaveOrTheWholeNewOne) {
  // A first run in a folder of its own counts the file system calls of a whole new round. The old
  // round is written beforehand so that the count covers the same work as the loop below.
  int callsOfAWholeBatch = 0;
  {
    TempFolder temp;
    Storage first(temp / "data");
    WriteAll(first, "old");
    // The limit is far above what a batch needs, so nothing fails here. The file system is
    // declared before the storage that uses it and so outlives it.
    DyingFileSystem counting(1 << 30);
    Storage second(temp / "data", counting);
    WriteAll(second, "new");
    callsOfAWholeBatch = counting.Calls();
  }
  ASSERT_GT(callsOfAWholeBatch, 3 * 6);  // a journal and three files, each several steps

  bool sawOld = false, sawNew = false;
  // Both ends are included: 0 fails the first call, and callsOfAWholeBatch lets the entire batch
  // through.
  for (int dieAfter = 0; dieAfter <= callsOfAWholeBatch; ++dieAfter) {
    TempFolder temp;
    {
      Storage before(temp / "data");
      WriteAll(before, "old");
    }
    {
      LogCapture quiet;
      DyingFileSystem dying(dieAfter);
      Storage crashing(temp / "data", dying);
      WriteAll(crashing, "new");
    }
    Storage restarted(temp / "data");
    // The restart works on the real file system: the journal is finished first, then stray
    // temporaries are removed. The checks below want neither a journal nor a temporary left over.
    restarted.FinishInterruptedSave();
    restarted.RemoveOrphanedTemporaries();
    const std::string round = RoundOnDisk(temp);
    ASSERT_TRUE(round == "old" || round == "new") << "died after " << dieAfter << " calls: " << round;
    sawOld = sawOld || round == "old";
    sawNew = sawNew || round == "new";
    EXPECT_FALSE(temp.Has("data/savejournal.txt")) << dieAfter;
    for (const auto& entry : std::filesystem::directory_iterator(temp / "data"))
      EXPECT_FALSE(Storage::IsTemporaryName(entry.path().filename().string())) << dieAfter;
  }
  // Without seeing both outcomes, the loop would also pass if new rounds were never written at
  // all.
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

TEST(SaveBatch, AFailedBatchIsFinishedByTheNextWriteOrTheNextStart) {
  for (const bool finishedByAWrite : {true, false}) {
    SCOPED_TRACE(finishedByAWrite ? "by a write" : "by the next start");
    TempFolder temp;
    const std::string data = temp / "data";
    FaultyFileSystem fs(RealFileSystem());
    {
      Storage storage(data, fs);
      WriteAll(storage, "old");
      // The second file's replacement fails (the journal's rename is the first).
      fs.Add({.step = FaultyFileSystem::Step::Rename, .nth = 3});
      LogCapture log;
      // The batch is begun and committed by hand, not through the Batch guard, so that the result
      // of the commit can be checked.
      storage.BeginBatch();
      for (const std::string& name : kNames) storage.WriteText(name, name + " of new");
      EXPECT_FALSE(storage.CommitBatch());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "written only in part"));
      // Rename 1 put the journal in place and rename 2 progressdata.txt; rename 3, for
      // inventorydata.txt, failed. The disk is mixed, but the journal holds the whole new round.
      EXPECT_EQ(RoundOnDisk(temp), "mixed");
      EXPECT_TRUE(temp.Has("data/savejournal.txt"));
      if (finishedByAWrite) {
        // A later write of one file writes what the journal still holds too, then removes it.
        EXPECT_TRUE(storage.WriteText("settingsdata.txt", "{}"));
        EXPECT_EQ(RoundOnDisk(temp), "new");
        EXPECT_FALSE(temp.Has("data/savejournal.txt"));
      }
    }
    LogCapture log;
    Storage restarted(data);
    // After the finishing write no journal is left, so the answer is 0. Otherwise all 3 files
    // count, including progressdata.txt, which had been replaced before the failure.
    EXPECT_EQ(restarted.FinishInterruptedSave(), finishedByAWrite ? 0 : 3);  // the files of the cut save
    EXPECT_EQ(RoundOnDisk(temp), "new");
    EXPECT_FALSE(temp.Has("data/savejournal.txt"));
    EXPECT_EQ(log.Contains(LogLevel::Info, "finished a save that was cut short"), !finishedByAWrite);
  }
}

TEST(SaveBatch, ABatchChangingOneFileOrNoneWritesNoJournal) {
  TempFolder temp;
  FaultyFileSystem fs(RealFileSystem());
  Storage storage(temp / "data", fs);
  WriteAll(storage, "old");
  const size_t before = fs.Journal().size();
  // Each file already holds these bytes, so this batch must create nothing.
  WriteAll(storage, "old");
  {
    Storage::Batch batch(storage);
    storage.WriteText("e1.txt", "e1.txt of new");
    // This repeats what is on disk, so only e1.txt differs. One file is replaced atomically by
    // itself and needs no journal.
    storage.WriteText("progressdata.txt", "progressdata.txt of old");
  }
  int creates = 0;
  // Counting starts at before, which leaves out the journal and temporaries of the first round.
  for (size_t i = before; i < fs.Journal().size(); ++i) creates += fs.Journal()[i] == FaultyFileSystem::Step::Create;
  EXPECT_EQ(creates, 1);  // the one changed file's temporary, no journal
  EXPECT_EQ(temp.Read("data/e1.txt"), "e1.txt of new");
}

TEST(SaveBatch, ABatchIsReadAsWrittenNestsAndMergesWithTheQueueUnderWriteBehind) {
  for (const bool writeBehind : {false, true}) {
    SCOPED_TRACE(writeBehind ? "write-behind" : "at once");
    TempFolder temp;
    Storage storage(temp / "data");
    storage.SetWriteBehind(writeBehind);
    WriteAll(storage, "old");
    storage.BeginBatch();
    storage.WriteText("e1.txt", "e1.txt of new");
    // The disk still has the old text here; the read has to be answered from the open batch.
    EXPECT_EQ(storage.ReadText("e1.txt"), "e1.txt of new");
    EXPECT_TRUE(storage.Exists("e1.txt"));
    storage.BeginBatch();
    storage.WriteText("progressdata.txt", "progressdata.txt of new");
    EXPECT_TRUE(storage.CommitBatch());  // the inner one: nothing written yet
    EXPECT_TRUE(storage.IsInBatch());
    storage.WriteText("inventorydata.txt", "inventorydata.txt of new");
    // Flush must not push out files of a batch that is still open, so the disk keeps the old round
    // until the outer commit.
    storage.Flush();
    EXPECT_EQ(RoundOnDisk(temp), "old");
    EXPECT_TRUE(storage.CommitBatch());
    EXPECT_FALSE(storage.IsInBatch());
    for (int round = 0; round < 50; ++round) WriteAll(storage, "round " + std::to_string(round));
    // Under write-behind the 50 rounds may still be queued, and later ones may replace earlier
    // ones, so the disk is looked at only after the queue is empty. The three files must then come
    // from the last round together.
    storage.Flush();
    EXPECT_EQ(RoundOnDisk(temp), "round 49");
    EXPECT_FALSE(temp.Has("data/savejournal.txt"));
  }
  LogCapture log;
  TempFolder temp;
  Storage storage(temp / "data");
  // With no BeginBatch before it, a commit fails and logs an error.
  EXPECT_FALSE(storage.CommitBatch());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "never begun"));
}

TEST(SaveBatch, ADamagedJournalIsSetAsideAndTheFilesStayAsTheyAre) {
  // This journal is well formed, but one of its names leaves the data folder. The whole journal is
  // refused for it: e1.txt, a good name, must not be written either.
  const std::string outside = SaveJournal::Encode({{"../outside.txt", "x"}, {"e1.txt", "e1.txt of new"}});
  const std::string hugeLength = "brackmere save journal 1\n1\ne1.txt\n18446744073709551615\nend\n";
  for (const std::string& journal : {std::string("brackmere save journal 1\n3\nprogress"), outside, hugeLength}) {
    TempFolder temp;
    {
      Storage storage(temp / "data");
      WriteAll(storage, "old");
    }
    temp.Write("data/savejournal.txt", journal);
    LogCapture log;
    Storage storage(temp / "data");
    EXPECT_EQ(storage.FinishInterruptedSave(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
    EXPECT_EQ(RoundOnDisk(temp), "old");
    EXPECT_FALSE(temp.Has("data/savejournal.txt"));
    // The damaged text is kept byte for byte under another name, which also frees the journal's
    // own name for the next batch.
    EXPECT_EQ(temp.Read("data/savejournal.bad"), journal);
    EXPECT_FALSE(temp.Has("outside.txt"));
  }
  TempFolder temp;
  Storage storage(temp / "data");
  EXPECT_EQ(storage.FinishInterruptedSave(), 0);  // no journal: quietly nothing
}

TEST(SaveBatch, TheSaveRecordHoldsEveryFileWrittenSoFarAfterEachWriteOrBatch) {
  TempFolder temp;
  Storage storage(temp / "data");
  storage.SetWriteBehind(true);
  storage.SetSaveRecordFolder(temp / "record");
  storage.WriteText("settingsdata.txt", "{}");
  WriteAll(storage, "one");
  storage.WriteText("e1.txt", "e1.txt of two");
  storage.Flush();
  // The four zeros are fixed, so this helper works for record numbers of one digit only.
  auto record = [&](int n) { return SaveJournal::Decode(temp.Read("record/save-0000" + std::to_string(n) + ".txt")); };
  EXPECT_EQ(record(1), (SaveJournal::Files{{"settingsdata.txt", "{}"}}));
  // The second record carries settingsdata.txt along although the batch did not write it: a record
  // holds the whole state so far, in the order the files were first written.
  EXPECT_EQ(record(2), (SaveJournal::Files{{"settingsdata.txt", "{}"},
                                           {"progressdata.txt", "progressdata.txt of one"},
                                           {"inventorydata.txt", "inventorydata.txt of one"},
                                           {"e1.txt", "e1.txt of one"}}));
  ASSERT_TRUE(record(3));
  EXPECT_EQ(record(3)->back(), (std::pair<std::string, std::string>{"e1.txt", "e1.txt of two"}));
  // One write, one batch and one write make three records; a batch counts once, however many files
  // it holds.
  EXPECT_FALSE(temp.Has("record/save-00004.txt"));
}
