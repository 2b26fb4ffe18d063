/*
 * Tests EmbeddedDatabase, the SQLite-backed connection whose stored procedures are C++ lambdas
 * held in a ProcedureRegistry. Procedures are reached in two ways: through EXEC text passed to
 * query, or through a db::ProcedureCall that also returns output parameters. testProcedures builds
 * one shared registry of two procedures, and Fixture opens a database over a company file and an
 * ERP file in a temporary folder. The tests cover binding and type conversion, errors that name
 * the procedure, nested transaction guards, reopening, telling a lost connection from a statement
 * error, command time-outs, and schema versioning that refuses foreign or newer files without
 * changing them.
 */
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/Schema.h"
#include "embedded/SqliteStatement.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>

using db::ParamType;
using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;
using embedded::ProcedureContext;
using embedded::ProcedureRegistry;

namespace {

// Two procedures that exercise the calling forms: one echoes its inputs as a row, the other
// adds numbers and hands the result back through output parameters.
const ProcedureRegistry& testProcedures() {
    // A function-local static built on first call, so every fixture in this file uses the same
    // registry object.
    static const ProcedureRegistry r = [] {
        ProcedureRegistry reg;
        reg.add({QStringLiteral("ap_TestEcho"),
                 {{QStringLiteral("AD"), ParamType::String},
                  {QStringLiteral("SAYI"), ParamType::Integer},
                  {QStringLiteral("AKTIF"), ParamType::Boolean},
                  {QStringLiteral("TUTAR"), ParamType::Float},
                  {QStringLiteral("TARIH"), ParamType::DateTime}},
                 [](ProcedureContext& c) {
                     // Each input is bound to a placeholder of the same name. typeof(:SAYI) is
                     // returned as well, so tests can see the storage type SQLite actually
                     // received and not only the value.
                     return c.db().query(
                         QStringLiteral("SELECT :AD AS AD, :SAYI AS SAYI, :AKTIF AS AKTIF, :TUTAR AS TUTAR, "
                                        ":TARIH AS TARIH, typeof(:SAYI) AS SAYI_TIPI"),
                         {{QStringLiteral("AD"), c.in(QStringLiteral("AD"))},
                          {QStringLiteral("SAYI"), c.in(QStringLiteral("SAYI"))},
                          {QStringLiteral("AKTIF"), c.in(QStringLiteral("AKTIF"))},
                          {QStringLiteral("TUTAR"), c.in(QStringLiteral("TUTAR"))},
                          {QStringLiteral("TARIH"), c.in(QStringLiteral("TARIH"))}});
                 }});
        reg.add({QStringLiteral("ap_TestTopla"),
                 {{QStringLiteral("A"), ParamType::Integer},
                  {QStringLiteral("B"), ParamType::Integer},
                  {QStringLiteral("TOPLAM"), ParamType::Integer, db::Direction::Output},
                  {QStringLiteral("METIN"), ParamType::String, db::Direction::Output}},
                 [](ProcedureContext& c) {
                     // c.integer reads the inputs as integers. Both outputs are set before the row
                     // query, and one call must deliver two rows and both outputs.
                     const qint64 sum = c.integer(QStringLiteral("A")) + c.integer(QStringLiteral("B"));
                     c.setOut(QStringLiteral("TOPLAM"), sum);
                     c.setOut(QStringLiteral("METIN"), QStringLiteral("Toplam: %1").arg(sum));
                     return c.db().query(QStringLiteral("SELECT 1 AS SATIR UNION ALL SELECT 2"));
                 }});
        return reg;
    }();
    return r;
}

struct Fixture {
    TempFolder dir;
    // dir is declared before files because files is built from it, and members are initialized in
    // declaration order. Both files start out absent in a new temporary folder.
    EmbeddedFiles files{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))};
    // Each call makes a new connection over the same two files, so a test can open again and find
    // data written by an earlier connection.
    std::unique_ptr<EmbeddedDatabase> open() {
        auto d = std::make_unique<EmbeddedDatabase>(files, testProcedures());
        d->open();
        return d;
    }
};

