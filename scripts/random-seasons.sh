#!/usr/bin/env bash
# Plays many seasons with the random player through the real pages, in batches of ten
# run side by side, and says how long it took and which batches failed (a failed batch's
# log names the seed to replay with MUDLARKS_RANDOM_SEED and MUDLARKS_RANDOM_SEASONS=1).
#
#   scripts/random-seasons.sh [FIRST_SEED [SEASONS [JOBS]]]     (default 1 1000 3)
#
# The test program is built optimised under UndefinedBehaviorSanitizer in
# build/random-ubsan; MUDLARKS_RANDOM_BUILD=build/sanitizers uses the debug build under
# AddressSanitizer as well, about twice as slow.
set -euo pipefail
cd "$(dirname "$0")/.."

first=${1:-1}
seasons=${2:-1000}
jobs=${3:-3}
build=${MUDLARKS_RANDOM_BUILD:-build/random-ubsan}

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMUDLARKS_BENCH=OFF \
        "-DCMAKE_CXX_FLAGS=-fsanitize=undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=undefined"
fi
cmake --build "$build" --target random_player_tests

logs=$build/random-seasons
rm -rf "$logs"
mkdir -p "$logs"
export MUDLARKS_PLAYER="$PWD/$build/tests/random_player_tests" MUDLARKS_LOGS="$PWD/$logs"
export QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export MUDLARKS_LAST=$((first + seasons - 1))
started=$SECONDS
# shellcheck disable=SC2016  # expanded by the shell that plays each batch
seq "$first" 10 "$MUDLARKS_LAST" | xargs -P "$jobs" -n 1 bash -c '
    seed=$1
    count=$((MUDLARKS_LAST - seed + 1))
    ((count > 10)) && count=10
    if MUDLARKS_RANDOM_SEED=$seed MUDLARKS_RANDOM_SEASONS=$count \
        "$MUDLARKS_PLAYER" >"$MUDLARKS_LOGS/seed-$seed.log" 2>&1; then
        echo "seeds $seed to $((seed + count - 1)): passed"
    else
        echo "seeds $seed to $((seed + count - 1)): FAILED, see $MUDLARKS_LOGS/seed-$seed.log"
    fi' batch | tee "$logs/summary.txt"

echo "$seasons seasons from seed $first in $(( (SECONDS - started) / 60 )) min" \
    "($(grep -c passed "$logs/summary.txt") batches passed," \
    "$(grep -c FAILED "$logs/summary.txt" || true) failed)"
! grep -q FAILED "$logs/summary.txt"
