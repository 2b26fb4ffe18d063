/*
 * Checks the two warnings shown for the current customer. VadeKontrol warns of overdue unpaid debt
 * above a lower limit. CekSenetUyari hands today's due cheques and notes to a list callback and
 * warns about them. Both read through a connection factory, take their switches and limits from
 * the properties and the customer code from the user, and warn through the prompter. Database
 * errors go to an error callback instead of a warning, and without a connection nothing happens.
 */
#include "finance/vade/VadeUyarilari.h"

#include "support/BosSirket.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDate>

#include <memory>

using finance::vade::VadeUyarilari;

namespace {

// Text appended after every due-today warning.
const QString kVadeSonEki = QStringLiteral(
    " Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ");

// A company database with its ERP file. C1's balance is explained by no movement, so all of it
// is overdue and the statement answers exactly that balance; C2 owes 500 due ten days ago.
class VadeUyarilariTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The company file and the ERP file are opened together; ERP movements go into the erp
        // schema.
        d = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{
            dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
        d->native().execute(
            QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, BAKIYE) VALUES "
                           "('C1', 'Kaya Oto', 0), ('C2', 'Yıldız Rulman', 500)"));
        // C2's debit is issued and falls due ten days before the real today, so its age follows
        // the clock the tests run on.
        const QString gecen =
            QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        d->native().execute(QStringLiteral("INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC) "
                                           "VALUES ('C2', :T, :T, 500)"),
                            {{QStringLiteral("T"), gecen}});
        // Both warnings are on by default; single tests switch them off.
        p.Vade_UyariSistemi = true;
        p.CekSenetBugunUyari = true;
        u.CariKodu = QStringLiteral("C1");
    }

    // Sets a customer's balance; C1 has no movements, so whatever it is set to counts as overdue.
    void bakiye(const QString& cari, double tutar) {
        d->native().execute(QStringLiteral("UPDATE TB_CARISABIT SET BAKIYE = :B WHERE CARI_KOD = :C"),
                            {{QStringLiteral("B"), tutar}, {QStringLiteral("C"), cari}});
    }

    // Adds a cheque or note of 100 for C1 falling due `gun` days from today; 0 means due today.
    void evrak(const char* tip, const char* no, int gun) {
        d->native().execute(
            QStringLiteral("INSERT INTO TB_CEKSENET (CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, TUTAR) "
                           "VALUES ('C1', :TIP, :NO, :V, 100)"),
            {{QStringLiteral("TIP"), QString::fromUtf8(tip)},
             {QStringLiteral("NO"), QLatin1String(no)},
             {QStringLiteral("V"),
              QDate::currentDate().addDays(gun).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))}});
    }

    // The connection pointer is fixed for each instance, and the what() text of each reported
    // error is collected in hatalar.
    VadeUyarilari uyarilar(db::Database* db) {
        return VadeUyarilari([db] { return db; }, p, u, prompter,
                             [this](const std::exception& e) { hatalar << QString::fromUtf8(e.what()); });
    }
    VadeUyarilari uyarilar() { return uyarilar(d.get()); }

    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> d;
    app::TProperties p{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser u;
    ScriptedPrompter prompter;
    QStringList hatalar;
};

}  // namespace

