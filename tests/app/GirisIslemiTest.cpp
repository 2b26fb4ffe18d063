/*
 * Tests the login window's close-request flow and the login values remembered in Ayarlar.ini.
 * GirisFixture builds a GirisIslemi over a temporary folder, a scripted prompter and a stub login
 * test. The stub logs each call into `olaylar` and returns `sonuc`, and the busy, local and
 * customer hooks log their calls there too. Each test sets a result code, calls kapatmaIstegi,
 * then checks the decision, the prompts, the GirisDurumu flags, the event order and what reached
 * the Giris section. The GirisHafizasi tests write or read that section directly, and use the
 * in-memory BellekKasasi when a credential store is involved.
 */
#include "app/GirisIslemi.h"
#include "app/IniFile.h"
#include "app/SettingsCipher.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QMap>

#include <stdexcept>

using app::GirisBilgileri;
using app::GirisDurumu;
using app::GirisHafizasi;
using app::GirisIslemi;
using app::GirisKarari;

namespace {

// Enciphered program key shared by every GirisHafizasi here; a password written under it reads
// back only under the same key, as the other-key check in
// TickedPasswordIsStoredUnreadableAndComesBack shows.
const QString kProgramKey = app::MetinKodla(QStringLiteral("Ordavia-Test-Anahtar"));

// The "<yok>" default lets a test tell a missing key apart from a key written with an empty value.
QString iniDegeri(const TempFolder& dir, const char* anahtar,
                  const QString& varsayilan = QStringLiteral("<yok>")) {
    return app::IniOku(dir.path(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"),
                       QString::fromLatin1(anahtar), varsayilan);
}

// ASSERT_TRUE inside a void helper returns from the helper only, so a failed write is fatal here
// but the calling test keeps running.
void iniYaz(const TempFolder& dir, const char* anahtar, const QString& deger) {
    ASSERT_TRUE(app::IniYaz(dir.path(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"),
                            QString::fromLatin1(anahtar), deger));
}

// A credential store in memory; `cevapVer` false behaves like a machine without one.
class BellekKasasi final : public app::SifreKasasi {
public:
    // Both a silent store and an absent key give nullopt, so callers cannot tell them apart.
    std::optional<QString> oku(const QString& anahtar) override {
        if (!cevapVer || !degerler.contains(anahtar))
            return std::nullopt;
        return degerler.value(anahtar);
    }
    // Refusing without storing is the signal that makes GirisHafizasi fall back to the file, as
    // CredentialStoreHoldsThePasswordWhenItAnswers checks after setting cevapVer false.
    bool yaz(const QString& anahtar, const QString& deger) override {
        if (!cevapVer)
            return false;
        degerler.insert(anahtar, deger);
        return true;
    }
    // Removal ignores cevapVer, so unticking clears the map even from a silent store.
    void sil(const QString& anahtar) override { degerler.remove(anahtar); }

    bool cevapVer = true;
    QMap<QString, QString> degerler;
};

// The login window's close algorithm with a scripted login test.
struct GirisFixture {
    // Members are built in declaration order, so hafiza can use dir.path() and islem can bind
    // prompter, hafiza and durum. The callbacks reach olaylar, sonuc and testIcinde only after
    // construction. kur() runs last, after the hooks are set. Defaults are login mode 1 and
    // terminal 3.
    explicit GirisFixture(int girisSekli = 1, int terminal = 3)
        : hafiza(dir.path(), kProgramKey, nullptr),
          islem(
              prompter, [this](const QString& k, const QString& s, int m) { return testCalisti(k, s, m); },
              hafiza, durum, girisSekli, terminal) {
        islem.mesgulGoster = [this] { olaylar << QStringLiteral("goster"); };
        islem.mesgulGizle = [this] { olaylar << QStringLiteral("gizle"); };
        islem.localBaglanti = [this](bool l) {
            olaylar << (l ? QStringLiteral("local:1") : QStringLiteral("local:0"));
        };
        islem.musteriYukle = [this](const QString& kod) { olaylar << QStringLiteral("musteri:") + kod; };
        islem.kur();
    }

    // Logs e.g. "test:120.01.001/1234/1" for kBayi in mode 1, then runs testIcinde, which may
    // re-enter kapatmaIstegi or throw, before returning the scripted result.
    int testCalisti(const QString& kod, const QString& sifre, int mod) {
        olaylar << QStringLiteral("test:%1/%2/%3").arg(kod, sifre).arg(mod);
        if (testIcinde)
            testIcinde();
        return sonuc;
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    GirisDurumu durum;
    GirisHafizasi hafiza;
    GirisIslemi islem;
    QStringList olaylar;
    // 0 is the result code that EveryResultCodeGivesItsMessageAndDecision treats as a successful
    // login.
    int sonuc = 0;
    std::function<void()> testIcinde;
};

// Shared credentials; a successful login writes this user code as bayi_kodu.
const GirisBilgileri kBayi{QStringLiteral("120.01.001"), QStringLiteral("1234"), false, false};

}  // namespace

TEST(GirisIslemi, EveryResultCodeGivesItsMessageAndDecision) {
    struct Case {
        int kod;
        const char* mesaj;  // nullptr: nothing shown
        GirisKarari karar;
    };
    // Codes 5 and -1 have no message and close, like 0, but only 0 sets girisYapildi. Code 7 keeps
    // the window open with focus on the password, and code 1 keeps it open without focus.
    const Case cases[] = {
        {0, nullptr, GirisKarari::Kapat},
        {1, "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...", GirisKarari::AcikKal},
        {2, "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın", GirisKarari::Kapat},
        {3,
         "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..",
         GirisKarari::Kapat},
        {6, "Bu kullanıcı kodu ile giriş yapamazsınız...", GirisKarari::Kapat},
        {7, "Şifreniz yanlış tekrar deneyiniz...", GirisKarari::SifreyeOdaklan},
        {8, "Terminal Ayarları bulunamadı...", GirisKarari::Kapat},
        {5, nullptr, GirisKarari::Kapat},
        {-1, nullptr, GirisKarari::Kapat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        // A fresh fixture per case keeps prompter records and the ini file from leaking between
        // codes.
        GirisFixture fx;
        fx.sonuc = c.kod;
        EXPECT_EQ(fx.islem.kapatmaIstegi(true, kBayi), c.karar);
        if (c.mesaj) {
            ASSERT_EQ(fx.prompter.kayitlar.size(), 1);
            EXPECT_EQ(fx.prompter.kayitlar[0].metin, QString::fromUtf8(c.mesaj));
            // Every message is shown with kind 1.
            EXPECT_EQ(fx.prompter.kayitlar[0].kind, 1);
        } else {
            EXPECT_TRUE(fx.prompter.kayitlar.isEmpty());
        }
        EXPECT_EQ(fx.durum.girisYapildi, c.kod == 0);
        // Busy window around the attempt, the local choice before the test, and the guard
        // rearmed so the user can try again.
        EXPECT_EQ(fx.olaylar.first(), QStringLiteral("goster"));
        EXPECT_EQ(fx.olaylar.last(), QStringLiteral("gizle"));
        EXPECT_TRUE(fx.islem.kurulu());
        // Only a successful login remembers the user code.
        EXPECT_EQ(iniDegeri(fx.dir, "bayi_kodu"), c.kod == 0 ? kBayi.kullaniciKodu : QStringLiteral("<yok>"));
    }
}

TEST(GirisIslemi, SuccessfulLoginLoadsTheCustomerAndRemembersCodeAndTerminal) {
    struct Case {
        int girisSekli;
        QString sifre;
        bool musteriYuklenir;
        bool ilkSifre;
    };
    // "ilk" marks a first password change in any login mode, and the match is exact, so "İLK" does
    // not. Mode 0 logs in without loading the customer.
    const Case cases[] = {
        {1, QStringLiteral("1234"), true, false},
        {1, QStringLiteral("ilk"), true, true},
        {0, QStringLiteral("ilk"), false, true},
        {1, QStringLiteral("İLK"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sifre.toStdString() + " mod " + std::to_string(c.girisSekli));
        GirisFixture fx(c.girisSekli, 3);
        GirisBilgileri b = kBayi;
        b.sifre = c.sifre;
        b.local = true;
        EXPECT_EQ(fx.islem.kapatmaIstegi(true, b), GirisKarari::Kapat);
        EXPECT_TRUE(fx.durum.girisYapildi);
        EXPECT_EQ(fx.durum.ilkSifreDegisimi, c.ilkSifre);
        EXPECT_EQ(fx.olaylar.contains(QStringLiteral("musteri:120.01.001")), c.musteriYuklenir);
        // The local choice must be reported before the login test runs.
        EXPECT_LT(fx.olaylar.indexOf(QStringLiteral("local:1")),
                  fx.olaylar.indexOf(QStringLiteral("test:120.01.001/%1/%2").arg(c.sifre).arg(c.girisSekli)));
        EXPECT_EQ(iniDegeri(fx.dir, "bayi_kodu"), QStringLiteral("120.01.001"));
        // "3" comes from the terminal passed to the fixture, not from the credentials.
        EXPECT_EQ(iniDegeri(fx.dir, "Terminal"), QStringLiteral("3"));
    }
}

// Cancelling only shows and hides the busy window and reports local off; no test event appears and
// girisYapildi is cleared.
TEST(GirisIslemi, CancelClearsTheFlagWithoutRunningTheLogin) {
    GirisFixture fx;
    fx.durum.girisYapildi = true;
    EXPECT_EQ(fx.islem.kapatmaIstegi(false, kBayi), GirisKarari::Kapat);
    EXPECT_FALSE(fx.durum.girisYapildi);
    EXPECT_EQ(fx.olaylar,
              (QStringList{QStringLiteral("goster"), QStringLiteral("local:0"), QStringLiteral("gizle")}));
}

TEST(GirisIslemi, CloseRequestsDuringARunOrBeforeShowingPassThrough) {
    GirisFixture fx;
    fx.sonuc = 7;
    int icIstekler = 0;
    // A close request made while the login test is running must pass straight through with Kapat
    // instead of starting a second login.
    fx.testIcinde = [&] {
        ++icIstekler;
        EXPECT_EQ(fx.islem.kapatmaIstegi(true, kBayi), GirisKarari::Kapat);
    };
    EXPECT_EQ(fx.islem.kapatmaIstegi(true, kBayi), GirisKarari::SifreyeOdaklan);
    EXPECT_EQ(icIstekler, 1);  // the inner request did not run the login again
    // The single message is the code-7 one from the outer request.
    EXPECT_EQ(fx.prompter.kayitlar.size(), 1);

    ScriptedPrompter prompter;
    GirisDurumu durum;
    const GirisHafizasi hafiza(fx.dir.path(), kProgramKey, nullptr);
    bool calisti = false;
    // Without kur() the same kind of object does not run the login test at all and just lets the
    // window close.
    GirisIslemi kurulmamis(
        prompter, [&](const QString&, const QString&, int) { return calisti = true, 0; }, hafiza, durum, 1,
        1);
    EXPECT_EQ(kurulmamis.kapatmaIstegi(true, kBayi), GirisKarari::Kapat);
    EXPECT_FALSE(calisti);
}

TEST(GirisIslemi, AnErrorInTheLoginTestLeavesTheWindowUsable) {
    GirisFixture fx;
    // The exception propagates to the caller, yet the busy window is hidden, the guard stays armed
    // and no login is recorded.
    fx.testIcinde = [] { throw std::invalid_argument("Port okunamadı"); };
    EXPECT_THROW(fx.islem.kapatmaIstegi(true, kBayi), std::invalid_argument);
    EXPECT_TRUE(fx.islem.kurulu());
    EXPECT_EQ(fx.olaylar.last(), QStringLiteral("gizle"));
    EXPECT_FALSE(fx.durum.girisYapildi);
}

TEST(GirisIslemi, NewerVersionRunsTheWizardInsteadOfTheLogin) {
    GirisFixture fx;
    bool sihirbaz = false;
    // When a newer version is reported, the update wizard runs and the login test is skipped
    // entirely.
    fx.islem.yeniSurumVar = [] { return true; };
    fx.islem.guncellemeSihirbazi = [&] { sihirbaz = true; };
    EXPECT_EQ(fx.islem.kapatmaIstegi(true, kBayi), GirisKarari::Kapat);
    EXPECT_TRUE(sihirbaz);
    EXPECT_FALSE(fx.durum.girisYapildi);
    EXPECT_FALSE(fx.olaylar.join(u' ').contains(QStringLiteral("test:")));
}

// ---- Remembered values

TEST(GirisHafizasi, CheckBoxesReadTheWayTheyWereAlwaysWritten) {
    struct Case {
        const char* metin;  // nullptr: key missing
        bool beklenen;
    };
    // Only "-1", "1", "True" and "true" read as ticked; an empty value, any other word or a
    // missing key reads as unticked. bayi_kodu is read either way.
    const Case cases[] = {{"-1", true},     {"0", false}, {"1", true},     {"True", true},  {"true", true},
                          {"False", false}, {"", false},  {"evet", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metin ? c.metin : "(yok)");
        TempFolder dir;
        iniYaz(dir, "bayi_kodu", QStringLiteral("P01"));
        if (c.metin) {
            iniYaz(dir, "local", QString::fromUtf8(c.metin));
            iniYaz(dir, "PassChk", QString::fromUtf8(c.metin));
        }
        const app::HatirlananGiris h = GirisHafizasi(dir.path(), kProgramKey, nullptr).oku();
        EXPECT_EQ(h.local, c.beklenen);
        EXPECT_EQ(h.sifreHatirla, c.beklenen);
        EXPECT_EQ(h.kullaniciKodu, QStringLiteral("P01"));
    }
}

TEST(GirisHafizasi, TickedPasswordIsStoredUnreadableAndComesBack) {
    const QString sifre = QStringLiteral("Şifre'ğü1");
    TempFolder dir;
    const GirisHafizasi hafiza(dir.path(), kProgramKey, nullptr);
    // Ticking both boxes writes them as "-1", and the password is written in a form that neither
    // contains the plain text nor decodes with MetinCoz alone.
    hafiza.kapanis(true, true, sifre);

    EXPECT_EQ(iniDegeri(dir, "local"), QStringLiteral("-1"));
    EXPECT_EQ(iniDegeri(dir, "PassChk"), QStringLiteral("-1"));
    const QString kayit = iniDegeri(dir, "Pass");
    EXPECT_FALSE(kayit.isEmpty());
    EXPECT_FALSE(kayit.contains(sifre));
    EXPECT_NE(app::MetinCoz(kayit), sifre);
    EXPECT_EQ(hafiza.oku().sifre, sifre);

    // The same file under another program key (another installation's copy) gives nothing.
    EXPECT_TRUE(
        GirisHafizasi(dir.path(), app::MetinKodla(QStringLiteral("baska")), nullptr).oku().sifre.isEmpty());
}

TEST(GirisHafizasi, CredentialStoreHoldsThePasswordWhenItAnswers) {
    TempFolder dir;
    BellekKasasi kasa;
    const GirisHafizasi hafiza(dir.path(), kProgramKey, &kasa);
    hafiza.kapanis(false, true, QStringLiteral("gizli"));
    // With an answering store, Pass holds only the kKasaIsareti marker, and the password itself
    // lives in the store; local unticked is written as "0".
    EXPECT_EQ(iniDegeri(dir, "Pass"), QString::fromLatin1(GirisHafizasi::kKasaIsareti));
    EXPECT_EQ(iniDegeri(dir, "local"), QStringLiteral("0"));
    ASSERT_EQ(kasa.degerler.size(), 1);
    EXPECT_EQ(kasa.degerler.first(), QStringLiteral("gizli"));
    EXPECT_EQ(hafiza.oku().sifre, QStringLiteral("gizli"));

    // A store that stops answering falls back to the enciphered value in the file.
    kasa.cevapVer = false;
    hafiza.kapanis(false, true, QStringLiteral("yeni"));
    // After the store refuses, the password goes into the file as kSifreliOnEk-prefixed text, and
    // oku still returns it.
    EXPECT_TRUE(iniDegeri(dir, "Pass").startsWith(GirisHafizasi::kSifreliOnEk));
    EXPECT_EQ(hafiza.oku().sifre, QStringLiteral("yeni"));
}

TEST(GirisHafizasi, UntickedEmptiesAPasswordStoredBefore) {
    TempFolder dir;
    BellekKasasi kasa;
    const GirisHafizasi hafiza(dir.path(), kProgramKey, &kasa);
    hafiza.kapanis(false, true, QStringLiteral("1234"));
    // Unticking empties Pass and removes the store entry, so nothing can be read back.
    hafiza.kapanis(false, false, QStringLiteral("1234"));
    EXPECT_EQ(iniDegeri(dir, "PassChk"), QStringLiteral("0"));
    EXPECT_EQ(iniDegeri(dir, "Pass"), QString());
    EXPECT_TRUE(kasa.degerler.isEmpty());
    EXPECT_TRUE(hafiza.oku().sifre.isEmpty());
}

TEST(GirisHafizasi, PasswordOfAnOlderBuildStillReads) {
    TempFolder dir;
    iniYaz(dir, "PassChk", QStringLiteral("-1"));
    // Values written as plain MetinKodla output, without the prefix or marker, still decode when
    // PassChk is ticked.
    iniYaz(dir, "Pass", app::MetinKodla(QStringLiteral("1234")));
    EXPECT_EQ(GirisHafizasi(dir.path(), kProgramKey, nullptr).oku().sifre, QStringLiteral("1234"));

    // Unticked: whatever is stored stays out of the box.
    iniYaz(dir, "PassChk", QStringLiteral("0"));
    // An unticked PassChk hides even a readable stored value.
    EXPECT_TRUE(GirisHafizasi(dir.path(), kProgramKey, nullptr).oku().sifre.isEmpty());
}
