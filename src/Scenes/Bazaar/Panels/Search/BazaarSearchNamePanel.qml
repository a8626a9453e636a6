import QtQuick
import QtQuick.Layouts
import Kit
import Game

BazaarSearchForm {
    title: "By Name"
    question: "Whom do you seek?"
    control: TextField { id: inputField; Layout.fillWidth: true; placeholder: "A name, or a part of it"; maximumLength: 60 }

    Carries { type: "BazaarSearchNamePanel" }
}
