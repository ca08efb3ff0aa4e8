// Whether the engine may start threads of its own: a browser page without thread support aborts
// at the first std::thread, so there the loader and the preference writer work on the main
// thread in bounded slices. The build chooses the default; tests run both.
#pragma once

namespace engine {

enum class ThreadMode { Workers, MainThread };

#if OCTILE_THREADS
inline constexpr ThreadMode kDefaultThreadMode = ThreadMode::Workers;
#else
inline constexpr ThreadMode kDefaultThreadMode = ThreadMode::MainThread;
#endif

}  // namespace engine
