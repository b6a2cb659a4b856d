#!/usr/bin/env bash
# Builds the fuzz targets with clang's fuzzer and sanitizers into build/fuzz, replays the saved
# regression inputs, then runs each target for the given number of seconds (default 60), seeded
# from our own pages, documents and test fixtures. Exits non-zero when any input crashes a target;
# the crashing input is kept in build/fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(description rtf metafile numbers)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1

cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j "$(nproc)"
bin=$PWD/build/fuzz
crashes=$bin/crashes
mkdir -p "$crashes"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
failed=()
for t in "${targets[@]}"; do
  inputs=(fuzz/regressions/"$t"/*)
  ((${#inputs[@]})) || continue
  echo "== fuzz_$t: replaying ${#inputs[@]} regression inputs"
  "$bin/fuzz_$t" -rss_limit_mb=2048 -timeout=10 "${inputs[@]}" >"$work/replay-$t.log" 2>&1 || {
    tail -n 40 "$work/replay-$t.log"
    failed+=("$t (regressions)")
  }
done

"$bin/make_seeds" "$work/built"
seeds() {
  case $1 in
    description) echo content/pages/*.page tests/runtime/fixtures/*.page ;;
    rtf) echo content/documents/*.rtf tests/richtext/fixtures/*.rtf "$work"/built/rtf/* ;;
    metafile) echo content/metafiles/* "$work"/built/metafile/* ;;
    numbers) echo "$work"/built/numbers/* ;;
  esac
}

for t in "${targets[@]}"; do
  corpus=$work/corpus-$t
  mkdir -p "$corpus"
  cp $(seeds "$t") "$corpus/"
  echo "== fuzz_$t: $seconds s from $(ls "$corpus" | wc -l) seeds"
  # One job in one worker: the machine is shared. The worker's log is fuzz-0.log in the work dir.
  if (cd "$work" && "$bin/fuzz_$t" -jobs=1 -workers=1 -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$crashes/$t-" "$corpus" >/dev/null 2>&1); then
    tail -n 1 "$work/fuzz-0.log"
  else
    tail -n 60 "$work/fuzz-0.log"
    failed+=("$t")
  fi
  rm -f "$work/fuzz-0.log"
done

if ((${#failed[@]})); then
  echo "fuzz: crashes in ${failed[*]}; inputs in $crashes" >&2
  exit 1
fi
echo "fuzz: no crashes"
