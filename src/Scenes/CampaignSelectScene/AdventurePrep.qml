import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    closable: true
    visible: false

    Carries { type: "AdventurePrep" }

    Picture { id: areaImage; Layout.fillWidth: true; implicitHeight: 440; fillMode: Picture.Cover; radius: Theme.corner }
    Caption { text: "Who marches?" }
    Dropdown { id: brigadeDropdown; Layout.fillWidth: true; title: "Brigade" }
    BrigadePreview { id: brigadeView; Layout.fillWidth: true; Layout.topMargin: Theme.gap; Layout.bottomMargin: Theme.gap }

    RowLayout {
        spacing: Theme.gap

        Button { id: bandButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Brigade"; icon: "Icons/Brigade" }
        Button { id: startButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Start"; icon: "Icons/Campaign"; primary: true }
    }
}
