/*
 * Tests the embedded database's login procedures. They check the result code of ap_LoginKontrol
 * and the user columns it returns. They check that ap_LoginKontrol writes the workstation facts to
 * TB_TERMINAL only on an accepted login that is not a check. They also cover the terminal switches
 * of ap_CariYetkiGetir and the TB_OTURUM rows that named connections keep. Each test builds its
 * own Fixture, which opens a fresh file in a temporary folder and seeds customers, one
 * representative and their terminals, so no state passes between tests. The session test opens
 * more connections to the same file through Fixture::open.
 */
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// Upper-case hash written into every password column the fixture fills; cases pass it as is or
// lower-cased.
const QString kHash = QStringLiteral("81DC9BDB52D04DC20036DBD8313ED055");
// A hash that no row stores, used wherever a wrong password is wanted.
const QString kBaskaHash = QStringLiteral("00000000000000000000000000000000");

// Eight named parameters in the procedure's own order; login() binds all of them by name, so a
// call that left one out would not match this text.
const char* const kLoginSql =
    "EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID";

// One customer with passwords on terminals 1 and 3 (2 has a terminal but no password, 13 a terminal
// outside the password columns), a customer whose stored hash is lower case, a passive customer,
// a terminal whose customer does not exist, and one representative.
struct Fixture {
    // Declared before d, so the folder is built first and destroyed last, after the connection to
    // the file inside it has gone.
    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;

    // The default empty application name gives the fixture's own connection; the session test
    // expects that connection to leave TB_OTURUM empty.
    explicit Fixture(const QString& applicationName = {}) {
        d = open(applicationName);
        db::Database& n = d->native();
        // Customer 120.01.001 has passwords only in sifre1 and sifre3, 120.01.002 stores the hash
        // lower-cased through lower(:H), and 120.01.003 has IS_AKTIF 0.
        n.execute(QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, CARI_DURUMU, PLASIYER_KODU, "
                                 "IS_KARGOLIMIT, BYEDEK, "
                                 "IADEYETKI, IS_AKTIF, sifre1, sifre3) VALUES "
                                 "('120.01.001', 'Yılmaz Oto', 'B', 'P01', 1, 1, 'MUSTERI', 1, :H, :H), "
                                 "('120.01.002', 'Kaya Oto', '', 'P01', 0, 0, NULL, 1, lower(:H), NULL), "
                                 "('120.01.003', 'Pasif Oto', '', 'P01', 0, 0, NULL, 0, :H, NULL)"),
                  {{QStringLiteral("H"), kHash}});
        // The representative logs in as P01 but its PLASIYER_KODU is PK1, which is what PLSKODU
        // returns; the doubled quotes in PLSKISIT are SQL escaping and read back as single quotes.
        n.execute(
            QStringLiteral(
                "INSERT INTO TB_PLASIYER (PLASIYER_GIRIS_KODU, PLASIYER_KODU, sifre, KULLANICITIPI, "
                "NETSISADI, NETSISFIFRE, PLSKISIT, ISK_ISACTIVE, ISKKISIT_ISACTIVE, BYEDEK, SIPARIS_MESSAGE, "
                "POS_MESSAGE, ISOZELFIYAT, IADEYETKI) VALUES "
                "('P01', 'PK1', :H, 2, 'NETSIS', 'kodlu', 'AND PLASIYER_KODU=''PK1''', 1, 0, 1, 1, 0, 1, "
                "'PLASIYER')"),
            {{QStringLiteral("H"), kHash}});
        // Terminal 3 of 120.01.001 is switched off (IS_AKTIF 0), 120.09.999 has a terminal but no
        // customer card, and P01's row is the only one with ISPLASIYER 1; terminal 1's
        // SIPARIS_GECME 0 and MIKTAR_GOSTERME 1 are what ap_CariYetkiGetir must return.
        n.execute(QStringLiteral(
            "INSERT INTO TB_TERMINAL (KULLANICI_KODU, ISPLASIYER, TERMINAL_NO, IS_AKTIF, SIPARIS_GECME, "
            "ARAMA_YAPSIN, MIKTAR_GOSTERME) VALUES "
            "('120.01.001', 0, 1, 1, 0, 1, 1), ('120.01.001', 0, 2, 1, 1, 1, 0), "
            "('120.01.001', 0, 3, 0, 1, 1, 0), ('120.01.001', 0, 13, 1, 1, 1, 0), "
            "('120.01.002', 0, 1, 1, 1, 1, 0), ('120.01.003', 0, 1, 1, 1, 1, 0), "
            "('120.09.999', 0, 1, 1, 1, 1, 0), ('P01', 1, 1, 1, 1, 1, 0)"));
    }

    // Each call builds another EmbeddedDatabase on the same Sirket.db path, with no second file,
    // under the given application name; the caller owns it, and the session test relies on its
    // destruction closing the connection.
    std::unique_ptr<EmbeddedDatabase> open(const QString& applicationName) const {
        auto db = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString(), applicationName});
        db->open();
        return db;
    }

    // The three workstation strings are fixed so that the workstation test can compare what login
    // wrote; kontrol defaults to false, the mode that records the workstation.
    db::ResultSet login(const QString& kod, const QString& hash, int terminal, bool plasiyer,
                        bool kontrol = false) {
        return d->query(QString::fromLatin1(kLoginSql),
                        {{QStringLiteral("GIRISKODU"), kod},
                         {QStringLiteral("PASS"), hash},
                         {QStringLiteral("TERMINALNO"), terminal},
                         {QStringLiteral("ISPLASIYER"), plasiyer},
                         {QStringLiteral("ISKONTROL"), kontrol},
                         {QStringLiteral("HDDID"), QStringLiteral("disk-1")},
                         {QStringLiteral("CPUID"), QStringLiteral("makine-1")},
                         {QStringLiteral("PRODUCTID"), QStringLiteral("Debian 12")}});
    }

    // Reads back the TB_TERMINAL row by code and number, to see what a login wrote into it.
    db::ResultSet terminal(const QString& kod, int no) {
        return d->query(
            QStringLiteral("SELECT * FROM TB_TERMINAL WHERE KULLANICI_KODU = :K AND TERMINAL_NO = :N"),
            {{QStringLiteral("K"), kod}, {QStringLiteral("N"), no}});
    }
};

