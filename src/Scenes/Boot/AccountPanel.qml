import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    objectName: "accountPanel"
    title: "Account"
    closable: true
    visible: false

    Carries { type: "AccountPanel" }

    RowLayout {
        spacing: Theme.margin

        Picture { source: "Boot/Account"; Layout.preferredWidth: 200; Layout.preferredHeight: 200 }

        ColumnLayout {
            spacing: Theme.smallGap

            Heading { id: usernameText; Layout.fillWidth: true }
            Label { id: emailText; Layout.fillWidth: true; visible: text !== "" }
            Caption { id: accountTypeText; Layout.fillWidth: true }
        }
    }

    Caption { id: messageText; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }

    RowLayout {
        spacing: Theme.gap

        Button { id: logoutButton; text: "Log out"; Layout.fillWidth: true }
        Button { id: upgradeButton; text: "Register"; primary: true; Layout.fillWidth: true }
    }
}
