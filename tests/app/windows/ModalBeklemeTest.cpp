#include "support/ModalBekleme.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using modaltest::onNextModal;

namespace {

// A short limit keeps these tests quick; the program's tests wait the full 10 s.
constexpr std::chrono::milliseconds kKisa = 300ms;

TEST(ModalBekleme, TheStepRunsOnTheWindowThatOpens) {
    QDialog pencere;
    pencere.setObjectName(QStringLiteral("frmDeneme"));
    QString gorulen;
    onNextModal(
        [&gorulen](QWidget* m) {
            gorulen = m->objectName();
            static_cast<QDialog*>(m)->accept();
        },
        nullptr, kKisa);
    EXPECT_EQ(pencere.exec(), QDialog::Accepted);
    EXPECT_EQ(gorulen, QStringLiteral("frmDeneme"));
    QTest::qWait(int(2 * kKisa.count()));  // no late failure once the window closed
}

TEST(ModalBekleme, AWindowThatNeverOpensFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            onNextModal([](QWidget*) {}, nullptr, kKisa);
            QTest::qWait(int(3 * kKisa.count()));
        },
        "no modal window opened within 0.3 s");
}

// A step that leaves its window open fails the test after the limit, the window is closed so
// that the code waiting in it returns, and a window opened after that is closed too.
TEST(ModalBekleme, AWindowLeftOpenIsClosedAndTheTestFails) {
    QDialog birinci;
    birinci.setObjectName(QStringLiteral("frmBirinci"));
    QDialog ikinci;
    int sonuc = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            onNextModal([](QWidget*) {}, nullptr, kKisa);
            birinci.exec();
            sonuc = ikinci.exec();
        },
        "frmBirinci' \"\" is still open 0.3 s after the test handled it");
    EXPECT_EQ(sonuc, QDialog::Rejected);
}

// A window nobody answers fails the test once the limit has passed and is closed.
TEST(ModalBekleme, TheWatchClosesAWindowNobodyAnswers) {
    QDialog pencere;
    pencere.setObjectName(QStringLiteral("frmCevapsiz"));
    int sonuc = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            modaltest::ModalNobeti nobet(kKisa);
            sonuc = pencere.exec();
        },
        "frmCevapsiz' \"\" was left open for 0.3 s");
    EXPECT_EQ(sonuc, QDialog::Rejected);
}

}  // namespace
