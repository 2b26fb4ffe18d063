/*
 * Tests the password change done by SifreDegistirme against an embedded database that SifreFixture
 * seeds with the MD5 hex of "1234". That hash fills twelve terminal columns on each of two
 * customer rows and the sifre column of two representative rows. Each test sets the user's type,
 * codes and terminal, then calls degistir with the old, new and repeated text. It checks the
 * result's success flag and the box to focus, and the single message the ScriptedPrompter recorded
 * with its kind: 1 for refusals, 0 for the success note. It also compares the full list of stored
 * hashes before and after, so any cell written by mistake shows up.
 */
#include "app/SifreDegistirme.h"
#include "embedded/EmbeddedDatabase.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "textcoding/Md5Hex.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using app::SifreDegistirme;
using app::SifreKutusu;

namespace {

// These texts are compared exactly against what the prompter recorded, so any change to the
// wording in SifreDegistirme has to be repeated here.
const QString kBos = QStringLiteral("Şifre Boş Bırakılamaz");
const QString kUyusmuyor = QStringLiteral("Şifreler Uyuşmuyor....");
const QString kAyni = QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
const QString kEskiYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString kBasarili = QStringLiteral("Şifreniz başarıyla değiştirildi....");

// Two customers with "1234" on every terminal and two representatives with "1234".
struct SifreFixture {
    SifreFixture() {
        // The database lives in two files inside the fixture's temporary folder and is opened
        // before any row is inserted.
        db = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{
            dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        db->open();
        // One hash goes into all 26 password cells (2 customers × 12 terminals plus 2
        // representatives), so a test can tell exactly which cell changed.
        const QString h = textcoding::Md5Hex(QStringLiteral("1234"));
        for (const char* kod : {"120.01.001", "120.01.002"}) {
            QString sql = QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM");
            QString degerler = QStringLiteral(") VALUES (:KOD, 'Bayi'");
            // The column list and the placeholder list grow together. For t = 1..12 they gain ",
            // sifreN" and ", :H". After the closing u')' the statement reads "... sifre12) VALUES
            // (:KOD, 'Bayi', :H, ..., :H)", with one bound :H for all twelve columns.
            for (int t = 1; t <= 12; ++t) {
                sql += QStringLiteral(", sifre%1").arg(t);
                degerler += QStringLiteral(", :H");
            }
            // The customer code is bound as a parameter, not pasted into the SQL text.
            db->execute(sql + degerler + u')',
                        {{QStringLiteral("KOD"), QString::fromLatin1(kod)}, {QStringLiteral("H"), h}});
        }
        for (const char* kod : {"P01", "P02"})
            db->execute(
                QStringLiteral("INSERT INTO TB_PLASIYER (PLASIYER_GIRIS_KODU, sifre) VALUES (:KOD, :H)"),
                {{QStringLiteral("KOD"), QString::fromLatin1(kod)}, {QStringLiteral("H"), h}});
    }

    // A customer login: both codes name the first customer, and the terminal number picks which
    // sifreN column holds the password.
    void musteri(int tip, int terminal) {
        user.KullaniciTipi = tip;
        user.CariKodu = QStringLiteral("120.01.001");
        user.KullaniciKodu = QStringLiteral("120.01.001");
        user.TerninalNo = terminal;
    }
    // A representative login: KullaniciKodu names the TB_PLASIYER row, while CariKodu is still set
    // so a test can see that the customer row stays untouched.
    void plasiyer(int tip) {
        user.KullaniciTipi = tip;
        user.KullaniciKodu = QStringLiteral("P01");
        user.CariKodu = QStringLiteral("120.01.001");  // the customer he serves keeps his passwords
        user.TerninalNo = 1;
    }

    // Every stored hash, so a test sees exactly which one changed.
    QStringList sifreler() const {
        QStringList out;
        db::ResultSet rs =
            db->query(QStringLiteral("SELECT CARI_KOD, sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, "
                                     "sifre7, sifre8, sifre9, sifre10, "
                                     "sifre11, sifre12 FROM TB_CARISABIT ORDER BY CARI_KOD"));
        // The list has 12 entries per customer in CARI_KOD order, then the representatives. Entry
        // index = customer × 12 + terminal − 1, so the first customer's terminal 3 is index 2, and
        // P01 comes right after the 24 customer entries at index 24.
        for (; !rs.atEnd(); rs.next())
            for (int t = 1; t <= 12; ++t)
                out << rs.text(QStringLiteral("CARI_KOD")) + QStringLiteral("/%1=").arg(t) +
                           rs.text(QStringLiteral("sifre%1").arg(t));
        db::ResultSet p =
            db->query(QStringLiteral("SELECT PLASIYER_GIRIS_KODU, sifre FROM TB_PLASIYER ORDER BY 1"));
        for (; !p.atEnd(); p.next())
            out << p.text(QStringLiteral("PLASIYER_GIRIS_KODU")) + u'=' + p.text(QStringLiteral("sifre"));
        return out;
    }

    // Declared before db so it is destroyed after it: members are destroyed in reverse order, and
    // the folder holds the database files.
    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> db;
    app::TProgramUser user;
    ScriptedPrompter prompter;
};

}  // namespace

// Each case fails at exactly one check, and the expected focus shows the order: empty old, new,
// then repeat box, then mismatch, then new equal to old, and only then the stored-hash comparison.
// The pair "ş'1" / "Ş'1" shows the repeat is compared with case, "1234 " shows no trimming, and
// "12'34" shows that a quote only yields a wrong password.
TEST(SifreDegistirme, ChecksRunInOrderAndNameTheBoxToFocus) {
    struct Case {
        QString eski, yeni, tekrar;
        QString mesaj;
        SifreKutusu odak;
    };
    const Case cases[] = {
        {{}, QStringLiteral("a"), QStringLiteral("b"), kBos, SifreKutusu::Eski},
        {QStringLiteral("1234"), {}, QStringLiteral("x"), kBos, SifreKutusu::Yeni},
        {QStringLiteral("1234"), QStringLiteral("ş'1"), {}, kBos, SifreKutusu::Tekrar},
        {QStringLiteral("1234"), QStringLiteral("ş'1"), QStringLiteral("Ş'1"), kUyusmuyor,
         SifreKutusu::Tekrar},
        // The mismatch is found before the stored password is looked at.
        {QStringLiteral("yanlış"), QStringLiteral("a"), QStringLiteral("b"), kUyusmuyor, SifreKutusu::Tekrar},
        {QStringLiteral("ılık'"), QStringLiteral("ılık'"), QStringLiteral("ılık'"), kAyni, SifreKutusu::Yeni},
        {QStringLiteral("1234 "), QStringLiteral("yeni"), QStringLiteral("yeni"), kEskiYanlis,
         SifreKutusu::Eski},
        {QStringLiteral("12'34"), QStringLiteral("yeni"), QStringLiteral("yeni"), kEskiYanlis,
         SifreKutusu::Eski},
    };
    // One fixture serves every case: customer type 0 on terminal 3. The hashes are taken once so
    // the final comparison proves no refused attempt wrote anything.
    SifreFixture fx;
    fx.musteri(0, 3);
    const QStringList once = fx.sifreler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eski.toStdString() + " | " + c.yeni.toStdString() + " | " + c.tekrar.toStdString());
        // Cleared each time so the size check below counts only this case's message.
        fx.prompter.kayitlar.clear();
        SifreDegistirme sd(*fx.db, fx.user, fx.prompter);
        // Set before every case and checked after it: a refused attempt must leave the compulsory
        // flag set.
        sd.Zorunlu = true;
        const app::SifreDegisimSonucu s = sd.degistir(c.eski, c.yeni, c.tekrar);
        EXPECT_FALSE(s.basarili);
        EXPECT_EQ(s.odak, c.odak);
        ASSERT_EQ(fx.prompter.kayitlar.size(), 1);
        EXPECT_EQ(fx.prompter.kayitlar[0].metin, c.mesaj);
        EXPECT_EQ(fx.prompter.kayitlar[0].kind, 1);
        EXPECT_TRUE(sd.Zorunlu);
    }
    EXPECT_EQ(fx.sifreler(), once);
}

