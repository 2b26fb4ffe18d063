/*
 * Tests the error-description window for an order whose transfer failed (ONAYLANMIS 'X'), on demo
 * company and ERP databases. The databases are generated once per suite into a temporary folder,
 * and each test opens its own `EmbeddedDatabase` on the same files. Each test picks an 'X' order
 * from that data and checks the order's state after pressing the window's buttons.
 */
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoGenerator.h"
#include "orders/windows/TfrmHataAciklama.h"
#include "support/TempDir.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Looks a button up by object name and records a test failure, naming the button, when it is
// absent.
QPushButton* dugme(const QWidget& w, const char* ad) {
    auto* b = w.findChild<QPushButton*>(QLatin1String(ad));
    EXPECT_NE(b, nullptr) << ad;
    return b;
}

// The demo database has an order whose transfer failed; the window puts it back in the queue.
class TfrmHataAciklamaTest : public ::testing::Test {
protected:
    // Generation runs once for the suite: 200 products and 8 customers against a fixed reference
    // date, written as the company and ERP files.
    static void SetUpTestSuite() {
        s_dir = new TempFolder;
        embedded::demo::DemoOptions o;
        o.products = 200;
        o.customers = 8;
        o.referenceDate = QDate(2026, 1, 15);
        embedded::demo::createDatabases(s_dir->path(), o);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }

    // Both files are attached in one `EmbeddedDatabase`, so queries see the company's TB_SIPARIS
    // directly.
    void SetUp() override {
        const QDir d(s_dir->path());
        m_db = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{d.filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                    d.filePath(QString::fromLatin1(embedded::demo::kErpFileName))});
        m_db->open();
    }

    QString durum(int siparisNo) {
        return m_db
            ->query(QStringLiteral("SELECT ONAYLANMIS FROM TB_SIPARIS WHERE SIPARIS_NO = :NO"),
                    {{QStringLiteral("NO"), siparisNo}})
            .text(QStringLiteral("ONAYLANMIS"));
    }
    // Counts failed orders, so a requeue can be checked to have changed exactly one.
    int hataliSayisi() {
        return m_db->query(QStringLiteral("SELECT COUNT(*) AS N FROM TB_SIPARIS WHERE ONAYLANMIS = 'X'"))
            .integer(QStringLiteral("N"));
    }

    static TempFolder* s_dir;
    std::unique_ptr<embedded::EmbeddedDatabase> m_db;
};
TempFolder* TfrmHataAciklamaTest::s_dir = nullptr;

TEST_F(TfrmHataAciklamaTest, IptalLeavesTheOrderTekrarDeneRequeuesOnlyIt) {
    const db::ResultSet rs = m_db->query(QStringLiteral(
        "SELECT TOP 1 SIPARIS_NO, HATAACK FROM TB_SIPARIS WHERE ONAYLANMIS = 'X' ORDER BY SIPARIS_NO"));
    // The demo data must contain at least one failed order for this test to run.
    ASSERT_FALSE(rs.isEmpty());
    const int no = rs.integer(QStringLiteral("SIPARIS_NO"));
    const QString hataAck = rs.text(QStringLiteral("HATAACK"));
    const int hatalilar = hataliSayisi();

    {
        orders::TfrmHataAciklama w(*m_db, no, hataAck);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hata Açıklama Ekranı"));
        EXPECT_EQ(w.size(), QSize(377, 340));
        const auto* memo = w.findChild<QPlainTextEdit*>(QStringLiteral("memHataAck"));
        ASSERT_NE(memo, nullptr);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->toPlainText(), hataAck);
        w.show();
        // Cancel hides the window and leaves the order in 'X'.
        dugme(w, "btnIptal")->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(durum(no), QStringLiteral("X"));
    }

    orders::TfrmHataAciklama w(*m_db, no, hataAck);
    w.show();
    dugme(w, "btnTekrarDene")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(durum(no), QStringLiteral("H"));
    // The count drops by exactly one, so only the chosen order was moved back to 'H'.
    EXPECT_EQ(hataliSayisi(), hatalilar - 1);
}

// Only a failed order goes back to waiting: one transferred (or in transfer) since the list was
// read stays as it is.
TEST_F(TfrmHataAciklamaTest, TekrarDeneAktarilmisSiparisiBeklemeyeDondurmez) {
    const int no = m_db->query(QStringLiteral("SELECT TOP 1 SIPARIS_NO FROM TB_SIPARIS WHERE ONAYLANMIS = 'X'"))
                       .integer(QStringLiteral("SIPARIS_NO"));
    // Each pass first moves the order to a transferred ('E') or in-transfer ('A') state, as
    // another station could after the list was read.
    for (const char* sonraki : {"E", "A"}) {
        m_db->execute(QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = :D WHERE SIPARIS_NO = :NO"),
                      {{QStringLiteral("D"), QLatin1String(sonraki)}, {QStringLiteral("NO"), no}});
        orders::TfrmHataAciklama w(*m_db, no, QString());
        w.show();
        dugme(w, "btnTekrarDene")->click();
        // Retrying must leave that newer state untouched rather than force 'H'.
        EXPECT_EQ(durum(no), QLatin1String(sonraki));
    }
}

}  // namespace
