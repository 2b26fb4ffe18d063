/*
 * Tests the credit-card receipt document. KrediKartiMakbuzu takes a header (firm name, address,
 * phone) and a column-reader callback and builds a ui::rapor::Belge made of bands. One test saves
 * that document as a PDF and reads it back through the poppler tools to check the page size, the
 * line order and the closing sentence. The other test inspects the label/value bands and the final
 * paragraph directly. It covers dates, amounts and instalment counts given as date-times, doubles,
 * text or nulls.
 */
#include "finance/pos/KrediKartiMakbuzu.h"
#include "ui/report/RaporYazici.h"

#include "support/PdfOkuma.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

using finance::KrediKartiMakbuzu;
using finance::MakbuzBasligi;

// A receipt row as ap_BankaMakbuz delivers it; asking for a column it lacks is a fault.
QVariantMap ornekSatir() {
    return {{QStringLiteral("ISLEMTARIHI"), QDateTime(QDate(2026, 1, 5), QTime(14, 3, 9))},
            {QStringLiteral("ISLEMNO"), QStringLiteral("ZR2026010500042")},
            {QStringLiteral("CARI_KOD"), QStringLiteral("120.01.001")},
            {QStringLiteral("CARI_ISIM"), QStringLiteral("Çağlayan Oto Yedek Parça Ltd. Şti.")},
            {QStringLiteral("KARTUZERINDEKIISIM"), QStringLiteral("İSMAİL ÖZGÜR ŞAHİN")},
            {QStringLiteral("KARTNO"), QStringLiteral("5400 61** **** 1234")},
            {QStringLiteral("TUTAR"), 1234.5},
            {QStringLiteral("ONAYKODU"), QStringLiteral("771904")},
            {QStringLiteral("TAKSITSAYISI"), 3},
            {QStringLiteral("IPADRES"), QStringLiteral("85.105.12.7")}};
}

// The row is captured by value, so the reader outlives the map it came from. An unknown column
// records a non-fatal failure and yields an invalid QVariant, so the test keeps going.
finance::MakbuzAlani okuyucu(const QVariantMap& satir) {
    return [satir](const QString& alan) {
        if (!satir.contains(alan))
            ADD_FAILURE() << "unknown column " << alan.toStdString();
        return satir.value(alan);
    };
}

// The firm name appears twice: at the top of the receipt and inside the closing sentence.
const MakbuzBasligi kDagitici{QStringLiteral("GÜNEŞ RULMAN SANAYİ VE TİCARET A.Ş."),
                              QStringLiteral("Ostim OSB 1234. Cad. No:7 Yenimahalle / ANKARA"),
                              QStringLiteral("Tel: 0312 354 00 00")};

// The label/value rows of the receipt in order, as "LABEL:value".
QStringList etiketler(const ui::rapor::Belge& belge) {
    // Only EtiketDeger bands are kept, so header and paragraph bands are skipped. Labels are
    // joined as stored: "TARİH" has no trailing space but "TUTAR " has one, giving "TARİH:" and
    // "TUTAR :".
    QStringList sonuc;
    for (const ui::rapor::Bant& bant : belge.bantlar())
        if (const auto* e = std::get_if<ui::rapor::EtiketDeger>(&bant))
            sonuc.append(e->etiket + QLatin1Char(':') + e->deger);
    return sonuc;
}

