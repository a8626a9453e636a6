import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    id: root
    objectName: "loginPanel"
    title: "Log in"

    Carries { type: "LoginPanel" }

    TextField { id: usernameInput; placeholder: "Username"; Layout.fillWidth: true }

    TextField {
        id: passwordInput
        placeholder: "Password"
        password: true
        Layout.fillWidth: true
        onAccepted: if (loginButton.enabled) loginButton.clicked()
    }

    FormError { id: errorText }

    RowLayout {
        spacing: Theme.gap

        Button { id: cancelButton; text: "Back"; enabled: loginButton.enabled }
        Button { id: loginButton; text: "Log in"; primary: true; Layout.fillWidth: true }
    }
}
