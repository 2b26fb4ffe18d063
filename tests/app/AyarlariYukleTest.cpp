/*
 * Tests app::AyarlariYukle, which reads the settings row of TB_AYARLAR into app::TProperties. Each
 * test starts from the empty company database of BosSirket, writes a settings row through row(),
 * calls load() and checks the fields. The cases cover the column-to-field mapping, the defaults of
 * an empty row, the floor on the banner repeat, the exact "E" rule, Windows colour order, the POS
 * picture, a column missing from the table and a table with no row.
 */
#include "app/AyarlariYukle.h"
#include "app/SettingsCipher.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"

#include "support/BosSirket.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AyarlariYukleTest : public ::testing::Test, public BosSirket {
protected:
    // Every test starts with one row in TB_PLSKAYIT.
    void SetUp() override {
        sql("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) "
            "VALUES ('P01', 'Ayşe Yılmaz', '0532 111 22 33', 'ayse@belmora.com.tr')");
    }

    void sql(const char* text, const db::Params& params = {}) {
        db->native().execute(QString::fromUtf8(text), params);
    }
    // The settings row with the table's defaults plus the given columns.
    void row(const db::Params& columns = {}) {
        sql("INSERT INTO TB_AYARLAR (ID) VALUES (1)");
        for (const db::Param& c : columns) {
            db->native().execute(QStringLiteral("UPDATE TB_AYARLAR SET %1 = :V").arg(c.name),
                                 {{QStringLiteral("V"), c.value}});
        }
    }

    // The same properties object is reused within a test, so a field that a load does not set
    // keeps the value of the previous load.
    void load() { app::AyarlariYukle(*db, properties); }

    app::TProperties properties{app::Installation(dir.path()), app::KurulumKimligi{}};
};

db::Param p(const char* name, const QVariant& value) {
    return {QString::fromUtf8(name), value};
}

