#!/usr/bin/env bash
# Checks that the lines a change touched are laid out as .clang-format says; lines nobody touched
# are not judged. "A change" is everything since the branch left main (the merge base with main,
# or origin/main), with uncommitted edits; on main itself, the last commit. Needs no network.
#
#   scripts/check-format.sh [BASE]   judge the lines changed since BASE instead
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "check-format: not a git checkout, nothing to compare with" >&2
  exit 0
fi
base=${1:-}
if [ -z "$base" ]; then
  for main in main origin/main; do
    if git rev-parse --verify -q "$main^{commit}" >/dev/null; then
      base=$(git merge-base HEAD "$main")
      break
    fi
  done
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse --verify -q 'HEAD~1^{commit}' || true)
  fi
fi
if [ -z "$base" ]; then
  echo "check-format: no earlier commit to compare with (a shallow clone?); nothing judged" >&2
  exit 0
fi

extensions=cpp,hpp,h,cc,cpp.in,hpp.in
# --force: uncommitted edits are part of the change; --diff only prints, nothing is rewritten.
report=$(git clang-format --diff --force --extensions "$extensions" "$base" -- 2>&1 || true)
case "$report" in
  "" | "no modified files to format" | *"did not modify any files"*) exit 0 ;;
esac
echo "$report"
echo
echo "check-format: lines changed since $(git rev-parse --short "$base") are not laid out as .clang-format says;"
echo "run: git clang-format $(git rev-parse --short "$base")"
exit 1
