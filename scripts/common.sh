# Sourced by the other scripts: moves to the top of the tree, installs packages, builds presets.
# shellcheck shell=bash
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

toolchain=(g++ cmake ninja-build)

# Installs those of the given Debian packages that are missing.
need() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt-get here: make sure that you have what Debian calls $*." >&2
    return
  fi

  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | sort -u) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed: ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# Runs a command and shows its output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || {
    echo "$output" >&2
    return 1
  }
}

# Builds a CMake preset into build/<preset>. Further arguments go to the configure step.
build() {
  echo "Building in build/$1" >&2
  quietly cmake --preset "$@"
  quietly cmake --build --preset "$1"
}
