/*
 * Checks TGrid through its model without showing it. The tests cover how each Gosterim kind turns
 * a raw value into text while deger keeps the raw value, how columns are looked up and rebound,
 * how results missing a bound field are refused, sorting on raw values with Turkish ordering while
 * the focus follows its record, the row marker, code-to-word columns, footer summaries, row and
 * cell styles with failing rules, tooltips, and export tables. The helpers gorunen and gosterge
 * read what the view's model presents, while metin, deger and the export tables read the grid's
 * full row set.
 */
#include "ui/GridSatirlari.h"
#include "ui/grid/TGrid.h"

#include "db/DbError.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QTableView>

#include <stdexcept>

namespace {

using ui::Gosterim;
using ui::GridKolonu;

using uitest::kolon;
using uitest::satirlar;

// What the view shows in a column, top to bottom.
QStringList gorunen(const ui::TGrid& grid, int kolon) {
    // Only rows the model has already fetched are read, so for large data this is the first block
    // rather than every row.
    QStringList sonuc;
    const QAbstractItemModel* m = grid.tablo()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        sonuc.append(m->index(r, kolon).data().toString());
    return sonuc;
}

TEST(TGridGosterim, EachKindShowsItsRawValueInItsFormat) {
    struct Ornek {
        Gosterim gosterim;
        const char* bicim;
        QVariant ham;
        const char* beklenen;
    };
    // Worked cases: Tamsayi rounds 1234.4 to 1.234, and the ##.0000 format forces four decimals.
    // Dates drop to day.month.year unless TarihSaat keeps the time. Memo joins its lines with a
    // space. A null Tutar and image bytes show no text.
    const Ornek ornekler[] = {
        {Gosterim::Metin, "", QStringLiteral("Şahin"), "Şahin"},
        {Gosterim::Tamsayi, "", 1234.4, "1.234"},
        {Gosterim::Tutar, "", -1234.5, "-1.234,50"},
        {Gosterim::Tutar, "", QStringLiteral("12.5"), "12,50"},  // a number that arrived as text
        {Gosterim::Tutar, "", QVariant(), ""},
        {Gosterim::Sayi, "##.0000", 1.5, "1,5000"},
        {Gosterim::Sayi, "", 2.25, "2,25"},
        {Gosterim::Tarih, "", QStringLiteral("2026-01-05 14:03:09"), "05.01.2026"},
        {Gosterim::TarihSaat, "", QStringLiteral("2026-01-05 14:03:09"), "05.01.2026 14:03:09"},
        {Gosterim::Memo, "", QStringLiteral("birinci\r\nikinci"), "birinci ikinci"},
        {Gosterim::Resim, "", QByteArray("\x89PNG"), ""},
    };
    QStringList alanlar;
    QVariantList satir;
    QList<GridKolonu> kolonlar;
    for (const Ornek& o : ornekler) {
        // Each example gets its own field (A0, A1 and so on) and its own column, and all of them
        // share a single data row.
        const QString alan = QStringLiteral("A%1").arg(alanlar.size());
        alanlar.append(alan);
        satir.append(o.ham);
        kolonlar.append(kolon(alan, o.gosterim, QString::fromUtf8(o.bicim)));
    }
    ui::TGrid grid;
    grid.setKolonlar(kolonlar);
    grid.setVeri(satirlar(alanlar, {satir}));
    for (int i = 0; i < alanlar.size(); ++i) {
        EXPECT_EQ(grid.metin(0, alanlar[i]), QString::fromUtf8(ornekler[i].beklenen)) << i;
        EXPECT_EQ(grid.deger(0, alanlar[i]), ornekler[i].ham) << i;  // raw value kept apart
    }
}

// kolonIndeksi tries the column name before the field and ignores case, so STOK_KODU finds the
// stok_kodu column. An unknown name gives -1.
TEST(TGridGosterim, ColumnsAreFoundByNameThenByFieldAndCanBeRebound) {
    GridKolonu resim = kolon(QStringLiteral("IMG"));
    resim.ad = QStringLiteral("grdAramaViewIMG");
    ui::TGrid grid;
    grid.setKolonlar({resim, kolon(QStringLiteral("stok_kodu"))});
    EXPECT_EQ(grid.kolonIndeksi(QStringLiteral("grdAramaViewIMG")), 0);
    EXPECT_EQ(grid.kolonIndeksi(QStringLiteral("STOK_KODU")), 1);
    EXPECT_EQ(grid.kolonIndeksi(QStringLiteral("yok")), -1);

    // Rebinding keeps the column's name but changes its field and its kind, so later lookups by
    // grdAramaViewIMG see Resim.
    grid.setKolonAlan(QStringLiteral("grdAramaViewIMG"), QStringLiteral("STOK_IMG"), Gosterim::Resim);
    // The rebound column now needs the other field: a result without it is refused.
    EXPECT_THROW(grid.setVeri(satirlar({QStringLiteral("IMG"), QStringLiteral("stok_kodu")},
                                       {{1, QStringLiteral("A")}})),
                 db::DbError);
    grid.setVeri(satirlar({QStringLiteral("STOK_IMG"), QStringLiteral("stok_kodu")},
                          {{QByteArray(), QStringLiteral("A")}}));
    EXPECT_EQ(grid.kolon(QStringLiteral("grdAramaViewIMG"))->gosterim, Gosterim::Resim);
}

// Fields are matched regardless of case, so kod and tutar satisfy KOD and TUTAR. The refused
// result leaves the earlier row, its formatting and the focus exactly as they were. After kapat
// there are no rows, and the focus is -1.
TEST(TGridVeri, AResultWithoutABoundFieldIsRefusedAndTheOldRowsStay) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("KOD")), kolon(QStringLiteral("TUTAR"), Gosterim::Tutar)});
    grid.setVeri(satirlar({QStringLiteral("kod"), QStringLiteral("tutar")}, {{QStringLiteral("A"), 5}}));
    EXPECT_THROW(
        grid.setVeri(satirlar({QStringLiteral("KOD")}, {{QStringLiteral("B")}, {QStringLiteral("C")}})),
        db::DbError);
    EXPECT_TRUE(grid.acik());
    EXPECT_EQ(grid.satirSayisi(), 1);
    EXPECT_EQ(grid.metin(0, QStringLiteral("TUTAR")), QStringLiteral("5,00"));
    EXPECT_EQ(grid.odakSatir(), 0);

    grid.kapat();
    EXPECT_FALSE(grid.acik());
    EXPECT_EQ(grid.satirSayisi(), 0);
    EXPECT_EQ(grid.odakSatir(), -1);
}

