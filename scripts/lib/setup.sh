# Shared set-up of scripts/run, scripts/build and scripts/test; sourced, not run.
# Installs the missing Debian packages and the page's npm packages.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export ROOT

say() { printf '%s\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v '^[[:space:]]*\(#\|$\)' "$ROOT/scripts/packages.txt")
  if ! command -v node >/dev/null; then wanted+=(nodejs npm); fi
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

install_npm_packages() {
  [ -f "$ROOT/frontend/package.json" ] || return 0
  local stamp="$ROOT/frontend/node_modules/.package-lock.json"
  if [ ! -f "$stamp" ] || [ "$ROOT/frontend/package-lock.json" -nt "$stamp" ]; then
    say "Installing the page's npm packages"
    (cd "$ROOT/frontend" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# build_all PRESET: the page, then the core that embeds it.
build_all() {
  local preset=${1:-release}
  if [ -f "$ROOT/frontend/package.json" ]; then (cd "$ROOT/frontend" && npm run --silent build); fi
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}

setup() {
  install_packages
  install_npm_packages
}
