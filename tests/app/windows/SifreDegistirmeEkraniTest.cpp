/*
 * Tests the password-change window against an embedded database seeded with one customer row,
 * while a scripted prompter records every warning and message the window raises instead of showing
 * it. Each test builds its own SifreEkrani, drives the edit boxes and buttons directly, then
 * checks visibility, focus, the dialog result, the prompter's records and the stored sifre1 value.
 * Passwords are stored as the Md5Hex of the plain text, so the stored value is compared against
 * Md5Hex of the password the test expects to be in force.
 */
#include "app/windows/TfrmUserPasswordChange.h"
#include "embedded/EmbeddedDatabase.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "textcoding/Md5Hex.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using app::TfrmUserPasswordChange;

namespace {

// One customer whose terminal 1 password is "ilk".
struct SifreEkrani {
    // The database is opened and seeded before the window is built, so the window is constructed
    // only after its database, user and prompter are ready.
    SifreEkrani() {
        db = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{
            dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        db->open();
        // Only the hash of "ilk" is stored, so typing "ilk" as the old password can pass the check
        // only if the window compares it in hashed form.
        db->execute(QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, sifre1) VALUES ('120.01.002', :H)"),
                    {{QStringLiteral("H"), textcoding::Md5Hex(QStringLiteral("ilk"))}});
        user.CariKodu = user.KullaniciKodu = QStringLiteral("120.01.002");
        user.TerninalNo = 1;
        pencere = std::make_unique<TfrmUserPasswordChange>(*db, user, prompter);
    }

    // The table holds just the one seeded row, so reading without a WHERE clause returns that
    // customer's hash.
    QString sifre1() const {
        return db->query(QStringLiteral("SELECT sifre1 FROM TB_CARISABIT")).text(QStringLiteral("sifre1"));
    }

    // Members are destroyed in reverse order, so the window goes first, before the prompter and
    // database it was built from, and the temporary folder outlives the database files inside it.
    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> db;
    app::TProgramUser user;
    ScriptedPrompter prompter;
    std::unique_ptr<TfrmUserPasswordChange> pencere;
};

}  // namespace

TEST(TfrmUserPasswordChange, WindowAndFocusOnShowing) {
    SifreEkrani s;
    TfrmUserPasswordChange& w = *s.pencere;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Şifre Değiştirme"));
    EXPECT_EQ(w.size(), QSize(340, 142));
    EXPECT_EQ(w.focusWidget(), w.edtEskiSifre());
    EXPECT_EQ(w.edtEskiSifre()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(w.edtYeniSifre()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.edtSifreTekrar()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.btnTamam()->text(), QStringLiteral("Tamam"));
    EXPECT_EQ(w.btnIptal()->text(), QStringLiteral("İptal"));
    QStringList etiketler;
    for (QLabel* l : w.findChildren<QLabel*>())
        etiketler << l->text();
    EXPECT_EQ(etiketler, (QStringList{QStringLiteral("Eski Şifre"), QStringLiteral("Yeni Şifre"),
                                      QStringLiteral("Şifre Tekrarı")}));

    // Return in the old-password box moves the focus on to the new-password box instead of
    // submitting the form.
    QTest::keyClick(w.edtEskiSifre(), Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.edtYeniSifre());
}

TEST(TfrmUserPasswordChange, RefusedCheckFocusesItsBox) {
    SifreEkrani s;
    TfrmUserPasswordChange& w = *s.pencere;
    w.show();
    w.edtEskiSifre()->setText(QStringLiteral("ilk"));
    // The repeat differs only in "ş" against "s", so the match check must compare the exact
    // characters to refuse it.
    w.edtYeniSifre()->setText(QStringLiteral("yeni'ş"));
    w.edtSifreTekrar()->setText(QStringLiteral("yeni's"));
    // A refused check keeps the window open, puts the focus in the box that failed and records
    // exactly one warning.
    w.btnTamam()->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.focusWidget(), w.edtSifreTekrar());
    EXPECT_EQ(s.prompter.uyarilar(), QStringList{QStringLiteral("Şifreler Uyuşmuyor....")});
}

TEST(TfrmUserPasswordChange, CompulsoryChangeHoldsTheWindowUntilStored) {
    SifreEkrani s;
    TfrmUserPasswordChange& w = *s.pencere;
    // In compulsory mode Cancel, close and Escape are each refused with the same warning, which is
    // why three identical warnings are expected.
    w.setZorunlu(true);
    w.show();
    w.btnIptal()->click();
    w.close();
    QTest::keyClick(w.edtEskiSifre(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(s.prompter.uyarilar(),
              QStringList(3, QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...")));

    w.edtEskiSifre()->setText(QStringLiteral("ilk"));
    w.edtYeniSifre()->setText(QStringLiteral("Güçlü'1"));
    w.edtSifreTekrar()->setText(QStringLiteral("Güçlü'1"));
    // A successful store accepts and hides the window, clears the compulsory flag, writes the new
    // hash and ends with a success message.
    w.btnTamam()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.zorunlu());
    EXPECT_EQ(s.sifre1(), textcoding::Md5Hex(QStringLiteral("Güçlü'1")));
    EXPECT_EQ(s.prompter.kayitlar.last().metin, QStringLiteral("Şifreniz başarıyla değiştirildi...."));
}

TEST(TfrmUserPasswordChange, OptionalChangeCancels) {
    SifreEkrani s;
    TfrmUserPasswordChange& w = *s.pencere;
    w.show();
    // Without the compulsory flag, Cancel rejects at once, prompts nothing and leaves the stored
    // hash at that of "ilk".
    w.btnIptal()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(s.prompter.kayitlar.isEmpty());
    EXPECT_EQ(s.sifre1(), textcoding::Md5Hex(QStringLiteral("ilk")));
}
