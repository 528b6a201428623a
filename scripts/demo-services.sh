#!/usr/bin/env bash
# Runs the demo installation's mail catcher and answer service on 127.0.0.1 until stopped
# (SIGTERM or SIGINT stops both). The installation is $QM_DEMO_DIR (default build/demo), made by
# qm-demo-setup; the service is taken from $QM_BUILD_DIR (default build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_DIR:-$root/build}
demo=${QM_DEMO_DIR:-$build/demo}
# shellcheck disable=SC1091
. "$demo/demo.env"

helpers=()
stop_helpers() {
  [ ${#helpers[@]} -eq 0 ] || kill "${helpers[@]}" 2>/dev/null || true
}
trap stop_helpers EXIT
trap 'exit 0' TERM INT
# Debian's python, the one with aiosmtpd (install-deps.sh).
/usr/bin/python3 "$root/tools/demo_mail_catcher.py" --port "$QM_DEMO_MAIL_PORT" --dir "$QM_DEMO_MAIL_DIR" &
helpers+=($!)
"$build/src/respuestas/cotizaciones-respuestas" &
helpers+=($!)
wait