// SHA-256 of the whole file, used to show that a refused open wrote nothing to it.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

TEST(EmbeddedCalls, QueryFormBindsEveryTypeAndNull) {
    Fixture fx;
    auto d = fx.open();
    const QDateTime when(QDate(2026, 12, 1), QTime(9, 30, 0));
    struct Case { QVariant ad, sayi, aktif, tutar, tarih; };
    // One case gives a value of every parameter type, with a quote inside the text; the other
    // gives null for all five.
    const Case cases[] = {
        {QStringLiteral("Kayış 'A'"), 42, true, 12.75, when},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const Case& c : cases) {
        db::ResultSet rs = d->query(QStringLiteral("EXEC ap_TestEcho :AD,:SAYI,:AKTIF,:TUTAR,:TARIH"),
                                    {{QStringLiteral("AD"), c.ad},
                                     {QStringLiteral("SAYI"), c.sayi},
                                     {QStringLiteral("AKTIF"), c.aktif},
                                     {QStringLiteral("TUTAR"), c.tutar},
                                     {QStringLiteral("TARIH"), c.tarih}});
        ASSERT_EQ(rs.rowCount(), 1);
        if (c.ad.isNull()) {
            for (const char* col : {"AD", "SAYI", "AKTIF", "TUTAR", "TARIH"})
                EXPECT_TRUE(rs.isNull(QLatin1String(col))) << col;
        } else {
            EXPECT_EQ(rs.text(QStringLiteral("AD")), QStringLiteral("Kayış 'A'"));
            EXPECT_EQ(rs.integer(QStringLiteral("SAYI")), 42);
            // SAYI_TIPI shows that 42 reached SQLite as an integer, not as text or a real.
            EXPECT_EQ(rs.text(QStringLiteral("SAYI_TIPI")), QStringLiteral("integer"));
            EXPECT_TRUE(rs.boolean(QStringLiteral("AKTIF")));
            EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("TUTAR")), 12.75);
            EXPECT_EQ(rs.dateTime(QStringLiteral("TARIH")), when);
        }
    }
}

TEST(EmbeddedCalls, QueryFormConvertsArgumentsToDeclaredTypes) {
    Fixture fx;
    auto d = fx.open();
    // A text "7" for an integer parameter arrives as the number 7, as the server converts it.
    db::ResultSet rs = d->query(QStringLiteral("exec dbo.ap_TestEcho 'x', :S, 0, 1.5, NULL"),
                                {{QStringLiteral("S"), QStringLiteral("7")}});
    EXPECT_EQ(rs.text(QStringLiteral("SAYI_TIPI")), QStringLiteral("integer"));
    EXPECT_EQ(rs.integer(QStringLiteral("SAYI")), 7);
    EXPECT_EQ(rs.text(QStringLiteral("AD")), QStringLiteral("x"));
    EXPECT_TRUE(rs.isNull(QStringLiteral("TARIH")));
}

TEST(EmbeddedCalls, ProcedureFormGivesOutputsAfterTheRows) {
    Fixture fx;
    auto d = fx.open();
    db::ProcedureCall call(QStringLiteral("ap_TestTopla"));
    call.in(QStringLiteral("A"), ParamType::Integer, 2)
        .in(QStringLiteral("B"), ParamType::Integer, 40)
        .out(QStringLiteral("TOPLAM"), ParamType::Integer)
        .out(QStringLiteral("METIN"), ParamType::String);
    db::ResultSet rs = d->callProcedure(call);
    EXPECT_EQ(rs.rowCount(), 2);
    // Output names are matched without regard to case, so 'toplam' reads TOPLAM.
    EXPECT_EQ(call.output(QStringLiteral("toplam")).toInt(), 42);
    EXPECT_EQ(call.output(QStringLiteral("METIN")).toString(), QStringLiteral("Toplam: 42"));
    // Asking for an output the call never declared throws rather than returning an empty value.
    EXPECT_THROW(call.output(QStringLiteral("YOK")), db::DbError);
}

