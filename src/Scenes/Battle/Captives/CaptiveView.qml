import QtQuick
import QtQuick.Layouts
import Kit
import Game

// Bind its id as a Ref<CaptiveView>.
Modal {
    title: "Captives"
    visible: false

    Carries {
        type: "CaptiveView"
        property Item hbText: hbButton.countText
        property Item bmText: bmButton.countText
    }

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        text: "The beaten await your word. Spend an offering, and some may swear themselves to you."
    }

    Grid {
        id: captiveParent
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.margin
        Layout.bottomMargin: Theme.margin
        columns: 5
        spacing: 16
    }

    RowLayout {
        spacing: Theme.gap

        CaptiveOfferButton { id: hbButton }
        CaptiveOfferButton { id: bmButton }
    }

    Button {
        id: cancelButton
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 420
        text: "Leave"
    }
}