// Columns every customer answer must carry, whatever its SONUC.
const QStringList kMusteriKolonlari = {QStringLiteral("SONUC"),   QStringLiteral("CARIDURUM"),
                                       QStringLiteral("PLSKODU"), QStringLiteral("IS_KARGOLIMIT"),
                                       QStringLiteral("BYEDEK"),  QStringLiteral("IADEYETKI")};
// Columns every representative answer must carry, whatever its SONUC.
const QStringList kPlasiyerKolonlari = {
    QStringLiteral("SONUC"),           QStringLiteral("NETSISADI"),         QStringLiteral("NETSISFIFRE"),
    QStringLiteral("KULLANICITIPI"),   QStringLiteral("PLSKISIT"),          QStringLiteral("PLSKODU"),
    QStringLiteral("ISK_ISACTIVE"),    QStringLiteral("ISKKISIT_ISACTIVE"), QStringLiteral("BYEDEK"),
    QStringLiteral("SIPARIS_MESSAGE"), QStringLiteral("POS_MESSAGE"),       QStringLiteral("ISOZELFIYAT"),
    QStringLiteral("IADEYETKI")};

}  // namespace

TEST(LoginKontrol, ResultCodeForEachCase) {
    Fixture fx;
    struct Case {
        const char* name;
        QString kod;
        QString hash;
        int terminal;
        bool plasiyer;
        std::optional<int> sonuc;  // nullopt: no row
    };
    // The cases map results as follows: 0 accepted, 7 a hash that differs in any way (lower case
    // on either side counts), 2 a terminal with no password column filled, and 6 a switched-off
    // terminal, a passive customer or a missing customer card. No row comes back when no terminal
    // row matches the code, the number and the representative flag together.
    const Case cases[] = {
        {"customer accepted", QStringLiteral("120.01.001"), kHash, 1, false, 0},
        {"wrong password", QStringLiteral("120.01.001"), kBaskaHash, 1, false, 7},
        {"lower-case typed hash", QStringLiteral("120.01.001"), kHash.toLower(), 1, false, 7},
        {"stored hash in lower case", QStringLiteral("120.01.002"), kHash, 1, false, 7},
        {"terminal without password", QStringLiteral("120.01.001"), kHash, 2, false, 2},
        {"terminal beyond the password columns", QStringLiteral("120.01.001"), kHash, 13, false, 2},
        {"terminal switched off", QStringLiteral("120.01.001"), kHash, 3, false, 6},
        {"passive customer", QStringLiteral("120.01.003"), kHash, 1, false, 6},
        {"terminal of an unknown code", QStringLiteral("120.09.999"), kHash, 1, false, 6},
        {"unknown terminal", QStringLiteral("120.01.001"), kHash, 4, false, std::nullopt},
        {"unknown code", QStringLiteral("999"), kHash, 1, false, std::nullopt},
        {"customer code as representative", QStringLiteral("120.01.001"), kHash, 1, true, std::nullopt},
        {"representative accepted", QStringLiteral("P01"), kHash, 1, true, 0},
        {"representative wrong password", QStringLiteral("P01"), kBaskaHash, 1, true, 7},
        {"representative as customer", QStringLiteral("P01"), kHash, 1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the case in every failure message from this iteration.
        SCOPED_TRACE(c.name);
        const db::ResultSet rs = fx.login(c.kod, c.hash, c.terminal, c.plasiyer);
        if (!c.sonuc) {
            // An empty result set, not a row with a null SONUC, is the expected answer here.
            EXPECT_TRUE(rs.isEmpty());
            continue;
        }
        // A failed ASSERT ends the whole test, so later cases are not run.
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.integer(QStringLiteral("SONUC")), *c.sonuc);
        // The representative flag picks which column list the row must carry.
        for (const QString& k : c.plasiyer ? kPlasiyerKolonlari : kMusteriKolonlari)
            EXPECT_TRUE(rs.hasColumn(k)) << k.toStdString();
    }
}

