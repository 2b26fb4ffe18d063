/*
 * Adds a product to the basket or changes its basket line. SiparisEkle writes the code and origin
 * into the shared TStokBilgi, clears and refetches its product fields, asks about the product's
 * warning and any open order, and refuses a zero price. Only then does it build a SiparisEkleFormu
 * and hand it to the dialog hook. Every stop before the dialog returns false, and so does a
 * missing dialog hook.
 */
#include "basket/SiparisEkleIslemi.h"

namespace basket {

namespace {

// BilgiGetir leaves its fields alone when the product is not found; cleared beforehand, a code
// that has gone reads as a product without a price instead of the last product's data.
void urunBilgileriniTemizle(TStokBilgi& b) {
    b.StokAdi.clear();
    b.ListeFiat = 0;
    b.NetFiat = 0;
    b.KdvliNetFiyat = 0;
    b.StokDurum.clear();
    b.StokDurum1.clear();
    b.StokDurum2.clear();
    b.FabrikaDurum = 0;
    b.MinSiparis = 0;
    b.IskontoKisit = 0;
    b.Birim.clear();
    b.KoliAdedi = 0;
    b.Image = 0;
    b.Uyari.clear();
}

}  // namespace

// Formatting with 'g' and 15 significant digits prints a whole quantity without decimals and a
// fraction without padding zeros, so 3 prints as "3" and 2.5 as "2.5".
QString bekleyenSiparisSorusu(double miktar) {
    return QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") +
           QString::number(miktar, 'g', 15) +
           QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...");
}

SiparisEkleIslemi::SiparisEkleIslemi(std::function<db::Database&()> dbSirket,
                                     const app::TProperties& properties, const app::TProgramUser& user,
                                     app::Prompter& prompter, TStokBilgi& bilgi)
    : m_db(std::move(dbSirket)),
      m_properties(properties),
      m_user(user),
      m_prompter(prompter),
      m_bilgi(bilgi) {}

bool SiparisEkleIslemi::SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri) {
    m_bilgi.StokKodu = sStokkodu;
    m_bilgi.GonderimYeri = sGonderimYeri;
    // The code and origin are set first because the clearing leaves them alone. The clearing must
    // come before BilgiGetir, which writes nothing when no row comes back.
    urunBilgileriniTemizle(m_bilgi);
    m_bilgi.BilgiGetir();

    if (!m_bilgi.Uyari.isEmpty() && !m_prompter.SorguOnay(m_bilgi.Uyari))
        return false;
    if (m_properties.SiparisUyarisi) {
        const double bekleyen = m_bilgi.SiparisKontrol(m_user.CariKodu);
        if (bekleyen > 0 && !m_prompter.SorguOnay(bekleyenSiparisSorusu(bekleyen)))
            return false;
    }
    if (db::Tutar::ondaliktan(m_bilgi.ListeFiat) == db::Tutar()) {
        m_prompter.UyariGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için "
                                              "Telefonla arayınız."),
                               app::Dikkat);
        return false;
    }
    if (!m_diyalogAcici)
        return false;
    SiparisEkleFormu form(m_db(), m_properties, m_user, m_prompter, m_bilgi,
                          m_sonucGridi ? m_sonucGridi() : SonucGridiBilgisi{});
    return m_diyalogAcici(form);
}

}  // namespace basket
