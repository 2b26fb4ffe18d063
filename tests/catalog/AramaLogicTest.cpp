/*
 * Tests the catalog search in layers. The first layer is the plain functions that turn
 * AramaKriterleri into the 14 procedure parameters, decide whether any criterion was given, and
 * compose the no-result message and the log summary; then come the AramaGecmisi history and
 * AramaIslemi::Bul run against a small database. AramaFixture wires AramaIslemi to a recording
 * screen, a scripted prompter and a connection check that counts its calls. The tests read back
 * the screen's event list, sonArama() for the last procedure called, the TB_ARAMA log rows and the
 * history. The last group covers the category, model and supplier lists and the search-log query.
 */
#include "KatalogLogicFixture.h"
#include "app/ErrorHandler.h"
#include "catalog/AramaIslemi.h"

#include <gtest/gtest.h>

using namespace catalog;
using namespace katalogtest;

namespace {

// Scans for the first parameter with that name. An absent name records a failure and returns an
// empty string, so the comparison after it fails as well.
QString paramDegeri(const db::Params& params, const char* ad) {
    for (const db::Param& p : params)
        if (p.name == QLatin1String(ad))
            return p.value.toString();
    ADD_FAILURE() << "no parameter " << ad;
    return {};
}

// Builds a KalemSecimi from index, value and shown text. The text defaults to empty, which matters
// where a test checks a blank item.
KalemSecimi secim(int index, const QString& deger, const QString& metin = {}) {
    return {index, deger, metin};
}

// ---- Parameters, criteria check and messages (no database)

struct ParamDurumu {
    const char* ad;
    AramaKriterleri k;
    const char* companyBr;
    const char* anaGrup;
    const char* altGrup1;
    const char* altGrup2;
    const char* stokDurum;
};

TEST(AramaParametreleriLogic, CategoryValuesAndInstallationVariants) {
    AramaKriterleri kategori;
    kategori.ana = secim(2, QStringLiteral("A"));
    kategori.alt1 = secim(0, QStringLiteral("A1"));
    kategori.alt2 = secim(1, QStringLiteral("B2"));
    AramaKriterleri bosAna;
    // A blank main item with a null value yields an empty ANAGRUP, while the state item's single
    // space goes through unchanged to STOKDURUM.
    bosAna.ana = secim(0, QString());
    bosAna.durum = secim(0, QStringLiteral(" "));
    // Copies the category choices and adds the box and both codes; the two installations that use
    // it show how each maps them onto ANAGRUP, ALTGRUP1 and ALTGRUP2.
    AramaKriterleri kurulum = kategori;
    kurulum.ldYedek = true;
    kurulum.grupKodu = QStringLiteral("G7");
    kurulum.orjinalKodu = QStringLiteral("OEM9");
    AramaKriterleri varnelBos = kategori;  // no box ticked, no group code: categories stay

    const ParamDurumu durumlar[] = {
        {"main category gets %, sub-categories do not", kategori, "Belmora", "A%", "A1", "B2", ""},
        {"blank main item and blank state item", bosAna, "Belmora", "", "", "", " "},
        {"Varnel: box and group code turn the sub-categories into E", kurulum, "Varnel", "A%", "E", "E", ""},
        {"Varnel without them keeps the categories", varnelBos, "Varnel", "A%", "A1", "B2", ""},
        {"Tordan: original code and group code replace the categories", kurulum, "Tordan", "OEM9", "G7", "B2",
         ""},
        {"Velsar: empty edits send empty texts", kategori, "Velsar", "", "", "B2", ""},
    };
    for (const ParamDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Every row uses the customer user; only the criteria and the installation name vary.
        const db::Params p = aramaParametreleri(d.k, musteri(), QString::fromLatin1(d.companyBr));
        EXPECT_EQ(paramDegeri(p, "ANAGRUP"), QString::fromUtf8(d.anaGrup));
        EXPECT_EQ(paramDegeri(p, "ALTGRUP1"), QString::fromUtf8(d.altGrup1));
        EXPECT_EQ(paramDegeri(p, "ALTGRUP2"), QString::fromUtf8(d.altGrup2));
        EXPECT_EQ(paramDegeri(p, "STOKDURUM"), QString::fromUtf8(d.stokDurum));
    }
}

TEST(AramaParametreleriLogic, FourteenInOrderWithTextsNeverNull) {
    AramaKriterleri k;
    // Only the campaign flag is set, so the three boolean slots read true, false, true, and
    // ISPLASIYER is true because the user is a representative.
    k.kmp = true;
    const db::Params p = aramaParametreleri(k, plasiyer(), QStringLiteral("Belmora"));
    QStringList adlar;
    for (const db::Param& x : p) {
        adlar << x.name;
        // Unset texts must arrive as empty strings, not as null QVariants, for every one of the 14
        // parameters.
        EXPECT_FALSE(x.value.isNull()) << x.name.toStdString();
    }
    EXPECT_EQ(adlar.join(QLatin1Char(',')),
              QStringLiteral("METIN,MARKA,CARIKOD,ANAGRUP,ALTGRUP1,ALTGRUP2,ARACMARKA,"
                             "ARACMODEL,MUADIL,TAMAMLAYICI,STOKDURUM,KMP,YENI,ISPLASIYER"));
    EXPECT_EQ(p[11].value, QVariant(true));
    EXPECT_EQ(p[12].value, QVariant(false));
    EXPECT_EQ(p[13].value, QVariant(true));
    // aramaKomutu puts the same 14 names, in the same order, as named placeholders after EXEC and
    // the procedure name, so the parameter list and the command have to change together.
    EXPECT_EQ(
        aramaKomutu(QStringLiteral("ap_ListeNew")),
        QStringLiteral("EXEC ap_ListeNew :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                       ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"));
}

TEST(AramaKriterleriLogic, AnySingleCriterionCounts) {
    EXPECT_FALSE(vrtkontrol(AramaKriterleri{}));
    // Each lambda sets one criterion on a fresh AramaKriterleri, and any one of them alone makes
    // vrtkontrol true; the main category counts through its shown text.
    const std::function<void(AramaKriterleri&)> tekKriter[] = {
        [](AramaKriterleri& k) { k.hizliArama = QStringLiteral("X"); },
        [](AramaKriterleri& k) { k.ana.metin = QStringLiteral("Filtre"); },
        [](AramaKriterleri& k) { k.alt2.metin = QStringLiteral("G"); },
        [](AramaKriterleri& k) { k.aracMarka = QStringLiteral("FORD"); },
        [](AramaKriterleri& k) { k.tamamlayici = QStringLiteral("('A')"); },
        [](AramaKriterleri& k) { k.durum = secim(0, QStringLiteral(" ")); },  // the blank item counts
        [](AramaKriterleri& k) { k.ldYedek = true; },
    };
    for (const auto& kur : tekKriter) {
        AramaKriterleri k;
        kur(k);
        EXPECT_TRUE(vrtkontrol(k));
    }
    // A main item with neither value nor text does not count, so the main category is judged by
    // its text.
    AramaKriterleri bosAna;
    bosAna.ana = secim(0, QString(), QString());  // the blank main item shows no text
    EXPECT_FALSE(vrtkontrol(bosAna));
}

TEST(AramaKriterleriLogic, NoResultMessage) {
    struct Durum {
        const char* marka;
        bool kmp, yeni;
        const char* hizli;
        const char* mesaj;
    } const durumlar[] = {
        {"SKF", false, false, "", "SKF Markalı  ürün bulunamadı.. "},
        {"", true, true, "", " Kampanyalı  Yeni  ürün bulunamadı.. "},
        {"SKF", false, false, "6204", "SKF Markalı  6204 aramalı  ürün bulunamadı.. "},
        {"", false, false, "", ""},  // a category-only search shows nothing
    };
    // The main category is set in every case yet never appears in the message. Only the supplier,
    // the campaign and new flags and the quick text build it, each followed by its own word, and
    // with none of them the message is empty.
    for (const Durum& d : durumlar) {
        AramaKriterleri k;
        k.marka = QString::fromUtf8(d.marka);
        k.kmp = d.kmp;
        k.yeni = d.yeni;
        k.hizliArama = QString::fromUtf8(d.hizli);
        k.ana = secim(1, QStringLiteral("A"), QStringLiteral("Rulman"));
        EXPECT_EQ(sonucYokMesaji(k), QString::fromUtf8(d.mesaj));
    }
}

TEST(AramaKriterleriLogic, LogSummaryInFixedOrder) {
    AramaKriterleri k;
    // The fields are set in a different order from the summary's, which shows the summary follows
    // its own fixed order: quick text, state text, supplier, main category text, campaign mark x,
    // equivalent, group code. Each appears as [label]->{value} followed by a space.
    k.grupKodu = QStringLiteral("G");
    k.hizliArama = QStringLiteral("6204");
    k.durum = secim(1, QStringLiteral("S1"), QStringLiteral("Var"));
    k.marka = QStringLiteral("SKF");
    k.ana = secim(1, QStringLiteral("A"), QStringLiteral("Rulman"));
    k.kmp = true;
    k.muadil = QStringLiteral("M1");
    EXPECT_EQ(aramaKisitOzeti(k),
              QStringLiteral("[Hızlı Arama]->{6204} [Stok Durumu]->{Var} [Tedarikçi]->{SKF} "
                             "[Ana Ürün Grubu]->{Rulman} [Kampanya]->{x} [Muadil]->{M1} [Grup Kodu]->{G} "));
    k = {};
    k.durum = secim(0, QStringLiteral(" "));  // the blank state item is a criterion but no summary
    EXPECT_EQ(aramaKisitOzeti(k), QString());
}

// ---- History

TEST(AramaGecmisiLogic, KeepsTheLast21AndCyclesBackToTheNewest) {
    // Twenty-two pushes into 21 kept slots drop the first search, so the oldest kept is 2 and the
    // newest is 22, and StokDurumu keeps the state index, 22 % 8 = 6.
    AramaGecmisi g;
    for (int i = 1; i <= 22; ++i) {
        AramaKriterleri k;
        k.hizliArama = QString::number(i);
        k.durum.index = i % 8;
        g.PushSearchHistory(k);
    }
    EXPECT_EQ(g.SearchHistory().front().Hizli, QStringLiteral("2"));  // the first search is gone
    EXPECT_EQ(g.SearchHistory().back().Hizli, QStringLiteral("22"));
    EXPECT_EQ(g.SearchHistory().back().StokDurumu, 22 % 8);

    QStringList gorulen;
    // Twenty-one backward steps walk from the newest, 22, to the oldest kept, 2; one more step
    // wraps round to the newest.
    for (int i = 0; i < 21; ++i)
        gorulen << g.geriAdim().Hizli;
    EXPECT_EQ(gorulen.first(), QStringLiteral("22"));
    EXPECT_EQ(gorulen.last(), QStringLiteral("2"));
    EXPECT_EQ(g.geriAdim().Hizli, QStringLiteral("22"));  // the 22nd press is back at slot 20
    EXPECT_EQ(g.HistoryCursor(), 20);
}

// ---- The Bul flow against a small database

class KayitliEkran final : public AramaEkrani {
public:
    // Records what AramaIslemi does to the screen instead of drawing anything. This is the
    // criteria set that kriterler hands out and that the setters and kriterleriTemizle change.
    AramaKriterleri k;
    bool aramaSayfasi = true;
    QStringList olaylar;
    // One entry per setBulEnabled call, so {false, true} means the button was switched off and
    // back on exactly once.
    QList<bool> bulDurumlari;
    // Row count of the last opened result, or -1 when no result is open or it was closed.
    int sonucSatiri = -1;
    GorunumAyari gorunum{};
    // The active time handed to the log: 1 hour, 2 minutes, 59 seconds.
    QTime aktif{1, 2, 59};

