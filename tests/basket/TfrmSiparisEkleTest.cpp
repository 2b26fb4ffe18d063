/*
 * Drives the TfrmSiparisEkle dialog through real widgets and keystrokes. Each test prepares a
 * product, user rights and possibly an existing basket line, builds the dialog from the form the
 * fixture returns, shows it, and then reads labels, widget values and the basket rows it wrote.
 * Update mode comes from a stock already in the basket opened from the basket; add mode comes from
 * the list. Focus changes matter, because the discount and price boxes recompute each other when
 * one of them loses focus, and goster waits until the window is active so focus and key events
 * reach the widgets.
 */
#include "SiparisEkleFixture.h"
#include "support/ModalBekleme.h"

#include "basket/windows/SayiKutusu.h"
#include "basket/windows/TfrmSiparisEkle.h"
#include "db/DbError.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The icons live in a static library; its resources have to be pulled in by name.
static void kaynaklariYukle() {
    Q_INIT_RESOURCE(resources);
}

using namespace basket;
using namespace sepettest;

namespace {

// Uses EXPECT rather than ASSERT because googletest's ASSERT macros only work in functions
// returning void; the failure message names the missing object.
template <class T>
T* bul(const QWidget& w, const char* ad) {
    auto* c = w.findChild<T*>(QString::fromUtf8(ad));
    EXPECT_NE(c, nullptr) << ad;
    return c;
}

// Waits for activation because the hasFocus checks and simulated key clicks need the dialog to be
// the active window.
void goster(QDialog& w) {
    kaynaklariYukle();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// A representative with extra-discount rights opens, from the basket, a product that already has 7
// pieces in it, so the dialog starts in update mode with the line's quantity.
TEST(TfrmSiparisEkleWindow, UpdateModeForARepresentativeEnterWritesWhatWasTyped) {
    SepetFixture f;
    f.user = katalogtest::plasiyer();
    f.user.CepIsk = true;
    f.urun({.durum = "5YOK", .kisit = 10});
    f.sepeteKoy("6204", 7);
    auto form = f.form("6204", "sepet", {}, false);
    TfrmSiparisEkle w(*form);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sipariş Ekle"));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    for (const char* ad :
         {"edtStokKodu",   "edtStokAdi",   "numListeFiat",  "numNetFiat",      "numKDVliNetFiyat",
          "cmbDurum",      "cmbDurum1",    "cmbDurum2",     "cmbDurumFabrika", "pnlDepo",
          "pnlDepo1",      "pnlDepo2",     "PnlFabrika",    "numMinSiparis",   "pnlKoli",
          "numKoli",       "numPuan",      "numPuanDegeri", "pnlResim",        "imgResim",
          "lblSepet",      "numMiktar",    "lblCep",        "numCepIsk",       "lblFiyat",
          "numFiyat",      "numOzelFıyat", "lblOzelFiyat",  "edtNot",          "lblNOT",
          "btnSepeteEkle", "btnIptal"})
        EXPECT_NE(w.findChild<QWidget*>(QString::fromUtf8(ad)), nullptr) << ad;
    EXPECT_EQ(bul<QLabel>(w, "lblSepet")->text(), QStringLiteral("Siparişi Güncelle"));
    // The bracketed 10 matches the kisit of 10 given to the product above.
    EXPECT_EQ(bul<QLabel>(w, "lblStok")->text(), QStringLiteral("Stok Kodu  : (10)"));
    auto* onay = bul<QPushButton>(w, "btnSepeteEkle");
    EXPECT_EQ(onay->text(), QStringLiteral("Sepeti Güncelle"));
    EXPECT_TRUE(onay->isDefault());
    // The product's state text 5YOK shows as Yok in the combo.
    EXPECT_EQ(bul<QComboBox>(w, "cmbDurum")->currentText(), QStringLiteral("Yok"));
    EXPECT_EQ(bul<SayiKutusu>(w, "numNetFiat")->text(), QStringLiteral("80,00 TL"));

    goster(w);
    auto* miktar = bul<SayiKutusu>(w, "numMiktar");
    auto* iskonto = bul<SayiKutusu>(w, "numCepIsk");
    auto* fiyat = bul<SayiKutusu>(w, "numFiyat");
    EXPECT_TRUE(iskonto->isVisible());
    EXPECT_TRUE(miktar->hasFocus());
    EXPECT_EQ(miktar->selectedText(), QStringLiteral("7"));  // the line's quantity, ready to be typed over
    // The quantity box is red with white text here; in the add-mode Escape test it is not red.
    EXPECT_EQ(miktar->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(miktar->palette().color(QPalette::Text), QColor(Qt::white));

    // Leaving the discount sets the price, leaving the price sets the discount.
    iskonto->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(iskonto, QStringLiteral("12,5"));
    // Moving to the price box is what applies the discount. With a net of 80, a discount of 12,5
    // percent gives 80 × 0.875 = 70.
    fiyat->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(iskonto->text(), QStringLiteral("12,50"));
    EXPECT_DOUBLE_EQ(fiyat->deger(), 70);
    // Typing replaces the 70 in full. Leaving back to the quantity turns the price of 72 into a
    // discount of (80 − 72) / 80 = 10 percent.
    QTest::keyClicks(fiyat, QStringLiteral("72"));
    miktar->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(fiyat->text(), QStringLiteral("72,00 TL"));
    EXPECT_DOUBLE_EQ(iskonto->deger(), 10);

    // The 9 replaces the selected 7, and Return accepts through the default button. The stored
    // line gets quantity 9 and the discount of 10 that was computed from the price.
    QTest::keyClicks(miktar, QStringLiteral("9"));
    QTest::keyClick(miktar, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const QList<SepetSatiri> s = f.satirlar("6204");
    ASSERT_EQ(s.size(), 1);
    EXPECT_DOUBLE_EQ(s[0].miktar, 9);
    EXPECT_DOUBLE_EQ(s[0].cepIsk, 10);
}

// Typed values stay in range: the extra discount within 0..100, the prices at zero or above (no
// minus sign is taken); a price above the net gives no discount and shows the net again.
TEST(TfrmSiparisEkleWindow, DiscountAndPricesKeepTheirRanges) {
    // A representative with both the extra-discount and special-price rights switched on, so every
    // box in the table below can be typed into.
    SepetFixture f;
    f.user = katalogtest::plasiyer();
    f.user.CepIsk = true;
    f.user.IsOzelFiyat = true;
    f.urun({.kisit = 10});
    auto form = f.form("6204", "liste", {}, false);
    TfrmSiparisEkle w(*form);
    goster(w);
    const struct {
        const char* alan;
        const char* yazilan;
        double deger;
    } durumlar[] = {
        {"numCepIsk", "150", 100}, {"numCepIsk", "-5", 5},         {"numFiyat", "-3", 3},
        {"numOzelFıyat", "-7", 7}, {"numOzelFıyat", "12,5", 12.5},
    };
    auto* miktar = bul<SayiKutusu>(w, "numMiktar");
    // Each case reads the value before focus leaves, so the limits apply while typing: 150 reads
    // as 100, and the minus of -5 is not taken, leaving 5.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.alan) + " " + d.yazilan);
        auto* kutu = bul<SayiKutusu>(w, d.alan);
        kutu->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(kutu, QString::fromUtf8(d.yazilan));
        EXPECT_DOUBLE_EQ(kutu->deger(), d.deger);
        // Returning focus to the quantity makes the edited box lose focus before the next case, so
        // its leave handling has run.
        miktar->setFocus(Qt::BacktabFocusReason);
    }

    auto* iskonto = bul<SayiKutusu>(w, "numCepIsk");
    auto* fiyat = bul<SayiKutusu>(w, "numFiyat");
    fiyat->setFocus(Qt::TabFocusReason);
    // 88 is above the net of 80, so leaving the box yields no discount and puts the net back as
    // the price.
    QTest::keyClicks(fiyat, QStringLiteral("88"));  // the net is 80
    miktar->setFocus(Qt::BacktabFocusReason);
    EXPECT_DOUBLE_EQ(iskonto->deger(), 0);
    EXPECT_EQ(fiyat->text(), QStringLiteral("80,00 TL"));
}

TEST(TfrmSiparisEkleWindow, EscapeWritesNothing) {
    SepetFixture f;
    f.user.CepIsk = true;
    f.urun({.kisit = 10});
    auto form = f.form("6204", "liste", {}, false);
    TfrmSiparisEkle w(*form);
    goster(w);
    EXPECT_EQ(bul<QLabel>(w, "lblSepet")->text(), QStringLiteral("Sepete Ürün Ekleme"));
    EXPECT_EQ(bul<QPushButton>(w, "btnSepeteEkle")->text(), QStringLiteral("Sepete Ekle"));
    EXPECT_FALSE(bul<SayiKutusu>(w, "numCepIsk")->isVisible());  // a customer never gives a discount
    auto* miktar = bul<SayiKutusu>(w, "numMiktar");
    EXPECT_NE(miktar->palette().color(QPalette::Base), QColor(Qt::red));
    QTest::keyClicks(miktar, QStringLiteral("5"));
    // Escape closes with Rejected even though 5 was typed, and no basket row is written for the
    // stock.
    QTest::keyClick(miktar, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(f.satirlar("6204").isEmpty());
}

TEST(TfrmSiparisEkleWindow, TheButtonIsOffWhileConfirmingAndOnWhenTheDialogStaysOpen) {
    SepetFixture f;
    // A minimum order of 5 makes 12 fail the multiple check, while 15 later passes it and reaches
    // the database write.
    f.urun({.min = 5});
    auto form = f.form("6204", "liste", {}, false);
    TfrmSiparisEkle w(*form);
    goster(w);
    auto* onay = bul<QPushButton>(w, "btnSepeteEkle");
    auto* miktar = bul<SayiKutusu>(w, "numMiktar");
    bool mesajdaKapali = false;
    // The warning hook runs while the message is up, so it records whether the confirm button is
    // disabled at that moment.
    f.prompter.uyariGosterilince = [&](const QString&, int) { mesajdaKapali = !onay->isEnabled(); };

    QTest::keyClicks(miktar, QStringLiteral("12"));
    onay->click();
    EXPECT_TRUE(mesajdaKapali);
    EXPECT_EQ(f.prompter.uyarilar(),
              QStringList{QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")});
    // After the warning the dialog stays open, the button is enabled again and focus returns to
    // the quantity for correction.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(onay->isEnabled());
    EXPECT_TRUE(miktar->hasFocus());

    // A database error goes on to the error handler; the dialog stays as it was.
    f.vt.db->native().execute(QStringLiteral("DROP TABLE TB_SEPET"));
    // Selecting all makes 15 replace the 12 instead of being appended to it.
    miktar->selectAll();
    QTest::keyClicks(miktar, QStringLiteral("15"));
    // The failing write throws DbError straight out of accept, and the dialog stays open with the
    // button enabled again.
    EXPECT_THROW(w.accept(), db::DbError);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(onay->isEnabled());
}

TEST(TfrmSiparisEkleWindow, OpensModallyCentredOnTheMainWindow) {
    kaynaklariYukle();
    SepetFixture f;
    f.urun({});
    QWidget ana;
    ana.setGeometry(100, 80, 1000, 700);
    ana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ana));
    // The opener from acici(&ana) replaces the fixture's own opener, so SiparisEkle shows its
    // dialog over this window.
    f.islem.setDiyalogAcici(TfrmSiparisEkle::acici(&ana));

    QPoint merkez;
    // The hook runs once the modal dialog is up: it records the frame centre and presses Escape,
    // so SiparisEkle returns false.
    modaltest::onNextModal([&](QWidget* diyalog) {
        merkez = diyalog->frameGeometry().center();
        QTest::keyClick(diyalog, Qt::Key_Escape);
    });
    EXPECT_FALSE(f.islem.SiparisEkle(QStringLiteral("6204"), QStringLiteral("liste")));
    // The centre of the dialog's frame must lie within 2 pixels of Manhattan distance from the
    // centre of the 1000×700 window.
    EXPECT_LE((merkez - ana.frameGeometry().center()).manhattanLength(), 2);
}

}  // namespace
