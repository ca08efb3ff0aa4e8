// libFuzzer target: the preference file reader. Any bytes give the values that read well or one
// error, never a crash; what was read is written back and read again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace PreferenceFile = engine::PreferenceFile;
  const PreferenceFile::ReadResult read =
      PreferenceFile::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.error.empty()) {
    if (!read.values.empty()) std::abort();  // a bad file gives no values at all
    return 0;
  }
  const PreferenceFile::ReadResult again = PreferenceFile::Read(PreferenceFile::Write(read.values));
  if (!again.error.empty() || !again.dropped.empty() || again.values != read.values) std::abort();
  return 0;
}
