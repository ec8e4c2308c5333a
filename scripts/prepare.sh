# Shared by ./run, ./test and .ci/run: installs what is missing, and builds. Sourced from the checkout's root.

say() { printf '==> %s\n' "$*" >&2; }

install_packages() {
  local package missing=()
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: make sure that you have what packages.txt lists"
    return
  fi
  while read -r package; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done < <(grep -Ev '^(#|$)' packages.txt)
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER PRESET [TARGET...]: a folder that is already configured keeps its preset.
build() {
  local folder=$1 preset=$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    say "Configuring $folder/ (the first build takes several minutes)"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
  fi
  say "Building"
  cmake --build "$folder" --parallel "$(nproc)" ${1:+--target} "$@" >&2
}
