#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo installation (SQLite databases, settings
# and templates under build/demo) and starts the program on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$build/tools/qm-demo-setup" --dir "$build/demo" --source "$root"
# shellcheck disable=SC1091
. "$build/demo/demo.env"
# The client listing and the extension notice read their templates from the working folder.
cd "$build/demo/templates"
exec "$build/src/app/cotizaciones" "$@"
