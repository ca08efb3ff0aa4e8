// Script runner: the parser's messages, the frame each command lands in (on the manual clock),
// snapshots, quit, streamed scripts, and whole runs of the built game.
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace {

using engine::App;
using engine::Input;
using engine::ScriptRunner;
using engine::Vector2;
using nlohmann::json;

// Parses the whole script without running a frame and folds both outcomes into one string. The
// tables below can then compare a full message, or "(parsed)" when Parse returned a runner.
std::string ParseError(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::string error;
  const auto runner = ScriptRunner::Parse(in, error, out);
  return runner ? "(parsed)" : error;
}

TEST(ScriptRunnerParse, BadLinesNameTheirNumber) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"down 1 2\njump 3 4\n", "line 2: unknown command 'jump'"},
      {"Down 1 2", "line 1: unknown command 'Down'"},
      {"# aim\n\n  \ndown 1\n", "line 4: down wants 2 arguments (X Y), got 1"},
      {"move 1 2 3", "line 1: move wants 2 arguments (X Y), got 3"},
      {"up\n", "line 1: up wants 2 arguments (X Y), got 0"},
      {"wait 1\nup a 2", "line 2: up: 'a' is not a number"},
      {"down 1 2px", "line 1: down: '2px' is not a number"},
      {"down inf 2", "line 1: down: 'inf' is not a number"},
      {"wait -1", "line 1: wait wants 0 frames or more, got -1"},
      {"wait 1.5", "line 1: wait: '1.5' is not a whole number of frames"},
      {"wait many", "line 1: wait: 'many' is not a whole number of frames"},
      {"wait", "line 1: wait wants 1 argument (N), got 0"},
      {"wait 1 2", "line 1: wait wants 1 argument (N), got 2"},
      {"back now", "line 1: back takes no arguments, got 1"},
      {"background 1", "line 1: background takes no arguments, got 1"},
      {"foreground x", "line 1: foreground takes no arguments, got 1"},
      {"quit 0", "line 1: quit takes no arguments, got 1"},
      {"screenshot", "line 1: screenshot wants 1 argument (PATH), got 0"},
      {"state a b", "line 1: state wants 1 argument (PATH), got 2"},
      {"key", "line 1: key wants 1 argument (NAME), got 0"},
      {"key nosuchkey", "line 1: key: 'nosuchkey' is not a key name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it; the trace
    // names the script that failed.
    EXPECT_EQ(ParseError(c.script), c.error);
  }
}

// Covers the spellings the parser must accept: CRLF ends, a leading tab, a comment after a
// command, negative and exponent numbers, `wait 0`, and key names in either case.
TEST(ScriptRunnerParse, EveryCommandWithCommentsAndSpacing) {
  EXPECT_EQ(ParseError("# a tap, then the rest\r\n"
                       "down 10 20.5   # press\n"
                       "\tmove -3 1e2\n"
                       "up 10 20\r\n"
                       "\n"
                       "back\nbackground\nforeground\nwait 0\nwait 12\n"
                       "screenshot shot.png\nstate -\nstate out.json\n"
                       "key escape\nkey F11\nkey f3\nkey a\nkey Return\nquit\n"),
            "(parsed)");
}

// Both ends of the range are accepted, as `resize 1 8192` shows. A side must first be a whole
// number, then lie in range: 900.5 gets the "whole number" message, while 0 and -5 get the range
// one.
TEST(ScriptRunnerParse, ResizeWantsTwoWholeSidesOfAWindow) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"resize 900 600\nresize 1 8192", "(parsed)"},
      {"resize 900", "line 1: resize wants 2 arguments (W H), got 1"},
      {"resize 900 600 1", "line 1: resize wants 2 arguments (W H), got 3"},
      {"resize 900.5 600", "line 1: resize: '900.5' is not a whole number of pixels"},
      {"resize wide 600", "line 1: resize: 'wide' is not a whole number of pixels"},
      {"resize 900 0", "line 1: resize wants 1 to 8192 pixels a side, got 0"},
      {"resize -5 600", "line 1: resize wants 1 to 8192 pixels a side, got -5"},
      {"resize 16384 600", "line 1: resize wants 1 to 8192 pixels a side, got 16384"},  // as --size caps it
      {"resize 900 99999", "line 1: resize wants 1 to 8192 pixels a side, got 99999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ParseError(c.script), c.error);
  }
}

