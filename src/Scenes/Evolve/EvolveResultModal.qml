import QtQuick
import QtQuick.Layouts
import Kit
import Game

RitualResultModal {
    title: "Evolved"
    emblemHeight: 400
    emblem: CharacterPortrait { id: portrait; anchors.centerIn: parent; width: 300; height: 400 }

    Carries { type: "EvolveResultModal"; property real globalDelay: 1 }

    EvolveBonus {
        id: bigBonus
        text: "Full-level seed: great bonus"
        highlighted: true
        topColor: Theme.selectedTop
        bottomColor: Theme.selectedBottom
    }

    EvolveBonus { id: smallBonus; text: "Evolution bonus" }

    Column { id: contentParent; Layout.fillWidth: true; leftPadding: 3 * Theme.margin }

    Component { id: statPrefab; StatUIPrefab { width: contentParent.width - 2 * contentParent.leftPadding } }
}
