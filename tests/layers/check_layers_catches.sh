#!/bin/sh
# The layer check on a small tree of its own: a clean tree passes; an upward include, SDL
# outside platform/sdl, and a dependency list that does not match the includes each fail
# with a line that names the file, the line and the layers.
set -u
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; cat "$work/out"; exit 1; }

put() {  # put FILE TEXT: one file of the tree
  mkdir -p "$(dirname "$work/tree/$1")"
  printf '%s\n' "$2" >"$work/tree/$1"
}

put platform/core/Math.h '#pragma once'
put platform/core/CMakeLists.txt 'game_module(platform_core)'
put core/Base.h '#include "platform/core/Math.h"'
put core/CMakeLists.txt 'game_module(game_core DEPS platform_core)'
put player/Dragon.h '#include "core/Base.h"'
put player/CMakeLists.txt 'game_module(game_player DEPS game_core)'
put world/Castle.cpp '#include "player/Dragon.h"'
put world/CMakeLists.txt 'game_module(game_world DEPS game_player)'
put director/Boss.h '#include "world/Castle.h"
#include "core/Base.h"'
put director/CMakeLists.txt 'game_module(game_director DEPS game_world game_core)'
put tests/AnyTest.cpp '#include "director/Boss.h"'

python3 "$check" "$work/tree" >"$work/out" 2>&1 || fail "a clean tree fails"

put player/Dragon.cpp '#include "director/Boss.h"'
put platform/core/Window.cpp '#include <SDL.h>'
put core/CMakeLists.txt 'game_module(game_core DEPS platform_core platform_io)'
python3 "$check" "$work/tree" >"$work/out" 2>&1 && fail "an upward include passes"
grep -qF 'player/Dragon.cpp:1: includes director/Boss.h (layer a leaf may not include director/)' \
  "$work/out" || fail "the upward include is not named"
grep -qF 'platform/core/Window.cpp:1: includes SDL.h (layer platform/ may not include SDL)' \
  "$work/out" || fail "SDL outside platform/sdl is not named"
grep -qF 'game_core DEPS name platform_io' "$work/out" || fail "a false dependency is not named"
# The forbidden include is a layer fault, not a missing dependency.
grep -qF 'game_player DEPS lack game_director' "$work/out" && fail "an upward include asks for a dependency"
exit 0