TEST(ScriptRunnerParse, AMissingFileIsAnError) {
  std::string error;
  // Open reports failure twice over: a null runner, and the reason in `error`. The caller needs
  // both, since the null alone does not say what went wrong.
  EXPECT_EQ(ScriptRunner::Open("/nonexistent/script.txt", error), nullptr);
  EXPECT_EQ(error, "cannot open the script /nonexistent/script.txt");
}

// A folder opens as a stream that reads nothing; taken as an empty script the run never ended.
TEST(ScriptRunnerParse, AFolderIsRefused) {
  test::TempFolder folder;
  std::string error;
  EXPECT_EQ(ScriptRunner::Open(folder.path().string(), error), nullptr);
  EXPECT_EQ(error, "the script " + folder.path().string() + " is a folder, not a file");
}

// The message keeps only a prefix of the token and adds its full length, 1 << 20 = 1048576 bytes,
// so a binary or endless line cannot flood the error output.
TEST(ScriptRunnerParse, AHugeTokenIsQuotedByItsPrefix) {
  const std::string token(1 << 20, 'q');
  const std::string error = ParseError("wait 1\n" + token + " 1 2\n");
  EXPECT_EQ(error, "line 2: unknown command 'qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq'... (1048576 bytes)");
}

// What one frame's Update saw.
struct FrameSeen {
  // Probe::Update fills this struct by position, so the member order here must match the order of
  // the values there. Swapping two of the bools would still compile and quietly mix up the checks.
  std::uint64_t frame;
  bool pressed, began, ended, backDown, backUp;
  Vector2 pointer;
  bool f3Down, f3Up;
};

class Probe : public engine::ComponentT<Probe> {
 public:
  // The vectors belong to the fixture and are only borrowed here, so tests can read them after the
  // frames have run without looking up the component.
  Probe(std::vector<FrameSeen>* frames, std::vector<std::string>* events) : frames_(frames), events_(events) {}
  void Update() override {
    // One entry per Update, so entry 0 is frame 1; Seen relies on that. F3 is asked for as "f3"
    // and as "F3" on purpose, to show that the lookup ignores case.
    frames_->push_back({engine::Time::frameCount(), Input::pressed(), Input::pressBegan(), Input::pressEnded(),
                        Input::backDown(), Input::backUp(), Input::pointerPosition(), Input::keyDown("f3"),
                        Input::keyUp("F3")});
    // Updates and pause notices go into one list, which is what lets a test check their order
    // relative to each other.
    events_->push_back("update " + std::to_string(engine::Time::frameCount()));
  }
  void OnApplicationPause(bool paused) override { events_->push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<FrameSeen>* frames_;
  std::vector<std::string>* events_;
};

// A fixed seed and a fixed time step make runs repeatable. The data folder comes from the caller,
// so prefs and snapshots stay inside that test's temporary folder.
engine::AppConfig LogicConfig(const std::filesystem::path& dataDir) {
  engine::AppConfig c;
  c.dataDir = dataDir;
  c.seed = 1;
  c.fixedDt = 1.0f / 60;  // Run goes frame after frame without sleeping
  return c;
}

// An App without video, one probe object, and a script stepped one 1/60 s frame at a time.
class ScriptRunnerFrames : public testing::Test {
 protected:
  // The config needs the path of `data_`, which works because `data_` is declared before `app_`
  // and so is built first. Destruction goes the other way: the app goes before its folder.
  ScriptRunnerFrames() : app_(LogicConfig(data_.path())) {
    app_.scenes().Register(
        "Probe", [this](engine::Scene& s) { s.CreateObject("probe")->AddComponent<Probe>(&frames_, &events_); });
    // The scene callback hands out the addresses of `frames_` and `events_`. Loading in the
    // constructor body, after every member has been built, keeps those addresses valid whenever
    // the callback runs.
    app_.scenes().Load("Probe");
  }

