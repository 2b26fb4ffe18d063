#pragma once

#include <QComboBox>
#include <QIcon>
#include <QString>

namespace ui {

// A choice list whose items carry a value apart from the shown description, plus an icon.
// The value travels in Qt::UserRole, so filters read `value()` while users read the text.
class TImageComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit TImageComboBox(QWidget* parent = nullptr);

    void addItem(const QString& value, const QString& description, const QIcon& icon = {});

    // Value of the current item; "" when nothing is chosen (index -1).
    QString value() const;
    QString itemValue(int index) const;

    // First item holding `value`, or -1.
    int indexOfValue(const QString& value) const;
    // Chooses the first item holding `value`; false (and no change) when there is none.
    bool setValue(const QString& value);
};

}  // namespace ui
