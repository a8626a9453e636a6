import QtQuick
import QtQuick.Layouts
import Kit
import Game

RitualResultModal {
    component Bonus: Panel {
        property alias text: caption.text

        Layout.fillWidth: true
        implicitHeight: 96

        Heading {
            id: caption
            anchors { fill: parent; margins: Theme.smallGap }
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.buttonSize
        }
    }

    title: "Evolved"
    emblemHeight: 400
    emblem: CharacterPortrait { id: portrait; anchors.centerIn: parent; width: 300; height: 400 }

    Carries { type: "EvolveResultModal"; property real globalDelay: 1 }

    Bonus {
        id: bigBonus
        text: "Full-level seed: great bonus"
        highlighted: true
        topColor: Theme.selectedTop
        bottomColor: Theme.selectedBottom
    }

    Bonus { id: smallBonus; text: "Evolution bonus" }

    Column { id: contentParent; Layout.fillWidth: true; leftPadding: 3 * Theme.margin }

    Component { id: statPrefab; StatUIPrefab { width: contentParent.width - 2 * contentParent.leftPadding } }
}