TEST(TGridSiralama, HeaderClicksSortOnRawValues) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("AD")), kolon(QStringLiteral("TUTAR"), Gosterim::Tutar),
                      kolon(QStringLiteral("TARIH"), Gosterim::Tarih)});
    grid.setSiralanabilir(true);
    grid.setVeri(satirlar({QStringLiteral("AD"), QStringLiteral("TUTAR"), QStringLiteral("TARIH")},
                          {{QStringLiteral("Dal"), 100, QStringLiteral("2025-12-31 00:00:00")},
                           {QStringLiteral("Çay"), 9.5, QStringLiteral("2026-01-02 00:00:00")},
                           {QStringLiteral("Cam"), QVariant(), QStringLiteral("2024-06-01 00:00:00")},
                           {QStringLiteral("ılık"), QStringLiteral("10"), QVariant()}}));
    // Data row 1 is Çay. The loop checks that it stays focused through every sort.
    grid.setOdakSatir(1);
    QHeaderView* baslik = grid.tablo()->horizontalHeader();

    struct Ornek {
        int kolon;
        Qt::SortOrder yon;
        QStringList beklenen;  // the AD column, top to bottom
    };
    const Ornek ornekler[] = {
        // numbers as numbers (9,5 < 10 < 100), NULL first; a number sent as text still a number
        {1,
         Qt::AscendingOrder,
         {QStringLiteral("Cam"), QStringLiteral("Çay"), QStringLiteral("ılık"), QStringLiteral("Dal")}},
        {1,
         Qt::DescendingOrder,
         {QStringLiteral("Dal"), QStringLiteral("ılık"), QStringLiteral("Çay"), QStringLiteral("Cam")}},
        // dates by date, not by their text
        {2,
         Qt::AscendingOrder,
         {QStringLiteral("ılık"), QStringLiteral("Cam"), QStringLiteral("Dal"), QStringLiteral("Çay")}},
        // Turkish alphabet: C < Ç < D < ı
        {0,
         Qt::AscendingOrder,
         {QStringLiteral("Cam"), QStringLiteral("Çay"), QStringLiteral("Dal"), QStringLiteral("ılık")}},
    };
    for (const Ornek& o : ornekler) {
        baslik->setSortIndicator(o.kolon, o.yon);
        EXPECT_EQ(gorunen(grid, 0), o.beklenen) << o.kolon << " " << o.yon;
        // the same record stays focused; data rows keep their numbers
        EXPECT_EQ(grid.odakSatir(), 1);
        EXPECT_EQ(grid.odakDeger(QStringLiteral("AD")).toString(), QStringLiteral("Çay"));
    }

    // Export follows the order on screen.
    const ui::AktarimTablosu t = grid.aktarimTablosu();
    EXPECT_EQ(t.deger(0, 0).toString(), QStringLiteral("Cam"));
    // The last sort above is AD ascending, so the export runs from Cam down to ılık.
    EXPECT_EQ(t.deger(3, 0).toString(), QStringLiteral("ılık"));
}

