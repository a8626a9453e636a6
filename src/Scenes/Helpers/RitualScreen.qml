import QtQuick
import QtQuick.Layouts
import Kit
import Game

// The frame of every ritual: the tabs, a stage for what is chosen, the figures, the tiles and the way to confirm.
GameScreen {
    id: screen

    property string sceneControllerType
    property string selectionControllerType
    property string icon
    property alias hint: descriptionText.text
    property alias stage: stageHolder.data
    // Further RitualFigures, between the gold and the cost.
    property alias figures: figureHolder.data
    // Covers the tiles.
    property alias gridOverlay: gridHolder.data
    property alias emptyText: grid.emptyText
    property alias showsCost: cost.visible
    readonly property alias goldText: gold.value
    readonly property alias costText: cost.value

    music: "Home"
    veiled: false

    Carries { id: sceneController; type: screen.sceneControllerType }
    Carries { id: selectionController; type: screen.selectionControllerType }

    // A firm ground for the tiles.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height - column.y - strip.y - strip.height / 2
        color: Theme.scrim
    }

    ColumnLayout {
        id: column
        anchors.fill: screen.body
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.smallGap

            RitualTab { id: vessalinTab; text: "Vessalin"; icon: "Icons/Ritual"; scene: "VessalinScene" }
            RitualTab { id: evolveTab; text: "Evolve"; icon: "Rituals/Evolve"; scene: "EvolveScene" }
            RitualTab { id: empowerTab; text: "Empower"; icon: "Icons/Crystal"; scene: "EmpowerScene" }
            RitualTab { id: addSkillsTab; text: "Add Skill"; icon: "Icons/Skill"; scene: "AddSkillsScene" }
            RitualTab { id: dismissTab; text: "Dismiss"; icon: "Icons/Dismiss"; scene: "DismissScene" }
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: descriptionText.implicitWidth + 2 * Theme.margin
            implicitHeight: 56
            radius: height / 2
            color: Theme.scrim

            Caption { id: descriptionText; anchors.centerIn: parent; color: Theme.text }
        }

        Item { id: stageHolder; Layout.fillWidth: true; Layout.preferredHeight: 480 }

        Panel {
            id: strip
            Layout.fillWidth: true
            implicitHeight: 76

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: 0

                RitualFigure { id: gold; icon: "Icons/Gold" }
                Item { Layout.fillWidth: true }
                Row { id: figureHolder; spacing: Theme.margin }
                RitualFigure { id: cost; Layout.leftMargin: 2 * Theme.gap; name: "Cost" }
            }
        }

        Item {
            id: gridHolder
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors { centerIn: parent; verticalCenterOffset: Theme.touch }
                width: 400
                height: width
                source: screen.icon
                opacity: 0.1
                visible: grid.count > 0 && grid.contentHeight < parent.height / 2
            }

            RecycledGrid { id: grid; anchors.fill: parent; columns: 5; cellPrefab: SelectorButton {} }
        }

        RowLayout {
            spacing: Theme.gap

            Dropdown {
                id: sortDropdown
                title: "Sort"
                options: ["Lowest level first", "Highest level first", "Rarest first", "Commonest first"]
                value: -1
                text: value < 0 ? "Sort by…" : options[value]

                Carries { type: "SelectorSortDropdown" }
            }

            Button {
                id: okButton
                Layout.fillWidth: true
                text: "OK"
                primary: true
                enabled: false

                Carries { type: "OKButton" }
            }
        }
    }

    // Made the first time that a selection is confirmed.
    Component {
        id: ritualDialog

        RitualConfirmationDialog { objectName: "ritualDialog"; icon: screen.icon }
    }
}
