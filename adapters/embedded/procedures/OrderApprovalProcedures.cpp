// Order approval: the waiting orders sales support goes through, one order's lines in the detail
// window, and the representatives its filter offers.

#include "embedded/ProcedureRegistry.h"

#include <QDate>

namespace embedded {

namespace {

using db::ParamType;

// ap_SiparisDetayKalem: the lines of one order as the detail window edits them. Names, brand and
// codes come from the catalogue, or from the ERP card when the product has left the catalogue
// (the line must still be shown and transferred). The shelf code and the pieces per carton are
// the ERP card's; the balance is the ERP's over every warehouse, the stock the transfer will
// take from. nettoplam is left unrounded so the lines add up to the margin query's sum.
db::ResultSet siparisDetayKalem(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral(
            "SELECT d.SIRA AS SIRA, d.STOK_KODU AS stok_kodu, COALESCE(p.STOK_ADI, e.STOK_ADI, '') AS "
            "stok_adi, "
            "d.SP_NOT AS sp_not, COALESCE(p.MARKA, e.GRUP_KODU) AS marka, "
            "COALESCE(p.URETICI_KODU, e.URETICI_KODU) AS URETICI_KODU, IFNULL(x.KULL1S, '') AS RAF_KODU, "
            "d.BRUTFIYAT AS brutfiyat, d.MIKTAR AS miktar, d.GENEL_ISK1 AS genel_isk1, "
            "d.GENEL_ISK2 AS genel_isk2, d.GENEL_ISK3 AS genel_isk3, d.ISK1 AS isk1, d.ISK2 AS isk2, "
            "d.ISK3 AS isk3, d.ISK4 AS isk4, d.ISK5 AS isk5, d.ISK6 AS isk6, d.NETFIYAT AS netfiyat, "
            "d.NETFIYAT * d.MIKTAR AS nettoplam, "
            "IFNULL((SELECT SUM(h.TOP_GIRIS_MIK - h.TOP_CIKIS_MIK) FROM erp.TBLSTOKPH h "
            "WHERE h.STOK_KODU = d.STOK_KODU), 0.0) AS stok_bakiye, "
            "d.INCKEYNO AS inckeyno, COALESCE(e.PAYDA_1, p.BR2_PAYDA, 1) AS br1_payda, "
            "d.DEPO_KODU AS DEPO_KODU, d.KDV_ORANI AS KDV_ORANI "
            "FROM TB_SIPARISDETAY d "
            "LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = d.STOK_KODU "
            "LEFT JOIN erp.TBLSTSABIT e ON e.STOK_KODU = d.STOK_KODU "
            "LEFT JOIN erp.TBLSTSABITEK x ON x.STOK_KODU = d.STOK_KODU "
            "WHERE d.SIPARIS_NO = :NO ORDER BY d.SIRA, d.INCKEYNO"),
        {{QStringLiteral("NO"), c.in(QStringLiteral("siparis_no"))}});
}

// ap_GetPlasiyer: every representative card, for the approval list's representative filter.
db::ResultSet getPlasiyer(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral("SELECT KOD AS PLASIYER_KODU, ACIKLAMA AS PLASIYER_ACIKLAMA "
                       "FROM TB_PLSKAYIT ORDER BY KOD"));
}

