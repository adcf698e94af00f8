#!/usr/bin/env bash
# Tells whether a display is there for the programs' windows: silent with exit
# code 0 when one is, otherwise one line on standard error and exit code 1, in
# place of the toolkit's own failure trace.
set -uo pipefail

# A Wayland compositor keeps its socket at WAYLAND_DISPLAY, a full path or a
# name in XDG_RUNTIME_DIR.
compositor_socket_there() {
  local socket=${WAYLAND_DISPLAY:-}
  [[ -n $socket ]] || return 1
  if [[ $socket != /* ]]; then
    [[ -n ${XDG_RUNTIME_DIR:-} ]] || return 1
    socket=$XDG_RUNTIME_DIR/$socket
  fi
  [[ -S $socket ]]
}

x_server_answers() {
  [[ -n ${DISPLAY:-} ]] && timeout 10 xdpyinfo >/dev/null 2>&1
}

if compositor_socket_there || x_server_answers; then
  exit 0
fi

tried=()
[[ -n ${WAYLAND_DISPLAY:-} ]] && tried+=("WAYLAND_DISPLAY=$WAYLAND_DISPLAY")
[[ -n ${DISPLAY:-} ]] && tried+=("DISPLAY=$DISPLAY")
if ((${#tried[@]} == 0)); then
  echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set; start this from a desktop session." >&2
elif [[ -n ${DISPLAY:-} ]] && ! command -v xdpyinfo >/dev/null; then
  echo "No display check possible: xdpyinfo is missing (run scripts/install-deps.sh as root)." >&2
else
  places=${tried[0]}
  ((${#tried[@]} == 2)) && places+=" or ${tried[1]}"
  echo "No display: no display server answers at $places." >&2
fi
exit 1
