# Runs exactly one step of a system test: bash Step.bash BIN NAME. A filter that matches nothing must not pass.
set -euo pipefail
report=$("$1/vessalin-tests" --gtest_filter="$2" 2>&1) && [[ $report == *"PASSED  ] 1 test."* ]] && exit
echo "$report"
exit 1
