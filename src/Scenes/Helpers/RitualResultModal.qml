import QtQuick
import QtQuick.Layouts
import Kit

// A ritual's outcome: its `emblem` springs up before turning rays, above the lines declared inside.
Modal {
    id: modal

    property alias emblem: emblemHolder.data
    property color rayColor: Theme.gold
    property real emblemHeight: 280
    readonly property alias continueButton: continueButton
    default property alias lines: lineHolder.data

    objectName: "resultModal"
    visible: false

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: modal.emblemHeight + 2 * Theme.margin

        Picture {
            anchors.centerIn: parent
            width: modal.emblemHeight * 1.9
            height: width
            source: "Rituals/Rays"
            color: modal.rayColor
            opacity: 0.55

            NumberAnimation on rotation { running: modal.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
        }

        Item {
            id: emblemHolder
            anchors { fill: parent; margins: Theme.margin }

            NumberAnimation on scale { running: modal.visible; from: 0.2; to: 1; duration: 600; easing.type: Easing.OutBack }
        }
    }

    ColumnLayout {
        id: lineHolder
        Layout.fillWidth: true
        spacing: Theme.gap
    }

    Button {
        id: continueButton
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 440
        text: "Continue"
        primary: true
    }
}
