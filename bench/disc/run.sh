#!/usr/bin/env bash
# lumo check on 1,000 chained menus of 20 buttons against its floor; the row
# goes into bench/README.md between the disc markers.
#   bash bench/disc/run.sh [--short]     (20 runs, or 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=20
[ "${1:-}" = "--short" ] && runs=3
cd "$root"
cmake --preset native >/dev/null
cmake --build --preset native --target lumo_check_bench >/dev/null
row=$(build/native/bench/disc/lumo_check_bench --runs "$runs")
stamp="Measured $(date -u '+%Y-%m-%d %H:%M') UTC on $(nproc) CPUs, native build (RelWithDebInfo); $runs run(s) of each, check and floor alternating, in one process, the files in the page cache. Median (min–max)."
table=$(printf '%s\n\n| Figure | lumo check | Floor | Ratio | Target | Met |\n|---|---|---|---|---|---|\n%s\n' "$stamp" "$row")
TABLE="$table" python3 - "$root/bench/README.md" <<'PY'
import os, re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
new = "<!-- disc bench begin -->\n" + os.environ["TABLE"] + "\n<!-- disc bench end -->"
text = re.sub(r"<!-- disc bench begin -->.*?<!-- disc bench end -->", lambda m: new, text, flags=re.S)
open(path, "w", encoding="utf-8").write(text)
PY
echo "$row"
