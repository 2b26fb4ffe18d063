// Who is on line: the program's open sessions, as SQL Server's process list shows them through
// the connections' application names.

#include "embedded/ProcedureRegistry.h"

namespace embedded {

namespace {

// Customers' sessions only (a representative's session is not a customer on line), restricted
// to one representative's customers when a code is given. AKTIF_SURE is in minutes, PERIOD the
// same span as hh:mm.
db::ResultSet onlineMusteri(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral(
            "SELECT O.KULLANICI_KODU AS cari_kod, IFNULL(C.CARI_ISIM, '') AS cari_isim, O.UIP AS UIP, "
            "O.TERMINAL_NO AS UTERM, O.UVERSIYON AS UVERSIYON, O.SORGU_SAYISI AS SORGU_SAYISI, "
            "CAST((julianday('now', 'localtime') - julianday(O.BAGLANTI_ZAMANI)) * 1440 AS INTEGER) AS "
            "AKTIF_SURE, "
            "O.BAGLANTI_ZAMANI AS UTIME, "
            "printf('%02d:%02d', "
            "  CAST((julianday('now', 'localtime') - julianday(O.BAGLANTI_ZAMANI)) * 24 AS INTEGER), "
            "  CAST((julianday('now', 'localtime') - julianday(O.BAGLANTI_ZAMANI)) * 1440 AS INTEGER) % 60) "
            "  AS PERIOD "
            "FROM TB_OTURUM O LEFT JOIN TB_CARISABIT C ON C.CARI_KOD = O.KULLANICI_KODU "
            "WHERE O.ISPLASIYER = 0 AND (:PLS IS NULL OR C.PLASIYER_KODU = :PLS) "
            "ORDER BY O.BAGLANTI_ZAMANI DESC"),
        {{QStringLiteral("PLS"), c.in(QStringLiteral("PLASIYERKODU"))}});
}

}  // namespace

void registerSessionProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("ap_OnlineMusteri"),
           {{QStringLiteral("PLASIYERKODU"), db::ParamType::String},
            {QStringLiteral("COMPANY"), db::ParamType::String}},
           &onlineMusteri});
}

}  // namespace embedded
