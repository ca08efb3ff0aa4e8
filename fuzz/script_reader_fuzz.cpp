// The script reader on any text: it never crashes and a refusal names its line in a short message.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::string error;
  const auto runner = engine::ScriptRunner::Parse(in, error, out);
  if (!runner && (error.rfind("line ", 0) != 0 || error.size() > 200)) __builtin_trap();
  return 0;
}
