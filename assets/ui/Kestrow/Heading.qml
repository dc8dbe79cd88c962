import QtQuick

Label {
    size: Theme.title
    font.weight: Font.Bold
    font.letterSpacing: -0.015 * size
}
