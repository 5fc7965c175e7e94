#!/usr/bin/env bash
# build.sh <source-dir> <build-dir> [cmake options...]: configures and builds out of source.
set -euo pipefail
src=$1
dir=$2
shift 2
cmake -S "$src" -B "$dir" -G Ninja "$@"
cmake --build "$dir" --parallel "$(nproc)"
