/*
 * Drives the basket page widget against a demo embedded database that is generated in a temporary
 * folder for each test. SetUp signs in representative P01 on terminal 1 for customer 120.01.001.
 * It builds the page with a lambda that returns the open database. Each test loads the page with
 * actSepetOpen, then works its radio buttons, the select-all check box, the delete button and the
 * grid. It checks the results against tb_sepet directly. Prompts are answered by the
 * ScriptedPrompter queue, and the page's outward calls are caught by replacing its kancalar()
 * hooks.
 */
#include "basket/SepetSayfasi.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoGenerator.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "ui/grid/TGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The demo basket of 120.01.001: four lines of representative P01 (one unticked) and one of the
// customer himself.
class SepetSayfasiTest : public ::testing::Test {
protected:
    void SetUp() override {
        embedded::demo::DemoOptions o;
        o.products = 300;
        o.customers = 12;
        // A fixed reference date keeps the generated demo data the same from run to run.
        o.referenceDate = QDate(2026, 1, 15);
        embedded::demo::createDatabases(dir.path(), o);
        const QDir d(dir.path());
        db = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{d.filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                    d.filePath(QString::fromLatin1(embedded::demo::kErpFileName))});
        db->open();
        user.CariKodu = QStringLiteral("120.01.001");
        user.Plasiyermi = QStringLiteral("E");
        user.PlasiyerKodu = QStringLiteral("P01");
        user.KullaniciKodu = QStringLiteral("P01");
        user.TerninalNo = 1;
        // The page gets a getter rather than the database, so it reaches db only when it runs a
        // query.
        sayfa = std::make_unique<basket::SepetSayfasi>([this] { return db.get(); }, user, properties, prompter);
    }

    int satirSayisi() { return sayfa->grid()->satirSayisi(); }
    QString toplam(const char* ad) { return sayfa->toplamAlani(ad)->text(); }
    // The number of ticked (sp_onay = 1) lines in a customer's basket, read straight from the
    // table.
    int isaretli(const char* cari = "120.01.001") {
        return db->query(QStringLiteral("SELECT COUNT(*) AS N FROM tb_sepet WHERE cari_kodu = :C AND sp_onay = 1"),
                         {{QStringLiteral("C"), QLatin1String(cari)}})
            .integer(QStringLiteral("N"));
    }

    // Declaration order matters. properties uses dir.path(), so dir must be built first. sayfa is
    // destroyed first, before db, and db before the temporary folder is removed.
    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> db;
    app::TProperties properties{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser user;
    ScriptedPrompter prompter;
    std::unique_ptr<basket::SepetSayfasi> sayfa;
};

