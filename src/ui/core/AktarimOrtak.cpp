/*
 * Turns result values into typed spreadsheet cells and provides the shared parts of an Excel
 * export: number formats, date serial numbers, column widths, sheet splitting and the output file.
 * hucre chooses a cell kind from the column's Gosterim, and falls back to the value's own type for
 * text columns. hucreBicimi then picks a display format for that kind, and excelBicimi translates
 * the program's format strings into spreadsheet syntax. sayfalar spreads the rows over sheets of a
 * fixed size. HedefDosya writes through a QSaveFile, so the target appears only once tamamla
 * commits. Every failure throws std::runtime_error naming the file.
 */
#include "AktarimOrtak.h"

#include "db/ResultSet.h"
#include "ui/core/Bicim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <stdexcept>

namespace ui::aktarim {

namespace {

// Dates before 1 March 1900 fall into the spreadsheet's phantom 29 February 1900; they go out as
// text rather than one day off.
constexpr double kIlkGuvenliSeriNo = 61;

Hucre sayiHucresi(double d) {
    // NaN and infinity become empty cells rather than numbers.
    if (!std::isfinite(d))
        return {};
    return {HucreTuru::Sayi, d, {}};
}

Hucre metinHucresi(QString metin) {
    // Empty text gives an empty cell; longer text is cut to kEnUzunMetin characters.
    if (metin.isEmpty())
        return {};
    if (metin.size() > kEnUzunMetin)
        metin.truncate(kEnUzunMetin);
    return {HucreTuru::Metin, 0, std::move(metin)};
}

Hucre tarihHucresi(const QVariant& deger, bool saatli) {
    const QDateTime zaman = db::variantToDateTime(deger);
    // A value that cannot be read as a date or time is written as its text.
    if (!zaman.isValid())
        return metinHucresi(deger.toString());
    const double seri = tarihSeriNo(zaman);
    // Dates before the safe serial number go out as formatted text; later ones go out as serial
    // numbers with a date or date-time format.
    if (seri < kIlkGuvenliSeriNo)
        return metinHucresi(saatli ? BicimliTarihSaat(zaman) : BicimliTarih(zaman));
    return {saatli ? HucreTuru::TarihSaat : HucreTuru::Tarih, seri, {}};
}

Hucre mantiksalHucre(const QVariant& deger) {
    bool evet = false;
    // Text is trimmed; blank text gives an empty cell, and "E" or anything variantToBool accepts
    // counts as true.
    if (deger.typeId() == QMetaType::QString) {
        const QString s = deger.toString().trimmed();
        if (s.isEmpty())
            return {};
        evet = s == QLatin1String("E") || db::variantToBool(s);
    } else {
        evet = db::variantToBool(deger);
    }
    return {HucreTuru::Mantiksal, evet ? 1.0 : 0.0, {}};
}

// Codes are keyed by their text; a numeric code read as 1.0 is the code "1".
Hucre kodHucresi(const QVariant& deger) {
    if (deger.typeId() == QMetaType::Double || deger.typeId() == QMetaType::Float) {
        const double d = deger.toDouble();
        // 1.0 becomes "1". A fraction such as 1.5, or a magnitude of 1e15 or more, falls through
        // to plain toString.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return metinHucresi(QString::number(qint64(d)));
    }
    return metinHucresi(deger.toString().trimmed());
}

// A text column shows what it gets; only values that arrive typed keep their type.
Hucre serbestHucre(const QVariant& deger) {
    switch (deger.typeId()) {
        case QMetaType::Bool:
            return {HucreTuru::Mantiksal, deger.toBool() ? 1.0 : 0.0, {}};
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return sayiHucresi(deger.toDouble());
        case QMetaType::QDate:
            return tarihHucresi(deger, false);
        case QMetaType::QDateTime:
            return tarihHucresi(deger, true);
        case QMetaType::QByteArray:  // picture or other binary field: nothing readable to write
            return {};
        default:
            return metinHucresi(deger.toString());
    }
}

// Characters that the spreadsheet accepts in a format without quotes.
bool excelGuvenli(QChar c) {
    static const QString guvenli = QStringLiteral("$-+/():!^&'~{}<>= ");
    return guvenli.contains(c);
}

// Literal text of a display format; the spreadsheet takes letters and most signs only quoted.
QString excelSabiti(const QString& metin) {
    QString temiz = metin;
    // Double quotes are removed because they would end the quoted literal. "TL" becomes "\"TL\"",
    // while " - " is left unquoted.
    temiz.remove(QLatin1Char('"'));
    if (temiz.isEmpty())
        return {};
    for (QChar c : temiz)
        if (!excelGuvenli(c))
            return QLatin1Char('"') + temiz + QLatin1Char('"');
    return temiz;
}

// Walks one section of a format. 0 and # are digit placeholders, the first comma before the point
// turns on grouping, quoted text is literal, and any other character is literal text before or
// after the number. For "#,##0.00 TL" this gives #,##0.00" TL".
QString excelBolumu(const QString& bolum) {
    QString once, sonra, tamSayi, ondalik;
    bool gruplu = false, nokta = false, sayiBasladi = false;
    auto sabit = [&](const QString& s) { (sayiBasladi ? sonra : once) += s; };
    for (int i = 0; i < bolum.size(); ++i) {
        const QChar c = bolum.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int son = bolum.indexOf(c, i + 1);
            const int bitis = son < 0 ? bolum.size() : son;
            sabit(bolum.mid(i + 1, bitis - i - 1));
            i = bitis;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            sayiBasladi = true;
            (nokta ? ondalik : tamSayi) += c;
        } else if (c == QLatin1Char(',') && !nokta) {
            sayiBasladi = true;
            gruplu = true;
        } else if (c == QLatin1Char('.') && !nokta) {
            sayiBasladi = true;
            nokta = true;
        } else {
            sabit(QString(c));
        }
    }
    // The integer part is padded to at least four places so that the comma lands before the last
    // three: "0" becomes "###0" and then "#,##0".
    if (gruplu) {
        while (tamSayi.size() < 4)
            tamSayi.prepend(QLatin1Char('#'));
        tamSayi.insert(tamSayi.size() - 3, QLatin1Char(','));
    }
    QString sayi = tamSayi;
    if (!ondalik.isEmpty())
        sayi += QLatin1Char('.') + ondalik;
    return excelSabiti(once) + sayi + excelSabiti(sonra);
}

// Forbidden characters become "_". The name is trimmed, an empty name becomes "Sayfa1", and the
// result is cut to 31 characters.
QString sayfaAdiTemizle(QString ad) {
    static const QString yasak = QStringLiteral("[]:*?/\\");
    for (QChar& c : ad)
        if (yasak.contains(c))
            c = QLatin1Char('_');
    ad = ad.trimmed();
    return ad.isEmpty() ? QStringLiteral("Sayfa1") : ad.left(31);
}

}  // namespace

