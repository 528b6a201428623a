#!/usr/bin/env bash
# Installs what is missing, builds, checks that the fuzz targets build and run, runs every test
# with ctest (the PostgreSQL tests start their own server on 127.0.0.1), then builds and checks
# the Debian packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_DIR:-$root/build}
fuzz_build=${QM_FUZZ_BUILD_DIR:-$root/build-fuzz}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

"$root/scripts/build-fuzz.sh"
for fuzzer in "$fuzz_build"/fuzz/*/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  if ! "$fuzzer" -runs=2000 >"$fuzzer.smoke.log" 2>&1; then
    echo "fuzz target $(basename "$fuzzer") failed its short run; see $fuzzer.smoke.log" >&2
    tail -n 30 "$fuzzer.smoke.log" >&2
    exit 1
  fi
  echo "fuzz target $(basename "$fuzzer"): 2000 runs without a crash"
done

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"

"$root/scripts/check-packages.sh"
