#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for the given number of
# seconds (30 by default), starting from the seeds in fuzz/seeds/<target> and the corpus the
# long runs kept in fuzz/corpus/<target>; what a run adds stays in build/fuzz/corpus/<target>.
# Fails at the first crash, sanitizer report or broken invariant; the input that did it is
# left in build/fuzz/artifacts/. Prints a line per target with the inputs it ran.
#
# Usage: scripts/fuzz.sh [-j N] [--nice-build] [SECONDS]
#   -j N          jobs for the build (ninja's default otherwise)
#   --nice-build  builds at a low priority, for a build beside other work (the runs are not)
set -euo pipefail
cd "$(dirname "$0")/.."

build_jobs=()
build_nice=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) build_jobs=(-j "$2"); shift 2 ;;
    -j*) build_jobs=(-j "${1#-j}"); shift ;;
    --nice-build) build_nice=(nice -n 10); shift ;;
    *) break ;;
  esac
done
seconds="${1:-30}"
# Every target of fuzz/CMakeLists.txt.
targets=(
  reward_token_fuzz level_string_fuzz content_source_payload_fuzz
  ab_test_data_fuzz analytics_data_fuzz cloud_account_store_fuzz core_game_play_data_fuzz
  economy_records_fuzz input_replay_fuzz local_backend_fuzz http_wire_fuzz notifications_fuzz
  platform_settings_fuzz player_prefs_fuzz remote_config_fuzz remote_values_fuzz
  reward_data_fuzz sdk_init_record_fuzz tracker_queue_fuzz tracker_reply_fuzz area_data_fuzz
  purchase_records_fuzz daily_features_fuzz feature_configs_fuzz meta_records_fuzz
  game_flow_records_fuzz batch_journal_fuzz event_kit_fuzz
  merge_mania_fuzz dog_rescue_fuzz pool_party_fuzz food_truck_fuzz wave_rush_fuzz
  hot_plate_fuzz treasure_hunt_fuzz balloon_rise_fuzz slot_machine_fuzz dice_roll_fuzz tile_breaker_fuzz
  leaderboard_fuzz term_file_fuzz json_reader_fuzz
)

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMZ_FUZZ=ON
"${build_nice[@]}" cmake --build "$build" "${build_jobs[@]}" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  inputs=("fuzz/seeds/$target")
  if [ -d "fuzz/corpus/$target" ]; then inputs+=("fuzz/corpus/$target"); fi
  log="$build/$target.log"
  echo "fuzzing $target for ${seconds} s"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" "${inputs[@]}" \
    2>&1 | tee "$log"
  runs="$(sed -n -E 's/^stat::number_of_executed_(runs|units): *//p' "$log")"
  echo "fuzz: $target: ${runs:-?} inputs in ${seconds} s, no failure"
done