    AramaKriterleri kriterler() const override { return k; }
    void setBulEnabled(bool e) override { bulDurumlari << e; }
    void bekleyinGoster() override { olaylar << QStringLiteral("bekleyinGoster"); }
    void bekleyinGizle() override { olaylar << QStringLiteral("bekleyinGizle"); }
    bool aramaSayfasiGorunuyor() const override { return aramaSayfasi; }
    void aramaSayfasiniGoster() override {
        aramaSayfasi = true;
        olaylar << QStringLiteral("aramaSayfasi");
    }
    void stokListesiSec() override { olaylar << QStringLiteral("stokListesi"); }
    void sonucuAc(db::ResultSet s) override { sonucSatiri = s.rowCount(); }
    void sonucuKapat() override { sonucSatiri = -1; }
    void hizliAramayaOdaklan() override { olaylar << QStringLiteral("odakHizli"); }
    void sonucaOdaklan() override { olaylar << QStringLiteral("odakSonuc"); }
    QTime aktifSure() const override { return aktif; }
    void kriterleriTemizle() override {
        k = {};
        olaylar << QStringLiteral("temizle");
    }
    void setMuadil(const QString& s) override { k.muadil = s; }
    void setGrupKodu(const QString& s) override { k.grupKodu = s; }
    void aramaGeriYukle(const TArama& a) override { k.hizliArama = a.Hizli; }
    void gorunumUygula(const GorunumAyari& a) override { gorunum = a; }
};

struct AramaFixture {
    KatalogDb vt;
    app::TProperties props = ayarlar();
    app::TProgramUser user = musteri();
    ScriptedPrompter prompter;
    KayitliEkran ekran;
    int baglantiKontrolSayisi = 0;
    bool baglantiVar = true;
    // The last argument is the connection check. It counts its calls and answers with baglantiVar,
    // so a test can simulate a lost link.
    AramaIslemi islem{*vt.db, props, user, prompter, ekran, [this] {
                          ++baglantiKontrolSayisi;
                          return baglantiVar;
                      }};

