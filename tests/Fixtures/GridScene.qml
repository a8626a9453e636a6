import QtQuick
import Kit
import Game

Item {
    anchors.fill: parent

    RecycledGrid {
        id: grid
        width: 1000
        height: 950
        columns: 4
        spacing: 0
        cellHeight: 200
        emptyText: "Nothing."
        cellPrefab: Button {
            objectName: "cell"

            Carries { type: "UIFade" }
        }
    }
}
