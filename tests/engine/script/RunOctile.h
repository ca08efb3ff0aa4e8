// Runs the built game as a separate process and collects what it printed and its exit code.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace test {

struct OctileRun {
  int exitCode = -1;  // -1: did not exit normally
  std::string out;
  std::string err;
};

// `input` is its standard input; SDL's drivers are the dummy ones.
inline OctileRun RunOctile(const std::vector<std::string>& args, const std::string& input = "") {
  auto quote = [](const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  };
  TempFolder io;
  io.Write("in", input);
  // Appended piece by piece: g++ 12 at -O2 takes `" " + std::string` for an overlapping copy.
  std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
  command += quote(OCTILE_BINARY);
  for (const std::string& a : args) (command += ' ') += quote(a);
  (command += " <") += quote((io / "in").string());
  (command += " >") += quote((io / "out").string());
  (command += " 2>") += quote((io / "err").string());
  const int status = std::system(command.c_str());
  OctileRun run;
  if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = io.Read("out");
  run.err = io.Read("err");
  return run;
}

}  // namespace test
