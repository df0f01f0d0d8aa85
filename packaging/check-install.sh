#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what lands there: exactly the listed files,
# the icons at their sizes, the desktop entry, the AppStream metadata and the man pages valid,
# --help and --version on every executable.
# Usage: packaging/check-install.sh BUILD_DIR SCRATCH_DIR EXPECTED_LIST VERSION
set -euo pipefail
build=$1 scratch=$2 expected=$3 version=$4

rm -rf "$scratch"
cmake --install "$build" --prefix "$scratch" >/dev/null

failures=0
fail() { echo "FALHA: $*" >&2; failures=$((failures + 1)); }

if ! diff -u "$expected" <(cd "$scratch" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort); then
  fail "os arquivos instalados não são os da lista $expected (- esperado, + instalado)"
fi

for side in 48 128 256; do
  png=$scratch/share/icons/hicolor/${side}x${side}/apps/qav94.png
  [ -f "$png" ] || continue
  # Width and height are the big-endian words at bytes 16 and 20 of the PNG header.
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$size" = "${side}x${side}" ] || fail "$png tem $size pontos"
done
grep -q '<svg' "$scratch/share/icons/hicolor/scalable/apps/qav94.svg" || fail "o ícone SVG não é SVG"

desktop-file-validate "$scratch"/share/applications/*.desktop || fail "entrada de menu inválida"
appstreamcli validate --no-net --pedantic "$scratch"/share/metainfo/*.metainfo.xml >/tmp/appstream.$$ 2>&1 ||
  { cat /tmp/appstream.$$ >&2; fail "metadados AppStream inválidos"; }
rm -f /tmp/appstream.$$

for page in "$scratch"/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | preconv -e UTF-8 | groff -Tutf8 -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

for program in qav94 qav94-sql qav94-mkdata; do
  exe=$scratch/bin/$program
  [ -x "$exe" ] || continue
  out=$("$exe" --version) || fail "$program --version terminou com erro"
  [ "$out" = "$program $version" ] || fail "$program --version escreveu \"$out\""
  "$exe" --help | grep -q "^uso: $program" || fail "$program --help não mostra o uso"
done

[ "$failures" -eq 0 ] || { echo "$failures falha(s)" >&2; exit 1; }
echo "instalação conferida em $scratch"
