/*
 * Exercises the error report window TfrmHata and the way ErrorHandler opens it. Each window gets a
 * Baglam whose gonder and cikis callbacks record into the fixture instead of sending anything or
 * ending the session. Its prompter collects messages, so each button's effect can be read back
 * afterwards. File dialogs and message boxes have no user to answer them, so they are answered by
 * steps queued through modaltest::onNextModal before the click that opens them.
 */
#include "app/ErrorHandler.h"
#include "app/windows/OrdaviaApplication.h"
#include "app/windows/TfrmHata.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoGenerator.h"
#include "support/ModalBekleme.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

using app::TfrmHata;

// Fills every report field except zaman, which the window supplies itself (the first test checks
// that it is set). The description is built by hataAciklamasi, which adds a fixed heading before
// the text.
app::HataRaporu ornekRapor() {
    app::HataRaporu r;
    r.baslik = QStringLiteral("Belmora");
    r.sinifAdi = QStringLiteral("db::DbError");
    r.gonderen = QStringLiteral("TfrmSepet");
    r.versiyon = QStringLiteral("1.0.0.0");
    r.aciklama = app::hataAciklamasi(QStringLiteral("Sipariş kaydedilemedi"));
    return r;
}

// The customer data given to every window and used again to build the expected report lines.
const app::HataRaporuMusterisi kMusteri{QStringLiteral("Belmora"), QStringLiteral("120.01.001"),
                                        QStringLiteral("Şahin Oto")};

// Returns a field's text only when that field is read-only. "<yazılabilir>" marks a writable field
// and "<yok>" a missing one, so one equality check catches both problems.
QString alan(const QWidget& w, const char* ad) {
    if (const auto* e = w.findChild<QLineEdit*>(QLatin1String(ad)))
        return e->isReadOnly() ? e->text() : QStringLiteral("<yazılabilir>");
    return QStringLiteral("<yok>");
}

// Records a failure that names the missing button, but still returns the pointer it found.
QPushButton* dugme(const QWidget& w, const char* ad) {
    auto* b = w.findChild<QPushButton*>(QLatin1String(ad));
    EXPECT_NE(b, nullptr) << ad;
    return b;
}

// Runs `adim` once the next modal window is up (inside its event loop): offscreen dialogs have
// nobody to click them.
void modalAcilinca(std::function<void(QWidget*)> adim) {
    modaltest::onNextModal(std::move(adim));
}

class TfrmHataTest : public ::testing::Test {
protected:
    // Each call builds a fresh Baglam that points back at this fixture. gonder stores the lines it
    // receives and returns gonderimBasarili as it stands at the moment of sending, so a test can
    // change the outcome between clicks.
    TfrmHata::Baglam baglam() {
        TfrmHata::Baglam b;
        b.prompter = &prompter;
        b.musteri = kMusteri;
        b.gonder = [this](const QStringList& satirlar) {
            gonderilen.append(satirlar);
            return gonderimBasarili;
        };
        b.cikis = [this] { ++cikis; };
        return b;
    }

    ScriptedPrompter prompter;
    // One entry per send attempt, failed or successful.
    QList<QStringList> gonderilen;
    // Sending succeeds unless a test sets this flag to false.
    bool gonderimBasarili = true;
    int cikis = 0;
};

