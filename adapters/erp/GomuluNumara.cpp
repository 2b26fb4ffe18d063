// Document numbers: the series letter and 14 digits, one counter per branch, kind and series.

#include "GomuluIc.h"
#include "embedded/procedures/SqliteStatement.h"

namespace erp::gomulu {

QString numaraAyir(sqlite3* h, int subeKodu, BelgeTuru tur, const QString& seri) {
    if (seri.size() != 1 || seri.at(0).isSpace())
        throw ErpHatasi(QStringLiteral("Belge serisi tek karakter olmalıdır: \"") + seri + QLatin1Char('"'));
    const TurBilgisi& t = turBilgisi(tur);
    return erpIcinde([&]() -> QString {
        // An immediate transaction takes the write lock before the counter is read, so two
        // connections can never read the same last number.
        embedded::SqliteWriteTransaction islem(h);

        // Numbers typed in by hand or written before the counter existed are never given again.
        embedded::SqliteStatement enBuyuk(
            h, QStringLiteral("SELECT MAX(CAST(SUBSTR(FATIRS_NO, 2) AS INTEGER)) FROM ") + t.baslikTablo +
                   QStringLiteral(
                       " WHERE SUBE_KODU = ?1 AND FTIRSIP = ?2 AND LENGTH(FATIRS_NO) = 15"
                       " AND SUBSTR(FATIRS_NO, 1, 1) = ?3 AND SUBSTR(FATIRS_NO, 2) NOT GLOB '*[^0-9]*'"));
        enBuyuk.bindInt(1, subeKodu);
        enBuyuk.bind(2, t.ftirsip);
        enBuyuk.bind(3, seri);
        const qint64 kullanilan = enBuyuk.step() ? enBuyuk.integer(0) : 0;

        embedded::SqliteStatement ekle(
            h, QStringLiteral("INSERT OR IGNORE INTO TBLBELGENO (SUBE_KODU, BELGE_TIPI, "
                              "SERI, SON_NUMARA) VALUES (?1, ?2, ?3, 0)"));
        embedded::SqliteStatement artir(
            h, QStringLiteral("UPDATE TBLBELGENO SET SON_NUMARA = MAX(SON_NUMARA, ?4) + 1 "
                              "WHERE SUBE_KODU = ?1 AND BELGE_TIPI = ?2 AND SERI = ?3"));
        embedded::SqliteStatement oku(
            h, QStringLiteral("SELECT SON_NUMARA FROM TBLBELGENO "
                              "WHERE SUBE_KODU = ?1 AND BELGE_TIPI = ?2 AND SERI = ?3"));
        for (embedded::SqliteStatement* st : {&ekle, &artir, &oku}) {
            st->bindInt(1, subeKodu);
            st->bindInt(2, t.belgeTipi);
            st->bind(3, seri);
        }
        artir.bindInt(4, kullanilan);
        ekle.step();
        artir.step();
        oku.step();
        const qint64 numara = oku.integer(0);
        if (numara > Q_INT64_C(99999999999999))
            throw ErpHatasi(QStringLiteral("Belge serisinin numaraları tükendi: ") + seri);
        islem.commit();
        return seri + QStringLiteral("%1").arg(numara, 14, 10, QLatin1Char('0'));
    });
}

}  // namespace erp::gomulu
