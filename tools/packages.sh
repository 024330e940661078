# Sourced by ./run and ./run-tests: installs the Debian packages the build needs
# when they are missing (as root), or says which ones to install.
klb_packages=(cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
  fonts-dejavu-core fonts-dejavu-extra
  libespeak-ng-dev espeak-ng-data
  libepoxy-dev libegl-dev libgl-dev libegl1 libegl-mesa0 libgl1-mesa-dri libgbm1 libjpeg-dev
  libgif-dev libpng-dev libsodium-dev libssl-dev liblitehtml-dev zlib1g-dev
  libcairo2-dev libpango1.0-dev)

klb_ensure_packages() {
  local missing=() p status
  local -A installed=()
  # One look at dpkg's own database for all of them; apt is asked only for what is missing.
  while read -r p status; do
    [ "$status" = "install ok installed" ] && installed[$p]=1
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "${klb_packages[@]}" "$@" 2>/dev/null || true)
  for p in "${klb_packages[@]}" "$@"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing Debian packages; install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}
