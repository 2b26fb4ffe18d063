/*
 * Drives two finance windows through their widgets. The pending-documents list reads through a
 * connection factory for the user's customer, either from its Getir button or from rows handed in
 * with setEvraklar. It sends database failures to an error callback and keeps its rows, and its
 * endorsement columns follow the kind of user. The due-date calculator window is driven by
 * keyboard: Enter steps from due date to amount and then adds a line. Its summary fields and grid
 * are read by object name against a fixed today.
 */
#include "finance/vade/windows/BeklemedekiEvrakListesi.h"
#include "finance/vade/windows/TFrmVade.h"
#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"

#include "support/BosSirket.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using finance::vade::BeklemedekiEvrakListesi;
using finance::vade::TFrmVade;

namespace {

class BeklemedekiEvrakTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three rows belong to C1 and one to C2. Only CK1 and SN2 are expected in C1's list, so
        // the endorsed CK3 in state 'T' and C2's row are left out.
        sirket.sql(QStringLiteral(
            "INSERT INTO TB_CEKSENET (CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, TUTAR, CIRO_TARIH, "
            "CIRO_ISIM, DURUM) "
            "VALUES ('C1', 'Çek', 'CK1', '2026-06-01 00:00:00', 1250.5, NULL, NULL, 'A'), "
            "('C1', 'Senet', 'SN2', '2026-07-01 00:00:00', 1250.55, NULL, NULL, 'A'), "
            "('C1', 'Çek', 'CK3', '2026-05-01 00:00:00', 999, '2026-05-02 00:00:00', 'Banka', 'T'), "
            "('C2', 'Çek', 'CK4', '2026-06-01 00:00:00', 10, NULL, NULL, 'A')"));
        // The list reads the documents of this customer.
        user.CariKodu = QStringLiteral("C1");
    }

    BosSirket sirket;
    app::TProgramUser user;
    // Counts calls to the error callback.
    int hatalar = 0;
};

}  // namespace

TEST_F(BeklemedekiEvrakTest, GetirListsTheServedCustomersPendingDocumentsWithTheirSum) {
    // Every exception the list reports goes to this callback, which only counts it.
    BeklemedekiEvrakListesi liste([this] { return sirket.db.get(); }, user,
                                  [this](const std::exception&) { ++hatalar; });
    ASSERT_EQ(liste.getirDugmesi()->text(), QStringLiteral("Getir"));
    liste.getirDugmesi()->click();
    ui::TGrid& g = *liste.grid();
    ASSERT_EQ(g.satirSayisi(), 2);
    EXPECT_EQ(g.metin(0, QStringLiteral("EVRAKNO")), QStringLiteral("CK1"));
    // Amounts show in Turkish format: dots between thousands and a comma before two decimals.
    EXPECT_EQ(g.metin(0, QStringLiteral("TUTAR")), QStringLiteral("1.250,50"));
    EXPECT_EQ(g.metin(1, QStringLiteral("VADETARIH")), QStringLiteral("01.07.2026"));
    // 1250.50 + 1250.55 = 2501.05; CK3's 999 is not in the sum.
    EXPECT_EQ(g.footerMetni(QStringLiteral("TUTAR")), QStringLiteral("2.501,05"));
    // The list is exported from its context menu.
    EXPECT_TRUE(g.baglamMenusu()->actions().contains(g.excelAktarEylemi()));
    EXPECT_TRUE(g.excelAktarEylemi()->isVisible());
    EXPECT_EQ(g.excelAktarEylemi()->text(), QStringLiteral("Excel'e Aktar"));

    // Rows read by the due-today warning replace the list.
    db::ResultSet bugun = sirket.db->query(QStringLiteral("EXEC ap_CekSenet :CARIKOD"),
                                           {{QStringLiteral("CARIKOD"), QStringLiteral("C2")}});
    liste.setEvraklar(std::move(bugun));
    EXPECT_EQ(g.satirSayisi(), 1);
    EXPECT_EQ(g.footerMetni(QStringLiteral("TUTAR")), QStringLiteral("10,00"));

    sirket.sql(QStringLiteral("DROP TABLE TB_CEKSENET"));
    // With the table gone the read fails: the callback runs once and the single row handed in
    // before stays.
    liste.Getir();
    EXPECT_EQ(hatalar, 1);
    EXPECT_EQ(g.satirSayisi(), 1);
}

