#!/usr/bin/env bash
# Runs the test programs as an unprivileged user, so that the tests of
# permissions (read-only directories and files, unreadable files), which
# root would pass through and therefore skip, really run. Creates the user
# (default kurvel-test) when it is missing; needs root for that.
#
#   scripts/as-user.sh [BOUWMAP]      (default build/test, as scripts/test.sh)
#
# Every test program of the core and the Qt tests (offscreen) run; a test that
# still skips is a failure here, unless its reason says that it runs in the
# privileged test run instead: this run exists so that every case runs in one
# of the two.
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bron="$(dirname "$hier")"
bouw="$(cd "${1:-${KURVEL_BUILD_DIR:-${bron}/build/test}}" && pwd)"
gebruiker="${KURVEL_TESTGEBRUIKER:-kurvel-test}"

if ((EUID != 0)); then
  echo "as-user: start dit script als root (het maakt de testgebruiker en wisselt naar die gebruiker)" >&2
  exit 1
fi
if ! id -u "$gebruiker" >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$gebruiker"
fi

programmas=()
for p in "$bouw"/tests/test_* "$bouw"/tests/qt/test_*; do
  [[ -x "$p" && -f "$p" ]] && programmas+=("$p")
done
if ((${#programmas[@]} == 0)); then
  echo "as-user: geen testprogramma's in ${bouw}/tests" >&2
  exit 1
fi

# A home, temporary and runtime directory of the user's own, removed after.
werk="$(mktemp -d /tmp/kurvel-als-gebruiker-XXXXXX)"
trap 'rm -rf "$werk"' EXIT
mkdir -p "$werk/home" "$werk/tmp" "$werk/run" "$werk/bin"
# The clone and its build may lie where the user cannot reach them (a private
# temporary directory, a home of 0700): the programs and the test data are
# copied into the work directory, and the tests told where the data is.
cp -a "${programmas[@]}" "$werk/bin/"
cp -a "${bron}/tests/data" "$werk/data"
chmod -R a+rX "$werk/bin" "$werk/data"
chmod 0700 "$werk/run"
chown -R "$gebruiker" "$werk/home" "$werk/tmp" "$werk/run"
chmod 0755 "$werk"

# The cases a log skipped, except those that say they run in the privileged
# test run (they need root, which this run gives up): every case must run in
# one of the two.
onverklaardOvergeslagen() {
  awk '/^\[ RUN      \]/ { reden = "" }
       /^\[  SKIPPED \] .* \(/ { if (reden !~ /privileged test run/) print $4; next }
       { reden = reden " " $0 }' "$1"
}

fout=0
for p in "${programmas[@]}"; do
  naam="$(basename "$p")"
  p="$werk/bin/$naam"
  log="$werk/${naam}.log"
  status=0
  runuser -u "$gebruiker" -- env -i PATH=/usr/bin:/bin HOME="$werk/home" TMPDIR="$werk/tmp" \
    XDG_RUNTIME_DIR="$werk/run" KURVEL_TESTDATA="$werk/data" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$p" >"$log" 2>&1 || status=$?
  if ((status != 0)); then
    echo "as-user: ${naam} faalt als ${gebruiker}:" >&2
    cat "$log" >&2
    fout=1
  elif [[ -n "$(onverklaardOvergeslagen "$log")" ]]; then
    echo "as-user: ${naam} slaat als ${gebruiker} tests over: $(onverklaardOvergeslagen "$log")" >&2
    cat "$log" >&2
    fout=1
  else
    echo "as-user: ${naam}: $(grep -E '^\[  PASSED  \]' "$log" || echo klaar)"
  fi
done
exit "$fout"
