/*
 * Exercises the data module's login, terminal rights, connection check and presence channel
 * against a demo installation written into a temporary folder with an embedded company database.
 * `Kurulum` writes the installation and seeds the customer, representative and terminal rows.
 * `Modul` builds `TDataListeModul` over its own `TProperties` and `TProgramUser` and wraps the
 * connection factory so that the settings of the last opened connection are kept in `acilan`. Each
 * test logs in through `giris` and then checks the filled user record, the captured connection
 * settings, the module's connection state, or what a local `VarlikSunucusu` receives. The last
 * tests check which database class each engine's connection producers build, and that the
 * workstation identity texts are stable.
 */
#include "app/IniFile.h"
#include "app/ProgramVersion.h"
#include "app/SettingsCipher.h"
#include "app/TDataListeModul.h"
#include "app/WorkstationIdentity.h"
#include "db/DbError.h"
#include "db/OdbcDatabase.h"
#include "embedded/EmbeddedDatabase.h"
#include "program/Baglantilar.h"
#include "program/demo/DemoInstallation.h"
#include "support/TempDir.h"
#include "support/VarlikSunucusu.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <optional>
#include <stdexcept>

using app::TDataListeModul;

namespace {

// Gives the uppercase hex MD5 that the seeded password columns hold. The login accepting "1234"
// against these values shows that the module hashes the typed password into the same form.
QString md5(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toUpper();
}

// Records what the user would have been told.
class KayitliPrompter final : public app::Prompter {
public:
    // One warning as the module passed it: the text and its kind number.
    struct Mesaj {
        QString text;
        int kind;
    };
    // When `olay` is set, it also appends "uyari" to that shared list, so a test can see the
    // warning's place among other events such as the session-end callback.
    void UyariGoster(const QString& text, int kind) override {
        mesajlar.push_back({text, kind});
        if (olay)
            olay->append(QStringLiteral("uyari"));
    }
    // Any confirmation the module asks for is answered no.
    bool SorguOnay(const QString&) override { return false; }
    void PopupMessage(const QString&, const QString&) override {}

    std::vector<Mesaj> mesajlar;
    // Not owned; it stays null unless a test points it at a list that outlives the prompter.
    QStringList* olay = nullptr;
};

// The database behind the module, with an open that can be made to fail, as a lost server does.
class KesilebilenDatabase final : public db::Database {
public:
    // `kesik` is read on every `open`, so a test can log in normally and then set the flag to make
    // the next reopen fail.
    KesilebilenDatabase(std::unique_ptr<db::Database> ic, bool* kesik)
        : m_ic(std::move(ic)), m_kesik(kesik) {}
    // While the flag is set, this throws the driver text a lost server gives, before the wrapped
    // database is touched.
    void open() override {
        if (*m_kesik)
            throw db::DbError(QStringLiteral("[DBNETLIB]SQL Server does not exist or access denied."),
                              QStringLiteral("open"));
        m_ic->open();
    }
    // Every call other than `open` goes straight to the wrapped database, so queries on an already
    // open connection are unaffected by the flag.
    void close() override { m_ic->close(); }
    bool isOpen() const override { return m_ic->isOpen(); }
    db::ResultSet query(const QString& sql, const db::Params& p, int t) override {
        return m_ic->query(sql, p, t);
    }
    int execute(const QString& sql, const db::Params& p, int t) override { return m_ic->execute(sql, p, t); }
    db::ResultSet callProcedure(db::ProcedureCall& c, int t) override { return m_ic->callProcedure(c, t); }
    bool beginTransaction() override { return m_ic->beginTransaction(); }
    void commit() override { m_ic->commit(); }
    void rollback() override { m_ic->rollback(); }
    bool inTransaction() const override { return m_ic->inTransaction(); }

private:
    std::unique_ptr<db::Database> m_ic;
    // Not owned; the flag must outlive this database.
    bool* m_kesik;
};

// "şş1" in the Windows Turkish code page.
const QByteArray kTurkceSifreBaytlari(
    "\xFE\xFE"
    "1");

// A demo workstation folder (Ayarlar.ini with host 127.0.0.1 and port 1433, Kurulum.ini with the
// database credentials) and a company file holding only the users the tests log in with.
struct Kurulum {
    // Holds the installation files and the company file for the fixture's whole lifetime; the
    // tests reach both through `dir.file`.
    TempFolder dir;
    app::KurulumKimligi kimlik;

