#include "TImageComboBox.h"

namespace ui {

TImageComboBox::TImageComboBox(QWidget* parent) : QComboBox(parent) {}

void TImageComboBox::addItem(const QString& value, const QString& description, const QIcon& icon) {
    QComboBox::addItem(icon, description, value);
}

QString TImageComboBox::value() const {
    return currentIndex() < 0 ? QString() : itemValue(currentIndex());
}

QString TImageComboBox::itemValue(int index) const {
    return itemData(index, Qt::UserRole).toString();
}

int TImageComboBox::indexOfValue(const QString& value) const {
    // findData compares QVariants, which would treat " " and "" as different anyway; a plain
    // loop keeps the comparison exactly textual.
    for (int i = 0; i < count(); ++i)
        if (itemValue(i) == value)
            return i;
    return -1;
}

bool TImageComboBox::setValue(const QString& value) {
    const int index = indexOfValue(value);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

}  // namespace ui
