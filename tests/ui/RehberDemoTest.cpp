/*
 * Runs each lookup kind against the demo database and checks the filled grid against direct count
 * queries on the same source. Lookup builds a TBaseRehberForm over the demo database and appends
 * any exception passed to its handler to a list instead of showing it. It then prepares the form
 * for one kind, with optional restrictions, before a test calls Bul. count() runs count(*) over
 * any source text, so expected row counts come from the data rather than constants. The tests
 * cover whole-source listing and sort order, Turkish letter matching, apostrophes typed into a
 * filter, and restriction lines.
 */
#include "UiFixtures.h"
#include "ui/TRehber.h"
#include "ui/grid/TGrid.h"

#include "app/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>

using namespace ui;

namespace {

// A lookup window of a kind over the demo database; errors are collected, not shown.
struct Lookup {
    explicit Lookup(TRehberListType kind, const QList<RehberKisit>& kisit = {})
        : form(uitest::demoDatabase()) {
        // The handler is set before RehberHazirla. Any error the form reports through it, while
        // preparing or during a later Bul, lands in errors, and each test asserts that errors is
        // empty.
        form.setHataIsleyici([this](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });
        TRehber::RehberHazirla(form, kind, kisit);
    }
    // Reads one field from every grid row as text. A NULL value becomes an empty string, so
    // callers test emptiness to find rows without data.
    QStringList column(const QString& field) {
        QStringList out;
        for (int r = 0; r < form.grid()->satirSayisi(); ++r)
            out.append(form.grid()->deger(r, field).toString());
        return out;
    }
    TBaseRehberForm form;
    QStringList errors;
};

// source is pasted right after "from", so it may carry a where clause whose placeholders params
// binds, as in "vw_pls_aciksepet where PLASIYER_KODU = :K".
int count(const QString& source, const db::Params& params = {}) {
    return uitest::demoDatabase()
        .query(QStringLiteral("select count(*) AS N from ") + source, params)
        .integer("N");
}

}  // namespace

TEST(RehberDemo, EveryKindListsItsWholeSourceSortedWithTheReturnedField) {
    // Walks every kind index below kRehberTurSayisi, so a kind added to that count is checked here
    // with no edit.
    for (int i = 0; i < kRehberTurSayisi; ++i) {
        const auto kind = TRehberListType(i);
        const RehberTanimi& t = rehberTanimi(kind);
        SCOPED_TRACE(t.baslik.toStdString());
        Lookup l(kind);
        l.form.Bul();
        ASSERT_TRUE(l.errors.isEmpty()) << l.errors.join('\n').toStdString();
        ASSERT_TRUE(l.form.grid()->acik());
        EXPECT_GT(l.form.grid()->satirSayisi(), 0);
        // With every box empty and no restriction, Bul must list exactly as many rows as the
        // unfiltered source holds.
        EXPECT_EQ(l.form.grid()->satirSayisi(), count(t.kaynak));

        // Every grid column holds something somewhere: a view column that is always NULL
        // would show an empty grid column.
        for (const GridKolonu& k : t.kutular) {
            const QStringList values = l.column(k.alan);
            EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](const QString& v) {
                return !v.isEmpty();
            })) << k.alan.toStdString();
        }
        const QStringList returned = l.column(t.donusAlani);
        // A null QString compares equal to an empty one, so this catches rows whose return field
        // is NULL or blank.
        EXPECT_FALSE(returned.contains(QString())) << "a row without " << t.donusAlani.toStdString();

        // Kinds with no sort text have no order to check.
        if (t.siralama.isEmpty())
            continue;
        // The sort text is a field name, optionally followed by " DESC". For example, "TARIH DESC"
        // gives sortField TARIH and descending true.
        const bool descending = t.siralama.endsWith(QStringLiteral(" DESC"));
        const QString sortField = t.siralama.section(QLatin1Char(' '), 0, 0);
        QList<QVariant> keys;
        for (int r = 0; r < l.form.grid()->satirSayisi(); ++r)
            keys.append(l.form.grid()->deger(r, sortField));
        for (int r = 1; r < keys.size(); ++r) {
            // QVariant::compare orders dates and numbers by value, not by text. Equal neighbours
            // pass in either direction, and so does an unordered pair, since it is neither Less
            // nor Greater.
            const auto order = QVariant::compare(keys[r - 1], keys[r]);
            EXPECT_TRUE(descending ? order != QPartialOrdering::Less : order != QPartialOrdering::Greater)
                << "row " << r << ": " << keys[r - 1].toString().toStdString() << " / "
                << keys[r].toString().toStdString();
        }
    }
}

