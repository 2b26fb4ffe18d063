// Small pieces the kernel's parts share: document kinds, stored value forms, card look-ups.

#include "GomuluIc.h"
#include "embedded/procedures/SqliteStatement.h"

#include <QStringList>

namespace erp::gomulu {

const TurBilgisi& turBilgisi(BelgeTuru tur) {
    static const TurBilgisi siparis{QStringLiteral("6"), 6, QStringLiteral("TBLSIPAMAS"),
                                    QStringLiteral("TBLSIPATRA")};
    static const TurBilgisi irsaliye{QStringLiteral("3"), 3, QStringLiteral("TBLFATUIRS"),
                                     QStringLiteral("TBLSTHAR")};
    switch (tur) {
        case BelgeTuru::MusteriSiparisi:
            return siparis;
        case BelgeTuru::Irsaliye:
            return irsaliye;
    }
    throw ErpHatasi(QStringLiteral("Desteklenmeyen belge türü: %1").arg(int(tur)));
}

QVariant tarihDegeri(const QDate& tarih) {
    if (!tarih.isValid())
        return QVariant();
    return QString(tarih.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
}

QVariant metinDegeri(const QString& metin) {
    return metin.isEmpty() ? QVariant() : QVariant(metin);
}

void satirEkle(sqlite3* h, const QString& tablo, const Alanlar& alanlar) {
    QStringList adlar, yerler;
    for (int i = 0; i < alanlar.size(); ++i) {
        adlar << alanlar[i].first;
        yerler << QStringLiteral("?%1").arg(i + 1);
    }
    HazirKomut st(h, QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") + adlar.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (int i = 0; i < alanlar.size(); ++i)
        st->bind(i + 1, alanlar[i].second);
    st->step();
}

bool stokVar(sqlite3* h, const QString& stokKodu) {
    HazirKomut st(h, QStringLiteral("SELECT 1 FROM TBLSTSABIT WHERE STOK_KODU = ?1"));
    st->bind(1, stokKodu);
    return st->step();
}

bool cariVar(sqlite3* h, const QString& cariKodu) {
    HazirKomut st(h, QStringLiteral("SELECT 1 FROM TBLCASABIT WHERE CARI_KOD = ?1"));
    st->bind(1, cariKodu);
    return st->step();
}

}  // namespace erp::gomulu
