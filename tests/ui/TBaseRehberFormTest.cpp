/*
 * Checks the lookup window, TBaseRehberForm, against a fresh database seeded with three
 * complementary-product rows. The fixture builds a form for one list kind through
 * TRehber::RehberHazirla and collects the what() text of every handled exception in errors, so
 * tests can assert that no error occurred or that exactly one did. Tests drive the window with
 * mouse clicks and key presses, or call Bul and Sec directly, then read the grid, the focus, the
 * dialog result and ReturnValue. For the blocking entry point RehberCreate, onModal must be queued
 * first, because its step only runs once the modal loop is spinning.
 */
#include "UiFixtures.h"
#include "db/DbError.h"
#include "ui/TRehber.h"
#include "ui/grid/TGrid.h"

#include "app/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ui;

namespace {

// Three complementary groups: small enough to know every row, with Turkish letters.
class RehberWindow : public ::testing::Test {
protected:
    // IDs follow the array order: FREN SETİ is 1, DEBRİYAJ SETİ is 2 and ŞANZIMAN is 3. The later
    // expectations of "2" and "3" as returned codes rest on this. Two of the three descriptions
    // contain SETİ, which gives the filter tests a two-row match.
    void SetUp() override {
        const char* groups[] = {"FREN SETİ", "DEBRİYAJ SETİ", "ŞANZIMAN"};
        for (int i = 0; i < 3; ++i)
            fresh.db->execute(
                QStringLiteral("insert into TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) values (:I, :A)"),
                {{QStringLiteral("I"), i + 1}, {QStringLiteral("A"), QString::fromUtf8(groups[i])}});
    }

    // The handler is installed before RehberHazirla, so failures from preparing the window or from
    // later searches land in errors. The lambda captures this, so a form must not outlive its
    // fixture.
    std::unique_ptr<TBaseRehberForm> lookup(TRehberListType kind, const QList<RehberKisit>& kisit = {}) {
        auto form = std::make_unique<TBaseRehberForm>(*fresh.db);
        form->setHataIsleyici(
            [this](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });
        TRehber::RehberHazirla(*form, kind, kisit);
        return form;
    }

    // Runs `step` on the lookup window once its modal loop is running.
    static void onModal(std::function<void(TBaseRehberForm&)> step) {
        // A zero-delay timer fires on the next pass of the event loop, and that pass happens
        // inside the modal dialog's exec. If the active modal widget is not a lookup form, the
        // test fails and any other modal is closed, so the blocking call still returns instead of
        // hanging.
        QTimer::singleShot(0, [step] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* form = qobject_cast<TBaseRehberForm*>(modal);
            if (!form) {
                ADD_FAILURE() << "no lookup window is shown";
                if (modal)
                    modal->close();
                return;
            }
            step(*form);
        });
    }

    // The click comes first so the row becomes current before the double click acts on it.
    static void doubleClickRow(QTableView* grid, int row) {
        const QRect r = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Every test gets its own database, so inserts made by one test are never seen by another.
    uitest::FreshDatabase fresh;
    QStringList errors;
};

}  // namespace

// The expected layout comes from the kind's definition table, rehberTanimi(rbCari), so the loop
// holds for any number of filter boxes it declares.
TEST_F(RehberWindow, FilterBoxesLabelsAndGridColumnsFollowTheKind) {
    auto form = lookup(rbCari);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cari Rehber"));
    EXPECT_EQ(form->size(), QSize(1000, 440));
    EXPECT_EQ(form->btnBul()->text(), QStringLiteral("Bul"));
    EXPECT_EQ(form->btnTamam()->text(), QStringLiteral("Tamam"));
    EXPECT_EQ(form->btnIptal()->text(), QStringLiteral("İptal"));
    EXPECT_EQ(form->btnBul()->parentWidget()->palette().color(QPalette::Window), QColor(0xF7, 0xF4, 0xF1));
    EXPECT_TRUE(form->actExcelAktar()->isVisible());  // the lookup grid offers the export
    EXPECT_EQ(form->actExcelAktar()->text(), QStringLiteral("Excel'e Aktar"));

    const RehberTanimi& t = rehberTanimi(rbCari);
    ASSERT_EQ(form->filterBoxCount(), t.kutular.size());
    QHeaderView* header = form->grid()->tablo()->horizontalHeader();
    for (int n = 0; n < t.kutular.size(); ++n) {
        SCOPED_TRACE(n);
        const GridKolonu& k = t.kutular[n];
        QLabel* label = form->filterLabel(n);
        // Label text is the column caption padded with two leading spaces.
        EXPECT_EQ(label->text(), QStringLiteral("  ") + k.baslik);
        // Each filter box sits 44 pixels below the previous one, with its label 18 pixels above
        // it. For example, n = 2 puts the label at y 128 and its box at y 146.
        EXPECT_EQ(label->geometry(), QRect(1, 40 + 44 * n, 175, 22));
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_TRUE(label->alignment() & Qt::AlignVCenter);
        QLineEdit* box = form->filterBox(k.alan);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), k.alan);
        EXPECT_EQ(box->geometry(), QRect(2, 58 + 44 * n, 173, 25));
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(form->grid()->tablo()->model()->headerData(n, Qt::Horizontal).toString(), k.baslik);
        EXPECT_EQ(header->sectionSize(n), k.genislik);
    }
    // This checks one caption as a literal, independently of the definition table that the loop
    // compared against.
    EXPECT_EQ(form->grid()->tablo()->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Cari İsim"));
}

