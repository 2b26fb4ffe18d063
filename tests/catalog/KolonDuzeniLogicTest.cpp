/*
 * Tests the catalogue's column and settings logic through recording screens. KolonFixture writes a
 * customer row into tb_carisabit, then GetGridValues reads it for the fixture's user and settings.
 * GetGridValues calls setters on KayitliKolonEkrani, which stores each call in maps that the tests
 * inspect. Other tests check the visibility code rule, the rows of the settings dialog, how a
 * representative's column settings are read and saved, the installation presets that drive a
 * second recording screen, and the catalogue permission flags.
 */
#include "KatalogLogicFixture.h"
#include "catalog/KolonDuzeni.h"

#include <gtest/gtest.h>
#include <QMap>

using namespace catalog;
using namespace katalogtest;

namespace {

// Keeps only the last value set for each key; a key that is missing means the logic never touched
// that column, box or panel.
class KayitliKolonEkrani final : public KolonEkrani {
public:
    QMap<QString, bool> kolonlar;  // "grid:field" (field lower-case) -> last visibility
    QMap<QString, QString> basliklar;
    QMap<QString, bool> kutular;   // "G1".."G3", "S1".."S4"
    QMap<QString, bool> paneller;  // "G", "S"
    std::optional<bool> puanSekmesi;

    // Any grid other than Arama or Sepet is filed as "bakiye". The field is lower-cased, so Sepet
    // with "OLCU_BR1" becomes "sepet:olcu_br1".
    static QString anahtar(const QString& g, const QString& alan) {
        const char* ad = g == KolonGridi::Arama ? "arama" : g == KolonGridi::Sepet ? "sepet" : "bakiye";
        return QString::fromLatin1(ad) + QLatin1Char(':') + alan.toLower();
    }
    void setKolonGorunur(const QString& g, const QString& alan, bool v) override {
        kolonlar[anahtar(g, alan)] = v;
    }
    void setKolonBasligi(const QString& g, const QString& alan, const QString& b) override {
        basliklar[anahtar(g, alan)] = b;
    }
    // Keys are G or S plus the position, for example Satir with position 4 gives "S4".
    void setIskontoKutusuGorunur(IskontoKutusu t, int sira, bool v) override {
        kutular[QString(t == IskontoKutusu::Genel ? QLatin1Char('G') : QLatin1Char('S')) +
                QString::number(sira)] = v;
    }
    void setIskontoPanelleriGorunur(IskontoKutusu t, bool v) override {
        paneller[t == IskontoKutusu::Genel ? QStringLiteral("G") : QStringLiteral("S")] = v;
    }
    void setPuanSekmesiGorunur(bool v) override { puanSekmesi = v; }

    // A missing key records a test failure and reads as hidden, so EXPECT_FALSE on a column that
    // was never set still fails the test.
    bool gorunur(const char* k) const {
        const auto it = kolonlar.find(QString::fromLatin1(k).toLower());
        if (it == kolonlar.end())
            ADD_FAILURE() << "column never set: " << k;
        return it != kolonlar.end() && *it;
    }
};

// Each instance owns a new database, default settings, customer C1 and an empty recording screen,
// so cases do not share state.
struct KolonFixture {
    KatalogDb vt;
    app::TProperties props = ayarlar();
    app::TProgramUser user = musteri();
    KayitliKolonEkrani ekran;

