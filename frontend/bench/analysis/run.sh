#!/bin/sh
# Builds the screenshot page and shoots the key-analysis panel in three languages and both themes.
# Usage: bench/analysis/run.sh [out-dir]   (from frontend/)
set -eu
out=${1:-/tmp/analysis-shots}
mkdir -p "$out"
npx vite build --config bench/analysis/vite.config.ts >/dev/null
page="file://$(cd .. && pwd)/build/analysis-shots/index.html"
for theme in light dark; do
  for lang in ja en de; do
    for view in result capturing empty; do
      chromium --headless=new --no-sandbox --disable-gpu --allow-file-access-from-files \
        --user-data-dir="$(mktemp -d)" --window-size=1000,800 --virtual-time-budget=3000 \
        --screenshot="$out/$view-$lang-$theme.png" "$page?theme=$theme&lang=$lang&view=$view" 2>/dev/null
    done
  done
done
