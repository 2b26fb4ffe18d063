#include "app/TProgramUser.h"
#include "app/windows/TfrmListeMain.h"
#include "salessupport/AnaPencereAraclari.h"
#include "ui/core/KisayolKaydi.h"
#include "ui/tools/TfrmTusBilgisi.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QStringList satirlar(const QPlainTextEdit* liste) {
    return liste->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// ---- Main-window wiring

// Triggers the action and reports the modal window it opened (title and width), closing it.
QString acilanPencere(QAction* eylem) {
    QString gorulen;
    QTimer::singleShot(0, [&gorulen] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            gorulen = modal->windowTitle() + QLatin1Char(' ') + QString::number(modal->width());
            modal->close();
        }
    });
    eylem->trigger();
    return gorulen;
}

TEST(AnaPencereAraclariTest, ActionsOpenTheirWindows) {
    app::TfrmListeMain pencere;
    app::TProgramUser kullanici;
    kullanici.Plasiyermi = QStringLiteral("E");
    destek::anaPencereAraclariniKur(pencere, kullanici);

    auto* hesap = pencere.findChild<QAction*>(QStringLiteral("ackCalculator"));
    ASSERT_NE(hesap, nullptr);
    EXPECT_EQ(hesap->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    EXPECT_EQ(hesap->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(pencere.actions().contains(hesap));
    EXPECT_EQ(acilanPencere(hesap), str("Hesap Makinası 316"));

    EXPECT_EQ(acilanPencere(pencere.toolAction(QStringLiteral("actHakkinda"))), str("Tezgo Yazılım 574"));

    QAction* kisayol = pencere.toolAction(QStringLiteral("actKisayolTuslari"));
    EXPECT_EQ(acilanPencere(kisayol), str("Tuş Bilgisi 541"));
    // The calculator's key is listed by the code that makes it work.
    QStringList genel;
    QTimer::singleShot(0, [&genel] {
        if (auto* bilgi = qobject_cast<ui::TfrmTusBilgisi*>(QApplication::activeModalWidget())) {
            genel = satirlar(bilgi->genelListe());
            bilgi->close();
        }
    });
    kisayol->trigger();
    EXPECT_TRUE(genel.contains(str("Ctrl + H\tHesap Makinası"))) << genel.join('|').toStdString();
    // The kind of user is read when the window opens, not when the tools are installed.
    kullanici.Plasiyermi = QStringLiteral("H");
    EXPECT_EQ(acilanPencere(kisayol), str("Tuş Bilgisi 235"));
}

}  // namespace
