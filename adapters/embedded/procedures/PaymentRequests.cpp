/*
 * Sums a basket scope's ticked lines into the text and total a payment request keeps, reads how
 * many hours such a request stays payable, and makes a random key for its page.
 */
#include "PaymentRequests.h"

#include <QRandomGenerator>

namespace embedded {

SepetOzeti sepetOzeti(sqlite3* h, const BasketScope& scope) {
    SepetOzeti ozet;
    BasketTotals totals;
    QStringList satirlar;
    BasketLines lines(h, scope);
    while (lines.next()) {
        const BasketLine& l = lines.line();
        // Unticked lines and lines whose product the catalogue no longer knows count neither in
        // the text nor in the total.
        if (l.onay != 1 || !l.known)
            continue;
        totals.add(l.price);
        // The quantity keeps up to 15 significant digits, so 2.5 is written "2.5".
        satirlar << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(l.key)
                        .arg(l.product.stokKodu)
                        .arg(l.miktar, 0, 'g', 15)
                        .arg(l.price.netToplam.metin(), l.price.kdv.metin());
    }
    ozet.satirlar = satirlar.join(QLatin1Char(';'));
    ozet.satirSayisi = int(satirlar.size());
    ozet.toplam = totals.brut - totals.toplamIsk + totals.kdv;
    return ozet;
}

int odemeIstekSuresiSaat(sqlite3* h) {
    SqliteStatement st(h, QStringLiteral("SELECT SANALPOS_ISTEK_SURESI FROM TB_AYARLAR ORDER BY ID LIMIT 1"));
    // A missing settings row, a NULL, or a value of zero or less all give 24 hours.
    if (!st.step() || st.isNull(0) || st.integer(0) <= 0)
        return 24;
    return int(st.integer(0));
}

QString yeniOdemeAnahtari() {
    QString s;
    for (int i = 0; i < 4; ++i)
        s += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return s;
}

}  // namespace embedded
