#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Only missing packages are installed, so running it again costs nothing.
# Usage: scripts/deps.sh [media]   (media: also the tools scripts/make-media.sh runs)
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6 qt6-svg-dev
  qt6-qpa-plugins qt6-translations-l10n
  qt6-base-private-dev
  libqt6multimedia6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libsodium-dev libfontconfig-dev libxcb1-dev libgstreamer1.0-dev
  xvfb xauth xdotool x11-utils imagemagick
  weston qt6-wayland
  unrtf
  at-spi2-core python3-pyatspi dbus libglib2.0-bin gsettings-desktop-schemas
  fonts-liberation2 fonts-dejavu-core
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian dpkg-dev util-linux
)
# The music and the splash video are committed; only remaking them needs these.
if [ "${1:-}" = media ]; then
  packages+=(sox libsox-fmt-all ffmpeg)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
