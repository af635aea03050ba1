#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Orvan, builds it, and then either starts Orvan or runs every
# test. Run as root from the repository:
#
#   bash tools/bootstrap.sh run       # install, build and start the desktop program orvan
#   bash tools/bootstrap.sh test      # install, build and run every test, then the fuzz step
#   bash tools/bootstrap.sh sanitize  # every test under AddressSanitizer and UBSanitizer
#
# The build goes to ./build (override with ORVAN_BUILD_DIR). The desktop program needs a display
# (X11 or Wayland). LibreOffice Writer, when installed, opens the running report; without it the
# desktop's default application for RTF files does.
#
# The fuzz step of `test` builds the core libraries (no widgets) and the fuzz target of every reader
# with clang and -fsanitize=fuzzer,address,undefined into ./build-fuzz (ORVAN_FUZZ_BUILD_DIR) and
# runs each target a fixed number of times from a fixed seed (tools/fuzz.sh runs them longer).
# `sanitize` builds everything with g++ and -fsanitize=address,undefined into ./build-sanitize
# (ORVAN_SANITIZE_BUILD_DIR) and runs every test.
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test|sanitize) ;;
  *) echo "usage: bash tools/bootstrap.sh run|test|sanitize" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
build=${ORVAN_BUILD_DIR:-build}

# qt6-svg-dev renders the application icon at build time; librsvg2-bin draws saved SVG files in
# the tests, to compare them with the drawing; desktop-file-utils, appstream and
# groff-base check the installation (install_test); dpkg-dev and file let `cpack -G DEB` compute
# the package's dependencies from the shared libraries.
packages=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev fonts-liberation fonts-symbola
  libgif-dev poppler-utils librsvg2-bin
  libboost-math-dev libeigen3-dev
  locales
  desktop-file-utils appstream groff-base
  dpkg-dev file
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ "$mode" = sanitize ]; then
  build=${ORVAN_SANITIZE_BUILD_DIR:-build-sanitize}
  flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DORVAN_BUILD_TESTS=ON -DORVAN_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
  cmake --build "$build" -j "$(nproc)"
  # Leaks of the desktop libraries (fontconfig, Qt's platform plugin) are not Orvan's; the fuzz
  # step checks the core for leaks.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
  exit 0
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DORVAN_BUILD_TESTS=ON -DORVAN_BUILD_BENCHMARKS=ON

if [ "$mode" = test ]; then
  cmake --build "$build" -j "$(nproc)"
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
  # The fuzz step: every reader's fuzz target under the sanitizers, a fixed number of runs each.
  # Without clang the same entry points ran over their seeds above (the fuzz_*_seeds tests).
  if command -v clang++ >/dev/null; then
    fuzz_build=${ORVAN_FUZZ_BUILD_DIR:-build-fuzz}
    begin=$SECONDS
    cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DCMAKE_CXX_COMPILER=clang++ -DORVAN_FUZZ=ON
    # Only the fuzzers and what they link (not the programs, tools and documents of the build).
    mapfile -t fuzzers < <(cut -d: -f1 "$fuzz_build/fuzz-targets.txt" | grep -v '^$')
    cmake --build "$fuzz_build" -j "$(nproc)" --target "${fuzzers[@]}"
    ctest --test-dir "$fuzz_build" --output-on-failure -j "$(nproc)"
    echo "fuzz step: $((SECONDS - begin)) s" >&2
  else
    echo "clang++ is missing: the fuzz step is skipped (the seed corpora ran as tests)" >&2
  fi
else
  cmake --build "$build" -j "$(nproc)" --target orvan orvan-cli
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "orvan is built ($build/app/orvan), but there is no display to start it on." >&2
    echo "Start it from a desktop session, or under Xvfb: xvfb-run -a $build/app/orvan" >&2
    exit 1
  fi
  exec "$build/app/orvan"
fi
