# Shared set-up of scripts/run, scripts/build, scripts/test and scripts/sanitize; sourced, not run.
# Installs the missing Debian packages and the page's npm packages, and times the stages of a run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export ROOT

say() { printf '%s\n' "$*" >&2; }

# stage NAME COMMAND...: runs one stage of a run, says its name before and its time after. The
# times are also kept, one "name<TAB>time" line each, in the file STAGE_TIMES names, when set
# (.ci/run lists them at its end). A failing command ends the caller as it would unwrapped.
stage() {
  local name=$1 from=${EPOCHREALTIME/[.,]/}
  shift
  say "== $name"
  "$@"
  local took
  took=$(elapsed $(( ${EPOCHREALTIME/[.,]/} - from )))
  say "== $name: $took"
  if [ -n "${STAGE_TIMES:-}" ]; then printf '%s\t%s\n' "$name" "$took" >>"$STAGE_TIMES"; fi
}

# elapsed MICROSECONDS: "8.4 s", or "3 min 07 s" from a minute on.
elapsed() {
  local tenths=$(( $1 / 100000 ))
  if [ "$tenths" -lt 600 ]; then
    printf '%d.%d s' $(( tenths / 10 )) $(( tenths % 10 ))
  else
    printf '%d min %02d s' $(( tenths / 600 )) $(( tenths % 600 / 10 ))
  fi
}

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

# The page's tools need Node.js 20.19 or newer; Debian 12 brings 18. Where the system's is older,
# the npm registry's build of Node.js that scripts/node pins is installed below build/node and put
# first on the PATH, and the system's npm runs on it.
node_is_recent() {
  node -e 'const [a, b] = process.versions.node.split(".").map(Number);
           process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)' 2>/dev/null
}

ensure_node() {
  local own="$ROOT/build/node" bin="$ROOT/build/node/node_modules/.bin"
  if [ -x "$bin/node" ]; then export PATH="$bin:$PATH"; fi
  node_is_recent && return 0
  if [ "$(uname -m)" != x86_64 ]; then
    say "The page needs Node.js 20.19 or newer, and this system has $(node --version). Install a newer one first."
    return 1
  fi
  say "Installing Node.js for the page's tools into build/node (the system's $(node --version) is too old)"
  mkdir -p "$own"
  cp "$ROOT/scripts/node/package.json" "$ROOT/scripts/node/package-lock.json" "$ROOT/scripts/node/.npmrc" "$own/"
  (cd "$own" && npm ci --no-audit --no-fund --loglevel=error)
  export PATH="$bin:$PATH"
  node_is_recent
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
  # Object files are shared between clones of the tree: paths below it, and the build folder
  # itself, do not enter ccache's hashes.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}" CCACHE_NOHASHDIR=1
  if [ -f "$ROOT/frontend/package.json" ]; then stage "page build" build_page; fi
  stage "core build ($preset)" build_core "$preset"
}

build_page() { (cd "$ROOT/frontend" && npm run --silent build); }

# Presets are looked up in the working folder; the scripts may be started from any.
build_core() { (cd "$ROOT" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1"); }

setup() {
  install_packages
  ensure_node
  install_npm_packages
}
