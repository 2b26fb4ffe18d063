/*
 * Checks the demo's fast search-index path against the program's own folding and against SQLite's
 * FTS5 rebuild. appendFolded must give trFold's bytes for every BMP unit and each sample text, or
 * return false and leave the text to trFold. FastFoldScope must leave tr_fold answering as before,
 * both while it is in place and after it ends. The index is compared through shadowRows: one made
 * by createDatabases, or one from SearchIndexBuilder::install, must equal what a 'rebuild' command
 * writes. install must also refuse, and leave the shadow tables as they were, when the texts it is
 * given differ from the stored ARAMA column.
 */
#include "db/DbError.h"
#include "embedded/Schema.h"
#include "embedded/SqlFunctions.h"
#include "embedded/TurkishFold.h"
#include "embedded/demo/BulkInsert.h"
#include "embedded/demo/DemoFold.h"
#include "embedded/demo/DemoGenerator.h"
#include "embedded/demo/DemoSearchIndex.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

namespace {

// Deleter for the unique_ptr, so each test connection is closed by sqlite3_close_v2 when it goes
// out of scope, also when an ASSERT leaves the test early.
struct SqliteCloser {
    void operator()(sqlite3* h) const { sqlite3_close_v2(h); }
};
using Connection = std::unique_ptr<sqlite3, SqliteCloser>;

// Opens or creates the file at path and registers the program's SQL functions on the handle, so
// tr_fold and the rest answer on this connection as they do in the program.
Connection openFile(const QString& path) {
    sqlite3* h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    Connection c(h);
    embedded::registerFunctions(h);
    return c;
}

// What tr_fold gives for `sql`'s single value on the connection, as bytes; "NULL" for NULL.
std::string folded(sqlite3* h, const char* sql) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    // '?' is what comes back when the statement gave no row, so a missing row shows up as a
    // mismatch and not as an empty string.
    std::string out = "?";
    if (st && sqlite3_step(st) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The length comes from sqlite3_column_bytes, read after sqlite3_column_text, so the bytes
        // are kept exactly as SQLite holds them; a SQL NULL has a null text pointer and becomes
        // the word NULL.
        out = p ? std::string(p, size_t(sqlite3_column_bytes(st, 0))) : "NULL";
    }
    sqlite3_finalize(st);
    return out;
}

// Every row of the search index's shadow tables. The first four bytes of the structure record
// (id 10) count changes of the index settings, not its content, and are left out.
std::string shadowRows(sqlite3* h) {
    std::string out;
    // The three queries cover the data blocks, the term index and the per-row sizes. Each is
    // sorted and joined into one line, so two calls compare equal only if all three tables match
    // row for row.
    for (const char* sql : {"SELECT id, quote(CASE WHEN id = 10 THEN substr(block, 5) ELSE block END) "
                            "FROM TB_STOKARAMA_data ORDER BY id",
                            "SELECT segid, quote(term), pgno FROM TB_STOKARAMA_idx ORDER BY segid, term",
                            "SELECT id, quote(sz) FROM TB_STOKARAMA_docsize ORDER BY id"}) {
        out += embedded::demo::texts(h, QString::fromLatin1(sql)).join(u' ').toStdString();
        out += '\n';
    }
    return out;
}

}  // namespace

TEST(DemoFold, FoldsEveryUnitAndTextAsTrFold) {
    std::string out;
    // Walks every UTF-16 code unit but the surrogate range, since a lone surrogate has no UTF-8
    // form of its own; each one-character string must fold to the same bytes trFold gives.
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const QString text{QChar(char16_t(u))};
        const QByteArray utf8 = text.toUtf8();
        out.clear();
        ASSERT_TRUE(embedded::demo::appendFolded(out, {utf8.constData(), size_t(utf8.size())}))
            << unsigned(u);
        ASSERT_EQ(out, embedded::trFold(text).toStdString()) << unsigned(u);
    }
    // Decomposed letters, Western look-alikes and an emoji beside Turkish text.
    for (const char* text : {"kayış KAYIŞ kayis KAYÝÞ", "İstanbul ılık ÇÖĞÜŞ çöğüş", "s\xCC\xA7 e\xCC\x81 ß",
                             "6204-2RS/ZZ\n12345678", ""}) {
        // out starts with a prefix so the check also proves appendFolded appends and does not
        // overwrite, even for the empty text.
        out = "önce:";
        ASSERT_TRUE(embedded::demo::appendFolded(out, text)) << text;
        EXPECT_EQ(out, "önce:" + embedded::trFold(QString::fromUtf8(text)).toStdString()) << text;
    }
    // Left to trFold: text SQLite would repair on the way to UTF-16, and text beyond the BMP.
    for (const char* text :
         {"\xC3", "ab\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\x80", "yüz \xF0\x9F\x98\x80"}) {
        out.clear();
        EXPECT_FALSE(embedded::demo::appendFolded(out, text)) << text;
    }
}