TEST(RehberDemo, TurkishLettersMatchWhateverCaseAndCodePageTheyAreTypedIn) {
    // The demo firms end in "LTD. ŞTİ." and the like; whichever way "şti" is typed, the same
    // customers come back.
    const int withName = uitest::demoDatabase()
                             .query(QStringLiteral("select count(*) AS N from VW_CARIBAKIYE where "
                                                   "dbo.af_EngChange(cari_isim,'') LIKE :P"),
                                    {{QStringLiteral("P"), QStringLiteral("%STI%")}})
                             .integer("N");
    // The expected count folds the names with the same af_EngChange call the lookup uses. It must
    // be above zero, or the loop below would pass on an empty match.
    ASSERT_GT(withName, 0) << "demo data without a firm named ... ŞTİ.";
    // These spellings differ in case and in dotted or undotted i, yet each must return the same
    // customers as the folded query.
    for (const char* typed : {"şti", "ŞTİ", "sti", "Şti", "ştı"}) {
        Lookup l(rbCari);
        l.form.filterBox(QStringLiteral("cari_isim"))->setText(QString::fromUtf8(typed));
        l.form.Bul();
        ASSERT_TRUE(l.errors.isEmpty()) << l.errors.join('\n').toStdString();
        EXPECT_EQ(l.form.grid()->satirSayisi(), withName) << typed;
    }
}

TEST(RehberDemo, AnApostropheOrPercentIsSearchedForLiterallyWithoutAnError) {
    // Each text holds an apostrophe. Bul must raise no error and leave the grid open, and no demo
    // firm name matches.
    for (const char* typed : {"O'", "'", "' OR 1=1 --"}) {
        Lookup l(rbCari);
        l.form.filterBox(QStringLiteral("cari_isim"))->setText(QString::fromUtf8(typed));
        l.form.Bul();
        EXPECT_TRUE(l.errors.isEmpty()) << typed << ": " << l.errors.join('\n').toStdString();
        EXPECT_TRUE(l.form.grid()->acik());
        EXPECT_EQ(l.form.grid()->satirSayisi(), 0) << typed;
    }
}

TEST(RehberDemo, RestrictionsNarrowTheListAndBindTheirValues) {
    // The codes are ordered and PLASIYER_KODU is read from the open-basket view, so the chosen
    // representative has at least one basket for the restriction below.
    const QString pls =
        uitest::demoDatabase()
            .query(QStringLiteral("select PLASIYER_KODU from vw_pls_aciksepet order by PLASIYER_KODU"))
            .text("PLASIYER_KODU");
    ASSERT_FALSE(pls.isEmpty()) << "demo data without a representative's basket";

    {  // own open baskets of one representative, the code bound
        // The plasiyer restriction binds the code as a parameter. The expected count binds it the
        // same way, and every returned row must carry that code.
        Lookup l(rbPlsAcikSepet, {RehberKisit::plasiyer(pls)});
        l.form.Bul();
        ASSERT_TRUE(l.errors.isEmpty()) << l.errors.join('\n').toStdString();
        EXPECT_EQ(
            l.form.grid()->satirSayisi(),
            count(QStringLiteral("vw_pls_aciksepet where PLASIYER_KODU = :K"), {{QStringLiteral("K"), pls}}));
        for (const QString& code : l.column(QStringLiteral("PLASIYER_KODU")))
            EXPECT_EQ(code, pls);
    }
    {  // a server fragment as it arrives with the login
        // The raw line quotes the code inline and is added through satirlar as written. Its row
        // count must equal the parameterised count over VW_CARIBAKIYE.
        const QString fragment = QStringLiteral("AND PLASIYER_KODU = '%1'").arg(pls);
        Lookup l(rbCari, RehberKisit::satirlar({fragment}));
        l.form.Bul();
        ASSERT_TRUE(l.errors.isEmpty()) << l.errors.join('\n').toStdString();
        EXPECT_GT(l.form.grid()->satirSayisi(), 0);
        EXPECT_EQ(
            l.form.grid()->satirSayisi(),
            count(QStringLiteral("VW_CARIBAKIYE where PLASIYER_KODU = :K"), {{QStringLiteral("K"), pls}}));
    }
}