    AramaFixture() {
        // With these three products, a quick search for 6204 finds two rows, 6204 and 6204-2RS,
        // which later tests expect as the row count.
        vt.urunler({QStringLiteral("6204"), QStringLiteral("6204-2RS"), QStringLiteral("6305")});
        // Resets the record of the last procedure call, so a test that expects no search sees
        // nothing left over from an earlier one.
        sonArama() = {};
    }
    // Counts the rows written to the TB_ARAMA search log.
    int logSayisi() {
        return vt.db->query(QStringLiteral("SELECT COUNT(*) AS N FROM TB_ARAMA"))
            .integer(QStringLiteral("N"));
    }
};

TEST(AramaIslemiLogic, RefusalsStopBeforeTheQuery) {
    {
        AramaFixture f;
        // Without the search right, Bul stops with a single message before it touches the button.
        f.user.Aramayapsin = false;
        f.ekran.k.hizliArama = QStringLiteral("6204");
        EXPECT_FALSE(f.islem.Bul());
        ASSERT_EQ(f.prompter.kayitlar.size(), 1);
        EXPECT_EQ(f.prompter.kayitlar[0].metin, QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"));
        EXPECT_TRUE(f.ekran.bulDurumlari.isEmpty());
    }
    {
        AramaFixture f;  // no criterion: the button comes back, nothing is searched or logged
        // The search page is hidden first, so the event list shows Bul bringing it back.
        f.ekran.aramaSayfasi = false;
        EXPECT_FALSE(f.islem.Bul());
        ASSERT_EQ(f.prompter.kayitlar.size(), 1);
        EXPECT_EQ(f.prompter.kayitlar[0].metin, QStringLiteral("En az bir kriter seçmelisiniz..."));
        EXPECT_EQ(f.prompter.kayitlar[0].kind, 1);
        EXPECT_EQ(f.ekran.bulDurumlari, (QList<bool>{false, true}));
        EXPECT_TRUE(f.ekran.olaylar.contains(QStringLiteral("aramaSayfasi")));
        EXPECT_TRUE(sonArama().prosedur.isEmpty());
        EXPECT_EQ(f.logSayisi(), 0);
    }
}

TEST(AramaIslemiLogic, LostConnectionEndsTheSearchBeforeAnythingElse) {
    AramaFixture f;
    // With TezgoHost off the connection check runs once, and its false answer ends Bul without a
    // prompter message, query, result, log row or history entry.
    f.props.TezgoHost = false;
    f.baglantiVar = false;  // "Ana Makina ile bağlantı koptu..." was said, the program is closing
    f.ekran.k.hizliArama = QStringLiteral("6204");
    EXPECT_FALSE(f.islem.Bul());
    EXPECT_EQ(f.baglantiKontrolSayisi, 1);
    EXPECT_TRUE(f.prompter.kayitlar.isEmpty());
    EXPECT_TRUE(sonArama().prosedur.isEmpty());
    EXPECT_EQ(f.ekran.sonucSatiri, -1);
    EXPECT_EQ(f.logSayisi(), 0);
    EXPECT_TRUE(f.islem.gecmis().SearchHistory().back().Hizli.isEmpty());
    // Even so the busy window goes away and the button comes back.
    EXPECT_EQ(f.ekran.olaylar.first(), QStringLiteral("bekleyinGoster"));
    EXPECT_EQ(f.ekran.olaylar.last(), QStringLiteral("bekleyinGizle"));
    EXPECT_EQ(f.ekran.bulDurumlari, (QList<bool>{false, true}));
}

TEST(AramaIslemiLogic, ConnectionLostUnderASearchIsReopenedAndTheNextBulWorks) {
    AramaFixture f;
    f.ekran.k.hizliArama = QStringLiteral("6204");
    // The error handler as the program has it: a reopen for a lost connection, else a report.
    int raporlar = 0;
    // baglantiKontrol reopens the closed database and reports the link as back; raporuGoster only
    // counts reports.
    app::ErrorHandler::Kancalar kancalar;
    kancalar.baglantiKontrol = [&f] {
        f.vt.db->reopen();
        return true;
    };
    kancalar.raporuGoster = [&raporlar](const app::HataRaporu&) { ++raporlar; };
    app::ErrorHandler isleyici(f.vt.dir.file(QStringLiteral("Ordavia.log")), QStringLiteral("1.0.0.0"), kancalar);
    // Starts at Raporlandi, so a later YenidenBaglanildi shows the handler ran and took the
    // reconnect branch.
    app::ErrorHandler::Sonuc sonuc = app::ErrorHandler::Sonuc::Raporlandi;
    // korumaliTeslim runs Bul and passes any error it throws to the handler, and it returns false
    // in that case, as the check after the close expects.
    const auto bul = [&] {
        return app::korumaliTeslim(
            nullptr, [&] { return f.islem.Bul(); },
            [&](const app::HataBilgisi& h) { sonuc = isleyici.isle(h); });
    };

    f.vt.db->close();  // the line drops while the user works
    EXPECT_FALSE(bul());
    EXPECT_EQ(sonuc, app::ErrorHandler::Sonuc::YenidenBaglanildi);
    EXPECT_EQ(raporlar, 0);
    // No log file is written when the error ends in a reconnect.
    EXPECT_FALSE(QFile::exists(f.vt.dir.file(QStringLiteral("Ordavia.log"))));
    EXPECT_EQ(f.ekran.bulDurumlari.last(), true);

    // The reopened database serves the next Bul normally: two rows and one log entry.
    ASSERT_TRUE(bul());
    EXPECT_EQ(f.ekran.sonucSatiri, 2);
    EXPECT_EQ(f.logSayisi(), 1);
}

TEST(AramaIslemiLogic, BusyWindowSurroundsTheSearch) {
    AramaFixture f;
    f.ekran.k.hizliArama = QStringLiteral("6204");
    ASSERT_TRUE(f.islem.Bul());
    ASSERT_GE(f.ekran.olaylar.size(), 2);
    EXPECT_EQ(f.ekran.olaylar.first(), QStringLiteral("bekleyinGoster"));
    // The busy window is shown exactly once, first, and hidden last, so nothing the search does
    // reopens it.
    EXPECT_EQ(f.ekran.olaylar.count(QStringLiteral("bekleyinGoster")), 1);
    EXPECT_EQ(f.ekran.olaylar.last(), QStringLiteral("bekleyinGizle"));
}

TEST(AramaIslemiLogic, FoundRowsAreShownLoggedAndKept) {
    AramaFixture f;
    f.props.TezgoHost = false;
    f.ekran.k.hizliArama = QStringLiteral("6204");
    // Stepping back first moves the cursor; a successful Bul sets it back to 0.
    f.islem.gecmis().geriAdim();
    ASSERT_TRUE(f.islem.Bul());
    EXPECT_EQ(f.baglantiKontrolSayisi, 1);
    EXPECT_EQ(sonArama().prosedur, QStringLiteral("ap_Liste"));
    // The customer's code C1 goes to the procedure as CARIKOD.
    EXPECT_EQ(sonArama().degerler.value(QStringLiteral("CARIKOD")).toString(), QStringLiteral("C1"));
    EXPECT_EQ(f.ekran.sonucSatiri, 2);
    // With rows found, focus moves to the result and no message appears.
    EXPECT_TRUE(f.ekran.olaylar.contains(QStringLiteral("odakSonuc")));
    EXPECT_TRUE(f.prompter.kayitlar.isEmpty());
    EXPECT_EQ(f.ekran.bulDurumlari, (QList<bool>{false, true}));
    EXPECT_EQ(f.islem.gecmis().HistoryCursor(), 0);
    EXPECT_EQ(f.islem.gecmis().SearchHistory().back().Hizli, QStringLiteral("6204"));
}

// A customer logs under their own code on terminal 3, and a representative under PLS- plus the
// code on terminal 1. SONUC holds the row count, and AKTIFSURE takes hours × 60 + minutes,
// dropping the seconds.
TEST(AramaIslemiLogic, LogRowNamesTheUserAndTheActiveMinutes) {
    struct Durum {
        app::TProgramUser user;
        const char* kullId;
        int terminal;
    } const durumlar[] = {{musteri(QStringLiteral("C7")), "C7", 3},
                          {plasiyer(QStringLiteral("P1")), "PLS-P1", 1}};
    for (const Durum& d : durumlar) {
        AramaFixture f;
        f.user = d.user;
        f.ekran.k.hizliArama = QStringLiteral("6204");
        f.ekran.k.kmp = true;
        ASSERT_TRUE(f.islem.Bul());
        db::ResultSet rs =
            f.vt.db->query(QStringLiteral("SELECT KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE FROM TB_ARAMA"));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text(QStringLiteral("KULLID")), QString::fromLatin1(d.kullId));
        EXPECT_EQ(rs.integer(QStringLiteral("TERMINALNO")), d.terminal);
        EXPECT_EQ(rs.text(QStringLiteral("KISIT1")),
                  QStringLiteral("[Hızlı Arama]->{6204} [Kampanya]->{x} "));
        EXPECT_EQ(rs.integer(QStringLiteral("SONUC")), 2);
        EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("AKTIFSURE")), 62.0);  // 1:02:59 -> 62 minutes
    }
}