// What the row indicator shows on each row, top to bottom.
QStringList gosterge(const ui::TGrid& grid) {
    QStringList sonuc;
    const QAbstractItemModel* m = grid.tablo()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        sonuc.append(m->headerData(r, Qt::Vertical).toString());
    return sonuc;
}

// The marker is off by default and the vertical header hidden. Switching it on shows the header
// with ▶ on the focused row only.
TEST(TGridGosterge, TheRowIndicatorMarksTheFocusedRowOnceSwitchedOn) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("AD")), kolon(QStringLiteral("ADET"), Gosterim::Tamsayi)});
    grid.setSiralanabilir(true);
    const auto veri = [] {
        return satirlar({QStringLiteral("AD"), QStringLiteral("ADET")},
                        {{QStringLiteral("Bir"), 3}, {QStringLiteral("İki"), 1}, {QStringLiteral("Üç"), 2}});
    };
    grid.setVeri(veri());
    EXPECT_FALSE(grid.satirGostergesi());
    EXPECT_TRUE(grid.tablo()->verticalHeader()->isHidden());

    grid.setSatirGostergesi(true);
    EXPECT_TRUE(grid.satirGostergesi());
    EXPECT_FALSE(grid.tablo()->verticalHeader()->isHidden());
    const QString ok = QStringLiteral("▶");
    // No row numbers, only the marker on the focused row, which follows the focus.
    EXPECT_EQ(gosterge(grid), (QStringList{ok, "", ""}));
    grid.setOdakSatir(2);
    EXPECT_EQ(gosterge(grid), (QStringList{"", "", ok}));
    // Sorting takes the focused record, and the marker, to its new place.
    grid.tablo()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    EXPECT_EQ(grid.odakDeger(QStringLiteral("AD")).toString(), QStringLiteral("Üç"));
    EXPECT_EQ(gosterge(grid), (QStringList{"", ok, ""}));

    // No row, no marker; new data starts on the first row again.
    grid.kapat();
    EXPECT_EQ(grid.tablo()->model()->headerData(0, Qt::Vertical).toString(), QString());
    grid.setVeri(veri());
    // After new data the marker and the view's current index sit on the same single row.
    EXPECT_EQ(gosterge(grid).indexOf(ok), grid.tablo()->currentIndex().row());
    EXPECT_EQ(gosterge(grid).count(ok), 1);

    grid.setSatirGostergesi(false);
    EXPECT_TRUE(grid.tablo()->verticalHeader()->isHidden());
}

TEST(TGridGosterim, CodesWithWordsShowAndExportTheWords) {
    static const QHash<QString, QString> durumlar{{QStringLiteral("H"), QStringLiteral("Beklemede")},
                                                  {QStringLiteral("E"), QStringLiteral("Aktarildi")}};
    GridKolonu durum = kolon(QStringLiteral("DURUM"));
    durum.kodMetinleri = &durumlar;
    ui::TGrid grid;
    grid.setKolonlar({durum});
    // E with a trailing space still shows Aktarildi, while deger keeps E with its space. Z has no
    // word and shows as it stands. The export carries the shown words.
    grid.setVeri(satirlar({QStringLiteral("DURUM")}, {{QStringLiteral("E ")}, {QStringLiteral("Z")}, {QVariant()}}));
    // A code with no word and an empty value show as they stand; the raw value stays the code.
    EXPECT_EQ(gorunen(grid, 0), (QStringList{QStringLiteral("Aktarildi"), QStringLiteral("Z"), QString()}));
    EXPECT_EQ(grid.deger(0, QStringLiteral("DURUM")).toString(), QStringLiteral("E "));
    const ui::AktarimTablosu t = grid.aktarimTablosu();
    EXPECT_EQ(t.deger(0, 0).toString(), QStringLiteral("Aktarildi"));
    EXPECT_EQ(t.deger(1, 0).toString(), QStringLiteral("Z"));
}

