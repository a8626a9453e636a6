import QtQuick
import Kit
import Game

TapArea {
    id: cell

    readonly property alias image: portrait.characterImage

    objectName: "cell"
    text: nameText.text

    Carries { type: "CollectionPrefab" }

    CharacterPortrait { id: portrait; width: parent.width; height: width * 4 / 3; pressed: cell.pressed }

    Caption {
        id: nameText
        anchors { top: portrait.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; topMargin: 6 }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        maximumLineCount: 2
        color: cell.enabled ? Theme.text : Theme.muted
        Accessible.ignored: true
    }
}
