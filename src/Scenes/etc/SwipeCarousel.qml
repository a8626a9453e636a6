import QtQuick
import Kit
import Game

// Portraits that slide by, the current one in the middle, above a dot for each.
TapArea {
    id: carousel

    // InfiniteCarouselSwipe, or a type derived from it.
    property string controller: "InfiniteCarouselSwipe"
    property int page: 0
    property alias emptyText: scrollRect.emptyText
    readonly property real tileWidth: scrollRect.height * 3 / 4

    implicitHeight: 600
    dragAxes: Qt.Horizontal
    audible: false

    Accessible.role: Accessible.List

    Carries { type: carousel.controller }

    ScrollView {
        id: scrollRect
        anchors { fill: parent; bottomMargin: Theme.margin + Theme.smallGap }
        horizontal: true
        interactive: false

        Row {
            id: contentParent
            spacing: Theme.margin
            leftPadding: children.length > 0 ? (scrollRect.width - carousel.tileWidth) / 2 : 0
            rightPadding: leftPadding
        }
    }

    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.smallGap

        Repeater {
            model: contentParent.children.length

            Rectangle {
                required property int index
                width: 20
                height: width
                radius: width / 2
                color: index === carousel.page ? Theme.gold : Theme.line
            }
        }
    }

    Component {
        id: contentPrefab

        TapArea {
            objectName: "carouselItem"
            width: carousel.tileWidth
            height: scrollRect.height
            dragAxes: Qt.Horizontal
            reportsTo: carousel

            Carries { type: "CarouselItem" }
            CharacterPortrait { id: portrait; anchors.fill: parent }
        }
    }
}
