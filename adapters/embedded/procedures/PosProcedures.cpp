// Card payments as the virtual-POS application leaves them: the customer's receipts, the staff
// alert and the representatives' report, and the distributor's bank accounts. The application
// also writes the attempts the bank refused (BASARILI 0); only successful payments are listed.

#include "embedded/ProcedureRegistry.h"

#include <QDate>

namespace embedded {

namespace {

using db::ParamType;

// ap_BankaMakbuz: the customer's card payments, oldest first (the list opens on the newest, its
// last row). KARTNO is stored masked.
db::ResultSet bankaMakbuz(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral("SELECT O.ISLEMTARIHI, O.BANKAADI, O.TAKSITSAYISI, O.KARTUZERINDEKIISIM, "
                       "O.CEPTELEFONU AS CepTelefonu, O.ONAYKODU, O.ISLEMNO, O.KOMISYONLUTUTAR, O.CARI_KOD, "
                       "C.CARI_ISIM, O.KARTNO, O.TUTAR, O.IPADRES "
                       "FROM TB_SNLPS_ODEME O LEFT JOIN TB_CARISABIT C ON C.CARI_KOD = O.CARI_KOD "
                       "WHERE O.CARI_KOD = :KOD AND O.BASARILI = 1 ORDER BY O.ISLEMTARIHI, O.INCKEYNO"),
        {{QStringLiteral("KOD"), c.in(QStringLiteral("KOD"))}});
}

// ap_BankaBilgileri: the accounts customers pay into, in the distributor's order.
db::ResultSet bankaBilgileri(ProcedureContext& c) {
    return c.db().query(QStringLiteral("SELECT BANKA_ADI AS banka_adi, SUBESI AS subesi, HESAP_NO AS hesap_no, "
                                       "IBAN_NO AS iban_no, ACIKLAMA AS aciklama FROM TB_BANKAHESAP ORDER BY SIRA, ID"));
}

// ap_PosMessage: the oldest card payment nobody has been told of yet, marked told in the same
// step, so each payment is announced once (the customer code, his name, the amount).
db::ResultSet posMessage(ProcedureContext& c) {
    db::Database& db = c.db();
    db::TransactionGuard islem(db);
    db::ResultSet rs = db.query(QStringLiteral(
        "SELECT O.INCKEYNO, O.CARI_KOD, COALESCE(C.CARI_ISIM, '') AS CARI_ISIM, O.TUTAR "
        "FROM TB_SNLPS_ODEME O LEFT JOIN TB_CARISABIT C ON C.CARI_KOD = O.CARI_KOD "
        "WHERE O.BILDIRILDI = 0 AND O.BASARILI = 1 ORDER BY O.ISLEMTARIHI, O.INCKEYNO LIMIT 1"));
    if (rs.rowCount() == 0)
        return db::ResultSet(QStringLiteral("ap_PosMessage"), {QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"),
                                                               QStringLiteral("TUTAR")});
    db.execute(QStringLiteral("UPDATE TB_SNLPS_ODEME SET BILDIRILDI = 1 WHERE INCKEYNO = :K"),
               {{QStringLiteral("K"), rs.at(0, 0)}});
    islem.commit();
    db::ResultSet out(QStringLiteral("ap_PosMessage"),
                      {QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("TUTAR")});
    out.appendRow({rs.at(0, 1), rs.at(0, 2), rs.at(0, 3)});
    return out;
}

// ap_SanalPOSOdeme: the card payments of a representative's customers between two days (both
// included); no code, or a sales-support code, lists everybody's.
db::ResultSet sanalPosOdeme(ProcedureContext& c) {
    const QString gun = QStringLiteral("yyyy-MM-dd");
    // Date-times arrive as "yyyy-MM-dd HH:mm:ss"; only the day counts.
    const QDate bas = QDate::fromString(c.text(QStringLiteral("BASLAMA")).left(10), gun);
    const QDate bit = QDate::fromString(c.text(QStringLiteral("BITIS")).left(10), gun);
    return c.db().query(
        QStringLiteral(
            "SELECT O.CARI_KOD AS cari_kod, COALESCE(C.CARI_ISIM, '') AS cari_isim, O.PLASIYER_KODU, "
            "O.ISLEMTARIHI, O.BANKAADI, O.TAKSITSAYISI, O.KARTUZERINDEKIISIM, O.IS3D, O.TUTAR "
            "FROM TB_SNLPS_ODEME O LEFT JOIN TB_CARISABIT C ON C.CARI_KOD = O.CARI_KOD "
            "WHERE O.BASARILI = 1 AND O.ISLEMTARIHI >= :BAS AND O.ISLEMTARIHI < :BIT AND "
            "(:KOD IS NULL OR :KOD IN (SELECT PLASIYER_KODU FROM TB_PLASIYER WHERE KULLANICITIPI = 2) "
            " OR O.PLASIYER_KODU = :KOD) "
            "ORDER BY O.ISLEMTARIHI, O.INCKEYNO"),
        {{QStringLiteral("BAS"), bas.toString(gun)},
         {QStringLiteral("BIT"), bit.addDays(1).toString(gun)},
         {QStringLiteral("KOD"), c.in(QStringLiteral("PLASIYERKODU"))}});
}

}  // namespace

void registerPosProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("ap_SanalPOSOdeme"),
           {{QStringLiteral("PLASIYERKODU"), ParamType::String},
            {QStringLiteral("BASLAMA"), ParamType::DateTime},
            {QStringLiteral("BITIS"), ParamType::DateTime}},
           &sanalPosOdeme});
    r.add({QStringLiteral("ap_PosMessage"), {}, &posMessage});
    r.add({QStringLiteral("ap_BankaMakbuz"), {{QStringLiteral("KOD"), ParamType::String}}, &bankaMakbuz});
    r.add({QStringLiteral("ap_BankaBilgileri"), {}, &bankaBilgileri});
}

}  // namespace embedded
