import QtQuick
import Kit

Item {
    Carries { type: "Probe" }
}
