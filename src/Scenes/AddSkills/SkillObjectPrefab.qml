import QtQuick
import Kit

TapArea {
    id: tile

    property alias highlighted: face.highlighted

    text: skillNameText.text
    width: 330
    height: Theme.touch
    visible: false

    Carries { type: "SkillObjectPrefab" }

    Panel { id: face; anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        radius: Theme.corner
        color: tile.selected ? Theme.blackout : Theme.shade
        border { width: tile.selected ? 2 * Theme.edge : 0; color: Theme.danger }
        visible: tile.selected || tile.pressed
    }

    Column {
        anchors { left: parent.left; right: parent.right; margins: Theme.smallGap; verticalCenter: parent.verticalCenter }
        spacing: Theme.smallGap / 2

        Label {
            id: skillNameText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: tile.selected ? Theme.dangerText : Theme.heading
            font { bold: true; strikeout: tile.selected }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallSize
            Accessible.ignored: true
        }

        Caption { id: levelText; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
}
