#!/usr/bin/env bash
# Regenerates docs/imagens/ from the screenshots the desktop tests take, so the guide always shows
# the windows as they are. Builds and runs the desktop tests in build/test first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQAV94_SANITIZE=ON >/dev/null
cmake --build "$build" -j "${QAV94_JOBS:-$(nproc)}" --target desktop_tests
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -j "${QAV94_JOBS:-$(nproc)}" -R '^desktop\.' >/dev/null

# guide image <- test screenshot
images=(
  inicio:splash
  apresentacao:presentation
  barra:toolbar
  nivel:geography-level-panel
  municipios:geography-municipality-list
  ufs:geography-state-list
  variaveis:variables-chosen
  produtos:products-search
  criterios:criteria-6-adopted
  ordem:ordering-chosen
  roteiro:summary-of-the-dialogs
  resultado:result
  gravado:result-saved
  impresso:result-printed
  grafico:chart
  informacoes:system-information
)
rm -f docs/imagens/*.png
for pair in "${images[@]}"; do
  cp "$build/screenshots/${pair#*:}.png" "docs/imagens/${pair%%:*}.png"
done
echo "docs/imagens: ${#images[@]} imagens de $build/screenshots"
