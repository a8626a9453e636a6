import QtQuick
import Kit

// Replays the scene's story when it is declared as `helpButton`.
IconButton {
    text: "Help"
    icon: "Icons/Help"
}
