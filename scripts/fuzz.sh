#!/usr/bin/env bash
# Runs every fuzz target of the file readers for a million executions (or the number
# given), all at once, each from its seeds and its corpus in build/tests/fuzz/ (or in
# the build folder named by TORNAVEL_CONSTRUCTION). Build first (./test.sh). A failing
# target leaves its input as crash-* there. Each target's rate is printed at the end.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
executions=${1:-1000000}
fuzz="${TORNAVEL_CONSTRUCTION:-$racine/build}/tests/fuzz"
if [ ! -f "$fuzz/cibles.txt" ]; then
  echo "No fuzz targets in $fuzz: build with ./test.sh first (clang and libclang-rt are needed)." >&2
  exit 1
fi
# A shorter memory of freed blocks: still every bad access, at twice the speed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=1:malloc_context_size=2}
cd "$fuzz"
pids=()
while read -r cible; do
  [ -n "$cible" ] || continue
  ./cible/"$cible" -runs="$executions" -max_len=8192 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    corpus/"$cible" graines/"$cible" >"$cible.log" 2>&1 &
  pids+=("$!:$cible")
done < cibles.txt
echec=0
for p in "${pids[@]}"; do
  if wait "${p%%:*}"; then
    echo "${p#*:}: $(grep -m1 '^Done' "${p#*:}.log"), $(grep -m1 'average_exec_per_sec' "${p#*:}.log" | tr -s ' ' | cut -d' ' -f2) executions/s"
  else
    echo "${p#*:}: FAILED, see $fuzz/${p#*:}.log" >&2
    echec=1
  fi
done
exit $echec
