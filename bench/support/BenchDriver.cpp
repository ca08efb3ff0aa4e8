/*
 * Takes the benchmark's own options off the command line, then carries them into the app's
 * configuration. FromArgs has to run before other code parses the arguments, since it shortens
 * them in place.
 */
#include "BenchDriver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/app/App.h"

namespace bench {

BenchDriver BenchDriver::FromArgs(int& argc, char** argv) {
  BenchDriver driver;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--driver") == 0 && i + 1 < argc) {
      driver.name = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &driver.width, &driver.height) != 2 || driver.width <= 0 ||
          driver.height <= 0) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT, not %s\n", argv[i]);
        std::exit(2);
      }
      continue;
    }
    // Everything else slides down over the removed options in its old order, including an option
    // left last without its value.
    argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  if (driver.name != "software" && driver.name != "opengl" && driver.name != "opengles2") {
    std::fprintf(stderr, "--driver takes software, opengl or opengles2, not %s\n", driver.name.c_str());
    std::exit(2);
  }
  return driver;
}

void BenchDriver::Apply(engine::AppConfig& config) const {
  config.width = width;
  config.height = height;
  if (!window()) {
    // The render driver and vsync settings keep the caller's values on this path.
    config.video = engine::VideoMode::Headless;
    return;
  }
  config.video = engine::VideoMode::Window;
  config.renderDriver = name;
  config.vsync = false;
}

}  // namespace bench
