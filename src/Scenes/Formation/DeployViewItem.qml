import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    objectName: "deployRow"
    height: portrait.height + 2 * Theme.gap
    highlighted: deployedImage.visible

    Carries { type: "DeployViewItem" }

    CharacterPortrait {
        id: portrait
        x: Theme.gap
        y: Theme.gap
        width: 204
        height: 272

        Picture {
            id: deployedImage
            anchors { horizontalCenter: parent.right; top: parent.top; margins: -Theme.smallGap; horizontalCenterOffset: -Theme.gap }
            width: 76
            height: width
            source: "Brigade/Deployed"
            visible: false
        }
    }

    GridLayout {
        anchors { left: portrait.right; right: assignButton.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        columns: 2
        rowSpacing: 6

        Heading { id: characterNameText; Layout.columnSpan: 2; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }
        Caption { text: "Level" }
        Caption { id: levelText; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; color: Theme.text }
        Caption { text: "Health" }
        Caption { id: currentHPText; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; color: Theme.text }
        Bar { id: healthSlider; Layout.columnSpan: 2; Layout.fillWidth: true; fillColor: Theme.health }
        Caption { text: "To next level" }
        Caption { id: xpleftText; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; color: Theme.text }
        Bar { id: experienceSlider; Layout.columnSpan: 2; Layout.fillWidth: true }
    }

    Surface {
        id: assignButton
        anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 180
        height: 200
        text: deployedImage.visible ? "In front" : "Deploy"
        enabled: false

        Picture {
            id: assignImage
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: Theme.gap }
            width: 104
            height: width
            source: "Brigade/Deploy"
        }

        Heading {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap; bottomMargin: 18 }
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.smallSize
            text: assignButton.text
            Accessible.ignored: true
        }
    }
}
