#!/usr/bin/env bash
# Runs the credential-store tests against a private gnome-keyring on a private session bus, then
# once more with no session bus at all.
set -euo pipefail
tests="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_RUNTIME_DIR="$home" XDG_DATA_HOME="$home/data" dbus-run-session -- bash -c '
  printf test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  keyring=$!
  for _ in $(seq 50); do
    busctl --user status org.freedesktop.secrets >/dev/null 2>&1 && break
    sleep 0.1
  done
  status=0
  VANTOR_TEST_KEYRING=running "$0" --gtest_filter="SecretService*" || status=$?
  kill $keyring
  exit $status
' "$tests"
DBUS_SESSION_BUS_ADDRESS=disabled: VANTOR_TEST_KEYRING=absent "$tests" --gtest_filter="SecretService*"
