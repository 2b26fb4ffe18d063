/*
 * Tests db::translateToSqlite, which rewrites T-SQL into text SQLite can run. One group compares
 * its output with exact expected text for each construct, or checks that it refuses with DbError.
 * Another group runs translated statements on an in-memory SQLite, where
 * embedded::registerTsqlFunctions supplies the ts_ functions the rewrite calls.
 * SqlDialectRun::rows translates, binds named parameters, steps, and returns the first column as
 * text, so both results and SQLite errors compare as strings. The last test only prepares a set of
 * real statements against a schema of bare column names.
 */
#include "db/DbError.h"
#include "db/SqlDialect.h"
#include "embedded/SqlFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDateTime>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

// Pairs a T-SQL input with its expected result. In kTranslations that result is the exact SQLite
// text; in FunctionResultsMatchSqlServer it is the first column's value.
struct Translation {
    const char* tsql;
    const char* sqlite;
};

// One row per construct; the expected text is exactly what SQLite receives.
const Translation kTranslations[] = {
    // built-in functions
    {"SELECT ISNULL(a,'') FROM t", "SELECT ifnull(a,'') FROM t"},
    {"UPDATE t SET d =GETDATE() WHERE k=:k", "UPDATE t SET d =ts_getdate() WHERE k=:k"},
    {"SELECT DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))",
     "SELECT ts_dateadd('day', 0, ts_datediff('day', 0, ts_getdate()))"},
    {"SELECT DATEADD(month,-1,d), DATEADD(YY,1,d), DATEADD(hh,2,d), DATEADD(mi,3,d), DATEADD(ss,4,d)",
     "SELECT ts_dateadd('month',-1,d), ts_dateadd('year',1,d), ts_dateadd('hour',2,d), "
     "ts_dateadd('minute',3,d), ts_dateadd('second',4,d)"},
    {"SELECT DATEDIFF(day, a, b), DATEPART(dw, a)",
     "SELECT ts_datediff('day', a, b), ts_datepart('weekday', a)"},
    {"SELECT CAST(x AS BIT), CAST(x AS int), CAST(x AS FLOAT)",
     "SELECT ts_convert('bit',x), CAST(x AS INTEGER), CAST(x AS REAL)"},
    {"SELECT CAST(d AS DATE), CAST(n AS DECIMAL(18, 2)), CAST(n AS NVARCHAR(MAX))",
     "SELECT ts_convert('date',d), ts_convert('decimal(18,2)',n), ts_convert('nvarchar(max)',n)"},
    {"SELECT CONVERT(VARCHAR(10), d, 104), CONVERT(DATE, d)",
     "SELECT ts_convert('varchar(10)', d, 104), ts_convert('date', d)"},
    {"SELECT LEN(a), CHARINDEX('x', a), LTRIM(RTRIM(a)), REPLACE(a,'x','y')",
     "SELECT LEN(a), CHARINDEX('x', a), LTRIM(RTRIM(a)), REPLACE(a,'x','y')"},
    {"SELECT SUBSTRING(a,2,3), UPPER(RIGHT(DOSYAADI,3)), LEFT(a, 1), LOWER(a), ROUND(x,2)",
     "SELECT substr(a,2,3), ts_upper(ts_right(DOSYAADI,3)), ts_left(a, 1), ts_lower(a), ts_round(x,2)"},
    {"SELECT * FROM a LEFT OUTER JOIN b ON a.k=b.k RIGHT JOIN c ON c.k=a.k",
     "SELECT * FROM a LEFT OUTER JOIN b ON a.k=b.k RIGHT JOIN c ON c.k=a.k"},
    {"SELECT @@ROWCOUNT, SCOPE_IDENTITY(), CURRENT_TIMESTAMP",
     "SELECT changes(), last_insert_rowid(), ts_getdate()"},
    // owners, databases, hints, quoting
    {"SELECT dbo.TBLSTSABIT.STOK_KODU FROM dbo.TBLSTSABIT", "SELECT TBLSTSABIT.STOK_KODU FROM TBLSTSABIT"},
    {"SELECT dbo.af_EBelge(a,b) FROM NETSIS..TBLSIPAMAS, NETSIS.dbo.TBLSTHAR, [dbo].[TBLCASABIT]",
     "SELECT af_EBelge(a,b) FROM TBLSIPAMAS, TBLSTHAR, \"TBLCASABIT\""},
    {"SELECT a FROM t WITH(NOLOCK) JOIN u with ( nolock ) ON 1=1 JOIN v (NOLOCK) ON 1=1",
     "SELECT a FROM t  JOIN u  ON 1=1 JOIN v  ON 1=1"},
    {"SELECT [Cari Kodu], [a]]b] FROM t WITH (NOLOCK, ROWLOCK)", "SELECT \"Cari Kodu\", \"a]b\" FROM t "},
    {"SELECT N'Açık', n'x' FROM t", "SELECT 'Açık', 'x' FROM t"},
    // TOP n → LIMIT n, also inside a sub-select
    {"SELECT TOP 1 a FROM t ORDER BY a", "SELECT a FROM t ORDER BY a LIMIT 1"},
    {"select distinct top (5) a from t", "select distinct a from t LIMIT (5)"},
    {"SELECT TOP :N a FROM t", "SELECT a FROM t LIMIT :N"},
    {"SELECT a FROM t WHERE b IN (SELECT TOP 3 b FROM u ORDER BY b) ORDER BY a",
     "SELECT a FROM t WHERE b IN (SELECT b FROM u ORDER BY b LIMIT 3) ORDER BY a"},
    // string + becomes ||, numeric + stays
    {"SELECT a + 'x' + b FROM t", "SELECT a || 'x' || b FROM t"},
    {"SELECT ISNULL(c.ILCE, '') + ' / ' + ISNULL(c.IL, '') AS X FROM c",
     "SELECT ifnull(c.ILCE, '') || ' / ' || ifnull(c.IL, '') AS X FROM c"},
    {"SELECT DEPO1+STHAR_GCMIK AS B, MAX(K) + 1, a - b FROM t",
     "SELECT DEPO1+STHAR_GCMIK AS B, MAX(K) + 1, a - b FROM t"},
    {"SELECT a - b + 'x', p * q + 'y', 'z' + (c + d)",
     "SELECT (a - b) || 'x', (p * q) || 'y', 'z' || (c + d)"},
    {"SELECT LTRIM(a) + b, CASE WHEN k=1 THEN 'E' ELSE 'H' END + b",
     "SELECT LTRIM(a) || b, CASE WHEN k=1 THEN 'E' ELSE 'H' END || b"},
    {"WHERE CARI_KOD + CARI_ISIM LIKE '%' + :ARA + '%'",
     "WHERE CARI_KOD || CARI_ISIM LIKE '%' || :ARA || '%'"},
    {"WHERE a + b NOT LIKE c", "WHERE a || b NOT LIKE c"},
    // in the text argument of a string function + joins texts
    {"AND dbo.af_EngChange(CARI_KOD + CARI_ISIM) LIKE :ARA",
     "AND af_EngChange(CARI_KOD || CARI_ISIM) LIKE :ARA"},
    {"SELECT LEFT(a + b, n + 1), UPPER(a + b), ABS(a + b)",
     "SELECT ts_left(a || b, n + 1), ts_upper(a || b), ABS(a + b)"},
    // the customer side panel's "Online" filter reads the server's connections; the embedded
    // database answers it from its session table, whatever the whitespace and case
    {"AND CARI_KOD IN (SELECT CARI_KOD\tfrom master.sys.dm_exec_connections\n"
     "inner join master.sys.sysprocesses on (spid = session_id)\n"
     "INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = "
     "TB_CARISABIT.CARI_KOD)\n"
     "AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name LIKE '%.t%')",
     "AND CARI_KOD IN (SELECT TB_CARISABIT.CARI_KOD FROM TB_OTURUM INNER JOIN TB_CARISABIT ON "
     "(TB_OTURUM.KULLANICI_KODU = TB_CARISABIT.CARI_KOD) WHERE :DBFILTER IS NULL OR :DBFILTER IS NOT NULL)"},
    {"and cari_kod in ( select cari_kod from MASTER.SYS.DM_EXEC_CONNECTIONS "
     "inner join master.sys.sysprocesses on(spid=session_id) "
     "inner join tb_carisabit on(substring(program_name, 0, patindex('%.t%', program_name))=tb_carisabit.cari_kod) "
     "and db_name(dbid) = :DB and dbid > 0 and program_name<>'' and program_name like '%.t%' )",
     "and cari_kod in (SELECT TB_CARISABIT.CARI_KOD FROM TB_OTURUM INNER JOIN TB_CARISABIT ON "
     "(TB_OTURUM.KULLANICI_KODU = TB_CARISABIT.CARI_KOD) WHERE :DB IS NULL OR :DB IS NOT NULL)"},
    // datetime ± days
    {"WHERE d > GETDATE()-30 AND e < GETDATE() + :N",
     "WHERE d > ts_adddays(ts_getdate(),-30) AND e < ts_adddays(ts_getdate(),:N)"},
    {"WHERE d > DATEADD(dd, 1, x) - (2 * 3)", "WHERE d > ts_adddays(ts_dateadd('day', 1, x),-(2 * 3))"},
    // a bare ORDER BY name means the select-list column of that name, as in SQL Server
    {"SELECT a.K, b.V, c.W AS X FROM a JOIN b ON a.K=b.K ORDER BY K DESC, V, X",
     "SELECT a.K, b.V, c.W AS X FROM a JOIN b ON a.K=b.K ORDER BY a.K DESC, b.V, X"},
    {"SELECT K, a.K FROM a ORDER BY K", "SELECT K, a.K FROM a ORDER BY K"},
    // SELECT INTO
    {"SELECT a, b INTO #tmp FROM t", "CREATE TEMP TABLE \"#tmp\" AS SELECT a, b FROM t"},
    {"SELECT a INTO yedek FROM t", "CREATE TABLE yedek AS SELECT a FROM t"},
    // literals, placeholders and comments
    {"SELECT 'dbo.x WITH (NOLOCK) GETDATE() + TOP 1 [a]' FROM t WHERE a=:GETDATE AND b=:dbo",
     "SELECT 'dbo.x WITH (NOLOCK) GETDATE() + TOP 1 [a]' FROM t WHERE a=:GETDATE AND b=:dbo"},
    {"SELECT 'it''s' + a FROM t", "SELECT 'it''s' || a FROM t"},
    {"SELECT a -- it's :X\nFROM t /* GETDATE() /* nested */ ' */ WHERE 1=1",
     "SELECT a  \nFROM t   WHERE 1=1"},
    {"SELECT TOP 1 a FROM t -- last", "SELECT a FROM t LIMIT 1  "},
    // collations: binary ones compare byte for byte, case-insensitive ones fold
    {"UPDATE t SET a=1 WHERE s=:s COLLATE Latin1_General_BIN", "UPDATE t SET a=1 WHERE s=:s COLLATE BINARY"},
    {"SELECT a FROM t WHERE s = b COLLATE Turkish_CI_AS", "SELECT a FROM t WHERE s = b COLLATE NOCASE"},
    // procedure calls are answered by the registry as written
    {"EXEC ap_Liste :METIN, :MARKA", "EXEC ap_Liste :METIN, :MARKA"},
    {"  exec ap_X 'dbo.a'", "  exec ap_X 'dbo.a'"},
};

