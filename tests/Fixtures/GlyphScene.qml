import QtQuick
import Kit

Column {
    Label { text: "Ab" }
    Label { text: "Zz"; visible: false }
    Heading { text: "Cd Cd" }
}
