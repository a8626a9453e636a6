import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    id: reader
    visible: false

    Carries { type: "BroadcastPanel" }

    // In place of the modal's own title, which has one line.
    Heading {
        id: titleText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.titleSize
        fontSizeMode: Text.FixedSize
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }

    Divider {}

    ScrollView {
        id: bodyView
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, reader.height - 640)

        RichLabel { id: bodyText; width: bodyView.width - Theme.gap }
    }

    Button { id: closeButton; Layout.fillWidth: true; Layout.topMargin: Theme.gap; text: "Close"; primary: true }
}
