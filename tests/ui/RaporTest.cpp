/*
 * Tests the report pipeline end to end. A Belge is filled with bands and written to PDF by
 * pdfKaydet, then read back with the poppler command-line tools through pdfokuma to check page
 * count, page size, text lines and word boxes. The Rapor fixture skips each test when those tools
 * are absent, writes each document into a temporary folder, and finds a printed line by a
 * fragment. Other checks go through the laid-out QTextDocument from metinBelgesi, or through
 * RaporOnizleme with its PDF save action. Positions are compared in PDF points.
 */
#include "ui/report/Belge.h"
#include "ui/report/RaporOnizleme.h"
#include "ui/report/RaporYazici.h"

#include "support/PdfOkuma.h"
#include "support/TempDir.h"

#include <QAction>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using namespace ui::rapor;

// A PDF reader is needed for every test here.
class Rapor : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body, so a machine without pdftotext or pdfinfo
        // reports skipped tests rather than failures.
        if (!pdfokuma::araclarVar())
            GTEST_SKIP() << "pdftotext/pdfinfo missing (poppler-utils)";
    }

    QString yaz(const Belge& belge, const QString& ad = QStringLiteral("rapor.pdf")) {
        // The write result is a non-fatal expectation carrying the error text. The path is
        // returned either way, so later reads of a missing file fail on their own.
        const QString dosya = m_klasor.file(ad);
        QString hata;
        EXPECT_TRUE(pdfKaydet(belge, dosya, &hata)) << hata.toStdString();
        return dosya;
    }

    // The laid-out line holding `parca`, empty when none does.
    static QString satiri(const QStringList& satirlar, const QString& parca) {
        // Returns the first line containing the fragment, with runs of whitespace collapsed to
        // single spaces, so column gaps compare as one space.
        for (const QString& s : satirlar)
            if (s.contains(parca))
                return s.simplified();
        return {};
    }

    // Each test gets its own TempFolder, because gtest builds a fresh fixture for every test.
    TempFolder m_klasor;
};

TEST_F(Rapor, PagesHaveTheSizeAndOrientationAsked) {
    struct Ornek {
        const char* ad;
        SayfaDuzeni sayfa;
        QSizeF nokta;  // 1 mm = 72 / 25.4 pt
    };
    // A4 is 210×297 mm, i.e. 595.3×841.9 pt. Landscape swaps width and height, A5 landscape is
    // 210×148 mm, and a custom 100×50 mm page gives 283.5×141.7 pt. Each size is checked within 1
    // pt.
    const Ornek ornekler[] = {
        {"A4", SayfaDuzeni::A4(), {595.3, 841.9}},
        {"A4 yatay", SayfaDuzeni::A4(QPageLayout::Landscape), {841.9, 595.3}},
        {"A5 yatay", SayfaDuzeni::A5(QPageLayout::Landscape), {595.3, 419.5}},
        {"100x50", SayfaDuzeni::ozel(100, 50), {283.5, 141.7}},
        {"100x50 yatay", SayfaDuzeni::ozel(100, 50, QPageLayout::Landscape), {141.7, 283.5}},
    };
    for (const Ornek& o : ornekler) {
        // Each layout gets a one-paragraph document, so the file must have exactly one page.
        Belge belge(QString::fromUtf8(o.ad), o.sayfa);
        belge.paragraf(QStringLiteral("Deneme"));
        const pdfokuma::Bilgi b = pdfokuma::bilgi(yaz(belge));
        EXPECT_EQ(b.sayfaSayisi, 1) << o.ad;
        EXPECT_NEAR(b.sayfaBoyutu.width(), o.nokta.width(), 1) << o.ad;
        EXPECT_NEAR(b.sayfaBoyutu.height(), o.nokta.height(), 1) << o.ad;
    }
}

