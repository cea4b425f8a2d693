#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs each fuzz target for a while on a scratch copy of its seeds, then prints how many
# inputs it ran and the coverage it reached; for a target that finds a fault, the fault and
# the input that shows it instead, and the script fails once all have run.
#   fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
faults=0

# target, its dictionary, extra options. The number syntax gets room for texts past the
# 4932 digits where the digits stop fitting the type; a table value, two numbers, far less.
targets=(
  "number_syntax fuzz/number.dict -max_len=8192 -timeout=10"
  "draw_command fuzz/draw_command.dict -timeout=10"
  "table_value fuzz/table_value.dict -max_len=256 -timeout=10"
  "spoken_numbers fuzz/spoken_numbers.dict -timeout=10"
  "explore_base fuzz/number.dict -timeout=10"
)

for entry in "${targets[@]}"; do
  read -r name dict options <<<"$entry"
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  log="$build/$name.log"
  mkdir -p "$corpus" "$artifacts"
  cp fuzz/corpus/"$name"/* "$corpus"/
  echo "== ${name}_fuzzer: ${seconds} s"
  if ! "$build/fuzz/${name}_fuzzer" "$corpus" -dict="$dict" $options \
      -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1; then
    grep -E -A3 '^(number syntax|draw command|table value|spoken numbers|explore base):' "$log" | grep -vE '^(==|--$| +#)' | cut -c1-300 || true
    grep -E -m1 'runtime error|ERROR: [A-Za-z]+Sanitizer|ERROR: libFuzzer' "$log" || true
    grep -E 'Test unit written to' "$log" || true
    echo "A fault: the whole log is $log. Run the input again with"
    echo "  $build/fuzz/${name}_fuzzer <the file written above>"
    faults=$((faults + 1))
    continue
  fi
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' "$log"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log"
done
[ "$faults" -eq 0 ]
