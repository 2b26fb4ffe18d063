/*
 * Builds grid column definitions and turns raw values into what a column shows: code lookups by
 * trimmed text, and footer sums formatted through BicimliSayi with an optional caption before
 * them.
 */
#include "GridKolonu.h"

#include "Bicim.h"

namespace ui {

const KodGorunumu* KodTablosu::bul(const QVariant& deger) const {
    if (deger.isNull())
        return nullptr;
    QString kod = deger.toString().trimmed();
    // Numeric columns arrive as 1.0 from some drivers; the tables are keyed by "1".
    bool sayi = false;
    // A whole number written with a point, such as "3.0", becomes "3"; "3.5" and "3" stay as they
    // are.
    const double d = kod.toDouble(&sayi);
    if (sayi && d == double(qint64(d)) && kod.contains(QLatin1Char('.')))
        kod = QString::number(qint64(d));
    // The first entry with the same code wins.
    for (const KodGorunumu& k : kodlar)
        if (k.kod == kod)
            return &k;
    return nullptr;
}

GridKolonu kolonTanimi(const QString& alan, const QString& baslik, int genislik, Gosterim gosterim,
                       const QString& bicim) {
    GridKolonu k;
    k.alan = alan;
    k.baslik = baslik;
    k.genislik = genislik;
    k.gosterim = gosterim;
    k.bicim = bicim;
    return k;
}

QVariant kodMetni(const GridKolonu& kolon, const QVariant& deger) {
    if (!kolon.kodMetinleri || deger.isNull())
        return deger;
    // Keys are matched against the trimmed text, so " 5" finds the entry for "5".
    const auto it = kolon.kodMetinleri->constFind(deger.toString().trimmed());
    return it == kolon.kodMetinleri->constEnd() ? deger : QVariant(*it);
}

GridKolonu kolonTanimi(const char* alan, const char* baslik, int genislik, Gosterim gosterim,
                       const QString& bicim) {
    return kolonTanimi(QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik, gosterim, bicim);
}

GridKolonu kolonTanimi(const QString& adOneki, const char* alan, const char* baslik, int genislik,
                       Gosterim gosterim, const QString& bicim) {
    GridKolonu k = kolonTanimi(alan, baslik, genislik, gosterim, bicim);
    // The name is the prefix joined to the field.
    k.ad = adOneki + k.alan;
    return k;
}

QString ozetMetni(const FooterOzeti& ozet, double deger) {
    QString bicim = ozet.bicim;
    // Counts without a format are written whole with thousands grouping (12345 gives "12.345"),
    // other sums as amounts (1234.5 gives "1.234,50").
    if (bicim.isEmpty())
        bicim = ozet.tur == OzetTuru::Adet ? QStringLiteral(",0.") : bicim::kPara;
    const QString sayi = BicimliSayi(deger, bicim);
    return ozet.metin.isEmpty() ? sayi : ozet.metin + QLatin1Char(' ') + sayi;
}

}  // namespace ui
