#include "app/AyarlariYukle.h"
#include "app/SettingsCipher.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"

#include "support/TempDir.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using app::BannerYeri;

QString yer(BannerYeri y) {
    switch (y) {
        case BannerYeri::Sol:
            return QStringLiteral("Sol");
        case BannerYeri::Sag:
            return QStringLiteral("Sag");
        case BannerYeri::Alt:
            return QStringLiteral("Alt");
    }
    return {};
}

QString b(bool v) {
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes every effect as one line, in the order asked for.
class KayitEkrani final : public app::AyarlarEkrani {
public:
    QStringList log;

    bool has(const QString& line) const { return log.contains(line); }
    bool hasPrefix(const QString& prefix) const {
        return std::any_of(log.begin(), log.end(), [&](const QString& l) { return l.startsWith(prefix); });
    }
    // The lines of the user-dependent step, which all start with these names.
    QStringList kullaniciEtkileri() const {
        static const QStringList names = {
            "setAramaExcel",  "setSepetExcel", "setCiroEdilen",       "setSatisDestek",   "setSiparisOnay",
            "setPosBildirim", "setPlasiyer",   "setSiparisIslemleri", "setSiparisBakiye", "setCiroTarihi",
            "setStokAnaliz",  "setBugunGiren", "setMusteriBilgileri", "setOzelFiyat",     "showTemsilci"};
        QStringList out;
        for (const QString& l : log) {
            if (std::any_of(names.begin(), names.end(), [&](const QString& n) { return l.startsWith(n); }))
                out << l;
        }
        return out;
    }

    void setKatalogButonuVisible(bool v) override { log << "setKatalogButonuVisible(" + b(v) + ")"; }
    void setKatalogButonuCaption(const QString& s) override { log << "setKatalogButonuCaption(" + s + ")"; }
    void setDurumCubuguBilgi(const QString& s) override { log << "setDurumCubuguBilgi(" + s + ")"; }
    void setAylikBorcPaneliVisible(bool v) override { log << "setAylikBorcPaneliVisible(" + b(v) + ")"; }
    void setAramaResimKolonu(const QString& alan, int w) override {
        log << QStringLiteral("setAramaResimKolonu(%1,%2)").arg(alan).arg(w);
    }
    void setGorunumButonu(const QString& caption, int tag) override {
        log << QStringLiteral("setGorunumButonu(%1,%2)").arg(caption).arg(tag);
    }
    void setSearchProcedureName(const QString& s) override { log << "setSearchProcedureName(" + s + ")"; }
    void setRenkStili(int sira, const QColor& c) override {
        log << QStringLiteral("setRenkStili(%1,%2)")
                   .arg(sira)
                   .arg(c.isValid() ? c.name() : QStringLiteral("varsayilan"));
    }
    void setIadeButonuVisible(bool v) override { log << "setIadeButonuVisible(" + b(v) + ")"; }
    void setSanalPosTarayiciVisible(bool v) override { log << "setSanalPosTarayiciVisible(" + b(v) + ")"; }
    void SevkiyatYeriDoldur(bool v) override { log << "SevkiyatYeriDoldur(" + b(v) + ")"; }
    void setSevkiyatYeriVisible(bool v) override { log << "setSevkiyatYeriVisible(" + b(v) + ")"; }
    void setMusteriIsimCubuguVisible(bool v) override { log << "setMusteriIsimCubuguVisible(" + b(v) + ")"; }
    void setYuruyenYaziVisible(bool v) override { log << "setYuruyenYaziVisible(" + b(v) + ")"; }
    void startYuruyenYaziTimer() override { log << "startYuruyenYaziTimer()"; }
    void setPosResmi(const QImage& i) override {
        log << QStringLiteral("setPosResmi(%1x%2)").arg(i.width()).arg(i.height());
    }
    void setFooterVisible(bool v) override { log << "setFooterVisible(" + b(v) + ")"; }
    void setUrunBilgileriVisible(bool v) override { log << "setUrunBilgileriVisible(" + b(v) + ")"; }
    void startBannerTimer(BannerYeri y, int ms) override {
        log << QStringLiteral("startBannerTimer(%1,%2)").arg(yer(y)).arg(ms);
    }
    void runBannerTimerEvent(BannerYeri y) override { log << "runBannerTimerEvent(" + yer(y) + ")"; }

    void setAramaExcelAktarVisible(bool v) override { log << "setAramaExcelAktarVisible(" + b(v) + ")"; }
    void setSepetExcelAktarVisible(bool v) override { log << "setSepetExcelAktarVisible(" + b(v) + ")"; }
    void setCiroEdilenKolonuVisible(bool v) override { log << "setCiroEdilenKolonuVisible(" + b(v) + ")"; }
    void setSatisDestekButonuVisible(bool v) override { log << "setSatisDestekButonuVisible(" + b(v) + ")"; }
    void setSiparisOnayTimerEnabled(bool v) override { log << "setSiparisOnayTimerEnabled(" + b(v) + ")"; }
    void setPosBildirimTimerEnabled(bool v) override { log << "setPosBildirimTimerEnabled(" + b(v) + ")"; }
    void setPlasiyerButonuVisible(bool v) override { log << "setPlasiyerButonuVisible(" + b(v) + ")"; }
    void setSiparisIslemleriButonuVisible(bool v) override {
        log << "setSiparisIslemleriButonuVisible(" + b(v) + ")";
    }
    void setSiparisBakiyeMenuleriVisible(bool v) override {
        log << "setSiparisBakiyeMenuleriVisible(" + b(v) + ")";
    }
    void setCiroTarihiKolonuVisible(bool v) override { log << "setCiroTarihiKolonuVisible(" + b(v) + ")"; }
    void setStokAnalizExcelAktarVisible(bool v) override {
        log << "setStokAnalizExcelAktarVisible(" + b(v) + ")";
    }
    void setBugunGirenBakiyeKolonuVisible(bool v) override {
        log << "setBugunGirenBakiyeKolonuVisible(" + b(v) + ")";
    }
    void setMusteriBilgileriEnabled(bool v) override { log << "setMusteriBilgileriEnabled(" + b(v) + ")"; }
    void setOzelFiyatKolonuVisible(bool v) override { log << "setOzelFiyatKolonuVisible(" + b(v) + ")"; }
    void showTemsilciKarti(const QString& ad, const QString& tel, const QString& email) override {
        log << QStringLiteral("showTemsilciKarti(%1,%2,%3)").arg(ad, tel, email);
    }
};

class AyarlariYukleTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString()});
        db->open();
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

    void load() { app::AyarlariYukle(*db, properties, user, ekran); }

    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> db;
    app::TProperties properties{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser user;
    KayitEkrani ekran;
};

