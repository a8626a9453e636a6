import QtQuick
import Kit

PointerArea {
    id: field

    property alias value: input.text
    property string placeholder
    property bool password: false
    property bool multiline: false
    // The keyboard of digits only: the screen reads the whole text and decides what it means.
    property bool digitsOnly: false
    property alias maximumLength: input.maximumLength
    readonly property string text: input.displayText
    signal edited
    // The player pressed Enter.
    signal accepted
    // The player pressed Enter, or turned to something else.
    signal finished

    onClicked: {
        input.forceActiveFocus()
        input.cursorPosition = input.length
    }
    onVisibleChanged: if (!visible) input.focus = false
    implicitWidth: 600
    implicitHeight: multiline ? 2 * Theme.touch : Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.fill: parent
        radius: Theme.corner
        color: Theme.well
        border { width: Theme.edge; color: input.activeFocus ? Theme.gold : Theme.panelEdge }
    }

    Label {
        anchors.fill: input
        verticalAlignment: input.verticalAlignment
        color: Theme.muted
        text: field.placeholder
        visible: input.displayText === ""
        Accessible.ignored: true
    }

    TextInput {
        id: input
        anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
        clip: true
        color: Theme.text
        selectionColor: Theme.selectedTop
        font { family: Theme.textFont; pixelSize: Theme.textSize }
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNoAutoUppercase
        activeFocusOnTab: true
        // A long text that nobody edits shows its beginning.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
        onTextEdited: field.edited()
        onAccepted: field.accepted()
        onEditingFinished: field.finished()

        Accessible.role: Accessible.EditableText
        Accessible.name: field.placeholder
        Accessible.passwordEdit: field.password
    }
}
