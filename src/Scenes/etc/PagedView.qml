import QtQuick
import Kit
import Game

// A row of equally wide entries, stepped by two arrows or a swipe. Entries are usually `pageWidth` wide.
Item {
    id: pager

    // HorizontalScrollViewController, or a type derived from it.
    property string controller: "HorizontalScrollViewController"
    property real scrollSpeed: 2400
    property bool centred: false
    // The room at either side that is left to the arrows.
    property real inset: 84
    property real arrowY: (height - Theme.touch) / 2
    property alias emptyText: scrollRect.emptyText
    readonly property alias contentPanel: contentPanel
    readonly property real pageWidth: scrollRect.width
    signal swipedLeft
    signal swipedRight

    implicitHeight: Theme.touch

    Carries {
        type: pager.controller
        property real scrollSpeed: pager.scrollSpeed
        property bool centred: pager.centred
    }

    ScrollView {
        id: scrollRect
        anchors { fill: parent; leftMargin: pager.inset; rightMargin: pager.inset }
        horizontal: true
        interactive: false

        Row {
            id: contentPanel
            spacing: Theme.gap
        }
    }

    DragHandler {
        property real moved: 0

        target: null
        yAxis.enabled: false
        onActiveTranslationChanged: if (active) moved = activeTranslation.x
        onActiveChanged: {
            if (active)
                moved = 0
            else if (moved < -Theme.touch)
                pager.swipedLeft()
            else if (moved > Theme.touch)
                pager.swipedRight()
        }
    }

    PagedViewArrow { id: leftButton; y: pager.arrowY; text: "Previous"; icon: "Kit/Back" }
    PagedViewArrow { id: rightButton; y: pager.arrowY; anchors.right: parent.right; text: "Next"; icon: "Kit/Next"; iconX: width - 72 }
}
