import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    implicitHeight: 210

    Carries { type: "ProfileCharacterView" }

    Heading {
        id: characterLevelText
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        font.pixelSize: Theme.buttonSize
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }

        ProfileStat { id: hpText; name: "HP" }
        ProfileStat { id: atkText; name: "ATK" }
        ProfileStat { id: defText; name: "DEF" }
        ProfileStat { id: wisText; name: "WIS" }
        ProfileStat { id: agiText; name: "AGI" }
    }
}
