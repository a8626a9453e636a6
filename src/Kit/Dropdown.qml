import QtQuick
import QtQuick.Layouts
import Kit

// Shows the chosen option, and all of them in a sheet over the screen when tapped.
Surface {
    id: dropdown

    property list<string> options
    property int value: 0
    // The sheet's title, and the control's accessible name.
    property string title: "Choose"
    signal edited

    function choose(index) {
        sheet.active = false
        if (index !== value) {
            value = index
            edited()
        }
    }

    // The scene or overlay that holds this control, which lies three levels below the window.
    function screen() {
        const chain = []
        for (let item = dropdown; item; item = item.parent)
            chain.unshift(item)
        return chain[3]
    }

    text: value >= 0 && value < options.length ? options[value] : ""
    implicitWidth: 480
    onClicked: sheet.active = true
    onVisibleChanged: if (!visible) sheet.active = false

    Accessible.role: Accessible.ComboBox
    Accessible.name: title

    Label {
        anchors { left: parent.left; right: arrow.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        text: dropdown.text
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallSize
    }

    MarkupImage {
        id: arrow
        anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        image: "Kit/Down"
    }

    Loader {
        id: sheet
        active: false
        onLoaded: item.parent = dropdown.screen()

        sourceComponent: Modal {
            z: 50
            title: dropdown.title
            closable: true
            closeButton.onClicked: sheet.active = false

            ScrollView {
                id: list
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 1300)

                Column {
                    spacing: Theme.smallGap

                    Repeater {
                        model: dropdown.options.length

                        Button {
                            required property int index
                            objectName: "option"
                            width: list.width
                            text: dropdown.options[index]
                            selected: index === dropdown.value
                            onClicked: Qt.callLater(dropdown.choose, index)
                        }
                    }
                }
            }
        }
    }
}