    // A customer row with every code 1, then the given codes changed.
    void musteriSatiri(const QString& atamalar = {}) {
        vt.db->execute(
            QStringLiteral("INSERT INTO tb_carisabit (cari_kod, kl_baslik) VALUES ('C1', 'FİYAT')"));
        // An empty string skips the UPDATE and leaves the row as inserted. The text is spliced
        // into the SQL, so only fixed test strings are passed.
        if (!atamalar.isEmpty())
            vt.db->execute(QStringLiteral("UPDATE tb_carisabit SET ") + atamalar +
                           QStringLiteral(" WHERE cari_kod='C1'"));
    }
    // Reads the fixture's current user and settings, so tests change those before calling this.
    void uygula() { GetGridValues(*vt.db, user, props, ekran); }
};

// Only 0, 2 and null hide a column; other integers, including 5 and -1, show it.
TEST(KolonDuzeniLogic, VisibilityCodes) {
    const struct {
        QVariant kod;
        bool gorunur;
    } durumlar[] = {{1, true}, {0, false}, {2, false}, {QVariant(), false}, {5, true}, {-1, true}};
    for (const auto& d : durumlar)
        EXPECT_EQ(kolonGosterilir(d.kod), d.gorunur) << d.kod.toString().toStdString();
}

// NULL and 2 hide their columns and 5 shows its column. kl_marka keeps its value from the inserted
// row, so marka stays visible. kl_birim=0 hides olcu_br1 in both the search and basket grids, and
// the kl_baslik text becomes the sizin_fiat caption.
TEST(KolonDuzeniLogic, NullAndLockedCodesHideTheirColumnsInBothGrids) {
    KolonFixture f;
    f.musteriSatiri(
        QStringLiteral("kl_stok_kodu=NULL, kl_stok_adi=2, kl_arac=5, kl_birim=0, kl_ureticikodu=NULL"));
    f.uygula();
    EXPECT_FALSE(f.ekran.gorunur("arama:stok_kodu"));
    EXPECT_FALSE(f.ekran.gorunur("arama:stok_adi"));
    EXPECT_TRUE(f.ekran.gorunur("arama:arac_marka"));
    EXPECT_TRUE(f.ekran.gorunur("arama:marka"));
    EXPECT_FALSE(f.ekran.gorunur("arama:olcu_br1"));
    EXPECT_FALSE(f.ekran.gorunur("sepet:olcu_br1"));
    EXPECT_FALSE(f.ekran.gorunur("sepet:uretici_kodu"));
    EXPECT_TRUE(f.ekran.gorunur("sepet:kdvlinettoplam"));
    EXPECT_EQ(f.ekran.basliklar.value(QStringLiteral("arama:sizin_fiat")), QStringLiteral("FİYAT"));
}

// StokDurum sets how many companion columns appear alongside a visible code. At 1 only the main
// columns show; 2 adds stok_durum1; 3 adds stok_durum2 and stok_bakiye2. Code 0 hides them all at
// any level.
TEST(KolonDuzeniLogic, StatusAndBalanceCompanionsFollowStokDurum) {
    const struct {
        int stokDurum;
        int kod;
        bool ana, birinci, ikinci;
    } durumlar[] = {
        {1, 1, true, false, false},
        {2, 1, true, true, false},
        {3, 1, true, true, true},
        {3, 0, false, false, false},
    };
    // A new fixture for each case, since musteriSatiri inserts a new C1 row every time it runs.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << "StokDurum " << d.stokDurum << " code " << d.kod);
        KolonFixture f;
        f.props.StokDurum = d.stokDurum;
        f.musteriSatiri(QStringLiteral("kl_stok_durumu=%1, kl_bakiye=%1").arg(d.kod));
        f.uygula();
        EXPECT_EQ(f.ekran.gorunur("arama:stok_durum"), d.ana);
        EXPECT_EQ(f.ekran.gorunur("arama:stok_durum1"), d.birinci);
        EXPECT_EQ(f.ekran.gorunur("arama:stok_durum2"), d.ikinci);
        EXPECT_EQ(f.ekran.gorunur("sepet:stok_durum"), d.ana);
        EXPECT_EQ(f.ekran.gorunur("arama:stok_bakiye"), d.ana);
        EXPECT_EQ(f.ekran.gorunur("arama:stok_bakiye2"), d.ikinci);
        EXPECT_EQ(f.ekran.gorunur("sepet:stok_bakiye"), d.ana);
        EXPECT_EQ(f.ekran.gorunur("bakiye:stok_bakiye"), d.ana);
    }
}