TEST_F(VadeUyarilariTest, OverdueDebtWarnsOnlyAboveTheLowerLimit) {
    struct Durum {
        const char* ad;
        const char* cari;
        double altLimit;
        double bakiye;  // C1's balance, all of it overdue
        int gecmisGun;
        bool uyari;
    } const durumlar[] = {
        {"a cent above a zero limit", "C1", 0, 0.01, 0, true},
        {"nothing overdue with a zero limit", "C1", 0, 0, 0, false},
        {"equal to the limit", "C1", 100, 100, 0, false},
        {"a cent above the limit", "C1", 100, 100.01, 0, true},
        {"past due fewer days than the setting allows", "C2", 0, 0, 30, false},
        {"past due more days than the setting allows", "C2", 0, 0, 5, true},
        {"a customer the database does not know", "C9", 0, 0, 0, false},
    };
    // A warning comes only when the overdue amount is strictly above Vade_AltLimit: 100 against
    // 100 is silent, 100.01 warns. C2's 500 is ten days past due, so Vade_GecmisGun 30 keeps it
    // silent and 5 lets it warn.
    for (const Durum& c : durumlar) {
        bakiye(QStringLiteral("C1"), c.bakiye);
        u.CariKodu = QLatin1String(c.cari);
        p.Vade_AltLimit = c.altLimit;
        p.Vade_GecmisGun = c.gecmisGun;
        // Only this round's warnings are counted.
        prompter.kayitlar.clear();
        // A new instance each round takes the round's limits and customer.
        uyarilar().VadeKontrol();
        EXPECT_EQ(prompter.kayitlar.size(), c.uyari ? 1 : 0) << c.ad;
        if (c.uyari) {
            EXPECT_EQ(prompter.kayitlar[0].kind, app::Dikkat) << c.ad;
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

TEST_F(VadeUyarilariTest, OverdueWarningNamesTheAmountAndAppendsTheMessage) {
    // 1234567.891 is shown to two decimals as 1.234.567,89, and VadeGecmisBorc returns that same
    // cent value.
    bakiye(QStringLiteral("C1"), 1234567.891);
    p.Vade_Mesaj = QStringLiteral("Lütfen ödeme yapınız.");
    uyarilar().VadeKontrol();
    // The message from the settings follows 'Dir.' with no space between.
    EXPECT_EQ(prompter.uyarilar(),
              QStringList{QStringLiteral(
                  "Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234.567,89 TL Dir.Lütfen ödeme yapınız.")});

    // With no message the text ends at 'Dir.'.
    EXPECT_EQ(finance::vade::vadeGecmisBorcMetni(db::Tutar::metinden(QStringLiteral("0.01")), QString()),
              QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 0,01 TL Dir."));
    EXPECT_EQ(uyarilar().VadeGecmisBorc(), db::Tutar::metinden(QStringLiteral("1234567.89")));
}

TEST_F(VadeUyarilariTest, SwitchedOffWarningsReadNothing) {
    bakiye(QStringLiteral("C1"), 50);
    evrak("Çek", "CK1", 0);
    // With both switches off, neither call prompts nor calls the list callback, though C1 has a
    // due balance and a cheque due today.
    p.Vade_UyariSistemi = false;
    p.CekSenetBugunUyari = false;
    int listeye = 0;
    VadeUyarilari v = uyarilar();
    v.setEvrakListesi([&listeye](db::ResultSet) { ++listeye; });
    v.VadeKontrol();
    v.CekSenetUyari();
    EXPECT_TRUE(prompter.kayitlar.isEmpty());
    EXPECT_EQ(listeye, 0);
}

TEST_F(VadeUyarilariTest, DueTodayReplacesTheListAndWarnsWithTheFirstDocumentsKind) {
    // Two documents are due today in this order and one in three days; the warning names the kind
    // of the first, Senet.
    evrak("Senet", "A-1", 0);
    evrak("Çek", "B-2", 0);
    evrak("Çek", "C-3", 3);
    QStringList liste;
    VadeUyarilari v = uyarilar();
    // Each call replaces the collected document numbers with the rows it is given.
    v.setEvrakListesi([&liste](db::ResultSet rs) {
        liste.clear();
        for (rs.first(); !rs.atEnd(); rs.next())
            liste << rs.text(QStringLiteral("EVRAKNO"));
    });
    v.CekSenetUyari();
    EXPECT_EQ(liste, (QStringList{QStringLiteral("A-1"), QStringLiteral("B-2")}));
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Ödemesi gelen Senet Bulunmaktadır.") + kVadeSonEki);
    EXPECT_EQ(prompter.kayitlar[0].kind, app::Dikkat);

    // Another customer with nothing due today: the list empties and nobody is told.
    u.CariKodu = QStringLiteral("C2");
    v.CekSenetUyari();
    // The list is empty, so the callback was called with an empty result.
    EXPECT_TRUE(liste.isEmpty());
    EXPECT_EQ(prompter.kayitlar.size(), 1);
}

TEST_F(VadeUyarilariTest, DatabaseErrorsGoToTheErrorHandlerAndNobodyIsWarned) {
    // Without the ERP file the ageing of a balance cannot read the movements.
    BosSirket bos;
    bos.sql(QStringLiteral(
        "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, BAKIYE) VALUES ('C1', 'Kaya Oto', 50)"));
    // BosSirket has no ERP file, so reading movements fails; the error reaches the callback once
    // and nobody is warned.
    uyarilar(bos.db.get()).VadeKontrol();
    EXPECT_EQ(hatalar.size(), 1);

    // Without TB_CEKSENET the due-today read fails, and the list callback is never reached.
    bos.sql(QStringLiteral("DROP TABLE TB_CEKSENET"));
    int listeye = 0;
    VadeUyarilari v = uyarilar(bos.db.get());
    v.setEvrakListesi([&listeye](db::ResultSet) { ++listeye; });
    v.CekSenetUyari();
    EXPECT_EQ(hatalar.size(), 2);
    EXPECT_EQ(listeye, 0);
    EXPECT_TRUE(prompter.kayitlar.isEmpty());

    // No connection at all: nothing happens.
    uyarilar(nullptr).VadeKontrol();
    uyarilar(nullptr).CekSenetUyari();
    EXPECT_EQ(hatalar.size(), 2);
}