  // The stream is local and dies on return, so a parsed runner may not depend on it afterwards.
  // Stream is different: its tests keep the input alive for as long as frames run.
  void Start(const std::string& script) {
    std::istringstream in(script);
    std::string error;
    runner_ = ScriptRunner::Parse(in, error, out_);
    // ASSERT leaves only this helper, not the test that called it. After a parse error the hook is
    // never set and the frames run without a script.
    ASSERT_NE(runner_, nullptr) << error;
    // The hook runs at the start of a frame, before Update, so a command is seen by the Update of
    // the very frame it lands in.
    app_.SetFrameStartHook([this] { runner_->BeginFrame(app_); });
  }
  // Steps exactly `n` frames whatever the script asked for. A quit request does not cut the loop
  // short, so tests can inspect the app after it; those about the run's end use App::Run.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_.Step(1.0f / 60);
  }
  // Update of frame `n` (the first is 1).
  const FrameSeen& Seen(std::uint64_t n) const { return frames_.at(n - 1); }

  test::TempFolder data_;
  App app_;
  std::unique_ptr<ScriptRunner> runner_;
  std::ostringstream out_;
  std::vector<FrameSeen> frames_;
  std::vector<std::string> events_;
};

// Waits add up from frame 1: `wait 3` lets frames 1 to 3 pass, so the press lands in 4. `wait 1`
// puts both moves in 5, as `wait 0` passes no frame, and `wait 2` puts the release in 7.
TEST_F(ScriptRunnerFrames, CommandsLandInTheFrameAfterTheirWaits) {
  Start(
      "wait 3\n"
      "down 100 200\n"
      "wait 1\n"
      "move 110 210\n"
      "wait 0\n"
      "move 120 220\n"  // the same frame as the move before: the last one stands
      "wait 2\n"
      "up 130 230\n");
  Frames(8);
  ASSERT_EQ(frames_.size(), 8u);
  for (std::uint64_t f = 1; f <= 3; ++f) EXPECT_FALSE(Seen(f).pressed) << f;
  EXPECT_TRUE(Seen(4).began);
  EXPECT_EQ(Seen(4).pointer, (Vector2{100, 200}));
  EXPECT_FALSE(Seen(5).began);
  EXPECT_TRUE(Seen(5).pressed);
  EXPECT_EQ(Seen(5).pointer, (Vector2{120, 220}));
  EXPECT_TRUE(Seen(6).pressed);
  EXPECT_FALSE(Seen(6).ended);
  // In the release frame `ended` is set and `pressed` is already false, so the two never describe
  // the same frame as held.
  EXPECT_TRUE(Seen(7).ended);
  EXPECT_FALSE(Seen(7).pressed);
  EXPECT_EQ(Seen(7).pointer, (Vector2{130, 230}));
  EXPECT_TRUE(runner_->ended());
  EXPECT_FALSE(app_.quitRequested());  // the run goes on after the script
}

// Press and release in one frame leave both edges set while the held state is false, and the
// pointer stands where the last command put it. A quick tap is therefore not lost.
TEST_F(ScriptRunnerFrames, CommandsOfOneFrameApplyInOrder) {
  Start("down 5 6\nup 7 8\n");  // the other way round the release would find no press
  Frames(2);
  EXPECT_TRUE(Seen(1).began);
  EXPECT_TRUE(Seen(1).ended);
  EXPECT_FALSE(Seen(1).pressed);
  EXPECT_EQ(Seen(1).pointer, (Vector2{7, 8}));
}

