// Ctrl-C and SIGTERM as a request to stop, for runs that have no window to close (the soak, the
// balance simulator): while one of these lives, either signal only sets a flag that the run's
// loop reads at its next step, so it can stop there and say what it did.
#pragma once

#include <signal.h>

namespace engine {

class StopSignals {
 public:
  // Installs the handlers; the ones before are put back when this goes.
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop (SIGINT or SIGTERM), or 0.
  static int Received();
  // What a shell reports for a run a signal ended: 128 + the signal (130 for SIGINT, 143 for SIGTERM).
  static int ExitCode(int signal) { return 128 + signal; }
  // "SIGINT", "SIGTERM".
  static const char* Name(int signal);

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

}  // namespace engine
