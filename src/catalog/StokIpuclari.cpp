/*
 * Builds the hover hints of the catalogue's search, basket and order-balances grids and the
 * figures of the product panel. StokIpuclari takes the field under the mouse, lowercases it and
 * hands the row to a free function. Some of these map a code to fixed text; others query the
 * company database through the accessor given at construction, which is called anew for each such
 * hint. Row values are read by field name through a SatirOkuyucu, and a NULL number reads as 0.
 * The stock-status hint depends on the user: a user whose Plasiyermi is the "false" text sees the
 * status text, anyone else sees the supplier and customer order summary.
 */
#include "catalog/StokIpuclari.h"

#include "catalog/KatalogSorgulari.h"
#include "db/DbError.h"
#include "ui/core/Bicim.h"
#include "ui/core/TurkceKarakterDuzelt.h"

#include <QHash>

namespace catalog {

namespace {

// Hints are shown as plain text, where a line ends with '\n'.
const QString kSatir = QStringLiteral("\n");
const QString& kFiyatBicimi = ui::bicim::kParaMetni;

// Formats with the "%g" pattern; used for discount rates and quantities, while prices use
// kFiyatBicimi.
QString sadeSayi(double deger) {
    return ui::BicimliSayi(deger, QStringLiteral("%g"));
}

// NULL reads as 0, and so does a value QVariant cannot convert.
double sayi(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// Codes are trimmed before lookup, so padded values still match the tables.
QString kod(const QVariant& v) {
    return v.toString().trimmed();
}

// A date-time in the database text form of the hints: the time only when it has one.
QString tarihMetni(const QVariant& v) {
    // A value that does not convert to a valid date-time is shown as its raw text; midnight counts
    // as having no time.
    const QDateTime t = db::variantToDateTime(v);
    if (!t.isValid())
        return v.toString();
    return t.time() == QTime(0, 0) ? ui::BicimliTarih(t) : ui::BicimliTarihSaat(t);
}

// Reads the seven discount rates in order, rate 1 first; a NULL rate reads 0.
std::array<double, 7> oranlar(const SatirOkuyucu& satir) {
    static const char* const alanlar[7] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
    std::array<double, 7> o{};
    for (size_t i = 0; i < o.size(); ++i)
        o[i] = sayi(satir(QLatin1String(alanlar[i])));
    return o;
}

}  // namespace

// "3ARA" takes the caller's text (the owner's m_arayiniz). An unknown or empty code gives an empty
// hint, because QHash::value returns a default QString.
QString durumMetni(const QString& durumKodu, const QString& arayinizMetni) {
    static const QHash<QString, QString> metinler{
        {QStringLiteral("1VAR"), QStringLiteral("Stok Var")},
        {QStringLiteral("2KRT"), QStringLiteral("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), QStringLiteral("Stok Tedarik Sürecinde")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("5YOK"), QStringLiteral("Stok Yok")},
        {QStringLiteral("3MAL"), QStringLiteral("Mal Kabul Aşamasında.")},
    };
    const QString k = durumKodu.trimmed();
    if (k == QLatin1String("3ARA"))
        return arayinizMetni;
    return metinler.value(k);
}

// The key lists the applying cases in ascending digit order, e.g. "13" means bought this year and
// in the basket; any other spelling, such as "31", gives an empty hint.
QString alimSepetMetni(const QString& kodMetni) {
    static const QHash<QString, QString> metinler{
        {QStringLiteral("1"), QStringLiteral("Bu sene almış")},
        {QStringLiteral("2"), QStringLiteral("Geçen sene almış")},
        {QStringLiteral("3"), QStringLiteral("Sepette var")},
        {QStringLiteral("12"), QStringLiteral("Bu Sene ve geçen sene almış")},
        {QStringLiteral("13"), QStringLiteral("Bu Sene almış ve sepette var")},
        {QStringLiteral("23"), QStringLiteral("Geçen Sene almış ve sepette var")},
        {QStringLiteral("123"), QStringLiteral("Bu Sene, geçen sene almış ve sepette var")},
    };
    return metinler.value(kodMetni.trimmed());
}

QString kampanyaMetni(int k) {
    if (k == 1)
        return QStringLiteral("Net Fiyat Kampanyası");
    if (k == 2)
        return QStringLiteral("Yüzde Kampanyası");
    return {};
}

// Only 1 and 2 give a hint. With stock status, 1 means the equivalent is in stock and 2 means it
// is not.
QString muadilMetni(int k, bool stokDurumuIle) {
    if (k != 1 && k != 2)
        return {};
    if (!stokDurumuIle)
        return QStringLiteral("Muadili var");
    return k == 1 ? QStringLiteral("Muadili var, stokta mevcut")
                  : QStringLiteral("Muadili var, stokta mevcut değil");
}

// Rates {10,5,0,2,3,0,0} trace as "10+", "5+", then "2", then "+3", giving "İskonto : %10+5+2+3".
// With all rates 0 the text is just "İskonto : %".
QString iskontoMetni(const std::array<double, 7>& o) {
    QString metin = QStringLiteral("İskonto : %");
    for (size_t i = 0; i < o.size(); ++i) {
        if (o[i] == 0)
            continue;
        // The general discounts chain forward, the line and campaign rates chain backward;
        // rate 4 joins neither, so "10++3" shows rate 1 then rate 5 with nothing between.
        if (i < 3)
            metin += sadeSayi(o[i]) + QLatin1Char('+');
        else if (i == 3)
            metin += sadeSayi(o[i]);
        else
            metin += QLatin1Char('+') + sadeSayi(o[i]);
    }
    return metin;
}

// The rates line is followed by a blank line, then the net price line and the VAT-inclusive net
// price line, each in TL.
QString listeFiyatiIpucu(const std::array<double, 7>& o, double netMaliyet, double kdvliNetMaliyet) {
    return iskontoMetni(o) + kSatir + kSatir + QStringLiteral("Net Fiyat : ") +
           ui::BicimliSayi(netMaliyet, kFiyatBicimi) + QStringLiteral(" TL") + kSatir +
           QStringLiteral("KDV'li Net Fiyat : ") + ui::BicimliSayi(kdvliNetMaliyet, kFiyatBicimi) +
           QStringLiteral(" TL");
}

QString satisFiyatiIpucu(double kdvliNetMaliyet) {
    return ui::BicimliSayi(kdvliNetMaliyet, kFiyatBicimi);
}

// Only the first row of each query is used. Database errors propagate to the caller. When only one
// of the two lines has text, they are still joined by '\n', so the hint has a leading or trailing
// empty line, e.g. "\nMüşteri Siparişi :5 Adet".
QString siparisIpucu(db::Database& db, const app::TProgramUser& user, const QString& stokKodu) {
    const db::Params p{{QStringLiteral("STOKKODU"), stokKodu}};
    QString satir1;
    const db::ResultSet tedarik = db.query(sorgu::tedarikciSiparisleri(), p);
    if (!tedarik.isEmpty())
        satir1 = QStringLiteral("Siparis Tarihi:") + tarihMetni(tedarik.at(0, 0)) + QLatin1Char(' ') +
                 sadeSayi(sayi(tedarik.at(0, 1))) + QStringLiteral(" Adet");
    QString satir2;
    // Customer orders are looked up only for a representative.
    if (user.isRepresentative()) {
        const db::ResultSet musteri = db.query(sorgu::musteriSiparisleri(), p);
        if (!musteri.isEmpty())
            satir2 = QStringLiteral("Müşteri Siparişi :") + sadeSayi(sayi(musteri.at(0, 0))) +
                     QStringLiteral(" Adet");
    }
    if (satir1.isEmpty() && satir2.isEmpty())
        return {};
    return satir1 + kSatir + satir2;
}

// The procedure gets the stock code and whether the user is a representative; its first column of
// the first row is the hint, and an empty result gives none.
QString fabrikaStokIpucu(db::Database& db, const app::TProgramUser& user, const QString& stokKodu) {
    const db::ResultSet rs = db.query(
        QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
        {{QStringLiteral("STOKKODU"), stokKodu}, {QStringLiteral("PLASIYERMI"), user.isRepresentative()}});
    if (rs.isEmpty() || rs.columnCount() == 0)
        return {};
    return rs.at(0, 0).toString();
}

QString stokNotIpucu(db::Database& db, const QString& stokKodu) {
    // A note is a nicety: a failing note query must not disturb the grid under the mouse.
    try {
        const db::ResultSet rs = db.query(QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"),
                                          {{QStringLiteral("STOKKODU"), stokKodu}});
        if (rs.isEmpty() || rs.columnCount() == 0)
            return {};
        return rs.at(0, 0).toString();
    } catch (...) {
        return {};
    }
}

// The accessor is stored rather than called, so each query-backed hint uses whatever database it
// returns at that moment.
StokIpuclari::StokIpuclari(std::function<db::Database&()> dbSirket, const app::TProgramUser& user,
                           const app::TProperties& properties)
    : m_db(std::move(dbSirket)), m_user(user), m_properties(properties) {}

QString StokIpuclari::anaDurumIpucu(const SatirOkuyucu& satir) const {
    if (m_user.Plasiyermi == app::ehMetni(false))
        return durumMetni(kod(satir(QStringLiteral("stok_durum"))), m_arayiniz);
    return siparisIpucu(m_db(), m_user, satir(QStringLiteral("stok_kodu")).toString());
}

QString StokIpuclari::aramaIpucu(const QString& alan, const SatirOkuyucu& satir) const {
    // Matching is on the lowercased name, but the row is still read under the caller's own
    // spelling of `alan`.
    const QString a = alan.toLower();
    if (a == QLatin1String("stok_durum"))
        return anaDurumIpucu(satir);
    if (a == QLatin1String("stok_durum1") || a == QLatin1String("stok_durum2") ||
        a == QLatin1String("stok_durum3"))
        return durumMetni(kod(satir(alan)), m_arayiniz);
    if (a == QLatin1String("tstokdurum")) {
        // The supplier query runs only when the field's value is exactly 1.
        if (sayi(satir(alan)) != 1)
            return {};
        return fabrikaStokIpucu(m_db(), m_user, satir(QStringLiteral("stok_kodu")).toString());
    }
    if (a == QLatin1String("kampanya"))
        return kampanyaMetni(int(sayi(satir(alan))));
    if (a == QLatin1String("liste_fiat"))
        return listeFiyatiIpucu(oranlar(satir), sayi(satir(QStringLiteral("netmaliyet"))),
                                sayi(satir(QStringLiteral("KDVNETMALIYET"))));
    if (a == QLatin1String("sizin_fiat"))
        return satisFiyatiIpucu(sayi(satir(QStringLiteral("KDVNETMALIYET"))));
    if (a == QLatin1String("muadil"))
        return muadilMetni(int(sayi(satir(alan))), m_properties.MuadilVarYok);
    if (a == QLatin1String("tamamlayici"))
        return sayi(satir(alan)) > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
    if (a == QLatin1String("stoknot")) {
        // The outer try also covers the row read itself, so any failure here yields no hint.
        try {
            if (sayi(satir(alan)) != 1)
                return {};
            return stokNotIpucu(m_db(), satir(QStringLiteral("stok_kodu")).toString());
        } catch (...) {
            return {};
        }
    }
    if (a == QLatin1String("stokicon"))
        return alimSepetMetni(satir(alan).toString());
    return {};
}

QString StokIpuclari::sepetIpucu(const QString& alan, const SatirOkuyucu& satir) const {
    const QString a = alan.toLower();
    if (a == QLatin1String("stok_durum"))
        return anaDurumIpucu(satir);
    // Unlike the search grid, the basket queries the supplier's stock text without checking the
    // field's value.
    if (a == QLatin1String("tstokdurum"))
        return fabrikaStokIpucu(m_db(), m_user, satir(QStringLiteral("stok_kodu")).toString());
    // The basket always tells whether the equivalents are in stock, whatever the setting.
    if (a == QLatin1String("muadil"))
        return muadilMetni(int(sayi(satir(alan))), true);
    return {};
}

QString StokIpuclari::siparisBakiyeIpucu(const QString& alan, const SatirOkuyucu& satir) const {
    // Only the status column has a hint in the order-balances grid.
    if (alan.compare(QLatin1String("stok_durum"), Qt::CaseInsensitive) == 0)
        return anaDurumIpucu(satir);
    return {};
}

// One legend entry when the equivalents setting is off, two otherwise, matching the cases of
// muadilMetni.
QList<LejantKalemi> muadilLejanti(bool muadilVarYok) {
    if (!muadilVarYok)
        return {{QStringLiteral("Muadili var"), QStringLiteral("Muadili var")}};
    return {{QStringLiteral("Muadili var"), QStringLiteral("Muadili var Stokta mevcut")},
            {QStringLiteral("Muadili var"), QStringLiteral("Muadili var Stokta mevcut değil")}};
}

// Each field missing or NULL in the row reads as 0.
UrunBilgileri urunBilgileri(const SatirOkuyucu& satir) {
    UrunBilgileri b;
    b.listeFiyati = sayi(satir(QStringLiteral("LISTE_FIAT")));
    b.oranlar = oranlar(satir);
    b.netMaliyet = sayi(satir(QStringLiteral("NETMALIYET")));
    b.kdvliNetMaliyet = sayi(satir(QStringLiteral("KDVNETMALIYET")));
    return b;
}

QString panelSayisi(double deger) {
    return ui::BicimliSayi(deger, ui::bicim::kPara);
}

QString urunBilgiMetni(db::Database& db, const QString& stokKodu) {
    // The stock code is passed through TurkceKarakterDuzelt before it is bound. An empty result
    // gives an empty text; otherwise the text comes from the BILGI column.
    const db::ResultSet rs =
        db.query(QLatin1String(sorgu::kUrunBilgisi),
                 {{QStringLiteral("STOKKODU"), ui::TurkceKarakterDuzelt(stokKodu)}});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("BILGI"));
}

}  // namespace catalog