// ap_BekleyenSiparis: the approval list. It holds the orders still to be transferred (H), those
// whose transfer failed (X) or was cut off on its way (A, finished by the next transfer), and, so
// that the day's work stays in view, those transferred today;
// cancelled ones never. KILIT narrows it to unlocked ('H') or locked ('E') orders; NULL or empty
// lists both. KILIT_SEBEP is the lock's reason while the order is locked: unlocking leaves the old
// KILIT_ACIKLAMA behind. The representative is the order's, or for a customer's own order the
// customer's, so the representative filter finds both. The lock password never leaves the table.
db::ResultSet bekleyenSiparis(ProcedureContext& c) {
    const QDate today = QDate::currentDate();
    const QString iso = QStringLiteral("yyyy-MM-dd");
    QVariant kilit = c.in(QStringLiteral("KILIT"));
    if (!kilit.isNull() && kilit.toString().trimmed().isEmpty())
        kilit = QVariant();
    return c.db().query(
        QStringLiteral(
            "SELECT CASE WHEN s.KILITLI = 'E' THEN COALESCE(NULLIF(TRIM(s.KILIT_ACIKLAMA), ''), 'Kilitli') "
            "ELSE '' END AS KILIT_SEBEP, "
            "s.SIPARIS_NO AS siparis_no, "
            "COALESCE(NULLIF(TRIM((SELECT b.UNVAN FROM erp.TBLNETSISSUBE b WHERE b.SUBE_KODU = "
            "s.SUBE_KODU)), ''), "
            "CASE s.SUBE_KODU WHEN 0 THEN 'MERKEZ' ELSE 'ŞUBE ' || s.SUBE_KODU END) AS SUBEADI, "
            "s.TARIH AS tarih, s.SEVKTIPI AS SEVKTIPI, s.SEVKFIRMA AS SEVKFIRMA, s.KILITLI AS kilitli, "
            "s.KILIT_ACIKLAMA AS KILIT_ACIKLAMA, s.CARI_KODU AS cari_kodu, "
            "COALESCE(c.CARI_ISIM, e.CARI_ISIM, '') AS cari_isim, s.KOSUL_KODU AS kosul_kodu, "
            "(SELECT COUNT(*) FROM TB_SIPARISDETAY d WHERE d.SIPARIS_NO = s.SIPARIS_NO) AS KALEMADEDI, "
            "COALESCE(NULLIF(s.PLASIYER_KODU, ''), c.PLASIYER_KODU, e.PLASIYER_KODU) AS plasiyer_kodu, "
            "s.MUHASEBE_ONAY AS muhasebe_onay, COALESCE(c.ILCE, e.CARI_ILCE) AS ilce, "
            "COALESCE(c.IL, e.CARI_IL) AS il, s.GENEL_TOPLAM AS genel_toplam, s.SIPARIS_NOT AS siparis_not, "
            "s.ONAYLANMIS AS ONAYLANMIS, "
            "TRIM(COALESCE(c.TEL1, e.CARI_TEL, '') || CASE WHEN IFNULL(c.TEL2, '') <> '' "
            "THEN ' / ' || c.TEL2 ELSE '' END) AS YETKILI, "
            "s.SUBE_KODU AS SUBE_KODU "
            "FROM TB_SIPARIS s "
            "LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = s.CARI_KODU "
            "LEFT JOIN erp.TBLCASABIT e ON e.CARI_KOD = s.CARI_KODU "
            "WHERE (s.ONAYLANMIS IN ('H', 'X', 'A') "
            "OR (s.ONAYLANMIS = 'E' AND s.ONAY_TARIH >= :BUGUN AND s.ONAY_TARIH < :YARIN)) "
            "AND (:KILIT IS NULL OR s.KILITLI = :KILIT) "
            "ORDER BY s.SIPARIS_NO"),
        {{QStringLiteral("BUGUN"), today.toString(iso)},
         {QStringLiteral("YARIN"), today.addDays(1).toString(iso)},
         {QStringLiteral("KILIT"), kilit}});
}

}  // namespace

void registerOrderApprovalProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("ap_SiparisDetayKalem"),
           {{QStringLiteral("siparis_no"), ParamType::Integer}},
           &siparisDetayKalem});
    r.add({QStringLiteral("ap_GetPlasiyer"), {}, &getPlasiyer});
    r.add({QStringLiteral("ap_BekleyenSiparis"),
           {{QStringLiteral("KILIT"), ParamType::String}},
           &bekleyenSiparis});
}

}  // namespace embedded
