import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    component Stat: Column {
        property alias name: nameText.text
        property alias text: valueText.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        Caption { id: nameText; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Label { id: valueText; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.bold: true }
    }

    implicitHeight: 210

    Carries { type: "ProfileCharacterView" }

    Heading {
        id: characterLevelText
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        font.pixelSize: Theme.buttonSize
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }

        Stat { id: hpText; name: "HP" }
        Stat { id: atkText; name: "ATK" }
        Stat { id: defText; name: "DEF" }
        Stat { id: wisText; name: "WIS" }
        Stat { id: agiText; name: "AGI" }
    }
}