db::Param p(const char* name, const QVariant& value) {
    return {QString::fromUtf8(name), value};
}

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

    for (const char* line : {"setKatalogButonuVisible(1)", "setKatalogButonuCaption(Repxpert)",
                             "setDurumCubuguBilgi(Destek: 0212)", "setAylikBorcPaneliVisible(1)",
                             "setIadeButonuVisible(1)", "setSanalPosTarayiciVisible(0)"})
        EXPECT_TRUE(ekran.has(QString::fromUtf8(line))) << line;
    // The branch list is filled before its visibility follows the setting.
    const qsizetype doldur = ekran.log.indexOf(QStringLiteral("SevkiyatYeriDoldur(1)"));
    ASSERT_GE(doldur, 0);
    EXPECT_EQ(ekran.log.value(doldur + 1), QStringLiteral("setSevkiyatYeriVisible(1)"));
}

TEST_F(AyarlariYukleTest, DefaultRowHidesWhatTheSettingsOffer) {
    row();
    load();
    for (const char* line : {"setKatalogButonuVisible(0)", "setIadeButonuVisible(0)", "SevkiyatYeriDoldur(0)",
                             "setSevkiyatYeriVisible(0)", "setFooterVisible(0)", "setYuruyenYaziVisible(0)",
                             "setMusteriIsimCubuguVisible(0)", "setUrunBilgileriVisible(0)"})
        EXPECT_TRUE(ekran.has(QString::fromUtf8(line))) << line;
    // The embedded POS browser stays unless the pages open outside; no picture, no timers.
    for (const char* prefix : {"setSanalPosTarayiciVisible", "setPosResmi", "startBannerTimer",
                               "runBannerTimerEvent", "startYuruyenYaziTimer"})
        EXPECT_FALSE(ekran.hasPrefix(QString::fromUtf8(prefix))) << prefix;
    EXPECT_FALSE(properties.FooterIsActive);
}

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
        ekran.log.clear();
        load();
        const std::string label = c.stored.isNull() ? "NULL" : c.stored.toString().toStdString();
        EXPECT_EQ(properties.SeriOtomatik, c.expected) << label;
        EXPECT_EQ(properties.MuhasebeOnay, c.expected) << label;
        EXPECT_EQ(properties.Yaslandirma, c.expected) << label;
        EXPECT_EQ(properties.SiparisUyarisi, c.expected) << label;
        EXPECT_TRUE(ekran.has("setMusteriIsimCubuguVisible(" + b(c.expected) + ")")) << label;
        EXPECT_TRUE(ekran.has("setUrunBilgileriVisible(" + b(c.expected) + ")")) << label;
    }
}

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
    EXPECT_TRUE(ekran.has(QStringLiteral("setRenkStili(1,#ff0000)")));
    EXPECT_TRUE(ekran.has(QStringLiteral("setRenkStili(2,varsayilan)")));
    EXPECT_TRUE(ekran.has(QStringLiteral("setRenkStili(3,#0080ff)")));
}

