// The preference file's format: one JSON object of ints and strings. A pure reader and writer,
// so the bytes of any file (the fuzzer's too) give either the values that read well (and the keys
// that did not) or one error.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::PreferenceFile {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

struct ReadResult {
  Values values;                     // empty when error is not
  std::vector<std::string> dropped;  // keys whose value is neither an int nor a string
  std::string error;                 // what is wrong with the bytes ("is not valid JSON", ...), empty when read
};

// Whole JSON ints in int's range and UTF-8 strings; a key holding anything else is dropped alone.
// Bytes that are not a JSON object make the whole file bad.
ReadResult Read(std::string_view bytes);
// The bytes Read gives `values` back from.
std::string Write(const Values& values);

}  // namespace engine::PreferenceFile
