#include "NetsisYardimcilari.h"

#include "db/DbError.h"

namespace orders {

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
    const int konum = stokKodu.indexOf(QLatin1String("_K"));
    return konum < 0 ? stokKodu : stokKodu.left(konum);
}

NetsisBaglantisi::NetsisBaglantisi(KernelUretici uretici, app::Prompter& prompter)
    : m_uretici(std::move(uretici)), m_prompter(prompter) {}

NetsisBaglantisi::~NetsisBaglantisi() {
    SirketClose();
    KernelClose();
}

bool NetsisBaglantisi::KernelCreate() {
    try {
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
        const std::unique_ptr<erp::Belge> belge = kernel.yeniBelge(sirket, erp::BelgeTuru::MusteriSiparisi);
        return belge->yeniNumara(seri);
    } catch (const std::exception& e) {
        throw AktarimHatasi(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(hataMetni(e)));
    }
}

bool KosulKontrol(erp::Kernel& kernel, erp::Sirket& sirket, int subeKodu) {
    const std::unique_ptr<erp::Sorgu> sorgu = kernel.yeniSorgu(sirket);
    if (!sorgu->ac(QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =:SUBE"),
                   {{QStringLiteral("SUBE"), subeKodu}}))
        return false;
    return sorgu->alan(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

QString oncekiAktarimNo(erp::Kernel& kernel, erp::Sirket& sirket, const QString& cariKodu, int siparisNo) {
    const std::unique_ptr<erp::Sorgu> sorgu = kernel.yeniSorgu(sirket);
    if (!sorgu->ac(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP='6' AND SUBE_KODU=:SUBE "
                                  "AND CARI_KODU=:CARI AND ACIKLAMA=:ACIKLAMA"),
                   {{QStringLiteral("SUBE"), sirket.subeKodu()},
                    {QStringLiteral("CARI"), cariKodu},
                    {QStringLiteral("ACIKLAMA"), QString::number(siparisNo)}}))
        return {};
    return sorgu->alan(QStringLiteral("FATIRS_NO"));
}

void SiparisBas(erp::Kernel& kernel, erp::Sirket& sirket, erp::BaskiServisi& servis, app::Prompter& prompter,
                const QString& cariKodu, const QString& belgeNo) {
    try {
        const std::unique_ptr<erp::Yazici> yazici = kernel.yeniYazici(sirket, servis);
        yazici->yazdir(erp::BelgeTuru::MusteriSiparisi, belgeNo, cariKodu);
    } catch (const erp::ErpHatasi& e) {
        prompter.UyariGoster(QStringLiteral("Hata: ") + e.mesaj(), app::Dikkat);
    }
}

}  // namespace orders
