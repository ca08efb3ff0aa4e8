// Preference store: defaults, types, the file on disk, bad files kept as evidence, and crashes
// in the middle of a save.
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "engine/base/Log.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "support/ThreadModeName.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using nlohmann::json;

// Every log line while alive.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetListener([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { engine::Log::SetListener({}); }
  bool Contains(const std::string& part) const { return Count(part) > 0; }
  int Count(const std::string& part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&part](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }

 private:
  std::vector<std::string> lines_;
};

// Names of the files a bad store was moved to, sorted.
std::vector<std::string> CorruptFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("prefs.json.corrupt-", 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// "prefs.json.corrupt-" and a UTC time as yyyymmddThhmmss.
bool IsStampedAsideName(const std::string& name) {
  const std::string prefix = "prefs.json.corrupt-";
  if (name.rfind(prefix, 0) != 0) return false;
  const std::string stamp = name.substr(prefix.size());
  if (stamp.size() != 15) return false;
  for (std::size_t i = 0; i < stamp.size(); ++i)
    if (i == 8 ? stamp[i] != 'T' : !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
  return true;
}

TEST(PreferenceStore, MissingFileGivesDefaultsAndReadsWriteNothing) {
  test::TempFolder tmp;
  const fs::path folder = tmp / "not/yet";
  PreferenceStore store(folder);
  EXPECT_FALSE(store.HasKey("best"));
  EXPECT_EQ(store.GetInt("best"), 0);
  EXPECT_EQ(store.GetInt("best", 7), 7);
  EXPECT_EQ(store.GetString("continuedata"), "");
  EXPECT_EQ(store.GetString("continuedata", "none"), "none");
  EXPECT_EQ(store.ToJson(), json::object());
  EXPECT_FALSE(fs::exists(folder));

  store.SetInt("best", 3);  // the first save makes the folder
  store.Flush();
  EXPECT_TRUE(fs::exists(folder / "prefs.json"));
}

TEST(PreferenceStore, ValuesSurviveANewStore) {
  test::TempFolder tmp;
  {
    PreferenceStore store(tmp.path());
    store.SetInt("best", 57);
    store.SetInt("best", 120);  // the last write wins
    store.SetInt("low", INT_MIN);
    store.SetInt("high", INT_MAX);
    store.SetString("continuedata", "1;57;O0,1,3|L2,0,1");
    store.SetString("empty", "");
    store.SetString("quote \"and\" accents", "caf\xc3\xa9 \\ \n");
  }
  const json expected = {{"best", 120},     {"low", INT_MIN},
                         {"high", INT_MAX}, {"continuedata", "1;57;O0,1,3|L2,0,1"},
                         {"empty", ""},     {"quote \"and\" accents", "caf\xc3\xa9 \\ \n"}};
  EXPECT_EQ(json::parse(tmp.Read("prefs.json")), expected);

  PreferenceStore again(tmp.path());
  EXPECT_EQ(again.ToJson(), expected);
  EXPECT_EQ(again.GetInt("best"), 120);
  EXPECT_EQ(again.GetInt("low"), INT_MIN);
  EXPECT_EQ(again.GetString("quote \"and\" accents"), "caf\xc3\xa9 \\ \n");
  EXPECT_TRUE(again.HasKey("empty"));
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);  // no temp file left
}

TEST(PreferenceStore, AKeyHoldsOneTypeAndTheOtherReadsDefault) {
  test::TempFolder tmp;
  {
    PreferenceStore store(tmp.path());
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    store.SetString("k", "5");
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetString("k"), "5");
  }
  PreferenceStore again(tmp.path());
  EXPECT_EQ(again.GetInt("k", 9), 9);
  EXPECT_EQ(again.GetString("k"), "5");
}

// A hand-edited or foreign file: "best" holding a string once read as 0 without a word.
TEST(PreferenceStore, AWrongTypeIsLoggedOncePerKeyAndItsDefaultUsed) {
  test::TempFolder tmp;
  tmp.Write("prefs.json", R"({"best": "120", "continuedata": 7, "sound": 1})");
  LogCapture log;
  PreferenceStore store(tmp.path());
  EXPECT_EQ(store.GetInt("best", 0), 0);
  EXPECT_EQ(store.GetInt("best", 5), 5);
  EXPECT_EQ(store.GetString("continuedata", "none"), "none");
  EXPECT_EQ(store.GetInt("sound"), 1);
  EXPECT_EQ(store.GetInt("missing", 3), 3);
  EXPECT_EQ(log.Count("\"best\" is not an int; its default is used"), 1);
  EXPECT_EQ(log.Count("\"continuedata\" is not a string; its default is used"), 1);
  EXPECT_EQ(log.Count("is not"), 2);  // neither the right type nor a missing key says anything
  EXPECT_EQ(tmp.Read("prefs.json"), R"({"best": "120", "continuedata": 7, "sound": 1})");  // reads write nothing
}

