/*
 * Checks the small application windows against fixed expectations. The message window picks at
 * most one picture per kind and copies its text. The question window's answers become a yes/no
 * result through WindowPrompter. The desktop alert fades in, waits, fades out and deletes itself.
 * The busy window is shown only inside a MesgulKapsami scope. Modal calls are driven by queuing a
 * step before the blocking call, so the step runs inside the window's own event loop and the call
 * can return.
 */
#include "app/windows/MasaustuUyarisi.h"
#include "app/windows/TfrmPreloader.h"
#include "app/windows/TfrmSorgu.h"
#include "app/windows/TfrmUyari.h"
#include "app/windows/WindowPrompter.h"
#include "support/ModalBekleme.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using app::TfrmSorgu;
using app::TfrmUyari;

namespace {

// Runs `adim` on the modal window once it is open; the modal call under test returns when
// `adim` closes it.
template <typename Pencere>
void modalIcinde(std::function<void(Pencere*)> adim) {
    // The step has to be queued before the modal call is made. That call blocks until the window
    // closes, so nothing written after it could reach the window.
    modaltest::onNextModalOf<Pencere>(std::move(adim));
}

}  // namespace

// Kinds 0, 1 and 2 each show exactly one picture. Kinds 3 and -1 show none, yet the message text
// is still set.
TEST(TfrmUyari, KindChoosesAtMostOnePicture) {
    struct Case {
        int tur;
        bool olumlu, dikkat, uyari;
    };
    for (const Case& c :
         {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
          Case{3, false, false, false}, Case{-1, false, false, false}}) {
        // Tags any failure with the kind being checked, because all cases share one loop.
        SCOPED_TRACE(c.tur);
        TfrmUyari w;
        w.setMesaj(QStringLiteral("Sipariş kaydedildi"), c.tur);
        // Qt reports a child as visible only once its window is shown, so the pictures are checked
        // after show().
        w.show();
        EXPECT_EQ(w.imgOlumlu()->isVisible(), c.olumlu);
        EXPECT_EQ(w.imgDikkat()->isVisible(), c.dikkat);
        EXPECT_EQ(w.imgUyari()->isVisible(), c.uyari);
        EXPECT_EQ(w.mesaj(), QStringLiteral("Sipariş kaydedildi"));
    }
}

TEST(TfrmUyari, WindowShapeAndCopyButton) {
    TfrmUyari w;
    // The window has a fixed size, no frame and stays above other windows.
    EXPECT_EQ(w.size(), QSize(360, 257));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.btnTamam()->text(), QStringLiteral("Tamam"));
    EXPECT_TRUE(w.btnTamam()->isDefault());

    const QString metin = QStringLiteral("Bağlantı koptu: 'SQL' sunucusu yanıt vermiyor");
    w.setMesaj(metin, 2);
    // Clearing first ensures the text read back was put there by the copy button and is not left
    // over from an earlier test.
    QApplication::clipboard()->clear();
    w.btnKopyala()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), metin);
}

TEST(TfrmSorgu, WindowShape) {
    TfrmSorgu w;
    EXPECT_EQ(w.size(), QSize(326, 220));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Onay"));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.btnEvet()->text(), QStringLiteral("Evet"));
    EXPECT_EQ(w.btnHayir()->text(), QStringLiteral("Hayır"));
    EXPECT_TRUE(w.btnEvet()->isDefault());
}

// Only the Evet button yields true. The Hayır button, the close box and the Escape key all yield
// false.
TEST(WindowPrompter, SorguOnayIsTrueOnlyForEvet) {
    struct Case {
        const char* ad;
        std::function<void(TfrmSorgu*)> cevap;
        bool beklenen;
    };
    const Case cases[] = {
        {"Evet", [](TfrmSorgu* p) { p->btnEvet()->click(); }, true},
        {"Hayır", [](TfrmSorgu* p) { p->btnHayir()->click(); }, false},
        {"close box", [](TfrmSorgu* p) { p->close(); }, false},
        {"Esc", [](TfrmSorgu* p) { QTest::keyClick(p, Qt::Key_Escape); }, false},
    };
    app::WindowPrompter prompter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        QString soru;
        // The question text is read before answering, while the window is still open. The answer
        // is copied into the step so the step carries its own callable.
        modalIcinde<TfrmSorgu>([&soru, cevap = c.cevap](TfrmSorgu* p) {
            soru = p->soru();
            cevap(p);
        });
        // SorguOnay blocks until the queued step answers, then returns the mapped result.
        EXPECT_EQ(prompter.SorguOnay(QStringLiteral("Sepet silinsin mi?")), c.beklenen);
        EXPECT_EQ(soru, QStringLiteral("Sepet silinsin mi?"));
    }
}

