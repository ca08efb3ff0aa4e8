# Sourced: fetches Debian source packages into a cache outside the checkout, once.
# The web build compiles its C libraries from these; other builds (instrumented decoders,
# for one) reuse the same trees through octile_source_dir.

octile_cache="${XDG_CACHE_HOME:-$HOME/.cache}/octile"
octile_sources="$octile_cache/sources"

# Adds a deb-src entry mirroring the first Debian deb entry when apt has none (root only).
octile_ensure_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt has no deb-src entry: run this as root once, or add one by hand." >&2
    return 1
  fi
  local list=/etc/apt/sources.list.d/debian.sources
  if [ -f "$list" ]; then
    echo "Adding deb-src entries (/etc/apt/sources.list.d/octile-deb-src.sources)"
    sed 's/^Types:.*/Types: deb-src/' "$list" >/etc/apt/sources.list.d/octile-deb-src.sources
  elif grep -qs '^deb ' /etc/apt/sources.list; then  # the one-line format of older installs
    echo "Adding deb-src entries (/etc/apt/sources.list.d/octile-deb-src.list)"
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/octile-deb-src.list
  else
    echo "apt has no Debian entry to copy a deb-src entry from" >&2
    return 1
  fi
  apt-get update -qq
}

# The folder holding the unpacked source of a Debian source package (after octile_fetch_sources).
octile_source_dir() {
  find "$octile_sources/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# The Debian version of a fetched source package, read from its .dsc.
octile_source_version() {
  sed -n 's/^Version: //p' "$octile_sources/$1"/*.dsc | head -n 1
}

# Fetches each named source package not yet in the cache (patches applied).
octile_fetch_sources() {
  local pkg dir
  for pkg in "$@"; do
    dir="$octile_sources/$pkg"
    [ -f "$dir/.fetched" ] && continue
    octile_ensure_deb_src || return 1
    echo "Fetching the source of $pkg"
    rm -rf "$dir" && mkdir -p "$dir"
    if ! (cd "$dir" && apt-get source -qq --only-source "$pkg" >fetch.log 2>&1); then
      echo "fetching $pkg failed: see $dir/fetch.log" >&2
      return 1
    fi
    touch "$dir/.fetched"
  done
}
