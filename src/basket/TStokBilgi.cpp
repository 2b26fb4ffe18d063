/*
 * Reads one product's data for the logged-in customer into the public fields of a TStokBilgi.
 * BilgiGetir fetches price, stock and unit data, SepetKotrol fetches the customer's existing
 * basket line, and SiparisKontrol fetches the open order quantity. Each call asks the connection
 * function for the company database at that moment and keys on the StokKodu set beforehand.
 */
#include "basket/TStokBilgi.h"

#include "ui/core/Bicim.h"

namespace basket {

TStokBilgi::TStokBilgi(std::function<db::Database&()> dbSirket, const app::TProgramUser& user,
                       app::Prompter& prompter)
    : m_db(std::move(dbSirket)), m_user(user), m_prompter(prompter) {}

void TStokBilgi::BilgiGetir() {
    db::ResultSet rs =
        m_db().query(QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"),
                     {{QStringLiteral("STOK_KODU"), StokKodu}, {QStringLiteral("CARIKOD"), m_user.CariKodu}});
    if (rs.isEmpty())
        return;
    // Only the first row is read. NETMALIYET and KDVNETMALIYET fill NetFiat and KdvliNetFiyat,
    // BR1_PAYDA fills the minimum order and BR2_PAYDA the carton count.
    ListeFiat = rs.number(QStringLiteral("LISTE_FIAT"));
    NetFiat = rs.number(QStringLiteral("NETMALIYET"));
    KdvliNetFiyat = rs.number(QStringLiteral("KDVNETMALIYET"));
    StokDurum = rs.text(QStringLiteral("STOK_DURUM"));
    StokDurum1 = rs.text(QStringLiteral("STOK_DURUM1"));
    StokDurum2 = rs.text(QStringLiteral("STOK_DURUM2"));
    FabrikaDurum = rs.integer(QStringLiteral("TSTOKDURUM"));
    StokAdi = rs.text(QStringLiteral("STOK_ADI"));
    MinSiparis = rs.integer(QStringLiteral("BR1_PAYDA"));
    IskontoKisit = rs.integer(QStringLiteral("KISIT"));
    Birim = rs.text(QStringLiteral("OLCU_BR1"));
    KoliAdedi = rs.integer(QStringLiteral("BR2_PAYDA"));
    Image = rs.integer(QStringLiteral("IMG"));
    Uyari = rs.text(QStringLiteral("UYARI"));
}

void TStokBilgi::SepetKotrol() {
    db::ResultSet rs = m_db().query(
        QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where "
                       "stok_kodu=:stok_kodu\r\n"
                       "and cari_kodu=:cari_kodu"),
        {{QStringLiteral("stok_kodu"), StokKodu}, {QStringLiteral("cari_kodu"), m_user.CariKodu}});
    // With no basket line, the line values are zeroed so the previous product's quantity,
    // discount, note and special price do not carry over.
    if (rs.isEmpty()) {
        // KayitNumarasi keeps the last line's number: a new line gets its own from the insert.
        Yeni = true;
        SiparisMiktar = 0;
        OzelFiyat = 0;
        CepIsk = 0;
        SatirNot.clear();
        return;
    }
    Yeni = false;
    const double miktar = rs.number(QStringLiteral("miktar"));
    // From the basket the user edits his own line on purpose; from a list he may not know it.
    if (GonderimYeri == QLatin1String("liste"))
        m_prompter.UyariGoster(QStringLiteral("Bu ürün ") + rs.text(QStringLiteral("kayit_id")) +
                                   QStringLiteral(" kullanıcı tarafından ") +
                                   ui::BicimliSayi(miktar, QStringLiteral("%g")) +
                                   QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                               app::Dikkat);
    // An existing line fills the quantity, CepIsk, the line's key, its note and the special price,
    // after any announcement has been shown.
    SiparisMiktar = miktar;
    CepIsk = rs.number(QStringLiteral("cep_isk"));
    KayitNumarasi = rs.integer(QStringLiteral("inckeyno"));
    SatirNot = rs.text(QStringLiteral("sp_not"));
    OzelFiyat = rs.number(QStringLiteral("OZELFIYAT"));
}

double TStokBilgi::SiparisKontrol(const QString& sCariKod) {
    const db::ResultSet rs =
        m_db().query(QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"),
                     {{QStringLiteral("STOKKODU"), StokKodu}, {QStringLiteral("CARIKODU"), sCariKod}});
    // The open quantity is read by position from the first column of the first row; a value that
    // does not convert reads as 0.
    if (rs.isEmpty() || rs.columnCount() == 0)
        return 0;
    return rs.at(0, 0).toDouble();
}

}  // namespace basket
