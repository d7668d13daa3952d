#!/usr/bin/env bash
# Installs the game into a fresh prefix, starts it from another folder, and finds what it saved on quitting.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
game=
trap 'kill "$game" 2>/dev/null || true; rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

test -x "$prefix/bin/vermel"
test -f "$prefix/share/applications/vermel.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/vermel.svg"
test -f "$prefix/share/vermel/project.yaml"

cd /
SDL_VIDEODRIVER=offscreen "$prefix/bin/vermel" --data-dir "$prefix/data" &
game=$!
sleep 4
kill -0 "$game"
kill -TERM "$game"
wait "$game"
grep -q COIN_KEY "$prefix/data/prefs.yaml"
