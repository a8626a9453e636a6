import QtQuick
import Kit

// A button without looks, and the base of all others. See PointerArea for long presses and drags.
PointerArea {
    // What the control says, or would say: its name for accessibility and for tests.
    property string text
    property bool selected: false

    audible: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
}