TEST_F(TfrmHataTest, ShowsTheFieldsReadOnly) {
    TfrmHata w(ornekRapor(), baglam());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Hata"));
    EXPECT_EQ(w.size(), QSize(432, 448));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(alan(w, "edtZaman").isEmpty());
    EXPECT_EQ(alan(w, "edtZaman"), w.rapor().zaman);
    EXPECT_EQ(alan(w, "edtBaslik"), QStringLiteral("Belmora"));
    EXPECT_EQ(alan(w, "edtSinifAdi"), QStringLiteral("db::DbError"));
    EXPECT_EQ(alan(w, "edtGonderen"), QStringLiteral("TfrmSepet"));
    EXPECT_EQ(alan(w, "edtVersiyon"), QStringLiteral("1.0.0.0"));
    const auto* aciklama = w.findChild<QPlainTextEdit*>(QStringLiteral("memAciklama"));
    ASSERT_NE(aciklama, nullptr);
    EXPECT_TRUE(aciklama->isReadOnly());
    EXPECT_EQ(aciklama->toPlainText(),
              QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nSipariş kaydedilemedi"));
    for (const char* ad : {"btnHataGonder", "btnKaydet", "btnDevam", "btnCikis"})
        ASSERT_NE(dugme(w, ad), nullptr);
    EXPECT_EQ(dugme(w, "btnHataGonder")->text(), QStringLiteral("Hata Gönder"));
    EXPECT_EQ(dugme(w, "btnCikis")->text(), QStringLiteral("Çıkış"));
}

// Both buttons close the window, each with its own result. Only Cikis calls the cikis callback,
// and neither button sends the report or shows a message.
TEST_F(TfrmHataTest, DevamAndCikisCloseTheWindowOnlyCikisEndsTheSession) {
    struct Durum {
        const char* dugme;
        int sonuc;
        int cikis;
    };
    for (const Durum& d : {Durum{"btnDevam", TfrmHata::Devam, 0}, Durum{"btnCikis", TfrmHata::Cikis, 1}}) {
        SCOPED_TRACE(d.dugme);
        // The fixture outlives the loop, so the counter is reset before each case.
        cikis = 0;
        TfrmHata w(ornekRapor(), baglam());
        w.show();
        dugme(w, d.dugme)->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), d.sonuc);
        EXPECT_EQ(cikis, d.cikis);
        EXPECT_TRUE(gonderilen.isEmpty());
        EXPECT_TRUE(prompter.kayitlar.isEmpty());
    }
}

// A failed send shows one kind-1 message and leaves the window open. A successful send shows a
// kind-0 message and closes the window with Gonderildi. Both attempts reach gonder, which is why
// two entries are recorded.
TEST_F(TfrmHataTest, HataGonderMailsTheReportAndClosesOnlyOnSuccess) {
    TfrmHata w(ornekRapor(), baglam());
    w.show();

    gonderimBasarili = false;
    dugme(w, "btnHataGonder")->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Hata gönderilemedi"));
    EXPECT_EQ(prompter.kayitlar[0].kind, 1);

    gonderimBasarili = true;
    dugme(w, "btnHataGonder")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), TfrmHata::Gonderildi);
    ASSERT_EQ(prompter.kayitlar.size(), 2);
    EXPECT_EQ(prompter.kayitlar[1].metin, QStringLiteral("Hata başarıyla gönderildi"));
    EXPECT_EQ(prompter.kayitlar[1].kind, 0);

    ASSERT_EQ(gonderilen.size(), 2);
    // The successful send passes exactly the lines that hataRaporuSatirlari builds from the report
    // and the customer.
    EXPECT_EQ(gonderilen[1], app::hataRaporuSatirlari(w.rapor(), kMusteri));
    // The report time must appear inside a table cell, so the sent lines carry the time the window
    // stamped on the report.
    EXPECT_TRUE(gonderilen[1].contains(QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + w.rapor().zaman));
}

