import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    id: slot

    property bool empty: true
    // The player has what the term asks for, or is known to lack it.
    property bool met: false
    property bool lacking: false

    objectName: "termSlot"
    width: parent.width
    height: 188

    Carries { type: "BazaarOfferSlot" }

    Surface { id: selectButton; anchors.fill: parent; text: nameText.text; flat: slot.empty }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        GoodsIcon {
            id: icon
            implicitWidth: 148

            Picture { anchors { fill: parent; margins: 44 } source: "Kit/Plus"; visible: slot.empty }
        }

        ColumnLayout {
            spacing: 0

            Heading {
                id: nameText
                Layout.fillWidth: true
                font.pixelSize: Theme.buttonSize
                color: slot.empty ? Theme.muted : Theme.heading
            }
            Label { id: amountText; Layout.fillWidth: true }
            Caption {
                id: ownedText
                Layout.fillWidth: true
                color: slot.met ? Theme.health : slot.lacking ? Theme.dangerText : Theme.gold
            }
        }

        Picture {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            source: slot.met ? "Kit/Check" : "Kit/Next"
            visible: !removeButton.visible && (slot.met || (selectButton.visible && !slot.empty))
        }

        IconButton { id: removeButton; text: "Remove"; icon: "Kit/Close" }
    }
}
