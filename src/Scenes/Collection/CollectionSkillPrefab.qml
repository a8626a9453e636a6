import QtQuick
import QtQuick.Layouts
import Kit

Panel {
    objectName: "skillRow"
    implicitHeight: 290

    Carries { type: "CollectionSkillPrefab" }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }

        Heading { id: skillNameText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }

        Paragraph {
            id: skillDescText
            Layout.fillWidth: true
            Layout.fillHeight: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallSize
        }

        Caption { id: skillChanceText; Layout.fillWidth: true; color: Theme.gold }
    }
}
