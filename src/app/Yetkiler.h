#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace app {

// The permission row of the workstation (ap_CariYetkiGetir) as it was read. Each subsystem reads
// the columns it governs; without a row everything is allowed.
class YetkiSatiri {
public:
    YetkiSatiri() = default;
    // The row's columns by name (any letter case).
    explicit YetkiSatiri(const QHash<QString, QVariant>& kolonlar);

    bool satirVar() const { return m_satirVar; }
    // The column as a yes/no; true without a row. A column the row lacks, or NULL, reads as no.
    bool izin(const QString& kolon) const;

private:
    bool m_satirVar = false;
    QHash<QString, QVariant> m_kolonlar;  // by upper-case name
};

}  // namespace app
