# Device notifications reach a listener on a private bus.
exec dbus-run-session -- bash "$(dirname "$0")/Step.bash" "$1" "NotificationStep.*"
