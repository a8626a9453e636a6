import QtQuick
import Kit
import Game

// The spawn amid its circling seeds.
TapArea {
    id: ring

    readonly property alias spawnView: spawn
    readonly property real radiusX: 410
    readonly property real radiusY: 160

    anchors.fill: parent
    dragAxes: Qt.Horizontal
    audible: false

    Accessible.role: Accessible.List

    Carries {
        type: "SeedRing"
        property real radiusX: ring.radiusX
        property real radiusY: ring.radiusY
        // Slow enough to tap a slot.
        property real rotationSpeed: 0.2
        // The first slots start in front.
        property real rotationOffset: -Math.PI * 0.9
    }

    Rectangle {
        anchors.centerIn: parent
        z: -1
        width: 2 * ring.radiusX
        height: width
        radius: width / 2
        color: Theme.shade
        border { width: 3 * Theme.edge; color: Theme.gold }
        opacity: 0.6
        antialiasing: true
        transform: Scale { origin.y: ring.radiusX; yScale: ring.radiusY / ring.radiusX }
    }

    SpawnView {
        id: spawn
        objectName: "spawnView"
        // High enough that the slots passing in front clear its foot.
        anchors { centerIn: parent; verticalCenterOffset: -100 }
        dragAxes: Qt.Horizontal
        reportsTo: ring
    }

    Component { id: slotPrefab; SeedSlotView { dragAxes: Qt.Horizontal; reportsTo: ring } }
}