// One `back` yields two edges: down in frame 2, up in frame 3 with no further command. Frame 4
// checks that the release lasts a single frame.
TEST_F(ScriptRunnerFrames, BackGoesDownThenUpTheNextFrame) {
  Start("wait 1\nback\n");
  Frames(4);
  EXPECT_FALSE(Seen(1).backDown);
  EXPECT_TRUE(Seen(2).backDown);
  EXPECT_FALSE(Seen(2).backUp);
  EXPECT_FALSE(Seen(3).backDown);
  EXPECT_TRUE(Seen(3).backUp);
  EXPECT_FALSE(Seen(4).backUp);
}

// F3 goes down in frame 2 and up in 3. `wait 2` counts from frame 2, so Escape goes down in 4 and
// up in 5, where it is read through the back key's own flags.
TEST_F(ScriptRunnerFrames, AKeyGoesDownThenUpTheNextFrameAndEscapeIsTheBackKey) {
  Start("wait 1\nkey F3\nwait 2\nkey escape\n");
  Frames(6);
  EXPECT_FALSE(Seen(1).f3Down);
  EXPECT_TRUE(Seen(2).f3Down) << "names in any case";
  EXPECT_FALSE(Seen(2).backDown) << "only Escape is the back key";
  EXPECT_FALSE(Seen(3).f3Down);
  EXPECT_TRUE(Seen(3).f3Up);
  EXPECT_TRUE(Seen(4).backDown);
  EXPECT_TRUE(Seen(5).backUp);
  EXPECT_FALSE(Seen(6).backUp);
}

TEST_F(ScriptRunnerFrames, ResizeChangesTheScreenBeforeItsFramesUpdate) {
  Start("wait 1\nresize 900 600\n");
  Frames(1);
  // The first frame is spent on `wait 1` and shows the default width, so the 900 seen after the
  // second frame can only come from the command.
  EXPECT_EQ(engine::Screen::width(), 540);
  Frames(1);
  EXPECT_EQ(engine::Screen::width(), 900);
  EXPECT_EQ(engine::Screen::height(), 600);
}

TEST_F(ScriptRunnerFrames, BackgroundAndForegroundReachComponentsBeforeUpdate) {
  Start("wait 2\nbackground\nwait 1\nforeground\n");
  Frames(4);
  // The notices land at the start of frames 3 and 4. Each therefore stands before that frame's
  // update in the list, not after it.
  EXPECT_EQ(events_, (std::vector<std::string>{"update 1", "update 2", "pause", "update 3", "resume", "update 4"}));
}

TEST_F(ScriptRunnerFrames, StateShowsTheFramesPassedAndThePrefs) {
  app_.prefs().SetInt("best", 120);
  app_.prefs().SetString("continuedata", "1;57");
  const auto file = data_ / "state.json";
  Start("wait 2\nstate -\nstate " + file.string() + "\n");
  Frames(3);
  const std::string line = out_.str();
  ASSERT_FALSE(line.empty());
  // The first newline is also the last character. Readers of the output depend on this: the tests
  // of the built game cut the snapshot out at the next newline.
  EXPECT_EQ(line.find('\n'), line.size() - 1);  // one line
  const json state = json::parse(line);
  // The command runs at the start of frame 3, before that frame is counted, so the snapshot
  // reports the two frames that have passed.
  EXPECT_EQ(state["frame"], 2);
  EXPECT_EQ(state["scene"], "Probe");
  EXPECT_EQ(state["prefs"], (json{{"best", 120}, {"continuedata", "1;57"}}));
  EXPECT_TRUE(state["screen"].contains("width"));
  // Both snapshots were taken in the same frame, so the file must hold exactly what went to the
  // output stream.
  EXPECT_EQ(json::parse(data_.Read("state.json")), state);
}

