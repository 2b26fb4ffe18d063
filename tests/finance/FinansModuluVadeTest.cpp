/*
 * Tests the finance module's due-date warnings and pending-documents list. The fixture switches on
 * the overdue-debt and cheque-due-today warnings, logs in a representative tied to customer C1,
 * and seeds a 50 balance and a cheque due today into the embedded company database. It then
 * installs the module into the shell. The tests run the session's warning step or its
 * customer-change notifications and check the prompter's messages. They also check the list's
 * grid, its tab, the columns shown after settings load, and the modal average-due-date calculator.
 */
#include "app/ErrorHandler.h"
#include "app/Oturum.h"
#include "app/TDataListeModul.h"
#include "app/windows/TfrmListeMain.h"
#include "embedded/EmbeddedDatabase.h"
#include "FinansOturumu.h"
#include "finance/FinansModulu.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/vade/windows/BeklemedekiEvrakListesi.h"
#include "ui/grid/TGrid.h"

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QTimer>

#include <memory>

namespace {

const QString kCekMetni = QStringLiteral(
    "Ödemesi gelen Çek Bulunmaktadır. Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden "
    "ulaşabilirsiniz ");
// The amount is the 50 balance seeded in SetUp, printed in Turkish form with a decimal comma.
const QString kBorcMetni = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 50,00 TL Dir.");

// The finance module alone in a main window, with a session whose company connection is a small
// embedded database: customer C1 owes 50, all of it overdue, and has a cheque due today.
class FinansModuluVade : public FinansOturumu {
protected:
    void SetUp() override {
        properties.Vade_UyariSistemi = true;
        properties.CekSenetBugunUyari = true;
        user.KullaniciKodu = QStringLiteral("P01");
        user.CariKodu = QStringLiteral("C1");
        user.Plasiyermi = QStringLiteral("E");
        user.KullaniciTipi = 1;
        // baglan() asserts that the connection exists; returning on a fatal failure keeps the
        // inserts below from running against a missing database.
        baglan();
        if (HasFatalFailure())
            return;
        oturum.dbSirket()->execute(QStringLiteral(
            "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, BAKIYE) VALUES ('C1', 'Kaya Oto', 50)"));
        // The due date is today's midnight stored as text, so the cheque counts as due today
        // whenever the test runs.
        oturum.dbSirket()->execute(
            QStringLiteral("INSERT INTO TB_CEKSENET (CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, TUTAR) "
                           "VALUES ('C1', 'Çek', 'CK1', :V, 75)"),
            {{QStringLiteral("V"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"))}});
        // Installs the module only after the rows exist, as FinansOturumu requires: data first,
        // then kur().
        kur();
    }

    // findChild yields null if the module created no list, so the tests assert non-null before
    // using it.
    finance::vade::BeklemedekiEvrakListesi* liste() const {
        return kabuk.findChild<finance::vade::BeklemedekiEvrakListesi*>();
    }

};

}  // namespace

TEST_F(FinansModuluVade, StartUpWarnsAboutOverdueDebtThenTodaysChequesAndListsThem) {
    oturum.adimlariCalistir(app::BaslangicYeri::Uyarilar);
    // Order matters: the overdue-debt warning must come before the cheque warning.
    EXPECT_EQ(prompter.uyarilar(), (QStringList{kBorcMetni, kCekMetni}));
    ASSERT_NE(liste(), nullptr);
    // One row: the single cheque CK1 inserted in SetUp.
    EXPECT_EQ(liste()->grid()->satirSayisi(), 1);
    EXPECT_EQ(liste()->parentWidget(),
              kabuk.tab(QLatin1String(finance::sayfa::Finans), QStringLiteral("tabBeklemedekiEvrak")));
}

TEST_F(FinansModuluVade, OnlyTheCustomerChangeActionOfARepresentativeWarns) {
    struct Durum {
        const char* ad;
        const char* plasiyermi;
        bool basladi;  // the change began with the customer-change action
        int uyari;
    } const durumlar[] = {
        {"representative's customer change", "E", true, 2},
        {"representative's pick on the quick panel", "E", false, 0},
        {"customer's own account change", "H", true, 0},
    };
    // The cases share one fixture, so the prompter's records are cleared each time to count only
    // that case's messages.
    for (const Durum& c : durumlar) {
        user.Plasiyermi = QLatin1String(c.plasiyermi);
        prompter.kayitlar.clear();
        if (c.basladi)
            oturum.musteriSecimiBasladiBildir();
        oturum.musteriSecimiBittiBildir();
        EXPECT_EQ(prompter.kayitlar.size(), c.uyari) << c.ad;
    }
}

TEST_F(FinansModuluVade, SettingsShowTheEndorsementDateToARepresentative) {
    Q_EMIT oturum.ayarlarYuklendi();
    EXPECT_TRUE(liste()->grid()->kolonGorunur(QStringLiteral("CIRO_TARIH")));
    EXPECT_FALSE(liste()->grid()->kolonGorunur(QStringLiteral("CIRO_ISIM")));
}

TEST_F(FinansModuluVade, AverageDueDateButtonOpensTheCalculatorModally) {
    QString baslik;
    bool modal = false;
    // A zero timer fires inside the modal dialog's own event loop; it records the dialog and
    // closes it so trigger() can return.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        baslik = w->windowTitle();
        modal = w->isModal();
        w->close();
    });
    kabuk.toolAction(QStringLiteral("actOrtalamaVade"))->trigger();
    EXPECT_EQ(baslik, QStringLiteral("Vade Tarihi Hesaplama"));
    EXPECT_TRUE(modal);
}