TEST(LoginKontrol, RowCarriesTheUserColumnsWhateverTheResult) {
    Fixture fx;
    // A wrong password still answers with the user's columns.
    db::ResultSet m = fx.login(QStringLiteral("120.01.001"), kBaskaHash, 1, false);
    // A wrong password still yields the customer's fields: CARI_DURUMU comes back as CARIDURUM and
    // PLASIYER_KODU as PLSKODU.
    EXPECT_EQ(m.text(QStringLiteral("CARIDURUM")), QStringLiteral("B"));
    EXPECT_EQ(m.text(QStringLiteral("PLSKODU")), QStringLiteral("P01"));
    EXPECT_TRUE(m.boolean(QStringLiteral("IS_KARGOLIMIT")));
    EXPECT_TRUE(m.boolean(QStringLiteral("BYEDEK")));
    EXPECT_EQ(m.text(QStringLiteral("IADEYETKI")), QStringLiteral("MUSTERI"));

    // An accepted representative login returns the representative card's fields under the names
    // shown.
    db::ResultSet p = fx.login(QStringLiteral("P01"), kHash, 1, true);
    EXPECT_EQ(p.text(QStringLiteral("NETSISADI")), QStringLiteral("NETSIS"));
    EXPECT_EQ(p.text(QStringLiteral("NETSISFIFRE")), QStringLiteral("kodlu"));
    EXPECT_EQ(p.integer(QStringLiteral("KULLANICITIPI")), 2);
    EXPECT_EQ(p.text(QStringLiteral("PLSKISIT")), QStringLiteral("AND PLASIYER_KODU='PK1'"));
    // PLSKODU is the card's PLASIYER_KODU (PK1), not the login code P01.
    EXPECT_EQ(p.text(QStringLiteral("PLSKODU")), QStringLiteral("PK1"));
    EXPECT_TRUE(p.boolean(QStringLiteral("ISK_ISACTIVE")));
    EXPECT_FALSE(p.boolean(QStringLiteral("ISKKISIT_ISACTIVE")));
    EXPECT_TRUE(p.boolean(QStringLiteral("SIPARIS_MESSAGE")));
    EXPECT_FALSE(p.boolean(QStringLiteral("POS_MESSAGE")));
    EXPECT_TRUE(p.boolean(QStringLiteral("ISOZELFIYAT")));
    EXPECT_EQ(p.text(QStringLiteral("IADEYETKI")), QStringLiteral("PLASIYER"));
}

// A wrong password first and then a check-only call must both leave HDDID null; only the third,
// accepted, call writes the workstation.
TEST(LoginKontrol, OnlyAnAcceptedLoginRecordsTheWorkstation) {
    Fixture fx;
    fx.login(QStringLiteral("120.01.001"), kBaskaHash, 1, false);
    EXPECT_TRUE(fx.terminal(QStringLiteral("120.01.001"), 1).isNull(QStringLiteral("HDDID")));
    // Right password, but kontrol true asks for a check only, so nothing is written.
    fx.login(QStringLiteral("120.01.001"), kHash, 1, false, /*kontrol=*/true);
    EXPECT_TRUE(fx.terminal(QStringLiteral("120.01.001"), 1).isNull(QStringLiteral("HDDID")));

    fx.login(QStringLiteral("120.01.001"), kHash, 1, false);
    const db::ResultSet t = fx.terminal(QStringLiteral("120.01.001"), 1);
    EXPECT_EQ(t.text(QStringLiteral("HDDID")), QStringLiteral("disk-1"));
    EXPECT_EQ(t.text(QStringLiteral("CPUID")), QStringLiteral("makine-1"));
    EXPECT_EQ(t.text(QStringLiteral("PRODUCTID")), QStringLiteral("Debian 12"));
    // The first accepted login sets both time stamps, so they are equal.
    EXPECT_FALSE(t.isNull(QStringLiteral("ILK_GIRIS_ZAMANI")));
    EXPECT_EQ(t.text(QStringLiteral("ILK_GIRIS_ZAMANI")), t.text(QStringLiteral("SON_GIRIS_ZAMANI")));
}