Hucre hucre(const AktarimKolonu& kolon, const QVariant& deger) {
    // Invalid and null values give an empty cell whatever the column shows.
    if (!deger.isValid() || deger.isNull())
        return {};
    switch (kolon.gosterim) {
        case Gosterim::Tamsayi:
        case Gosterim::Tutar:
        case Gosterim::Sayi: {
            double d = 0;
            // A value that cannot be turned into a number is kept as text rather than dropped.
            if (sayiyaCevir(deger, &d))
                return sayiHucresi(d);
            return metinHucresi(deger.toString());
        }
        case Gosterim::Tarih:
            return tarihHucresi(deger, false);
        case Gosterim::TarihSaat:
            return tarihHucresi(deger, true);
        case Gosterim::OnayKutusu:
            return mantiksalHucre(deger);
        case Gosterim::KodIkonu:
            return kodHucresi(deger);
        case Gosterim::Resim:
            return {};
        case Gosterim::Metin:
        case Gosterim::Memo:
            break;
    }
    return serbestHucre(deger);
}

// Only date and number cells get a format. A column's own format is used for numeric kinds;
// without one, Tamsayi and Tutar get the program defaults and Sayi gets none.
QString hucreBicimi(const AktarimKolonu& kolon, HucreTuru tur) {
    switch (tur) {
        case HucreTuru::Tarih:
            return kTarihBicimi;
        case HucreTuru::TarihSaat:
            return kTarihSaatBicimi;
        case HucreTuru::Sayi:
            break;
        default:
            return {};
    }
    if (!kolon.bicim.isEmpty() && (kolon.gosterim == Gosterim::Tamsayi || kolon.gosterim == Gosterim::Tutar ||
                                   kolon.gosterim == Gosterim::Sayi))
        return excelBicimi(kolon.bicim);
    switch (kolon.gosterim) {
        case Gosterim::Tamsayi:
            return excelBicimi(bicim::kTamsayi);
        case Gosterim::Tutar:
            return excelBicimi(bicim::kPara);
        default:
            return {};
    }
}

QString excelBicimi(const QString& bicim) {
    const QString b = bicim.trimmed();
    // An empty format, or one starting with "%", gives no spreadsheet format.
    if (b.isEmpty() || b.startsWith(QLatin1Char('%')))
        return {};
    QStringList bolumler;
    // Each ";" section, such as a positive and a negative form, is translated on its own and
    // joined again in the same order.
    for (const QString& bolum : bicim.split(QLatin1Char(';')))
        bolumler << excelBolumu(bolum);
    return bolumler.join(QLatin1Char(';'));
}

double tarihSeriNo(const QDateTime& zaman) {
    static const QDate kBaslangic(1899, 12, 30);
    // Whole days from kBaslangic, plus the time of day as a fraction of a day; 18:00 adds 0.75.
    return double(kBaslangic.daysTo(zaman.date())) + zaman.time().msecsSinceStartOfDay() / 86400000.0;
}

