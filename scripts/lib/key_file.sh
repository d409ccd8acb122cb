# The key of the song library's sealed files lives in the desktop's Secret Service. So that a
# fresh machine without one works too, `VANTOR_KEY_FILE` names a file in its place when that
# file already exists, or when there is no Secret Service and nothing has been sealed yet. The
# program itself never turns to a key file: a keyring that is merely locked must not lead to a
# second key.

secret_service_available() {
  local names method
  for method in ListNames ListActivatableNames; do
    names="$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      "org.freedesktop.DBus.$method" 2>/dev/null)" || return 1
    case "$names" in *'"org.freedesktop.secrets"'*) return 0 ;; esac
  done
  return 1
}

sealed_files_exist() {
  local data_home="${XDG_DATA_HOME:-}"
  case "$data_home" in /*) ;; *) data_home="$HOME/.local/share" ;; esac
  compgen -G "$data_home/NORVYKA/VantorStudio/melodex/*.enc" >/dev/null
}

choose_key_file() {
  [ -n "${VANTOR_KEY_FILE:-}" ] && return 0
  local config_home="${XDG_CONFIG_HOME:-$HOME/.config}"
  local key_file="$config_home/vantor-desk/key"
  if [ -f "$key_file" ]; then
    say "Using the key file $key_file for the song library (VANTOR_KEY_FILE)."
  elif ! secret_service_available && ! sealed_files_exist; then
    say "No Secret Service is running: the song library's key will be kept in $key_file (VANTOR_KEY_FILE)."
  else
    return 0
  fi
  export VANTOR_KEY_FILE="$key_file"
}
