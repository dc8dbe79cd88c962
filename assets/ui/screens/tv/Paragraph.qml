import QtQuick
import Kestrow

// Text from the content tables, which shrinks a little rather than run out of its box.
Label {
    size: Theme.large
    minimumPixelSize: Theme.small
    fontSizeMode: Text.Fit
    lineHeight: 1.06
}