// Customer types 0, 3 and 4 all write only the sifreN column of the logged-in terminal on their
// own row.
TEST(SifreDegistirme, CustomerTypesChangeOnlyTheirTerminalsColumn) {
    for (int tip : {0, 3, 4}) {
        SCOPED_TRACE(tip);
        SifreFixture fx;
        fx.musteri(tip, 3);
        QStringList beklenen = fx.sifreler();
        const QString yeni = QStringLiteral("Yeni'şİ");
        // Terminal 3 of 120.01.001 is entry 0 × 12 + 3 − 1 = 2. Every other entry must stay as
        // read before.
        beklenen[2] = QStringLiteral("120.01.001/3=") + textcoding::Md5Hex(yeni);

        SifreDegistirme sd(*fx.db, fx.user, fx.prompter);
        sd.Zorunlu = true;
        const app::SifreDegisimSonucu s = sd.degistir(QStringLiteral("1234"), yeni, yeni);
        EXPECT_TRUE(s.basarili);
        // A stored change clears the compulsory flag, which is what lets kapatilabilir allow
        // closing.
        EXPECT_FALSE(sd.Zorunlu);
        EXPECT_EQ(fx.sifreler(), beklenen);
        ASSERT_EQ(fx.prompter.kayitlar.size(), 1);
        EXPECT_EQ(fx.prompter.kayitlar[0].metin, kBasarili);
        EXPECT_EQ(fx.prompter.kayitlar[0].kind, 0);
    }
}

