#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (fuzz/*). Run one with, e.g.,
#   build-fuzz/fuzz/remote_answer/fuzz_remote_answer -max_total_time=300
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_FUZZ_BUILD_DIR:-$root/build-fuzz}
if [ ! -f "$build/build.ninja" ]; then
  # Undefined behaviour stops the run like a crash, so that the fuzzers report it.
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQM_BUILD_FUZZ=ON -DCMAKE_CXX_FLAGS=-fno-sanitize-recover=undefined "$@"
fi
cmake --build "$build" -j "$(nproc)"
