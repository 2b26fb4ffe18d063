// Document numbers: the series letter and 14 digits, one counter per branch, kind and series.

#include "GomuluIc.h"
#include "embedded/SqliteStatement.h"

#include <sqlite3.h>

#include <QRegularExpression>

namespace erp::gomulu {

QString numaraAyir(sqlite3* h, int subeKodu, BelgeTuru tur, const QString& seri) {
    if (seri.size() != 1 || seri.at(0).isSpace())
        throw ErpHatasi(QStringLiteral("Belge serisi tek karakter olmalıdır: \"") + seri + QLatin1Char('"'));
    const TurBilgisi& t = turBilgisi(tur);
    return erpIcinde([&]() -> QString {
        // An immediate transaction takes the write lock before the counter is read, so two
        // connections can never read the same last number.
        embedded::SqliteWriteTransaction islem(h);

        const auto bagla = [&](embedded::SqliteStatement& st) {
            st.bindInt(1, subeKodu);
            st.bindInt(2, t.belgeTipi);
            st.bind(3, seri);
        };
        // Numbers typed in by hand or written before the counter existed are never given again:
        // a new counter starts above the highest one, and a counter that runs into a used number
        // jumps past the highest one. Looking for the highest reads the whole branch, so it is
        // done only then.
        const auto enBuyukKullanilan = [&]() -> qint64 {
            HazirKomut st(h, QStringLiteral("SELECT MAX(CAST(SUBSTR(FATIRS_NO, 2) AS INTEGER)) FROM ") + t.baslikTablo +
                                 QStringLiteral(" WHERE SUBE_KODU = ?1 AND FTIRSIP = ?2 AND LENGTH(FATIRS_NO) = 15"
                                                " AND SUBSTR(FATIRS_NO, 1, 1) = ?3 AND SUBSTR(FATIRS_NO, 2) NOT GLOB "
                                                "'*[^0-9]*'"));
            st->bindInt(1, subeKodu);
            st->bind(2, t.ftirsip);
            st->bind(3, seri);
            return st->step() ? st->integer(0) : 0;
        };
        const auto kullanilmis = [&](qint64 n) {
            HazirKomut st(h, QStringLiteral("SELECT 1 FROM ") + t.baslikTablo +
                                 QStringLiteral(" WHERE FATIRS_NO = ?1 AND FTIRSIP = ?2 AND SUBE_KODU = ?3"));
            st->bind(1, QString(seri + QStringLiteral("%1").arg(n, 14, 10, QLatin1Char('0'))));
            st->bind(2, t.ftirsip);
            st->bindInt(3, subeKodu);
            return st->step();
        };
        const auto ilerlet = [&](qint64 enAz) -> qint64 {
            HazirKomut artir(h, QStringLiteral("UPDATE TBLBELGENO SET SON_NUMARA = MAX(SON_NUMARA, ?4) + 1 "
                                               "WHERE SUBE_KODU = ?1 AND BELGE_TIPI = ?2 AND SERI = ?3"));
            bagla(*artir);
            artir->bindInt(4, enAz);
            artir->step();
            HazirKomut oku(h, QStringLiteral("SELECT SON_NUMARA FROM TBLBELGENO "
                                             "WHERE SUBE_KODU = ?1 AND BELGE_TIPI = ?2 AND SERI = ?3"));
            bagla(*oku);
            oku->step();
            return oku->integer(0);
        };

        HazirKomut ekle(h, QStringLiteral("INSERT OR IGNORE INTO TBLBELGENO (SUBE_KODU, BELGE_TIPI, "
                                          "SERI, SON_NUMARA) VALUES (?1, ?2, ?3, 0)"));
        bagla(*ekle);
        ekle->step();
        const bool yeniSayac = sqlite3_changes(h) > 0;
        qint64 numara = ilerlet(yeniSayac ? enBuyukKullanilan() : 0);
        if (!yeniSayac && kullanilmis(numara))
            numara = ilerlet(enBuyukKullanilan());
        if (numara > Q_INT64_C(99999999999999))
            throw ErpHatasi(QStringLiteral("Belge serisinin numaraları tükendi: ") + seri);
        islem.commit();
        return seri + QStringLiteral("%1").arg(numara, 14, 10, QLatin1Char('0'));
    });
}

}  // namespace erp::gomulu

namespace erp::gomulu {

void numaraKullanildi(sqlite3* h, int subeKodu, BelgeTuru tur, const QString& no) {
    // Only numbers of the counters' own form (a letter and 14 digits) move a counter.
    static const QRegularExpression bicim(QStringLiteral("^(.)(\\d{14})$"));
    const QRegularExpressionMatch m = bicim.match(no);
    if (!m.hasMatch())
        return;
    HazirKomut st(h, QStringLiteral("UPDATE TBLBELGENO SET SON_NUMARA = MAX(SON_NUMARA, ?4) "
                                    "WHERE SUBE_KODU = ?1 AND BELGE_TIPI = ?2 AND SERI = ?3"));
    st->bindInt(1, subeKodu);
    st->bindInt(2, turBilgisi(tur).belgeTipi);
    st->bind(3, m.captured(1));
    st->bindInt(4, m.captured(2).toLongLong());
    st->step();
}

}  // namespace erp::gomulu
