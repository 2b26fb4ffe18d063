/*
 * Tests the catalogue search page and its related windows through Qt Test and GoogleTest against
 * the shared demo database. The KatalogEkrani fixture builds a main window with the search pages,
 * a searching demo customer, a recording prompter and a private INI file. It then makes the window
 * active so that window-level shortcuts fire. Each test drives the page with simulated keys and
 * clicks or by calling its slots directly. It checks the grid, the prompter's messages, hooks on
 * kancalar() that record calls instead of acting, and the rows written to TB_ARAMA. Several tests
 * write to the demo data, so expected values are read back from the database rather than fixed.
 */
#include "app/MusteriYukle.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/windows/TfrmListeMain.h"
#include "catalog/windows/AramaKolonlari.h"
#include "catalog/windows/AramaSayfasi.h"
#include "catalog/windows/AramaSorgulamaSayfasi.h"
#include "catalog/windows/KatalogSayfaAdlari.h"
#include "catalog/windows/KatalogSayfalari.h"
#include "catalog/windows/TfrmKolonAyar.h"
#include "catalog/windows/TfrmTedarikciListesi.h"
#include "catalog/windows/UrunBilgiPaneli.h"
#include "support/TempDir.h"
#include "ui/UiFixtures.h"
#include "ui/core/KisayolKaydi.h"
#include "ui/grid/TGrid.h"
#include "ui/tools/TImageComboBox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace catalog;

namespace {

// Returns the top-left cell of the result as text, so each caller's ORDER BY … LIMIT 1 decides
// which row is read.
QString ilkDeger(const QString& sql) {
    return uitest::demoDatabase().query(sql).at(0, 0).toString();
}

// A demo customer who may search, on a main window with the search pages built in. Column
// widths go to a settings file of the test's own.
struct KatalogEkrani {
    // Settings the tests change after construction, then push to the pages through ayarlariUygula,
    // kurulumAyarlari or kolonAyarlari.
    app::TProperties properties{app::Installation(QStringLiteral(".")), app::KurulumKimligi{}};
    app::TProgramUser user;
    uitest::RecordingPrompter prompter;
    // Declared before pencere, so it is destroyed after the window and the pages built on it.
    TempFolder klasor;
    app::TfrmListeMain pencere;
    // Set once in the constructor; every accessor below dereferences it.
    KatalogSayfalari* sayfalar = nullptr;
    // Collects each (kod, yer) pair the SiparisEkle hook receives, in call order; adding from the
    // grid arrives with yer "liste".
    QList<QPair<QString, QString>> sepet;

    KatalogEkrani() {
        // KullaniciKodu is set to the same code as CariKodu below, so TB_ARAMA rows written for
        // this user can be matched on KULLID = CariKodu.
        user.Plasiyermi = QStringLiteral("H");
        user.CariKodu =
            ilkDeger(QStringLiteral("SELECT CARI_KOD FROM TB_CARISABIT ORDER BY CARI_ID LIMIT 1"));
        user.KullaniciKodu = user.CariKodu;
        user.TerninalNo = 3;
        user.Aramayapsin = true;
        KatalogBaglami b;
        // Hands back the same demo database on every call, so writes made by a test are seen by
        // the pages.
        b.dbSirket = [] { return static_cast<db::Database*>(&uitest::demoDatabase()); };
        b.properties = &properties;
        b.user = &user;
        b.prompter = &prompter;
        const QString ini = klasor.file(QStringLiteral("genislik.ini"));
        // The path is captured by value, so each call opens a fresh QSettings on the test's own
        // file after the constructor's locals are gone.
        b.ayarDeposu = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
        sayfalar = new KatalogSayfalari(pencere, std::move(b));
        // The lambda captures this, so a KatalogEkrani must stay where it was built; a copy or
        // move would leave the hook appending to the old object's sepet.
        sayfalar->kancalar().SiparisEkle = [this](const QString& kod, const QString& yer) {
            sepet.append({kod, yer});
        };
        sayfalar->aramaListeleri();
        pencere.showPage(QLatin1String(catalog::sayfa::Arama));
        pencere.show();
        // Window shortcuts (Enter for Bul, F3, F12) need the active window.
        QApplication::setActiveWindow(&pencere);
        // Without an active window, the Enter, F3 and F12 key clicks the tests send would not
        // reach their actions.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
    }

