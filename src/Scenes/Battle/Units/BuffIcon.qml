import QtQuick
import Kit

Picture {
    id: buffImage

    readonly property bool raised: source.startsWith("Battle/Raised")
    readonly property bool lowered: source.startsWith("Battle/Lowered")

    objectName: "buffIcon"
    width: 64
    height: width

    Carries { type: "BuffPrefab" }

    NumberAnimation on scale { from: 2; to: 1; duration: 240; easing.type: Easing.OutBack }

    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: -Theme.edge }
        width: 28
        height: width
        radius: width / 2
        color: buffImage.raised ? Theme.health : Theme.danger
        visible: buffImage.raised || buffImage.lowered

        Rectangle { anchors.centerIn: parent; width: 18; height: 4; color: Theme.well }
        Rectangle { anchors.centerIn: parent; width: 4; height: 18; color: Theme.well; visible: buffImage.raised }
    }
}
