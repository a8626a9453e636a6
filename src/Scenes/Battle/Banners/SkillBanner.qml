import QtQuick
import Kit
import Game

// A ribbon that fades out at both ends. Bind its id as a Ref<SkillBanner>.
Item {
    id: ribbon

    height: 112
    opacity: skillNameText.text.trim() === "" ? 0 : 1
    onVisibleChanged: if (visible) unfurl.restart()

    Carries { type: "SkillBanner" }

    NumberAnimation { id: unfurl; target: ribbon; property: "scale"; from: 1.3; to: 1; duration: 160; easing.type: Easing.OutCubic }

    SkillBannerBand { height: parent.height; tone: Theme.panelBottom }
    SkillBannerBand { tone: Theme.gold }
    SkillBannerBand { y: parent.height - height; tone: Theme.gold }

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
