/*
 * Tests the order windows: TFrmSiparisDetay prepared from settings on show, and the input rules of
 * the TfrmSepetStokGuncel line dialog. It also covers the SiparisOnaySayfasi list with its lock
 * filter and bulk transfer, and the printed order form read back from a PDF. Controls are found by
 * object name through bul, and windows are driven through their methods rather than clicks. The
 * detail fixture gives each window a fresh context over the environment and one NetsisAktarim. The
 * approval page fixture counts previews and records which orders the page asks to open.
 */
#include "orders/SiparisFormu.h"
#include "orders/windows/SiparisOnaySayfasi.h"
#include "orders/windows/TFrmSiparisDetay.h"
#include "orders/windows/TfrmSepetStokGuncel.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporYazici.h"

#include "SiparisOrtami.h"
#include "support/PdfOkuma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

using orders::TFrmSiparisDetay;

namespace {

// A missing child is recorded as a non-fatal failure naming the control, and the lookup result is
// returned as found.
template <typename T>
T* bul(const QWidget& w, const char* ad) {
    T* c = w.findChild<T*>(QLatin1String(ad));
    EXPECT_NE(c, nullptr) << ad;
    return c;
}

class SiparisDetayPenceresiTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    orders::NetsisAktarim aktarim{o.ortam(*o.db)};

    std::unique_ptr<TFrmSiparisDetay> ac(int no) {
        auto p = std::make_unique<TFrmSiparisDetay>(
            orders::SiparisDetayBaglami{*o.db, o.prompter, o.ayarlar, o.kullanici, aktarim, {}});
        // The order number is set before show(), so it is in place when the window prepares itself
        // on showing.
        p->SiparisNo = no;
        p->show();
        return p;
    }
};

TEST_F(SiparisDetayPenceresiTest, GosterilirkenAyarlaraGoreHazirlanir) {
    o.sql(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA) VALUES ('P01', 'Ali Veli'), ('P02', 'Ayşe Kaya')"));
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    // The two setups turn every flag off or on together. The delete button's visibility follows
    // the installation name: visible for the first, hidden for the second.
    const struct {
        const char* ad;
        bool muhasebeOnay, plasiyerDegisimi, basim;
        const char* kurulum;
        bool silGorunur;
    } durumlar[] = {{"sade", false, false, false, "Belmora", true},
                    {"hepsi", true, true, true, "Kestrin", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        o.ayarlar.MuhasebeOnay = d.muhasebeOnay;
        o.ayarlar.IsPlasiyerChange = d.plasiyerDegisimi;
        o.ayarlar.IsPrintCheck = d.basim;
        o.ayarlar.CompanyBr = QLatin1String(d.kurulum);
        const auto p = ac(no);
        EXPECT_EQ(bul<QPushButton>(*p, "btnMuhasebeOnay")->isVisible(), d.muhasebeOnay);
        EXPECT_EQ(bul<QPushButton>(*p, "btnSiparisSil")->isVisible(), d.silGorunur);
        EXPECT_EQ(bul<QComboBox>(*p, "cmbPlasiyerKodu")->isVisible(), d.plasiyerDegisimi);
        EXPECT_EQ(bul<QCheckBox>(*p, "chkBasim")->isChecked(), d.basim);
        // The series comes from the environment's SeriNo setting.
        EXPECT_EQ(bul<QLineEdit>(*p, "edtSeri")->text(), QStringLiteral("B"));
        // The combo lists the two TB_PLSKAYIT rows only when changing the salesperson is allowed,
        // and stays empty otherwise.
        EXPECT_EQ(bul<QComboBox>(*p, "cmbPlasiyerKodu")->count(), d.plasiyerDegisimi ? 2 : 0);
        EXPECT_EQ(bul<QLineEdit>(*p, "edtCariIsim")->text(), QStringLiteral("Birinci Oto"));
        EXPECT_FALSE(bul<QLineEdit>(*p, "edtPuan")->text().isEmpty());
    }
    // An order without lines stops after loading: the button set-up does not run.
    o.ayarlar.MuhasebeOnay = true;
    // Even with accounting approval on, an order without lines leaves the button hidden and asks
    // nothing.
    const auto bos = ac(o.siparisEkle({}));
    EXPECT_FALSE(bul<QPushButton>(*bos, "btnMuhasebeOnay")->isVisible());
    EXPECT_TRUE(o.prompter.kayitlar.isEmpty());
}

TEST_F(SiparisDetayPenceresiTest, SevkiyatTipiVeIsk4Satiri) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0"), QStringLiteral("S2:1:50:0")});
    // Only the second line gets ISK4 5, so its cell in column 2 is expected tinted and the first
    // line's is not.
    o.sql(QStringLiteral("UPDATE TB_SIPARISDETAY SET ISK4 = 5 WHERE SIRA = 2"));
    // Known codes map to their display texts, and the unknown X9 is shown unchanged.
    for (const auto& [kod, metin] : {std::pair{"N", "NORMAL SEVKİYAT"}, std::pair{"A", "ACİL SEVKİYAT"},
                                     std::pair{"BVAR", "BAKİYE TAKİBİ VAR"}, std::pair{"X9", "X9"}}) {
        // There is no WHERE clause because only one order exists here.
        o.sql(QStringLiteral("UPDATE TB_SIPARIS SET SEVKTIPI = :S"), {{QStringLiteral("S"), QLatin1String(kod)}});
        const auto p = ac(no);
        EXPECT_EQ(bul<QComboBox>(*p, "cmbSevkiyatTipi")->currentText(), QString::fromUtf8(metin));
        QAbstractItemModel* m = p->grid()->tablo()->model();
        EXPECT_EQ(m->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x8A, 0x8A));
        EXPECT_NE(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x8A, 0x8A));
    }
}

