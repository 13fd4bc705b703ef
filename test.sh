#!/usr/bin/env bash
# Installs what is missing, builds everything (programs, tests, benchmarks) and runs all
# tests; then the whole suite again in a build under the address and undefined-behaviour
# sanitizers, where any report fails its test.
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
"$racine/scripts/installe-dependances.sh"
"$racine/scripts/construit.sh" --normal
cd "$racine/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$racine/scripts/construit.sh" --sanitiseurs
cd "$racine/build-sanitiseurs"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
