#!/usr/bin/env bash
# The browser build under node and the desktop build play the same headless autoplay run (seed and
# seconds alike) and must leave the same save behind, entry for entry. Values that are moments of the
# calendar clock (the chests' last-seen time) are the machine's time at the end of the run, so only
# their keys are compared.
# Usage: same_dump_test.sh NATIVE_BRICKHAUL WEB_BRICKHAUL_JS [SEED SECONDS]
set -euo pipefail
native="$(realpath "$1")"
web="$(realpath "$2")"
seed="${3:-7}"
seconds="${4:-120}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/native" "$work/web"

"$native" --headless --autoplay --seed "$seed" --seconds "$seconds" --save "$work/native/save.db" >/dev/null
# A dump with the calendar moments ("2026-12-24T22:23:11.51+00:00") blanked out.
dump_without_moments() {
    sed -E 's/\t[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.]+[+-][0-9:]+$/\t(a moment)/'
}

"$native" store dump --save "$work/native/save.db" | dump_without_moments >"$work/native.dump"
# The web build keeps its save in the folder node runs it in.
(cd "$work/web" && node "$web" --headless --autoplay --seed "$seed" --seconds "$seconds" >/dev/null &&
    node "$web" store dump | dump_without_moments >"$work/web.dump")

if [ ! -s "$work/native.dump" ]; then
    echo "same_dump_test: the desktop run saved nothing" >&2
    exit 1
fi
if ! diff -u "$work/native.dump" "$work/web.dump"; then
    echo "same_dump_test: the browser build's save differs from the desktop build's (seed $seed, $seconds s)" >&2
    exit 1
fi
echo "same_dump_test: both builds saved the same $(wc -l <"$work/native.dump") entries (seed $seed, $seconds s)"