// A page's commands: queued while frames run, each from the next frame on, never ending the runner.
TEST_F(ScriptRunnerFrames, AQueueTakesLinesAsTheRunGoesOn) {
  runner_ = ScriptRunner::Queue(out_, out_);
  app_.SetFrameStartHook([this] { runner_->BeginFrame(app_); });
  Frames(2);
  EXPECT_FALSE(runner_->ended()) << "an empty queue waits for lines";
  // Add answers nullopt for a line it took, comments included, and otherwise the message. That
  // message carries no line number, unlike Parse's.
  EXPECT_EQ(runner_->Add("down 10 20"), std::nullopt);
  EXPECT_EQ(runner_->Add("# a comment"), std::nullopt);
  EXPECT_EQ(runner_->Add("jump 1 2"), "unknown command 'jump'");
  Frames(1);
  EXPECT_TRUE(Seen(3).began);
  EXPECT_EQ(Seen(3).pointer, (Vector2{10, 20}));
  // Queued after frame 3 has run, so the wait uses up frame 4 and the release lands in 5.
  EXPECT_EQ(runner_->Add("wait 1"), std::nullopt);
  EXPECT_EQ(runner_->Add("up 30 40"), std::nullopt);
  Frames(2);
  EXPECT_FALSE(Seen(4).ended);
  EXPECT_TRUE(Seen(5).ended);
  EXPECT_EQ(Seen(5).pointer, (Vector2{30, 40}));
  EXPECT_FALSE(runner_->ended());
  EXPECT_FALSE(app_.quitRequested()) << "a bad line is the caller's answer, not the end of the run";
}

// An output the script asked for and did not get fails the run, as a final --screenshot does.
TEST(ScriptRunnerOutput, AnOutputThatCannotBeWrittenEndsTheRunWithCodeOne) {
  // The parent folders do not exist, so the write must fail. The `wait 5` and `quit` after it
  // would end the run later and with code 0, which tells the two endings apart.
  for (const char* command : {"state", "screenshot"}) {
    SCOPED_TRACE(command);
    test::TempFolder data;
    App app(LogicConfig(data.path()));
    app.scenes().Register("Empty", [](engine::Scene&) {});
    app.scenes().Load("Empty");
    std::istringstream in(std::string(command) + " " + (data / "no" / "such" / "folder.out").string() +
                          "\nwait 5\nquit\n");
    std::ostringstream out;
    std::string error;
    auto runner = ScriptRunner::Parse(in, error, out);
    ASSERT_NE(runner, nullptr) << error;
    app.SetFrameStartHook([&] { runner->BeginFrame(app); });
    EXPECT_EQ(app.Run(10), 1);
    // The command fails at the start of frame 1 and the run stops after that frame, well short of
    // the ten allowed.
    EXPECT_EQ(engine::Time::frameCount(), 1u);
    EXPECT_TRUE(runner->ended());
  }
}

// `quit` lands in frame 2, which still gets its Update before Run returns. The `down` behind it is
// dropped although no wait separates them, and no "pause" appears among the events.
TEST_F(ScriptRunnerFrames, QuitEndsTheRunWithoutAPauseNotice) {
  Start("wait 1\nquit\ndown 1 1\n");
  EXPECT_EQ(app_.Run(10), 0);
  EXPECT_EQ(engine::Time::frameCount(), 2u);
  EXPECT_FALSE(Seen(2).began);
  EXPECT_EQ(events_, (std::vector<std::string>{"update 1", "update 2"}));
}

TEST_F(ScriptRunnerFrames, AStreamIsReadOnlyAsFarAsTheFrameNeeds) {
  std::istringstream in("down 5 5\nwait 2\nup 5 5\n");
  std::ostringstream err;
  runner_ = ScriptRunner::Stream(in, out_, err);
  app_.SetFrameStartHook([this] { runner_->BeginFrame(app_); });
  Frames(1);
  // "down 5 5" and its newline take 9 characters, "wait 2" and its newline 7, together 16. Reading
  // on during a wait could block the frame on a pipe whose writer has not sent the next line yet.
  EXPECT_EQ(in.tellg(), std::streampos(16));  // "down 5 5\nwait 2\n", and no further
  Frames(2);
  EXPECT_TRUE(Seen(1).began);
  EXPECT_TRUE(Seen(3).ended);
  EXPECT_TRUE(runner_->ended());
  // The end of the input ends the run as `quit` would: no orphan holding the data folder.
  EXPECT_TRUE(app_.quitRequested());
  EXPECT_EQ(app_.exitCode(), 0);
}

