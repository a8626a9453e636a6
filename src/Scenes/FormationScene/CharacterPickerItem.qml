import QtQuick
import Kit
import Game

// A portrait above its name, for a grid; give it a width.
TapArea {
    id: item

    readonly property alias levelText: portrait.levelText

    objectName: "pickerItem"
    width: 220
    height: caption.y + caption.height

    Carries { type: "CharacterPickerItem" }

    CharacterPortrait {
        id: portrait
        y: Theme.smallGap
        width: item.width
        height: Math.round(width * 4 / 3)
        pressed: item.pressed
    }

    Paragraph {
        id: caption
        anchors { top: portrait.bottom; topMargin: 6 }
        width: item.width
        height: 78
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallSize
        lineHeight: 0.95
        maximumLineCount: 2
        text: item.text
        Accessible.ignored: true
    }
}