TEST_F(Rapor, BandsKeepTheirTextsAndTurkishLetters) {
    Belge belge(QStringLiteral("Bantlar"));
    // The band calls chain, each returning the document. The text mixes dotted and dotless i in
    // both cases, so the PDF text layer must keep every Turkish letter.
    belge.baslik({QStringLiteral("ÇAĞDAŞ OTO YEDEK PARÇA"), QStringLiteral("İstiklal Cad. No:5 Iğdır")})
        .etiketDeger(QStringLiteral("CARİ ÜNVAN"), QStringLiteral("Şükrü Öztürk Ltd. Şti."))
        .etiketDeger(QStringLiteral("TARİH"), QStringLiteral("05.01.2026"))
        .bosluk(4)
        .paragraf(QStringLiteral("Ödeme ığdır ŞĞÜÇÖİ şğüçöı alınmıştır."), Hiza::Sol, true);
    const QString dosya = yaz(belge);
    const QString metin = pdfokuma::metin(dosya);
    for (const char* parca :
         {"ÇAĞDAŞ OTO YEDEK PARÇA", "İstiklal Cad. No:5 Iğdır", "Ödeme ığdır ŞĞÜÇÖİ şğüçöı alınmıştır."})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
    // A label, its colon and its value share one line, in that order.
    const QStringList satirlar = pdfokuma::satirlar(dosya);
    // Because satiri collapses spaces, a label, its colon and its value on one line compare as
    // single-spaced text.
    EXPECT_EQ(satiri(satirlar, QStringLiteral("CARİ ÜNVAN")),
              QStringLiteral("CARİ ÜNVAN : Şükrü Öztürk Ltd. Şti."));
    EXPECT_EQ(satiri(satirlar, QStringLiteral("TARİH")), QStringLiteral("TARİH : 05.01.2026"));
}

// Space asked for between bands is there whatever the bands are: Qt's layout drops a block's
// margin next to a table.
TEST_F(Rapor, SpaceBetweenBandsIsKeptNextToTables) {
    // A one-column table with no rows, whose only text is its caption, so that word marks where
    // the table sits.
    const auto tablo = [](const QString& baslik) {
        Tablo t;
        t.kolonlar = {{baslik, {}}};
        return t;
    };
    struct Ornek {
        const char* ad;
        Bant once, sonra;
    };
    // Each pairing of paragraph, label block and table around the same requested gap.
    const Ornek ornekler[] = {
        {"paragraf-paragraf", Paragraf{QStringLiteral("Üst")}, Paragraf{QStringLiteral("Alt")}},
        {"tablo-paragraf", tablo(QStringLiteral("Üst")), Paragraf{QStringLiteral("Alt")}},
        {"paragraf-tablo", Paragraf{QStringLiteral("Üst")}, tablo(QStringLiteral("Alt"))},
        {"etiket-paragraf", EtiketDeger{QStringLiteral("E"), QStringLiteral("Üst")},
         Paragraf{QStringLiteral("Alt")}},
        {"tablo-tablo", tablo(QStringLiteral("Üst")), tablo(QStringLiteral("Alt"))},
    };
    // 10 mm in points: 10 × 72 / 25.4 ≈ 28.35.
    const qreal onMm = 10 * 72 / 25.4;
    for (const Ornek& o : ornekler) {
        Belge belge(QString::fromUtf8(o.ad));
        // ekle takes any Bant, so one loop covers every pair. bosluk(10) is the space asked for
        // between them.
        belge.ekle(o.once).bosluk(10).ekle(o.sonra);
        const QString dosya = yaz(belge);
        const QRectF ust = pdfokuma::kelimeKutusu(dosya, QStringLiteral("Üst"));
        const QRectF alt = pdfokuma::kelimeKutusu(dosya, QStringLiteral("Alt"));
        ASSERT_FALSE(ust.isNull() || alt.isNull()) << o.ad;
        // The gap from the bottom of the upper word to the top of the lower one must be at least
        // 10 mm and under 10 mm plus 12 pt. This leaves room for line spacing, but a second 10 mm
        // margin would fail it.
        EXPECT_GE(alt.top() - ust.bottom(), onMm) << o.ad;
        EXPECT_LT(alt.top() - ust.bottom(), onMm + 12) << o.ad;
    }
}

// Four columns: text, a grouped whole number, the ###,##0.00 money column whose third field is set
// and which is the one summed below, and a date. The sum row is captioned Toplam.
Tablo ornekTablo() {
    Tablo t;
    t.kolonlar = {{QStringLiteral("Stok Kodu"), {}},
                  {QStringLiteral("Miktar"), QStringLiteral("###,##0")},
                  {QStringLiteral("Tutar"), QStringLiteral("###,##0.00"), true},
                  {QStringLiteral("Tarih"), {}}};
    t.toplamEtiketi = QStringLiteral("Toplam");
    return t;
}

