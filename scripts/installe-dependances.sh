#!/usr/bin/env bash
# Installs the Debian packages that the build, the programs and the tests need,
# only those that are missing. With --programme, also the viewer of the help files.
# Ninja keeps every core busy across the targets, and lld links the large test programs in
# half the time of the default linker (scripts/construit.sh and CMakeLists.txt use them).
set -euo pipefail
paquets=(cmake g++ make ninja-build lld python3 qt6-base-dev qt6-translations-l10n libsqlite3-dev libgtest-dev libgmock-dev googletest
         libbenchmark-dev fp-utils fonts-liberation xvfb xauth poppler-utils libchm1
         clang libclang-rt-14-dev pkg-config libxcb1-dev)
[ "${1:-}" = "--programme" ] && paquets+=(xchm xdg-utils)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if ((${#manquants[@]})); then
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq "${manquants[@]}"
fi
