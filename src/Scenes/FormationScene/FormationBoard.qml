import QtQuick
import Kit
import Game

// The front and reserve rows of the editor.
Item {
    id: board

    property Item dragged
    readonly property alias slotParent: slotParent
    readonly property alias noticeText: noticeText
    readonly property Component slotPrefab: FormationSlotTile { board: slotParent.parent }
    readonly property real rowHeight: 360

    implicitHeight: 2 * rowHeight

    FormationRowTitle { width: board.width; visible: noticeText.text === ""; text: "Front line" }
    FormationRowTitle { y: board.rowHeight; width: board.width; visible: noticeText.text === ""; text: "Reserve" }

    // The line through the middle of the reserve row, from which the code measures.
    Item {
        id: slotParent
        y: board.rowHeight + 212
        width: board.width
    }

    Paragraph {
        id: noticeText
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.touch
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
    }
}
