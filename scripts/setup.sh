#!/usr/bin/env bash
# Installs with apt-get the Debian packages of scripts/packages.txt that are
# not installed yet. Runs as root, or through sudo when that is available.
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lijst="${hier}/packages.txt"

mapfile -t pakketten < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$lijst" | grep -v '^$')

ontbrekend=()
for p in "${pakketten[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  if [[ "$status" != "install ok installed" ]]; then
    ontbrekend+=("$p")
  fi
done

if ((${#ontbrekend[@]} == 0)); then
  echo "setup: alle pakketten zijn aanwezig"
  exit 0
fi

als_root=()
if ((EUID != 0)); then
  if command -v sudo >/dev/null 2>&1; then
    als_root=(sudo)
  else
    echo "setup: nodig maar niet geïnstalleerd: ${ontbrekend[*]}" >&2
    echo "setup: start dit script als root (of installeer sudo)" >&2
    exit 1
  fi
fi

echo "setup: installeren: ${ontbrekend[*]}"
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update
"${als_root[@]}" apt-get install -y --no-install-recommends "${ontbrekend[@]}"