    AramaSayfasi& sayfa() { return sayfalar->aramaSayfasi(); }
    ui::TGrid& grid() { return *sayfalar->sonuc().grid(); }
    // Focuses the quick-search edit first, then sends real key events, so its upper-casing runs as
    // it does for typed input.
    void yaz(const QString& metin) {
        sayfa().edtHizliArama()->setFocus();
        QTest::keyClicks(sayfa().edtHizliArama(), metin);
    }
};

// A product code that the demo search finds by its own code.
QString ornekKod() {
    // Takes the first product by STOK_ID, so the same code is used on every run against the same
    // demo data.
    return ilkDeger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_ID LIMIT 1"));
}

}  // namespace

// Types a code, searches with Enter, adds a row with Enter, clears with F3, then recalls the last
// search with the "<" button.
TEST(AramaSayfasiWindow, CustomerSearchesAddsToBasketClearsAndRecallsTheSearch) {
    KatalogEkrani e;
    const QString kod = ornekKod();
    // Types in lower case to check the conversion; setText below then puts the exact code back, so
    // the search does not depend on that conversion.
    e.yaz(kod.toLower());
    // Typed text turns upper case the Turkish way.
    EXPECT_EQ(e.sayfa().edtHizliArama()->text(),
              QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(kod.toLower()));
    e.sayfa().edtHizliArama()->setText(kod);

    QTest::keyClick(e.sayfa().edtHizliArama(), Qt::Key_Return);  // Enter in the panel is Bul
    // An empty prompter means the search raised no warning; otherwise the messages are printed
    // with the failure.
    ASSERT_TRUE(e.prompter.messages.isEmpty()) << e.prompter.messages.join('\n').toStdString();
    ASSERT_GT(e.grid().satirSayisi(), 0);
    EXPECT_EQ(e.grid().odakDeger(QStringLiteral("stok_kodu")).toString(), kod);
    EXPECT_TRUE(e.grid().tablo()->hasFocus());
    // Bul stays enabled but stops being the default button while the grid has focus, so Enter goes
    // to the grid and not back to Bul.
    EXPECT_FALSE(e.sayfa().btnBul()->isDefault());  // the grid has the focus
    EXPECT_TRUE(e.sayfa().btnBul()->isEnabled());
    // Exactly one log row must match this customer and a criterion text that contains the code;
    // for code ABC the LIKE pattern is "%[Hızlı Arama]->{ABC}%".
    EXPECT_EQ(uitest::demoDatabase()
                  .query(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA WHERE KULLID = :K AND KISIT1 LIKE :M"),
                         {{QStringLiteral("K"), e.user.CariKodu},
                          {QStringLiteral("M"),
                           QString(QStringLiteral("%[Hızlı Arama]->{") + kod + QStringLiteral("}%"))}})
                  .at(0, 0)
                  .toInt(),
              1);

    // Enter on a row adds the product from the list, whatever column is focused.
    e.grid().tablo()->setCurrentIndex(
        e.grid().tablo()->model()->index(0, e.grid().kolonIndeksi(kMuadilKolonu)));
    // The current cell is in the equivalents column on purpose, to show that Enter does not depend
    // on the focused column.
    QTest::keyClick(e.grid().tablo(), Qt::Key_Return);
    ASSERT_EQ(e.sepet.size(), 1);
    EXPECT_EQ(e.sepet[0], qMakePair(kod, QStringLiteral("liste")));

    // Checking chkKmp first shows that F3 resets the checkbox as well as the text, the status
    // combo and the grid.
    e.sayfa().chkKmp()->setChecked(true);
    QTest::keyClick(&e.pencere, Qt::Key_F3);
    EXPECT_TRUE(e.sayfa().edtHizliArama()->text().isEmpty());
    EXPECT_FALSE(e.sayfa().chkKmp()->isChecked());
    EXPECT_EQ(e.sayfa().cmbDurum()->currentIndex(), -1);
    EXPECT_FALSE(e.grid().acik());

    // The restored text is the code from the log; the grid stays closed until Bul is pressed
    // again.
    QTest::mouseClick(e.sayfa().btnOnceki(), Qt::LeftButton);
    EXPECT_EQ(e.sayfa().edtHizliArama()->text(), kod);
    EXPECT_FALSE(e.grid().acik());  // "<" restores, the user presses Bul
}