TEST_F(AyarlariYukleTest, CatalogueViewSwitchesTheSearchOnlyWhenSet) {
    row({p("KATALOG_GORUNUM", 1)});
    load();
    EXPECT_TRUE(ekran.has(QStringLiteral("setAramaResimKolonu(STOK_IMG,200)")));
    EXPECT_TRUE(ekran.has(QStringLiteral("setGorunumButonu(Liste Görünüm,1)")));
    EXPECT_TRUE(ekran.has(QStringLiteral("setSearchProcedureName(ap_ListeNew)")));

    sql("UPDATE TB_AYARLAR SET KATALOG_GORUNUM = 0");
    ekran.log.clear();
    load();
    for (const char* prefix : {"setAramaResimKolonu", "setGorunumButonu", "setSearchProcedureName"})
        EXPECT_FALSE(ekran.hasPrefix(QString::fromUtf8(prefix))) << prefix;
}

TEST_F(AyarlariYukleTest, BannerAndFooterTimersStartAndTickAtOnce) {
    row({p("BANNER_SURE", 7), p("ALTBANNER", "E"), p("USTBANNER", "E"), p("YURUYENYAZI", "E")});
    load();
    EXPECT_TRUE(properties.FooterIsActive);
    EXPECT_TRUE(ekran.has(QStringLiteral("setYuruyenYaziVisible(1)")));
    EXPECT_TRUE(ekran.has(QStringLiteral("startYuruyenYaziTimer()")));

    QStringList timers;
    for (const QString& l : ekran.log) {
        if (l.contains(QLatin1String("Banner")) || l.startsWith(QLatin1String("setFooter")))
            timers << l;
    }
    EXPECT_EQ(timers,
              QStringList({"setFooterVisible(1)", "startBannerTimer(Alt,7000)", "runBannerTimerEvent(Alt)",
                           "startBannerTimer(Sol,7000)", "startBannerTimer(Sag,7000)",
                           "runBannerTimerEvent(Sag)", "runBannerTimerEvent(Sol)"}));
}

TEST_F(AyarlariYukleTest, PosPictureIsShownWhenItIsAPng) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    row({p("POS_IMAGE", png)});
    load();
    EXPECT_TRUE(ekran.has(QStringLiteral("setPosResmi(3x2)")));

    // A damaged picture is an unconvertible value: the load stops before the user's parts.
    sql("UPDATE TB_AYARLAR SET POS_IMAGE = :V", {{QStringLiteral("V"), QByteArray("not a png")}});
    user.Plasiyermi = QStringLiteral("E");
    ekran.log.clear();
    EXPECT_THROW(load(), db::DbError);
    EXPECT_FALSE(ekran.hasPrefix(QStringLiteral("setPosResmi")));
    EXPECT_FALSE(ekran.hasPrefix(QStringLiteral("setFooterVisible")));
    EXPECT_TRUE(ekran.kullaniciEtkileri().isEmpty());
}

