#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher, which starts
# Curvix on the demonstration graph file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
if [[ -x build/bin/launcher ]]; then
  exec build/bin/launcher
fi
echo "Built. The launcher and Curvix are not part of this build yet."
