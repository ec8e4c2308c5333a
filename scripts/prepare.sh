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

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "Installing ${missing[*]} needs root: run this as root, or as a user with sudo"
      exit 1
    fi
    as_root=(sudo)
    # Asked now, before the long quiet step, and not between its lines.
    say "Installing what packages.txt lists needs root: sudo may ask for your password"
    sudo -v
  fi
  # apt and dpkg print a few lines for every package; they go to a file that is shown only when they fail, and a
  # terminal sees a count of the packages set up.
  local log line count=0
  log=$(mktemp "${TMPDIR:-/tmp}/velmora-packages.XXXXXX")
  say "Installing ${missing[*]}, with what they need: a minute or two"
  if ! {
    "${as_root[@]}" apt-get update -qq &&
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  } 2>&1 | while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line == "Setting up "* && -t 2 ]]; then printf '\r    %d packages set up' $((++count)) >&2; fi
  done; then
    [[ ! -t 2 ]] || echo >&2
    tail -n 20 "$log" >&2
    say "Installing failed; the whole output is in $log"
    exit 1
  fi
  [[ ! -t 2 ]] || echo >&2
  rm -f "$log"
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
