import QtQuick
import QtQuick.Layouts
import Kit

Surface {
    id: tab

    property string scene
    property alias icon: picture.source

    flat: true
    Layout.fillWidth: true

    Accessible.role: Accessible.PageTab

    Carries { type: "RitualTab"; property string scene: tab.scene }

    Picture {
        id: picture
        anchors { top: parent.top; topMargin: Theme.smallGap; horizontalCenter: parent.horizontalCenter }
        width: 68
        height: width
    }

    Caption {
        anchors { bottom: parent.bottom; bottomMargin: Theme.smallGap; horizontalCenter: parent.horizontalCenter }
        color: tab.selected ? Theme.heading : Theme.muted
        font.bold: tab.selected
        text: tab.text
        Accessible.ignored: true
    }
}
