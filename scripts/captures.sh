#!/usr/bin/env bash
# Remakes the pictures of the README (docs/images) and of the help guides
# (docs/help/<language>) from the programs' own windows, offscreen.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORNAVEL_TESTS=ON >/dev/null
cmake --build "$racine/build" -j "${JOBS:-$(nproc)}" --target captures
QT_QPA_PLATFORM=offscreen "$racine/build/tools/captures" "$racine"