// kl_isk1..3 drive boxes G1..G3, and hiding all three hides the general panels. In the first
// fixture kl_isk4 keeps its inserted value, so S1 shows and the line panels are never set. The
// second fixture shows that box S4 alone does not keep the line panels.
TEST(KolonDuzeniLogic, HidingDiscountsOneToThreeHidesTheGeneralPanels) {
    KolonFixture f;
    f.musteriSatiri(QStringLiteral("kl_isk1=0, kl_isk2=2, kl_isk3=NULL, kl_isk5=0, kl_isk6=0"));
    f.uygula();
    // The default of true makes a box that was never set fail this check instead of passing.
    EXPECT_FALSE(f.ekran.kutular.value(QStringLiteral("G1"), true));
    EXPECT_FALSE(f.ekran.kutular.value(QStringLiteral("G3"), true));
    EXPECT_TRUE(f.ekran.kutular.value(QStringLiteral("S1")));
    EXPECT_TRUE(f.ekran.gorunur("arama:oran4"));
    EXPECT_FALSE(f.ekran.gorunur("sepet:oran2"));
    EXPECT_EQ(f.ekran.paneller.value(QStringLiteral("G"), true), false);
    EXPECT_FALSE(f.ekran.paneller.contains(QStringLiteral("S")));  // line discount 1 still shows

    KolonFixture satirlar;  // line boxes 1-3 hidden: box 4 alone does not keep the line panels
    satirlar.musteriSatiri(QStringLiteral("kl_isk4=0, kl_isk5=0, kl_isk6=0, kl_isk7=1"));
    satirlar.uygula();
    EXPECT_EQ(satirlar.ekran.paneller.value(QStringLiteral("S"), true), false);
    EXPECT_TRUE(satirlar.ekran.kutular.value(QStringLiteral("S4")));
}

// With no tb_carisabit row, every column the logic sets is recorded as hidden, except stokpuan,
// which follows PuanUygulamasi. stokpuandeger follows PuanDeger and the points tab is shown.
TEST(KolonDuzeniLogic, NoRowHidesEverythingButPointsFollowTheSettings) {
    KolonFixture f;
    f.props.PuanUygulamasi = true;
    f.props.PuanDeger = false;
    f.uygula();
    for (auto it = f.ekran.kolonlar.cbegin(); it != f.ekran.kolonlar.cend(); ++it) {
        if (it.key() == QLatin1String("arama:stokpuan"))
            continue;
        EXPECT_FALSE(it.value()) << it.key().toStdString();
    }
    EXPECT_TRUE(f.ekran.gorunur("arama:stokpuan"));
    EXPECT_FALSE(f.ekran.gorunur("arama:stokpuandeger"));
    EXPECT_EQ(f.ekran.puanSekmesi, std::optional<bool>(true));
    // The "?" default tells an empty caption that was set apart from a caption that was never set.
    EXPECT_EQ(f.ekran.basliklar.value(QStringLiteral("arama:sizin_fiat"), QStringLiteral("?")), QString());
}

// The quote-laden code goes in as a bound value. If it were spliced into the SQL, its OR clause
// would match row C1 and show stok_kodu.
TEST(KolonDuzeniLogic, CodeIsBoundNotSpliced) {
    KolonFixture f;
    f.user.CariKodu = QStringLiteral("C1' OR '1'='1");
    f.musteriSatiri();
    f.uygula();
    EXPECT_FALSE(f.ekran.gorunur("arama:stok_kodu"));  // no row for that odd code
}

