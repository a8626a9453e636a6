import QtQuick
import Kit

// A spell on its way to the right: it gathers, then draws a tail as `progress` nears 1.
Item {
    id: missile

    property real progress: 0

    scale: Math.min(1, 3 * progress)

    Repeater {
        model: 6

        Picture {
            x: -width / 2 - index * 52 * missile.progress * missile.progress
            y: -height / 2
            width: 240 - index * 30
            height: width
            source: "Kit/Glow"
            color: Theme.skill
        }
    }

    Picture {
        anchors.centerIn: parent
        width: 130
        height: width
        source: "Battle/Rays"
    }

    Rectangle {
        anchors.centerIn: parent
        width: 44
        height: width
        radius: width / 2
        color: Theme.text
    }
}
