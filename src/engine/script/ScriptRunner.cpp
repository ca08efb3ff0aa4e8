#include "engine/script/ScriptRunner.h"

namespace engine {

std::unique_ptr<ScriptRunner> ScriptRunner::Open(const std::string&, std::string& error) {
  error = "scripts are not supported yet";
  return nullptr;
}

}  // namespace engine
