#!/usr/bin/env bash
# Installs what is missing, builds everything (programs, tests, benchmarks) and runs all tests.
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
"$racine/scripts/installe-dependances.sh"
"$racine/scripts/construit.sh"
cd "$racine/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
