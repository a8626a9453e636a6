import QtQuick
import Kit

// A ribbon that fades out at both ends. Bind its id as a Ref<SkillBanner>.
Item {
    id: ribbon

    height: 112
    opacity: skillNameText.text.trim() === "" ? 0 : 1
    onVisibleChanged: if (visible) unfurl.restart()

    Carries { type: "SkillBanner" }

    NumberAnimation { id: unfurl; target: ribbon; property: "scale"; from: 1.3; to: 1; duration: 160; easing.type: Easing.OutCubic }

    component Band: Rectangle {
        id: band

        property color tone

        width: parent.width
        height: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(band.tone, 0) }
            GradientStop { position: 0.22; color: band.tone }
            GradientStop { position: 0.78; color: band.tone }
            GradientStop { position: 1; color: Qt.alpha(band.tone, 0) }
        }
    }

    Band { height: parent.height; tone: Theme.panelBottom }
    Band { tone: Theme.gold }
    Band { y: parent.height - height; tone: Theme.gold }

    Heading {
        id: skillNameText
        anchors { fill: parent; leftMargin: 200; rightMargin: 200 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.titleSize
    }

    Repeater {
        model: [-1, 1]

        Picture {
            x: (ribbon.width - width) / 2 + modelData * (skillNameText.contentWidth / 2 + width)
            anchors.verticalCenter: ribbon.verticalCenter
            width: 52
            height: width
            source: "Battle/Sign/Blessing"
            color: Theme.gold
        }
    }
}
