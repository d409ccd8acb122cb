#!/bin/sh
# Builds the bench page and takes its screenshots.
# Usage: bench/songs/run.sh [out-dir]   (from frontend/)
set -eu
out=${1:-/tmp/song-shots}
mkdir -p "$out"
npx vite build --config bench/songs/vite.config.ts >/dev/null
page="file://$(cd .. && pwd)/build/song-bench/index.html"
chrome() {
  chromium --headless=new --no-sandbox --disable-gpu --allow-file-access-from-files \
    --user-data-dir="$(mktemp -d)" --window-size=1024,600 --virtual-time-budget=4000 "$@" 2>/dev/null
}
for theme in light dark; do
  for lang in ja en de; do
    for view in list add edit import; do
      chrome --screenshot="$out/$view-$lang-$theme.png" "$page?theme=$theme&lang=$lang&view=$view"
    done
  done
done