    // Writes the demo installation for the chosen workstation kind, then reads the identity back
    // from disk. The seeding below and every `Modul` take their file paths, user code, terminal
    // and program key from that identity.
    explicit Kurulum(app::DemoWorkstation istasyon = app::DemoWorkstation::Customer) {
        const app::DemoKurulumSonucu yazildi =
            app::writeDemoInstallation(dir.path(), istasyon, QStringLiteral("."));
        EXPECT_TRUE(yazildi.ok) << yazildi.hata.toStdString();
        kimlik = *app::Installation(dir.path()).readIdentity().kimlik;

        // Opens the company and ERP files directly to seed rows before any module opens them.
        embedded::EmbeddedDatabase d({kimlik.sirketDosyasi, kimlik.netsisDosyasi});
        d.open();
        db::Database& n = d.native();
        // 120.01.001 is the active customer in state B with password 1234 and the code-page
        // password in sifre3. 120.01.003 has an empty state and IS_AKTIF 0, which the login
        // procedure refuses in `ResultCodes`.
        n.execute(
            QStringLiteral(
                "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_DURUMU, PLASIYER_KODU, IS_KARGOLIMIT, BYEDEK, "
                "IADEYETKI, IS_AKTIF, sifre1, sifre3) VALUES "
                "('120.01.001', 'B', 'P01', 1, 1, 'MUSTERI', 1, :H1234, :HTR), "
                "('120.01.003', '', 'P01', 0, 0, NULL, 0, :H1234, NULL)"),
            {{QStringLiteral("H1234"), md5("1234")}, {QStringLiteral("HTR"), md5(kTurkceSifreBaytlari)}});
        // P01 logs in with 1234. Its ERP password is stored through `MetinKodla`, so the login
        // must decode it back to "Gizli.42". PLSKISIT holds an SQL restriction whose doubled
        // quotes are the SQL escape for one quote.
        n.execute(
            QStringLiteral("INSERT INTO TB_PLASIYER (PLASIYER_GIRIS_KODU, PLASIYER_KODU, sifre, "
                           "KULLANICITIPI, NETSISADI, "
                           "NETSISFIFRE, PLSKISIT, ISK_ISACTIVE, ISKKISIT_ISACTIVE, BYEDEK, SIPARIS_MESSAGE, "
                           "POS_MESSAGE, "
                           "ISOZELFIYAT, IADEYETKI) VALUES ('P01', 'PK1', :H, 2, 'NETSISKULLANICI', :NS, "
                           "'AND PLASIYER_KODU=''PK1''', 1, 1, 1, 1, 1, 1, 'PLASIYER')"),
            {{QStringLiteral("H"), md5("1234")},
             {QStringLiteral("NS"), app::MetinKodla(QStringLiteral("Gizli.42"))}});
        // Customer 120.01.001 has terminals 1, 2 and 3, and only terminal 1 denies ordering,
        // searching and movement viewing. 120.01.003 has terminal 1 only. P01 has one
        // representative row, on terminal 3. A terminal such as 7 or 9 has no row at all.
        n.execute(QStringLiteral(
            "INSERT INTO TB_TERMINAL (KULLANICI_KODU, ISPLASIYER, TERMINAL_NO, SIPARIS_GECME, ARAMA_YAPSIN, "
            "HAREKET_GORME, POS_KULLANIM, MIKTAR_GOSTERME) VALUES "
            "('120.01.001', 0, 1, 0, 0, 0, 1, 1), ('120.01.001', 0, 2, 1, 1, 1, 1, 0), "
            "('120.01.001', 0, 3, 1, 1, 1, 1, 0), ('120.01.003', 0, 1, 1, 1, 1, 1, 0), ('P01', 1, 3, 1, 1, "
            "1, 1, 0)"));
    }

