# Secrets, and so a sign-in, survive a restart through a real keyring; without one they are forgotten, and never lie
# in a plain file.
set -euo pipefail
export bin=$1 step=$(dirname "$0")/Step.bash
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR=$HOME XDG_CURRENT_DESKTOP=GNOME
unset XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY

with_keyring() {
    dbus-run-session -- bash -ec '
        echo -n passphrase | gnome-keyring-daemon --unlock --components=secrets >/dev/null
        bash "$step" "$bin" "$0"' "$1"
}

without_keyring() {
    DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/no-bus bash "$step" "$bin" "$1"
}

without_keyring KeyringStep.Store
without_keyring KeyringStep.FindNothing
without_keyring SessionStep.LastsOneRunWithoutAKeyring
with_keyring KeyringStep.Store
with_keyring KeyringStep.FindStored
with_keyring SessionStep.SurvivesARestart

if grep -r keyring-secret "$HOME"; then
    echo "A secret lies in a plain file."
    exit 1
fi
