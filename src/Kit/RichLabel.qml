import QtQuick
import Kit

// Wrapped text with styles and links. Only the engine's RichLabel handle sets `html`, from our own tags.
PointerArea {
    id: rich

    property string html
    readonly property string text: view.text === "" ? "" : view.getText(0, view.length)
    property string tappedLink
    signal linkTapped

    function linkAt(x: real, y: real): string {
        return view.linkAt(x, y)
    }

    implicitHeight: view.implicitHeight
    onClicked: {
        tappedLink = linkAt(point.x, point.y)
        if (tappedLink !== "")
            linkTapped()
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextEdit {
        id: view
        width: rich.width
        enabled: false
        readOnly: true
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        color: Theme.text
        font { family: Theme.textFont; pixelSize: Theme.textSize }
        text: `<style>a { color: ${Theme.gold}; text-decoration: none }</style>${rich.html}`
        Accessible.ignored: true
    }
}
