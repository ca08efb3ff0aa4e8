/*
 * Swaps in a handler for SIGINT and SIGTERM that only records the signal's number, and restores
 * the previous actions on destruction.
 */
#include "engine/base/StopSignals.h"

namespace engine {

namespace {
volatile sig_atomic_t gReceived = 0;

extern "C" void OnStopSignal(int signal) { gReceived = signal; }
}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in: a signal left from an earlier run is forgotten, and one
  // arriving during setup is kept.
  gReceived = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &oldInt_);
  sigaction(SIGTERM, &action, &oldTerm_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &oldInt_, nullptr);
  sigaction(SIGTERM, &oldTerm_, nullptr);
}

int StopSignals::Received() { return gReceived; }

const char* StopSignals::Name(int signal) {
  return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

}  // namespace engine
