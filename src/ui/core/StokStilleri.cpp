/*
 * Derives balance-cell and row colours from a product row's values; the overloads that take a
 * reader turn any exception into the default style.
 */
#include "ui/core/StokStilleri.h"

namespace ui {

HucreStili bakiyeStili(const QVariant& deger) {
    static const HucreStili var{QColor(121, 255, 121), QColor(Qt::black)};
    static const HucreStili yok{QColor(255, 91, 91), QColor(Qt::white)};
    if (deger.isNull())
        return yok;
    bool ok = true;
    double d = 0;
    // Text is trimmed first, so " 0 " parses as zero and gives red, while "abc" fails to parse and
    // keeps the default.
    if (deger.typeId() == QMetaType::QString) {
        const QString s = deger.toString().trimmed();
        if (s.isEmpty())
            return yok;
        d = s.toDouble(&ok);
    } else {
        d = deger.toDouble(&ok);
    }
    if (!ok)
        return {};
    return d > 0 ? var : yok;
}

HucreStili bakiyeStili(const std::function<QVariant()>& oku) {
    try {
        return bakiyeStili(oku());
    } catch (...) {
        return {};
    }
}

HucreStili satirStili(const std::function<QVariant(const QString& alan)>& satir, const SatirRenkleri& renkler) {
    const auto sayi = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    try {
        HucreStili stil;
        if (sayi(satir(QStringLiteral("KAMPANYA"))) > 0)
            stil = HucreStili{renkler.kampanya, {}};
        const int renk = int(sayi(satir(QStringLiteral("RENK1"))));
        // A RENK1 of 2.7 truncates to 2 and picks renk[1]; values outside 1..3 leave the campaign
        // result in place.
        if (renk >= 1 && renk <= 3)
            stil = HucreStili{renkler.renk[size_t(renk - 1)], {}};
        return stil;
    } catch (...) {
        return {};
    }
}

}  // namespace ui
