#pragma once

#include "db/ResultSet.h"
#include "ui/core/GridKolonu.h"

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

// A grid column of one field, captioned with its field name.
inline ui::GridKolonu kolon(const QString& alan, ui::Gosterim gosterim = ui::Gosterim::Metin,
                            const QString& bicim = {}, const QString& ad = {}) {
    ui::GridKolonu k;
    k.ad = ad;
    k.alan = alan;
    k.baslik = alan;
    k.gosterim = gosterim;
    k.bicim = bicim;
    return k;
}

}  // namespace uitest
