# The browser build (emcmake; scripts/web.sh): compile options for every target, and the libraries
# from the static prefix scripts/web/libs.sh fills (CMAKE_PREFIX_PATH / CMAKE_FIND_ROOT_PATH).

# Symmetric transfer between routines needs wasm tail calls; scene data's parse errors are caught.
add_compile_options(-mtail-call -fexceptions -Wno-deprecated-experimental-coroutine)  # see engine/routine/Coroutine.h
add_link_options(-mtail-call -fexceptions)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
if(NOT TARGET SDL2_ttf::SDL2_ttf)  # a static-only install names its target so
  add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
endif()
find_package(PkgConfig REQUIRED)
# vorbisfile.pc names vorbis and ogg only as private, which a static link needs.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
# harfbuzz 6.0's own config file (which SDL2_ttf's loads) points at "/harfbuzz" and at a Threads
# target it never finds: the target is set right here.
find_library(OCTILE_HARFBUZZ_LIBRARY harfbuzz REQUIRED)
find_path(OCTILE_HARFBUZZ_INCLUDE_DIR hb.h PATH_SUFFIXES harfbuzz REQUIRED)
if(NOT TARGET harfbuzz::harfbuzz)
  add_library(harfbuzz::harfbuzz STATIC IMPORTED)
endif()
set_target_properties(harfbuzz::harfbuzz PROPERTIES
  IMPORTED_LOCATION "${OCTILE_HARFBUZZ_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${OCTILE_HARFBUZZ_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES Freetype::Freetype)
find_package(nlohmann_json 3 REQUIRED)