    // Stores the value encoded with the installation's program key under [Connect] in Ayarlar.ini,
    // so the module reads it as it reads real settings. The `ASSERT` inside leaves only this
    // helper on failure, not the calling test.
    void ayarYaz(const char* key, const QString& duz) const {
        ASSERT_TRUE(app::IniYaz(dir.path(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"),
                                QLatin1String(key),
                                app::AyarKodla(duz, kimlik.programKey, app::AyarTuru::Ini)));
    }
};

// The company connection the program makes for the installation.
app::DatabaseFactory sirketBaglantisi(const app::KurulumKimligi& kimlik) {
    // Takes the company producer of the installation's connections, which builds an embedded or
    // SQL Server connection depending on the identity's engine.
    return program::kurulumBaglantilari(kimlik).sirket;
}

// The module with its settings and user record, set up as the login window leaves them.
struct Modul {
    // Declared before `modul` so they are built before it and destroyed after it. Tests that
    // change `properties` or `user` after construction see the module act on the change, so the
    // module works on these objects.
    app::TProperties properties;
    app::TProgramUser user;
    std::unique_ptr<TDataListeModul> modul;

    // The values the last connection was opened with.
    db::ConnectionSettings acilan;

    // When no factory is given, the installation's own company connection is used.
    explicit Modul(const Kurulum& k, std::optional<app::DatabaseFactory> factory = std::nullopt)
        : properties(app::Installation(k.dir.path()), k.kimlik) {
        // Copies the user code and terminal from the identity, as the login window leaves them
        // before the login call.
        user.KullaniciKodu = k.kimlik.kullaniciKodu;
        user.TerninalNo = k.kimlik.terminalNo;
        app::DatabaseFactory ic = factory ? *factory : sirketBaglantisi(k.kimlik);
        modul = std::make_unique<TDataListeModul>(
            properties, user, app::BaglantiUretici{[this, ic](const db::ConnectionSettings& s) {
                acilan = s;
                return ic(s);
            }});
    }
    // `girisSekli` defaults to 1, which the customer tests use; the representative test passes 0.
    int giris(const QString& kod, const QString& sifre, int girisSekli = 1) {
        return modul->KullaniciGirisTest(kod, sifre, girisSekli);
    }
};

}  // namespace

TEST(KullaniciGirisTest, CustomerLoginFillsTheUserAndOpensTheNamedConnection) {
    Kurulum k;
    Modul m(k);
    // A value left from before must be cleared by a customer login; `PlasiyerKodu` is checked to
    // be empty below.
    m.user.PlasiyerKodu = QStringLiteral("eski");
    ASSERT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisKabul);

    const app::TProgramUser& u = m.user;
    EXPECT_EQ(u.KullaniciTipi, 0);
    EXPECT_EQ(u.Durumu, QStringLiteral("B"));
    EXPECT_EQ(u.Plasiyermi, QStringLiteral("H"));
    EXPECT_TRUE(u.PlasiyerKodu.isEmpty());
    EXPECT_EQ(u.CariPlasiyerKodu, QStringLiteral("P01"));
    EXPECT_TRUE(u.KargoLimitAktif);
    EXPECT_TRUE(u.bYedek);
    EXPECT_EQ(u.IadeYetki, QStringLiteral("MUSTERI"));
    EXPECT_FALSE(u.CepIsk);
    EXPECT_EQ(u.TerninalNo, 1);
    EXPECT_TRUE(u.PlasiyerCariKisit.isEmpty());

