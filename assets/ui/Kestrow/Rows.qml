import QtQuick

// Repeats its one child for each row of an Engine::List. Names inside that child are looked up in its row.
Repeater {
    id: rows

    model: Ui.count
    onItemAdded: (index, item) => item.Ui.bindRow(rows.Ui, index)
}
