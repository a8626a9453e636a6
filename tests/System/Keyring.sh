# Secrets survive a restart through a real keyring; without one they are forgotten, and never lie in a plain file.
set -euo pipefail
export bin=$1 step=$(dirname "$0")/Step.bash
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR=$HOME XDG_CURRENT_DESKTOP=GNOME
unset XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY

with_keyring() {
    dbus-run-session -- bash -ec '
        echo -n passphrase | gnome-keyring-daemon --unlock --components=secrets >/dev/null
        bash "$step" "$bin" "KeyringStep.$0"' "$1"
}

without_keyring() {
    DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/no-bus bash "$step" "$bin" "KeyringStep.$1"
}

without_keyring Store
without_keyring FindNothing
with_keyring Store
with_keyring FindStored

if grep -r keyring-secret "$HOME"; then
    echo "A secret lies in a plain file."
    exit 1
fi