    EXPECT_EQ(m.properties.KDatabase, QStringLiteral("BELMORA"));
    // The application name is the user code, ".t" and the terminal, ".v" and the program version,
    // for example "120.01.001.t1.v" followed by the version.
    const QString appName = QStringLiteral("120.01.001.t1.v") + app::programVersion();
    // Host and port come from the demo Ayarlar.ini, and the catalog comes from the installation
    // settings, which also fill `KDatabase`.
    EXPECT_EQ(
        db::buildConnectionString(m.acilan),
        QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=ordavia;"
                       "Initial Catalog=BELMORA;Data Source=127.0.0.1,1433;Password=demo;Application Name=") +
            appName);
    ASSERT_TRUE(m.modul->bagliMi());
    // The embedded connection shows the user on line under that name.
    const db::ResultSet oturum = m.modul->dbSirket()->query(QStringLiteral("SELECT * FROM TB_OTURUM"));
    ASSERT_EQ(oturum.rowCount(), 1);
    EXPECT_EQ(oturum.text(QStringLiteral("KULLANICI_KODU")), QStringLiteral("120.01.001"));
    EXPECT_EQ(oturum.text(QStringLiteral("UVERSIYON")), app::programVersion());
}

// P01 is asked for on terminal 3, and the login then sets the user's terminal to 1.
// `PlasiyerCariKisit` starts with an unrelated line and ends with only the row's restriction, so
// the login replaces the list rather than adding to it, and a second login does not add the
// restriction again.
TEST(KullaniciGirisTest, RepresentativeLoginFillsTheUser) {
    Kurulum k(app::DemoWorkstation::Representative);
    Modul m(k);
    m.user.TerninalNo = 3;  // the procedure is asked for this terminal; the user then works on 1
    m.user.PlasiyerCariKisit << QStringLiteral("AND 1=1");
    // A retried login (the first attempt already filled the list) must not repeat the line.
    ASSERT_EQ(m.giris(QStringLiteral("P01"), QStringLiteral("1234"), 0), app::GirisKabul);
    // Set back to 3 because the first login changed it to 1; the second attempt must ask for the
    // same terminal.
    m.user.TerninalNo = 3;
    ASSERT_EQ(m.giris(QStringLiteral("P01"), QStringLiteral("1234"), 0), app::GirisKabul);

    const app::TProgramUser& u = m.user;
    EXPECT_EQ(u.TicarisetUser, QStringLiteral("NETSISKULLANICI"));
    EXPECT_EQ(u.TicarisetPassword, QStringLiteral("Gizli.42"));
    EXPECT_EQ(u.Plasiyermi, QStringLiteral("E"));
    EXPECT_EQ(u.PlasiyerKodu, QStringLiteral("P01"));
    EXPECT_EQ(u.TerninalNo, 1);
    EXPECT_EQ(u.KullaniciTipi, 2);
    // The doubled quotes stored in PLSKISIT come back as single quotes.
    EXPECT_EQ(u.PlasiyerCariKisit, (QStringList{QStringLiteral("AND PLASIYER_KODU='PK1'")}));
    EXPECT_EQ(u.CariPlasiyerKodu, QStringLiteral("PK1"));
    EXPECT_TRUE(u.CepIsk);
    EXPECT_TRUE(u.CepIskKisit);
    EXPECT_TRUE(u.bYedek);
    EXPECT_TRUE(u.SiparisMessage);
    EXPECT_TRUE(u.PosMessage);
    EXPECT_TRUE(u.IsOzelFiyat);
    EXPECT_EQ(u.IadeYetki, QStringLiteral("PLASIYER"));
    EXPECT_TRUE(u.SiparisGecebilme);
    // The connection is named after the terminal that was asked for (3), not the 1 the user ends
    // on.
    EXPECT_EQ(m.acilan.applicationName, QStringLiteral("P01.t3.v") + app::programVersion());
}

