#!/usr/bin/env bash
# Builds a Release tree and the Debian package with CPack, then runs lintian on it: any error
# fails; the warnings left are listed with their reasons in packaging/README.md.
# Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file lintian

build=build/package
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Debian's hardening flags (fortified functions, stack protector, read-only relocations bound now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${QAV94_JOBS:-$(nproc)}"
rm -f "$build"/qav94_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/qav94_*.deb)

# lintian refuses to run as root without this; it only reads the package.
lintian --allow-root --fail-on error --display-info --tag-display-limit 0 "$deb"
echo "$deb"