TEST(EmbeddedCalls, BadCallsNameTheProcedure) {
    Fixture fx;
    auto d = fx.open();
    struct Case { QString sql; QString mustMention; };
    // Three failures: an unknown procedure, too few arguments for ap_TestTopla, and a placeholder
    // EKSIK with no bound value; each error text must name the culprit.
    const Case cases[] = {
        {QStringLiteral("EXEC ap_Yok :A"), QStringLiteral("ap_Yok")},
        {QStringLiteral("EXEC ap_TestTopla :A"), QStringLiteral("ap_TestTopla")},
        {QStringLiteral("EXEC ap_TestEcho :AD,:SAYI,:AKTIF,:TUTAR,:EKSIK"), QStringLiteral("EKSIK")},
    };
    for (const Case& c : cases) {
        try {
            // One parameter map serves every case; it has no EKSIK, which is what makes the third
            // case fail.
            d->query(c.sql, {{QStringLiteral("A"), 1}, {QStringLiteral("AD"), 1}, {QStringLiteral("SAYI"), 1},
                             {QStringLiteral("AKTIF"), 1}, {QStringLiteral("TUTAR"), 1}});
            ADD_FAILURE() << "no error for " << c.sql.toStdString();
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.serverText().contains(c.mustMention)) << e.serverText().toStdString();
        }
    }
    // The names are all right but B comes before A, and the call is still refused, so the
    // procedure form checks the order of inputs and not only their names.
    db::ProcedureCall wrong(QStringLiteral("ap_TestTopla"));
    wrong.in(QStringLiteral("B"), ParamType::Integer, 1).in(QStringLiteral("A"), ParamType::Integer, 1)
        .out(QStringLiteral("TOPLAM"), ParamType::Integer).out(QStringLiteral("METIN"), ParamType::String);
    EXPECT_THROW(d->callProcedure(wrong), db::DbError);
}


