# Sourced by fuzz.sh: builds the decoders the fuzz targets reach (zlib, libpng, libogg,
# libvorbis) from Debian's source packages with the fuzzer's instrumentation, as shared
# libraries in a prefix outside the checkout, so that the fuzzer sees their branches and not only
# our wrapper's. Each finds the others there by its run path (no LD_LIBRARY_PATH, which would
# reach the sanitizer's symbolizer too). Later runs reuse the prefix.

source "$(dirname "${BASH_SOURCE[0]}")/../web/sources.sh"

OCTILE_FUZZ_DECODERS="zlib libpng1.6 libogg libvorbis"
octile_fuzz_flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address"

# Named after the compiler, the source versions and this recipe: a change builds a fresh prefix.
octile_fuzz_decoders_prefix() {
  local key pkg
  key="$(clang --version | head -n 1) $(sha1sum "${BASH_SOURCE[0]}" | cut -c1-40)"
  for pkg in $OCTILE_FUZZ_DECODERS; do key="$key $(octile_source_version "$pkg")"; done
  echo "$octile_cache/fuzz-decoders-$(echo "$key" | sha1sum | cut -c1-12)"
}

octile_fuzz_cmake() {
  local src="$1"
  shift
  cmake -S "$src" -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_C_FLAGS="$octile_fuzz_flags" -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_INSTALL_RPATH="$prefix/lib" "$@"
  cmake --build build
  cmake --install build
}

octile_fuzz_build_zlib() {
  cp -a "$1/." zlib && cd zlib
  CC=clang CFLAGS="$octile_fuzz_flags" ./configure --prefix="$prefix"
  make -j "${OCTILE_FUZZ_JOBS:-6}" && make install
}
octile_fuzz_build_libpng1.6() {
  octile_fuzz_cmake "$1" -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix"
}
octile_fuzz_build_libogg() { octile_fuzz_cmake "$1" -DINSTALL_DOCS=OFF; }
octile_fuzz_build_libvorbis() { octile_fuzz_cmake "$1"; }

# Prints the prefix once every decoder is in it; the build logs stay beside it.
octile_fuzz_decoders() {
  octile_fetch_sources $OCTILE_FUZZ_DECODERS >&2 || return 1
  prefix="$(octile_fuzz_decoders_prefix)"
  if [ ! -f "$prefix/.built" ]; then
    local pkg scratch
    rm -rf "$prefix" && mkdir -p "$prefix/logs"
    for pkg in $OCTILE_FUZZ_DECODERS; do
      echo "fuzz.sh: building $pkg with the fuzzer's instrumentation" >&2
      scratch="$(mktemp -d)"
      if ! (cd "$scratch" && "octile_fuzz_build_$pkg" "$(octile_source_dir "$pkg")") >"$prefix/logs/$pkg.log" 2>&1; then
        rm -rf "$scratch"
        echo "fuzz.sh: building $pkg failed: see $prefix/logs/$pkg.log" >&2
        return 1
      fi
      rm -rf "$scratch"
    done
    touch "$prefix/.built"
  fi
  echo "$prefix"
}