// satirDuzenle calls the injected line window only when SiparisDegisim is on. The callback sets
// quantity 3, so the gross becomes 3 × 100 = 300, shown with a decimal comma. With the setting off
// nothing is asked, and the field reads 0,00.
TEST_F(SiparisDetayPenceresiTest, SatirDuzenlemeSiparisDegisimIster) {
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0")});
    int acilan = 0;
    for (const bool degisim : {false, true}) {
        o.ayarlar.SiparisDegisim = degisim;
        const auto p = ac(no);
        p->setSatirPenceresi([&](TFrmSiparisDetay&, const orders::SiparisSatiri& s, orders::SatirDegisikligi* d) {
            ++acilan;
            EXPECT_EQ(s.stokKodu, QStringLiteral("S1"));
            EXPECT_EQ(s.koliAdedi, 10);
            *d = {s.incKeyNo, 3, s.iskonto};
            return true;
        });
        p->satirDuzenle();
        EXPECT_EQ(acilan, degisim ? 1 : 0);
        EXPECT_EQ(bul<QLineEdit>(*p, "edtBrutTutar")->text(), degisim ? QStringLiteral("300,00") : QStringLiteral("0,00"));
    }
}

// The quantity box shows 12.5 rounded to 13. Yet accepting with no box edited hands back the exact
// 12.5 and 10.5, together with key 7.
TEST(TfrmSepetStokGuncel, KutularOndaliksizAmaDokunulmayanDegerKorunur) {
    ScriptedPrompter prompter;
    orders::SiparisSatiri satir;
    satir.incKeyNo = 7;
    satir.miktar = 12.5;
    satir.iskonto = {10.5, 0, 0, 0, 0, 0};
    {
        orders::TfrmSepetStokGuncel p(satir, false, prompter);
        EXPECT_EQ(bul<QLineEdit>(p, "edtMiktar")->text(), QStringLiteral("13"));
        p.done(QDialog::Accepted);
        EXPECT_EQ(p.result(), QDialog::Accepted);
        EXPECT_EQ(p.degisiklik().miktar, 12.5);
        EXPECT_EQ(p.degisiklik().iskonto[0], 10.5);
        EXPECT_EQ(p.degisiklik().incKeyNo, 7);
    }
    // A zero or empty quantity and a discount over 100 are refused. "4,5" with a decimal comma and
    // a discount of exactly 100 are accepted.
    const struct {
        const char* kutu;
        const char* metin;
        bool kabul;
    } durumlar[] = {{"edtMiktar", "0", false}, {"edtMiktar", "4,5", true}, {"edtIsk2", "101", false},
                    {"edtIsk2", "100", true},  {"edtMiktar", "", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        prompter.kayitlar.clear();
        orders::TfrmSepetStokGuncel p(satir, false, prompter);
        p.show();
        auto* kutu = bul<QLineEdit>(p, d.kutu);
        kutu->setText(QLatin1String(d.metin));
        // QLineEdit::setText clears the modified flag, so it is set again to make the box count as
        // edited.
        kutu->setModified(true);
        p.done(QDialog::Accepted);
        // A refused entry keeps the dialog open with exactly one warning, and an accepted one
        // closes it silently.
        EXPECT_EQ(p.isVisible(), !d.kabul);
        EXPECT_EQ(prompter.uyarilar().size(), d.kabul ? 0 : 1);
    }
    // Discounts locked for this installation.
    orders::TfrmSepetStokGuncel kilitli(satir, true, prompter);
    EXPECT_FALSE(bul<QLineEdit>(kilitli, "edtIsk1")->isEnabled());
}

class SiparisOnaySayfasiTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    QTimer zamanlayici;
    QList<int> acilanlar;
    int onizleme = 0;
    int onizlenenSiparis = 0;
    // Each preview adds one to onizleme and adds the number of Tablo bands in its document to
    // onizlenenSiparis.
    orders::SiparisBaskiServisi baski{QStringLiteral("BELMORA"), [this](const ui::rapor::Belge& b) {
                                          ++onizleme;
                                          for (const ui::rapor::Bant& bant : b.bantlar())
                                              onizlenenSiparis += std::holds_alternative<ui::rapor::Tablo>(bant);
                                      }};
    // The page gets a database getter and a factory that builds a new NetsisAktarim on each call.
    // It also gets an opener that records order numbers, the print service and the timer.
    orders::SiparisOnaySayfasi sayfa{{[this] { return o.db.get(); }, o.prompter,
                                      [this] {
                                          const QString dosya = o.netsisDosyasi;
                                          return std::make_unique<orders::NetsisAktarim>(orders::NetsisAktarim::Ortam{
                                              *o.db, o.prompter, o.ayarlar, o.kullanici,
                                              [dosya] { return erp::gomuluKernelOlustur(dosya); }, baski});
                                      },
                                      [this](int no) { acilanlar << no; }, baski, zamanlayici, nullptr}};

    // Clears any earlier selection, then selects whole rows through their index in column 1. An
    // empty list leaves nothing selected.
    void sec(const QList<int>& satirlar) {
        auto* v = sayfa.grid()->tablo();
        v->clearSelection();
        for (int r : satirlar)
            v->selectionModel()->select(v->model()->index(r, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(SiparisOnaySayfasiTest, KilitliSiparisAcilmazVeListeSuzulur) {
    const int acik = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    const int kilitli = o.siparisEkle({QStringLiteral("S2:1:50:0")});
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET KILITLI = 'E', KILIT_ACIKLAMA = 'Ödeme bekleniyor' WHERE SIPARIS_NO = :N"),
          {{QStringLiteral("N"), kilitli}});
    // With the filter box left as it starts, the locked order is not listed.
    sayfa.yenile();
    ASSERT_EQ(sayfa.grid()->satirSayisi(), 1);
    EXPECT_EQ(sayfa.grid()->metin(0, QStringLiteral("ISLEM_DURUMU")), QStringLiteral("Beklemede"));

    sayfa.kilitlilerGelmesin()->setChecked(false);
    sayfa.yenile();
    ASSERT_EQ(sayfa.grid()->satirSayisi(), 2);
    // The locked row's tooltip carries its KILIT_ACIKLAMA.
    EXPECT_EQ(sayfa.grid()->ipucu(1, QStringLiteral("kilitli")), QStringLiteral("Ödeme bekleniyor"));
    EXPECT_EQ(sayfa.grid()->footerMetni(QStringLiteral("genel_toplam")).isEmpty(), false);

    sayfa.grid()->setOdakSatir(1);
    // Opening the locked order gives only the lock warning and reaches no opener. The open order
    // reaches the opener with its number.
    sayfa.siparisAc();
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...")});
    sayfa.grid()->setOdakSatir(0);
    sayfa.siparisAc();
    EXPECT_EQ(acilanlar, QList<int>{acik});
}

TEST_F(SiparisOnaySayfasiTest, TopluAktarimTekOnizlemeVeZamanlayici) {
    const int a = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    const int kilitli = o.siparisEkle({QStringLiteral("S2:1:50:0")});
    const int b = o.siparisEkle({QStringLiteral("S2:2:50:0")});
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET KILITLI = 'E' WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), kilitli}});
    sayfa.kilitlilerGelmesin()->setChecked(false);
    sayfa.yenile();
    // Started so the test can check the timer still runs after each transfer attempt.
    zamanlayici.start(60000);

    // Nothing selected.
    sec({});
    // With nothing selected, only the selection warning appears.
    sayfa.mmNetsisAktarClick();
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")});
    EXPECT_TRUE(zamanlayici.isActive());

    sec({0, 1, 2});
    o.prompter.cevaplar.enqueue(true);
    // The locked order stays 'H' while both open ones become 'E'. A single preview shows two Tablo
    // bands for the two transferred orders.
    sayfa.mmNetsisAktarClick();
    EXPECT_EQ(o.onay(a), QStringLiteral("E"));
    EXPECT_EQ(o.onay(b), QStringLiteral("E"));
    EXPECT_EQ(o.onay(kilitli), QStringLiteral("H"));
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(onizlenenSiparis, 2);
    EXPECT_TRUE(zamanlayici.isActive());
    // The list was read again: the locked one still waits, the others show as transferred today.
    EXPECT_EQ(sayfa.grid()->satirSayisi(), 3);
}