// Comparison is exact to the character, spaces included. A removed hint or comment leaves the
// spaces around it, and TOP becomes a LIMIT at the end of its own select. Text inside quotes, and
// parameter names such as :GETDATE or :dbo, are left untouched.
TEST(SqlDialectTranslate, RewritesEachConstruct) {
    for (const Translation& t : kTranslations) {
        SCOPED_TRACE(t.tsql);
        EXPECT_EQ(db::translateToSqlite(QString::fromUtf8(t.tsql)).toStdString(), std::string(t.sqlite));
    }
}

// Each of these has no rewrite and must throw instead of passing through: TOP PERCENT, WITH TIES,
// TOP before a UNION, an unknown date part, and ISNULL with one argument. System views are refused
// too, except inside the side-panel filter's exact shape. The last query lacks that filter's
// database-name and dbid conditions, so it is refused.
TEST(SqlDialectTranslate, RefusesConstructsWithoutSqliteForm) {
    const char* refused[] = {
        "SELECT TOP 10 PERCENT a FROM t",
        "SELECT TOP 1 WITH TIES a FROM t ORDER BY a",
        "SELECT TOP 1 a FROM t UNION SELECT b FROM u",
        "SELECT DATEADD(fortnight, 1, d)",
        "SELECT ISNULL(a)",
        // the server's system views other than in the side panel's filter
        "SELECT spid FROM master.sys.sysprocesses",
        "SELECT COUNT(*) FROM sys.dm_exec_connections",
        "AND CARI_KOD IN (SELECT CARI_KOD FROM master.sys.dm_exec_connections "
        "INNER JOIN master.sys.sysprocesses ON (spid = session_id) "
        "INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX('%.t%',program_name)) = TB_CARISABIT.CARI_KOD) "
        "AND program_name LIKE '%.t%')",
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(db::translateToSqlite(QString::fromUtf8(sql)), db::DbError);
    }
}