TEST(WindowPrompter, UyariGosterShowsTheMessageModally) {
    app::WindowPrompter prompter;
    QString metin;
    bool dikkat = false;
    // Kind 1 must show the dikkat picture. The step reads the state and then presses Tamam, which
    // ends the modal call.
    modalIcinde<TfrmUyari>([&](TfrmUyari* p) {
        metin = p->mesaj();
        dikkat = p->imgDikkat()->isVisible();
        p->btnTamam()->click();
    });
    prompter.UyariGoster(QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), 1);
    EXPECT_EQ(metin, QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."));
    EXPECT_TRUE(dikkat);
    // No modal window is left active once UyariGoster has returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MasaustuUyarisi, HeaderTextAndClick) {
    // baslikMetni puts the count in parentheses after "Uyari", so "3" becomes "Uyari (3)".
    EXPECT_EQ(app::MasaustuUyarisi::baslikMetni(QStringLiteral("3")), QStringLiteral("Uyari (3)"));

    int tiklama = 0;
    // A QPointer is used because the alert deletes itself, and the pointer becomes null once that
    // happens. The callback only counts clicks.
    QPointer<app::MasaustuUyarisi> uyari = new app::MasaustuUyarisi(
        QStringLiteral("Onay bekleyen sipariş var"), QStringLiteral("2"), [&] { ++tiklama; });
    EXPECT_EQ(uyari->baslik(), QStringLiteral("Uyari (2)"));
    EXPECT_EQ(uyari->metin(), QStringLiteral("Onay bekleyen sipariş var"));
    uyari->baslat();
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    // After baslat the alert lies right of and below the screen centre, toward the bottom-right
    // corner of the available area.
    EXPECT_EQ(uyari->geometry().right() > ekran.center().x(), true);
    EXPECT_EQ(uyari->geometry().bottom() > ekran.center().y(), true);

    // One click calls the callback once. The alert is then expected to be gone within a second.
    QTest::mouseClick(uyari.data(), Qt::LeftButton);
    EXPECT_EQ(tiklama, 1);
    QTRY_VERIFY_WITH_TIMEOUT(uyari.isNull(), 1000);
}

TEST(MasaustuUyarisi, FadesInStaysFadesOutAndReleasesItself) {
    // Short steps, but a stay long enough to be seen between the polls of QTRY.
    const app::MasaustuUyarisi::Zamanlama hizli{10, 1, 500, 10, 1};
    QPointer<app::MasaustuUyarisi> uyari =
        new app::MasaustuUyarisi(QStringLiteral("x"), QStringLiteral("1"), nullptr, hizli);
    uyari->baslat();
    EXPECT_TRUE(uyari->isVisible());
    // Right after baslat the alert is visible but still below full opacity, so the fade starts
    // from partly transparent.
    EXPECT_LT(uyari->windowOpacity(), 1.0);
    // The pointer is checked first because the alert may already have deleted itself when the
    // condition is polled.
    QTRY_VERIFY_WITH_TIMEOUT(uyari && uyari->windowOpacity() == 1.0, 400);
    // After the stay and the fade-out, the alert deletes itself and the QPointer turns null.
    QTRY_VERIFY_WITH_TIMEOUT(uyari.isNull(), 2000);

    // The default timing is the alert's look: 10×25 ms in, 3 s, 10×50 ms out.
    const app::MasaustuUyarisi::Zamanlama z;
    EXPECT_EQ(z.girisAdimi * z.girisMs + z.bekleMs + z.cikisAdimi * z.cikisMs, 250 + 3000 + 500);
}

// PopupMessage returns no handle, so the alert is looked for among the visible top-level widgets.
// The hook set beforehand must receive the click.
TEST(WindowPrompter, PopupMessageShowsAnAlertThatCallsTheHook) {
    app::WindowPrompter prompter;
    int tiklama = 0;
    prompter.setPopupTiklandi([&] { ++tiklama; });
    prompter.PopupMessage(QStringLiteral("Yeni sipariş"), QStringLiteral("5"));
    app::MasaustuUyarisi* uyari = nullptr;
    // If more than one visible alert exists, the last one found is the one used.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<app::MasaustuUyarisi*>(w); u && u->isVisible())
            uyari = u;
    ASSERT_NE(uyari, nullptr);
    EXPECT_EQ(uyari->baslik(), QStringLiteral("Uyari (5)"));
    QTest::mouseClick(uyari, Qt::LeftButton);
    EXPECT_EQ(tiklama, 1);
}

TEST(TfrmPreloader, ShowsAndHides) {
    app::TfrmPreloader w;
    EXPECT_EQ(w.size(), QSize(179, 42));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.findChild<QLabel*>()->text(), QStringLiteral("Lütfen Bekleyin..."));
    {
        // The scope shows the busy window when it is built and hides it again when it is destroyed
        // at the closing brace.
        const app::MesgulKapsami kapsam(&w);
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_FALSE(w.isVisible());
}
