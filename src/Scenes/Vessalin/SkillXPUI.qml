import QtQuick
import QtQuick.Layouts
import Kit

Panel {
    objectName: "skillRow"
    height: 200

    Carries { type: "SkillXPUI" }

    GridLayout {
        anchors { fill: parent; margins: Theme.gap }
        columns: 2

        Heading { id: skillNameText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }
        Label { id: levelText; Layout.alignment: Qt.AlignRight; color: Theme.gold; font.bold: true }
        Bar { id: xpSlider; Layout.columnSpan: 2; Layout.fillWidth: true; implicitHeight: 32; fillColor: Theme.skill }
        Caption { text: "To next level" }
        Caption { id: xpLeftText; Layout.alignment: Qt.AlignRight; color: Theme.text }
    }
}
