#!/usr/bin/env bash
# demo.sh [output.png]: builds the demo host and previews the sample symbol.
# With a file name it renders the viewer to that PNG and exits; without one it opens a window
# (or, when no display is available, writes build/preview.png).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh" "$top" "$top/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo

demo="$top/build/release/examples/demo_host/vysp_demo"
if [ $# -gt 0 ]; then
  exec "$demo" "$@"
elif [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo"
else
  QT_QPA_PLATFORM=offscreen "$demo" "$top/build/preview.png"
  echo "No display: the preview was written to $top/build/preview.png"
fi
