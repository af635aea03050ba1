#!/usr/bin/env bash
# Long fuzz runs of Orvan's readers (the short fixed runs are part of `bash tools/bootstrap.sh test`).
#
#   bash tools/fuzz.sh TARGET SECONDS     runs one fuzzer (e.g. settings, rtf_reader) for SECONDS
#   bash tools/fuzz.sh --all SECONDS      runs every fuzzer in turn, SECONDS each
#   bash tools/fuzz.sh --list             names the fuzzers
#
# The fuzzers are built with clang and -fsanitize=fuzzer,address,undefined into ./build-fuzz
# (ORVAN_FUZZ_BUILD_DIR). Every run starts from the target's seed corpus in the repository
# (<subsystem>/tests/fuzz/corpus/<target>/) and keeps what it grows in
# build-fuzz/fuzz-runs/<target>/corpus. A crash, a sanitizer report, a leak or a timeout is kept as a
# reproducer in build-fuzz/fuzz-runs/<target>/findings/ and makes the script fail. To make a finding a
# regression test, mend the fault and copy the reproducer into the target's seed corpus: the fuzz
# step of the test command and the seed test of the normal build (fuzz_<target>_seeds) run it from
# then on. Reproduce one with: build-fuzz/<subsystem>/tests/fuzz/fuzz_<target> FILE
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ORVAN_FUZZ_BUILD_DIR:-build-fuzz}

usage() { echo "usage: bash tools/fuzz.sh TARGET SECONDS | --all SECONDS | --list" >&2; exit 2; }

bouw() {
  command -v clang++ >/dev/null || { echo "fuzz.sh needs clang (apt-get install clang libclang-rt-14-dev)" >&2; exit 2; }
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DORVAN_FUZZ=ON "${launcher[@]}" >/dev/null
  cmake --build "$build" -j "$(nproc)" >/dev/null
}

# run NAME SECONDS: one fuzzer; status 0 when it found nothing.
run() {
  local naam=$1 seconden=$2 regel
  regel=$(grep "^fuzz_${naam}:" "$build/fuzz-targets.txt") || { echo "no fuzz target $naam" >&2; return 2; }
  local corpus max_len bin
  corpus=$(cut -d: -f2 <<<"$regel")
  max_len=$(cut -d: -f3 <<<"$regel")
  bin=$(find "$build" -type f -name "fuzz_${naam}" -perm -u+x | head -n 1)
  local werk="$build/fuzz-runs/$naam"
  mkdir -p "$werk/corpus" "$werk/findings"
  echo "== $naam: ${seconden}s" >&2
  local status=0
  "$bin" -max_total_time="$seconden" -max_len="$max_len" -timeout=25 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$werk/findings/" "$werk/corpus" "$corpus" \
    >"$werk/log.txt" 2>&1 || status=$?
  grep -a -E "^stat::number_of_executed_units|^stat::new_units_added" "$werk/log.txt" | sed "s/^/   /" >&2 || true
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$werk/findings")" ]; then
    echo "   FOUND: see $werk/log.txt and $werk/findings/" >&2
    return 1
  fi
}

case "${1:-}" in
  --list) bouw; cut -d: -f1 "$build/fuzz-targets.txt" | sed 's/^fuzz_//' | grep . ;;
  --all)
    [ $# -eq 2 ] || usage
    bouw
    mislukt=0
    for naam in $(cut -d: -f1 "$build/fuzz-targets.txt" | sed 's/^fuzz_//' | grep .); do
      run "$naam" "$2" || mislukt=1
    done
    exit $mislukt ;;
  ""|-*) usage ;;
  *) [ $# -eq 2 ] || usage; bouw; run "$1" "$2" ;;
esac