TEST_F(SepetSayfasiTest, OpensTheScopeWithItsTotalsAndStaysOnTheFocusedLine) {
    sayfa->actSepetOpen();
    // All five lines, because the page opens on the whole customer basket.
    ASSERT_EQ(satirSayisi(), 5);
    // The stok_kodu footer shows the line count, and the miktar footer starts with "T.Miktar".
    EXPECT_EQ(sayfa->grid()->footerMetni(QStringLiteral("stok_kodu")), QStringLiteral("5"));
    EXPECT_TRUE(sayfa->grid()->footerMetni(QStringLiteral("miktar")).startsWith(QStringLiteral("T.Miktar")));
    EXPECT_NE(toplam("numGenelToplam"), QStringLiteral("0,00"));
    // "CEP %" only for representatives.
    EXPECT_TRUE(sayfa->grid()->kolonGorunur(QStringLiteral("cep_isk")));

    // Reopening keeps the focus on the same line, matched by INCKEYNO rather than by row index.
    sayfa->grid()->setOdakSatir(3);
    const QVariant odak = sayfa->grid()->odakDeger(QStringLiteral("INCKEYNO"));
    sayfa->actSepetOpen();
    EXPECT_EQ(sayfa->grid()->odakDeger(QStringLiteral("INCKEYNO")), odak);
    // The focused line gone: the first line.
    db->execute(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :K"), {{QStringLiteral("K"), odak}});
    // Once the focused line is deleted, the focus falls back to row 0.
    sayfa->actSepetOpen();
    EXPECT_EQ(sayfa->grid()->odakSatir(), 0);

    // The representative's own part leaves out the customer's line.
    const int kendi = db->query(QStringLiteral("SELECT COUNT(*) AS N FROM tb_sepet WHERE cari_kodu = '120.01.001' "
                                               "AND plasiyermi = 'E' AND plasiyer_kodu = 'P01' AND terminal_no = 1"))
                          .integer(QStringLiteral("N"));
    // The own-part scope should hold exactly the lines matching the user's plasiyermi,
    // plasiyer_kodu and terminal_no, as counted above.
    sayfa->kullaniciSepeti()->setChecked(true);
    EXPECT_FALSE(sayfa->tumu());
    EXPECT_EQ(satirSayisi(), kendi);
}

TEST_F(SepetSayfasiTest, EmptyBasketShowsZerosAndItsButtonsDoNothing) {
    // The user is changed after the page was built; the test expects the next open to use the new
    // customer code.
    user.CariKodu = QStringLiteral("120.01.012");
    db->execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '120.01.012'"));
    sayfa->actSepetOpen();
    EXPECT_EQ(satirSayisi(), 0);
    // Totals are shown with a decimal comma and two places.
    for (const char* ad : {"numBrutTutar", "numIskonto", "numAraToplam", "numKDV", "numGenelToplam"})
        EXPECT_EQ(toplam(ad), QStringLiteral("0,00")) << ad;
    // On an empty basket the check box does not stay ticked, and delete asks nothing.
    sayfa->chkSepetOnay()->click();
    EXPECT_FALSE(sayfa->chkSepetOnay()->isChecked());
    sayfa->btnSepetSil()->click();
    EXPECT_TRUE(prompter.kayitlar.isEmpty());
}

TEST_F(SepetSayfasiTest, SelectAllAndDeleteActOnTheScopeAndReopen) {
    sayfa->actSepetOpen();
    // Four of the five lines start ticked: the three ticked P01 lines and the customer's line.
    ASSERT_EQ(isaretli(), 4);
    sayfa->kullaniciSepeti()->setChecked(true);
    // In the own-part scope a tick affects only P01's lines; the customer's line was already
    // ticked, so all 5 end up ticked.
    sayfa->chkSepetOnay()->click();  // ticked: his lines all ticked
    EXPECT_EQ(sayfa->chkSepetOnay()->text(), QStringLiteral("Tümünü Seç"));
    EXPECT_EQ(isaretli(), 5);
    sayfa->chkSepetOnay()->click();  // unticked: his lines only, the customer's stays ticked
    EXPECT_EQ(sayfa->chkSepetOnay()->text(), QStringLiteral("Tümünü Boşalt"));
    EXPECT_EQ(isaretli(), 1);

    // The first delete is refused and the second accepted.
    prompter.cevaplar << false << true;
    sayfa->btnSepetSil()->click();
    // Only one prompt is recorded at this point, so the refused delete asks once and does nothing
    // more.
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Sepet silinecektir,Eminmisiniz?"));
    EXPECT_EQ(satirSayisi(), 4);  // "Hayır" deletes nothing
    sayfa->btnSepetSil()->click();
    // The page reopens after deleting, and the own-part scope is now empty.
    EXPECT_EQ(satirSayisi(), 0);  // reopened: his part is gone
    sayfa->tumSepet()->setChecked(true);
    EXPECT_EQ(satirSayisi(), 1);  // the customer's own line stays
}

TEST_F(SepetSayfasiTest, ATickIsWrittenWhenTheRowIsLeftThenTheBasketReopens) {
    sayfa->actSepetOpen();
    ui::TGrid& grid = *sayfa->grid();
    int bos = -1;
    // Looks for a line that is not ticked yet, so that a tick is a visible change.
    for (int r = 0; r < grid.satirSayisi(); ++r)
        if (grid.deger(r, QStringLiteral("sp_onay")).toInt() == 0)
            bos = r;
    ASSERT_GE(bos, 0);
    const QVariant anahtar = grid.deger(bos, QStringLiteral("INCKEYNO"));
    grid.setOdakSatir(bos);
    // The check-box editor posts its value through the grid's model.
    QAbstractItemModel* model = grid.tablo()->model();
    // Setting the value through the model stands in for the check-box editor.
    ASSERT_TRUE(model->setData(model->index(bos, grid.kolonIndeksi(QStringLiteral("sp_onay"))), 1, Qt::EditRole));
    EXPECT_EQ(isaretli(), 4);  // held until the row is left
    // Moves the focus to any other row, and qWait lets the queued write run.
    grid.setOdakSatir(bos == 0 ? 1 : 0);
    QTest::qWait(50);
    EXPECT_EQ(isaretli(), 5);
    // Reopened: the grid shows the stored tick.
    int yeni = -1;
    // The grid reloads after the write, so the line is found again by its key rather than by its
    // old row.
    for (int r = 0; r < grid.satirSayisi(); ++r)
        if (grid.deger(r, QStringLiteral("INCKEYNO")) == anahtar)
            yeni = r;
    ASSERT_GE(yeni, 0);
    EXPECT_EQ(grid.deger(yeni, QStringLiteral("sp_onay")).toInt(), 1);
}

// A tick still held by the grid is stored before any basket-wide action reads or writes the
// lines, never after it (where it would undo "Tümünü Seç" for its line).
TEST_F(SepetSayfasiTest, AHeldTickIsWrittenBeforeEveryBasketWideAction) {
    const auto saklanan = [this](const QVariant& anahtar) {
        return db
            ->query(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE inckeyno = :K"),
                    {{QStringLiteral("K"), anahtar}})
            .integer(QStringLiteral("sp_onay"));
    };
    const struct {
        const char* ne;
        int tik;       // the value the user gives the line
        int beklenen;  // the line's stored value after the action
        std::function<void(basket::SepetSayfasi&, ScriptedPrompter&)> eylem;
    } durumlar[] = {
        {"select all", 0, 1, [](basket::SepetSayfasi& s, ScriptedPrompter&) { s.chkSepetOnay()->click(); }},
        {"unselect all", 1, 0,
         [](basket::SepetSayfasi& s, ScriptedPrompter&) {
             // The box is set ticked without a click, so that the click unticks it and runs
             // "unselect all".
             s.chkSepetOnay()->setChecked(true);
             s.chkSepetOnay()->click();
         }},
        {"delete refused", 1, 1,
         [](basket::SepetSayfasi& s, ScriptedPrompter& p) {
             p.cevaplar << false;
             s.btnSepetSil()->click();
         }},
        {"scope change", 1, 1,
         [](basket::SepetSayfasi& s, ScriptedPrompter&) { s.kullaniciSepeti()->click(); }},
        {"order sending", 1, 1,
         [](basket::SepetSayfasi& s, ScriptedPrompter&) { s.btnSiparisGonder()->click(); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        db->execute(QStringLiteral("UPDATE tb_sepet SET sp_onay = :O WHERE cari_kodu = '120.01.001'"),
                    {{QStringLiteral("O"), 1 - d.tik}});
        sayfa->kullaniciSepeti()->setChecked(false);
        sayfa->tumSepet()->setChecked(true);
        sayfa->actSepetOpen();
        ui::TGrid& grid = *sayfa->grid();
        // A line of the representative's own, so that every scope holds it.
        int satir = -1;
        // sepet_kayit starting with "P01" marks a line of the signed-in representative, so both
        // scopes contain it.
        for (int r = 0; r < grid.satirSayisi() && satir < 0; ++r)
            if (grid.metin(r, QStringLiteral("sepet_kayit")).startsWith(QStringLiteral("P01")))
                satir = r;
        ASSERT_GE(satir, 0);
        const QVariant anahtar = grid.deger(satir, QStringLiteral("INCKEYNO"));
        grid.setOdakSatir(satir);
        QAbstractItemModel* model = grid.tablo()->model();
        ASSERT_TRUE(model->setData(model->index(satir, grid.kolonIndeksi(QStringLiteral("sp_onay"))), d.tik,
                                   Qt::EditRole));
        ASSERT_EQ(saklanan(anahtar), 1 - d.tik);  // held

        int gonderirken = -1;
        // The hook records the stored value at the moment sending starts. It is -1 unless the
        // sending ran, which only the order-sending case triggers.
        sayfa->kancalar().siparisGonder = [&] { gonderirken = saklanan(anahtar); };
        d.eylem(*sayfa, prompter);
        if (gonderirken >= 0) {
            EXPECT_EQ(gonderirken, d.beklenen) << "stored before the sending runs";
        }
        EXPECT_EQ(saklanan(anahtar), d.beklenen);
        // Nothing left to be written later.
        QTest::qWait(30);
        EXPECT_EQ(saklanan(anahtar), d.beklenen);
        sayfa->kancalar().siparisGonder = nullptr;
        // Clears the prompt log so that the next case starts clean.
        prompter.kayitlar.clear();
    }
}

// The footer's texts are drawn whole inside their columns (in bold, 3 pixels in from each edge):
// "T.Miktar" with a five-digit sum does not lose its first letters.
TEST_F(SepetSayfasiTest, FooterTextsFitTheirColumns) {
    // Five lines of 12345 sum to 61725, which gives the long "T.Miktar 61…" text checked below.
    db->execute(QStringLiteral("UPDATE tb_sepet SET miktar = 12345 WHERE cari_kodu = '120.01.001'"));
    // The page is shown at a fixed size so that its columns get real widths.
    sayfa->resize(1200, 600);
    sayfa->show();
    sayfa->actSepetOpen();
    ui::TGrid& grid = *sayfa->grid();
    QFont kalin = grid.font();
    kalin.setBold(true);
    const QFontMetrics olcu(kalin);
    for (const char* alan : {"miktar", "stok_kodu"}) {
        const QString metin = grid.footerMetni(QLatin1String(alan));
        ASSERT_FALSE(metin.isEmpty()) << alan;
        // 6 pixels are subtracted for the 3-pixel margin at each edge of the column.
        EXPECT_LE(olcu.horizontalAdvance(metin), grid.kolonGenislik(QLatin1String(alan)) - 6)
            << alan << ": " << metin.toStdString();
    }
    EXPECT_TRUE(grid.footerMetni(QStringLiteral("miktar")).startsWith(QStringLiteral("T.Miktar 61")));
}

TEST_F(SepetSayfasiTest, DoubleClickRoutesByColumn) {
    QStringList olaylar;
    // The hooks record where each double-click is sent: the place and stock code for adding to the
    // order, and the code for the equivalents window.
    sayfa->kancalar().SiparisEkle = [&olaylar](const QString& kod, const QString& yer) { olaylar << yer + ":" + kod; };
    sayfa->kancalar().muadilPenceresi = [&olaylar](const QString& kod) { olaylar << "muadil:" + kod; };
    sayfa->actSepetOpen();
    ui::TGrid& grid = *sayfa->grid();
    int muadilli = -1;
    for (int r = 0; r < grid.satirSayisi(); ++r)
        if (grid.deger(r, QStringLiteral("muadil")).toInt() > 0)
            muadilli = r;
    ASSERT_GE(muadilli, 0);
    // Column names carry the "grdSepetView" prefix. The muadil column opens the equivalents
    // window. The miktar column goes to SiparisEkle with place "sepet" and the line's stock code.
    sayfa->satirEylemi(muadilli, QStringLiteral("grdSepetViewmuadil"));
    sayfa->satirEylemi(0, QStringLiteral("grdSepetViewmiktar"));
    ASSERT_EQ(olaylar.size(), 2);
    EXPECT_TRUE(olaylar[0].startsWith(QStringLiteral("muadil:")));
    EXPECT_EQ(olaylar[1], QStringLiteral("sepet:") + grid.deger(0, QStringLiteral("stok_kodu")).toString());
}

}  // namespace