// The dialog has 31 rows in a fixed order. Discount captions come from IskKolon1..7: rows 19 to 25
// hold discounts 1 to 7, so IskKolon7 appears at 19 + 6 = 25. Row 8's trailing space is part of
// its caption.
TEST(KolonAyarDialogLogic, RowsInOrderWithDiscountCaptions) {
    app::TProperties p = ayarlar();
    p.IskKolon1 = QStringLiteral("Genel 1");
    p.IskKolon7 = QStringLiteral("Ek");
    const QList<KolonAyarSatiri> satirlar = kolonAyarSatirlari(p);
    ASSERT_EQ(satirlar.size(), 31);
    EXPECT_EQ(satirlar.first().baslik, QStringLiteral("Resim"));
    EXPECT_EQ(satirlar[8].baslik, QStringLiteral("Tamamlayıcı "));
    EXPECT_EQ(satirlar[19].baslik, QStringLiteral("Genel 1"));
    EXPECT_EQ(satirlar[19].kod, QStringLiteral("kl_isk1"));
    EXPECT_EQ(satirlar[25].baslik, QStringLiteral("Ek"));
    EXPECT_EQ(satirlar.last().baslik, QStringLiteral("Raf Kodu"));
}

// A representative reads and saves his own tb_plasiyer row. His kl_marka of 2 survives the save,
// and customer C1's row keeps kl_resim 1 and caption FİYAT.
TEST(KolonAyarDialogLogic, RepresentativeSavesHisOwnRowKeepingLockedCodes) {
    KolonFixture f;
    f.user = plasiyer(QStringLiteral("P1"), QStringLiteral("C1"));
    f.musteriSatiri();
    f.vt.db->execute(QStringLiteral(
        "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, kl_marka, kl_stok_kodu) VALUES ('P1', 2, NULL)"));

    KolonAyarlari a = kolonAyarlariniOku(*f.vt.db, f.user);
    ASSERT_TRUE(a.satirVar);
    EXPECT_EQ(a.kod(QStringLiteral("kl_marka")), 2);
    // A NULL code reads back as 0.
    EXPECT_EQ(a.kod(QStringLiteral("kl_stok_kodu")), 0);
    a.kodlar[QStringLiteral("kl_resim")] = 0;
    a.baslik = QStringLiteral("Bayi");
    a.carpan = 1.25;
    kolonAyarlariniKaydet(*f.vt.db, f.user, a);

    db::ResultSet p = f.vt.db->query(QStringLiteral(
        "SELECT kl_resim, kl_marka, kl_baslik, kl_carpan FROM tb_plasiyer WHERE plasiyer_giris_kodu='P1'"));
    EXPECT_EQ(p.integer(QStringLiteral("kl_resim")), 0);
    EXPECT_EQ(p.integer(QStringLiteral("kl_marka")), 2);
    EXPECT_EQ(p.text(QStringLiteral("kl_baslik")), QStringLiteral("Bayi"));
    EXPECT_DOUBLE_EQ(p.number(QStringLiteral("kl_carpan")), 1.25);
    db::ResultSet c =
        f.vt.db->query(QStringLiteral("SELECT kl_resim, kl_baslik FROM tb_carisabit WHERE cari_kod='C1'"));
    EXPECT_EQ(c.integer(QStringLiteral("kl_resim")), 1);
    EXPECT_EQ(c.text(QStringLiteral("kl_baslik")), QStringLiteral("FİYAT"));

    // P9 has no tb_plasiyer row, so satirVar is false and kod() gives the value the test expects
    // for kl_resim.
    const KolonAyarlari yok = kolonAyarlariniOku(*f.vt.db, plasiyer(QStringLiteral("P9")));
    EXPECT_FALSE(yok.satirVar);
    EXPECT_EQ(yok.kod(QStringLiteral("kl_resim")), 2);
}