TEST_F(Rapor, TableCellsAndSumsUseTheColumnFormats) {
    struct Ornek {
        QList<QVariant> tutarlar;
        const char* toplam;
    };
    // Amounts arrive as doubles (money columns over ODBC), as decimal text or as NULL.
    const Ornek ornekler[] = {
        {{0.10, 0.20}, "0,30"},
        {{0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, "1,00"},
        {{1234567.50, QStringLiteral("0.39"), QVariant()}, "1.234.567,89"},
        {{1.004, 1.004}, "2,01"},  // the sum of the values, not of the printed cells
        {{-250.0, 100.0}, "-150,00"},
    };
    for (const Ornek& o : ornekler) {
        Tablo t = ornekTablo();
        // Each row carries a code, 1500+i as the quantity, the amount under test and a fixed
        // date-time. The first row therefore reads STK-0 1.500 … 05.01.2026.
        for (int i = 0; i < o.tutarlar.size(); ++i)
            t.satirlar.append({QStringLiteral("STK-%1").arg(i), 1500 + i, o.tutarlar[i],
                               QDateTime(QDate(2026, 1, 5), QTime(0, 0))});
        Belge belge(QStringLiteral("Tablo"));
        belge.tablo(t);
        const QStringList satirlar = pdfokuma::satirlar(yaz(belge));
        EXPECT_TRUE(satiri(satirlar, QStringLiteral("Toplam")).endsWith(QString::fromUtf8(o.toplam)))
            << o.toplam << " / " << satiri(satirlar, QStringLiteral("Toplam")).toStdString();
        // The first two words of the STK-0 line are the code and the grouped quantity. The line
        // ends with only the day, month and year of the QDateTime.
        EXPECT_EQ(satiri(satirlar, QStringLiteral("STK-0")).section(QLatin1Char(' '), 0, 1),
                  QStringLiteral("STK-0 1.500"));
        EXPECT_TRUE(satiri(satirlar, QStringLiteral("STK-0")).endsWith(QStringLiteral("05.01.2026")));
    }
}

// A label block may carry a second column of labels on the right; the rows of one block line up.
TEST_F(Rapor, LabelBlockWithARightColumn) {
    Belge belge(QStringLiteral("Etiket"));
    // The four-argument form adds a right-hand label and value. An empty right value still prints
    // its label and colon, and the two-argument row has no right column.
    belge.etiketDeger(QStringLiteral("Kod"), QStringLiteral("C1"), QStringLiteral("Tel"), QStringLiteral("0224 1"))
        .etiketDeger(QStringLiteral("Sayın"), QStringLiteral("Kaya Oto"), QStringLiteral("Koşul"), QString())
        .etiketDeger(QStringLiteral("Adres"), QStringLiteral("Sanayi Sitesi"));
    const QString dosya = yaz(belge);
    const QStringList satirlar = pdfokuma::satirlar(dosya);
    EXPECT_EQ(satiri(satirlar, QStringLiteral("Kod")), QStringLiteral("Kod : C1 Tel : 0224 1"));
    EXPECT_EQ(satiri(satirlar, QStringLiteral("Sayın")), QStringLiteral("Sayın : Kaya Oto Koşul :"));
    EXPECT_EQ(satiri(satirlar, QStringLiteral("Adres")), QStringLiteral("Adres : Sanayi Sitesi"));
    // Tel and Koşul come from different rows. Left edges within 1 pt show that the right column
    // lines up across the block.
    EXPECT_NEAR(pdfokuma::kelimeKutusu(dosya, QStringLiteral("Tel")).left(),
                pdfokuma::kelimeKutusu(dosya, QStringLiteral("Koşul")).left(), 1);
}

// The shaded header is an option: a table without it keeps the plain header it always had.
TEST_F(Rapor, ShadedHeaderAndClosingRowOfGivenTexts) {
    // Runs the same two-row table without and with the shaded header and the given closing texts,
    // checking both the text-document formats and the printed lines.
    for (const bool golgeli : {false, true}) {
        Tablo t = ornekTablo();
        t.satirlar.append({QStringLiteral("STK-1"), 2, 0.10, QVariant()});
        t.satirlar.append({QStringLiteral("STK-2"), 3, 0.20, QVariant()});
        if (golgeli) {
            t.baslikZemini = QColor(228, 228, 228);
            // altSatir gives the texts in column order. The first text is empty, and the Toplam
            // caption still prints in that column.
            t.altSatir = {QString(), QStringLiteral("9"), QStringLiteral("0,3")};
        }
        Belge belge(QStringLiteral("Gölge"));
        belge.tablo(t);
        // metinBelgesi lays the document out at 600×800 with no printer. The table is the first
        // QTextTable among the root frame's child frames.
        const std::unique_ptr<QTextDocument> metin = belge.metinBelgesi(nullptr, QSizeF(600, 800));
        QTextTable* tablo = nullptr;
        for (QTextFrame* f : metin->rootFrame()->childFrames())
            if ((tablo = qobject_cast<QTextTable*>(f)))
                break;
        ASSERT_NE(tablo, nullptr);
        const QTextTableCell baslik = tablo->cellAt(0, 0);
        // Only the shaded header cell has a background brush, and it is centred. Body row 1 has no
        // brush in either case.
        EXPECT_EQ(baslik.format().background().style() != Qt::NoBrush, golgeli);
        if (golgeli) {
            EXPECT_EQ(baslik.format().background().color(), QColor(228, 228, 228));
            EXPECT_EQ(baslik.firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                      Qt::AlignHCenter);
        }
        EXPECT_FALSE(tablo->cellAt(1, 0).format().background().style() != Qt::NoBrush);
        const QStringList satirlar = pdfokuma::satirlar(yaz(belge));
        // The given texts stand where the computed sum (0,30) would.
        EXPECT_EQ(satiri(satirlar, QStringLiteral("STK-2")), QStringLiteral("STK-2 3 0,20"));
        EXPECT_EQ(satiri(satirlar, QStringLiteral("Toplam")),
                  golgeli ? QStringLiteral("Toplam 9 0,3") : QStringLiteral("Toplam 0,30"));
    }
}

TEST_F(Rapor, EmptyTableShowsCaptionsAndAZeroSum) {
    Belge belge(QStringLiteral("Boş"));
    // An empty table between two paragraphs still prints its caption row and a zero sum, and
    // everything stays on one page.
    belge.paragraf(QStringLiteral("Önce")).tablo(ornekTablo()).paragraf(QStringLiteral("Sonra"));
    const QString dosya = yaz(belge);
    const QStringList satirlar = pdfokuma::satirlar(dosya);
    EXPECT_EQ(satiri(satirlar, QStringLiteral("Stok Kodu")), QStringLiteral("Stok Kodu Miktar Tutar Tarih"));
    EXPECT_EQ(satiri(satirlar, QStringLiteral("Toplam")), QStringLiteral("Toplam 0,00"));
    // The last line containing S must be Sonra, so no part of the table is printed after the
    // closing paragraph.
    EXPECT_EQ(satirlar.filter(QStringLiteral("S")).last(), QStringLiteral("Sonra"));
    EXPECT_EQ(pdfokuma::bilgi(dosya).sayfaSayisi, 1);
}

TEST_F(Rapor, LongTableRunsOverPagesWithCaptionsAndPageFooter) {
    Tablo t = ornekTablo();
    // 120 rows cannot fit on one landscape A5 page, and the test requires at least three pages.
    for (int i = 0; i < 120; ++i)
        t.satirlar.append({QStringLiteral("STK-%1").arg(i, 3, 10, QLatin1Char('0')), 1, 1.0, QVariant()});
    Belge belge(QStringLiteral("Uzun"), SayfaDuzeni::A5(QPageLayout::Landscape));
    // %1 and %2 receive the page number and the page count, and each page's footer is checked
    // below.
    belge.setAltBilgi(QStringLiteral("Sayfa %1 / %2"));
    belge.tablo(t);
    const QString dosya = yaz(belge);
    const int sayfalar = pdfokuma::bilgi(dosya).sayfaSayisi;
    ASSERT_GT(sayfalar, 2);
    // The table opens the page right at the top margin (10 mm), no empty line above it.
    EXPECT_LT(pdfokuma::kelimeKutusu(dosya, QStringLiteral("Stok")).top(), 10 * 72 / 25.4 + 6);
    const QString metin = pdfokuma::metin(dosya);
    for (int s = 1; s <= sayfalar; ++s)
        EXPECT_TRUE(metin.contains(QStringLiteral("Sayfa %1 / %2").arg(s).arg(sayfalar))) << s;
    // Stok Kodu appears once per page, so the caption row repeats on each continued page.
    EXPECT_EQ(metin.count(QStringLiteral("Stok Kodu")), sayfalar);
    const QStringList satirlar = pdfokuma::satirlar(dosya);
    EXPECT_EQ(satiri(satirlar, QStringLiteral("STK-000")), QStringLiteral("STK-000 1 1,00"));
    EXPECT_EQ(satiri(satirlar, QStringLiteral("STK-119")), QStringLiteral("STK-119 1 1,00"));
    // 120 rows of 1.0 sum to 120,00, printed once at the end.
    EXPECT_EQ(satiri(satirlar, QStringLiteral("Toplam")), QStringLiteral("Toplam 120,00"));
}

// The firm's lines head the document and every part of it; each part's footer counts the part's
// own pages, as several printouts gathered into one preview are read.
TEST_F(Rapor, FirmHeaderAndPageCountsBelongToEachPart) {
    const FirmaBasligi firma{QStringLiteral("ÇAĞDAŞ OTO YEDEK PARÇA"), QStringLiteral("  "),
                             QStringLiteral("Tel: 0312 354 00 00")};
    // Builds a landscape A5 part with the firm lines, a counting footer, a title band and a table
    // of the given number of rows.
    const auto belge = [&firma](const QString& baslik, int satirSayisi) {
        Belge b(baslik, SayfaDuzeni::A5(QPageLayout::Landscape));
        b.setFirma(firma);
        b.setAltBilgi(QStringLiteral("Sayfa %1 / %2"));
        b.baslik({baslik});
        Tablo t = ornekTablo();
        for (int i = 0; i < satirSayisi; ++i)
            t.satirlar.append({QStringLiteral("STK-%1").arg(i, 3, 10, QLatin1Char('0')), 1, 1.0, QVariant()});
        b.tablo(t);
        return b;
    };
    const Belge uzun = belge(QStringLiteral("İkinci"), 40);
    // The 40-row part is first written alone to learn its own page count, which the combined
    // file's footers must repeat.
    const int uzunSayfa = pdfokuma::bilgi(yaz(uzun, QStringLiteral("uzun.pdf"))).sayfaSayisi;
    ASSERT_GE(uzunSayfa, 2);

    Belge hepsi = belge(QStringLiteral("Birinci"), 1);
    hepsi.bolumEkle(uzun).bolumEkle(Belge());  // a part without bands prints no page
    EXPECT_EQ(hepsi.bolumSayisi(), 2);
    const QString dosya = yaz(hepsi);
    // The combined file must hold the first part's single page plus the long part's pages, with no
    // page for the empty part.
    ASSERT_EQ(pdfokuma::bilgi(dosya).sayfaSayisi, 1 + uzunSayfa);

    // Runs pdftotext on one page, with the layout kept and UTF-8 sent to stdout, and keeps the
    // non-blank lines with spaces collapsed.
    const auto sayfa = [&dosya](int n) {
        QStringList satirlar;
        for (const QString& s : pdfokuma::calistir(QStringLiteral("pdftotext"),
                                                   {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                    QStringLiteral("UTF-8"), QStringLiteral("-f"), QString::number(n),
                                                    QStringLiteral("-l"), QString::number(n), dosya, QStringLiteral("-")})
                                    .split(QLatin1Char('\n')))
            if (!s.trimmed().isEmpty())
                satirlar.append(s.simplified());
        return satirlar;
    };
    // The blank address is left out.
    const QStringList ilk = sayfa(1);
    // Page 1 opens with the firm title, then the phone, then the part title. Its footer counts
    // only its own single page.
    EXPECT_EQ(ilk.mid(0, 3), (QStringList{firma.unvan, firma.telefon, QStringLiteral("Birinci")}));
    EXPECT_EQ(ilk.value(ilk.size() - 1), QStringLiteral("Sayfa 1 / 1"));
    EXPECT_EQ(sayfa(2).mid(0, 3), (QStringList{firma.unvan, firma.telefon, QStringLiteral("İkinci")}));
    // The long part's pages are numbered from 1 up to uzunSayfa, out of uzunSayfa rather than the
    // whole file's total.
    for (int n = 1; n <= uzunSayfa; ++n) {
        const QStringList s = sayfa(1 + n);
        EXPECT_EQ(s.value(s.size() - 1), QStringLiteral("Sayfa %1 / %2").arg(n).arg(uzunSayfa)) << n;
        // A continued page carries the table's captions, not the firm's lines.
        EXPECT_EQ(s.contains(firma.unvan), n == 1) << n;
    }
}

TEST_F(Rapor, UnwritableFileIsReportedNotWritten) {
    Belge belge(QStringLiteral("Yok"));
    belge.paragraf(QStringLiteral("x"));
    QString hata;
    // The folder in the path does not exist, so saving must fail and fill in an error text.
    EXPECT_FALSE(pdfKaydet(belge, m_klasor.file(QStringLiteral("olmayan/klasor/x.pdf")), &hata));
    EXPECT_FALSE(hata.isEmpty());
}

TEST_F(Rapor, PreviewStartsInTheDocumentsPageSetUpAndSavesPdf) {
    Belge belge(QStringLiteral("Önizleme"), SayfaDuzeni::A5(QPageLayout::Landscape));
    belge.setAltBilgi(QStringLiteral("Sayfa %1"));
    belge.baslik({QStringLiteral("Önizleme Başlığı")});
    RaporOnizleme onizleme(belge);
    // The preview's printer takes the document's A5 landscape set-up before anything is printed.
    EXPECT_EQ(onizleme.printer()->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(onizleme.printer()->pageLayout().pageSize().id(), QPageSize::A5);

    // The preview draws through the printer as the PDF does.
    onizleme.show();
    auto* sayfalar = onizleme.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(sayfalar, nullptr);
    // Showing the dialog lays the pages out, and this short document gives one.
    EXPECT_EQ(sayfalar->pageCount(), 1);

    ASSERT_NE(onizleme.pdfKaydetEylemi(), nullptr);
    EXPECT_EQ(onizleme.pdfKaydetEylemi()->text(), QStringLiteral("PDF olarak kaydet"));
    QString onerilen;
    // The file chooser is replaced by a lambda that records the suggested name and returns a path
    // without an extension. The saved file then appears with .pdf added.
    onizleme.setDosyaSecici([&](QWidget*, const QString& o) {
        onerilen = o;
        return m_klasor.file(QStringLiteral("kayit"));
    });
    onizleme.pdfKaydetEylemi()->trigger();
    // The suggested name is the document title plus .pdf.
    EXPECT_EQ(onerilen, QStringLiteral("Önizleme.pdf"));
    const QString dosya = m_klasor.file(QStringLiteral("kayit.pdf"));
    ASSERT_TRUE(QFileInfo::exists(dosya));
    EXPECT_TRUE(pdfokuma::metin(dosya).contains(QStringLiteral("Önizleme Başlığı")));
    // 595.3 pt wide matches landscape A5, so the saved PDF keeps the document's page set-up.
    EXPECT_NEAR(pdfokuma::bilgi(dosya).sayfaBoyutu.width(), 595.3, 1);
    onizleme.close();
}

// A readable preview: over the whole main window, the page as wide as the window.
TEST(RaporOnizlemePenceresi, CoversTheMainWindowWithThePageFittedToItsWidth) {
    QWidget ana;
    // The main window gets a fixed geometry, and the preview opened as its child must take exactly
    // that geometry, with the page fitted to the width.
    ana.setGeometry(40, 30, 1280, 900);
    ana.show();
    Belge belge(QStringLiteral("Önizleme"));
    belge.paragraf(QStringLiteral("Deneme"));
    RaporOnizleme onizleme(belge, &ana);
    onizleme.show();
    EXPECT_EQ(onizleme.geometry(), ana.geometry());
    auto* sayfalar = onizleme.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(sayfalar, nullptr);
    EXPECT_EQ(sayfalar->zoomMode(), QPrintPreviewWidget::FitToWidth);
    onizleme.close();
}

}  // namespace