TEST_F(BeklemedekiEvrakTest, EndorsementColumnsFollowTheUserKind) {
    struct Durum {
        const char* ad;
        const char* plasiyermi;
        int tip;
        bool ciroTarihi;
        bool ciroEdilen;
    } const durumlar[] = {
        {"customer", "H", app::KullaniciMusteri, false, false},
        {"representative", "E", 1, true, false},
        {"sales support", "E", app::KullaniciSatisDestek, true, true},
    };
    for (const Durum& c : durumlar) {
        BeklemedekiEvrakListesi liste([this] { return sirket.db.get(); }, user, {});
        app::TProgramUser u;
        u.Plasiyermi = QLatin1String(c.plasiyermi);
        u.KullaniciTipi = c.tip;
        // The columns follow the user passed to kullaniciyaGore, not the one given at
        // construction.
        liste.kullaniciyaGore(u);
        const ui::TGrid& g = *liste.grid();
        // A customer sees neither endorsement column, a representative (tip 1) sees the
        // endorsement date, and sales support sees both. The captions stay the same whether shown
        // or hidden.
        EXPECT_EQ(g.kolonGorunur(QStringLiteral("CIRO_TARIH")), c.ciroTarihi) << c.ad;
        EXPECT_EQ(g.kolon(QStringLiteral("CIRO_TARIH"))->baslik, QStringLiteral("Ciro Tarihi"));
        EXPECT_EQ(g.kolonGorunur(QStringLiteral("CIRO_ISIM")), c.ciroEdilen) << c.ad;
        EXPECT_EQ(g.kolon(QStringLiteral("CIRO_ISIM"))->baslik, QStringLiteral("Ciro Edilen"));
        // The serial number column is shown to every kind of user.
        EXPECT_TRUE(g.kolonGorunur(QStringLiteral("SERINO"))) << c.ad;
    }
}

namespace {

// This window's today; 1 March is shown whenever there are no lines.
const QDate kBugun(2026, 3, 1);

class TFrmVadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window must be shown and active, or focus moves and key clicks would not reach its
        // widgets.
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Finds a child widget by object name and records a failure when it is missing; the caller
    // still gets the null pointer.
    template <typename T>
    T* alan(const char* ad) {
        T* a = w.findChild<T*>(QLatin1String(ad));
        EXPECT_NE(a, nullptr) << ad;
        return a;
    }
    QString ozet(const char* ad) { return alan<QLineEdit>(ad)->text(); }
    // Presses Return on whatever widget has focus, as a user would.
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    // Enters one payment the way a user does: Enter on the due date must move focus to the amount,
    // and Enter on the amount adds the line.
    void odeme(const QDate& vade, double tutar) {
        alan<QDateEdit>("edtVadeTarihi")->setFocus();
        alan<QDateEdit>("edtVadeTarihi")->setDate(vade);
        enter();
        EXPECT_EQ(QApplication::focusWidget(), alan<QDoubleSpinBox>("edtTutar"));
        alan<QDoubleSpinBox>("edtTutar")->setValue(tutar);
        enter();
    }

    // The window gets no parent and a clock that always answers kBugun.
    TFrmVade w{nullptr, [] { return kBugun; }};
};

}  // namespace

