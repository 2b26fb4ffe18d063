#include "ui/tools/SekmeGosterimi.h"
#include "ui/tools/TarihAraligiSecici.h"

#include <QDateEdit>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A tab's work runs each time it comes on the screen: with its window, when it is chosen, and
// when its window is shown again; its error goes to the error callback.
TEST(SekmeGosterimi, RunsOnEveryShowingOfTheTab) {
    QTabWidget sekmeler;
    auto* a = new QWidget;
    auto* b = new QWidget;
    sekmeler.addTab(a, QStringLiteral("A"));
    sekmeler.addTab(b, QStringLiteral("B"));
    int aGosterimi = 0;
    QStringList hatalar;
    ui::gosterildikce(a, [&] { ++aGosterimi; });
    ui::gosterildikce(
        b, [] { throw std::runtime_error("liste okunamadı"); },
        [&](const std::exception& e) { hatalar << QString::fromUtf8(e.what()); });

    sekmeler.show();
    EXPECT_EQ(aGosterimi, 1);
    EXPECT_TRUE(hatalar.isEmpty());
    sekmeler.setCurrentWidget(b);
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("liste okunamadı")});
    sekmeler.setCurrentWidget(a);
    EXPECT_EQ(aGosterimi, 2);
    sekmeler.hide();
    sekmeler.show();
    EXPECT_EQ(aGosterimi, 3);
    EXPECT_EQ(hatalar.size(), 1);
}

// A list's period: two boxes under the page's names, with the calendar and the lists' date
// format, starting on today. Setting the period tells once, and only when it changed; a box
// changed on its own tells both days.
TEST(TarihAraligiSecici, BoxesAndTheirChanges) {
    ui::TarihAraligiSecici aralik(QStringLiteral("edtIlk"), QStringLiteral("edtSon"));
    for (QDateEdit* kutu : {aralik.baslangicKutusu(), aralik.bitisKutusu()}) {
        EXPECT_TRUE(kutu->calendarPopup());
        EXPECT_EQ(kutu->displayFormat(), QStringLiteral("dd.MM.yyyy"));
        EXPECT_EQ(kutu->date(), QDate::currentDate());
    }
    EXPECT_EQ(aralik.findChild<QDateEdit*>(QStringLiteral("edtIlk")), aralik.baslangicKutusu());
    EXPECT_EQ(aralik.findChild<QDateEdit*>(QStringLiteral("edtSon")), aralik.bitisKutusu());
    const auto etiketler = [&aralik] {
        QStringList metinler;
        for (const QLabel* l : aralik.findChildren<QLabel*>())
            metinler << l->text();
        return metinler;
    };
    EXPECT_EQ(etiketler(), (QStringList{QStringLiteral("Başlangıç Tarihi"), QStringLiteral("Bitiş Tarihi")}));
    aralik.setEtiketler(QStringLiteral("Başlangıç"), QStringLiteral("Bitiş"));
    EXPECT_EQ(etiketler(), (QStringList{QStringLiteral("Başlangıç"), QStringLiteral("Bitiş")}));

    QList<std::pair<QDate, QDate>> bildirimler;
    QObject::connect(&aralik, &ui::TarihAraligiSecici::degisti,
                     [&](const QDate& ilk, const QDate& son) { bildirimler.append({ilk, son}); });
    aralik.setAralik(QDate(2026, 1, 1), QDate(2026, 12, 31));
    aralik.setAralik(QDate(2026, 1, 1), QDate(2026, 12, 31));
    aralik.bitisKutusu()->setDate(QDate(2026, 6, 30));
    const QList<std::pair<QDate, QDate>> beklenen{{QDate(2026, 1, 1), QDate(2026, 12, 31)},
                                                  {QDate(2026, 1, 1), QDate(2026, 6, 30)}};
    EXPECT_EQ(bildirimler, beklenen);
    EXPECT_EQ(aralik.baslangic(), QDate(2026, 1, 1));
    EXPECT_EQ(aralik.bitis(), QDate(2026, 6, 30));
}

}  // namespace
