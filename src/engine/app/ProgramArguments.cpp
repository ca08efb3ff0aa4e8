/*
 * Chooses the source at compile time; only the query path can fail.
 */
#include "engine/app/ProgramArguments.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/QueryOptions.h"
#include "engine/platform/BrowserPage.h"
#endif

namespace engine {

std::optional<std::string> ProgramArguments::Read(int argc, char** argv, std::vector<std::string>& args) {
#ifdef __EMSCRIPTEN__
  (void)argc;
  (void)argv;
  return QueryOptions::ToArguments(BrowserPage::Query(), args);
#else
  // Needs argc of at least 1, or the range would run backwards.
  args.assign(argv + 1, argv + argc);
  return std::nullopt;
#endif
}

}  // namespace engine
