import QtQuick
import Kit
import Game

// A portrait above its name, for a picker's grid: give it Theme.portraitCaptionHeight below a portrait's height.
TapArea {
    id: item

    // The scene object that it carries.
    property string kind: "CharacterPickerItem"
    readonly property alias levelText: portrait.levelText

    objectName: "pickerItem"

    Carries { type: item.kind }

    CharacterPortrait {
        id: portrait
        y: Theme.smallGap
        width: item.width
        height: Math.round(width * 4 / 3)
        pressed: item.pressed
    }

    Paragraph {
        id: caption
        anchors { top: portrait.bottom; topMargin: 6; bottom: item.bottom }
        width: item.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallSize
        lineHeight: 0.95
        maximumLineCount: 2
        text: item.text
        Accessible.ignored: true
    }
}