// The save dialog suggests the name "Hata", adds "html" as its default suffix and offers a single
// filter. Choosing "Hata" without an extension therefore writes Hata.html, and the window closes
// with Kaydedildi.
TEST_F(TfrmHataTest, KaydetWritesTheReportUnderTheChosenName) {
    TempFolder dir;
    TfrmHata w(ornekRapor(), baglam());
    w.show();
    QString onerilen, uzanti;
    QStringList filtreler;
    modalAcilinca([&](QWidget* m) {
        auto* secim = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(secim, nullptr);
        uzanti = secim->defaultSuffix();
        filtreler = secim->nameFilters();
        if (auto* ad = secim->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            onerilen = ad->text();
        secim->selectFile(dir.file(QStringLiteral("Hata")));
        // Calling accept through QDialog reaches QFileDialog's own override by virtual dispatch.
        // That override is where the name is checked and where the overwrite question is asked.
        static_cast<QDialog*>(secim)->accept();  // as the Save button does
    });
    dugme(w, "btnKaydet")->click();

    EXPECT_EQ(onerilen, QStringLiteral("Hata"));
    EXPECT_EQ(uzanti, QStringLiteral("html"));
    EXPECT_EQ(filtreler, QStringList{QStringLiteral("*.html (*.html)")});
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), TfrmHata::Kaydedildi);
    QFile f(dir.file(QStringLiteral("Hata.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray icerik = f.readAll();
    // The file begins with a fixed three-byte prefix. The text after it must be the report lines
    // joined with CRLF, including a trailing one. For example, lines "a" and "b" give
    // "a\r\nb\r\n".
    ASSERT_TRUE(icerik.startsWith("\xEF\xBB\xBF"));
    QString beklenen =
        app::hataRaporuSatirlari(w.rapor(), kMusteri).join(QLatin1Char('\n')) + QLatin1Char('\n');
    beklenen.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    EXPECT_EQ(QString::fromUtf8(icerik.mid(3)), beklenen);
}

// Choosing an existing file raises an overwrite question. Answering No keeps the dialog open, and
// cancelling it then leaves the window open and the old file unchanged.
TEST_F(TfrmHataTest, RefusingToOverwriteAndCancellingKeepTheWindowOpen) {
    TempFolder dir;
    QFile eski(dir.file(QStringLiteral("Hata.html")));
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();

    TfrmHata w(ornekRapor(), baglam());
    w.show();
    bool soruldu = false;
    modalAcilinca([&](QWidget* m) {
        auto* secim = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(secim, nullptr);
        secim->selectFile(dir.file(QStringLiteral("Hata.html")));
        // The overwrite question comes up inside accept(); answer "No", then give up.
        modalAcilinca([&](QWidget* soru) {
            auto* kutu = qobject_cast<QMessageBox*>(soru);
            soruldu = kutu != nullptr;
            if (kutu)
                kutu->button(QMessageBox::No)->click();
            else
                soru->close();
        });
        static_cast<QDialog*>(secim)->accept();  // as the Save button does
        // The No answer left the dialog open, so reject() ends it the way a Cancel press would.
        secim->reject();
    });
    dugme(w, "btnKaydet")->click();

    EXPECT_TRUE(soruldu);
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
}

// ErrorHandler, given pencereKancalari, shows the report window as a child of the main window. The
// report takes its title from the main window and its sender from the error's second value. The
// busy hook is called once, and Cikis calls the exit callback.
TEST(HataPenceresi, HandlerShowsTheReportOverTheMainWindow) {
    TempFolder dir;
    QMainWindow ana;
    ana.setWindowTitle(QStringLiteral("Belmora"));
    ana.show();
    int cikis = 0, mesgul = 0;
    TfrmHata::Baglam b;
    b.cikis = [&] { ++cikis; };
    app::ErrorHandler h(dir.file(QStringLiteral("Ordavia.log")), QStringLiteral("1.0.0.0"),
                        app::pencereKancalari(
                            &ana, b, [] { return true; }, [&] { ++mesgul; }));
    QString baslik, gonderen;
    modalAcilinca([&](QWidget* m) {
        auto* pencere = qobject_cast<TfrmHata*>(m);
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->parentWidget(), &ana);
        baslik = pencere->rapor().baslik;
        gonderen = pencere->rapor().gonderen;
        pencere->findChild<QPushButton*>(QStringLiteral("btnCikis"))->click();
    });

    // isle blocks while the report window is open. The queued step presses Cikis, after which the
    // result is Raporlandi.
    const auto sonuc =
        h.isle({QStringLiteral("std::runtime_error"), QStringLiteral("TfrmSepet"), QStringLiteral("x")});

    EXPECT_EQ(sonuc, app::ErrorHandler::Sonuc::Raporlandi);
    EXPECT_EQ(mesgul, 1);
    EXPECT_EQ(baslik, QStringLiteral("Belmora"));
    EXPECT_EQ(gonderen, QStringLiteral("TfrmSepet"));
    EXPECT_EQ(cikis, 1);
    // Once it has been handled, no report window is left under the main window.
    EXPECT_TRUE(ana.findChildren<TfrmHata*>().isEmpty());
}

}  // namespace
