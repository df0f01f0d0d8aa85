#!/usr/bin/env bash
# Checks the Debian package on a machine that has never built the project: a debootstrap chroot
# of Debian 12 (minbase), kept as build/chroot/base and copied afresh for every check. Installs
# the .deb (dpkg -i, then apt-get -f install), runs the acceptance run against the installed
# program from a folder without tables (first-start notice, query, save, print, chart), checks
# that nothing was written into the installed files, removes the package and checks that none
# of its files is left.
# Usage: scripts/check-package.sh [PACKAGE.deb]   (default: the one scripts/package.sh built)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh debootstrap

deb=$(realpath "${1:-$(ls build/package/qav94_*.deb)}")
base=build/chroot/base
root=build/chroot/check
if [ ! -x "$base/bin/sh" ]; then
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian
fi
rm -rf "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
trap 'umount "$root/dev/pts" "$root/dev" "$root/proc"' EXIT

mkdir -p "$root/tmp/check"
cp "$deb" "$root/tmp/check/"
cp -r tests/acceptance "$root/tmp/check/"

chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive HOME=/root \
  /bin/bash -euo pipefail -c '
cd /tmp/check
apt-get update -q
# What the acceptance run drives the program with; none of it is the program'"'"'s.
apt-get install -y -q --no-install-recommends xvfb openbox xdotool x11-utils poppler-utils python3 >/dev/null
dpkg -i ./qav94_*.deb || apt-get -f install -y -q --no-install-recommends
dpkg -s qav94 | grep -q "^Status: install ok installed"
dpkg -L qav94 > files.txt
before=$(find /usr/share/qav94 -type f -exec sha256sum {} + | sort)

python3 acceptance/run.py /tmp/check/run mouse

after=$(find /usr/share/qav94 -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || { echo "FALHA: a pasta instalada /usr/share/qav94 mudou" >&2; exit 1; }
apt-get remove -y -q qav94 >/dev/null
left=0
while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then echo "FALHA: restou $path" >&2; left=1; fi
done < files.txt
for folder in /usr/share/qav94 /usr/share/doc/qav94; do
  if [ -e "$folder" ]; then echo "FALHA: restou $folder" >&2; left=1; fi
done
[ "$left" -eq 0 ]
echo "pacote conferido: instalado, usado e removido sem deixar arquivos"
'