TEST_F(ScriptRunnerFrames, ABadStreamedLineQuitsWithCodeTwo) {
  std::istringstream in("wait 1\n\ndown 5 5\nfly 1\ndown 6 6\n");
  std::ostringstream err;
  runner_ = ScriptRunner::Stream(in, out_, err);
  app_.SetFrameStartHook([this] { runner_->BeginFrame(app_); });
  Frames(1);
  EXPECT_FALSE(app_.quitRequested());
  Frames(1);
  EXPECT_EQ(err.str(), "script line 4: unknown command 'fly'\n");
  EXPECT_TRUE(app_.quitRequested());
  EXPECT_EQ(app_.exitCode(), 2);
  EXPECT_TRUE(Seen(2).began);  // what came before the bad line still applied
  EXPECT_TRUE(runner_->ended());
}

// Clears the screen red until the pointer goes down, blue from then on.
class PaintOnPress : public engine::ComponentT<PaintOnPress> {
 public:
  explicit PaintOnPress(engine::Camera* camera) : camera_(camera) {}
  // The colour changes during Update, before the frame is drawn, so the frame of the press is
  // already blue.
  void Update() override {
    if (Input::pressBegan()) camera_->SetBackgroundColor(engine::Color(0, 0, 1));
  }

 private:
  engine::Camera* camera_;
};

// A screenshot command runs before its own frame is drawn and so shows the one before. In frame 2
// both a.png and b.png show red frame 1, though the press comes between them; c.png, taken in
// frame 3, shows blue frame 2.
TEST(ScriptRunnerScreenshot, ShowsTheFrameLastDrawnInOrderWithTheOtherCommands) {
  test::TempFolder tmp;
  engine::AppConfig c = LogicConfig(tmp.path());
  // LogicConfig leaves video off; a screenshot needs frames that are really drawn, which Headless
  // gives without a window.
  c.video = engine::VideoMode::Headless;
  c.width = 64;
  c.height = 64;
  c.assetDir = OCTILE_ASSET_DIR;
  c.audio = false;
  App app(c);
  ASSERT_TRUE(app.ok()) << app.startError();
  app.scenes().Register("Shot", [](engine::Scene& s) {
    auto* camera = s.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color(1, 0, 0));
    s.CreateObject("painter")->AddComponent<PaintOnPress>(camera);
  });
  app.scenes().Load("Shot");
  // Frame 2 opens with a screenshot, the press and another screenshot; frame 3 with a third.
  std::string script = "wait 1\n";
  for (const char* line : {"screenshot a.png", "down 5 5", "screenshot b.png", "wait 1", "screenshot c.png"}) {
    const std::string_view text = line;
    // "screenshot " is 11 characters long, so substr(11) leaves the bare file name, which is then
    // moved into the temporary folder. Other commands are copied as they are.
    if (text.starts_with("screenshot ")) (script += "screenshot ") += (tmp / std::string(text.substr(11))).string();
    else script += text;
    script += '\n';
  }
  std::istringstream in(script);
  std::ostringstream out;
  std::string error;
  auto runner = ScriptRunner::Parse(in, error, out);
  ASSERT_NE(runner, nullptr) << error;
  app.SetFrameStartHook([&] { runner->BeginFrame(app); });
  app.Step(1.0f / 60);
  // Frame 1 only waits. A file here would mean the script ran a frame early.
  EXPECT_FALSE(std::filesystem::exists(tmp / "a.png"));
  app.Step(1.0f / 60);
  app.Step(1.0f / 60);
  const struct {
    const char* file;
    engine::Color colour;
  } shots[] = {{"a.png", engine::Color(1, 0, 0)}, {"b.png", engine::Color(1, 0, 0)}, {"c.png", engine::Color(0, 0, 1)}};
  for (const auto& shot : shots) {
    const auto image = engine::Image::LoadPNG((tmp / shot.file).string());
    ASSERT_TRUE(image.has_value()) << shot.file;
    EXPECT_EQ(image->GetPixel(32, 32), shot.colour) << shot.file;
  }
}

