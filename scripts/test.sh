#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Xvfb: once in a
# plain Release build (GCC, -O3) and once with AddressSanitizer and
# UndefinedBehaviorSanitizer. A third build with clang compiles every library,
# program, benchmark and fuzzing target without running anything, so that
# neither compiler's build can break unnoticed. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Windows open on a virtual display; no accessibility bus is there to talk to.
export NO_AT_BRIDGE=1
export GTK_A11Y=none
run_tests() {
  xvfb-run -a -s "-screen 0 1600x1200x24" ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)"
}

bash scripts/build.sh build -DCURVIX_WERROR=ON
run_tests build

bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVIX_SANITIZE=ON -DCURVIX_BENCH=OFF \
  -DCURVIX_WERROR=ON
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests build-sanitize

CC=clang CXX=clang++ bash scripts/build.sh build-clang -DCURVIX_FUZZ=ON -DCURVIX_TESTS=OFF -DCURVIX_WERROR=ON
