#!/bin/sh
# The program itself: missing or broken game data, a bad option and a log file that cannot
# be opened each give a clear line, and the first three a non-zero exit code.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
fail() { echo "$1"; cat "$work/err"; exit 1; }

expect() {  # expect CODE TEXT ARGS...: the exit code and a line of stderr
  code="$1" text="$2"
  shift 2
  "$game" --headless --frames 3 --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq "$code" ] || fail "exit $rc, not $code, for: $*"
  grep -qF -- "$text" "$work/err" || fail "no line '$text' for: $*"
}

mkdir "$work/empty"
expect 1 "is in none of: $work/empty" --assets "$work/empty"
mkdir -p "$work/broken/scenes"
echo '{ "objects": ' >"$work/broken/scenes/Main.json"
expect 1 "the main scene of $work/broken does not load" --assets "$work/broken"
expect 2 "--frames takes a whole number" --frames -5
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "more than one line for a bad value"

echo "a file" >"$work/file"
"$game" --headless --frames 3 --data-dir "$work/file" >"$work/out" 2>"$work/err" ||
  fail "a data folder that is a file stopped the game"
[ "$(grep -c 'log file' "$work/err")" -eq 1 ] || fail "the log file was not said once"
echo "refusals are clear"
