#!/bin/sh
# Configures and builds everything (programs, tests, benchmarks) in build/.
set -eu
cd "$(dirname "$0")/.."
generator=""
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  generator="-G Ninja"
fi
# shellcheck disable=SC2086
cmake -S . -B build $generator
cmake --build build --parallel "$(nproc)"