struct BadFile {
  const char* name;
  const char* text;
  friend std::ostream& operator<<(std::ostream& os, const BadFile& c) { return os << c.name; }
};

class PreferenceStoreBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(PreferenceStoreBadFile, IsMovedAsideWhole) {
  test::TempFolder tmp;
  tmp.Write("prefs.json", GetParam().text);
  LogCapture log;
  PreferenceStore store(tmp.path());

  EXPECT_EQ(store.ToJson(), json::object());
  EXPECT_FALSE(store.HasKey("best"));
  EXPECT_FALSE(fs::exists(tmp / "prefs.json"));
  const auto aside = CorruptFiles(tmp.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(IsStampedAsideName(aside[0])) << aside[0];
  EXPECT_EQ(tmp.Read(aside[0]), GetParam().text);
  EXPECT_TRUE(log.Contains("moved aside to " + (tmp / aside[0]).string()));

  // The game goes on with a fresh file and the evidence stays as it was.
  store.SetInt("best", 1);
  store.Flush();
  EXPECT_EQ(PreferenceStore(tmp.path()).GetInt("best"), 1);
  EXPECT_EQ(tmp.Read(aside[0]), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreBadFile,
                         testing::Values(BadFile{"Garbage", "\x01\x02not json at all"}, BadFile{"Empty", ""},
                                         BadFile{"Truncated", R"({"best": 12, "sound": 1, "continuedata": "1;5)"},
                                         BadFile{"TrailingJunk", R"({"best": 12} x)"},
                                         BadFile{"Array", R"([["best", 12]])"}, BadFile{"Number", "12"},
                                         BadFile{"BadUtf8", "{\"continuedata\": \"\xff\xfe\"}"}),
                         test::ByName);

// A value of a foreign type beside the keys a player would lose with it.
struct ForeignValue {
  const char* name;
  const char* value;
  friend std::ostream& operator<<(std::ostream& os, const ForeignValue& c) { return os << c.name; }
};

class PreferenceStoreForeignValue : public testing::TestWithParam<ForeignValue> {};

TEST_P(PreferenceStoreForeignValue, DropsThatKeyAlone) {
  test::TempFolder tmp;
  const std::string text = std::string(R"({"best": 120, "continue": 1, "continuedata": "0-0-+57+++", "music": )") +
                           GetParam().value + R"(, "timeplay": 1})";
  tmp.Write("prefs.json", text);
  LogCapture log;
  {
    PreferenceStore store(tmp.path());
    EXPECT_EQ(store.ToJson(), (json{{"best", 120}, {"continue", 1}, {"continuedata", "0-0-+57+++"}, {"timeplay", 1}}));
    EXPECT_TRUE(log.Contains("Preferences: dropped \"music\", neither an int nor a string"));
    const auto aside = CorruptFiles(tmp.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(tmp.Read(aside[0]), text);  // the evidence, whole
    EXPECT_TRUE(log.Contains("moved aside to " + (tmp / aside[0]).string() + ", keeping the other keys"));
  }
  // What was kept is written back at once, before any set.
  EXPECT_EQ(json::parse(tmp.Read("prefs.json")),
            (json{{"best", 120}, {"continue", 1}, {"continuedata", "0-0-+57+++"}, {"timeplay", 1}}));
  EXPECT_EQ(CorruptFiles(tmp.path()).size(), 1u);  // the file written back reads well
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreForeignValue,
                         testing::Values(ForeignValue{"Huge", "1e20"}, ForeignValue{"Float", "1.5"},
                                         ForeignValue{"WholeFloat", "12.0"}, ForeignValue{"Bool", "true"},
                                         ForeignValue{"Null", "null"}, ForeignValue{"Object", R"({"v": 1})"},
                                         ForeignValue{"List", "[]"}, ForeignValue{"PastIntRange", "2147483648"},
                                         ForeignValue{"BelowIntRange", "-2147483649"}),
                         test::ByName);

TEST(PreferenceStore, EachBadFileKeepsItsOwnName) {
  test::TempFolder tmp;
  tmp.Write("prefs.json", "first");
  PreferenceStore first(tmp.path());
  tmp.Write("prefs.json", "second");
  PreferenceStore second(tmp.path());
  const auto aside = CorruptFiles(tmp.path());
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(tmp.Read(aside[0]), tmp.Read(aside[1]));
}

TEST(PreferenceStore, AnUnreadableFileIsMovedAside) {
  test::TempFolder tmp;
  fs::create_directory(tmp / "prefs.json");
  LogCapture log;
  PreferenceStore store(tmp.path());
  EXPECT_EQ(store.ToJson(), json::object());
  EXPECT_EQ(CorruptFiles(tmp.path()).size(), 1u);
  EXPECT_TRUE(log.Contains("cannot be read"));
  store.SetInt("best", 2);
  store.Flush();
  EXPECT_EQ(PreferenceStore(tmp.path()).GetInt("best"), 2);
}

// What is not a small regular file never reaches the reader: a FIFO would block the start for
// ever and /dev/zero would be read until memory runs out.
TEST(PreferenceStore, SpecialAndHugeFilesAreMovedAsideUnread) {
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"huge", [](const fs::path& p) {
         std::ofstream(p) << "{\"k\": \"" << std::string(PreferenceStore::kMaxFileBytes, 'x') << "\"}";
       }}};
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    test::TempFolder tmp;
    make(tmp / "prefs.json");
    LogCapture log;
    PreferenceStore store(tmp.path());
    EXPECT_EQ(store.ToJson(), json::object());
    EXPECT_EQ(CorruptFiles(tmp.path()).size(), 1u);
    EXPECT_TRUE(log.Contains("cannot be read"));
    store.SetInt("best", 9);
    store.Flush();
    EXPECT_EQ(PreferenceStore(tmp.path()).GetInt("best"), 9);
  }
}

