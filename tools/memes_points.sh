#!/bin/bash
# Whether a change leaves what the cam calculation gives as it was: builds points_etudes
# (tools/PointsEtudes.cpp) from the tree at hand and from a reference commit, runs both and
# compares every file they write (point files, scripts, every figure with 17 digits) byte
# for byte. The reference's tree is extracted into build-points/ with that program added
# when it has none; its build folder also serves to build its benchmarks beside ours
# (CIBLES_REFERENCE="points_etudes bench_came").
#   tools/memes_points.sh [reference commit, main by default] [build folder of the tree at hand]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
reference=${1:-main}
construction=${2:-$racine/build-dev}
travail=$racine/build-points
cibles_reference=${CIBLES_REFERENCE:-points_etudes}
export CCACHE_DIR=${CCACHE_DIR:-/work/ccache} CCACHE_BASEDIR=${CCACHE_BASEDIR:-/work} CCACHE_NOHASHDIR=true

commit=$(git -C "$racine" rev-parse "$reference^{commit}")
source=$travail/source
mkdir -p "$travail"
if [ "$(cat "$travail/commit" 2>/dev/null)" != "$commit" ]; then
  rm -rf "$source"
  mkdir -p "$source"
  git -C "$racine" archive "$commit" | tar -x -C "$source"
  if [ ! -f "$source/tools/PointsEtudes.cpp" ]; then
    cp "$racine/tools/PointsEtudes.cpp" "$source/tools/"
    # The program's lines of our tests/CMakeLists.txt, inside its block of test programs.
    bloc=$(sed -n '/^# What the cam calculation gives for a set of studies/,/^add_dependencies(points_etudes/p' \
      "$racine/tests/CMakeLists.txt")
    printf 'if(TARGET test_support)\n%s\nendif()\n' "$bloc" >> "$source/tests/CMakeLists.txt"
  fi
  echo "$commit" > "$travail/commit"
fi

configure() {
  [ -f "$2/CMakeCache.txt" ] && return 0
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORNAVEL_TESTS=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache > /dev/null
}
configure "$source" "$travail/construction"
configure "$racine" "$construction"
# shellcheck disable=SC2086
cmake --build "$travail/construction" -j4 --target $cibles_reference > /dev/null
cmake --build "$construction" -j4 --target points_etudes > /dev/null

rm -rf "$travail/avant" "$travail/apres"
"$travail/construction/tools/points_etudes" "$travail/avant"
"$construction/tools/points_etudes" "$travail/apres"
if diff -rq "$travail/avant" "$travail/apres"; then
  echo "the same bytes in all $(ls "$travail/apres" | wc -l) files as at ${reference} (${commit:0:7})"
else
  echo "files differ from ${reference} (${commit:0:7}): diff -r $travail/avant $travail/apres"
  exit 1
fi