TEST(AramaIslemiLogic, NoRowsMessageOnlyWithQuickTextSupplierOrFlags) {
    {
        AramaFixture f;
        // A quick text that matches nothing gives the message and sends focus back to the quick
        // search field.
        f.ekran.k.hizliArama = QStringLiteral("9999");
        ASSERT_TRUE(f.islem.Bul());
        ASSERT_EQ(f.prompter.kayitlar.size(), 1);
        EXPECT_EQ(f.prompter.kayitlar[0].metin, QStringLiteral(" 9999 aramalı  ürün bulunamadı.. "));
        EXPECT_TRUE(f.ekran.olaylar.contains(QStringLiteral("odakHizli")));
        EXPECT_EQ(f.logSayisi(), 1);  // an empty result is still logged
    }
    {
        AramaFixture f;
        // Categories alone get no message, since sonucYokMesaji is empty for them, but focus still
        // goes to the quick search field.
        f.ekran.k.ana = secim(1, QStringLiteral("A"), QStringLiteral("Rulman"));
        ASSERT_TRUE(f.islem.Bul());
        EXPECT_EQ(sonArama().degerler.value(QStringLiteral("ANAGRUP")).toString(), QStringLiteral("A%"));
        EXPECT_TRUE(f.prompter.kayitlar.isEmpty());
        EXPECT_TRUE(f.ekran.olaylar.contains(QStringLiteral("odakHizli")));
    }
}

