// Scene data at fault: a run with a broken copy of the shipped data ends at start with exit
// code 1 and a message naming the file and the key.
#include "game/app/SceneData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

using nlohmann::json;

// The shipped assets with data/ copied, so one file can be broken.
class BrokenAssets {
 public:
  // Links every entry but data/ to the shipped one and copies data/ itself, so Write changes the
  // copy and leaves the shipped files alone. The copy is made without the recursive option: it
  // takes the files directly in data/, not folders nested in it.
  BrokenAssets() {
    const std::filesystem::path shipped = OCTILE_ASSET_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
      if (entry.path().filename() != "data")
        std::filesystem::create_directory_symlink(entry.path(), dir_ / entry.path().filename().string());
    std::filesystem::copy(shipped / "data", dir_ / "data");
  }
  json Read(const std::string& file) const { return json::parse(std::ifstream(dir_ / "data" / file)); }
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the game is run on it.
  void Write(const std::string& file, const json& doc) const { std::ofstream(dir_ / "data" / file) << doc.dump(1); }
  std::string data() const { return (dir_ / "data").string(); }
  std::string path() const { return dir_.path().string(); }

 private:
  test::TempFolder dir_;
};

// Runs the whole program on each broken copy, so the exit code and the text on stderr are checked
// as a player would get them.
TEST(SceneData, AFaultEndsTheStartNamingTheFileAndTheKey) {
  struct Case {
    const char* file;
    // A plain function pointer, which a lambda converts to only while it captures nothing.
    void (*breakIt)(json&);
    const char* message;  // after "<data folder>/"
  };
  // A missing key is named by itself, while a wrong value is named by its JSON pointer. List
  // positions in a pointer count from 0: /1/type is the type of the second sound.
  const Case cases[] = {
      {"board.json", [](json& d) { d.erase("numberRow"); }, "board.json: key 'numberRow' not found"},
      {"board.json", [](json& d) { d["numberCol"] = "8"; },
       "board.json at /numberCol: type must be number, but is string"},
      {"board.json", [](json& d) { d["numberRow"] = 9; }, "board.json at /numberRow: must be 8: the board is 8 x 8"},
      {"scene.json", [](json& d) { d.erase("loading"); }, "scene.json: key 'loading' not found"},
      {"scene.json", [](json& d) { d["background"] = "#12"; },
       "scene.json at /background: \"#12\" is not a colour #rrggbb or #rrggbbaa"},
      {"sounds.json", [](json& d) { d[1]["type"] = "Whistle"; }, "sounds.json at /1/type: names no sound kind"},
      {"sounds.json", [](json& d) { d = json::object(); }, "sounds.json: must be a list of sounds"},
      {"pieces.json", [](json& d) { d["listPattemsInfor"][2]["type"] = "Q"; },
       "pieces.json at /listPattemsInfor/2: unknown piece kind \"Q\""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    // A fresh copy for each case keeps one case's fault out of the next.
    BrokenAssets assets;
    json doc = assets.Read(k.file);
    k.breakIt(doc);
    assets.Write(k.file, doc);
    test::TempFolder prefs;
    // Thirty frames of 1/60 s bound the run to half a second of game time, so a fault that goes
    // unnoticed ends in a failed check and not in an endless game.
    const auto run = test::RunOctile({"--headless", "--fixed-dt", "0.0166667", "--frames", "30", "--assets",
                                      assets.path(), "--data-dir", prefs.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    const std::string expected = "octile: " + assets.data() + "/" + k.message + "\n";
    // Searched for and not compared whole, so other lines on stderr do not fail the case.
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
  }
}

// Without its file a table would be read as empty: no sound table gave a silent game.
TEST(SceneData, AMissingFileEndsTheStartNamingIt) {
  for (const char* file : {"sounds.json", "board.json", "scene.json"}) {
    SCOPED_TRACE(file);
    BrokenAssets assets;
    std::filesystem::remove(std::filesystem::path(assets.data()) / file);
    test::TempFolder prefs;
    const auto run = test::RunOctile({"--headless", "--fixed-dt", "0.0166667", "--frames", "30", "--assets",
                                      assets.path(), "--data-dir", prefs.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    const std::string expected = "octile: " + assets.data() + "/" + file + " is missing\n";
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
  }
}

// Each way a data file can be unusable is one line naming it, never an abort or a hang.
TEST(SceneData, AnUnusableFileIsNamedInProcess) {
  // The make function puts the unusable file at the path it is given, and says is what must follow
  // that path in the error.
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path&);
    const char* says;
  };
  // Opening a fifo that has no writer would block, so its type has to be found out before it is
  // read. The oversized file is valid JSON, 5242880 spaces and two brackets, so its size alone is
  // at fault: 5242882 bytes against 4194304.
  const Case cases[] = {
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, ": not a regular file"},
      {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, ": not a regular file"},
      {"empty", [](const std::filesystem::path& p) { std::ofstream{p}; }, ": empty"},
      {"cut", [](const std::filesystem::path& p) { std::ofstream{p} << R"({"numberRow": 8, "numb)"; },
       " is not valid JSON"},
      {"oversized",
       [](const std::filesystem::path& p) { std::ofstream{p} << "[" << std::string(std::size_t{5} << 20, ' ') << "]"; },
       ": larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrokenAssets assets;
    const std::filesystem::path file = std::filesystem::path(assets.data()) / "board.json";
    // The shipped file has to go first, because mkfifo fails on an existing path and a folder
    // cannot be made over a file.
    std::filesystem::remove(file);
    c.make(file);
    std::string error;
    EXPECT_FALSE(SceneData::Load(assets.data(), error));
    // Load hands back the bare message, without the program name and line end that a full run
    // adds.
    EXPECT_EQ(error, file.string() + c.says);
  }
}

// A data file that is a folder threw past the parse and aborted the start.
TEST(SceneData, AFolderEndsTheStartNamingIt) {
  BrokenAssets assets;
  const std::filesystem::path file = std::filesystem::path(assets.data()) / "ui.json";
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  test::TempFolder prefs;
  const auto run = test::RunOctile({"--headless", "--fixed-dt", "0.0166667", "--frames", "30", "--assets",
                                    assets.path(), "--data-dir", prefs.path().string()});
  EXPECT_EQ(run.exitCode, 1);
  // The whole of stderr is compared here, so the fault must give exactly one line and nothing
  // after it.
  EXPECT_EQ(run.err, "octile: " + file.string() + ": not a regular file\n");
}

// Load accepts the data, as the value is a proper number. The fault arises at the read, when get
// asks for another type, and Describe turns that exception into file, pointer and reason.
TEST(SceneData, ReadsAreCheckedInProcess) {
  BrokenAssets assets;
  std::string error;
  const std::optional<SceneData> data = SceneData::Load(assets.data(), error);
  ASSERT_TRUE(data) << error;
  try {
    (void)data->At("hud", "grid").at("waitDelete").get<std::string>();
    // Reached only if get does not throw.
    FAIL() << "a number read as text";
  } catch (const json::exception& fault) {
    EXPECT_EQ(data->Describe(fault),
              assets.data() + "/hud.json at /grid/waitDelete: type must be string, but is number");
  }
}

}  // namespace
}  // namespace octile
