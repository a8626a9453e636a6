import QtQuick
import QtQuick.Layouts
import Kit

Panel {
    implicitHeight: 330

    Carries { type: "SkillPrefab" }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.smallGap / 2

        RowLayout {
            Heading { id: skillNameText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }
            Label { id: procText; color: Theme.gold; font.pixelSize: Theme.smallSize }
        }

        Paragraph {
            id: skillDescText
            Layout.fillWidth: true
            Layout.fillHeight: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallSize
        }

        RowLayout {
            spacing: Theme.gap

            Label { id: skillLevelText; font.pixelSize: Theme.smallSize }
            Bar { id: skillXpSlider; Layout.fillWidth: true; fillColor: Theme.skill }
            Caption { id: skillXpLeftText }
        }
    }
}
