#!/usr/bin/env bash
# Installs what is missing and builds the programs, the benchmarks and the fuzz targets,
# then runs the checks that need no test program (fuzz targets, number conversions under
# the undefined-behaviour sanitizer, help guides); then builds every test program under the
# address and undefined-behaviour sanitizers, where any report fails its test, and runs them.
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
"$racine/scripts/installe-dependances.sh"
"$racine/scripts/construit.sh" --normal

# What runs in the background runs in a process group of its own, ended as a whole if this
# script stops first; its report is shown when the builds are done.
groupes=()
journaux=()
trap 'for g in "${groupes[@]}"; do kill -- -"$g" 2>/dev/null || true; done; rm -f "${journaux[@]}"' EXIT
# lance <folder> <ctest options...>: ctest in the background.
lance() {
  local dossier=$1
  shift
  local journal
  journal=$(mktemp)
  journaux+=("$journal")
  (cd "$dossier" && QT_QPA_PLATFORM=offscreen exec setsid ctest --output-on-failure -j "$(nproc)" "$@") >"$journal" 2>&1 &
  groupes+=("$!")
}
# rapporte <index>: waits for the background ctest of that index, prints its report and
# returns its status.
rapporte() {
  local statut=0
  wait "${groupes[$1]}" || statut=$?
  cat "${journaux[$1]}"
  return "$statut"
}

# The checks of build/ run while the sanitizer build compiles (they take half a minute, most
# of it one program at a time).
lance "$racine/build"

# Freed memory is kept for reuse rather than handed back to the system every few seconds:
# the same checks, with less time in the kernel.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1:allocator_release_to_os_interval_ms=-1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The whole program's road is the longest part of the suite: it is built first and its shards
# run while the other test programs compile, so that no core waits at the end of either.
"$racine/scripts/construit.sh" --sanitiseurs test_apps
lance "$racine/build-sanitiseurs" -R '^test_apps_'
"$racine/scripts/construit.sh" --sanitiseurs

resultat=0
rapporte 0 || resultat=$?
if [ "$resultat" -ne 0 ]; then
  exit "$resultat"
fi
autres=0
(cd "$racine/build-sanitiseurs" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -E '^test_apps_') || autres=$?
rapporte 1 || resultat=$?
if [ "$autres" -ne 0 ]; then
  exit "$autres"
fi
exit "$resultat"