TEST(PreferenceStore, AFailedSaveIsLoggedAndTheValueKept) {
  test::TempFolder tmp;
  tmp.Write("file", "a file where the folder should go");
  LogCapture log;
  PreferenceStore store(tmp / "file/prefs");
  store.SetInt("best", 40);
  store.SetString("continuedata", "x");
  store.Flush();
  EXPECT_TRUE(log.Contains("Preferences: not saved, cannot create the folder"));
  EXPECT_EQ(store.GetInt("best"), 40);
  EXPECT_EQ(store.GetString("continuedata"), "x");
}

// The writer thread: a burst of sets is one or a few writes of the newest values, and the file
// on disk is always a whole store.
TEST(PreferenceStore, ABurstOfSetsEndsAsTheNewestValuesOnDisk) {
  test::TempFolder tmp;
  PreferenceStore store(tmp.path());
  for (int i = 0; i < 2000; ++i) {
    store.SetInt("best", i);
    store.SetString("continuedata", std::string(static_cast<std::size_t>(i % 500), 'c'));
    EXPECT_EQ(store.GetInt("best"), i);  // memory changes at once
  }
  store.Flush();
  EXPECT_EQ(json::parse(tmp.Read("prefs.json")),
            (json{{"best", 1999}, {"continuedata", std::string(1999 % 500, 'c')}}));
  store.SetInt("best", 2000);
  store.Flush();
  EXPECT_EQ(PreferenceStore(tmp.path()).GetInt("best"), 2000);
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);
}

// Write number i of the crash test: one of a few keys gets i, as an int or as a string that
// grows with i, so every value tells which write made it.
std::pair<std::string, json> CrashWrite(int i) {
  // Appended piece by piece: g++ 12 at -O2 takes `"k" + std::to_string(...)` for an overlapping copy.
  std::string key = "k";
  key += std::to_string(i % 5);
  if (i % 2 == 0) return {key, i};
  std::string text = std::to_string(i);
  text += ':';
  text.append(static_cast<std::size_t>(i % 3000), static_cast<char>('a' + i % 26));
  return {key, text};
}

int WriteNumber(const json& value) {
  return value.is_number() ? value.get<int>() : std::stoi(value.get<std::string>());
}

// In either mode: on the writer's thread, or on the main thread once a "frame" (here every set).
class PreferenceStoreKilled : public testing::TestWithParam<engine::ThreadMode> {};

TEST_P(PreferenceStoreKilled, AKilledWriterLeavesAWholeStore) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayUs(500, 40000);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::TempFolder tmp;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferenceStore store(tmp.path(), GetParam());
      for (int i = 0; i < 1000000; ++i) {
        const auto [key, value] = CrashWrite(i);
        if (value.is_number()) store.SetInt(key, value.get<int>());
        else store.SetString(key, value.get<std::string>());
        store.WritePending();
      }
      _exit(0);
    }
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    if (fs::exists(tmp / "prefs.json")) {
      EXPECT_TRUE(json::parse(tmp.Read("prefs.json"), nullptr, false).is_object());
    }
    const json stored = PreferenceStore(tmp.path()).ToJson();
    EXPECT_TRUE(CorruptFiles(tmp.path()).empty());
    // The store is exactly what the writes up to the newest one it holds left behind.
    int last = -1;
    for (const auto& [key, value] : stored.items()) last = std::max(last, WriteNumber(value));
    json expected = json::object();
    for (int i = 0; i <= last; ++i) {
      const auto [key, value] = CrashWrite(i);
      expected[key] = value;
    }
    EXPECT_EQ(stored, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PreferenceStoreKilled, test::kBothThreadModes, test::ThreadModeName);

}  // namespace