TEST_F(AyarlariYukleTest, MissingColumnEndsTheLoadWhereItIs) {
    const struct {
        const char* dropped;
        const char* lastEffect;   // the last effect applied before the missing column
        const char* laterEffect;  // an effect after it, which must not happen
    } cases[] = {
        // IADE_AKTIF is read twice; a server without it stops at the first read.
        {"IADE_AKTIF", "setDurumCubuguBilgi(Bilgi)", "setAylikBorcPaneliVisible"},
        {"KATALOG_GORUNUM", "setAylikBorcPaneliVisible(0)", "setRenkStili"},
        {"USTBANNER", "setUrunBilgileriVisible(0)", "showTemsilciKarti"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        embedded::EmbeddedDatabase d(
            embedded::EmbeddedFiles{folder.file(QStringLiteral("Sirket.db")), QString()});
        d.open();
        d.native().execute(
            QStringLiteral("INSERT INTO TB_AYARLAR (ID, CEKSENET_BUGUN_UYARI, PRG_BILGI, "
                           "STOKBAKIYECOLON, SIPARIS_UYARISI) VALUES (1, 1, 'Bilgi', 4, 'E')"));
        d.native().execute(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA) VALUES ('P01', 'Ayşe')"));
        d.native().execute(
            QStringLiteral("ALTER TABLE TB_AYARLAR DROP COLUMN %1").arg(QLatin1String(c.dropped)));

        app::TProperties props{app::Installation(folder.path()), app::KurulumKimligi{}};
        app::TProgramUser rep;
        rep.Plasiyermi = QStringLiteral("E");
        rep.CariPlasiyerKodu = QStringLiteral("P01");
        KayitEkrani e;
        try {
            app::AyarlariYukle(d, props, rep, e);
            ADD_FAILURE() << c.dropped << ": no error";
        } catch (const db::DbError& error) {
            EXPECT_TRUE(error.serverText().contains(QLatin1String(c.dropped))) << error.what();
        }
        ASSERT_FALSE(e.log.isEmpty()) << c.dropped;
        EXPECT_EQ(e.log.last(), QString::fromUtf8(c.lastEffect)) << c.dropped;
        EXPECT_FALSE(e.hasPrefix(QString::fromUtf8(c.laterEffect))) << c.dropped;
        EXPECT_TRUE(e.kullaniciEtkileri().isEmpty()) << c.dropped;
        // What was read before the gap stays read.
        EXPECT_EQ(props.BannerLeftTekrar, 100) << c.dropped;
        EXPECT_EQ(props.CekSenetBugunUyari, std::string(c.dropped) != "IADE_AKTIF") << c.dropped;
    }
}

TEST_F(AyarlariYukleTest, WithoutARowNothingChangesButTheUserPartsStillRun) {
    properties.Company = QStringLiteral("önceki");
    user.Plasiyermi = QStringLiteral("E");
    user.CariPlasiyerKodu = QStringLiteral("P01");
    load();
    EXPECT_EQ(properties.Company, QStringLiteral("önceki"));
    EXPECT_EQ(properties.BannerLeftTekrar, 0);
    EXPECT_FALSE(ekran.hasPrefix(QStringLiteral("setKatalogButonuVisible")));
    EXPECT_TRUE(ekran.has(QStringLiteral("setPlasiyerButonuVisible(1)")));
    EXPECT_EQ(ekran.log.last(),
              QStringLiteral("showTemsilciKarti(Ayşe Yılmaz,0532 111 22 33,ayse@belmora.com.tr)"));
}

TEST_F(AyarlariYukleTest, UserPartsFollowTheUserKind) {
    const QStringList plasiyer = {"setPlasiyerButonuVisible(1)",        "setSiparisIslemleriButonuVisible(1)",
                                  "setSiparisBakiyeMenuleriVisible(1)", "setCiroTarihiKolonuVisible(1)",
                                  "setStokAnalizExcelAktarVisible(1)",  "setBugunGirenBakiyeKolonuVisible(1)",
                                  "setMusteriBilgileriEnabled(1)"};
    const QStringList destek = {"setAramaExcelAktarVisible(1)", "setSepetExcelAktarVisible(1)",
                                "setCiroEdilenKolonuVisible(1)", "setSatisDestekButonuVisible(1)"};
    const struct {
        const char* name;
        int tip;
        const char* plasiyermi;
        bool siparisMessage, posMessage, ozelFiyat;
        QStringList expected;
    } cases[] = {
        // A customer's flags never reach the window, whatever they hold.
        {"customer", 0, "H", true, true, true, {}},
        {"representative", 1, "E", true, true, false, plasiyer},
        {"representative with special prices", 1, "E", false, false, true,
         plasiyer + QStringList{"setOzelFiyatKolonuVisible(1)"}},
        {"sales support, approvals only", 2, "E", true, false, false,
         destek + QStringList{"setSiparisOnayTimerEnabled(1)"} + plasiyer},
        {"sales support, POS only", 2, "E", false, true, false,
         destek + QStringList{"setPosBildirimTimerEnabled(1)"} + plasiyer},
    };
    row();
    for (const auto& c : cases) {
        user.KullaniciTipi = c.tip;
        user.Plasiyermi = QLatin1String(c.plasiyermi);
        user.SiparisMessage = c.siparisMessage;
        user.PosMessage = c.posMessage;
        user.IsOzelFiyat = c.ozelFiyat;
        user.CariPlasiyerKodu = QStringLiteral("YOK");
        ekran.log.clear();
        load();
        EXPECT_EQ(ekran.kullaniciEtkileri(), c.expected) << c.name;
    }
}

TEST_F(AyarlariYukleTest, RepresentativeCardIsShownOnlyForAKnownCode) {
    const struct {
        const char* kod;
        std::optional<QString> card;
    } cases[] = {
        {"P01", QStringLiteral("showTemsilciKarti(Ayşe Yılmaz,0532 111 22 33,ayse@belmora.com.tr)")},
        {"P99", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        user.CariPlasiyerKodu = QLatin1String(c.kod);
        ekran.log.clear();
        app::TemsilciKartiGoster(*db, user, ekran);
        EXPECT_EQ(ekran.log, c.card ? QStringList{*c.card} : QStringList{}) << c.kod;
    }
}

}  // namespace