// Statements run against an in-memory SQLite with the T-SQL functions registered.
class SqlDialectRun : public ::testing::Test {
protected:
    // Each test gets a fresh in-memory database. The functions must be registered before any
    // translated statement prepares, since names such as ts_getdate exist only through them.
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        embedded::registerTsqlFunctions(m_db);
    }
    void TearDown() override { sqlite3_close(m_db); }

    // Runs SQL untranslated, for building fixtures; sqlite3_exec accepts several statements
    // separated by semicolons.
    void native(const char* sql) {
        char* err = nullptr;
        ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    }

    // Translates, runs and returns the first column of every row ("NULL" for NULL), or
    // "ERROR: <message>".
    std::vector<std::string> rows(const QString& tsql,
                                  const std::vector<std::pair<const char*, QVariant>>& params = {}) {
        // Translation happens first, so a refused construct throws out of this helper instead of
        // yielding an ERROR row.
        const QByteArray sql = db::translateToSqlite(tsql).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return {"ERROR: " + std::string(sqlite3_errmsg(m_db)) + " in " + sql.toStdString()};
        for (const auto& [name, value] : params) {
            // Names are passed with their colon, as in ":KONUM", because SQLite looks parameters
            // up by the whole token.
            const int i = sqlite3_bind_parameter_index(st, name);
            if (value.isNull())
                sqlite3_bind_null(st, i);
            else if (value.typeId() == QMetaType::Int)
                sqlite3_bind_int(st, i, value.toInt());
            else
                sqlite3_bind_text(st, i, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        std::vector<std::string> out;
        int rc;
        // Collects column 0 of each row. A NULL column yields a null pointer and is written as the
        // text NULL.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            out.push_back(text ? text : "NULL");
        }
        // An error while stepping replaces any rows already collected with one ERROR line; such an
        // error can be a conversion failure raised inside a registered function. The expected
        // texts in the tables match that line.
        if (rc != SQLITE_DONE)
            out = {"ERROR: " + std::string(sqlite3_errmsg(m_db))};
        sqlite3_finalize(st);
        return out;
    }

    // Returns only the first row's value, or <no row> when there is none, as for a statement that
    // returns nothing.
    std::string value(const char* tsql) {
        const std::vector<std::string> r = rows(QString::fromUtf8(tsql));
        return r.empty() ? "<no row>" : r.front();
    }

    sqlite3* m_db = nullptr;
};

