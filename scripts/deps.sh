# Sourced by play.sh and test.sh: installs the Debian packages Octile needs when any is missing
# (octile_install_deps PACKAGE... adds a script's own).
OCTILE_PACKAGES="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev
libpng-dev libfreetype-dev libharfbuzz-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev libvorbis-dev"

octile_install_deps() {
  local missing=()
  for p in $OCTILE_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Octile needs these Debian packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}
