#!/bin/sh
# Installs the build into a fresh prefix and starts the installed game headless from a
# folder of its own: it must find its data in the prefix, not in the source tree.
set -eu
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/burrowdragon share/burrowdragon/scenes/Main.json \
         share/applications/burrowdragon.desktop \
         share/icons/hicolor/scalable/apps/burrowdragon.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Categories=.*Game' "$prefix/share/applications/burrowdragon.desktop"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  "$prefix/bin/burrowdragon" --headless --frames 5 --seed 1 --data-dir "$work/data" --verbose \
  >"$work/out" 2>"$work/err"
grep -q "game data from $prefix/share/burrowdragon\$" "$work/err" ||
  { echo "the installed game did not read its installed data:"; cat "$work/err"; exit 1; }
grep -Eq '^summary: .*frames=5( |$)' "$work/out" || { cat "$work/out"; exit 1; }
echo "installed game started from $prefix"
