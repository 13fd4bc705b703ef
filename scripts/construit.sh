#!/usr/bin/env bash
# Configures and builds everything in build/; with --sanitiseurs, the same program and
# tests under the address and undefined-behaviour sanitizers in build-sanitiseurs/.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=build
options=()
if [ "${1:-}" = "--sanitiseurs" ]; then
  dossier=build-sanitiseurs
  options=(-DTORNAVEL_SANITISEURS=ON)
fi
cmake -S "$racine" -B "$racine/$dossier" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$racine/$dossier" -j "$(nproc)"