TEST(CariYetkiGetir, TheTerminalsSwitchesOrNoRow) {
    Fixture fx;
    const auto yetki = [&](const QString& kod, int no) {
        return fx.d->query(QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"),
                           {{QStringLiteral("CARIKOD"), kod}, {QStringLiteral("TERMINALNO"), no}});
    };
    // Customer 120.01.001 on terminal 1, whose seeded switches the next three lines compare.
    const db::ResultSet rs = yetki(QStringLiteral("120.01.001"), 1);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_FALSE(rs.boolean(QStringLiteral("SIPARIS_GECME")));
    EXPECT_TRUE(rs.boolean(QStringLiteral("ARAMA_YAPSIN")));
    EXPECT_TRUE(rs.boolean(QStringLiteral("MIKTAR_GOSTERME")));
    // The fixture never sets these switches, yet each must come back true.
    for (const char* k : {"HAREKET_GORME", "YASLANDIRMA_GORME", "POS_KULLANIM", "BEKLEMEVRAK_GORME",
                          "ENCOKSATAN_GORME", "REPXPERT_GORME", "RESIM_GOSTER", "MUADIL_GOSTER"})
        EXPECT_TRUE(rs.boolean(QString::fromLatin1(k))) << k;

    // There is no terminal 4, so no row comes back.
    EXPECT_TRUE(yetki(QStringLiteral("120.01.001"), 4).isEmpty());
    // A representative's terminal is not a customer terminal.
    EXPECT_TRUE(yetki(QStringLiteral("P01"), 1).isEmpty());
}

TEST(EmbeddedSession, NamedConnectionShowsInTheSessionTableWhileOpen) {
    Fixture fx;
    // Sorted by code, so 120.01.001 comes before P01 and the row order is fixed.
    const auto oturumlar = [&] {
        return fx.d->query(QStringLiteral("SELECT * FROM TB_OTURUM ORDER BY KULLANICI_KODU"));
    };
    {
        // The name carries the code, ".t" with the terminal number and ".v" with the version; the
        // name "banner" follows no such pattern and leaves no row.
        auto musteri = fx.open(QStringLiteral("120.01.001.t2.v1.4.0.7"));
        auto plasiyer = fx.open(QStringLiteral("P01.t1.v1.4.0.7"));
        auto banner = fx.open(QStringLiteral("banner"));
        db::ResultSet rs = oturumlar();
        // Three extra connections but two rows: "banner" and the fixture's own unnamed connection
        // add none.
        ASSERT_EQ(rs.rowCount(), 2);
        EXPECT_EQ(rs.text(QStringLiteral("KULLANICI_KODU")), QStringLiteral("120.01.001"));
        EXPECT_EQ(rs.integer(QStringLiteral("TERMINAL_NO")), 2);
        EXPECT_FALSE(rs.boolean(QStringLiteral("ISPLASIYER")));
        // The version is the text after ".v".
        EXPECT_EQ(rs.text(QStringLiteral("UVERSIYON")), QStringLiteral("1.4.0.7"));
        EXPECT_FALSE(rs.text(QStringLiteral("BAGLANTI_ZAMANI")).isEmpty());
        rs.next();
        EXPECT_EQ(rs.text(QStringLiteral("KULLANICI_KODU")), QStringLiteral("P01"));
        EXPECT_TRUE(rs.boolean(QStringLiteral("ISPLASIYER")));

        // A reconnect leaves one row; closing takes it away.
        musteri->reopen();
        // Reopening does not add a second row for the same connection.
        EXPECT_EQ(oturumlar().rowCount(), 2);
        // An explicit close removes that connection's row while the others stay.
        musteri->close();
        rs = oturumlar();
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text(QStringLiteral("KULLANICI_KODU")), QStringLiteral("P01"));
    }
    // Destroying an open connection closes its session as well.
    EXPECT_TRUE(oturumlar().isEmpty());
}
