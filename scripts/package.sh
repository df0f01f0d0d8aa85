#!/usr/bin/env bash
# Builds a Release tree and the Debian package with CPack, then runs lintian on it: any error
# fails; the warnings left are listed with their reasons in packaging/README.md.
# Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file lintian

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "${QAV94_JOBS:-$(nproc)}"
rm -f "$build"/qav94_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/qav94_*.deb)

# lintian refuses to run as root without this; it only reads the package.
lintian --allow-root --fail-on error --display-info --tag-display-limit 0 "$deb"
echo "$deb"
