# Music and effects reach a real sound server, and the client does without one.
set -euo pipefail
tests=$1/vessalin-tests
HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR=$HOME PULSE_SERVER=unix:$HOME/sound DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/no-bus
unset XDG_CONFIG_HOME DISPLAY

"$tests" --gtest_filter=SoundStep.NeedsNoDevice

pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-level=error --load="module-null-sink norewinds=1" \
    --load="module-native-protocol-unix socket=$HOME/sound auth-anonymous=1" &
timeout 30 bash -c 'until pactl info &>/dev/null; do sleep 0.05; done'
"$tests" --gtest_filter=SoundStep.IsHeardAndFollowsTheSwitches