// Each case uses a fresh module on the shared installation. Example: typing 120.01.002 when
// 120.01.001 is registered returns 6 and opens no connection. A registered code in different
// letter case is also refused with 6, so codes are compared case-sensitively. The passive customer
// also gets 6, but only after the connection was opened.
TEST(KullaniciGirisTest, ResultCodes) {
    struct Case {
        const char* name;
        QString kayitli;  // the installation's registered code
        QString yazilan;
        QString sifre;
        int terminal;
        int beklenen;
        bool acik;  // the connection is open afterwards
    };
    const QString c1 = QStringLiteral("120.01.001");
    const Case cases[] = {
        {"Turkish password hashed from its code-page bytes", c1, c1, QStringLiteral("şş1"), 3, 0, true},
        {"typed code is not the registered one", c1, QStringLiteral("120.01.002"), QStringLiteral("1234"), 1,
         6, false},
        {"registered code in another letter case", QStringLiteral("P01"), QStringLiteral("p01"),
         QStringLiteral("1234"), 1, 6, false},
        {"procedure refuses a passive customer", QStringLiteral("120.01.003"), QStringLiteral("120.01.003"),
         QStringLiteral("1234"), 1, 6, true},
        {"terminal without a password", c1, c1, QStringLiteral("1234"), 2, 2, true},
        {"unknown terminal", c1, c1, QStringLiteral("1234"), 7, 8, true},
    };
    // One installation serves all cases because no case changes the seeded rows.
    Kurulum k;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modul m(k);
        m.user.KullaniciKodu = c.kayitli;
        m.user.TerninalNo = c.terminal;
        EXPECT_EQ(m.giris(c.yazilan, c.sifre), c.beklenen);
        EXPECT_EQ(m.modul->bagliMi(), c.acik);
    }
}

// A wrong password still fills the user fields from the account row before `GirisSifreYanlis` is
// returned. The retry on the same module then succeeds, so a failed attempt leaves the module
// ready for another one.
TEST(KullaniciGirisTest, WrongPasswordStillFillsTheUserFields) {
    Kurulum k;
    Modul m(k);
    EXPECT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("yanlis")), app::GirisSifreYanlis);
    EXPECT_EQ(m.user.Durumu, QStringLiteral("B"));
    EXPECT_EQ(m.user.Plasiyermi, QStringLiteral("H"));
    EXPECT_EQ(m.user.CariPlasiyerKodu, QStringLiteral("P01"));
    EXPECT_TRUE(m.user.KargoLimitAktif);
    // The user retries on the same module; the connection is made afresh and accepts him.
    EXPECT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisKabul);
}

// Each way of failing to open, whether a missing file, a file that is no database, or a factory
// that throws, gives `GirisBaglantiYok`. The module is left unconnected and `Plasiyermi` stays
// empty, so the user record is not filled.
TEST(KullaniciGirisTest, OpenFailureGivesOne) {
    Kurulum k;
    struct Case {
        const char* name;
        std::function<app::DatabaseFactory()> factory;
    };
    const Case cases[] = {
        {"missing company file",
         [&] {
             app::KurulumKimligi kimlik = k.kimlik;
             kimlik.sirketDosyasi = k.dir.file(QStringLiteral("Yok.db"));
             return sirketBaglantisi(kimlik);
         }},
        {"company file that is no database",
         [&] {
             app::KurulumKimligi kimlik = k.kimlik;
             kimlik.sirketDosyasi = k.dir.file(QStringLiteral("Bozuk.db"));
             // 4096 bytes of 'x' make a file that exists but cannot be opened as a database.
             QFile f(kimlik.sirketDosyasi);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
             return sirketBaglantisi(kimlik);
         }},
        {"factory that throws",
         [] {
             // Even a plain `std::runtime_error` from the factory becomes a login result rather
             // than escaping the call.
             return app::DatabaseFactory([](const db::ConnectionSettings&) -> std::unique_ptr<db::Database> {
                 throw std::runtime_error("sürücü yok");
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modul m(k, c.factory());
        EXPECT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisBaglantiYok);
        EXPECT_FALSE(m.modul->bagliMi());
        EXPECT_TRUE(m.user.Plasiyermi.isEmpty());
    }
    // Trying to open the missing company file must not create it.
    EXPECT_FALSE(QFile::exists(k.dir.file(QStringLiteral("Yok.db"))));
}

// While `TezgoHost` is set, the port is not checked, so even a port nobody listens on lets the
// login through. With `TezgoHost` cleared, that port gives `GirisPortKapali`, and the port of a
// live listener lets the login through.
TEST(KullaniciGirisTest, ServiceHostPortIsCheckedOnlyWhenNotMakerHosted) {
    Kurulum k;
    QTcpServer dinleyen;
    // The listener only has to exist; the connection attempt succeeds through the listen backlog
    // without a `nextPendingConnection` call.
    ASSERT_TRUE(dinleyen.listen(QHostAddress::LocalHost));

    k.ayarYaz("Port", QString::number(VarlikSunucusu::kapaliPort()));
    {
        Modul m(k);
        EXPECT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisKabul);
        m.properties.TezgoHost = false;
        EXPECT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisPortKapali);
    }
    k.ayarYaz("Port", QString::number(dinleyen.serverPort()));
    {
        Modul m(k);
        m.properties.TezgoHost = false;
        EXPECT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisKabul);
    }
    // A port that is no number is the caller's error, not a login result.
    k.ayarYaz("Port", QStringLiteral("on bin"));
    Modul m(k);
    // The text is stored as the port value and makes the login throw `std::invalid_argument`.
    EXPECT_THROW(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), std::invalid_argument);
}