// Without setSiralanabilir, setting the sort indicator leaves the rows in data order.
TEST(TGridSiralama, WithoutSortingAHeaderChangeKeepsTheOrder) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("N"), Gosterim::Tamsayi)});
    grid.setVeri(satirlar({QStringLiteral("N")}, {{3}, {1}, {2}}));
    grid.tablo()->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_EQ(gorunen(grid, 0), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
}

TEST(TGridFooter, SummariesCoverEveryRowUnderTheirColumn) {
    struct Ornek {
        ui::OzetTuru tur;
        const char* metin;
        const char* bicim;
        QList<QVariant> degerler;
        const char* beklenen;
    };
    // Worked cases: 1.5 + 3 = 4.5 gives Toplam 4,50, with the NULL skipped. The #,###.## format
    // prints 1234.5 as 1.234,5. The maximum of -4 and -2.5 is -2,50, with no caption. With no
    // rows, Toplam and Maksimum show nothing at all, while Adet shows Adet 0.
    const Ornek ornekler[] = {
        {ui::OzetTuru::Toplam, "Toplam", "", {1.5, QVariant(), 3}, "Toplam 4,50"},
        {ui::OzetTuru::Toplam, "Toplam", "#,###.##", {1000, 234.5}, "Toplam 1.234,5"},
        {ui::OzetTuru::Maksimum, "", "", {-4, -2.5, QVariant()}, "-2,50"},
        {ui::OzetTuru::Adet, "Adet", "", {1, QVariant(), 0}, "Adet 2"},  // NULLs are not counted
        {ui::OzetTuru::Toplam, "Toplam", "", {}, ""},                    // no rows: no value
        {ui::OzetTuru::Maksimum, "", "", {}, ""},
        {ui::OzetTuru::Adet, "Adet", "", {}, "Adet 0"},
    };
    for (const Ornek& o : ornekler) {
        ui::TGrid grid;
        grid.setKolonlar({kolon(QStringLiteral("KOD")), kolon(QStringLiteral("TUTAR"), Gosterim::Tutar)});
        // The summary names its field in lower case, tutar, and still attaches to the TUTAR
        // column. A column with no summary, KOD here, shows empty footer text.
        grid.addOzet(
            {QStringLiteral("tutar"), QString::fromUtf8(o.metin), o.tur, QString::fromUtf8(o.bicim)});
        QList<QVariantList> veri;
        for (const QVariant& v : o.degerler)
            veri.append({QStringLiteral("K"), v});
        grid.setVeri(satirlar({QStringLiteral("KOD"), QStringLiteral("TUTAR")}, veri));
        EXPECT_EQ(grid.footerMetni(QStringLiteral("TUTAR")), QString::fromUtf8(o.beklenen)) << o.beklenen;
        EXPECT_EQ(grid.footerMetni(QStringLiteral("KOD")), QString());
    }
}

TEST(TGridFooter, BlocksOfRowsDoNotLimitTheSumAndAClosedGridShowsNothing) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("N"), Gosterim::Tamsayi)});
    grid.addOzet(
        {QStringLiteral("N"), QStringLiteral("Toplam"), ui::OzetTuru::Toplam, QStringLiteral(",0.")});
    QList<QVariantList> veri;
    for (int i = 1; i <= 1000; ++i)
        veri.append(QVariantList{i});
    grid.setVeri(satirlar({QStringLiteral("N")}, veri));
    EXPECT_LT(grid.tablo()->model()->rowCount(), 1000);
    // The sum covers all 1000 rows, 1000 × 1001 / 2 = 500500, even though the view holds only the
    // first blocks.
    EXPECT_EQ(grid.footerMetni(QStringLiteral("N")), QStringLiteral("Toplam 500.500"));
    grid.kapat();
    EXPECT_EQ(grid.footerMetni(QStringLiteral("N")), QString());
}

