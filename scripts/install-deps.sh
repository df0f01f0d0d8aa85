#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
# Usage: scripts/install-deps.sh [extra package ...]
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  libxlsxwriter-dev  # the result saved as a workbook
  python3 python3-openpyxl  # the tests read the saved workbooks and CSV files back as other tools do
  locales  # the locale sources a test makes a decimal-comma (pt_BR) locale from
  clang-format  # git clang-format and scripts/check-format.sh
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-qpa-plugins libqt6printsupport6
  libxcb1-dev  # the window type of the forms' windows on X11 (desktop/window_manager_type.cpp)
  libqt6opengl6-dev  # Qt6Charts' CMake package needs Qt6OpenGL's, which qt6-charts-dev does not pull in
  fonts-liberation
  qt6-translations-l10n  # Qt's standard dialogs in Portuguese
  desktop-file-utils appstream groff-base  # the installation check's validators
  xvfb openbox xdotool x11-utils poppler-utils python3  # the acceptance runs (tests/acceptance)
  libxcb1-dev libxcb-xfixes0-dev  # the desktop tests on X look at the screen and the pointer themselves
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
