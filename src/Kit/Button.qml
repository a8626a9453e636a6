import QtQuick
import Kit

Surface {
    id: button

    property alias icon: picture.source
    property alias iconSize: picture.height
    property alias textSize: caption.font.pixelSize
    property alias textColor: caption.color

    implicitWidth: Math.max(2 * Theme.touch, measure.advanceWidth + caption.leftPadding + 3 * Theme.margin)

    TextMetrics {
        id: measure
        font: caption.font
        text: button.text
    }

    Picture {
        id: picture
        x: caption.x + (caption.width - caption.contentWidth - caption.leftPadding) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: 68
    }

    Heading {
        id: caption
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        leftPadding: picture.empty ? 0 : picture.width + Theme.gap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.buttonSize
        text: button.text
        Accessible.ignored: true
    }
}
