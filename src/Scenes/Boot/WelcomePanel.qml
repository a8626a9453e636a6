import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    id: root
    objectName: "welcomePanel"
    title: "Welcome"
    low: true

    Carries { type: "WelcomePanel" }

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        text: "The old pacts are stirring. How will you answer?"
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: loginButton; text: "Log in"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { id: registerButton; text: "Register"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }

    Button { id: guestButton; text: "Play as guest"; primary: true; Layout.fillWidth: true }
}