TEST(AramaIslemiLogic, FailedSearchRestoresTheButtonAndWritesNothing) {
    AramaFixture f;
    // The quick text HATA makes the search fail with DbError. The exception leaves Bul only after
    // the button is restored and the busy window hidden, with no log row and no history entry.
    f.ekran.k.hizliArama = QStringLiteral("HATA");
    EXPECT_THROW(f.islem.Bul(), db::DbError);
    EXPECT_EQ(f.ekran.bulDurumlari, (QList<bool>{false, true}));
    EXPECT_TRUE(f.ekran.olaylar.contains(QStringLiteral("bekleyinGizle")));
    EXPECT_EQ(f.logSayisi(), 0);
    EXPECT_TRUE(f.islem.gecmis().SearchHistory().back().Hizli.isEmpty());
}

TEST(AramaIslemiLogic, EquivalentsSearchIsLoggedButNotKept) {
    AramaFixture f;
    f.ekran.k.hizliArama = QStringLiteral("6305");
    ASSERT_TRUE(f.islem.Bul());
    // MuadilAra clears the screen criteria, searches with only the equivalent code and empties
    // that code on the screen again afterwards.
    f.islem.MuadilAra(QStringLiteral("GRP-1"));
    EXPECT_TRUE(f.ekran.olaylar.contains(QStringLiteral("temizle")));
    EXPECT_EQ(sonArama().degerler.value(QStringLiteral("MUADIL")).toString(), QStringLiteral("GRP-1"));
    EXPECT_EQ(sonArama().degerler.value(QStringLiteral("METIN")).toString(), QString());
    EXPECT_TRUE(f.ekran.k.muadil.isEmpty());
    // Both searches are logged, but only the first enters the history: the newest slot still holds
    // 6305 and the one before it is empty.
    EXPECT_EQ(f.logSayisi(), 2);
    EXPECT_EQ(f.islem.gecmis().SearchHistory().back().Hizli, QStringLiteral("6305"));
    EXPECT_TRUE(f.islem.gecmis().SearchHistory()[19].Hizli.isEmpty());
}

