#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo installation (SQLite databases, settings
# and templates under build/demo) and starts the program on it, with the demo's mail catcher
# (every message kept as files under build/demo/correo) and its answer service on 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$build/tools/qm-demo-setup" --dir "$build/demo" --source "$root"
# shellcheck disable=SC1091
. "$build/demo/demo.env"

QM_BUILD_DIR=$build QM_DEMO_DIR=$build/demo "$root/scripts/demo-services.sh" &
services=$!
trap 'kill $services 2>/dev/null || true' EXIT

# The client listing and the extension notice read their templates from the working folder.
cd "$build/demo/templates"
"$build/src/app/cotizaciones" "$@"