// The built game, driven through standard input.
TEST(ScriptRunnerGame, StreamedStateAndQuit) {
  test::TempFolder data;
  // `--script -` takes the commands from standard input. The 100 frames are a limit in case `quit`
  // does not work; the script itself needs only three and a bit.
  const auto run = test::RunOctile(
      {"--headless", "--fixed-dt", "0.0166667", "--frames", "100", "--data-dir", data.path().string(), "--script", "-"},
      "wait 3\nstate -\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The game may print other lines first, so the snapshot is found by its opening `{"` and cut at
  // the end of its line before parsing.
  const auto start = run.out.find("{\"");
  ASSERT_NE(start, std::string::npos) << run.out;
  const json state = json::parse(run.out.substr(start, run.out.find('\n', start) - start));
  EXPECT_EQ(state["frame"], 3);
  EXPECT_TRUE(state["prefs"].is_object());
}

// A headless frame resized as a window would be: the snapshot and the board's cells follow,
// the game laid out for landscape.
TEST(ScriptRunnerGame, ResizeReshapesTheHeadlessFrame) {
  test::TempFolder data;
  data.Write("prefs.json", R"({"timeplay": 1})");
  // The script passes 122 frames before its snapshot, within the limit of 200. The first 120 bring
  // the game to its main scene; the two after the resize let the layout follow.
  const auto run = test::RunOctile(
      {"--headless", "--fixed-dt", "0.0166667", "--frames", "200", "--data-dir", data.path().string(), "--script", "-"},
      "wait 120\nresize 1280 720\nwait 2\nstate -\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto start = run.out.find("{\"");
  ASSERT_NE(start, std::string::npos) << run.out;
  const json state = json::parse(run.out.substr(start, run.out.find('\n', start) - start));
  // ASSERT, because the lines below index a const json, where nlohmann's operator[] requires the
  // key to exist. `value` with a default also copes with a snapshot that has no scene.
  ASSERT_EQ(state.value("scene", ""), "MainScene");
  EXPECT_EQ(state["screen"]["width"], 1280);
  EXPECT_EQ(state["screen"]["height"], 720);
  EXPECT_EQ(state["layout"], "landscape");
  // Eight cells across the board's rectangle, which stands inside the frame.
  const json& cc = state["board"]["cellCenter"];
  const json& rect = state["board"]["rect"];
  // The rectangle holds edges, not sizes: left, top, right, bottom. Its width must be eight steps
  // from cell to cell, so a `dx` of 80 would need right minus left to be 640.
  EXPECT_NEAR(rect[2].get<float>() - rect[0].get<float>(), 8 * cc["dx"].get<float>(), 0.01f);
  EXPECT_GE(rect[0].get<float>(), 0);
  EXPECT_GE(rect[1].get<float>(), 0);
  EXPECT_LE(rect[2].get<float>(), 1280);
  EXPECT_LE(rect[3].get<float>(), 720);
}

TEST(ScriptRunnerGame, ABadStreamedLineExitsWithCodeTwo) {
  test::TempFolder data;
  const auto run = test::RunOctile(
      {"--headless", "--frames", "100", "--data-dir", data.path().string(), "--script", "-"}, "wait 1\nhop\n");
  // RunOctile gives -1 for a process that did not exit normally, so a crash cannot pass for the
  // code 2 of a bad line.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("script line 2: unknown command 'hop'"), std::string::npos) << run.err;
}

}  // namespace
