# scripts/play in a real window, and its refusals.
set -euo pipefail
bin=$1
if [[ -z ${UNDER_XVFB:-} ]]; then
    UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' bash "$0" "$bin"
fi

root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus QT_QPA_PLATFORM=xcb
export VESSALIN_PRESET=$(basename "$(dirname "$bin")")

eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Waited in vain for: $*"; exit 1; }
        sleep 0.05
    done
}

refuses() {
    local expected=$1 said
    shift
    if said=$("$@" 2>&1) || [[ $said != *"$expected"* || $said == *$'\n'* ]]; then
        echo "Expected a failure with one line about '$expected', got: $said"
        exit 1
    fi
}

window() {
    xdotool search --onlyvisible --name '^Vessalin$'
}

# The banner's gold edge, in the band where it rests.
banner_shows() {
    xwd -silent -id "$(window)" | convert xwd:- -resize 1080x -crop 800x20+140+196 -fuzz 12% \
        -fill black +opaque '#d9b36a' -fill white -opaque '#d9b36a' -format '%[fx:mean > 0.04]' info: | grep -q 1
}

sandbox_was_pinged() {
    exec 3<>"/dev/tcp/127.0.0.1/$(<"$scratch/data/sandbox.port")"
    printf 'GET /api/control/requests HTTP/1.1\r\nHost: sandbox\r\n\r\n' >&3
    grep -q '"/ping"' <&3
}

refuses HTTPS "$bin/vessalin" --backend http://game.example/api
refuses "data folder" "$bin/vessalin" --backend https://game.example/api --data /dev/null/data
refuses display env -u DISPLAY "$bin/vessalin" --backend https://game.example/api --data "$scratch/data"

"$root/scripts/play" --data "$scratch/data" &
eventually window
eval "$(xdotool getwindowgeometry --shell "$(window)")"
((HEIGHT > WIDTH))
eventually sandbox_was_pinged
kill $!
eventually eval '! window >/dev/null'

"$root/scripts/play" --data "$scratch/data" --backend "http://127.0.0.1:1/api" &
eventually window
eventually banner_shows
