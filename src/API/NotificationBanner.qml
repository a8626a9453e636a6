import QtQuick
import Kit

Item {
    anchors.fill: parent
    z: 200

    Carries {
        type: "NotificationBanner"
        property real slideDuration: 0.4
    }

    Panel {
        id: root
        objectName: "banner"
        x: Theme.margin
        y: Theme.titleBarHeight + Theme.gap
        width: parent.width - 2 * Theme.margin
        height: Math.max(Theme.touch, text.height + 2 * Theme.margin)
        highlighted: true

        Accessible.role: Accessible.AlertMessage
        Accessible.name: text.text

        Picture {
            id: herald
            source: "Kit/Herald"
            x: Theme.margin
            width: 72
            height: 72
            anchors.verticalCenter: parent.verticalCenter
        }

        Paragraph {
            id: text
            objectName: "bannerText"
            anchors { left: herald.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            maximumLineCount: 5
        }
    }
}
