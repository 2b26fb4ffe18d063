// Card payments as the virtual-POS application leaves them: the customer's receipts, and the
// distributor's bank accounts.

#include "embedded/ProcedureRegistry.h"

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
                       "WHERE O.CARI_KOD = :KOD ORDER BY O.ISLEMTARIHI, O.INCKEYNO"),
        {{QStringLiteral("KOD"), c.in(QStringLiteral("KOD"))}});
}

// ap_BankaBilgileri: the accounts customers pay into, in the distributor's order.
db::ResultSet bankaBilgileri(ProcedureContext& c) {
    return c.db().query(QStringLiteral("SELECT BANKA_ADI AS banka_adi, SUBESI AS subesi, HESAP_NO AS hesap_no, "
                                       "IBAN_NO AS iban_no, ACIKLAMA AS aciklama FROM TB_BANKAHESAP ORDER BY SIRA, ID"));
}

}  // namespace

void registerPosProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("ap_BankaMakbuz"), {{QStringLiteral("KOD"), ParamType::String}}, &bankaMakbuz});
    r.add({QStringLiteral("ap_BankaBilgileri"), {}, &bankaBilgileri});
}

}  // namespace embedded
