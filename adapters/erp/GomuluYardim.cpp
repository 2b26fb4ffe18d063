// Small pieces the kernel's parts share: document kinds, stored value forms, card look-ups.

#include "GomuluIc.h"
#include "embedded/SqliteStatement.h"

#include <QStringList>

namespace erp::gomulu {

// Maps a kind to its ftirsip text, numeric document type, header table and line table. A value
// outside the two enum cases falls past the switch to the throw.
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

// An invalid or null date is stored as NULL. A valid one becomes text in yyyy-MM-dd form followed
// by a midnight time, which tarihOku in the printer reads back by its first ten characters.
QVariant tarihDegeri(const QDate& tarih) {
    if (!tarih.isValid())
        return QVariant();
    return QString(tarih.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
}

QVariant metinDegeri(const QString& metin) {
    // An empty text is stored as NULL, not as an empty string.
    return metin.isEmpty() ? QVariant() : QVariant(metin);
}

// Builds and runs one INSERT, binding values by position. For fields A and B of table T, the text
// is "INSERT INTO T (A, B) VALUES (?1, ?2)". Placeholders come from a list built once, which caps
// a row at 64 fields.
void satirEkle(sqlite3* h, const QString& tablo, const Alanlar& alanlar) {
    // The statement text is the key of the prepared statement: built without formatting numbers.
    static const QStringList yerTutucular = [] {
        QStringList l;
        for (int i = 1; i <= 64; ++i)
            l << QLatin1Char('?') + QString::number(i);
        return l;
    }();
    if (alanlar.size() > yerTutucular.size())
        throw ErpHatasi(QStringLiteral("Bir satırda en çok 64 alan yazılabilir: ") + tablo);
    QString sql;
    sql.reserve(64 + alanlar.size() * 24);
    sql += QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (");
    for (int i = 0; i < alanlar.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += alanlar[i].first;
    }
    sql += QStringLiteral(") VALUES (");
    for (int i = 0; i < alanlar.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += yerTutucular[i];
    }
    sql += QLatin1Char(')');
    HazirKomut st(h, sql);
    for (int i = 0; i < alanlar.size(); ++i)
        st->bind(i + 1, alanlar[i].second);
    st->step();
}

// True when a stock card with this exact code exists.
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