TEST_F(SqlDialectRun, FunctionResultsMatchSqlServer) {
    // DATEDIFF counts boundaries crossed, not time elapsed: two minutes across midnight give 1
    // day, and Saturday to Sunday gives 1 week because weeks start on Sunday. DATEADD returns the
    // stored text form. A month added to a month's last day clamps to the shorter month's end, and
    // a fractional day count is truncated. DATEADD(dd, 0, DATEDIFF(dd, 0, x)) cuts x to midnight.
    // ROUND rounds the decimal value half away from zero, so -2.5 gives -3.0. A nonzero third
    // argument truncates instead, so 2.679 gives 2.67.
    const Translation cases[] = {
        // DATEDIFF counts boundaries crossed, not elapsed time
        {"SELECT DATEDIFF(dd, '2026-01-01 23:59', '2026-01-02 00:01')", "1"},
        {"SELECT DATEDIFF(dd, '2026-01-02 00:00:00', '2026-01-02 23:59:59')", "0"},
        {"SELECT DATEDIFF(dd, '2026-01-02', '2026-01-01')", "-1"},
        {"SELECT DATEDIFF(yy, '2025-12-31 23:59:59', '2026-01-01')", "1"},
        {"SELECT DATEDIFF(mm, '2026-01-31', '2026-02-01')", "1"},
        {"SELECT DATEDIFF(qq, '2026-03-31', '2026-04-01')", "1"},
        {"SELECT DATEDIFF(hh, '2026-01-01 10:59:59', '2026-01-01 11:00:00')", "1"},
        {"SELECT DATEDIFF(mi, '2026-01-01 10:00:59', '2026-01-01 10:01:00')", "1"},
        {"SELECT DATEDIFF(ss, '2026-01-01 10:00:00', '2026-01-01 10:01:30')", "90"},
        {"SELECT DATEDIFF(wk, '2026-01-03', '2026-01-04')", "1"},  // Saturday → Sunday
        {"SELECT DATEDIFF(wk, '2026-01-04', '2026-01-10')", "0"},  // Sunday → Saturday
        {"SELECT DATEDIFF(dd, NULL, '2026-01-01')", "NULL"},
        // DATEADD keeps the stored text form; months clamp to the month's end
        {"SELECT DATEADD(mm, 1, '2026-01-31')", "2026-02-28 00:00:00"},
        {"SELECT DATEADD(yy, 1, '2024-02-29 08:15:00')", "2025-02-28 08:15:00"},
        {"SELECT DATEADD(hh, -1, '2026-01-01 00:30:00')", "2025-12-31 23:30:00"},
        {"SELECT DATEADD(dd, 1.9, '2026-01-01')", "2026-01-02 00:00:00"},
        {"SELECT DATEADD(dd, 0, DATEDIFF(dd, 0, '2026-03-05 14:22:01'))", "2026-03-05 00:00:00"},
        {"SELECT DATEADD(dd, NULL, '2026-01-01')", "NULL"},
        {"SELECT DATEADD(dd, 1, 'yarın')",
         "ERROR: Conversion failed when converting date and/or time from character string."},
        {"SELECT DATEPART(dw, '2026-01-05')", "1"},  // a Monday
        {"SELECT DATEPART(wk, '2026-01-05')", "2"},
        {"SELECT YEAR('2026-03-05 10:00:00') * 10000 + MONTH('2026-03-05') * 100 + DAY('2026-03-05')",
         "20260305"},
        // CONVERT and CAST
        {"SELECT CONVERT(VARCHAR(10), '2026-03-05 14:22:01', 104)", "05.03.2026"},
        {"SELECT CONVERT(VARCHAR(8), '2026-03-05 14:22:01', 112)", "20260305"},
        {"SELECT CONVERT(VARCHAR(10), '2026-03-05 14:22:01', 103)", "05/03/2026"},
        {"SELECT CONVERT(VARCHAR(8), '2026-03-05 14:22:01', 108)", "14:22:01"},
        {"SELECT CONVERT(VARCHAR(19), '2026-03-05 14:22:01', 120)", "2026-03-05 14:22:01"},
        {"SELECT CONVERT(DATE, '2026-03-05 14:22:01')", "2026-03-05 00:00:00"},
        {"SELECT CAST('05.03.2026' AS DATETIME)", "2026-03-05 00:00:00"},
        {"SELECT CONVERT(DATETIME, '03/05/2026', 101)", "2026-03-05 00:00:00"},
        {"SELECT CAST('20260305 10:11' AS DATETIME)", "2026-03-05 10:11:00"},
        {"SELECT CAST('2026-02-30' AS DATE)",
         "ERROR: Conversion failed when converting date and/or time from character string."},
        {"SELECT CAST(NULL AS BIT)", "NULL"},
        {"SELECT CAST(5 AS BIT) * 10 + CAST('0' AS BIT)", "10"},
        {"SELECT CAST(2.675 AS DECIMAL(18,2))", "2.68"},
        {"SELECT CAST(12.7 AS INT)", "12"},
        {"SELECT CONVERT(VARCHAR(5), 'abcdefg')", "abcde"},
        {"SELECT CONVERT(VARCHAR, 12.0) + '|' + CAST(3 AS CHAR(3)) + '|'", "12|3  |"},
        // ROUND rounds the decimal value half away from zero
        {"SELECT ROUND(2.675, 2)", "2.68"},
        {"SELECT ROUND(-2.5, 0)", "-3.0"},
        {"SELECT ROUND(1234, -2)", "1200"},
        {"SELECT ROUND(2.679, 2, 1)", "2.67"},
        // text functions
        {"SELECT LEN('abc  ')", "3"},
        {"SELECT LEN('şğü')", "3"},
        {"SELECT LEN(NULL)", "NULL"},
        {"SELECT CHARINDEX('b', 'abcb')", "2"},
        {"SELECT CHARINDEX('B', 'abcb', 3)", "4"},
        {"SELECT CHARINDEX('z', 'abc')", "0"},
        {"SELECT CHARINDEX(NULL, 'abc')", "NULL"},
        {"SELECT SUBSTRING('abcdef', 2, 3)", "bcd"},
        {"SELECT UPPER(RIGHT('resim.jpg', 3)) + LEFT('xyz', 1)", "JPGx"},
        {"SELECT UPPER('şeker') + LOWER('ĞÜ')", "ŞEKERğü"},
        {"SELECT LTRIM(RTRIM('  a  ')) + '|'", "a|"},
        {"SELECT RIGHT('abc', -1)", "ERROR: Invalid length parameter passed to the right function."},
        {"SELECT ISNULL(NULL, 'x') + ISNULL('a', 'y')", "xa"},
        {"SELECT ISNUMERIC('12.5') + ISNUMERIC(' -1,000 ') + ISNUMERIC('1e5') + ISNUMERIC(7)", "4"},
        {"SELECT ISNUMERIC('abc') + ISNUMERIC('') + ISNUMERIC(NULL) + ISNUMERIC('1e')", "0"},
        // + by operand kind
        {"SELECT 'a' + 'b' + N'ç'", "abç"},
        {"SELECT ISNULL(NULL, '') + ' / ' + 'İzmir'", " / İzmir"},
        {"SELECT 'x' + NULL", "NULL"},
        {"SELECT 1 + 2 * 3", "7"},
        {"SELECT 10 - 4 + 'x'", "6x"},
        {"SELECT CASE WHEN 1=1 THEN 'E' ELSE 'H' END + '!'", "E!"},
        // datetime ± days
        {"SELECT DATEDIFF(dd, GETDATE() - 1, GETDATE())", "1"},
        {"SELECT DATEADD(hh, 12, '2026-01-01') + 0.5", "2026-01-02 00:00:00"},
    };
    // LEN ignores trailing spaces and counts letters, not bytes. CHARINDEX is 1-based, ignores
    // case, and returns 0 when not found. CAST to BIT turns 5 into 1, so 1 × 10 + 0 gives 10, and
    // CHAR(3) pads to three characters. + joins as text once either side is text, so 10 - 4 + 'x'
    // gives 6x. Adding 0.5 to a datetime adds half a day.
    for (const Translation& c : cases) {
        SCOPED_TRACE(c.tsql);
        EXPECT_EQ(value(c.tsql), c.sqlite);
    }
}

