import QtQuick
import Kit

// Scrolls its one child, usually a Column, Row or Grid whose id the code binds as the parent of its entries.
Flickable {
    id: view

    property bool horizontal: false
    // Shown while the child has no extent.
    property string emptyText
    readonly property Item content: contentItem.children[0] ?? null

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal && content ? content.width : width
    contentHeight: !horizontal && content ? content.height : height
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 6000
    flickDeceleration: 4000

    Accessible.role: Accessible.List

    // Properties rather than children, so that neither is ever taken for the content.
    readonly property Item indicator: Rectangle {
        parent: view
        x: view.width - width
        y: view.visibleArea.yPosition * view.height
        width: 6
        height: view.visibleArea.heightRatio * view.height
        radius: width / 2
        color: Theme.gold
        opacity: view.moving ? 0.9 : 0.35
        visible: view.contentHeight > view.height + 1
    }

    readonly property Item emptyNote: Paragraph {
        parent: view
        objectName: "emptyText"
        x: Theme.margin
        y: (view.height - height) / 2
        width: view.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        text: view.emptyText
        visible: text !== "" && (view.horizontal ? view.contentWidth : view.contentHeight) < 1
    }
}