TEST(TGridStil, RowRulesCellRulesAndEvenRows) {
    const QColor cift(240, 240, 240), kampanya(Qt::yellow), yesil(121, 255, 121), kirmizi(255, 91, 91);
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("KOD")), kolon(QStringLiteral("BAKIYE"), Gosterim::Tamsayi)});
    // The first colour fills every second row (rows 1 and 3 here). The second colour becomes the
    // table's inactive highlight, as checked at the end.
    grid.setRenkler(cift, QColor(Qt::darkBlue));
    // A row rule that throws is ignored for that row. The row then keeps the look it would have
    // without any rule, including the even-row colour.
    grid.setSatirStili([&](const ui::GridSatiri& s) -> std::optional<ui::HucreStili> {
        if (s.deger(QStringLiteral("KOD")).toString() == QLatin1String("HATA"))
            throw std::runtime_error("bozuk renk");
        if (s.deger(QStringLiteral("KOD")).toString() == QLatin1String("KMP"))
            return ui::HucreStili{kampanya, QColor(), true};
        return std::nullopt;
    });
    // The cell rule applies only to BAKIYE: green with black text above zero, red with white text
    // otherwise. Its result is laid over whatever the row rule gave.
    grid.setHucreStili(
        [&](const ui::GridSatiri& s, const ui::GridKolonu& k) -> std::optional<ui::HucreStili> {
            if (k.alan != QLatin1String("BAKIYE"))
                return std::nullopt;
            if (s.deger(QStringLiteral("KOD")).toString() == QLatin1String("BOZUK"))
                throw std::runtime_error("okunamadı");
            return s.deger(k.alan).toDouble() > 0 ? ui::HucreStili{yesil, QColor(Qt::black)}
                                                  : ui::HucreStili{kirmizi, QColor(Qt::white)};
        });
    grid.setVeri(satirlar({QStringLiteral("KOD"), QStringLiteral("BAKIYE")}, {{QStringLiteral("A"), 5},
                                                                              {QStringLiteral("B"), 0},
                                                                              {QStringLiteral("KMP"), -1},
                                                                              {QStringLiteral("HATA"), 2},
                                                                              {QStringLiteral("BOZUK"), 7}}));
    const QAbstractItemModel* m = grid.tablo()->model();
    const auto arka = [m](int r, int c) { return m->index(r, c).data(Qt::BackgroundRole).value<QColor>(); };
    const auto yazi = [m](int r, int c) { return m->index(r, c).data(Qt::ForegroundRole).value<QColor>(); };

    EXPECT_FALSE(arka(0, 0).isValid());  // first row: default
    EXPECT_EQ(arka(1, 0), cift);         // second row: the even-row colour
    EXPECT_EQ(arka(2, 0), kampanya);     // a row rule wins over the even-row colour
    EXPECT_TRUE(m->index(2, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(arka(3, 0), cift);  // a failing row rule leaves the default look
    // The balance rule paints its own column only, over the row's style.
    EXPECT_EQ(arka(0, 1), yesil);
    EXPECT_EQ(yazi(0, 1), QColor(Qt::black));
    EXPECT_EQ(arka(1, 1), kirmizi);  // zero is red with white text
    EXPECT_EQ(yazi(1, 1), QColor(Qt::white));
    EXPECT_EQ(arka(2, 1), kirmizi);
    // Row 4 is not an even row and its cell rule throws, so the cell has no background at all.
    EXPECT_FALSE(arka(4, 1).isValid());  // a failing cell rule: drawn as by default
    EXPECT_EQ(grid.tablo()->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(Qt::darkBlue));
}

TEST(TGridIpucu, HeaderHintsAndCellHints) {
    static const ui::KodTablosu durumlar{{{QStringLiteral("1VAR"), QString(), QStringLiteral("Stok Var")}}};
    GridKolonu muadil = kolon(QStringLiteral("muadil"));
    muadil.baslik = QStringLiteral("MUADİL");
    muadil.alternatifBaslik = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..");
    GridKolonu durum = kolon(QStringLiteral("stok_durum"), Gosterim::KodIkonu);
    durum.kodlar = &durumlar;
    const GridKolonu notu = kolon(QStringLiteral("NOTU"), Gosterim::Memo);

    ui::TGrid grid;
    grid.setKolonlar({muadil, durum, notu});
    grid.setVeri(satirlar({QStringLiteral("muadil"), QStringLiteral("stok_durum"), QStringLiteral("NOTU")},
                          {{1, QStringLiteral("1VAR"), QStringLiteral("satır 1\nsatır 2")},
                           {2, QStringLiteral("9XX"), QVariant()}}));
    const QAbstractItemModel* m = grid.tablo()->model();
    // A column's alternatifBaslik becomes its header tooltip. A column without one has no header
    // tooltip.
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), muadil.alternatifBaslik);
    EXPECT_FALSE(m->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // Without a provider: the code's hint and the memo's whole text.
    EXPECT_EQ(grid.ipucu(0, QStringLiteral("stok_durum")), QStringLiteral("Stok Var"));
    EXPECT_EQ(m->index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Stok Var"));
    EXPECT_EQ(grid.ipucu(1, QStringLiteral("stok_durum")), QString());  // unknown code
    EXPECT_EQ(grid.ipucu(0, QStringLiteral("NOTU")), QStringLiteral("satır 1\nsatır 2"));
    EXPECT_EQ(grid.ipucu(0, QStringLiteral("muadil")), QString());

    // A provider answers for every cell; one that fails gives no hint.
    grid.setIpucuSaglayici([](const ui::GridSatiri& s, const ui::GridKolonu& k) -> QString {
        if (k.alan == QLatin1String("muadil")) {
            if (s.deger(k.alan).toInt() == 2)
                throw db::DbError(QStringLiteral("bağlantı yok"), QStringLiteral("EXEC ap_GetStokBilgi"));
            return QStringLiteral("Muadili var");
        }
        return {};
    });
    EXPECT_EQ(grid.ipucu(0, QStringLiteral("muadil")), QStringLiteral("Muadili var"));
    EXPECT_EQ(grid.ipucu(1, QStringLiteral("muadil")), QString());
    EXPECT_EQ(grid.ipucu(0, QStringLiteral("stok_durum")), QString());
}

// The export holds visible columns in the order the user arranged them, so GIZLI is left out and
// Tutar comes first. It covers all 600 rows rather than only the fetched blocks.
TEST(TGridAktarim, VisibleColumnsInViewOrderOrEveryField) {
    GridKolonu gizli = kolon(QStringLiteral("GIZLI"));
    gizli.gorunur = false;
    GridKolonu tutar = kolon(QStringLiteral("TUTAR"), Gosterim::Tutar);
    tutar.baslik = QStringLiteral("Tutar");
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("KOD")), gizli, tutar});
    grid.tablo()->horizontalHeader()->moveSection(2, 0);  // the user dragged "Tutar" first
    QList<QVariantList> veri;
    for (int i = 0; i < 600; ++i)
        veri.append({QStringLiteral("K%1").arg(i), QStringLiteral("g"), i * 1.5, 7});
    grid.setVeri(satirlar(
        {QStringLiteral("KOD"), QStringLiteral("GIZLI"), QStringLiteral("TUTAR"), QStringLiteral("BAGSIZ")},
        veri));

    const ui::AktarimTablosu t = grid.aktarimTablosu();
    ASSERT_EQ(t.kolonlar.size(), 2);
    EXPECT_EQ(t.kolonlar[0].baslik, QStringLiteral("Tutar"));
    EXPECT_EQ(t.kolonlar[0].gosterim, Gosterim::Tutar);
    // The Tutar format carries a separate pattern after the semicolon for negative values.
    EXPECT_EQ(t.kolonlar[0].bicim, QStringLiteral(",0.00;-,0.00"));
    EXPECT_EQ(t.kolonlar[1].baslik, QStringLiteral("KOD"));
    EXPECT_EQ(t.satirSayisi, 600);  // every row, not only those handed to the view
    EXPECT_EQ(t.deger(599, 0), QVariant(599 * 1.5));
    EXPECT_EQ(t.deger(599, 1).toString(), QStringLiteral("K599"));

    // tumAlanlarTablosu exports every field of the result in result order, hidden ones included.
    // That includes BAGSIZ, which no column binds and which comes out as Tamsayi for its integer
    // values.
    const ui::AktarimTablosu tum = grid.tumAlanlarTablosu();
    ASSERT_EQ(tum.kolonlar.size(), 4);
    EXPECT_EQ(tum.kolonlar[3].baslik, QStringLiteral("BAGSIZ"));
    EXPECT_EQ(tum.kolonlar[3].gosterim, Gosterim::Tamsayi);
    EXPECT_EQ(tum.deger(10, 3), QVariant(7));
}

}  // namespace