TEST_F(TFrmVadeTest, EnterMovesOnAndEachAmountAddsALine) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vade Tarihi Hesaplama"));
    EXPECT_EQ(ozet("edtToplam"), QStringLiteral("0,00"));
    EXPECT_EQ(ozet("edtOrtGun"), QStringLiteral("0"));
    EXPECT_EQ(ozet("edtOrtVade"), QStringLiteral("01.03.2026"));

    odeme(QDate(2026, 3, 31), 1000);
    odeme(QDate(2026, 4, 10), 3000);
    odeme(QDate(2026, 4, 10), 0);  // ignored

    // The zero amount added nothing, as in the calculator itself.
    ASSERT_EQ(w.hesap().satirlar().size(), 2);
    const ui::TGrid& g = *alan<ui::TGrid>("grdVade");
    // (1000×30 + 3000×40) / 4000 = 37.5, shown as 38, and 1 March + 38 = 8 April.
    EXPECT_EQ(g.metin(1, QStringLiteral("VD_GUN")), QStringLiteral("38"));
    EXPECT_EQ(g.metin(1, QStringLiteral("VD_ORTVADE")), QStringLiteral("08.04.2026"));
    EXPECT_EQ(g.metin(1, QStringLiteral("VD_TOPLAM")), QStringLiteral("4.000,00"));
    EXPECT_EQ(ozet("edtToplam"), QStringLiteral("4.000,00"));
    EXPECT_EQ(ozet("edtOrtGun"), QStringLiteral("38"));
    EXPECT_EQ(ozet("edtOrtVade"), QStringLiteral("08.04.2026"));
    // After an amount the due date and amount start again and the base date is locked.
    EXPECT_EQ(QApplication::focusWidget(), alan<QDateEdit>("edtVadeTarihi"));
    EXPECT_EQ(alan<QDateEdit>("edtVadeTarihi")->date(), kBugun);
    EXPECT_EQ(alan<QDoubleSpinBox>("edtTutar")->value(), 0.0);
    EXPECT_FALSE(alan<QDateEdit>("edtBazTarihi")->isEnabled());
}

TEST_F(TFrmVadeTest, AnAmountBeyondTheBoundIsRefusedWithAMessage) {
    QStringList uyarilar;
    // Warnings go to this callback instead of a message box, so they can be collected.
    w.setUyari([&uyarilar](const QString& m) { uyarilar << m; });
    // 5e9 TL is above the 999999999.99 limit; the calculator refuses it and the window passes its
    // message on.
    odeme(QDate(2026, 3, 31), 5e9);
    EXPECT_EQ(uyarilar, QStringList{QStringLiteral("Tutar en fazla 999.999.999,99 TL olabilir.")});
    EXPECT_TRUE(w.hesap().satirlar().isEmpty());
    // The fields start again as after any amount.
    EXPECT_EQ(alan<QDoubleSpinBox>("edtTutar")->value(), 0.0);
    EXPECT_EQ(QApplication::focusWidget(), alan<QDateEdit>("edtVadeTarihi"));
}

TEST_F(TFrmVadeTest, ChangingTheBaseDateRecomputesTheLines) {
    odeme(QDate(2026, 3, 31), 1000);
    // The base date is locked after a line is added; this button opens the field and puts focus on
    // it.
    alan<QPushButton>("btnBazTarihDegistir")->click();
    QDateEdit* baz = alan<QDateEdit>("edtBazTarihi");
    EXPECT_TRUE(baz->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), baz);
    baz->setDate(QDate(2026, 3, 11));
    // Enter confirms the new base, locks the field again and recomputes, so 31 March is now 20
    // days after 11 March.
    enter();
    EXPECT_FALSE(baz->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), alan<QDateEdit>("edtVadeTarihi"));
    EXPECT_EQ(w.hesap().satirlar()[0].VD_GUN, 20);
    EXPECT_EQ(ozet("edtOrtGun"), QStringLiteral("20"));
}

TEST_F(TFrmVadeTest, DeletingTheOnlyLineOrClearingShowsZeroAndToday) {
    // First the context-menu action deletes the line, then the clear button empties everything;
    // the action is found as a QAction, the button otherwise.
    for (const char* islem : {"mnSatirSil", "btnTemizle"}) {
        odeme(QDate(2026, 5, 30), 2500);
        // 30 May is 90 days after 1 March: 30 to 31 March, 30 to 30 April, 30 to 30 May.
        ASSERT_EQ(ozet("edtOrtGun"), QStringLiteral("90"));
        if (QAction* a = w.findChild<QAction*>(QLatin1String(islem)))
            a->trigger();
        else
            alan<QPushButton>(islem)->click();
        EXPECT_TRUE(w.hesap().satirlar().isEmpty()) << islem;
        EXPECT_EQ(ozet("edtToplam"), QStringLiteral("0,00")) << islem;
        EXPECT_EQ(ozet("edtOrtGun"), QStringLiteral("0")) << islem;
        EXPECT_EQ(ozet("edtOrtVade"), QStringLiteral("01.03.2026")) << islem;
    }
    // Clearing opens the base date again.
    EXPECT_TRUE(alan<QDateEdit>("edtBazTarihi")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), alan<QDateEdit>("edtBazTarihi"));
}