// Types 1 and 2 write the sifre column of their own TB_PLASIYER row. The customer named in
// CariKodu keeps all twelve hashes.
TEST(SifreDegistirme, RepresentativesChangeTheirOwnRow) {
    for (int tip : {1, 2}) {
        SCOPED_TRACE(tip);
        SifreFixture fx;
        fx.plasiyer(tip);
        QStringList beklenen = fx.sifreler();
        // P01 follows the 24 customer entries, so it sits at index 24.
        beklenen[24] = QStringLiteral("P01=") + textcoding::Md5Hex(QStringLiteral("ğüş"));
        SifreDegistirme sd(*fx.db, fx.user, fx.prompter);
        EXPECT_TRUE(
            sd.degistir(QStringLiteral("1234"), QStringLiteral("ğüş"), QStringLiteral("ğüş")).basarili);
        EXPECT_EQ(fx.sifreler(), beklenen);
    }
}

// Terminals 0 and 13 have no sifreN column. With a correct old password the change is refused with
// one kind-1 message that names the 1–12 range and the terminal number, and nothing is written.
TEST(SifreDegistirme, TerminalWithoutAPasswordColumnIsRefused) {
    for (int terminal : {0, 13}) {
        SCOPED_TRACE(terminal);
        SifreFixture fx;
        fx.musteri(0, terminal);
        const QStringList once = fx.sifreler();
        SifreDegistirme sd(*fx.db, fx.user, fx.prompter);
        const app::SifreDegisimSonucu s =
            sd.degistir(QStringLiteral("1234"), QStringLiteral("x"), QStringLiteral("x"));
        EXPECT_FALSE(s.basarili);
        ASSERT_EQ(fx.prompter.kayitlar.size(), 1);
        EXPECT_TRUE(fx.prompter.kayitlar[0].metin.contains(QStringLiteral("1 ile 12 arasında")));
        EXPECT_TRUE(fx.prompter.kayitlar[0].metin.contains(QString::number(terminal)));
        EXPECT_EQ(fx.prompter.kayitlar[0].kind, 1);
        EXPECT_EQ(fx.sifreler(), once);
    }
}

// The comparison with the stored hash is exact. A lower-case copy of the right hash counts as a
// wrong old password, and the focus goes back to the old-password box.
TEST(SifreDegistirme, StoredHashMustMatchExactlyAndCodesAreNeverSplicedIn) {
    SifreFixture fx;
    fx.musteri(0, 2);
    fx.db->execute(QStringLiteral("UPDATE TB_CARISABIT SET sifre2=:H WHERE CARI_KOD='120.01.001'"),
                   {{QStringLiteral("H"), textcoding::Md5Hex(QStringLiteral("1234")).toLower()}});
    SifreDegistirme sd(*fx.db, fx.user, fx.prompter);
    EXPECT_EQ(sd.degistir(QStringLiteral("1234"), QStringLiteral("x"), QStringLiteral("x")).odak,
              SifreKutusu::Eski);

    // A code with a quote reaches the database as a value: no row, nothing changed.
    fx.user.CariKodu = QStringLiteral("x' OR '1'='1");
    // These edits are made to fx.user after sd was built, and the expectations below rely on sd
    // seeing them.
    const QStringList once = fx.sifreler();
    EXPECT_FALSE(sd.degistir(QStringLiteral("1234"), QStringLiteral("y"), QStringLiteral("y")).basarili);
    // The representative path is checked the same way, through KullaniciKodu instead of CariKodu.
    fx.plasiyer(1);
    fx.user.KullaniciKodu = QStringLiteral("x' OR '1'='1");
    EXPECT_FALSE(sd.degistir(QStringLiteral("1234"), QStringLiteral("y"), QStringLiteral("y")).basarili);
    EXPECT_EQ(fx.sifreler(), once);
    // Three refusals, each with the same text: the lower-case hash, the quoted customer code and
    // the quoted representative code.
    EXPECT_EQ(fx.prompter.uyarilar(), QStringList(3, kEskiYanlis));
}

// The close check refuses only while a change is compulsory. It shows a warning on every refused
// attempt, and it allows closing again once a change is stored.
TEST(SifreDegistirme, CompulsoryChangeRefusesEveryCloseUntilStored) {
    SifreFixture fx;
    fx.musteri(0, 1);
    SifreDegistirme sd(*fx.db, fx.user, fx.prompter);
    // When the change is not compulsory, closing is allowed without any message.
    EXPECT_TRUE(sd.kapatilabilir());
    EXPECT_TRUE(fx.prompter.kayitlar.isEmpty());

    sd.Zorunlu = true;
    // Every refused close warns again, so two calls leave two identical warnings.
    EXPECT_FALSE(sd.kapatilabilir());
    EXPECT_FALSE(sd.kapatilabilir());
    EXPECT_EQ(fx.prompter.uyarilar(),
              QStringList(2, QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...")));
    EXPECT_EQ(fx.prompter.kayitlar[0].kind, 1);

    ASSERT_TRUE(sd.degistir(QStringLiteral("1234"), QStringLiteral("yeni"), QStringLiteral("yeni")).basarili);
    EXPECT_TRUE(sd.kapatilabilir());
}
