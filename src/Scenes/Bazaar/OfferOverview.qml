import QtQuick
import QtQuick.Layouts
import Kit
import Game

Item {
    objectName: "offerRow"
    height: 256

    Carries { type: "OfferOverview" }

    Surface { id: detailsButton; anchors.fill: parent; flat: true; text: "Details" }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        OfferTerm { id: offeredIcon; implicitWidth: 208 }

        ColumnLayout {
            spacing: Theme.smallGap / 2

            Heading { id: titleText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }

            RowLayout {
                spacing: Theme.smallGap

                Caption { text: "for" }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 96
                    clip: true

                    // Room for an amount wider than its icon, also on the first one.
                    Row { id: termsContainer; spacing: Theme.gap; leftPadding: Theme.smallGap }
                }
            }

            RowLayout {
                spacing: Theme.smallGap

                Picture { source: "Icons/Time"; Layout.preferredWidth: 32; Layout.preferredHeight: 32 }
                Caption { id: dayText; Layout.fillWidth: true }
                Caption { id: termsText; text: "You lack the goods"; color: Theme.dangerText }
            }
        }

        Button { id: cancelButton; text: "Cancel"; textSize: Theme.textSize; Layout.preferredWidth: 210 }
        Picture { source: "Kit/Next"; Layout.preferredWidth: 56; Layout.preferredHeight: 56; visible: !cancelButton.visible }
    }

    Component { id: termPrefab; OfferTerm { objectName: "termIcon"; implicitWidth: 96 } }
}
