import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    id: root
    objectName: "registerPanel"
    title: "Your account"
    z: 11

    Carries { type: "RegisterUpgradePanel" }

    TextField { id: usernameInput; placeholder: "Username"; Layout.fillWidth: true }
    TextField { id: emailInput; placeholder: "E-mail"; Layout.fillWidth: true }

    RowLayout {
        spacing: Theme.gap

        TextField { id: firstNameInput; placeholder: "First name"; Layout.fillWidth: true }
        TextField { id: lastNameInput; placeholder: "Last name"; Layout.fillWidth: true }
    }

    TextField { id: passwordInput; placeholder: "Password"; password: true; Layout.fillWidth: true }
    TextField { id: confirmPasswordInput; placeholder: "Repeat the password"; password: true; Layout.fillWidth: true }
    FormError { id: errorText }

    RowLayout {
        spacing: Theme.gap

        Button { id: cancelButton; text: "Cancel"; enabled: registerButton.enabled }
        Button { id: registerButton; text: "Register"; primary: true; Layout.fillWidth: true }
    }
}
