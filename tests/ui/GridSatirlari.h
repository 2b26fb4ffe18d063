#pragma once

#include "db/ResultSet.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace uitest {

// A small result set made in the test: the field names and the rows' raw values.
inline db::ResultSet satirlar(const QStringList& alanlar, const QList<QVariantList>& degerler) {
    db::ResultSet rs(QStringLiteral("test"), alanlar);
    for (const QVariantList& satir : degerler)
        rs.appendRow(std::vector<QVariant>(satir.begin(), satir.end()));
    return rs;
}

}  // namespace uitest