TEST(KrediKartiMakbuzu, PrintsOnAnA5LandscapePageWithEveryValueAndTheSentence) {
    // Without pdftotext/pdfinfo the PDF cannot be read back, so the test is skipped rather than
    // failed.
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext/pdfinfo missing (poppler-utils)";
    TempFolder klasor;
    const QString dosya = klasor.file(QStringLiteral("makbuz.pdf"));
    QString hata;
    ASSERT_TRUE(ui::rapor::pdfKaydet(KrediKartiMakbuzu(kDagitici, okuyucu(ornekSatir())), dosya, &hata))
        << hata.toStdString();

    const pdfokuma::Bilgi bilgi = pdfokuma::bilgi(dosya);
    EXPECT_EQ(bilgi.sayfaSayisi, 1);
    // 595.3 × 419.5 points is A5 (210 × 148 mm at 72 points per inch) lying landscape, within one
    // point.
    EXPECT_NEAR(bilgi.sayfaBoyutu.width(), 595.3, 1);
    EXPECT_NEAR(bilgi.sayfaBoyutu.height(), 419.5, 1);

    QStringList satirlar;
    // Blank lines are dropped and runs of spaces collapsed, so pdftotext's column spacing does not
    // matter: "TARİH   :  05..." becomes "TARİH : 05...".
    for (const QString& s : pdfokuma::satirlar(dosya))
        if (!s.trimmed().isEmpty())
            satirlar.append(s.simplified());
    const QStringList beklenen = {
        "GÜNEŞ RULMAN SANAYİ VE TİCARET A.Ş.",
        "Ostim OSB 1234. Cad. No:7 Yenimahalle / ANKARA",
        "Tel: 0312 354 00 00",
        "Kredi Kartı Makbuzu",
        "TARİH : 05.01.2026 14:03:09",
        "İŞLEM NO : ZR2026010500042",
        "CARİ KOD : 120.01.001",
        "CARİ ÜNVAN : Çağlayan Oto Yedek Parça Ltd. Şti.",
        "K.KART SAHİBİ : İSMAİL ÖZGÜR ŞAHİN",
        "K.KART NO : 5400 61** **** 1234",
        "TUTAR : 1.234,50 TL",
        "PROVİZYON NO : 771904",
    };
    // Guards the mid() comparison. Only the first twelve lines are compared; the sentence after
    // them is checked by endsWith.
    ASSERT_GE(satirlar.size(), beklenen.size());
    EXPECT_EQ(satirlar.mid(0, beklenen.size()), beklenen);
    // 1234.5 becomes "1.234,50" with a dot for thousands and a comma for decimals; TAKSITSAYISI 3
    // and IPADRES appear verbatim.
    EXPECT_TRUE(pdfokuma::metin(dosya).endsWith(QStringLiteral(
        "Bu işlem ile 1.234,50 TL lik tutar 3 Taksit ile ilgili cari tarafından 85.105.12.7 Ip Adresinden "
        "Bağlanılarak ödenmiştir. GÜNEŞ RULMAN SANAYİ VE TİCARET A.Ş. 'deki hesabına alacak olarak "
        "kaydedilmiştir.")))
        << pdfokuma::metin(dosya).toStdString();
}

TEST(KrediKartiMakbuzu, ReadsValuesInTheFormsTheDatabasesDeliver) {
    struct Ornek {
        const char* ad;
        QVariant tarih, tutar, taksit;
        const char* tarihMetni;
        const char* tutarMetni;
        const char* taksitMetni;
    };
    // Expected forms: 0.1+0.2 prints "0,30"; text "15000" prints "15.000,00"; a midnight date-time
    // prints the date without time; 999.995 prints "1.000,00"; 3.0 prints "3"; nulls give an empty
    // date, "0,00" and an empty count.
    const Ornek ornekler[] = {
        // SQL Server: date-time and float money
        {"sunucu", QDateTime(QDate(2026, 3, 1), QTime(9, 5, 0)), 0.1 + 0.2, 1, "01.03.2026 09:05:00", "0,30",
         "1"},
        // the embedded database: text dates and decimal text
        {"metin", QStringLiteral("2026-03-01 00:00:00"), QStringLiteral("15000"), QStringLiteral("6"),
         "01.03.2026", "15.000,00", "6"},
        {"gece yarısı", QDateTime(QDate(2026, 3, 1), QTime(0, 0)), 999.995, 3.0, "01.03.2026", "1.000,00",
         "3"},
        {"boş", QVariant(), QVariant(), QVariant(), "", "0,00", ""},
    };
    for (const Ornek& o : ornekler) {
        QVariantMap satir = ornekSatir();
        satir[QStringLiteral("ISLEMTARIHI")] = o.tarih;
        satir[QStringLiteral("TUTAR")] = o.tutar;
        satir[QStringLiteral("TAKSITSAYISI")] = o.taksit;
        const ui::rapor::Belge belge = KrediKartiMakbuzu(kDagitici, okuyucu(satir));
        const QStringList e = etiketler(belge);
        // Eight label rows in receipt order; index 0 is the date and index 6 the amount.
        ASSERT_EQ(e.size(), 8) << o.ad;
        EXPECT_EQ(e[0], QStringLiteral("TARİH:") + QString::fromUtf8(o.tarihMetni)) << o.ad;
        EXPECT_EQ(e[6], QStringLiteral("TUTAR :") + QString::fromUtf8(o.tutarMetni) + QStringLiteral(" TL"))
            << o.ad;
        // get_if returns null unless the last band is the Paragraf holding the sentence.
        const auto* cumle = std::get_if<ui::rapor::Paragraf>(&belge.bantlar().last());
        ASSERT_NE(cumle, nullptr) << o.ad;
        EXPECT_TRUE(cumle->metin.startsWith(QStringLiteral("Bu işlem ile ") +
                                            QString::fromUtf8(o.tutarMetni) +
                                            QStringLiteral(" TL lik tutar ") +
                                            QString::fromUtf8(o.taksitMetni) + QStringLiteral(" Taksit ile")))
            << o.ad << ": " << cumle->metin.toStdString();
    }
}

}  // namespace
