// Due dates: the customer's overdue debt, and the cheques and notes he has given that are still
// in circulation (all of them, or those falling due today).

#include "embedded/ProcedureRegistry.h"

#include <QDate>

namespace embedded {

namespace {

using db::ParamType;

// ap_VadeKontrolSistemi: S1, the part of the customer's debit balance that is more than VADE
// days past due. Every account movement is read (no horizon), so a balance nobody has paid for
// years still counts. A customer that does not exist gives no row.
db::ResultSet vadeKontrolSistemi(ProcedureContext& c) {
    return c.db().query(QStringLiteral("SELECT af_YaslandirmaToplami(CARI_KOD, BAKIYE, :VADE, NULL) AS S1 "
                                       "FROM TB_CARISABIT WHERE CARI_KOD = :CARI"),
                        {{QStringLiteral("CARI"), c.in(QStringLiteral("CARIKOD"))},
                         {QStringLiteral("VADE"), c.in(QStringLiteral("VADE"))}});
}

// The pending-documents row, in the order the Finance tab shows its columns.
const char* const kPendingSelect =
    "SELECT EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO "
    "FROM TB_CEKSENET WHERE CARI_KOD = :CARI AND DURUM = 'A' ";

// ap_CekSenet: every cheque and note of the customer still waiting to be paid, earliest due first.
db::ResultSet cekSenet(ProcedureContext& c) {
    return c.db().query(QLatin1String(kPendingSelect) + QStringLiteral("ORDER BY VADETARIH, EVRAKNO, ID"),
                        {{QStringLiteral("CARI"), c.in(QStringLiteral("CARIKOD"))}});
}

// ap_CekSenet_BuGun: the pending ones falling due on today's date (the workstation's day, as the
// server's GETDATE() would give it).
db::ResultSet cekSenetBuGun(ProcedureContext& c) {
    const QDate today = QDate::currentDate();
    const QString iso = QStringLiteral("yyyy-MM-dd");
    return c.db().query(
        QLatin1String(kPendingSelect) + QStringLiteral("AND VADETARIH >= :BUGUN AND VADETARIH < :YARIN "
                                                       "ORDER BY VADETARIH, EVRAKNO, ID"),
        {{QStringLiteral("CARI"), c.in(QStringLiteral("CARIKOD"))},
         {QStringLiteral("BUGUN"), today.toString(iso)},
         {QStringLiteral("YARIN"), today.addDays(1).toString(iso)}});
}

}  // namespace

void registerFinanceDueProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("ap_VadeKontrolSistemi"),
           {{QStringLiteral("CARIKOD"), ParamType::String}, {QStringLiteral("VADE"), ParamType::Integer}},
           &vadeKontrolSistemi});
    r.add({QStringLiteral("ap_CekSenet"), {{QStringLiteral("CARIKOD"), ParamType::String}}, &cekSenet});
    r.add({QStringLiteral("ap_CekSenet_BuGun"),
           {{QStringLiteral("CARIKOD"), ParamType::String}},
           &cekSenetBuGun});
}

}  // namespace embedded
