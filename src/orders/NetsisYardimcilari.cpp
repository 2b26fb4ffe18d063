/*
 * Helpers for one piece of ERP work during a transfer. They turn any caught exception into the
 * text the user sees, map catalogue stock codes to ERP codes, and own a kernel and a company for
 * the length of one piece of work. They also reserve order numbers, read the branch's
 * condition-pricing switch, compare an ERP customer order with a company order, and print.
 * NetsisBaglantisi needs KernelCreate to succeed before SirketCreate, which calls through the
 * kernel. Creation and printing failures are shown through the Prompter. Number reservation and
 * the comparison let their failures escape as exceptions.
 */
#include "NetsisYardimcilari.h"

#include "db/DbError.h"
#include "orders/SiparisSorgulari.h"

#include <QPair>

#include <cmath>

namespace orders {

// Tries the ERP, transfer and database error types in turn, and each gives its own user text. Any
// other std::exception falls back to what() decoded as UTF-8.
QString hataMetni(const std::exception& e) {
    if (const auto* h = dynamic_cast<const erp::ErpHatasi*>(&e))
        return h->mesaj();
    if (const auto* h = dynamic_cast<const AktarimHatasi*>(&e))
        return h->metin();
    if (const auto* h = dynamic_cast<const db::DbError*>(&e))
        return h->serverText();
    return QString::fromUtf8(e.what());
}

QString ReelCode(const QString& stokKodu) {
    // The search is case-sensitive and stops at the first match. For example, "ABC_K12_K3" gives
    // "ABC", while "ABC_k1" and "ABC" come back unchanged.
    const int konum = stokKodu.indexOf(QLatin1String("_K"));
    return konum < 0 ? stokKodu : stokKodu.left(konum);
}

NetsisBaglantisi::NetsisBaglantisi(KernelUretici uretici, app::Prompter& prompter)
    : m_uretici(std::move(uretici)), m_prompter(prompter) {}

// The company is opened through the kernel, so it is closed first. Both closes return at once when
// their member is empty, so this also holds after a failed or partial creation.
NetsisBaglantisi::~NetsisBaglantisi() {
    SirketClose();
    KernelClose();
}

bool NetsisBaglantisi::KernelCreate() {
    try {
        // An empty producer becomes an ErpHatasi, so it reaches the same warning as a producer
        // that throws.
        if (!m_uretici)
            throw erp::ErpHatasi(QStringLiteral("Netsis bağlantı bileşeni tanımlanmamış."));
        m_kernel = m_uretici();
        return true;
    } catch (const std::exception& e) {
        m_prompter.UyariGoster(QStringLiteral("NetopenX ayarları bulunamıyor...") + hataMetni(e), app::Dikkat);
        return false;
    }
}

bool NetsisBaglantisi::SirketCreate(const erp::SirketGirisi& giris) {
    try {
        // m_kernel is dereferenced unchecked, so this needs a successful KernelCreate first.
        m_sirket = m_kernel->sirketAc(giris);
        return true;
    } catch (const std::exception& e) {
        m_prompter.UyariGoster(QStringLiteral("Netsis Hata : ") + hataMetni(e), app::Dikkat);
        return false;
    }
}

void NetsisBaglantisi::SirketClose() {
    if (!m_sirket)
        return;
    // Errors while closing are dropped, so the destructor that calls this does not throw and the
    // reset below always runs.
    try {
        m_sirket->kapat();
    } catch (...) {
    }
    m_sirket.reset();
}

void NetsisBaglantisi::KernelClose() {
    if (!m_kernel)
        return;
    try {
        m_kernel->birak();
    } catch (...) {
    }
    m_kernel.reset();
}

QString GetFaturaNo(erp::Kernel& kernel, erp::Sirket& sirket, const QString& seri) {
    try {
        // A fresh customer-order document is made only to ask for the series' next number. It is
        // released when the function returns.
        const std::unique_ptr<erp::Belge> belge = kernel.yeniBelge(sirket, erp::BelgeTuru::MusteriSiparisi);
        return belge->yeniNumara(seri);
    } catch (const std::exception& e) {
        throw AktarimHatasi(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(hataMetni(e)));
    }
}

bool KosulKontrol(erp::Kernel& kernel, erp::Sirket& sirket, int subeKodu) {
    const std::unique_ptr<erp::Sorgu> sorgu = kernel.yeniSorgu(sirket);
    // When the query yields no row for the branch, condition pricing counts as off. Otherwise only
    // an exact "E" switches it on.
    if (!sorgu->ac(QLatin1String(orders::sorgu::kKosulluFiyat), {{QStringLiteral("SUBE"), subeKodu}}))
        return false;
    return sorgu->alan(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

ErpSiparisKarsilastirmasi erpSiparisiKarsilastir(erp::Kernel& kernel, erp::Sirket& sirket, const QString& belgeNo,
                                                 const QString& cariKodu, int siparisNo,
                                                 const db::ResultSet& kalemler) {
    using K = ErpSiparisKarsilastirmasi;
    // The same branch and number key is used for the header query and the lines query.
    const db::Params anahtar{{QStringLiteral("SUBE"), sirket.subeKodu()}, {QStringLiteral("NO"), belgeNo}};
    const std::unique_ptr<erp::Sorgu> baslik = kernel.yeniSorgu(sirket);
    if (!baslik->ac(QStringLiteral("SELECT CARI_KODU, ACIKLAMA FROM TBLSIPAMAS WHERE FTIRSIP='6' AND SUBE_KODU=:SUBE "
                                   "AND FATIRS_NO=:NO"),
                    anahtar))
        return {K::Yok, {}};
    const QString erpCari = baslik->alan(QStringLiteral("CARI_KODU")).trimmed();
    const QString erpAciklama = baslik->alan(QStringLiteral("ACIKLAMA")).trimmed();
    const K baskasinin{K::Baskasinin, QStringLiteral("%1 numaralı Netsis siparişi başka bir kayda ait (cari %2, açıklama %3).")
                                          .arg(belgeNo, erpCari, erpAciklama)};
    // A different customer, compared after trimming and ignoring case, makes it someone else's
    // document whatever its lines are.
    if (erpCari.compare(cariKodu.trimmed(), Qt::CaseInsensitive) != 0)
        return baskasinin;
    // Lines that differ make it another order of the customer, unless the description names this
    // order: then it is this order changed in the ERP, which a person has to look at.
    const bool buSiparis = erpAciklama == QString::number(siparisNo);

    // The lines as the ERP holds them, against the order's lines in the same order.
    QList<QPair<QString, double>> erpKalemleri;
    const std::unique_ptr<erp::Sorgu> satirlar = kernel.yeniSorgu(sirket);
    if (satirlar->ac(QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK FROM TBLSIPATRA WHERE STHAR_FTIRSIP='6' "
                                    "AND SUBE_KODU=:SUBE AND FISNO=:NO ORDER BY STRA_SIPKONT, INCKEYNO"),
                     anahtar)) {
        // When ac succeeds it stands on the first row, and rows are read until sonraki reports no
        // more. When it fails, the ERP side has no lines.
        do {
            erpKalemleri.append({satirlar->alan(QStringLiteral("STOK_KODU")).trimmed(),
                                 satirlar->alan(QStringLiteral("STHAR_GCMIK")).toDouble()});
        } while (satirlar->sonraki());
    }
    const int stok = kalemler.columnIndex(QStringLiteral("STOK_KODU"));
    const int miktar = kalemler.columnIndex(QStringLiteral("MIKTAR"));
    // For example, if the ERP holds 3 lines and the order 4, the result is Uyusmuyor with "3 kalem
    // var, siparişte 4" when the description is 4512, and Baskasinin otherwise.
    if (erpKalemleri.size() != kalemler.rowCount() && !buSiparis)
        return baskasinin;
    if (erpKalemleri.size() != kalemler.rowCount())
        return {K::Uyusmuyor, QStringLiteral("%1 numaralı Netsis siparişinde %2 kalem var, siparişte %3.")
                                  .arg(belgeNo)
                                  .arg(erpKalemleri.size())
                                  .arg(kalemler.rowCount())};
    // Lines are paired by position. The ERP side is sorted by STRA_SIPKONT and INCKEYNO, and the
    // order side keeps its result-set order. Codes are reduced through ReelCode, quantities may
    // differ by at most 1e-6, and the first differing line decides.
    for (int r = 0; r < kalemler.rowCount(); ++r) {
        const QString kod = ReelCode(kalemler.at(r, stok).toString().trimmed());
        const double adet = kalemler.at(r, miktar).toDouble();
        const auto& erp = erpKalemleri[r];
        if ((erp.first.compare(kod, Qt::CaseInsensitive) != 0 || std::abs(erp.second - adet) > 1e-6) && !buSiparis)
            return baskasinin;
        if (erp.first.compare(kod, Qt::CaseInsensitive) != 0 || std::abs(erp.second - adet) > 1e-6)
            return {K::Uyusmuyor, QStringLiteral("%1 numaralı Netsis siparişinin %2. kalemi %3 × %4, siparişte %5 × %6.")
                                      .arg(belgeNo)
                                      .arg(r + 1)
                                      .arg(erp.first)
                                      .arg(erp.second)
                                      .arg(kod)
                                      .arg(adet)};
    }
    return {K::Bizim, {}};
}

void SiparisBas(erp::Kernel& kernel, erp::Sirket& sirket, erp::BaskiServisi& servis, app::Prompter& prompter,
                const QString& cariKodu, const QString& belgeNo) {
    try {
        // Only ErpHatasi is caught here; any other exception reaches the caller.
        const std::unique_ptr<erp::Yazici> yazici = kernel.yeniYazici(sirket, servis);
        yazici->yazdir(erp::BelgeTuru::MusteriSiparisi, belgeNo, cariKodu);
    } catch (const erp::ErpHatasi& e) {
        prompter.UyariGoster(QStringLiteral("Hata: ") + e.mesaj(), app::Dikkat);
    }
}

}  // namespace orders
