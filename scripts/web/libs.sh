# Sourced by web.sh: builds the C libraries of the web build with emscripten, from Debian's
# source packages (sources.sh), into a static prefix outside the checkout that later runs reuse.

source "$(dirname "${BASH_SOURCE[0]}")/sources.sh"

# Source package of each library, in build order (a library comes after what it links).
OCTILE_WEB_LIBS="zlib:zlib libpng:libpng1.6 libogg:libogg libvorbis:libvorbis freetype:freetype
harfbuzz:harfbuzz nlohmann-json:nlohmann-json3 SDL2:libsdl2 SDL2_ttf:libsdl2-ttf"

octile_web_source_packages() {
  local lib
  for lib in $OCTILE_WEB_LIBS; do echo "${lib#*:}"; done
}

# emcc's optimiser needs Debian's node modules; a private, writable emscripten cache.
octile_web_env() {
  export NODE_PATH=/usr/share/nodejs
  export EM_CACHE="$octile_cache/emscripten-cache"
  export EM_FROZEN_CACHE=  # empty: any non-empty string, "0" included, freezes it
  if [ ! -d "$EM_CACHE" ]; then
    mkdir -p "$octile_cache"
    cp -a /usr/share/emscripten/cache "$EM_CACHE.tmp" && mv "$EM_CACHE.tmp" "$EM_CACHE"
  fi
}

# The prefix is named after the compiler, every library version and these build recipes, so a
# change to any of them builds a fresh prefix and an unchanged set reuses the old one.
octile_web_prefix() {
  local key lib
  key="emcc-$(emcc -dumpversion) $(sha1sum "${BASH_SOURCE[0]}" | cut -c1-40)"
  for lib in $OCTILE_WEB_LIBS; do
    key="$key $(octile_source_version "${lib#*:}")"
  done
  echo "$octile_cache/web-$(echo "$key" | sha1sum | cut -c1-12)"
}

octile_web_jobs="${OCTILE_WEB_JOBS:-6}"

# emcmake cmake for one library: static, release optimised for size (the page's download),
# finding only what the prefix holds.
octile_web_cmake() {
  local src="$1"
  shift
  emcmake cmake -S "$src" -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@"
  cmake --build build -j "$octile_web_jobs"
  cmake --install build
}

# One function per library; each runs in its own scratch folder with the log as output.
octile_web_build_zlib() {
  # Debian's tree lacks win32/, which its CMakeLists needs: the configure script it is.
  cp -a "$1/." zlib && cd zlib
  CFLAGS=-Oz emconfigure ./configure --static --prefix="$prefix"
  emmake make -j "$octile_web_jobs" libz.a
  emmake make install
}

octile_web_build_libpng() {
  octile_web_cmake "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -Dld-version-script=OFF -DM_LIBRARY=
}

octile_web_build_libogg() {
  # check_type_size would read the answers out of the emitted .js and find no 16-bit type.
  octile_web_cmake "$1" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
    -DINT16_SIZE=2 -DUINT16_SIZE=2 -DU_INT16_SIZE=2 -DINT32_SIZE=4 -DUINT32_SIZE=4 -DU_INT32_SIZE=4 \
    -DINT64_SIZE=8 -DUINT64_SIZE=8 -DU_INT64_SIZE=8 -DSIZEOF_INT16_T=2 -DSIZEOF_UINT16_T=2 \
    -DSIZEOF_U_INT16_T=2 -DSIZEOF_INT32_T=4 -DSIZEOF_UINT32_T=4 -DSIZEOF_U_INT32_T=4 \
    -DSIZEOF_INT64_T=8 -DSIZEOF_UINT64_T=8 -DSIZEOF_U_INT64_T=8 -DSIZEOF_SHORT=2 -DSIZEOF_INT=4 \
    -DSIZEOF_LONG=4 -DSIZEOF_LONG_LONG=8
}

octile_web_build_libvorbis() {
  octile_web_cmake "$1" -DBUILD_TESTING=OFF
}

octile_web_build_freetype() {
  # Without a zlib to use, freetype compiles in a copy of its own, which clashes with ours.
  octile_web_cmake "$1" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

octile_web_build_harfbuzz() {
  # HB_TINY leaves out what SDL2_ttf's shaping of our fonts never reaches (AAT, CFF, colour,
  # variations, drawing, threads); the OpenType shaping and its GPOS kerning stay.
  octile_web_cmake "$1" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS=-DHB_TINY
}

octile_web_build_nlohmann-json() {
  octile_web_cmake "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

octile_web_build_SDL2() {
  # The game reads touch, mouse and keys only: no joystick, haptic, sensor or power code.
  octile_web_cmake "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HIDAPI=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
}

octile_web_build_SDL2_ttf() {
  octile_web_cmake "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
}

# Builds one library unless the prefix already has it; prints one progress line.
octile_web_build_lib() {
  local lib="$1" pkg="$2" step="$3" src log start
  if [ -f "$prefix/done/$lib" ]; then
    echo "$step $lib $(octile_source_version "$pkg"): built before"
    return 0
  fi
  src="$(octile_source_dir "$pkg")"
  log="$prefix/logs/$lib.log"
  start=$SECONDS
  echo "$step $lib $(octile_source_version "$pkg"): building (log: $log)"
  rm -rf "$prefix/scratch/$lib" && mkdir -p "$prefix/scratch/$lib" "$prefix/logs" "$prefix/done"
  if ! (cd "$prefix/scratch/$lib" && set -e && "octile_web_build_$lib" "$src") >"$log" 2>&1; then
    echo "$lib FAILED: see $log; its last lines:" >&2
    tail -n 15 "$log" >&2
    return 1
  fi
  rm -rf "$prefix/scratch/$lib"
  touch "$prefix/done/$lib"
  echo "$step $lib: done in $((SECONDS - start)) s"
}

# Fetches and builds every library; sets `prefix`. SDL2, the slowest (its configure checks
# are one emcc link each), builds beside the others; SDL2_ttf waits for both.
octile_web_build_libs() {
  octile_web_env
  # shellcheck disable=SC2046
  octile_fetch_sources $(octile_web_source_packages) || return 1
  prefix="$(octile_web_prefix)"
  mkdir -p "$prefix"
  local lib n=0 total sdl_pid others_failed=0
  total=$(echo $OCTILE_WEB_LIBS | wc -w)
  echo "Web libraries in $prefix"
  octile_web_build_lib SDL2 libsdl2 "[SDL2]" &
  sdl_pid=$!
  for lib in $OCTILE_WEB_LIBS; do
    n=$((n + 1))
    case "${lib%%:*}" in SDL2 | SDL2_ttf) continue ;; esac
    octile_web_build_lib "${lib%%:*}" "${lib#*:}" "[$n/$total]" || { others_failed=1; break; }
  done
  wait "$sdl_pid" || return 1
  [ "$others_failed" -eq 0 ] || return 1
  octile_web_build_lib SDL2_ttf libsdl2-ttf "[$total/$total]"
}
