#!/usr/bin/env bash
# Runs each fuzz target for a while on a scratch copy of its seeds, then prints how many
# inputs it ran and the coverage it reached. Stops at the first target that finds a fault,
# with the input that shows it.
#   fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}

# target, its dictionary, extra options. The number syntax gets room for texts past the
# 4932 digits where the digits stop fitting the type.
targets=(
  "number_syntax fuzz/number.dict -max_len=8192"
  "draw_command fuzz/draw_command.dict -timeout=10"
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
    grep -E -A4 '^(number syntax|draw command):' "$log" | cut -c1-300 || true
    grep -E 'ERROR|runtime error|Test unit written to' "$log" | head -5 || true
    echo "A fault: the whole log is $log. Run the input again with"
    echo "  $build/fuzz/${name}_fuzzer <the file written above>"
    exit 1
  fi
  grep -E '^#[0-9]+ +(INITED|DONE)' "$log"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log"
done
