#!/bin/sh
# Opens and launches a subject of 1,000, 10,000 and 100,000 phrases (recordings
# of 8,000 bytes each, and 1,000 phrases with recordings of 100,000 bytes) and
# prints each run's time and peak memory.
#   bench/big_subject/run.sh <build folder> [scratch folder]
set -eu
build=${1:?usage: run.sh <build folder> [scratch folder]}
scratch=${2:-${TMPDIR:-/tmp}/big-subject-bench}
program="$build/bench/big_subject/bench_big_subject"
cmake --build "$build" --target bench_big_subject >/dev/null
# A private runtime folder, so the bench never touches a real user's files.
mkdir -p "$scratch-runtime" && chmod 700 "$scratch-runtime"
export XDG_RUNTIME_DIR="$scratch-runtime"
for set in "1000 8000" "10000 8000" "100000 8000" "1000 100000"; do
  set -- $set
  "$program" make "$scratch" "$1" "$2"
  for run in 1 2 3; do "$program" open "$scratch"; done
  for run in 1 2 3; do "$program" launch "$scratch" | tail -n 1; done
done
rm -rf "$scratch" "$scratch-runtime"
