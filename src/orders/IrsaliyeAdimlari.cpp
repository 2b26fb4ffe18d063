/*
 * Keeps a waybill's company-side steps in TB_IRSALIYE_ADIM, keyed by waybill number, customer and
 * branch. kaydet replaces any earlier steps and writes the new ones in its own transaction. uygula
 * later closes each listed request and removes each listed temporary order line, then deletes the
 * steps, all inside the caller's transaction; vazgec only deletes them. yarimKalanlariTamamla
 * walks each waybill that still has steps and, using the caller's ERP look-up such as
 * irsaliyeErpdeVar, finishes or drops them.
 */
#include "IrsaliyeAdimlari.h"

#include "orders/BirlestirmeSorgulari.h"

#include <QDateTime>

namespace orders {

namespace {
// The same three-column key serves the update, the read and the deletes on one waybill's steps.
const QString kAnahtar = QStringLiteral("IRSALIYE_NO=:IRSALIYE_NO AND CARI_KODU=:CARI_KODU AND SUBE_KODU=:SUBE_KODU");
}  // namespace

IrsaliyeAdimlari::IrsaliyeAdimlari(db::Database& sirket, QString irsaliyeNo, int subeKodu, QString cariKodu)
    : m_db(sirket), m_no(std::move(irsaliyeNo)), m_sube(subeKodu), m_cari(std::move(cariKodu)) {}

void IrsaliyeAdimlari::kaydet(const QList<IrsaliyeAdimi>& adimlar, const QString& kapatan) {
    db::TransactionGuard islem(m_db);
    // Steps left by an earlier attempt under the same number are replaced.
    vazgec();
    // A step number of zero or less is written as NULL, which uygula reads as no request or no
    // order line to handle.
    for (const IrsaliyeAdimi& a : adimlar)
        m_db.execute(QStringLiteral("INSERT INTO TB_IRSALIYE_ADIM (IRSALIYE_NO, SUBE_KODU, CARI_KODU, TALEP_NO, "
                                    "SIPARIS_NO, STOK_KODU, KAPATAN) VALUES (:IRSALIYE_NO, :SUBE_KODU, :CARI_KODU, "
                                    ":TALEP_NO, :SIPARIS_NO, :STOK_KODU, :KAPATAN)"),
                     {{QStringLiteral("IRSALIYE_NO"), m_no},
                      {QStringLiteral("SUBE_KODU"), m_sube},
                      {QStringLiteral("CARI_KODU"), m_cari},
                      {QStringLiteral("TALEP_NO"), a.talepNo > 0 ? QVariant(a.talepNo) : QVariant()},
                      {QStringLiteral("SIPARIS_NO"), a.siparisNo > 0 ? QVariant(a.siparisNo) : QVariant()},
                      {QStringLiteral("STOK_KODU"), a.stokKodu},
                      {QStringLiteral("KAPATAN"), kapatan}});
    islem.commit();
}

void IrsaliyeAdimlari::uygula() {
    const db::Params anahtar{{QStringLiteral("IRSALIYE_NO"), m_no},
                             {QStringLiteral("CARI_KODU"), m_cari},
                             {QStringLiteral("SUBE_KODU"), m_sube}};
    // A write first: on the embedded files a transaction that began by reading cannot become a
    // writer while another workstation writes, and would fail instead of waiting its turn.
    m_db.execute(QStringLiteral("UPDATE TB_IRSALIYE_ADIM SET KAPATAN = KAPATAN WHERE ") + kAnahtar, anahtar);
    db::ResultSet adimlar = m_db.query(
        QStringLiteral("SELECT TALEP_NO, SIPARIS_NO, STOK_KODU, KAPATAN FROM TB_IRSALIYE_ADIM WHERE ") + kAnahtar +
            QStringLiteral(" ORDER BY INCKEYNO"),
        anahtar);
    for (int r = 0; r < adimlar.rowCount(); ++r) {
        adimlar.seek(r);
        if (!adimlar.isNull(QStringLiteral("SIPARIS_NO"))) {
            // A failed removal of the temporary line is ignored so the other steps still run; a
            // failed request close is not caught and ends the whole call.
            try {
                m_db.execute(birlestirme::geciciSatirSil(),
                             {{QStringLiteral("siparis_no"), adimlar.integer(QStringLiteral("SIPARIS_NO"))},
                              {QStringLiteral("stok_kodu"), adimlar.text(QStringLiteral("STOK_KODU"))}});
            } catch (const std::exception&) {
            }
        }
        if (!adimlar.isNull(QStringLiteral("TALEP_NO")))
            m_db.execute(birlestirme::bakiyeIslemKapat(),
                         {{QStringLiteral("kapatan_kullanici"), adimlar.text(QStringLiteral("KAPATAN"))},
                          {QStringLiteral("inc_key_no"), adimlar.value(QStringLiteral("TALEP_NO")).toLongLong()}});
    }
    // The steps are removed in the same caller's transaction as their effects, so a commit leaves
    // neither behind and a committed step is not carried out again.
    m_db.execute(QStringLiteral("DELETE FROM TB_IRSALIYE_ADIM WHERE ") + kAnahtar, anahtar);
}

void IrsaliyeAdimlari::vazgec() {
    m_db.execute(QStringLiteral("DELETE FROM TB_IRSALIYE_ADIM WHERE ") + kAnahtar,
                 {{QStringLiteral("IRSALIYE_NO"), m_no},
                  {QStringLiteral("CARI_KODU"), m_cari},
                  {QStringLiteral("SUBE_KODU"), m_sube}});
}

int IrsaliyeAdimlari::yarimKalanlariTamamla(db::Database& sirket,
                                            const std::function<bool(const QString&, int, const QString&)>& erpdeVar) {
    // One row per waybill with steps; ILK is the time of its oldest step.
    db::ResultSet bekleyen = sirket.query(
        QStringLiteral("SELECT IRSALIYE_NO, SUBE_KODU, CARI_KODU, MIN(KAYIT_ZAMANI) AS ILK FROM TB_IRSALIYE_ADIM "
                       "GROUP BY IRSALIYE_NO, SUBE_KODU, CARI_KODU"));
    int tamamlanan = 0;
    // Steps are dropped only when the oldest is more than a day old: with the run at 12:00, an
    // oldest step written 25 hours earlier is dropped, and one written 2 hours earlier is kept for
    // a later run.
    const QDateTime dun = QDateTime::currentDateTime().addDays(-1);
    for (int r = 0; r < bekleyen.rowCount(); ++r) {
        bekleyen.seek(r);
        IrsaliyeAdimlari a(sirket, bekleyen.text(QStringLiteral("IRSALIYE_NO")),
                           bekleyen.integer(QStringLiteral("SUBE_KODU")), bekleyen.text(QStringLiteral("CARI_KODU")));
        // Looked up before the transaction, which then begins with a write.
        const bool var = erpdeVar(a.m_no, a.m_sube, a.m_cari);
        db::TransactionGuard islem(sirket);
        // A waybill that is neither in the ERP nor a day old is left untouched and is not counted.
        if (var) {
            a.uygula();
            ++tamamlanan;
        } else if (bekleyen.dateTime(QStringLiteral("ILK")) < dun) {
            // A save under way on another workstation takes seconds, not a day.
            a.vazgec();
        }
        islem.commit();
    }
    return tamamlanan;
}

bool irsaliyeErpdeVar(db::Database& sirket, const QString& irsaliyeNo, int subeKodu, const QString& cariKodu) {
    // True when at least one waybill row matches the number, customer and branch.
    return sirket
               .query(QStringLiteral("SELECT FATIRS_NO FROM TBLFATUIRS WHERE FTIRSIP='3' AND FATIRS_NO=:FATIRS_NO "
                                     "AND CARI_KODU=:CARI_KODU AND SUBE_KODU=:SUBE_KODU"),
                      {{QStringLiteral("FATIRS_NO"), irsaliyeNo},
                       {QStringLiteral("CARI_KODU"), cariKodu},
                       {QStringLiteral("SUBE_KODU"), subeKodu}})
               .rowCount() > 0;
}

}  // namespace orders
