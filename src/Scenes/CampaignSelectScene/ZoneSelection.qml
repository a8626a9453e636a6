import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    visible: false

    Carries { type: "ZoneSelection" }

    Picture { id: areaImage; Layout.fillWidth: true; implicitHeight: 440; fillMode: Picture.Cover; radius: Theme.corner }
    Dropdown { id: zoneDropdown; Layout.fillWidth: true; title: "Zone" }
    Caption { text: "Enemies" }

    ScrollView {
        Layout.fillWidth: true
        implicitHeight: 220
        horizontal: true
        emptyText: "The scouts have nothing to report."

        Row { id: contentTransform; spacing: Theme.smallGap }
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Cancel" }
        Button { id: startButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Prepare"; primary: true }
    }

    Component { id: enemyFacePrefab; ZoomedHead { objectName: "enemyFace"; width: 172; height: 220; source: "Icons/Question" } }
}