// Terminal 1 of 120.01.001 denies ordering and searching, which clears `SiparisGecebilme` and
// `Aramayapsin`. `izin` reads the row's columns regardless of letter case (pos_kullanim is found)
// and gives false for a column the row lacks. For terminal 9 there is no row, so both flags are
// set and `izin` allows any column.
TEST(YetkiYukle, AppliesTheTerminalRowOrLeavesFullRights) {
    Kurulum k;
    Modul m(k);
    ASSERT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisKabul);

    const app::YetkiSatiri y = m.modul->YetkiYukle(QStringLiteral("120.01.001"), 1);
    EXPECT_FALSE(m.user.SiparisGecebilme);
    EXPECT_FALSE(m.user.Aramayapsin);
    EXPECT_TRUE(y.satirVar());
    EXPECT_FALSE(y.izin(QStringLiteral("HAREKET_GORME")));
    EXPECT_TRUE(y.izin(QStringLiteral("pos_kullanim")));
    EXPECT_TRUE(y.izin(QStringLiteral("MIKTAR_GOSTERME")));
    EXPECT_FALSE(y.izin(QStringLiteral("NO_SUCH_COLUMN")));

    // No row for the terminal: everything allowed.
    const app::YetkiSatiri bos = m.modul->YetkiYukle(QStringLiteral("120.01.001"), 9);
    EXPECT_TRUE(m.user.SiparisGecebilme);
    EXPECT_TRUE(m.user.Aramayapsin);
    EXPECT_FALSE(bos.satirVar());
    EXPECT_TRUE(bos.izin(QStringLiteral("HAREKET_GORME")));
}

// While the connection can be reopened, `BaglantiKontrol` returns true with no warning and no
// callback. Once opening fails, it returns false, shows one kind 1 warning, and only then calls
// the session-end callback, leaving the module unconnected.
TEST(BaglantiKontrol, ReopensOrTellsTheUserAndEndsTheSession) {
    Kurulum k;
    bool kesik = false;
    const app::DatabaseFactory gercek = sirketBaglantisi(k.kimlik);
    // Every connection the module opens, including the reopen inside `BaglantiKontrol`, is wrapped
    // so that the flag reaches it.
    Modul m(k, app::DatabaseFactory([&](const db::ConnectionSettings& s) -> std::unique_ptr<db::Database> {
                return std::make_unique<KesilebilenDatabase>(gercek(s), &kesik);
            }));
    ASSERT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisKabul);

    QStringList olay;
    KayitliPrompter prompter;
    prompter.olay = &olay;
    const auto bitti = [&] { olay << QStringLiteral("kapat"); };

    EXPECT_TRUE(m.modul->BaglantiKontrol(prompter, bitti));
    EXPECT_TRUE(m.modul->bagliMi());
    EXPECT_TRUE(olay.isEmpty());

    kesik = true;
    EXPECT_FALSE(m.modul->BaglantiKontrol(prompter, bitti));
    ASSERT_EQ(prompter.mesajlar.size(), 1u);
    EXPECT_EQ(prompter.mesajlar[0].text,
              QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"));
    EXPECT_EQ(prompter.mesajlar[0].kind, 1);
    EXPECT_EQ(olay, (QStringList{QStringLiteral("uyari"), QStringLiteral("kapat")}));
    EXPECT_FALSE(m.modul->bagliMi());
}

