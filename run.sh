#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tornavel (or Zezarododod: ./run.sh zezarododod).
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
programme=Tornavel
case "${1:-}" in
  zezarododod|Zezarododod) programme=Zezarododod ;;
  "" ) ;;
  *) echo "usage: ./run.sh [zezarododod]" >&2; exit 2 ;;
esac
"$racine/scripts/installe-dependances.sh" --programme
"$racine/scripts/construit.sh"
exec "$racine/build/bin/$programme"
