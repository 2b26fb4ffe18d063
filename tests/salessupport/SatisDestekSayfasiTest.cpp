/*
 * Tests that the Yenile button of OnlineMusteriListesi lists the customers connected to the
 * company database, filtered by the user's representative code. The admin connection seeds two
 * customers under P01 and P02. Two more connections, opened with a third file field that begins
 * with each customer's code, stand for the two customers being on line. The list reaches the
 * database through a callback that returns the admin connection, and exceptions are only counted.
 */
#include "salessupport/SatisDestekSayfasi.h"
#include "ui/grid/TGrid.h"

#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTableView>

#include <memory>

using destek::OnlineMusteriListesi;

TEST(OnlineMusteriListesi, YenileShowsTheConnectedCustomersOfTheRepresentative) {
    TempFolder dir;
    const QString file = dir.file(QStringLiteral("Sirket.db"));
    embedded::EmbeddedDatabase admin(embedded::EmbeddedFiles{file, QString()});
    admin.open();
    admin.native().execute(
        QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
                       "('120.01.001', 'Şahin Ticaret', 'P01'), ('120.01.002', 'Güney', 'P02')"));
    embedded::EmbeddedDatabase bir(
        embedded::EmbeddedFiles{file, QString(), QStringLiteral("120.01.001.t1.v1.0.0.0")});
    embedded::EmbeddedDatabase iki(
        embedded::EmbeddedFiles{file, QString(), QStringLiteral("120.01.002.t1.v1.0.0.0")});
    bir.open();
    iki.open();

    app::TProgramUser user;
    app::TProperties props(app::Installation(dir.path()), app::KurulumKimligi{});
    int hatalar = 0;
    // The list asks for the database through this callback each time it needs it; its error
    // callback counts exceptions, which must stay zero.
    OnlineMusteriListesi liste([&admin] { return &admin; }, user, props,
                                   [&hatalar](const std::exception&) { ++hatalar; });
    auto* yenile = liste.findChild<QPushButton*>(QStringLiteral("btnOnlineYenile"));
    ASSERT_NE(yenile, nullptr);
    EXPECT_EQ(yenile->text(), QStringLiteral("Yenile"));

    yenile->click();  // no representative code: everybody on line
    EXPECT_EQ(liste.grid()->satirSayisi(), 2);

    // With the code P01 only 120.01.001 is left, because 120.01.002 belongs to P02.
    user.CariPlasiyerKodu = QStringLiteral("P01");
    yenile->click();
    ASSERT_EQ(liste.grid()->satirSayisi(), 1);
    EXPECT_EQ(liste.grid()->deger(0, QStringLiteral("cari_isim")).toString(),
              QStringLiteral("Şahin Ticaret"));
    // The seventh column shows how long the connection has been active, in minutes.
    EXPECT_EQ(liste.grid()->tablo()->model()->headerData(6, Qt::Horizontal).toString(),
              QStringLiteral("Aktif Sure (dk)"));
    EXPECT_EQ(hatalar, 0);
}
