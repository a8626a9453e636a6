import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    title: "Ask for"
    visible: false

    Carries { type: "BazaarOfferSelectTypePanel" }

    RowLayout {
        spacing: Theme.gap

        TileButton { id: characterButton; Layout.fillWidth: true; implicitHeight: 300; flat: false; text: "A familiar"; icon: "Bazaar/Familiar" }
        TileButton { id: itemButton; Layout.fillWidth: true; implicitHeight: 300; flat: false; text: "Items"; icon: "Icons/Items" }
    }

    Button { id: cancelButton; Layout.fillWidth: true; text: "Cancel" }
}