// Money is shown with the Turkish format: a dot for thousands, a comma for decimals and always two
// decimals. So 137251.09 becomes 137.251,09 and -1234.5 becomes -1.234,50.
TEST_F(RehberWindow, MoneyShowsInTheTurkishFormatRightAligned) {
    // Two customers with a basket each: one with a price, one without any.
    fresh.db->execute(QStringLiteral(
        "insert into TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, BAKIYE) values "
        "('120.01.001', 'ÖZ OTO', 'P01', 137251.09), ('120.01.002', 'EGE OTO', 'P01', -1234.5)"));
    // The basket totals expected below equal MIKTAR times OZELFIYAT. For example, 2 × 1234.5 =
    // 2469 shows as 2.469,00, and a zero price gives 0,00.
    fresh.db->execute(QStringLiteral(
        "insert into TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, OZELFIYAT) values "
        "('120.01.001', 'A-1', 2, 'E', 'P01', 1234.5), ('120.01.002', 'B-2', 3, 'E', 'P01', 0)"));
    const struct {
        TRehberListType kind;
        const char* field;
        QStringList shown;  // rows in the kind's order
    } cases[] = {
        {rbCari, "BAKIYE_R", {QStringLiteral("137.251,09"), QStringLiteral("-1.234,50")}},
        {rbPlsAcikSepet, "TUTAR", {QStringLiteral("2.469,00"), QStringLiteral("0,00")}},
        {rbTumAcikSepet, "TUTAR", {QStringLiteral("2.469,00"), QStringLiteral("0,00")}},
        {rbMusteriAcikSepet, "TUTAR", {QStringLiteral("2.469,00"), QStringLiteral("0,00")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rehberTanimi(c.kind).baslik.toStdString());
        auto form = lookup(c.kind);
        form->Bul();
        // A failed query would leave the grid empty, so this stops here and prints the collected
        // errors instead of comparing rows.
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        const QString field = QString::fromUtf8(c.field);
        QStringList shown;
        for (int r = 0; r < form->grid()->satirSayisi(); ++r)
            shown.append(form->grid()->metin(r, field));
        EXPECT_EQ(shown, c.shown);
        const QAbstractItemModel* model = form->grid()->tablo()->model();
        // The alignment is read from the model's TextAlignmentRole on the first row of the money
        // column.
        const auto alignment = Qt::Alignment(
            model->index(0, form->grid()->kolonIndeksi(field)).data(Qt::TextAlignmentRole).toInt());
        EXPECT_TRUE(alignment & Qt::AlignRight);
    }
}

// An empty name means the kind names no focus box, so the only requirement is that the focus is
// not in a line edit.
TEST_F(RehberWindow, TheKindsFocusBoxHasTheFocusWhenShown) {
    const struct {
        TRehberListType kind;
        const char* focused;  // "" when no filter box is named
    } cases[] = {{rbCari, "cari_isim"}, {rbBekleyenSip, "Tarih"}, {rbTamamlayici, "ACIKLAMA"}, {rbStok, ""}};
    for (const auto& c : cases) {
        auto form = lookup(c.kind);
        form->show();
        QWidget* focus = form->focusWidget();
        if (*c.focused) {
            ASSERT_NE(focus, nullptr) << c.focused;
            EXPECT_EQ(focus->objectName(), QString::fromUtf8(c.focused));
        } else {
            EXPECT_EQ(qobject_cast<QLineEdit*>(focus), nullptr) << focus->objectName().toStdString();
        }
    }
}

// Without a search the grid has no rows, so Tamam neither closes the window nor sets a return
// value.
TEST_F(RehberWindow, TamamBeforeAnySearchDoesNothing) {
    auto form = lookup(rbTamamlayici);
    form->show();
    QTest::mouseClick(form->btnTamam(), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ReturnValue().isEmpty());
}

// With every filter box empty the search returns all three rows. The expected rows match ID order:
// row 2 is ŞANZIMAN, and row 1 hands back code 2.
TEST_F(RehberWindow, EmptySearchListsAllSortedAndADoubleClickChoosesTheRow) {
    auto form = lookup(rbTamamlayici);
    form->show();
    QTest::mouseClick(form->btnBul(), Qt::LeftButton);
    ASSERT_EQ(form->grid()->satirSayisi(), 3);
    // After a search the focus moves from the filter box to the grid, so arrow keys and Enter act
    // on rows at once.
    EXPECT_EQ(form->focusWidget(), form->grid()->tablo());
    EXPECT_EQ(form->grid()->metin(2, QStringLiteral("ACIKLAMA")), QStringLiteral("ŞANZIMAN"));

    doubleClickRow(form->grid()->tablo(), 1);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->ReturnValue(), QStringLiteral("2"));
}