TEST(AramaIslemiLogic, OpportunityButtonSearchesGroupEOnce) {
    AramaFixture f;
    f.ekran.k.hizliArama = QStringLiteral("6204");
    // The current quick text is cleared before the search, so only group E is sent. The screen's
    // group code is emptied afterwards, while the history keeps E.
    f.islem.FirsatUrunleriniGetir();
    EXPECT_EQ(sonArama().degerler.value(QStringLiteral("METIN")).toString(), QString());  // Temizle ran first
    EXPECT_TRUE(f.ekran.k.grupKodu.isEmpty());
    EXPECT_EQ(f.islem.gecmis().SearchHistory().back().GrupKodu, QStringLiteral("E"));
}

TEST(AramaIslemiLogic, ViewToggleSwitchesProcedureAndPictureColumn) {
    AramaFixture f;
    f.islem.GorunumDegistir();  // no criterion: only the message
    // Without a criterion the tag stays 0 and the view does not change.
    EXPECT_EQ(f.islem.gorunumTag(), 0);
    EXPECT_EQ(f.prompter.kayitlar.size(), 1);

    f.ekran.k.hizliArama = QStringLiteral("6204");
    // The first toggle switches to ap_ListeNew with a 200-wide STOK_IMG picture column and sets
    // tag 1; the second goes back to ap_Liste with a 42-wide IMG column.
    f.islem.GorunumDegistir();
    EXPECT_EQ(sonArama().prosedur, QStringLiteral("ap_ListeNew"));
    EXPECT_EQ(f.ekran.gorunum.resimAlani, QStringLiteral("STOK_IMG"));
    EXPECT_EQ(f.ekran.gorunum.resimGenisligi, 200);
    EXPECT_EQ(f.ekran.gorunum.butonBasligi, QStringLiteral("Liste Görünüm"));
    EXPECT_EQ(f.islem.gorunumTag(), 1);

    f.islem.GorunumDegistir();
    EXPECT_EQ(sonArama().prosedur, QStringLiteral("ap_Liste"));
    EXPECT_EQ(f.ekran.gorunum.resimAlani, QStringLiteral("IMG"));
    EXPECT_EQ(f.ekran.gorunum.resimGenisligi, 42);
    EXPECT_EQ(f.ekran.gorunum.butonBasligi, QStringLiteral("Katalog Görünüm"));
}

