#!/usr/bin/env bash
# Installs what is missing and builds the programs, the benchmarks and the fuzz targets,
# then runs the checks that need no test program (fuzz targets, number conversions under
# the undefined-behaviour sanitizer, help guides); then builds every test program under the
# address and undefined-behaviour sanitizers, where any report fails its test, and runs them.
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
"$racine/scripts/installe-dependances.sh"
"$racine/scripts/construit.sh" --normal

# The checks of build/ run while the sanitizer build compiles (they take half a minute, most
# of it one program at a time); their report is shown when that build is done.
journal=$(mktemp)
# In a process group of their own, ended as a whole if this script stops first.
(cd "$racine/build" && QT_QPA_PLATFORM=offscreen exec setsid ctest --output-on-failure -j "$(nproc)") >"$journal" 2>&1 &
verifications=$!
trap 'kill -- -"$verifications" 2>/dev/null || true; rm -f "$journal"' EXIT

# Freed memory is kept for reuse rather than handed back to the system every few seconds:
# the same checks, with less time in the kernel.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1:allocator_release_to_os_interval_ms=-1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$racine/scripts/construit.sh" --sanitiseurs
resultat=0
wait "$verifications" || resultat=$?
cat "$journal"
if [ "$resultat" -ne 0 ]; then
  exit "$resultat"
fi
cd "$racine/build-sanitiseurs"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