// Return in a filter box runs the search and keeps the window open. Return in the grid chooses the
// current row.
TEST_F(RehberWindow, EnterInABoxSearchesAndEnterInTheGridChooses) {
    auto form = lookup(rbTamamlayici);
    form->show();
    QLineEdit* box = form->filterBox(QStringLiteral("ACIKLAMA"));
    QTest::keyClicks(box, "seti");  // matches "SETİ" through the folding on both sides
    QTest::keyClick(box, Qt::Key_Return);
    // Only FREN SETİ and DEBRİYAJ SETİ match. Down moves from row 0 to row 1, and choosing row 1
    // yields code 2.
    ASSERT_EQ(form->grid()->satirSayisi(), 2);
    EXPECT_TRUE(form->isVisible());

    QTest::keyClick(form->grid()->tablo(), Qt::Key_Down);
    QTest::keyClick(form->grid()->tablo(), Qt::Key_Return);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->ReturnValue(), QStringLiteral("2"));
}

// Iptal rejects the dialog and leaves ReturnValue empty, even though a search has filled the grid.
TEST_F(RehberWindow, IptalReturnsNothingEvenWithARowSelected) {
    auto form = lookup(rbTamamlayici);
    form->show();
    form->Bul();
    ASSERT_GT(form->grid()->satirSayisi(), 0);
    QTest::mouseClick(form->btnIptal(), Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->ReturnValue().isEmpty());
}

// The restriction adds a raw SQL fragment naming a column that does not exist, so the search query
// fails. The error reaches the handler once, the grid stays closed, and Tamam on a closed grid
// does not close the window.
TEST_F(RehberWindow, ADatabaseErrorGoesToTheHandlerAndTheWindowStaysOpen) {
    auto form = lookup(rbTamamlayici, RehberKisit::satirlar({QStringLiteral("AND NO_SUCH_COLUMN = 1")}));
    form->show();
    QTest::mouseClick(form->btnBul(), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("NO_SUCH_COLUMN"), Qt::CaseInsensitive))
        << errors[0].toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->grid()->acik());
    QTest::mouseClick(form->btnTamam(), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
}

// RehberCreate shows the kind modally, writes the chosen code into its output argument and returns
// whether a row was chosen.
TEST_F(RehberWindow, RehberCreateShowsTheKindModallyAndHandsBackTheCode) {
    TRehber rehber(*fresh.db, nullptr,
                   [this](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });

    QString seen;
    // Lower-case şanz matches only ŞANZIMAN, so Sec hands back code 3.
    onModal([&seen](TBaseRehberForm& form) {
        seen = form.windowTitle();
        form.filterBox(QStringLiteral("ACIKLAMA"))->setText(QStringLiteral("şanz"));
        form.Bul();
        form.Sec();
    });
    QString code;
    EXPECT_TRUE(rehber.RehberCreate(rbTamamlayici, true, code));
    EXPECT_EQ(seen, QStringLiteral("Tamamlayıcı Rehberi"));
    EXPECT_EQ(code, QStringLiteral("3"));

    // When the window is cancelled, RehberCreate returns false and clears the output code, even
    // though it held a value before the call.
    onModal([](TBaseRehberForm& form) { form.btnIptal()->click(); });
    code = QStringLiteral("önceki");
    EXPECT_FALSE(rehber.RehberCreate(rbTamamlayici, false, code, QStringList{}));
    EXPECT_TRUE(code.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}