// Seconds are kept whole in the stored yyyy-MM-dd HH:mm:ss text, so the value is checked against a
// window one second wider on each side of the call. Parsing with that format checks the form as
// well.
TEST_F(SqlDialectRun, GetDateIsLocalTimeInStoredForm) {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString now = QString::fromStdString(value("SELECT GETDATE()"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const QDateTime parsed = QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(parsed.isValid()) << now.toStdString();
    EXPECT_GE(parsed, before);
    EXPECT_LE(parsed, after);
}

// Dates are built relative to today, so the test holds on any day. The active query takes banners
// already started that end at or after today's midnight. A banner ending at 00:00:00 today still
// counts; one ending at 23:59:59 yesterday does not. The stored fixed-width text sorts in time
// order.
TEST_F(SqlDialectRun, ComparesWithStoredDateTimes) {
    native("CREATE TABLE TB_BANNER(AD TEXT, BASLAMA_ZAMANI TEXT, BITIS_ZAMANI TEXT, KONUM TEXT)");
    const QDate today = QDate::currentDate();
    auto at = [](QDate d, const char* time) -> QString {
        return d.toString(u"yyyy-MM-dd ") + QLatin1String(time);
    };
    const std::vector<std::pair<QString, std::pair<QString, QString>>> banners = {
        {"ends-today-midnight", {at(today.addDays(-3), "09:00:00"), at(today, "00:00:00")}},
        {"ends-next-week", {at(today.addDays(-1), "00:00:00"), at(today.addDays(7), "00:00:00")}},
        {"ended-yesterday", {at(today.addDays(-9), "00:00:00"), at(today.addDays(-1), "23:59:59")}},
        {"starts-tomorrow", {at(today.addDays(1), "00:00:00"), at(today.addDays(9), "00:00:00")}},
    };
    for (const auto& [name, span] : banners) {
        const QString sql = QStringLiteral("INSERT INTO TB_BANNER VALUES('%1','%2','%3','L')")
                                .arg(name, span.first, span.second);
        native(sql.toUtf8().constData());
    }
    const QString active = QStringLiteral(
        "SELECT AD FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() "
        "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND KONUM =:KONUM ORDER BY AD");
    EXPECT_EQ(rows(active, {{":KONUM", "L"}}),
              (std::vector<std::string>{"ends-next-week", "ends-today-midnight"}));
    // Only the banner that started nine days ago began more than five days before now.
    EXPECT_EQ(rows(QStringLiteral("SELECT AD FROM TB_BANNER WHERE BASLAMA_ZAMANI < GETDATE() - 5")),
              std::vector<std::string>{"ended-yesterday"});
}

// :N binds as the integer 3. The inner TOP 2 takes the two highest keys before the outer query
// sorts them ascending, which shows the LIMIT stays inside the sub-select.
TEST_F(SqlDialectRun, TopLimitsRowsOfItsOwnSelect) {
    native("CREATE TABLE t(k INTEGER); INSERT INTO t VALUES (1),(2),(3),(4),(5)");
    EXPECT_EQ(rows(QStringLiteral("SELECT TOP 2 k FROM t ORDER BY k DESC")),
              (std::vector<std::string>{"5", "4"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT TOP :N k FROM t ORDER BY k"), {{":N", 3}}),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT k FROM t WHERE k IN (SELECT TOP 2 k FROM t ORDER BY k DESC) ORDER BY k")),
        (std::vector<std::string>{"4", "5"}));
}

// Code and name are joined before LIKE runs. 01DEM matches only across the boundary between a code
// and its name. OTO matches two of the rows but not the third.
TEST_F(SqlDialectRun, ConcatenatesOperandsOfLike) {
    native(
        "CREATE TABLE VW_CARIBAKIYE(CARI_KOD TEXT, CARI_ISIM TEXT);"
        "INSERT INTO VW_CARIBAKIYE VALUES ('120.01','DEMIR OTO'), ('120.02','KAYA'), ('320.05','OTOMOTIV')");
    const QString sql = QStringLiteral(
        "SELECT CARI_KOD FROM VW_CARIBAKIYE WHERE 1=1\nAND CARI_KOD + CARI_ISIM LIKE '%' + :ARA + '%'\n"
        "ORDER BY CARI_KOD");
    EXPECT_EQ(rows(sql, {{":ARA", "01DEM"}}), std::vector<std::string>{"120.01"});
    EXPECT_EQ(rows(sql, {{":ARA", "OTO"}}), (std::vector<std::string>{"120.01", "320.05"}));
}

// SELECT INTO returns no rows but creates the temp table holding the two y rows. @@ROWCOUNT
// becomes SQLite's count of rows changed by the last INSERT, UPDATE or DELETE: here the UPDATE of
// keys 2 and 3, which gives 2. That read must follow the UPDATE with no other data change in
// between.
TEST_F(SqlDialectRun, SelectIntoTemporaryTableAndRowCount) {
    native("CREATE TABLE t(k INTEGER, a TEXT); INSERT INTO t VALUES (1,'x'),(2,'y'),(3,'y')");
    EXPECT_EQ(rows(QStringLiteral("SELECT k, a INTO #secim FROM t WHERE a = 'y'")),
              std::vector<std::string>{});
    EXPECT_EQ(value("SELECT COUNT(*) FROM #secim"), "2");
    EXPECT_EQ(rows(QStringLiteral("UPDATE t SET a = 'z' WHERE k > 1")), std::vector<std::string>{});
    EXPECT_EQ(value("SELECT @@ROWCOUNT"), "2");
}

// A sample of the program's own statements, as sent to SQL Server, must prepare against a
// schema holding the columns they name.
TEST_F(SqlDialectRun, CompanyStatementsPrepare) {
    // Columns are declared without types, which SQLite accepts. Preparing needs only the tables
    // and column names to exist, not any data.
    native(R"(
        CREATE TABLE TB_CARISABIT(CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSUL_KODU, ADRES1, IL, ILCE);
        CREATE TABLE VW_CARIBAKIYE(CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE);
        CREATE TABLE TB_SEPET(CARI_KODU);
        CREATE TABLE tb_siparis(siparis_no, cari_kodu, tarih, plasiyermi, plasiyer_kodu, muhasebe_onay,
            kosul_kodu, ISNAKLIYE, siparis_not, brut_toplam, iskonto, CARICARPAN, SUBE_KODU, DEPO_KODU, NAKLIYE_TUTAR,
            genel_isk1t, genel_isk2t, genel_isk3t, kdv, genel_toplam, vade, genel_isk1o, genel_isk2o, genel_isk3o,
            kayit_carikodu, SEVKTIPI, SEVKFIRMA, onaylanmis, ONAYLAYAN, ONAY_TARIH);
        CREATE TABLE tb_siparisdetay(siparis_no, stok_kodu, netfiyat, miktar);
        CREATE TABLE tb_stoksabit(stok_kodu, stok_adi, uretici_kodu, alis_fiat1);
        CREATE TABLE tb_siparisbakiyeislem(durum, kapatan_kullanici, kapatma_tarihi, inc_key_no);
        CREATE TABLE TB_ARAMA(KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE);
        CREATE TABLE TBLEVRAK(DOSYAADI, BILGI, KOD);
        CREATE TABLE TB_FOOTER(BASLAMA_ZAMANI, BITIS_ZAMANI);
        CREATE TABLE VW_CARI(cari_kod, cari_isim, KOSUL_KODU);
        CREATE TABLE TBLFATUIRS(FATIRS_NO, CARI_KODU, TARIH, KDV, GENELTOPLAM, FTIRSIP);
        CREATE TABLE TBLFATUEK(FKOD, CKOD, FATIRSNO, ACIK4, ACIK8, ACIK9, ACIK10);
        CREATE TABLE TBLCASABIT(CARI_KOD, CARI_ISIM, CARI_ILCE, CARI_IL, CARI_ADRES, CARI_TEL, PLASIYER_KODU);
        CREATE TABLE TBLSTSABIT(STOK_KODU, URETICI_KODU, STOK_ADI, GRUP_KODU);
        CREATE TABLE TBLSTSABITEK(STOK_KODU, KULL1S);
        CREATE TABLE Tezgo_VW_STOKBAKIYE(STOK_KODU, DEPO1);
        CREATE TABLE TBLSTHAR(STOK_KODU, STHAR_GCMIK, EKALAN, STHAR_HTUR, STHAR_GCKOD, FISNO, STHAR_CARIKOD,
            STHAR_FTIRSIP, STHAR_SIPNUM, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,
            STRA_SATISK5, STRA_SATISK6, STHAR_BGTIP, SUBE_KODU, STHAR_ACIKLAMA, SIRA);
        CREATE TABLE TBLSIPAMAS(TIPI, KOD2, ACIKLAMA, UPDATE_KODU, FATIRS_NO, FTIRSIP, CARI_KODU);
        CREATE TABLE VW_LISTE(STOK_KODU, STOK_ADI, STOK_BAKIYE);
        CREATE TABLE TBLSIPATRA(STHAR_HTUR, STHAR_SATISK, STHAR_GCMIK, FIRMA_DOVTUT, SUBE_KODU, STOK_KODU, STHAR_GCKOD,
            STHAR_MALFISK, FIRMA_DOVMAL, L_YEDEK9, STHAR_GCMIK2, KKMALF, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA,
            C_YEDEK6, STRA_SIPKONT);
    )");
    // The company's own functions belong to other files; stand-ins let the statements prepare.
    for (const char* f : {"af_EBelge", "af_YaslandirmaToplami", "af_EngChange"}) {
        // Argument count -1 accepts any number of arguments, and each call returns 0, which is
        // enough for the statements to prepare.
        sqlite3_create_function_v2(
            m_db, f, -1, SQLITE_UTF8, nullptr,
            [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int(c, 0); }, nullptr, nullptr,
            nullptr);
    }
    // Statements keep the server's spelling: dbo owners, WITH(NOLOCK), ISNULL, + between texts,
    // GETDATE, mixed case and irregular whitespace.
    const char* statements[] = {
        "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
        "GROUP BY "
        "(PLASIYER_KODU) ORDER BY (PLASIYER_KODU)",
        "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as "
        "GECIKME "
        "from VW_CARIBAKIYE WHERE 1=1\nAND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)\nORDER BY CARI_KOD",
        "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS "
        "ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_"
        "siparis."
        "kosul_kodu,ISNAKLIYE,\n  tb_carisabit.plasiyer_kodu as "
        "kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,SUBE_KODU,DEPO_KODU,"
        "NAKLIYE_TUTAR,"
        "\n  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as "
        "satir_isk,(brut_toplam-tb_siparis.iskonto) "
        "as aratoplam,\n  "
        "kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o\n  "
        ",genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where "
        "siparis_no=:siparis_no\n  and tb_siparis.cari_kodu=tb_carisabit.cari_kod",
        "update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH =GETDATE() where "
        "siparis_no=:siparis_no",
        "select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from "
        "tb_siparisdetay,tb_stoksabit "
        "where siparis_no=:siparis_no \n   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu",
        "UPDATE tb_siparisbakiyeislem\n   SET durum ='K'\n      ,kapatan_kullanici = :kapatan_kullanici\n    "
        "  "
        ",kapatma_tarihi    = GETDATE()\n WHERE inc_key_no=:inc_key_no",
        "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\n\n"
        "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)",
        "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD",
        "SELECT Count(*) FROM TB_FOOTER WHERE BASLAMA_ZAMANI <=GETDATE() AND BITIS_ZAMANI>=DATEADD(dd, 0, "
        "DATEDIFF(dd, 0, GETDATE()))",
        "select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1\n and dbo.af_EngChange(cari_isim,'') "
        "LIKE "
        "dbo.af_EngChange('%DEM%','')\n ORDER BY cari_kod",
        "SELECT     dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, "
        "dbo.TBLFATUIRS.KDV, \n"
        "\t\t\t\tdbo.TBLFATUIRS.GENELTOPLAM, dbo.TBLCASABIT.CARI_ISIM, \n"
        "                ISNULL(dbo.TBLCASABIT.CARI_ILCE, '') + ' / ' + ISNULL(dbo.TBLCASABIT.CARI_IL, '') "
        "AS "
        "CARI_ILILCE, \n"
        "\t\t\t\tdbo.TBLCASABIT.CARI_ADRES,dbo.TBLCASABIT.CARI_TEL, dbo.TBLCASABIT.PLASIYER_KODU, \n"
        "\t\t\t\tdbo.TBLFATUEK.ACIK4, dbo.TBLFATUEK.ACIK8,dbo.TBLFATUEK.ACIK9,dbo.TBLFATUEK.ACIK10\n"
        "FROM         dbo.TBLFATUIRS WITH(NOLOCK) LEFT OUTER JOIN\n"
        "                      dbo.TBLFATUEK WITH(NOLOCK) ON dbo.TBLFATUIRS.FTIRSIP = dbo.TBLFATUEK.FKOD AND "
        "dbo.TBLFATUIRS.CARI_KODU = dbo.TBLFATUEK.CKOD AND \n"
        "                      dbo.TBLFATUIRS.FATIRS_NO = dbo.TBLFATUEK.FATIRSNO LEFT OUTER JOIN\n"
        "                      dbo.TBLCASABIT WITH(NOLOCK) ON dbo.TBLFATUIRS.CARI_KODU = "
        "dbo.TBLCASABIT.CARI_KOD\n"
        "\nWHERE     (dbo.TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU",
        "SELECT    dbo.TBLSTSABIT.STOK_KODU, dbo.TBLSTSABIT.URETICI_KODU,dbo.TBLSTSABIT.STOK_ADI, "
        "dbo.TBLSTSABIT.GRUP_KODU AS MARKA, \n"
        "                      dbo.TBLSTHAR.STHAR_GCMIK,KULL1S AS RAF_KODU,TBLSTHAR.EKALAN AS "
        "SATIRNOT,DEPO1+STHAR_GCMIK  AS BAKIYE\n"
        "FROM         dbo.TBLSTSABIT WITH(NOLOCK) LEFT OUTER JOIN\n"
        "                      dbo.TBLSTHAR WITH(NOLOCK) ON dbo.TBLSTSABIT.STOK_KODU = "
        "dbo.TBLSTHAR.STOK_KODU LEFT "
        "OUTER JOIN\n"
        "                      dbo.TBLSTSABITEK WITH(NOLOCK) ON dbo.TBLSTSABIT.STOK_KODU = "
        "dbo.TBLSTSABITEK.STOK_KODU "
        "LEFT OUTER JOIN\n"
        "                      dbo.Tezgo_VW_STOKBAKIYE WITH(NOLOCK) ON dbo.TBLSTSABIT.STOK_KODU = "
        "dbo.Tezgo_VW_STOKBAKIYE.STOK_KODU\n"
        "WHERE   (dbo.TBLSTHAR.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND  FISNO=:FISNO AND "
        "STHAR_CARIKOD=:STHAR_CARIKOD\n \nORDER BY KULL1S,STOK_KODU ",
        "SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
        "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM ",
        "SELECT "
        "TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,dbo.af_EBelge("
        "FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,\nTB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - "
        "dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT \nWHERE "
        "TB_CARISABIT.CARI_KOD =  "
        "TBLFATUIRS.CARI_KODU\nAND FATIRS_NO=:NO AND CARI_KODU=:KOD\nAND TARIH =:TARIH",
        "SELECT  "
        "TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,STHAR_SATISK2,\n"
        "    STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,\nSTHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,\n"
        "STHAR_GCMIK*STHAR_NF AS NETTUTAR\n        FROM TB_STOKSABIT,TBLSTHAR WITH (NOLOCK) \n"
        "WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP\nAND TBLSTHAR.STHAR_GCKOD = :GCKOD\nAND TBLSTHAR.STHAR_BGTIP "
        "= :BGTIP\n"
        "AND TBLSTHAR.FISNO = :FATIRS_NO\nAND TBLSTHAR.SUBE_KODU = :SUBEKODU\nAND "
        "TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD\n"
        "AND TB_STOKSABIT.STOK_KODU = TBLSTHAR.STOK_KODU\nORDER BY TBLSTHAR.SIRA ",
        "SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN "
        "'Açık' END "
        "AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS "
        "STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS "
        "TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE "
        "(STHAR_GCMIK-FIRMA_DOVTUT) "
        "END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM "
        "TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND "
        "(ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> "
        "3)) AND "
        "(TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > "
        "FIRMA_DOVTUT) OR "
        "(STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) "
        "OR (KKMALF "
        "<> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND "
        "(TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = "
        "TBLSIPAMAS.CARI_KODU) AND ( "
        "ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO=:FISNO) ORDER BY "
        "TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT",
    };
    for (const char* tsql : statements) {
        SCOPED_TRACE(tsql);
        const QByteArray sql = db::translateToSqlite(QString::fromUtf8(tsql)).toUtf8();
        sqlite3_stmt* st = nullptr;
        // Only preparing is checked; nothing is stepped. A failed prepare leaves st null, and
        // sqlite3_finalize treats null as a no-op.
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_db) << "\n"
            << sql.constData();
        sqlite3_finalize(st);
    }
}

}  // namespace