// The password column holds the MetinKodla form and the field is expected in plain text, so the
// load decodes it.
TEST_F(AyarlariYukleTest, ColumnsLandInTheirFields) {
    row({p("teccat_adres", "https://katalog"),
         p("VTSUNUCU_ADRES", "netsis-sunucu"),
         p("VTSUNUCU_USER", "netsis"),
         p("VTSUNUCU_PASSWORD", app::MetinKodla(QStringLiteral("Netsis#2024"))),
         p("vtsunucu_dbase", "BELMORA2024"),
         p("SERINO", "ORD"),
         p("VERSIYON", "1.2.3.4"),
         p("YAZIHIZI", 40),
         p("ISK1NAME", "İSK1"),
         p("ISK7NAME", "İSK7"),
         p("FATURA_KILIT", 1),
         p("FATURA_MESAJ", "Fatura kilitli"),
         p("PRG_BASLIK", "Belmora Sipariş"),
         p("SIPARIS_LIMITTUTAR", 1250.5),
         p("KARGO_LIMITTUTAR", 3000),
         p("BANNER_SURE", 18),
         p("VADE_ALTLIMIT", 99.9),
         p("VADE_GECMISGUN", 45),
         p("IS_COKLUSUBE", 1),
         p("SANALPOS_EXTERNAL", 1),
         p("STOKBAKIYECOLON", 3),
         p("STOKBAKIYECAPTION1", "Merkez"),
         p("STOKBAKIYECAPTION4", "Şube 3"),
         p("SANALPOS_ISACTIVE", 1),
         p("SANALPOS_WEB_ADRESYENI", "https://pos"),
         p("PRG_BILGI", "Destek: 0212"),
         p("ISKATALOG", 1),
         p("KATALOG_NAME", "Repxpert"),
         p("IADE_AKTIF", 1),
         p("AYLIKBORC_GOSTER", 1)});
    load();

    const app::TProperties& t = properties;
    EXPECT_EQ(t.katalogAdresi, QStringLiteral("https://katalog"));
    EXPECT_EQ(t.vtHostName, QStringLiteral("netsis-sunucu"));
    EXPECT_EQ(t.vtUserName, QStringLiteral("netsis"));
    EXPECT_EQ(t.vtPassword, QStringLiteral("Netsis#2024"));  // stored coded
    EXPECT_EQ(t.AktarimSirketi, QStringLiteral("BELMORA2024"));
    EXPECT_EQ(t.SeriNo, QStringLiteral("ORD"));
    EXPECT_EQ(t.Versiyon, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(t.YaziHizi, 40);
    EXPECT_EQ(t.IskKolon1, QStringLiteral("İSK1"));
    EXPECT_EQ(t.IskKolon7, QStringLiteral("İSK7"));
    EXPECT_TRUE(t.FaturaKilit);
    EXPECT_EQ(t.FaturaMesaj, QStringLiteral("Fatura kilitli"));
    EXPECT_EQ(t.Company, QStringLiteral("Belmora Sipariş"));
    EXPECT_DOUBLE_EQ(t.SiparisLimitTutar, 1250.5);
    EXPECT_DOUBLE_EQ(t.KargoLimitTutar, 3000);
    EXPECT_EQ(t.BannerSure, 18);
    EXPECT_DOUBLE_EQ(t.Vade_AltLimit, 99.9);
    EXPECT_EQ(t.Vade_GecmisGun, 45);
    EXPECT_TRUE(t.IsCokluSube);
    EXPECT_TRUE(t.PosExternal);
    EXPECT_EQ(t.StokDurum, 3);
    EXPECT_EQ(t.StokDurumCaption, QStringLiteral("Merkez"));  // captions are numbered one apart
    EXPECT_EQ(t.StokDurumCaption3, QStringLiteral("Şube 3"));
    EXPECT_TRUE(t.SanalPos);
    EXPECT_EQ(t.SanalPosUrl, QStringLiteral("https://pos"));
    EXPECT_TRUE(t.AylikBorcGoster);
    EXPECT_EQ(t.PrgBilgi, QStringLiteral("Destek: 0212"));
    EXPECT_TRUE(t.IsKatalog);
    EXPECT_EQ(t.KatalogName, QStringLiteral("Repxpert"));
    EXPECT_TRUE(t.IadeAktif);
}

// A row holding nothing but its ID: every switch checked here must be off and no POS picture
// loaded.
TEST_F(AyarlariYukleTest, DefaultRowSwitchesTheOfferedPartsOff) {
    row();
    load();
    const app::TProperties& t = properties;
    EXPECT_FALSE(t.IsKatalog || t.IadeAktif || t.IsCokluSube || t.FooterIsActive || t.UstBanner ||
                 t.YuruyenYazi || t.MusteriIsim || t.FiyatSekmesi || t.KatalogGorunum);
    EXPECT_TRUE(t.PosResmi.isNull());
}

// Stored values below 100, and NULL, come out as 100; 250 stays 250. One column feeds all three
// repeat fields.
TEST_F(AyarlariYukleTest, BannerRepeatIsAtLeastAHundredInAllThreeFields) {
    const struct {
        QVariant stored;
        int expected;
    } cases[] = {{0, 100}, {99, 100}, {QVariant(), 100}, {100, 100}, {250, 250}};
    for (const auto& c : cases) {
        sql("DELETE FROM TB_AYARLAR");
        row({p("BANNER_TEKRAR", c.stored)});
        load();
        EXPECT_EQ(properties.BannerLeftTekrar, c.expected) << c.stored.toString().toStdString();
        EXPECT_EQ(properties.BannerRightTekrar, c.expected);
        EXPECT_EQ(properties.FootherTekrar, c.expected);
    }
}

// Each round writes the same value into all six columns; case, surrounding spaces, a longer word
// and NULL all count as no.
TEST_F(AyarlariYukleTest, OnlyAnExactETextCountsAsYes) {
    const struct {
        QVariant stored;
        bool expected;
    } cases[] = {{"E", true},   {"e", false},  {"Evet", false},
                 {" E", false}, {"E ", false}, {QVariant(), false}};
    const char* columns[] = {"SERIOTOGELSIN", "MUHASEBEONAY", "YASLANDIRMACIKSIN",
                             "MUSTERIISIM",   "FIYATSEKMESI", "SIPARIS_UYARISI"};
    for (const auto& c : cases) {
        sql("DELETE FROM TB_AYARLAR");
        db::Params values;
        for (const char* column : columns)
            values << p(column, c.stored);
        row(values);
        load();
        const std::string label = c.stored.isNull() ? "NULL" : c.stored.toString().toStdString();
        EXPECT_EQ(properties.SeriOtomatik, c.expected) << label;
        EXPECT_EQ(properties.MuhasebeOnay, c.expected) << label;
        EXPECT_EQ(properties.Yaslandirma, c.expected) << label;
        EXPECT_EQ(properties.SiparisUyarisi, c.expected) << label;
        EXPECT_EQ(properties.MusteriIsim, c.expected) << label;
        EXPECT_EQ(properties.FiyatSekmesi, c.expected) << label;
    }
}

// YASLANDIRMA 1 with YASLANDIRMACIKSIN "H" gives false and 0 with "E" gives true, so the first
// column has no effect.
TEST_F(AyarlariYukleTest, AgeingFollowsOnlyTheLaterColumn) {
    const struct {
        int yaslandirma;
        const char* ciksin;
        bool expected;
    } cases[] = {{1, "H", false}, {0, "E", true}, {1, "E", true}};
    for (const auto& c : cases) {
        sql("DELETE FROM TB_AYARLAR");
        row({p("YASLANDIRMA", c.yaslandirma), p("YASLANDIRMACIKSIN", c.ciksin)});
        load();
        EXPECT_EQ(properties.Yaslandirma, c.expected) << c.yaslandirma << c.ciksin;
    }
}

TEST_F(AyarlariYukleTest, ColoursAreWindowsValuesAndNullMeansDefault) {
    // Windows keeps red in the low byte: 0x0000FF is red, 0xFF8000 a light blue.
    row({p("RENK1", 0x0000FF), p("RENK2", QVariant()), p("RENK3", 0xFF8000)});
    load();
    EXPECT_EQ(properties.Renk1, QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(properties.Renk2.isValid());
    // 0xFF8000 read low byte first is red 0x00, green 0x80, blue 0xFF.
    EXPECT_EQ(properties.Renk3, QColor(0x00, 0x80, 0xFF));
}

// ALTBANNER is the column behind FooterIsActive.
TEST_F(AyarlariYukleTest, SwitchesOfThePagesLandInTheirFields) {
    row({p("KATALOG_GORUNUM", 1), p("BANNER_SURE", 7), p("ALTBANNER", "E"), p("USTBANNER", "E"),
         p("YURUYENYAZI", "E")});
    load();
    EXPECT_TRUE(properties.KatalogGorunum);
    EXPECT_TRUE(properties.FooterIsActive);
    EXPECT_TRUE(properties.UstBanner);
    EXPECT_TRUE(properties.YuruyenYazi);
    EXPECT_EQ(properties.BannerSure, 7);
}

// A 3×2 red PNG made in memory is stored in POS_IMAGE and must come back with its size.
TEST_F(AyarlariYukleTest, PosPictureIsKeptWhenItIsAPngAndEmptyOtherwise) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    row({p("POS_IMAGE", png), p("ALTBANNER", "E")});
    load();
    EXPECT_EQ(properties.PosResmi.size(), QSize(3, 2));

    // A damaged picture is no picture; the rest of the row still loads.
    sql("UPDATE TB_AYARLAR SET POS_IMAGE = :V, ALTBANNER = 'H'", {{QStringLiteral("V"), QByteArray("not a png")}});
    EXPECT_NO_THROW(load());
    EXPECT_TRUE(properties.PosResmi.isNull());
    EXPECT_FALSE(properties.FooterIsActive);
}

// Each case drops one column from a fresh embedded database, so the load must throw a DbError
// naming that column. Fields read before the gap keep the row's values and later ones keep their
// defaults; the expectations put the banner repeat and PRG_BILGI before the first IADE_AKTIF read,
// CEKSENET_BUGUN_UYARI and STOKBAKIYECOLON before KATALOG_GORUNUM, and SIPARIS_UYARISI before
// USTBANNER.
TEST_F(AyarlariYukleTest, MissingColumnEndsTheLoadWhereItIs) {
    const struct {
        const char* dropped;
        // What the load reached: fields read before the gap hold the row's values.
        bool cekSenet;
        int stokDurum;
        bool siparisUyarisi;
    } cases[] = {
        // IADE_AKTIF is read twice; a server without it stops at the first read.
        {"IADE_AKTIF", false, 0, false},
        {"KATALOG_GORUNUM", true, 4, false},
        {"USTBANNER", true, 4, true},
    };
    for (const auto& c : cases) {
        // A new folder and database for each case, since the previous case's table lost a column.
        TempFolder folder;
        embedded::EmbeddedDatabase d(
            embedded::EmbeddedFiles{folder.file(QStringLiteral("Sirket.db")), QString()});
        d.open();
        d.native().execute(
            QStringLiteral("INSERT INTO TB_AYARLAR (ID, CEKSENET_BUGUN_UYARI, PRG_BILGI, "
                           "STOKBAKIYECOLON, SIPARIS_UYARISI) VALUES (1, 1, 'Bilgi', 4, 'E')"));
        d.native().execute(
            QStringLiteral("ALTER TABLE TB_AYARLAR DROP COLUMN %1").arg(QLatin1String(c.dropped)));

        app::TProperties props{app::Installation(folder.path()), app::KurulumKimligi{}};
        try {
            app::AyarlariYukle(d, props);
            // Reached only when the load did not throw.
            ADD_FAILURE() << c.dropped << ": no error";
        } catch (const db::DbError& error) {
            EXPECT_TRUE(error.serverText().contains(QLatin1String(c.dropped))) << error.what();
        }
        EXPECT_EQ(props.BannerLeftTekrar, 100) << c.dropped;
        EXPECT_EQ(props.PrgBilgi, QStringLiteral("Bilgi")) << c.dropped;
        EXPECT_EQ(props.CekSenetBugunUyari, c.cekSenet) << c.dropped;
        EXPECT_EQ(props.StokDurum, c.stokDurum) << c.dropped;
        EXPECT_EQ(props.SiparisUyarisi, c.siparisUyarisi) << c.dropped;
    }
}

// With no settings row the load changes nothing: Company keeps its value and BannerLeftTekrar
// stays 0, so the floor of 100 applies only when a row is read.
TEST_F(AyarlariYukleTest, WithoutARowNothingChanges) {
    properties.Company = QStringLiteral("önceki");
    load();
    EXPECT_EQ(properties.Company, QStringLiteral("önceki"));
    EXPECT_EQ(properties.BannerLeftTekrar, 0);
}

}  // namespace