// Two groups defining one procedure is a programming error: calls find it in any case, so the
// second would quietly replace the first.
TEST(EmbeddedCalls, AProcedureNameIsRegisteredOnce) {
    // Makes a procedure body that returns its tag, so the two registrations can be told apart.
    const auto body = [](const char* tag) {
        return [tag](ProcedureContext& c) { return c.db().query(QStringLiteral("SELECT '%1' AS T").arg(tag)); };
    };
    // The second name is tried once with the same spelling and once in other case; both must be
    // refused, because names are matched without regard to case.
    for (const char* second : {"ap_Ikili", "AP_IKILI"}) {
        SCOPED_TRACE(second);
        ProcedureRegistry r;
        r.add({QStringLiteral("ap_Ikili"), {}, body("ilk")});
        try {
            r.add({QString::fromLatin1(second), {}, body("ikinci")});
            ADD_FAILURE() << "a second ap_Ikili was taken";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(second), std::string::npos) << e.what();
        }
        // After the refusal only the first registration remains, under its original spelling.
        EXPECT_EQ(r.names(), QStringList{QStringLiteral("ap_Ikili")});
    }
}
TEST(EmbeddedTransactions, GuardRollsBackUnlessCommitted) {
    Fixture fx;
    auto d = fx.open();
    d->execute(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    {
        // This guard is never committed, so its destructor rolls back and value 1 is gone.
        db::TransactionGuard g(*d);
        d->execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    }
    {
        db::TransactionGuard g(*d);
        d->execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        {
            db::TransactionGuard inner(*d);  // joins the open transaction
            d->execute(QStringLiteral("INSERT INTO t VALUES (3)"));
            // Committing the inner guard does not end the transaction; only the outer guard's
            // commit does, as the still-open transaction shows.
            inner.commit();
            EXPECT_TRUE(d->inTransaction());
        }
        g.commit();
    }
    EXPECT_FALSE(d->inTransaction());
    // Only 2 and 3 remain. The ordered subquery fixes the order group_concat joins them in, so the
    // text compares reliably.
    EXPECT_EQ(d->query(QStringLiteral("SELECT group_concat(v) AS V FROM (SELECT v FROM t ORDER BY v)"))
                  .text(QStringLiteral("V")),
              QStringLiteral("2,3"));
}

TEST(EmbeddedConnection, ReopenKeepsDataAndErpTablesAreReachable) {
    Fixture fx;
    auto d = fx.open();
    d->execute(QStringLiteral("CREATE TABLE kalici (v TEXT)"));
    d->execute(QStringLiteral("INSERT INTO kalici VALUES (:V)"), {{QStringLiteral("V"), QStringLiteral("ğüşiöç")}});
    d->reopen();
    EXPECT_TRUE(d->isOpen());
    EXPECT_EQ(d->query(QStringLiteral("SELECT v FROM kalici")).text(QStringLiteral("v")), QStringLiteral("ğüşiöç"));
    // ERP tables answer by their plain names on the company connection.
    EXPECT_NO_THROW(d->query(QStringLiteral("SELECT count(*) AS N FROM TBLSIPAMAS")));
    EXPECT_NO_THROW(d->query(QStringLiteral("SELECT count(*) AS N FROM tb_ayarlar")));

    // The Netsis connection opens the ERP file alone.
    EmbeddedDatabase erp(EmbeddedFiles{QString(), fx.files.erpFile}, testProcedures());
    erp.open();
    EXPECT_NO_THROW(erp.query(QStringLiteral("SELECT count(*) AS N FROM TBLSIPAMAS")));
    // tb_ayarlar lives in the company file, so the connection over the ERP file alone reports an
    // error for it.
    EXPECT_THROW(erp.query(QStringLiteral("SELECT count(*) AS N FROM tb_ayarlar")), db::DbError);
}

TEST(EmbeddedConnection, LostConnectionIsToldApartFromStatementErrors) {
    Fixture fx;
    auto d = fx.open();
    d->execute(QStringLiteral("CREATE TABLE tekil (v INTEGER PRIMARY KEY)"));
    d->execute(QStringLiteral("INSERT INTO tekil VALUES (1)"));
    // Runs a call that must throw DbError and reports whether that error marks a lost connection;
    // a call that does not throw is counted as a failure.
    const auto kayip = [](const std::function<void()>& is) {
        try {
            is();
        } catch (const db::DbError& e) {
            return e.connectionLost();
        }
        ADD_FAILURE() << "no error";
        return false;
    };
    // Statement errors: a missing table, a duplicate primary key and an unknown procedure. None of
    // them counts as a lost connection.
    EXPECT_FALSE(kayip([&] { d->query(QStringLiteral("SELECT * FROM yok")); }));
    EXPECT_FALSE(kayip([&] { d->execute(QStringLiteral("INSERT INTO tekil VALUES (1)")); }));
    EXPECT_FALSE(kayip([&] { d->query(QStringLiteral("EXEC ap_Yok")); }));

    // After close, every form of call (plain query, EXEC text and ProcedureCall) must report a
    // lost connection, and after reopen queries work again.
    d->close();
    EXPECT_TRUE(kayip([&] { d->query(QStringLiteral("SELECT 1")); }));
    EXPECT_TRUE(kayip([&] {
        d->query(QStringLiteral("EXEC ap_TestTopla :A,:B,:C,:D"),
                 {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("C"), 0},
                  {QStringLiteral("D"), QString()}});
    }));
    db::ProcedureCall call(QStringLiteral("ap_TestTopla"));
    call.in(QStringLiteral("A"), ParamType::Integer, 1)
        .in(QStringLiteral("B"), ParamType::Integer, 2)
        .out(QStringLiteral("TOPLAM"), ParamType::Integer)
        .out(QStringLiteral("METIN"), ParamType::String);
    EXPECT_TRUE(kayip([&] { d->callProcedure(call); }));
    d->reopen();
    EXPECT_NO_THROW(d->query(QStringLiteral("SELECT 1")));

    // SQLite's own codes: an unreadable or foreign file is a lost connection, a busy one is not.
    const struct {
        int kod;
        bool kayip;
    } kodlar[] = {{SQLITE_IOERR, true},      {SQLITE_IOERR_READ, true}, {SQLITE_CANTOPEN, true},
                  {SQLITE_NOTADB, true},     {SQLITE_ERROR, false},     {SQLITE_BUSY, false},
                  {SQLITE_CONSTRAINT, false}, {SQLITE_CORRUPT, false}};
    // The same split, checked on SQLite result codes directly: I/O, cannot-open and not-a-database
    // count as lost; error, busy, constraint and corrupt do not.
    for (const auto& k : kodlar)
        EXPECT_EQ(embedded::sqliteConnectionLost(k.kod), k.kayip) << k.kod;
}

