#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (fuzz/*). Run one with, e.g.,
#   build-fuzz/fuzz/remote_answer/fuzz_remote_answer -max_total_time=300
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_FUZZ_BUILD_DIR:-$root/build-fuzz}
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQM_BUILD_FUZZ=ON "$@"
fi
cmake --build "$build" -j "$(nproc)"