TEST(SiparisFormu, PdfOkunur) {
    // Skipped where the PDF text tools are not available.
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext yok";
    erp::BasilacakBelge b;
    b.belgeNo = QStringLiteral("B00000000000042");
    b.cariKodu = QStringLiteral("120.01.001");
    b.cariIsim = QStringLiteral("Öztürk Oto Yedek Parça");
    b.tarih = QDate(2026, 12, 13);
    b.aciklama = QStringLiteral("1721");
    // One line whose amounts 112.5 and 450 must come out as "112,50" and "450,00".
    b.satirlar.push_back({QStringLiteral("RLM-6204"), QStringLiteral("Rulman 6204 ZZ"), QString(), 4, 20,
                          db::Tutar::metinden(QStringLiteral("125")), db::Tutar::metinden(QStringLiteral("112.5")),
                          db::Tutar::metinden(QStringLiteral("450")), {10, 0, 0, 0, 0, 0}, QString()});
    b.brutToplam = db::Tutar::metinden(QStringLiteral("500"));
    b.genelToplam = db::Tutar::metinden(QStringLiteral("540"));
    TempFolder dir;
    const QString dosya = dir.file(QStringLiteral("siparis.pdf"));
    ASSERT_TRUE(ui::rapor::pdfKaydet(orders::siparisFormu(b, {QStringLiteral("BELMORA RULMAN"), {}, {}}), dosya));
    const QString metin = pdfokuma::metin(dosya);
    // Amounts appear with decimal commas and the date in day.month.year order.
    for (const char* parca : {"BELMORA RULMAN", "MÜŞTERİ SİPARİŞ FİŞİ", "B00000000000042", "Öztürk Oto Yedek Parça",
                              "RLM-6204", "Rulman 6204 ZZ", "112,50", "450,00", "Genel Toplam", "540,00", "13.12.2026"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
}

}  // namespace