TEST(EmbeddedConnection, CommandTimeOutInterruptsALongStatement) {
    Fixture fx;
    auto d = fx.open();
    try {
        // A recursive CTE with no end condition never finishes; the third argument, 1, is the
        // command time-out that must interrupt it.
        d->query(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n) "
                                "SELECT max(i) AS M FROM n"),
                 {}, 1);
        FAIL() << "no time-out";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("interrupt"), Qt::CaseInsensitive))
            << e.serverText().toStdString();
    }
    // The connection stays usable afterwards.
    EXPECT_EQ(d->query(QStringLiteral("SELECT 5 AS V")).integer(QStringLiteral("V")), 5);
}

TEST(EmbeddedSchema, CreatedOnceAndDataKeptOnEveryLaterOpen) {
    Fixture fx;
    {
        auto d = fx.open();
        d->execute(QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ACIKLAMA) VALUES (99, 'XAU', 'ALTIN')"));
    }
    // Two more opens must neither create the schema again nor drop row 99, and user_version must
    // stay at the company file's latest version.
    for (int i = 0; i < 2; ++i) {
        auto d = fx.open();
        EXPECT_EQ(d->query(QStringLiteral("SELECT count(*) AS N FROM TB_DOVIZ WHERE DOVIZ_ID=99"))
                      .integer(QStringLiteral("N")),
                  1);
        EXPECT_EQ(d->query(QStringLiteral("PRAGMA user_version")).integer(QStringLiteral("user_version")),
                  embedded::schema::latestVersion(embedded::FileKind::Company));
    }
}

TEST(EmbeddedSchema, ForeignOrNewerFilesAreRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* phrase;
    };
    const Case cases[] = {
        {"text file",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(4096, 'x'));
         },
         "bu programa ait değil"},
        {"other program's SQLite file",
         [](const QString& p) {
             sqlite3* h = nullptr;
             sqlite3_open(p.toUtf8().constData(), &h);
             sqlite3_exec(h, "CREATE TABLE musteri(ad TEXT); INSERT INTO musteri VALUES('x');", nullptr, nullptr,
                          nullptr);
             sqlite3_close(h);
         },
         "bu programa ait değil"},
        {"newer file of ours",
         [](const QString& p) {
             sqlite3* h = nullptr;
             sqlite3_open(p.toUtf8().constData(), &h);
             // application_id marks the file as this program's and user_version is one past the
             // latest, so the refusal must be because the file is newer, not because it is
             // foreign.
             const QByteArray sql = QStringLiteral("CREATE TABLE x(a); PRAGMA application_id=%1; PRAGMA user_version=%2;")
                                        .arg(embedded::schema::applicationId(embedded::FileKind::Company))
                                        .arg(embedded::schema::latestVersion(embedded::FileKind::Company) + 1)
                                        .toUtf8();
             sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
             sqlite3_close(h);
         },
         "daha yeni"},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so each case builds and checks its own file.
        Fixture fx;
        c.make(fx.files.companyFile);
        // The hash is taken after the file is made and before open, so any write by open would
        // change it.
        const QByteArray before = fileHash(fx.files.companyFile);
        EmbeddedDatabase d(fx.files, testProcedures());
        try {
            d.open();
            ADD_FAILURE() << c.name << ": opened";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.serverText().contains(QString::fromUtf8(c.phrase))) << c.name << ": "
                                                                                << e.serverText().toStdString();
        }
        EXPECT_FALSE(d.isOpen()) << c.name;
        EXPECT_EQ(fileHash(fx.files.companyFile), before) << c.name;
    }
}