// The recorder appends one text per call in call order, and the joined list is compared whole, so
// both the order and any extra call matter. In these cases a non-empty OnAyar replaces CompanyBr,
// being a representative adds the stock movement and Excel entries, and an unknown key produces no
// calls at all.
TEST(KurulumAyarlariLogic, PresetsOfTheInstallationKeysAndUnknownKeys) {
    struct Kayit final : KurulumEkrani {
        QStringList olaylar;
        void setGorunumButonuGorunur(bool v) override { olaylar << QStringLiteral("gorunum:%1").arg(v); }
        void setHizliAramaGenisligi(int w) override { olaylar << QStringLiteral("genislik:%1").arg(w); }
        void setStokHareketMenusuGorunur(bool v) override {
            olaylar << QStringLiteral("stokHareket:%1").arg(v);
        }
        void setAramaExcelAktarGorunur(bool v) override { olaylar << QStringLiteral("excel:%1").arg(v); }
        void setOrjinalKoduGorunur(bool v) override { olaylar << QStringLiteral("orjinal:%1").arg(v); }
        void setGrupKoduGorunur(bool v) override { olaylar << QStringLiteral("grup:%1").arg(v); }
        void setLDYedekGorunur(bool v) override { olaylar << QStringLiteral("yedek:%1").arg(v); }
        void setFirsatButonuGorunur(bool v) override { olaylar << QStringLiteral("firsat:%1").arg(v); }
        void altKategori2Yukle() override { olaylar << QStringLiteral("alt2"); }
    };
    const struct {
        const char* anahtar;
        const char* onAyar;  // Kurulum.ini's preset key, which wins over CompanyBr
        bool temsilci;
        const char* olaylar;
    } durumlar[] = {
        {"Belmora", "", false, "gorunum:1,genislik:400"},
        {"Belmora", "", true, "gorunum:1,genislik:400,stokHareket:1,excel:1"},
        {"Belmora", "Varnel", false, "grup:1,yedek:1,firsat:1"},
        {"Belmora", "Tordan", true, "orjinal:1,grup:1,alt2"},
        {"Velsar", "", false, "orjinal:1,grup:1"},
        {"Baska", "", true, ""},
        {"Belmora", "Baska", true, ""},
    };
    // Each case builds new settings and a new recorder.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.anahtar) + "/" + d.onAyar);
        app::TProperties p = ayarlar();
        p.CompanyBr = QString::fromLatin1(d.anahtar);
        p.OnAyar = QString::fromLatin1(d.onAyar);
        Kayit k;
        KurulumAyarlari(p, d.temsilci ? plasiyer() : musteri(), k);
        EXPECT_EQ(k.olaylar.join(QLatin1Char(',')), QString::fromLatin1(d.olaylar));
    }
}

}  // namespace

// The catalogue's columns of the permission row; MIKTAR_GOSTERME says "hide", and no row allows all.
TEST(KolonDuzeniLogic, CatalogueReadsItsPermissionColumns) {
    // A default permission row allows all five areas.
    const app::YetkiSatiri satirsiz;
    const KatalogYetkileri hepsi = katalogYetkileri(satirsiz);
    EXPECT_TRUE(hepsi.resimler && hepsi.muadiller && hepsi.stokMiktarlari && hepsi.enCokSatan &&
                hepsi.markaSatisAnalizi);

    // The row mixes name case and includes a NULL, which the checks below trace to each flag.
    const app::YetkiSatiri satir({{QStringLiteral("resim_goster"), 1},
                                  {QStringLiteral("MUADIL_GOSTER"), 0},
                                  {QStringLiteral("MIKTAR_GOSTERME"), 1},
                                  {QStringLiteral("ENCOKSATAN_GORME"), QVariant()},
                                  {QStringLiteral("REPXPERT_GORME"), true}});
    const KatalogYetkileri y = katalogYetkileri(satir);
    EXPECT_TRUE(y.resimler);
    EXPECT_FALSE(y.muadiller);
    EXPECT_FALSE(y.stokMiktarlari);
    EXPECT_FALSE(y.enCokSatan);  // NULL
    EXPECT_TRUE(y.markaSatisAnalizi);
    // Denied permissions are listed as field names in this order: muadil from the alternatives
    // flag, then the four stock balance columns from the quantities flag.
    EXPECT_EQ(yetkiDisiAlanlar(y), QStringList({QStringLiteral("muadil"), QStringLiteral("stok_bakiye"),
                                                QStringLiteral("stok_bakiye1"), QStringLiteral("stok_bakiye2"),
                                                QStringLiteral("stok_bakiye3")}));
}
