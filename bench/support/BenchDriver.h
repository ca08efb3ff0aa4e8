// The SDL render driver a benchmark runs on, from `--driver software|opengl|opengles2` on its
// command line. software (the default) draws headless, as the tests do; opengl and opengles2
// draw in a window without vsync (run them under xvfb-run, where Mesa's llvmpipe runs both).
// `--size WxH` sets the screen (540x960 unless given), for phone resolutions; replay_bench
// plays at sizes of its own and sets them over it.
#pragma once

#include <string>

namespace engine {
struct AppConfig;
}

namespace bench {

struct BenchDriver {
  std::string name = "software";
  int width = 540;
  int height = 960;

  // Takes "--driver NAME" and "--size WxH" out of the arguments (the benchmark library refuses what it does not
  // know); ends the program with a message for an unknown name.
  static BenchDriver FromArgs(int& argc, char** argv);
  bool window() const { return name != "software"; }
  // Headless for software, else a window of the driver without vsync; the screen's size.
  void Apply(engine::AppConfig& config) const;
};

}  // namespace bench
