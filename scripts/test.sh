#!/usr/bin/env bash
# test.sh: builds and runs every test, in the release and in the sanitizer configuration, and
# builds a small consumer against an installed copy of the library and its sample root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

"$top/scripts/build.sh" "$top" "$top/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVYSP_BUILD_BENCHMARKS=ON
ctest --test-dir "$top/build/release" --output-on-failure --parallel "$(nproc)"

"$top/scripts/build.sh" "$top" "$top/build/asan" -DCMAKE_BUILD_TYPE=Debug -DVYSP_SANITIZE=ON
ctest --test-dir "$top/build/asan" --output-on-failure --parallel "$(nproc)"

rm -rf "$top/build/install" "$top/build/consumer"
cmake --install "$top/build/release" --prefix "$top/build/install" >/dev/null
"$top/scripts/build.sh" "$top/tests/consumer" "$top/build/consumer" \
  -DCMAKE_PREFIX_PATH="$top/build/install"
"$top/build/consumer/consumer"
echo "consumer: built against the installed library and drew its root's 13 stroke fonts"
