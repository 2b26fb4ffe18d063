/*
 * Builds the report documents that the print service, the order form and the check sheet produce,
 * then saves them as PDFs and reads the text back with pdftotext to check what lands on paper. The
 * Baski fixture transfers an order into the embedded ERP, or writes and prints a waybill there,
 * and captures the record the ERP's printer hands over. It then passes that record to
 * SiparisBaskiServisi, whose show callback stores the resulting Belge in `gosterilen`. Tests then
 * look at the document's bands directly and at the lines of its PDF.
 */
#include "orders/KontrolFisi.h"
#include "orders/SiparisFormu.h"
#include "ui/report/RaporYazici.h"

#include "SiparisOrtami.h"
#include "app/QtPrinters.h"
#include "support/PdfOkuma.h"

#include <gtest/gtest.h>

#include <optional>

// The documents the ERP's printer and the waybill merge hand to the report module, read back from
// their PDFs.
namespace {

using ui::rapor::Belge;

// One firm header is shared by every test, so the checks for the first printed lines can compare
// against its title, address and telephone.
const ui::rapor::FirmaBasligi kFirma{QStringLiteral("BELMORA RULMAN OTOMOTİV SAN.TİC.LTD."),
                                     QStringLiteral("Organize Sanayi Bölgesi 12. Cadde No: 4 Nilüfer / BURSA"),
                                     QStringLiteral("0224 411 00 00")};

// The non-empty lines of a PDF (or of one of its pages) as laid out on paper, runs of spaces made one.
QStringList satirlar(const QString& dosya, int sayfa = 0) {
    // -layout keeps the columns of a line together, which lets tests match whole lines such as
    // "KDV : 33,33" after runs of spaces are collapsed.
    QStringList argumanlar{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // A page of 0 reads the whole file; a positive page limits pdftotext to that one page, with -f
    // and -l both set to it.
    if (sayfa > 0)
        argumanlar << QStringLiteral("-f") << QString::number(sayfa) << QStringLiteral("-l") << QString::number(sayfa);
    // "-" sends the text to standard output, which calistir returns as one string.
    argumanlar << dosya << QStringLiteral("-");
    QStringList sonuc;
    for (const QString& s : pdfokuma::calistir(QStringLiteral("pdftotext"), argumanlar).split(QLatin1Char('\n')))
        if (!s.trimmed().isEmpty())
            sonuc << s.simplified();
    return sonuc;
}

// Customer C1's orders transferred into the ERP and printed there; stock of S1 in warehouse 1 for
// a waybill.
class Baski : public ::testing::Test {
protected:
    SiparisOrtami o;
    TempFolder dir;
    std::optional<Belge> gosterilen;
    orders::SiparisBaskiServisi servis{kFirma, [this](const Belge& b) { gosterilen = b; }};

    // Without the poppler tools no PDF can be read back, so every test of the fixture is skipped
    // rather than failed.
    void SetUp() override {
        if (!pdfokuma::araclarVar())
            GTEST_SKIP() << "pdftotext/pdfinfo yok (poppler-utils)";
        // Four units of S1 in warehouse 1 give the waybill in irsaliyeYaz stock to deliver from.
        o.sql(QStringLiteral("INSERT INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK) VALUES ('S1', 1, 4)"));
    }

    // Transfers the waiting order; what the ERP's printer handed over for it.
    erp::BasilacakBelge aktar(int siparisNo) {
        // The recorder is cleared first so that back() can only be the record printed for this
        // transfer. If nothing was printed, an empty record is returned and the later checks fail
        // instead of crashing.
        orders::NetsisAktarim aktarim(o.ortam(*o.db));
        o.baski.belgeler.clear();
        EXPECT_EQ(aktarim.topluAktar({{siparisNo, QStringLiteral("H")}}), 1);
        return o.baski.belgeler.empty() ? erp::BasilacakBelge{} : o.baski.belgeler.back();
    }

    // A waybill delivering `miktar` of the ERP order's first line (S1), printed through the ERP.
    erp::BasilacakBelge irsaliyeYaz(const QString& erpSiparisi, const QString& irsaliyeNo, double miktar) {
        const std::unique_ptr<erp::Kernel> kernel = erp::gomuluKernelOlustur(o.netsisDosyasi);
        erp::SirketGirisi giris;
        giris.sirketAdi = o.ayarlar.AktarimSirketi;
        giris.vtKullanici = o.ayarlar.NetsisVtKullanici;
        giris.erpKullanici = o.kullanici.TicarisetUser;
        giris.erpSifre = o.kullanici.TicarisetPassword;
        const std::unique_ptr<erp::Sirket> sirket = kernel->sirketAc(giris);
        const std::unique_ptr<erp::Belge> belge = kernel->yeniBelge(*sirket, erp::BelgeTuru::Irsaliye);
        belge->hazirla(false);
        belge->baslik().belgeNo = irsaliyeNo;
        belge->baslik().cariKodu = QStringLiteral("C1");
        belge->baslik().tarih = QDate(2026, 12, 13);
        erp::Kalem& k = belge->kalemEkle(QStringLiteral("S1"));
        k.miktar = miktar;
        k.brutFiyat = db::Tutar::ondaliktan(100);
        k.kdvOrani = 20;
        k.depoKodu = 1;
        k.siparisNo = erpSiparisi;
        k.siparisSira = 1;
        belge->kaydet();
        KayitliBaski basilan;
        kernel->yeniYazici(*sirket, basilan)->yazdir(erp::BelgeTuru::Irsaliye, irsaliyeNo, QStringLiteral("C1"));
        sirket->kapat();
        kernel->birak();
        return basilan.belgeler.empty() ? erp::BasilacakBelge{} : basilan.belgeler.back();
    }

    // What the print service shows for one document the ERP printed.
    Belge basilan(const erp::BasilacakBelge& belge) {
        // Clearing first means a bas call that shows nothing yields an empty Belge, not the
        // previous test's document.
        gosterilen.reset();
        servis.bas(belge);
        return gosterilen.value_or(Belge());
    }

    // Tests reuse one file name inside a loop; each iteration reads the file back before the next
    // one writes it again.
    QString pdf(const Belge& belge, const QString& ad) {
        const QString dosya = dir.file(ad);
        EXPECT_TRUE(ui::rapor::pdfKaydet(belge, dosya));
        return dosya;
    }
};

// Only the first table band counts: its column headings are returned and its total label is
// written through the pointer. With no table, an empty list comes back and *toplamEtiketi stays as
// it was.
QStringList kolonBasliklari(const Belge& belge, QString* toplamEtiketi) {
    for (const ui::rapor::Bant& bant : belge.bantlar())
        if (const auto* t = std::get_if<ui::rapor::Tablo>(&bant)) {
            QStringList basliklar;
            for (const ui::rapor::TabloKolonu& k : t->kolonlar)
                basliklar << k.baslik;
            *toplamEtiketi = t->toplamEtiketi;
            return basliklar;
        }
    return {};
}

// With the VAT-included setting the lines are priced with VAT and the header's totals without it;
// each amount says which it is.
TEST_F(Baski, AmountsSayWhetherTheyIncludeVat) {
    // Worked numbers for one line of 2 × 100 at a 20% rate: when prices include VAT, 200 splits
    // into 166,67 net and 33,33 VAT; when they exclude VAT, 200 net gains 40 VAT for 240.
    const struct {
        const char* ad;
        bool kdvDahil;
        const char* satirlar;  // the lines' prices and amounts
        QStringList toplamlar;
    } durumlar[] = {
        {"KDV dahil", true, "(KDV Dahil)",
         {"Ara Toplam (KDV Hariç) : 166,67", "KDV : 33,33", "Genel Toplam (KDV Dahil) : 200,00"}},
        {"KDV hariç", false, "(KDV Hariç)",
         {"Ara Toplam (KDV Hariç) : 200,00", "KDV : 40,00", "Genel Toplam (KDV Dahil) : 240,00"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The setting must be in place before the transfer, because the printed record carries its
        // own kdvDahil flag, which is checked next.
        o.ayarlar.KdvDahil = d.kdvDahil;
        const erp::BasilacakBelge erpBelgesi = aktar(o.siparisEkle({QStringLiteral("S1:2:100:0")}));
        EXPECT_EQ(erpBelgesi.kdvDahil, d.kdvDahil);
        const Belge form = basilan(erpBelgesi);

        QString toplamEtiketi;
        const QStringList basliklar = kolonBasliklari(form, &toplamEtiketi);
        const QString kdv = QString::fromUtf8(d.satirlar);
        // Each price column heading is the column name, a line break, then the VAT note, for
        // example "Tutar\n(KDV Dahil)".
        for (const char* kolon : {"Brüt Fiyat", "Net Fiyat", "Tutar"})
            EXPECT_TRUE(basliklar.contains(QString::fromUtf8(kolon) + QLatin1Char('\n') + kdv))
                << kolon << ": " << basliklar.join(u'|').toStdString();
        EXPECT_EQ(toplamEtiketi, QStringLiteral("Toplam\n") + kdv);

        const QStringList yazilan = satirlar(pdf(form, QStringLiteral("kdv.pdf")));
        for (const QString& toplam : d.toplamlar)
            EXPECT_TRUE(yazilan.contains(toplam)) << toplam.toStdString() << "\n" << yazilan.join(u'\n').toStdString();
        // The gross total is always shown without VAT, so it reads 166,67 in the VAT-included case
        // and 200,00 otherwise.
        EXPECT_TRUE(yazilan.contains(QStringLiteral("Brüt Toplam (KDV Hariç) : ") + (d.kdvDahil ? QStringLiteral("166,67")
                                                                                            : QStringLiteral("200,00"))))
            << yazilan.join(u'\n').toStdString();
    }
}

// The order's shipping text (ACIK3) holds the codes of the order submission; paper shows their words.
TEST(SiparisFormu, SevkiyatKodlarininSozleriniYazar) {
    // ek[2] holds the shipping code and ek[3] the carrier. A known code prints as its words, an
    // unknown one such as KARGO prints as given, and the two are joined by " / " when both are
    // present.
    const struct {
        const char* kod;
        const char* firma;
        const char* yazilan;  // nullptr: no shipping row
    } durumlar[] = {
        {"BVAR", "ARAS", "BAKİYE TAKİBİ VAR / ARAS"},
        {"BYOK", "ARAS", "BAKİYE TAKİBİ YOK / ARAS"},
        {"N", "", "NORMAL SEVKİYAT"},
        {"A", "YURTİÇİ", "ACİL SEVKİYAT / YURTİÇİ"},
        {"", "ARAS", "ARAS"},
        {"KARGO", "", "KARGO"},
        {"", "", nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kod);
        erp::BasilacakBelge b;
        b.ek[2] = QString::fromUtf8(d.kod);
        b.ek[3] = QString::fromUtf8(d.firma);
        std::optional<QString> sevkiyat;
        // If several Sevkiyat rows were present, the last one would win. When neither code nor
        // carrier is given, no row exists and the optional stays empty.
        for (const ui::rapor::Bant& bant : orders::siparisFormu(b, kFirma).bantlar())
            if (const auto* e = std::get_if<ui::rapor::EtiketDeger>(&bant); e && e->etiket == QStringLiteral("Sevkiyat"))
                sevkiyat = e->deger;
        if (d.yazilan) {
            EXPECT_EQ(sevkiyat, QString::fromUtf8(d.yazilan));
        } else {
            EXPECT_FALSE(sevkiyat.has_value());
        }
    }
}

// The approval list's run gathers its printouts into one preview; each order still counts its own
// pages under its own firm header.
TEST_F(Baski, EachOrderOfACombinedPreviewNumbersItsOwnPages) {
    // Builds a print record directly, without the ERP, with a chosen number of identical
    // ten-unit-price lines so that page breaks can be controlled.
    const auto siparis = [](const char* no, int satirSayisi) {
        erp::BasilacakBelge b;
        b.belgeNo = QString::fromUtf8(no);
        b.cariKodu = QStringLiteral("C1");
        for (int i = 0; i < satirSayisi; ++i)
            b.satirlar.push_back({QStringLiteral("STK-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Rulman"),
                                  QString(), 1, 20, db::Tutar::metinden(QStringLiteral("10")),
                                  db::Tutar::metinden(QStringLiteral("10")), db::Tutar::metinden(QStringLiteral("10")),
                                  {}, QString()});
        return b;
    };
    const erp::BasilacakBelge kisa = siparis("B00000000000001", 2);
    const erp::BasilacakBelge uzun = siparis("B00000000000002", 45);
    // The 45-line order must overflow onto a second page by itself; otherwise the per-order page
    // counts below would prove nothing.
    ASSERT_EQ(pdfokuma::bilgi(pdf(orders::siparisFormu(uzun, kFirma), QStringLiteral("uzun.pdf"))).sayfaSayisi, 2)
        << "the long order must fill two pages on its own";

    // While collecting, bas only gathers the documents, and nothing is shown until
    // toplananlariGoster, which shows a single combined Belge.
    servis.toplamayaBasla();
    servis.bas(kisa);
    servis.bas(uzun);
    EXPECT_FALSE(gosterilen.has_value());
    servis.toplananlariGoster();
    ASSERT_TRUE(gosterilen.has_value());
    const QString dosya = pdf(*gosterilen, QStringLiteral("hepsi.pdf"));
    // Three pages: one for the short order and two for the long one.
    ASSERT_EQ(pdfokuma::bilgi(dosya).sayfaSayisi, 3);

    const struct {
        int sayfa;
        const char* altBilgi;
        const char* siparisNo;  // nullptr: a continued page, without the heading
    } sayfalar[] = {{1, "Sayfa 1 / 1", "B00000000000001"},
                    {2, "Sayfa 1 / 2", "B00000000000002"},
                    {3, "Sayfa 2 / 2", nullptr}};
    for (const auto& s : sayfalar) {
        SCOPED_TRACE(s.sayfa);
        const QStringList yazilan = satirlar(dosya, s.sayfa);
        ASSERT_FALSE(yazilan.isEmpty());
        // The footer counts pages within each order, so the long order's pages read 1 / 2 and 2 /
        // 2 even though they are the preview's second and third.
        EXPECT_EQ(yazilan.last(), QString::fromUtf8(s.altBilgi));
        // Only an order's first page opens with the firm title and carries the order number; a
        // continued page does not.
        EXPECT_EQ(yazilan.first() == kFirma.unvan, s.siparisNo != nullptr) << yazilan.first().toStdString();
        if (s.siparisNo) {
            EXPECT_TRUE(yazilan.contains(QStringLiteral("Sipariş No : ") + QString::fromUtf8(s.siparisNo)))
                << yazilan.join(u'\n').toStdString();
        }
    }
}

// Every document the program prints opens with the firm's title, address and telephone.
TEST_F(Baski, FirmHeaderOpensEveryPrintedDocument) {
    // A 10-unit order followed by a 4-unit waybill against it gives a sales order, a waybill and a
    // check sheet, all from the same ERP data.
    const erp::BasilacakBelge siparis = aktar(o.siparisEkle({QStringLiteral("S1:10:100:0")}));
    const erp::BasilacakBelge irsaliye = irsaliyeYaz(siparis.belgeNo, QStringLiteral("I00000000000042"), 4);
    embedded::EmbeddedDatabase netsis(embedded::EmbeddedFiles{QString(), o.netsisDosyasi});
    netsis.open();
    const std::optional<Belge> fis = orders::SiparisKontrolFisi(
        netsis, o.prompter, QStringLiteral("I00000000000042"), QStringLiteral("C1"), QStringLiteral("DESTEK"), kFirma);
    ASSERT_TRUE(fis.has_value());

    const struct {
        const char* ad;
        Belge belge;
        const char* baslik;
    } belgeler[] = {
        {"sipariş", basilan(siparis), "MÜŞTERİ SİPARİŞ FİŞİ"},
        {"irsaliye", basilan(irsaliye), "İRSALİYE"},
        // The reader joins the spaced-out letters of the sheet's title.
        {"kontrol fişi", *fis, "SİPARİŞ KONTROL FİŞİ"},
    };
    for (const auto& b : belgeler) {
        SCOPED_TRACE(b.ad);
        const QStringList yazilan = satirlar(pdf(b.belge, QStringLiteral("firma.pdf")), 1);
        // The first four lines of page 1 must be the firm's title, address and telephone, followed
        // by the document's own title.
        const QStringList beklenen{kFirma.unvan, kFirma.adres, kFirma.telefon, QString::fromUtf8(b.baslik)};
        EXPECT_EQ(yazilan.mid(0, 4), beklenen) << yazilan.join(u'\n').toStdString();
    }
}

// A waybill printed through the ERP is read from the waybill's own tables and titled as one.
TEST_F(Baski, WaybillPrintsAsAWaybill) {
    const erp::BasilacakBelge siparis = aktar(o.siparisEkle({QStringLiteral("S1:10:100:0")}));
    const erp::BasilacakBelge irsaliye = irsaliyeYaz(siparis.belgeNo, QStringLiteral("I00000000000042"), 4);
    EXPECT_EQ(irsaliye.tur, erp::BelgeTuru::Irsaliye);
    const Belge belge = basilan(irsaliye);
    // The document's name comes from the waybill's number, not from the order it delivers.
    EXPECT_EQ(belge.ad(), QStringLiteral("İrsaliye I00000000000042"));

    const QStringList yazilan = satirlar(pdf(belge, QStringLiteral("irsaliye.pdf")));
    const QString hepsi = yazilan.join(u'\n');
    EXPECT_TRUE(yazilan.contains(QStringLiteral("İRSALİYE"))) << hepsi.toStdString();
    EXPECT_TRUE(yazilan.contains(QStringLiteral("İrsaliye No : I00000000000042"))) << hepsi.toStdString();
    EXPECT_FALSE(hepsi.contains(QStringLiteral("MÜŞTERİ SİPARİŞ FİŞİ"))) << hepsi.toStdString();
    // The header's "Sipariş No :" row belongs to the order form only; the waybill instead names
    // its order on the line, written "Sipariş No:" without the space.
    EXPECT_TRUE(yazilan.filter(QRegularExpression(QStringLiteral("^Sipariş No :"))).isEmpty()) << hepsi.toStdString();
    // The delivered quantity of the waybill's line, not the ordered one, with the order it delivers.
    EXPECT_TRUE(yazilan.filter(QStringLiteral("Rulman")).value(0).startsWith(QStringLiteral("S1 Rulman 4 100,00 ")))
        << hepsi.toStdString();
    EXPECT_TRUE(yazilan.contains(QStringLiteral("Sipariş No: ") + siparis.belgeNo)) << hepsi.toStdString();
    // The subtotal is 4 × 100 = 400,00, which also shows that the waybill's quantity is used, not
    // the ordered 10.
    EXPECT_TRUE(yazilan.contains(QStringLiteral("Ara Toplam (KDV Hariç) : 400,00"))) << hepsi.toStdString();
}

}  // namespace
