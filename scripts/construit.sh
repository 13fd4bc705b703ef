#!/usr/bin/env bash
# Configures and builds in build/ what the programs need: both programs, the database, the
# help files. With --normal, everything else of build/ that ./test.sh uses: the benchmarks,
# the fuzz targets and the checks that need no test program. With --sanitiseurs, the test
# programs under the address and undefined-behaviour sanitizers in build-sanitiseurs/; the
# targets named after it, when there are, and what they need, instead of all of them.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=build
# The programs keep line tables only (-g1), what a crash's backtrace prints: 10 to 25 % less
# compile time than full debugging information.
options=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
cibles=(--target programmes)
case "${1:-}" in
  "") ;;
  --normal) options+=(-DTORNAVEL_TESTS=OFF); cibles=() ;;
  --sanitiseurs)
    dossier=build-sanitiseurs; options=(-DTORNAVEL_SANITISEURS=ON -DTORNAVEL_TESTS=ON); cibles=()
    for cible in "${@:2}"; do cibles+=(--target "$cible"); done ;;
  *) echo "usage: scripts/construit.sh [--normal | --sanitiseurs [target...]]" >&2; exit 2 ;;
esac
# A new folder is built with Ninja where it is installed (it keeps every core busy across
# the targets); a folder already configured keeps its generator, which CMake cannot change.
if [ ! -f "$racine/$dossier/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  options+=(-G Ninja)
fi
cmake -S "$racine" -B "$racine/$dossier" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$racine/$dossier" -j "$(nproc)" "${cibles[@]}"