TEST(DemoFold, SqlFunctionAnswersAsTheProgramsOwnAndGivesItBack) {
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    const Connection h(raw);
    embedded::registerFunctions(raw);
    // The expected answers are taken first from the ordinary function. They cover a NULL, an
    // integer argument, a text cut short and a character beyond the BMP.
    const char* const cases[] = {
        "SELECT tr_fold('Ağır hizmet tipi KAYÝÞ')", "SELECT tr_fold(NULL)", "SELECT tr_fold(1204)",
        "SELECT tr_fold(CAST(x'4BC3' AS TEXT))",  // cut off in a letter
        "SELECT tr_fold('yüz ' || char(128512))",
    };
    std::vector<std::string> expected;
    for (const char* sql : cases)
        expected.push_back(folded(raw, sql));
    {
        // While the scope lives, tr_fold on raw is answered by the fast fold. After it ends, the
        // check below shows the ordinary function is back.
        const embedded::demo::FastFoldScope scope(raw);
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(folded(raw, cases[i]), expected[i]) << cases[i];
    }
    EXPECT_EQ(folded(raw, cases[0]), expected[0]);
}

TEST(DemoSearchIndex, InstalledIndexIsWhatARebuildWrites) {
    QTemporaryDir dir;
    embedded::demo::DemoOptions options;
    options.products = 400;
    options.customers = 5;
    // A fixed reference date keeps the generated data the same whatever day the test runs.
    options.referenceDate = QDate(2026, 1, 15);
    QStringList progress;
    embedded::demo::createDatabases(dir.path(), options, [&](const QString& line) { progress.append(line); });
    // Built beside the load, not by the slow way round.
    EXPECT_FALSE(progress.join(u'\n').contains(QStringLiteral("yeniden")))
        << progress.join(u'\n').toStdString();
    const Connection h =
        openFile(QDir(dir.path()).filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)));

    const std::string installed = shadowRows(h.get());
    // More than 399 docsize rows means at least one per generated product, so an empty index
    // cannot pass the comparison below.
    ASSERT_GT(embedded::demo::scalar(h.get(), QStringLiteral("SELECT COUNT(*) FROM TB_STOKARAMA_docsize")),
              399);
    // The FTS5 'rebuild' command rewrites the shadow tables from the content. Equal rows
    // afterwards mean the installed index matches what SQLite itself writes.
    embedded::demo::exec(h.get(), QStringLiteral("INSERT INTO TB_STOKARAMA(TB_STOKARAMA) VALUES('rebuild')"));
    EXPECT_EQ(installed, shadowRows(h.get()));
}

TEST(DemoSearchIndex, InstallKeepsTheFileWhenTheTextsAreNotTheColumns) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Sirket.db"));
    const Connection h = openFile(path);
    embedded::schema::prepare(h.get(), embedded::FileKind::Company, path);
    embedded::demo::exec(h.get(),
                         QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES "
                                        "('6204-2RS', 'Rulman ön teker', 'ÖZROL'), "
                                        "('F-100', 'Yağ filtresi', 'NOVAFİL'), "
                                        "('B-1', 'Kayış', NULL)"));
    const QStringList stored = embedded::demo::texts(
        h.get(), QStringLiteral("SELECT STOK_ID, ARAMA FROM TB_STOKSABIT ORDER BY STOK_ID"));
    // Two values per product for three products: even entries are STOK_ID and odd ones the stored
    // ARAMA text, which the loop reads as stored[2 * row + 1].
    ASSERT_EQ(stored.size(), 6);
    // The index as the inserts left it; each refused install must leave it exactly so.
    const std::string before = shadowRows(h.get());

    struct Case {
        const char* what;
        std::function<QString(int row, const QString& text)> text;  // null: the row is left out
        bool installed;
    };
    // The cases run in order on one file, so both refusals come before the install that succeeds;
    // putting the true case first would leave before out of date.
    const Case cases[] = {
        {"a text differs", [](int row, const QString& t) { return row == 2 ? t + QLatin1Char('X') : t; },
         false},
        {"a product is missing", [](int row, const QString& t) { return row == 1 ? QString() : t; }, false},
        {"texts as stored", [](int, const QString& t) { return t; }, true},
    };
    for (const Case& c : cases) {
        // A fresh builder each pass, sized for three products, used in the order add, finish,
        // install.
        embedded::demo::SearchIndexBuilder builder(h.get(), 3);
        for (int row = 0; row < 3; ++row) {
            const QString text = c.text(row, stored[2 * row + 1]);
            // A null QString leaves the product out altogether, which is not the same as adding an
            // empty text.
            if (!text.isNull()) {
                const QByteArray utf8 = text.toUtf8();
                builder.add(stored[2 * row].toLongLong(), {utf8.constData(), size_t(utf8.size())});
            }
        }
        builder.finish();
        EXPECT_EQ(builder.install(path), c.installed) << c.what;
        if (!c.installed) {
            EXPECT_EQ(shadowRows(h.get()), before) << c.what;
        }
    }
    const std::string installed = shadowRows(h.get());
    embedded::demo::exec(h.get(), QStringLiteral("INSERT INTO TB_STOKARAMA(TB_STOKARAMA) VALUES('rebuild')"));
    EXPECT_EQ(installed, shadowRows(h.get()));
    // A phrase query in unaccented capitals must find the second product, 'Yağ filtresi', in the
    // index that was installed.
    EXPECT_EQ(embedded::demo::scalar(h.get(), QStringLiteral("SELECT rowid FROM TB_STOKARAMA WHERE "
                                                             "TB_STOKARAMA MATCH '\"YAG FIL\"'")),
              2);
}
