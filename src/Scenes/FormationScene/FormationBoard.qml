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

    component RowTitle: Row {
        property alias text: title.text

        height: 64
        spacing: Theme.gap
        visible: noticeText.text === ""

        Heading { id: title; height: parent.height; font.pixelSize: Theme.textSize }
        Divider { anchors.verticalCenter: parent.verticalCenter; width: board.width - title.width - Theme.gap }
    }

    implicitHeight: 2 * rowHeight

    RowTitle { text: "Front line" }
    RowTitle { text: "Reserve"; y: board.rowHeight }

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