TEST(AramaIslemiLogic, TemizleAndHistoryStep) {
    AramaFixture f;
    for (const char* metin : {"6204", "6305"}) {
        f.ekran.k.hizliArama = QString::fromLatin1(metin);
        ASSERT_TRUE(f.islem.Bul());
    }
    // Temizle empties the criteria and closes the result; Onceki then restores the searches newest
    // first.
    f.islem.Temizle();
    EXPECT_TRUE(f.ekran.k.hizliArama.isEmpty());
    EXPECT_EQ(f.ekran.sonucSatiri, -1);
    f.islem.Onceki();
    EXPECT_EQ(f.ekran.k.hizliArama, QStringLiteral("6305"));
    f.islem.Onceki();
    EXPECT_EQ(f.ekran.k.hizliArama, QStringLiteral("6204"));
}

// ---- Lists and the search log page

TEST(AramaListeleriLogic, SubCategoriesAskWithPercentAndLogPageSendsNullForNoCode) {
    AramaFixture f;
    // The sub-categories of A come back with % already appended to their values.
    const QList<DegerAciklama> alt = altKategoriler(*f.vt.db, QStringLiteral("A"));
    ASSERT_EQ(alt.size(), 1);
    EXPECT_EQ(alt[0].deger, QStringLiteral("A%"));
    EXPECT_EQ(alt[0].aciklama, QStringLiteral("Alt"));
    EXPECT_TRUE(aracModelleri(*f.vt.db, QString()).isEmpty());  // no make: cleared, nothing asked
    EXPECT_TRUE(tedarikciListesi(*f.vt.db).isEmpty());          // the statement runs on the real view
    // The supplier cards come in Turkish alphabetical order, each supplier once.
    f.vt.db->execute(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, MARKA) VALUES ('T1', 'ÖZROL'), "
                                    "('T2', 'OPAR'), ('T3', 'ÇELİK'), ('T4', 'CAN'), ('T5', 'ÖZROL'), "
                                    "('T6', ''), ('T7', NULL)"));
    // Each brand comes once, empty and NULL brands are left out, and the sort follows Turkish
    // rules, where C precedes Ç and O precedes Ö.
    EXPECT_EQ(tedarikciListesi(*f.vt.db), (QStringList{QStringLiteral("CAN"), QStringLiteral("ÇELİK"),
                                                       QStringLiteral("OPAR"), QStringLiteral("ÖZROL")}));

    // The default range runs from the first to the last day of the given date's year.
    const TarihAraligi aralik = varsayilanSorguAraligi(QDate(2026, 5, 9));
    EXPECT_EQ(aralik.baslangic, QDate(2026, 1, 1));
    EXPECT_EQ(aralik.bitis, QDate(2026, 12, 31));
    app::TProgramUser u = musteri();
    db::ResultSet rs = aramaSorgulama(*f.vt.db, u, aralik);
    // PLAKODU_TIPI reports how the representative code parameter arrived: null without a code, and
    // text once a code is set.
    EXPECT_EQ(rs.text(QStringLiteral("PLAKODU_TIPI")), QStringLiteral("null"));
    EXPECT_TRUE(rs.text(QStringLiteral("BAS")).startsWith(QStringLiteral("2026-01-01")));
    u.CariPlasiyerKodu = QStringLiteral("P9");
    EXPECT_EQ(aramaSorgulama(*f.vt.db, u, aralik).text(QStringLiteral("PLAKODU_TIPI")),
              QStringLiteral("text"));
}

}  // namespace