// While `TezgoHost` is set, `BaglantiKontrol` leaves the presence channel down. After it is
// cleared, the same call connects the channel, and the service reads the announce line built from
// `CariKodu`, terminal 1 and the version. No warning is shown in either case.
TEST(BaglantiKontrol, ReconnectsThePresenceChannelWhenItIsDown) {
    Kurulum k;
    VarlikSunucusu servis;
    Modul m(k);
    // The presence port must be set before the channel is used, here even before login.
    m.modul->setVarlikPortu(servis.port());
    ASSERT_EQ(m.giris(QStringLiteral("120.01.001"), QStringLiteral("1234")), app::GirisKabul);
    m.user.CariKodu = QStringLiteral("120.01.001");
    KayitliPrompter prompter;

    // Maker-hosted installations have no presence channel.
    EXPECT_TRUE(m.modul->BaglantiKontrol(prompter, {}));
    EXPECT_FALSE(m.modul->varlikKanaliBagliMi());

    m.properties.TezgoHost = false;
    EXPECT_TRUE(m.modul->BaglantiKontrol(prompter, {}));
    EXPECT_TRUE(m.modul->varlikKanaliBagliMi());
    QTcpSocket* s = servis.baglantiBekle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(VarlikSunucusu::satirOku(*s), "120.01.001.t1.v" + app::programVersion().toLatin1() + "\r\n");
    EXPECT_TRUE(prompter.mesajlar.empty());
}

