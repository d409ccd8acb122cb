#!/usr/bin/env bash
# Screenshots of the built page at the main window's minimum size, 1024 × 600, through a stand-in
# shell. Usage: tools/shots/shoot.sh OUT_DIR "shot lang theme [height [scroll]]" ...   (after npm run build)
# WIDTH=1280 takes a wider window. With CLIPPED=1 in the environment, what is cut off is outlined: red
# without a title to read it whole, dashed orange with one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$1"; shift
site="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null; rm -rf "$site"' EXIT
cp -r "$here/../../dist/." "$site/"
cp "$here/standIn.js" "$site/"
sed -i 's|<head>|<head><script src="./standIn.js"></script>|' "$site/index.html"
# Another checkout may be serving on the chosen port: a server that could not bind has exited, and
# the shots would show that other page, so try another port.
for _ in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 20000))
  python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
  server=$!
  sleep 0.5
  kill -0 "$server" 2>/dev/null && break
done
kill -0 "$server" 2>/dev/null || { echo "shoot.sh: no free port for the page" >&2; exit 1; }
mkdir -p "$out"
for spec in "$@"; do
  read -r shot lang theme height scroll <<<"$spec"
  chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars --window-size="${WIDTH:-1024}","${height:-600}" \
    --virtual-time-budget=4000 --screenshot="$out/$shot-$lang-$theme${scroll:+-$scroll}.png" \
    "http://127.0.0.1:$port/index.html?shot=$shot&lang=$lang&theme=$theme&scroll=${scroll:-0}${CLIPPED:+&clipped=1}" >/dev/null 2>&1
done
