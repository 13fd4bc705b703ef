#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tornavel (or Zezarododod: ./run.sh zezarododod).
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
"$racine/scripts/installe-dependances.sh"
"$racine/scripts/construit.sh"
programme=Tornavel
case "${1:-}" in
  zezarododod|Zezarododod) programme=Zezarododod ;;
  "" ) ;;
  *) echo "usage: ./run.sh [zezarododod]" >&2; exit 2 ;;
esac
exec "$racine/build/bin/$programme"