// `AppUserKontrol` announces a customer by `CariKodu` and a representative by `PlasiyerKodu`,
// choosing on `Plasiyermi`. The check timer has a 60000 ms interval and `AppUserKontrol` does not
// start it. The test shortens it to 20 ms, and a tick sends "PNG\r\n" on the open line. After the
// service aborts the socket, a later tick connects again and sends the announce line anew.
TEST(Presence, AnnouncesTheUserKeepsAliveAndReconnects) {
    Kurulum k;
    VarlikSunucusu servis;
    Modul m(k);
    m.modul->setVarlikPortu(servis.port());
    m.properties.TezgoHost = false;
    m.user.TerninalNo = 2;

    struct Case {
        const char* name;
        QString plasiyermi;
        QByteArray satir;
    };
    const QByteArray v = app::programVersion().toLatin1();
    m.user.CariKodu = QStringLiteral("120.01.001");
    m.user.PlasiyerKodu = QStringLiteral("P01");
    const Case cases[] = {
        {"customer", QStringLiteral("H"), "120.01.001.t2.v" + v + "\r\n"},
        {"representative", QStringLiteral("E"), "P01.t2.v" + v + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.user.Plasiyermi = c.plasiyermi;
        m.modul->AppUserKontrol();
        QTcpSocket* s = servis.baglantiBekle();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(VarlikSunucusu::satirOku(*s), c.satir);
    }

    // Keep-alive on the open line.
    m.user.Plasiyermi = QStringLiteral("H");
    m.modul->AppUserKontrol();
    QTcpSocket* s = servis.baglantiBekle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(VarlikSunucusu::satirOku(*s), "120.01.001.t2.v" + v + "\r\n");
    EXPECT_EQ(m.modul->tmrKontrol().interval(), 60000);
    EXPECT_FALSE(m.modul->tmrKontrol().isActive());
    m.modul->tmrKontrol().setInterval(20);
    m.modul->tmrKontrol().start();
    EXPECT_EQ(VarlikSunucusu::satirOku(*s), QByteArray("PNG\r\n"));

    // The service drops the client: a later tick connects again and announces the user anew.
    s->abort();
    QTcpSocket* yeni = servis.baglantiBekle();
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(VarlikSunucusu::satirOku(*yeni), "120.01.001.t2.v" + v + "\r\n");
    // Stopped so that no tick fires after the service and the module are gone.
    m.modul->tmrKontrol().stop();
}

// When the presence port is closed, `AppUserKontrol` shows nothing and throws nothing, and the
// channel stays down.
TEST(Presence, SilentWhenTheServiceIsUnreachable) {
    Kurulum k;
    Modul m(k);
    m.modul->setVarlikPortu(VarlikSunucusu::kapaliPort());
    m.properties.TezgoHost = false;
    m.user.CariKodu = QStringLiteral("120.01.001");
    m.modul->AppUserKontrol();
    EXPECT_FALSE(m.modul->varlikKanaliBagliMi());
}

// With the embedded engine, the company producer opens both files, the ERP producer opens only the
// ERP file, both carry the application name from the settings, and `kernel` returns an object.
// With SQL Server, both producers give ODBC connections holding the passed host and application
// name, and `kernel` throws `ErpHatasi` with the message that the connection component is not
// installed.
TEST(KurulumBaglantilari, EngineOfTheInstallation) {
    Kurulum k;
    db::ConnectionSettings s;
    s.host = QStringLiteral("sunucu");
    s.port = 2500;
    s.applicationName = QStringLiteral("120.01.001.t1.v1.0.0.0");

    const app::BaglantiUretici gomulu = program::kurulumBaglantilari(k.kimlik);
    const auto sirket = gomulu.sirket(s);
    auto* e = dynamic_cast<embedded::EmbeddedDatabase*>(sirket.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->files().companyFile, k.kimlik.sirketDosyasi);
    EXPECT_EQ(e->files().erpFile, k.kimlik.netsisDosyasi);
    EXPECT_EQ(e->files().applicationName, s.applicationName);
    const auto netsis = gomulu.netsis(s);
    auto* n = dynamic_cast<embedded::EmbeddedDatabase*>(netsis.get());
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->files().companyFile.isEmpty());
    EXPECT_EQ(n->files().erpFile, k.kimlik.netsisDosyasi);
    EXPECT_NE(gomulu.kernel(), nullptr);

    app::KurulumKimligi sql = k.kimlik;
    sql.motor = app::VeritabaniMotoru::SqlServer;
    const app::BaglantiUretici sunucu = program::kurulumBaglantilari(sql);
    for (const app::DatabaseFactory& uretici : {sunucu.sirket, sunucu.netsis}) {
        const auto d = uretici(s);
        auto* o = dynamic_cast<db::OdbcDatabase*>(d.get());
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->settings().host, QStringLiteral("sunucu"));
        EXPECT_EQ(o->settings().applicationName, s.applicationName);
    }
    // The ERP's automation library is not there to be reached from this workstation.
    try {
        sunucu.kernel();
        ADD_FAILURE() << "a kernel was made";
    } catch (const erp::ErpHatasi& h) {
        EXPECT_EQ(h.mesaj(), QStringLiteral("Bu iş istasyonunda Netsis bağlantı bileşeni kurulu değil."));
    }
}

// When the embedded ERP file is missing, both the ERP connection and `kernel` throw, and neither
// call creates the file.
TEST(KurulumBaglantilari, MissingEmbeddedFilesAreNotCreated) {
    Kurulum k;
    app::KurulumKimligi kimlik = k.kimlik;
    kimlik.netsisDosyasi = k.dir.file(QStringLiteral("YokNetsis.db"));
    const app::BaglantiUretici u = program::kurulumBaglantilari(kimlik);
    EXPECT_THROW(u.netsis(db::ConnectionSettings{}), db::DbError);
    EXPECT_THROW(u.kernel(), erp::ErpHatasi);
    EXPECT_FALSE(QFile::exists(kimlik.netsisDosyasi));
}

// Two calls must give the same non-empty disk, CPU and product ids.
TEST(IsIstasyonuKimligi, StableNonEmptyTexts) {
    const app::IsIstasyonuKimligi a = app::isIstasyonuKimligi();
    const app::IsIstasyonuKimligi b = app::isIstasyonuKimligi();
    EXPECT_FALSE(a.hddId.isEmpty());
    EXPECT_FALSE(a.cpuId.isEmpty());
    EXPECT_FALSE(a.productId.isEmpty());
    EXPECT_EQ(a.hddId, b.hddId);
    EXPECT_EQ(a.cpuId, b.cpuId);
    EXPECT_EQ(a.productId, b.productId);
}
