#pragma once

#include <QStringList>

class QComboBox;

namespace db {
class ResultSet;
}

namespace ui {

class TImageComboBox;

// Replaces the items of a plain choice list.
void FillCombo(QComboBox& combo, const QStringList& items);

// One item per row: value = the row's first column as text, description = its second column
// (the first again when the statement returns a single column). Fill clears the items and reads
// from the first row; Append keeps the items and reads from the cursor on, so a caller can add
// the rest of a result it has partly consumed. Both leave the cursor past the last row.
void FillImageCombo(TImageComboBox& combo, db::ResultSet& sorgu);
void AppendImageComboItems(TImageComboBox& combo, db::ResultSet& sorgu);

// The stock-state filter of the product search: a blank item first, then "S1".."S7" with the
// state names and icons.
void durumFiltresiDoldur(TImageComboBox& combo);

}  // namespace ui
