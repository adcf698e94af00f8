#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher, which starts
# Curvix on the demonstration graph file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-display.sh || exit 1
bash scripts/build.sh build
if [[ ! -x build/bin/curvix ]]; then
  echo "Built, but Curvix is not built yet: the launcher has nothing to start." >&2
  exit 1
fi
exec build/bin/launcher
