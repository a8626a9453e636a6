import QtQuick
import Kit

// A node of the minimap, coloured by its kind.
Rectangle {
    width: 64
    height: width
    radius: width / 2
    border { width: 3 * Theme.edge; color: Theme.shade }
}