int kolonGenisligi(const AktarimKolonu& kolon) {
    int enAz = 10;
    switch (kolon.gosterim) {
        case Gosterim::Tarih:
            enAz = 11;
            break;
        case Gosterim::TarihSaat:
            enAz = 19;
            break;
        case Gosterim::Tutar:
            enAz = 14;
            break;
        case Gosterim::Tamsayi:
        case Gosterim::OnayKutusu:
        case Gosterim::KodIkonu:
            enAz = 8;
            break;
        case Gosterim::Memo:
            enAz = 30;
            break;
        default:
            break;
    }
    // A Tutar column with the header "Toplam" gets max(14, 6 + 2) = 14; a 70-character header is
    // capped at 60.
    return std::min(60, std::max(enAz, int(kolon.baslik.size()) + 2));
}

QList<Sayfa> sayfalar(const AktarimTablosu& tablo, int sayfaBasinaSatir) {
    const QString ilkAd = sayfaAdiTemizle(tablo.sayfaAdi);
    // "Sayfa1" goes on as "Sayfa2", "Liste" as "Liste2".
    int sonRakam = ilkAd.size();
    // "Rapor7" splits into "Rapor" and 7, so the next sheet is "Rapor8". An all-digit name, or one
    // ending in six or more digits, keeps the whole name as its root and counts from 1.
    while (sonRakam > 0 && ilkAd.at(sonRakam - 1).isDigit())
        --sonRakam;
    QString kok = ilkAd.left(sonRakam);
    int ilkNo = 1;
    if (sonRakam < ilkAd.size() && sonRakam > 0 && ilkAd.size() - sonRakam < 6)
        ilkNo = ilkAd.mid(sonRakam).toInt();
    else
        kok = ilkAd;

    const int satirlar = std::max(0, tablo.satirSayisi);
    // Rounds up and always gives at least one sheet; 250 rows at 100 per sheet make 3 sheets, the
    // last with 50 rows. sayfaBasinaSatir must be positive.
    const int adet = std::max(1, (satirlar + sayfaBasinaSatir - 1) / sayfaBasinaSatir);
    QList<Sayfa> sonuc;
    sonuc.reserve(adet);
    for (int i = 0; i < adet; ++i) {
        Sayfa s;
        if (i == 0) {
            s.ad = ilkAd;
        } else {
            const QString no = QString::number(ilkNo + i);
            // The root is shortened so that root plus number stays within the 31-character limit.
            s.ad = kok.left(31 - int(no.size())) + no;
        }
        s.ilkSatir = i * sayfaBasinaSatir;
        // With zero rows the single sheet gets satirSayisi 0.
        s.satirSayisi = std::min(sayfaBasinaSatir, satirlar - s.ilkSatir);
        sonuc << s;
    }
    return sonuc;
}

void yazilamadi(const QString& dosya, const QString& neden) {
    throw std::runtime_error(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)")
                                 .arg(QDir::toNativeSeparators(dosya), neden)
                                 .toStdString());
}

HedefDosya::HedefDosya(const QString& dosya) : m_ad(dosya), m_dosya(std::make_unique<QSaveFile>(dosya)) {
    // A folder of that name would only fail at the final rename, after all the work.
    if (QFileInfo(dosya).isDir())
        yazilamadi(dosya, QStringLiteral("aynı adda bir klasör var"));
    // The data goes to a temporary file and reaches the target name only on commit.
    if (!m_dosya->open(QIODevice::WriteOnly))
        yazilamadi(dosya, m_dosya->errorString());
}

HedefDosya::~HedefDosya() = default;

void HedefDosya::yaz(const QByteArray& veri) {
    // A short write throws at once instead of leaving a truncated file.
    if (m_dosya->write(veri) != veri.size())
        yazilamadi(m_ad, m_dosya->errorString());
}

void HedefDosya::dosyadanYaz(const QString& kaynak) {
    QFile f(kaynak);
    if (!f.open(QIODevice::ReadOnly))
        yazilamadi(m_ad, f.errorString());
    while (!f.atEnd()) {
        // Copies in 1 MiB pieces so a large source is never read whole into memory.
        const QByteArray parca = f.read(1 << 20);
        // An empty read counts as a failure only when the device reports an error; otherwise atEnd
        // ends the loop.
        if (parca.isEmpty() && f.error() != QFileDevice::NoError)
            yazilamadi(m_ad, f.errorString());
        yaz(parca);
    }
}

void HedefDosya::tamamla() {
    // Without a successful commit, QSaveFile discards its temporary file when it is destroyed, so
    // the target is left untouched.
    if (!m_dosya->commit())
        yazilamadi(m_ad, m_dosya->errorString());
}

}  // namespace ui::aktarim