// With no criterion filled, Bul shows exactly one warning and opens no grid; the button is enabled
// again afterwards.
TEST(AramaSayfasiWindow, BulWithoutCriterionWarnsAndLeavesTheGridClosed) {
    KatalogEkrani e;
    QTest::mouseClick(e.sayfa().btnBul(), Qt::LeftButton);
    EXPECT_EQ(e.prompter.messages, QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    EXPECT_FALSE(e.grid().acik());
    EXPECT_TRUE(e.sayfa().btnBul()->isEnabled());
}

// Calls satirEylemi with one column name after another and checks which of the basket, equivalents
// and tamamlayıcı paths runs.
TEST(AramaSayfasiWindow, DoubleClickIsRoutedByColumn) {
    KatalogEkrani e;
    // A product with equivalents: its group is listed in the grid, and the search is not kept.
    const QString kod = ilkDeger(
        QStringLiteral("SELECT STOK_KODU FROM VW_LISTE WHERE muadil > 0 AND IFNULL(muadil_kod,'') <> '' "
                       "ORDER BY STOK_KODU LIMIT 1"));
    // The rest of the test needs such a product in the demo data; an empty code fails here instead
    // of later.
    ASSERT_FALSE(kod.isEmpty());
    QStringList tamamlayicilar;
    // Records the codes passed to tamamlayiciPenceresi instead of opening a window, so the test
    // can count the calls.
    e.sayfalar->kancalar().tamamlayiciPenceresi = [&](const QString& k) { tamamlayicilar.append(k); };
    e.sayfa().edtHizliArama()->setText(kod);
    e.sayfa().Bul();
    ASSERT_GT(e.grid().satirSayisi(), 0);
    // A search can return several rows, so the row whose stok_kodu equals the code is looked up
    // rather than assumed to be row 0.
    int satir = 0;
    while (satir < e.grid().satirSayisi() &&
           e.grid().deger(satir, QStringLiteral("stok_kodu")).toString() != kod)
        ++satir;
    ASSERT_LT(satir, e.grid().satirSayisi());

    // The product-name column adds the row to the basket through SiparisEkle.
    e.sayfalar->sonuc().satirEylemi(satir, aramaKolonAdi(QStringLiteral("stok_adi")));
    EXPECT_EQ(e.sepet.size(), 1);
    e.sayfalar->sonuc().satirEylemi(satir, kResimKolonu);  // no picture window yet: nothing
    EXPECT_EQ(e.sepet.size(), 1);

    const QString grup = e.grid().deger(satir, QStringLiteral("muadil_kod")).toString();
    ASSERT_GT(e.grid().deger(satir, QStringLiteral("muadil")).toInt(), 0);
    {
        // The equivalents column replaces the list with the rows of the product's muadil_kod group
        // and empties both search edits.
        e.sayfalar->sonuc().satirEylemi(satir, kMuadilKolonu);
        ASSERT_GT(e.grid().satirSayisi(), 0);
        for (int r = 0; r < e.grid().satirSayisi(); ++r)
            EXPECT_EQ(e.grid().deger(r, QStringLiteral("muadil_kod")).toString(), grup);
        EXPECT_TRUE(e.sayfa().edtMuadil()->text().isEmpty());
        EXPECT_TRUE(e.sayfa().edtHizliArama()->text().isEmpty());
    }
    // Row 0 is now the first row of the equivalents list; the hook must fire once when its
    // tamamlayici is 1 and not at all otherwise, and the basket stays at one item.
    const bool tamamlayiciVar = e.grid().deger(0, QStringLiteral("tamamlayici")).toInt() == 1;
    e.sayfalar->sonuc().satirEylemi(0, kTamamlayiciKolonu);  // a window only when it has some
    EXPECT_EQ(tamamlayicilar.size(), tamamlayiciVar ? 1 : 0);
    EXPECT_EQ(e.sepet.size(), 1);
}

// F12 shows the panel filled from the focused row, Ctrl+C inside it leaves the clipboard empty,
// and a second F12 hides it.
TEST(AramaSayfasiWindow, F12TogglesTheInformationPanelWhoseTextCannotBeCopied) {
    KatalogEkrani e;
    UrunBilgiPaneli& panel = *e.sayfalar->sonuc().urunBilgileri();
    EXPECT_TRUE(panel.isHidden());
    e.sayfa().edtHizliArama()->setText(ornekKod());
    e.sayfa().Bul();

    QTest::keyClick(&e.pencere, Qt::Key_F12);
    ASSERT_FALSE(panel.isHidden());
    // Both values go through panelSayisi, so the panel must show the focused row's numbers in that
    // same format.
    EXPECT_EQ(panel.listeFiyati()->text(),
              panelSayisi(e.grid().odakDeger(QStringLiteral("LISTE_FIAT")).toDouble()));
    EXPECT_EQ(panel.oran(1)->text(), panelSayisi(e.grid().odakDeger(QStringLiteral("oran1")).toDouble()));

    KopyalanamazMetin* metin = panel.bilgiMetni();
    metin->setPlainText(QStringLiteral("Gizli bilgi"));
    metin->selectAll();
    metin->setFocus();
    // The clipboard starts with a known text, so the checks below tell the copy apart from
    // "nothing happened".
    QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
    QTest::keyClick(metin, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(QGuiApplication::clipboard()->text(), QStringLiteral("Gizli bilgi"));
    // The clipboard ends up empty, not holding the earlier text, so the clearing runs on the key
    // event and is not just a blocked copy.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());  // the key release cleared it

    QTest::keyClick(&e.pencere, Qt::Key_F12);
    EXPECT_TRUE(panel.isHidden());
}

// Checks that the shortcut registry lists the page's keys in this order and that each key belongs
// to some action in the window.
TEST(AramaSayfasiWindow, ItsKeysAreListedInTheShortcutWindowEachWithItsAction) {
    KatalogEkrani e;
    const QList<ui::KisayolSatiri>& genel =
        ui::KisayolKaydi::program().satirlar(ui::KisayolListesi::Genel);
    // QList equality also compares order, so the four rows must appear exactly in this sequence.
    EXPECT_EQ(genel,
              (QList<ui::KisayolSatiri>{{QStringLiteral("Enter"), QStringLiteral("Bul")},
                                        {QStringLiteral("F3"), QStringLiteral("Temizle")},
                                        {QStringLiteral("F12"), QStringLiteral("İskonto Ekranı")},
                                        {QStringLiteral("Ctrl + F"), QStringLiteral("Hızlı Arama")}}));
    const QList<QAction*> eylemler = e.pencere.findChildren<QAction*>();
    for (const ui::KisayolSatiri& satir : genel) {
        // Removing the spaces turns "Ctrl + F" into "Ctrl+F", which QKeySequence can parse;
        // "Enter", "F3" and "F12" have no spaces and pass unchanged.
        const QKeySequence tus(QString(satir.tus).remove(QLatin1Char(' ')));
        EXPECT_TRUE(std::any_of(eylemler.begin(), eylemler.end(), [&tus](const QAction* a) {
            return a->shortcuts().contains(tus);
        })) << satir.tus.toStdString();
    }
}

// A letter key moves to a matching entry without choosing it, a mouse click on an entry accepts
// it, and Escape rejects the dialog.
TEST(AramaSayfasiWindow, SupplierWindowChoosesByKeyAndClick) {
    const QStringList tedarikciler{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("bravo"),
                                   QStringLiteral("Ceta")};
    struct Vaka {
        char tus;
        QString beklenen;
    };
    // The match is case-sensitive: "b" skips "Beta", "B" finds it; an unknown letter stays put.
    for (const Vaka& v : {Vaka{'b', QStringLiteral("bravo")}, Vaka{'B', QStringLiteral("Beta")},
                          Vaka{'C', QStringLiteral("Ceta")}, Vaka{'z', QStringLiteral("alfa")}}) {
        // A new dialog for each case, so every key press starts from row 0 ("alfa").
        TfrmTedarikciListesi w(tedarikciler);
        w.liste()->setCurrentRow(0);
        QTest::keyClick(w.liste(), v.tus);
        ASSERT_NE(w.liste()->currentItem(), nullptr);
        EXPECT_EQ(w.liste()->currentItem()->text(), v.beklenen);
        // Moving with a key only changes the current row; secilen stays empty until a click.
        EXPECT_TRUE(w.secilen().isEmpty());
    }

    TfrmTedarikciListesi w(tedarikciler);
    w.show();
    // Item 3 is "Ceta"; the click goes to the viewport at the centre of its rectangle.
    const QRect kart = w.liste()->visualItemRect(w.liste()->item(3));
    QTest::mouseClick(w.liste()->viewport(), Qt::LeftButton, {}, kart.center());
    EXPECT_EQ(w.secilen(), QStringLiteral("Ceta"));
    EXPECT_EQ(w.result(), QDialog::Accepted);

    TfrmTedarikciListesi iptal(tedarikciler);
    iptal.show();
    QTest::keyClick(iptal.liste(), Qt::Key_Escape);
    EXPECT_EQ(iptal.result(), QDialog::Rejected);
    EXPECT_TRUE(iptal.secilen().isEmpty());
}

// The supplier returned by the selector fills the brand box and runs the search; an empty return
// with an empty box runs nothing.
TEST(AramaSayfasiWindow, ChosenSupplierRunsTheSearch) {
    KatalogEkrani e;
    // The first non-empty brand in alphabetical order, so it is on the list the page offers.
    const QString marka =
        ilkDeger(QStringLiteral("SELECT MARKA FROM VW_LISTE WHERE IFNULL(MARKA,'') <> '' "
                                "GROUP BY MARKA ORDER BY MARKA LIMIT 1"));
    QStringList gosterilen;
    // Replaces the supplier dialog: it keeps the offered list for checking and returns the chosen
    // brand.
    e.sayfa().tedarikciSecici = [&](const QStringList& liste) {
        gosterilen = liste;
        return marka;
    };
    e.sayfa().TedarikciListesi();
    EXPECT_TRUE(gosterilen.contains(marka));
    EXPECT_EQ(e.sayfa().cmbMarka()->currentText(), marka);
    ASSERT_GT(e.grid().satirSayisi(), 0);
    EXPECT_EQ(e.grid().deger(0, QStringLiteral("Marka")).toString(), marka);

    // Closed without a choice and an empty supplier box: no search.
    e.sayfa().Temizle();
    e.sayfa().tedarikciSecici = [](const QStringList&) { return QString(); };
    e.sayfa().TedarikciListesi();
    EXPECT_FALSE(e.grid().acik());
}

// Flags are written straight to the customer's row, then the page reloads its layout. The test
// changes the layout in the column dialog and checks both the grid and the saved row.
TEST(AramaSayfasiWindow, ColumnDialogSavesAndTheGridFollows) {
    KatalogEkrani e;
    db::Database& db = uitest::demoDatabase();
    // kl_stok_kodu and kl_stok_adi become 1 (shown), and kl_resim becomes 2, the locked value the
    // dialog hides and the save keeps.
    db.execute(QStringLiteral("UPDATE TB_CARISABIT SET kl_stok_kodu = 1, kl_stok_adi = 1, kl_resim = 2 "
                              "WHERE CARI_KOD = :K"),
               {{QStringLiteral("K"), e.user.CariKodu}});
    e.sayfalar->kolonAyarlari();
    const QString stokKodu = aramaKolonAdi(QStringLiteral("stok_kodu"));
    ASSERT_TRUE(e.grid().kolonGorunur(stokKodu));
    ASSERT_FALSE(e.grid().kolonGorunur(kResimKolonu));

    bool calisti = false;
    // Replaces showing the dialog: the hook checks and edits it, then presses Kaydet. The cast
    // relies on the action always passing a TfrmKolonAyar.
    e.sayfalar->pencereCalistir = [&](QDialog& d) {
        calisti = true;
        auto& w = static_cast<TfrmKolonAyar&>(d);
        EXPECT_EQ(w.size(), QSize(TfrmKolonAyar::kGenislik, TfrmKolonAyar::kYukseklik));
        EXPECT_TRUE(w.liste()->isRowHidden(w.satir(QStringLiteral("kl_resim"))));  // locked
        const int satir = w.satir(QStringLiteral("kl_stok_kodu"));
        ASSERT_FALSE(w.liste()->isRowHidden(satir));
        EXPECT_EQ(w.liste()->item(satir, 1)->checkState(), Qt::Checked);
        // Unchecks the product-code column and renames the price header; both must reach the grid
        // and the database after the save.
        w.liste()->item(satir, 1)->setCheckState(Qt::Unchecked);
        w.baslik()->setText(QStringLiteral("FİYATINIZ"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnKaydet")), Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    };
    e.sayfalar->eylem(QStringLiteral("actAlanAyarlari"))->trigger();
    ASSERT_TRUE(calisti);

    EXPECT_FALSE(e.grid().kolonGorunur(stokKodu));
    EXPECT_TRUE(e.grid().kolonGorunur(aramaKolonAdi(QStringLiteral("stok_adi"))));
    EXPECT_EQ(e.grid().kolon(aramaKolonAdi(QStringLiteral("sizin_fiat")))->baslik,
              QStringLiteral("FİYATINIZ"));
    const db::ResultSet satir =
        db.query(QStringLiteral("SELECT kl_stok_kodu, kl_resim FROM TB_CARISABIT WHERE CARI_KOD = :K"),
                 {{QStringLiteral("K"), e.user.CariKodu}});
    EXPECT_EQ(satir.integer(QStringLiteral("kl_stok_kodu")), 0);
    // The unchecked column is saved as 0, while the hidden locked row is written back with its 2
    // and not turned into 0 or 1.
    EXPECT_EQ(satir.integer(QStringLiteral("kl_resim")), 2);  // a locked row keeps its 2
}

// The central settings reach the search page once they are loaded: the catalogue view at
// start-up, the row colours, the product-information key and, for sales support, the grid's
// export item.
TEST(AramaSayfasiWindow, LoadedSettingsReachTheSearchPage) {
    // The grid's export action starts hidden; it shows after ayarlariUygula only because the user
    // type is changed to sales support.
    KatalogEkrani e;
    QAction* f12 = e.sayfalar->eylem(QStringLiteral("actUrunBilgileri"));
    ASSERT_NE(f12, nullptr);
    ASSERT_FALSE(e.grid().excelAktarEylemi()->isVisible());

    e.properties.FiyatSekmesi = false;
    e.properties.KatalogGorunum = true;
    e.properties.IsKatalog = true;
    e.properties.KatalogName = QStringLiteral("TecDoc");
    e.user.KullaniciTipi = app::KullaniciSatisDestek;
    // The values set above take effect only through this call, which is made after the page is
    // already built.
    e.sayfalar->ayarlariUygula();

    EXPECT_FALSE(f12->isEnabled());
    EXPECT_TRUE(e.grid().excelAktarEylemi()->isVisible());
    EXPECT_EQ(e.sayfa().islem().SearchProcedureName(), QStringLiteral("ap_ListeNew"));
    EXPECT_EQ(e.sayfa().islem().gorunumTag(), 1);
    // The catalogue view shows pictures in the picture column, without a search.
    EXPECT_EQ(e.grid().kolonGenislik(aramaKolonAdi(QStringLiteral("IMG"))), 200);
    EXPECT_FALSE(e.grid().acik());
    QAction* portal = e.pencere.toolAction(QStringLiteral("actRepxpert"));
    EXPECT_TRUE(portal->isVisible());
    EXPECT_EQ(portal->text(), QStringLiteral("TecDoc"));
}

// The workstation's permission row hides the quantity, picture and equivalents columns of the
// real search grid, and a later column layout cannot bring them back.
TEST(AramaSayfasiWindow, PermissionsHideColumnsThatTheLayoutCannotShowAgain) {
    // Each case turns off one permission and lists the fields it must hide; the other permissions
    // keep their default values.
    const struct {
        const char* name;
        KatalogYetkileri yetkiler;
        QStringList gizli;
    } durumlar[] = {
        {"quantities", [] { KatalogYetkileri y; y.stokMiktarlari = false; return y; }(),
         {QStringLiteral("stok_bakiye"), QStringLiteral("stok_bakiye1"), QStringLiteral("stok_bakiye2")}},
        {"pictures", [] { KatalogYetkileri y; y.resimler = false; return y; }(), {QStringLiteral("IMG")}},
        {"equivalents", [] { KatalogYetkileri y; y.muadiller = false; return y; }(), {QStringLiteral("muadil")}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.name);
        KatalogEkrani e;
        // Set before kolonAyarlari, so the layout loads with this stock setting already in place.
        e.properties.StokDurum = 3;
        e.sayfalar->kolonAyarlari();
        e.sayfalar->yetkileriUygula(d.yetkiler);
        for (const QString& alan : d.gizli) {
            EXPECT_FALSE(e.grid().kolonGorunur(aramaKolonAdi(alan))) << alan.toStdString();
            // Every column shown by the layout, as the column dialog's save would.
            e.sayfalar->sonuc().setKolonGorunur(KolonGridi::Arama, alan, true);
            EXPECT_FALSE(e.grid().kolonGorunur(aramaKolonAdi(alan))) << alan.toStdString();
        }
        if (!d.yetkiler.muadiller)
            EXPECT_FALSE(e.sayfalar->eylem(QStringLiteral("actMuadilleriniGoster"))->isEnabled());
        // The columns of the other permissions stay as the layout has them.
        e.sayfalar->sonuc().setKolonGorunur(KolonGridi::Arama, QStringLiteral("stok_adi"), true);
        EXPECT_TRUE(e.grid().kolonGorunur(aramaKolonAdi(QStringLiteral("stok_adi"))));
    }
}

// The search log page lists this year's searches of the representative's customers with their
// count in the footer; a customer-side user (no representative code) sees every row.
TEST(AramaSorgulamaWindow, ListsTheYearsSearchesWithTheirCount) {
    // Writes one search log row for a customer who has a representative, lists the page as that
    // representative, and finds the row with its formatted values.
    db::Database& vt = uitest::demoDatabase();
    const QString cari =
        vt.query(QStringLiteral("SELECT CARI_KOD FROM TB_CARISABIT WHERE IFNULL(PLASIYER_KODU,'') <> '' "
                                "ORDER BY CARI_ID LIMIT 1"))
            .at(0, 0)
            .toString();
    const QString plasiyer =
        vt.query(QStringLiteral("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD = :K"),
                 {{QStringLiteral("K"), cari}})
            .at(0, 0)
            .toString();
    // 1 June at 10:00 of the current year always lies inside the page's default range of 1 January
    // to 31 December.
    const QString zaman = QDateTime(QDate(QDate::currentDate().year(), 6, 1), QTime(10, 0))
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    vt.execute(QStringLiteral("INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, ZAMANI) "
                              "VALUES (:K, 1, '[Hızlı Arama]->{LOGTEST} ', 7, 3, :Z)"),
               {{QStringLiteral("K"), cari}, {QStringLiteral("Z"), zaman}});

    app::TProgramUser user;
    user.CariPlasiyerKodu = plasiyer;
    // The page gets a getter for the database and the user, whose only field set is the
    // representative code.
    AramaSorgulamaSayfasi sayfa([&vt] { return &vt; }, user);
    EXPECT_EQ(sayfa.baslangic()->date(), QDate(QDate::currentDate().year(), 1, 1));
    EXPECT_EQ(sayfa.bitis()->date(), QDate(QDate::currentDate().year(), 12, 31));
    sayfa.Listele();

    ui::TGrid& grid = *sayfa.grid();
    // Scans every row and keeps the last match; -1 means the inserted row was not listed.
    int satir = -1;
    for (int r = 0; r < grid.satirSayisi(); ++r)
        if (grid.deger(r, QStringLiteral("KISIT1")).toString().contains(QStringLiteral("LOGTEST")))
            satir = r;
    ASSERT_GE(satir, 0);
    EXPECT_EQ(grid.deger(satir, QStringLiteral("KULLID")).toString(), cari);
    EXPECT_FALSE(grid.deger(satir, QStringLiteral("cari_isim")).toString().isEmpty());
    // metin returns display text: the stored SONUC 7 shows as "7", and ZAMANI shows as dd.MM.yyyy
    // HH:mm:ss, for example 01.06.2024 10:00:00 in that year.
    EXPECT_EQ(grid.metin(satir, QStringLiteral("SONUC")), QStringLiteral("7"));
    EXPECT_EQ(grid.metin(satir, QStringLiteral("ZAMANI")),
              QStringLiteral("01.06.%1 10:00:00").arg(QDate::currentDate().year()));
    // The footer under KULLID ends with the row count; with 5 rows its text ends in "5".
    EXPECT_TRUE(grid.footerMetni(QStringLiteral("KULLID")).endsWith(QString::number(grid.satirSayisi())));
    EXPECT_TRUE(grid.excelAktarEylemi()->isVisible());
}

// Serving another customer runs the search again for him while a criterion is filled, and
// empties the list when none is.
TEST(AramaSayfasiWindow, AnotherCustomerGetsTheSearchAgainOrAnEmptyList) {
    // Changing the customer reruns the search when a criterion is filled, leaves it alone when the
    // last field is true, and closes the list when no criterion is left.
    KatalogEkrani e;
    const QString kod = ornekKod();
    e.sayfa().edtHizliArama()->setText(kod);
    e.sayfa().Bul();
    ASSERT_GT(e.grid().satirSayisi(), 0);

    // The last customer by CARI_ID; the test needs it to differ from the first one the fixture
    // uses.
    const QString diger = ilkDeger(
        QStringLiteral("SELECT CARI_KOD FROM TB_CARISABIT ORDER BY CARI_ID DESC LIMIT 1"));
    ASSERT_NE(diger, e.user.CariKodu);
    // Loads the other customer into the user before the change is announced, so the new search is
    // logged under his code.
    app::MusteriYukle(uitest::demoDatabase(), e.user, diger);
    e.sayfalar->musteriDegisti({diger, {}, {}, false});
    EXPECT_GT(e.grid().satirSayisi(), 0);
    EXPECT_EQ(ilkDeger(QStringLiteral("SELECT KULLID FROM TB_ARAMA ORDER BY INCKEYNO DESC LIMIT 1")), diger);

    // While the page that follows the customer is on the screen, the search stays as it is.
    const int aramalar = ilkDeger(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toInt();
    // With the last field true, no new TB_ARAMA row is written and the grid keeps its rows.
    e.sayfalar->musteriDegisti({diger, {}, {}, true});
    EXPECT_EQ(ilkDeger(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toInt(), aramalar);
    EXPECT_TRUE(e.grid().acik());

    e.sayfa().Temizle();
    e.sayfa().edtHizliArama()->setText(kod);
    e.sayfa().Bul();
    // The edit is cleared after Bul, so the grid is open but no criterion remains when the
    // customer changes.
    e.sayfa().edtHizliArama()->clear();
    e.sayfalar->musteriDegisti({e.user.CariKodu, {}, {}, false});
    EXPECT_FALSE(e.grid().acik());
}

// Each installation preset shows its own set of extra search controls; the second sub-category
// combo is filled only where it is visible.
TEST(AramaSayfasiWindow, InstallationPresetsShowTheirSearchControls) {
    const struct {
        const char* onAyar;
        bool alt2, orjinal, grup, yedek, firsat;
    } durumlar[] = {
        {"", false, false, false, false, false},  // Belmora: none of them, no empty "Alt Ürün Grubu 2"
        {"Tordan", true, true, true, false, false},
        {"Varnel", false, false, true, true, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.onAyar);
        KatalogEkrani e;
        // The preset is changed after construction and applied with kurulumAyarlari, as when the
        // settings arrive later.
        e.properties.OnAyar = QString::fromLatin1(d.onAyar);
        e.sayfalar->kurulumAyarlari();
        AramaSayfasi& s = e.sayfa();
        EXPECT_EQ(s.cmbAlt2()->isVisible(), d.alt2);
        EXPECT_EQ(s.findChild<QLineEdit*>(QStringLiteral("edtOrjinalKodu"))->isVisible(), d.orjinal);
        EXPECT_EQ(s.findChild<QLineEdit*>(QStringLiteral("edtGrupKodu"))->isVisible(), d.grup);
        EXPECT_EQ(s.findChild<QCheckBox*>(QStringLiteral("chkLDYedek"))->isVisible(), d.yedek);
        EXPECT_EQ(s.btnFirsat()->isVisible(), d.firsat);
        // The second sub-category list is loaded only where it is shown.
        const int gruplar =
            uitest::demoDatabase().query(QStringLiteral("EXEC ap_AltKategori2")).rowCount();
        // The combo holds one entry per row of ap_AltKategori2 when it is shown and none
        // otherwise, with nothing selected at first.
        EXPECT_EQ(s.cmbAlt2()->count(), d.alt2 ? gruplar : 0);
        if (d.alt2) {
            EXPECT_GT(gruplar, 0);
            EXPECT_EQ(s.cmbAlt2()->currentIndex(), -1);
        }
    }
}

// With the Varnel preset, the opportunity button clears the form, runs a group search, and leaves
// the group box empty while the grid stays open.
TEST(AramaSayfasiWindow, OpportunityButtonSearchesTheGroupOfTheVarnelRules) {
    KatalogEkrani e;
    e.properties.OnAyar = QStringLiteral("Varnel");
    e.sayfalar->kurulumAyarlari();
    // Text typed before the click lets the test show that Temizle ran before the search.
    e.sayfa().edtHizliArama()->setText(QStringLiteral("XYZ"));
    QTest::mouseClick(e.sayfa().btnFirsat(), Qt::LeftButton);
    // Temizle ran first (the typed text is gone), the search ran, and the group box is empty again.
    EXPECT_TRUE(e.sayfa().edtHizliArama()->text().isEmpty());
    EXPECT_TRUE(e.sayfa().findChild<QLineEdit*>(QStringLiteral("edtGrupKodu"))->text().isEmpty());
    EXPECT_TRUE(e.grid().acik());
}
