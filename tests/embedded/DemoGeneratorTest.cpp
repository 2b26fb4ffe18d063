/*
 * Tests the demo generator, which writes a company file and an ERP file into a folder.
 * smallOptions fixes the size, seed and reference date. openDemo opens the pair as one
 * EmbeddedDatabase, with the ERP file reachable as schema "erp". tableHashes reduces every table
 * of both schemas to one digest, so separate runs can be compared. The DemoDatabase fixture builds
 * one small pair for the whole suite and its tests share it; the one test that inserts a row
 * deletes it again. Other tests build their own pairs in temporary folders, or check the totals
 * calculator and the command-line parser without any database.
 */
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoCommandLine.h"
#include "embedded/demo/DemoGenerator.h"
#include "embedded/demo/DemoSupport.h"
#include "textcoding/MetinKodlama.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

using embedded::EmbeddedDatabase;
using embedded::demo::DemoOptions;

namespace {

// The demo command switches SQLite's memory statistics off before SQLite starts, which lets
// the product load run its ERP half on a second thread; do the same here (before main) so the
// tests run that path and not only the one-thread fallback.
const bool kMemoryStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// With a fixed reference date, generated times do not depend on the day the tests run.
// SizeOptionsAreHonoured expects exactly these 300 products and 12 customers.
DemoOptions smallOptions(quint32 seed = 7) {
    DemoOptions o;
    o.products = 300;
    o.customers = 12;
    o.seed = seed;
    o.referenceDate = QDate(2026, 1, 15);
    return o;
}

// The file names come from the generator's own constants, so the test opens exactly the files
// createDatabases wrote. The database is opened before it is returned.
std::unique_ptr<EmbeddedDatabase> openDemo(const QString& dir) {
    auto db = std::make_unique<EmbeddedDatabase>(
        embedded::EmbeddedFiles{QDir(dir).filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                QDir(dir).filePath(QString::fromLatin1(embedded::demo::kErpFileName))});
    db->open();
    return db;
}

// One MD5 per table of both files, over every row in a stable order, so two generated pairs
// can be compared table by table.
std::map<QString, QByteArray> tableHashes(EmbeddedDatabase& db) {
    std::map<QString, QByteArray> out;
    sqlite3* h = db.sqliteHandle();
    // main is the company file and erp is the second file; tables are keyed "schema.table" so
    // equal names cannot collide.
    for (const QString& schemaName : {QStringLiteral("main"), QStringLiteral("erp")}) {
        const QStringList tables = embedded::demo::texts(
            h, QStringLiteral(
                   "SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                   "AND sql NOT LIKE 'CREATE VIRTUAL%' ORDER BY name")
                   .arg(schemaName));
        for (const QString& table : tables) {
            // Builds ORDER BY 1,2,...,n over every column. With three columns that is "ORDER BY
            // 1,2,3", so the row order depends only on the data and not on rowid or insert order.
            const int columns =
                int(embedded::demo::tableColumns(h, schemaName + QLatin1Char('.') + table).size());
            QStringList order;
            for (int c = 1; c <= columns; ++c)
                order.append(QString::number(c));
            const QByteArray sql = QStringLiteral("SELECT * FROM %1.\"%2\" ORDER BY %3")
                                       .arg(schemaName, table, order.join(QLatin1Char(',')))
                                       .toUtf8();
            sqlite3_stmt* st = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), SQLITE_OK) << sql.constData();
            QCryptographicHash md5(QCryptographicHash::Md5);
            // If prepare failed, st is null, the loop is skipped and the table gets the digest of
            // nothing; the EXPECT above has already reported the failure.
            while (st && sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    // The storage class code from sqlite3_column_type is hashed as one digit ahead
                    // of the value's bytes. That way, integer 12 and text '12', which have the
                    // same bytes, still hash differently.
                    const char type = char('0' + sqlite3_column_type(st, c));
                    md5.addData(QByteArrayView(&type, 1));
                    // For numbers, sqlite3_column_blob returns their text form. For NULL it gives
                    // no bytes, and the type digit alone marks it.
                    md5.addData(QByteArrayView(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                               sqlite3_column_bytes(st, c)));
                }
            }
            sqlite3_finalize(st);
            out[schemaName + QLatin1Char('.') + table] = md5.result();
        }
    }
    return out;
}

// The small demo pair most tests read; built once.
class DemoDatabase : public ::testing::Test {
protected:
    // Runs once before the first DemoDatabase test. The pointers are static so every test of the
    // suite reads the same generated pair.
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        embedded::demo::createDatabases(s_dir->path(), smallOptions());
        s_db = openDemo(s_dir->path()).release();
    }
    // The database is deleted before the folder, so its files are closed before QTemporaryDir
    // removes them. The pointers are reset so a later suite run starts clean.
    static void TearDownTestSuite() {
        delete s_db;
        delete s_dir;
        s_db = nullptr;
        s_dir = nullptr;
    }
    // Reads the first value of the first row as an integer, and gives 0 when there are no rows.
    static qint64 count(const QString& sql) {
        const db::ResultSet rs = s_db->native().query(sql);
        return rs.isEmpty() ? 0 : rs.value(0).toLongLong();
    }
    // Returns the whole result of a query with named parameters, for tests that read several
    // columns.
    static db::ResultSet row(const QString& sql, const db::Params& params = {}) {
        return s_db->native().query(sql, params);
    }

    static QTemporaryDir* s_dir;
    static EmbeddedDatabase* s_db;
};

QTemporaryDir* DemoDatabase::s_dir = nullptr;
EmbeddedDatabase* DemoDatabase::s_db = nullptr;

// Upper-case hex digest that the login password columns of the demo users are expected to hold.
const QString kMd5Of1234 = QStringLiteral("81DC9BDB52D04DC20036DBD8313ED055");

}  // namespace

// Two runs with seed 7 must agree on every table of the first run. A run with seed 8 must differ
// at least in the product cards and the ERP account movements.
TEST(DemoGenerator, SameOptionsGiveSameTablesAndAnotherSeedDiffers) {
    EXPECT_TRUE(kMemoryStatisticsOff);
    QTemporaryDir a, b, c;
    embedded::demo::createDatabases(a.path(), smallOptions(7));
    embedded::demo::createDatabases(b.path(), smallOptions(7));
    embedded::demo::createDatabases(c.path(), smallOptions(8));
    // Each openDemo result is a temporary, so its database closes at the end of the statement
    // after hashing.
    const auto first = tableHashes(*openDemo(a.path()));
    const auto second = tableHashes(*openDemo(b.path()));
    const auto other = tableHashes(*openDemo(c.path()));

    // Requiring more than 40 tables keeps the comparison loop from passing on an empty or partial
    // map.
    ASSERT_GT(first.size(), 40u);
    for (const auto& [table, hash] : first) {
        ASSERT_TRUE(second.count(table)) << table.toStdString();
        EXPECT_EQ(hash, second.at(table)) << table.toStdString();
    }
    EXPECT_NE(first.at(QStringLiteral("main.TB_STOKSABIT")), other.at(QStringLiteral("main.TB_STOKSABIT")));
    EXPECT_NE(first.at(QStringLiteral("erp.TBLCAHAR")), other.at(QStringLiteral("erp.TBLCAHAR")));
}

// Few products among many customers: the random lists of a customer draw the same product
// now and then and must still hold it once.
TEST(DemoGenerator, FewProductsForManyCustomersStillBuild) {
    QTemporaryDir dir;
    DemoOptions o = smallOptions();
    o.products = 20;
    o.customers = 300;
    // Twenty products for 300 customers makes repeated draws within one customer's list likely, so
    // building must not fail on duplicates.
    ASSERT_NO_THROW(embedded::demo::createDatabases(dir.path(), o));
    EXPECT_GT(tableHashes(*openDemo(dir.path())).size(), 40u);
}

// A file already in the folder must make createDatabases throw std::runtime_error. The file must
// keep its bytes, and the second file must not be created.
TEST(DemoGenerator, RefusesExistingFilesAndLeavesThemAlone) {
    QTemporaryDir dir;
    QFile existing(QDir(dir.path()).filePath(QStringLiteral("Sirket.db")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mevcut");
    existing.close();

    EXPECT_THROW(embedded::demo::createDatabases(dir.path(), smallOptions()), std::runtime_error);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("mevcut"));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Netsis.db"))));
}

TEST_F(DemoDatabase, RecordTimesComeFromTheReferenceDateNotTheClock) {
    // Columns that default to the current time would make two runs differ and put rows in the
    // wrong period; every one of them must hold a generated time up to the reference day.
    sqlite3* h = s_db->sqliteHandle();
    // Counts the columns inspected, so the test cannot pass by finding no such columns at all.
    int checked = 0;
    for (const QString& schemaName : {QStringLiteral("main"), QStringLiteral("erp")}) {
        const QStringList tables = embedded::demo::texts(
            h, QStringLiteral(
                   "SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                   "AND sql NOT LIKE 'CREATE VIRTUAL%'")
                   .arg(schemaName));
        for (const QString& table : tables) {
            // texts returns the two selected columns flattened, as name then default, which is why
            // the loop below steps by two.
            const QStringList info = embedded::demo::texts(
                h, QStringLiteral("SELECT name, IFNULL(dflt_value, '') FROM pragma_table_info('%1', '%2')")
                       .arg(table, schemaName));
            for (int i = 0; i + 1 < info.size(); i += 2) {
                // Only columns whose default mentions 'now' are checked, such as datetime('now').
                if (!info[i + 1].contains(QLatin1String("now"), Qt::CaseInsensitive))
                    continue;
                ++checked;
                // Times are stored as 'YYYY-MM-DD HH:MM:SS' text, which sorts in time order. So a
                // text comparison with the last second of the reference day finds any later value.
                EXPECT_EQ(count(QStringLiteral(
                                    "SELECT COUNT(*) FROM %1.\"%2\" WHERE \"%3\" > '2026-01-15 23:59:59'")
                                    .arg(schemaName, table, info[i])),
                          0)
                    << table.toStdString() << "." << info[i].toStdString();
            }
        }
    }
    EXPECT_GT(checked, 5);
}

TEST_F(DemoDatabase, SizeOptionsAreHonoured) {
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")), 300);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")), 300);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKBAKIYE")), 300);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_CARISABIT")), 12);
    // Only type 'A' rows of the ERP customer table are counted against the customers option.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLCASABIT WHERE CARI_TIP = 'A'")), 12);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_AYARLAR")), 1);
}

// The first demo customer has the same digest on all three terminal columns, no status and
// representative P01. The second still has the digest of the initial password.
TEST_F(DemoDatabase, CustomerLoginsHaveTheirPasswordsOnThreeTerminals) {
    const db::ResultSet open =
        row(QStringLiteral("SELECT * FROM TB_CARISABIT WHERE CARI_KOD = '120.01.001'"));
    ASSERT_EQ(open.rowCount(), 1);
    for (const char* column : {"sifre1", "sifre2", "sifre3"})
        EXPECT_EQ(open.text(QLatin1String(column)), kMd5Of1234);
    EXPECT_EQ(open.text(QStringLiteral("CARI_DURUMU")), QString());
    EXPECT_EQ(open.text(QStringLiteral("PLASIYER_KODU")), QStringLiteral("P01"));

    // The second demo customer still has the initial password, which forces a change.
    const db::ResultSet fresh =
        row(QStringLiteral("SELECT * FROM TB_CARISABIT WHERE CARI_KOD = '120.01.002'"));
    ASSERT_EQ(fresh.rowCount(), 1);
    EXPECT_EQ(fresh.text(QStringLiteral("sifre1")), QStringLiteral("7CDA3B3D1627ED9FD078D1FC2F1F23FA"));
    EXPECT_EQ(QString::fromLatin1(embedded::demo::kInitialPassword), QStringLiteral("ilk"));

    // Each of the two customers needs exactly three customer (not representative) terminal rows,
    // numbered 1 to 3, with ordering and search allowed.
    for (const char* code : {"120.01.001", "120.01.002"}) {
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM TB_TERMINAL WHERE KULLANICI_KODU = '%1' AND ISPLASIYER = 0 "
                            "AND TERMINAL_NO IN (1, 2, 3) AND SIPARIS_GECME = 1 AND ARAMA_YAPSIN = 1")
                            .arg(QLatin1String(code))),
                  3)
            << code;
    }
}

// Three checks on the first demo customer. The stored balance must equal the sum of BORC - ALACAK
// over its movements, with 0.01 allowed for floating-point sums. More than 100 of it must be
// already due, that is, outside debt with a due date on or after the reference day. There must
// also be a cheque due on that day.
TEST_F(DemoDatabase, FirstDemoCustomerOwesPartlyOverdueDebt) {
    const double balance =
        row(QStringLiteral("SELECT BAKIYE FROM TB_CARISABIT WHERE CARI_KOD = '120.01.001'"))
            .number(QStringLiteral("BAKIYE"));
    const double notYetDue = row(QStringLiteral("SELECT IFNULL(SUM(BORC), 0) AS T FROM TBLCAHAR WHERE "
                                                "CARI_KOD = '120.01.001' AND VADE_TARIHI >= '2026-01-15'"))
                                 .number(QStringLiteral("T"));
    const double movements =
        row(QStringLiteral("SELECT SUM(BORC - ALACAK) AS T FROM TBLCAHAR WHERE CARI_KOD = '120.01.001'"))
            .number(QStringLiteral("T"));
    EXPECT_NEAR(balance, movements, 0.01);
    EXPECT_GT(balance - notYetDue, 100.0);
    // A cheque due on the reference day feeds the due-today warning.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM TB_CEKSENET WHERE CARI_KOD = '120.01.001' AND DURUM = 'A' "
                             "AND VADETARIH = '2026-01-15 00:00:00'")),
        1);
}

// P01 is type 1 with a restriction fragment that names itself. DESTEK is type 2 with none. Both
// log in on terminal 1.
TEST_F(DemoDatabase, RepresentativeLoginsHaveTypesAndRestrictions) {
    const db::ResultSet rep =
        row(QStringLiteral("SELECT * FROM TB_PLASIYER WHERE PLASIYER_GIRIS_KODU = 'P01'"));
    ASSERT_EQ(rep.rowCount(), 1);
    EXPECT_EQ(rep.integer(QStringLiteral("KULLANICITIPI")), 1);
    EXPECT_EQ(rep.text(QStringLiteral("sifre")), kMd5Of1234);
    const QString restriction = rep.text(QStringLiteral("PLSKISIT"));
    EXPECT_EQ(restriction, QStringLiteral("AND PLASIYER_KODU='P01'"));

    const db::ResultSet support =
        row(QStringLiteral("SELECT * FROM TB_PLASIYER WHERE PLASIYER_GIRIS_KODU = 'DESTEK'"));
    ASSERT_EQ(support.rowCount(), 1);
    EXPECT_EQ(support.integer(QStringLiteral("KULLANICITIPI")), 2);
    EXPECT_EQ(support.text(QStringLiteral("sifre")), kMd5Of1234);
    EXPECT_EQ(support.text(QStringLiteral("PLSKISIT")), QString());

    // The fragment is appended to customer queries as the program does; it must select exactly
    // the representative's customers, the two demo customers among them.
    const qint64 restricted = count(QStringLiteral("SELECT COUNT(*) FROM VW_CARI WHERE 1=1 ") + restriction);
    EXPECT_EQ(restricted,
              count(QStringLiteral("SELECT COUNT(*) FROM TB_CARISABIT WHERE PLASIYER_KODU = 'P01'")));
    EXPECT_LT(restricted, 12);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM VW_CARI WHERE CARI_KOD IN ('120.01.001','120.01.002') ") +
              restriction),
        2);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM TB_TERMINAL WHERE ISPLASIYER = 1 AND TERMINAL_NO = 1 "
                             "AND KULLANICI_KODU IN ('P01','DESTEK')")),
        2);
}

// Each query counts rows whose reference finds no target row, so every count must be 0.
TEST_F(DemoDatabase, LinesPointAtExistingRows) {
    struct Case {
        const char* what;
        const char* orphans;
    };
    const Case cases[] = {
        {"basket product",
         "SELECT COUNT(*) FROM TB_SEPET s WHERE NOT EXISTS (SELECT 1 FROM TB_STOKSABIT p WHERE p.STOK_KODU = "
         "s.STOK_KODU)"},
        {"basket customer",
         "SELECT COUNT(*) FROM TB_SEPET s WHERE NOT EXISTS (SELECT 1 FROM TB_CARISABIT c WHERE c.CARI_KOD = "
         "s.CARI_KODU)"},
        {"order customer",
         "SELECT COUNT(*) FROM TB_SIPARIS o WHERE NOT EXISTS (SELECT 1 FROM TB_CARISABIT c WHERE c.CARI_KOD "
         "= o.CARI_KODU)"},
        {"order line header",
         "SELECT COUNT(*) FROM TB_SIPARISDETAY d WHERE NOT EXISTS (SELECT 1 FROM TB_SIPARIS o WHERE "
         "o.SIPARIS_NO = d.SIPARIS_NO AND o.CARI_KODU = d.CARI_KODU)"},
        {"order line product",
         "SELECT COUNT(*) FROM TB_SIPARISDETAY d WHERE NOT EXISTS (SELECT 1 FROM TB_STOKSABIT p WHERE "
         "p.STOK_KODU = d.STOK_KODU)"},
        {"order without lines",
         "SELECT COUNT(*) FROM TB_SIPARIS o WHERE NOT EXISTS (SELECT 1 FROM TB_SIPARISDETAY d WHERE "
         "d.SIPARIS_NO = o.SIPARIS_NO)"},
        {"customer representative",
         "SELECT COUNT(*) FROM TB_CARISABIT c WHERE NOT EXISTS (SELECT 1 FROM TB_PLASIYER p WHERE "
         "p.PLASIYER_KODU = c.PLASIYER_KODU)"},
        {"stock row product",
         "SELECT COUNT(*) FROM TB_STOKBAKIYE b WHERE NOT EXISTS (SELECT 1 FROM TB_STOKSABIT p WHERE "
         "p.STOK_ID = b.STOK_ID)"},
        {"vehicle link",
         "SELECT COUNT(*) FROM TB_STOKARAC a WHERE NOT EXISTS (SELECT 1 FROM TB_ARAC v WHERE v.ARAC_ID = "
         "a.ARAC_ID)"},
        {"ERP product card",
         "SELECT COUNT(*) FROM TB_STOKSABIT p WHERE NOT EXISTS (SELECT 1 FROM TBLSTSABIT e WHERE e.STOK_KODU "
         "= p.STOK_KODU)"},
        {"ERP order line header",
         "SELECT COUNT(*) FROM TBLSIPATRA t WHERE NOT EXISTS (SELECT 1 FROM TBLSIPAMAS m WHERE m.FATIRS_NO = "
         "t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.CARI_KODU = t.STHAR_ACIKLAMA)"},
        {"ERP order line product",
         "SELECT COUNT(*) FROM TBLSIPATRA t WHERE NOT EXISTS (SELECT 1 FROM TBLSTSABIT s WHERE s.STOK_KODU = "
         "t.STOK_KODU)"},
        {"ERP document line header",
         "SELECT COUNT(*) FROM TBLSTHAR t WHERE NOT EXISTS (SELECT 1 FROM TBLFATUIRS f WHERE f.FATIRS_NO = "
         "t.FISNO AND f.FTIRSIP = t.STHAR_FTIRSIP)"},
        {"ERP delivered order line",
         "SELECT COUNT(*) FROM TBLSTHAR t WHERE t.STHAR_SIPNUM IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
         "TBLSIPATRA s WHERE s.FISNO = t.STHAR_SIPNUM AND s.STRA_SIPKONT = t.STRA_SIPKONT)"},
        {"account movement customer",
         "SELECT COUNT(*) FROM TBLCAHAR h WHERE NOT EXISTS (SELECT 1 FROM TBLCASABIT c WHERE c.CARI_KOD = "
         "h.CARI_KOD)"},
        {"transferred order in ERP",
         "SELECT COUNT(*) FROM TB_SIPARIS o WHERE o.ONAYLANMIS = 'E' AND NOT EXISTS (SELECT 1 FROM "
         "TBLSIPAMAS m WHERE m.FATIRS_NO = o.ENTEGRE_NO AND m.FTIRSIP = '6' AND m.ACIKLAMA = "
         "CAST(o.SIPARIS_NO AS TEXT))"},
        {"balance request line",
         "SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM b WHERE NOT EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE "
         "t.FISNO = b.SIPARIS_NO AND t.STOK_KODU = b.STOK_KODU)"},
        {"complementary member",
         "SELECT COUNT(*) FROM TB_TAMAMLAYICI_URUNDETAY d WHERE NOT EXISTS (SELECT 1 FROM TB_STOKSABIT p "
         "WHERE p.STOK_KODU = d.STOK_KODU)"},
        {"e-document invoice",
         "SELECT COUNT(*) FROM TB_EBELGE e WHERE NOT EXISTS (SELECT 1 FROM TBLFATUIRS f WHERE f.FATIRS_NO = "
         "e.BELGENO AND f.CARI_KODU = e.CARI_KOD)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count(QString::fromLatin1(c.orphans)), 0) << c.what;
    // These tables must not be empty, so the zero orphan counts above cannot come from empty
    // tables.
    for (const char* table :
         {"TB_SEPET", "TB_SIPARISDETAY", "TBLSIPATRA", "TBLSTHAR", "TBLCAHAR", "TB_CEKSENET"}) {
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
    }
}

TEST_F(DemoDatabase, EveryStateTheListsShowOccurs) {
    // Four distinct approval values must occur among orders.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT ONAYLANMIS) FROM TB_SIPARIS")), 4);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE KILITLI = 'E'")) +
                  count(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE ONAYLANMIS = 'H'")),
              0);
    // UNION ALL puts the four stock state columns into one list. Seven distinct known states means
    // each state appears in at least one column of some product.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(DISTINCT d) FROM (SELECT STOK_DURUM d FROM TB_STOKBAKIYE UNION "
                             "ALL SELECT STOK_DURUM1 "
                             "FROM TB_STOKBAKIYE UNION ALL SELECT STOK_DURUM2 FROM TB_STOKBAKIYE UNION ALL "
                             "SELECT STOK_DURUM3 FROM "
                             "TB_STOKBAKIYE) WHERE d IN ('1VAR','2KRT','3YOL','3ARA','3MAL','4SU','5YOK')")),
        7);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM VW_SIPARIS_TESLIM")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID > 0")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT WHERE KAMPANYA IN (1, 2)")), 0);
}

// Sending an order: 120.01.003 is sent to the card page, 120.01.001 is not; the shipping list
// starts with its no-choice row; a branch with a two-character code shows the first-character rule.
TEST_F(DemoDatabase, OrderSendingShowsPayFirstShippingTypesAndBranches) {
    // Calls the pay-first procedure with an amount of 1000 and no shipping, and reads its first
    // value as a boolean.
    const auto odemeli = [](const char* cari, bool plasiyer) {
        const db::ResultSet rs =
            s_db->query(QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"),
                        {{QStringLiteral("CARIKOD"), QString::fromLatin1(cari)},
                         {QStringLiteral("TUTAR"), 1000.0},
                         {QStringLiteral("NAKLIYE"), false},
                         {QStringLiteral("PLASIYERMI"), plasiyer}});
        return db::variantToBool(rs.value(0));
    };
    // 120.01.003 is sent to payment only when the customer itself orders; the same call made by a
    // representative and the one made for 120.01.001 are not.
    EXPECT_TRUE(odemeli("120.01.003", false));
    EXPECT_FALSE(odemeli("120.01.003", true));
    EXPECT_FALSE(odemeli("120.01.001", false));

    const db::ResultSet types = s_db->query(QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"),
                                            {{QStringLiteral("CARIKOD"), QStringLiteral("120.01.001")},
                                             {QStringLiteral("TIP"), false}});
    // The shipping types need at least the no-choice row plus three others.
    ASSERT_GE(types.rowCount(), 4);
    EXPECT_EQ(types.text(QStringLiteral("SEVK_TIPI")), QStringLiteral("SEÇİNİZ"));

    // Exactly one branch code longer than one character, and the settings row names a branch and a
    // positive warehouse.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_SUBELER WHERE length(SUBE_KODU) > 1")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_AYARLAR WHERE SUBE_ADI <> '' AND DEPO_KODU > 0")), 1);
}

TEST_F(DemoDatabase, FirstCustomerBasketShowsWhatTheBasketPageTellsApart) {
    // Shared prefix ending in 'AND ', to which each case's condition is appended. The four
    // representative lines plus the one customer line make up the five basket lines.
    const QString sepet = QStringLiteral(
        "SELECT COUNT(*) FROM TB_SEPET s JOIN TB_STOKSABIT p ON p.STOK_KODU = s.STOK_KODU "
        "WHERE s.CARI_KODU = '120.01.001' AND ");
    const struct {
        const char* what;
        const char* condition;
        qint64 lines;
    } cases[] = {
        {"written by representative P01 on terminal 1",
         "s.PLASIYERMI = 'E' AND s.PLASIYER_KODU = 'P01' AND s.TERMINAL_NO = 1 AND s.KAYIT_ID = 'P01'", 4},
        {"written by the customer on terminal 1",
         "s.PLASIYERMI = 'H' AND s.PLASIYER_KODU = '' AND s.TERMINAL_NO = 1 AND s.KAYIT_ID = '120.01.001'", 1},
        {"unticked", "s.SP_ONAY = 0", 1},
        {"campaign product", "p.KAMPANYA > 0", 1},
        {"product with equivalents",
         "EXISTS (SELECT 1 FROM TB_STOKSABIT m WHERE m.MUADILID = p.MUADILID AND m.MUADILID > 0 "
         "AND m.STOK_ID <> p.STOK_ID)",
         1},
        {"without a price", "p.SATIS_FIAT1 = 0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(count(sepet + QLatin1String(c.condition)), c.lines) << c.what;

    // One product of the catalogue has no list price, in either file, and is in nobody's basket.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT WHERE SATIS_FIAT1 = 0")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT WHERE SATIS_FIAT1 = 0")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET s JOIN TB_STOKSABIT p ON p.STOK_KODU = "
                                   "s.STOK_KODU WHERE p.SATIS_FIAT1 = 0")),
              0);

    // The basket page's views of it: the whole basket, the representative's part, the customer's part.
    const struct {
        const char* plasiyermi;
        const char* plasiyerKodu;
        bool tumu;
        int rows;
    } views[] = {{"H", "", true, 5}, {"E", "P01", false, 4}, {"H", "", false, 1}};
    // These are the three ways of listing the basket: TUMU true gives all 5 lines, the P01 filter
    // gives its 4 and the customer filter gives its 1. The four totals are registered as Float
    // outputs before the call and must come back positive.
    for (const auto& v : views) {
        SCOPED_TRACE(v.plasiyerKodu);
        db::ProcedureCall call(QStringLiteral("ap_Sepet"));
        call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QStringLiteral("120.01.001"))
            .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QLatin1String(v.plasiyermi))
            .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QLatin1String(v.plasiyerKodu))
            .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
            .in(QStringLiteral("TUMU"), db::ParamType::Boolean, v.tumu);
        for (const char* out : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
            call.out(QLatin1String(out), db::ParamType::Float);
        EXPECT_EQ(s_db->callProcedure(call).rowCount(), v.rows);
        EXPECT_GT(call.output(QStringLiteral("BRUTTUTAR")).toDouble(), 0);
        EXPECT_GT(call.output(QStringLiteral("KDV")).toDouble(), 0);
    }
}

// Second case traced: gross is 400 + 720 + 1800 = 2920, and net is 376.17 + 681.12 + 1571.70 =
// 2628.99, so the discount is 291.01. VAT is 105.729 at 10% plus 125.736 at 8%, which is 231.465,
// rounded once to 231.47. The total is 2628.99 + 231.47 = 2860.46. EXPECT_EQ compares the doubles
// exactly, so results must be the nearest doubles to these decimals.
TEST(DemoDocumentTotals, VatIsTakenOverTheLinesAndRoundedOnce) {
    struct Satir {
        double liste, net, miktar, kdv;
    };
    const struct {
        const char* ad;
        std::vector<Satir> satirlar;
        double brut, iskonto, kdv, toplam;
    } durumlar[] = {
        // 517.185 of VAT: a double sum of it is 517.18499.. and rounded down.
        {"one line", {{600, 574.65, 9, 10}}, 5400, 228.15, 517.19, 5689.04},
        {"rates of 10 and 8",
         {{400, 376.17, 1, 10}, {90, 85.14, 8, 10}, {300, 261.95, 6, 8}},
         2920,
         291.01,
         231.47,
         2860.46},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        embedded::demo::DocumentTotals t;
        for (const Satir& s : d.satirlar)
            t.add(s.liste, s.net, s.miktar, s.kdv);
        EXPECT_EQ(t.gross(), d.brut);
        EXPECT_EQ(t.discount(), d.iskonto);
        EXPECT_EQ(t.vat(), d.kdv);
        EXPECT_EQ(t.total(), d.toplam);
    }
}

// Each order header must match totals recomputed from its lines with the program's amount and VAT
// types: gross, discount as gross minus net, VAT, and net plus VAT.
TEST_F(DemoDatabase, OrderTotalsFollowTheirLines) {
    const db::ResultSet baslik =
        row(QStringLiteral("SELECT SIPARIS_NO, BRUT_TOPLAM, ISKONTO, KDV, GENEL_TOPLAM FROM TB_SIPARIS"));
    ASSERT_GT(baslik.rowCount(), 0);
    for (int r = 0; r < baslik.rowCount(); ++r) {
        const QVariant no = baslik.at(r, 0);
        SCOPED_TRACE(no.toString().toStdString());
        db::ResultSet satir = row(
            QStringLiteral("SELECT BRUTFIYAT, NETFIYAT, MIKTAR, KDV_ORANI FROM TB_SIPARISDETAY WHERE SIPARIS_NO = :N"),
            {{QStringLiteral("N"), no}});
        db::Tutar brut, net;
        db::KdvToplami kdv;
        // number() reads the current row, so the quantities are read before next() moves the
        // cursor.
        for (; !satir.atEnd(); satir.next()) {
            const db::Tutar n = db::Tutar::degerden(satir.value(1)).carp(satir.number("MIKTAR"));
            brut += db::Tutar::degerden(satir.value(0)).carp(satir.number("MIKTAR"));
            net += n;
            kdv.ekle(n, satir.number("KDV_ORANI"));
        }
        // Header columns by position: 1 gross, 2 discount, 3 VAT, 4 grand total.
        const auto tl = [&](int c) { return db::Tutar::degerden(baslik.at(r, c)); };
        EXPECT_EQ(tl(1), brut);
        EXPECT_EQ(tl(2), brut - net);
        EXPECT_EQ(tl(3), kdv.toplam());
        EXPECT_EQ(tl(4), net + kdv.toplam());
    }
}

TEST_F(DemoDatabase, SearchIndexCoversLoadedAndNewProducts) {
    // The index is built after the bulk load; the trigger dropped for it must be back.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKARAMA WHERE TB_STOKARAMA MATCH 'RULMAN'")),
              count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT WHERE STOK_ADI LIKE '%RULMAN%'")));
    // The new product must reach the index through the insert alone. The row is deleted again so
    // later tests in the shared suite see the generated data unchanged.
    s_db->native().execute(
        QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI) VALUES ('TEST.1', 'ZZQX PARÇA')"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_STOKARAMA WHERE TB_STOKARAMA MATCH 'ZZQX'")), 1);
    s_db->native().execute(QStringLiteral("DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'TEST.1'"));
}

TEST_F(DemoDatabase, MarketingPicturesArePng) {
    // Each picture query must return at least one row. Its first value must start with the 8-byte
    // PNG signature.
    for (const char* sql :
         {"SELECT RESIM FROM TB_BANNER", "SELECT RESIM FROM TB_FOOTER", "SELECT POS_IMAGE FROM TB_AYARLAR",
          "SELECT RESIM FROM TB_REKLAM WHERE TIP = 'R'"}) {
        const db::ResultSet rs = row(QString::fromLatin1(sql));
        ASSERT_GT(rs.rowCount(), 0) << sql;
        EXPECT_TRUE(rs.value(0).toByteArray().startsWith("\x89PNG\r\n\x1a\n")) << sql;
    }
    // count reads the first value, so this is the banner duration setting itself.
    EXPECT_EQ(count(QStringLiteral("SELECT BANNER_SURE FROM TB_AYARLAR")), 8);
}

// Sales support's approval list: waiting orders on both branches whose margins fall into every
// grade the list colours, with the cases its columns and the transfer tell apart.
TEST_F(DemoDatabase, ApprovalQueueSpreadsMarginGradesOverBothBranches) {
    // Gives each waiting order a margin grade, where m = (net sales - purchase cost) * 100 / net
    // sales. For example, a net of 200 with a cost of 170 gives m = 15, which is grade 'E'. Every
    // one of the eight grades, 'A' to 'H', must appear on both branch 0 and branch 1.
    const QString grades = QStringLiteral(
        "SELECT SUBE_KODU, CASE WHEN m <= 0 THEN 'H' WHEN m <= 5 THEN 'G' WHEN m <= 10 THEN 'F' "
        "WHEN m <= 15 THEN 'E' WHEN m <= 20 THEN 'D' WHEN m <= 25 THEN 'C' WHEN m <= 30 THEN 'B' "
        "ELSE 'A' END AS g FROM ("
        "SELECT o.SIPARIS_NO, o.SUBE_KODU, "
        "(SUM(d.NETFIYAT * d.MIKTAR) - SUM(p.ALIS_FIAT1 * d.MIKTAR)) * 100 / SUM(d.NETFIYAT * d.MIKTAR) AS m "
        "FROM TB_SIPARIS o JOIN TB_SIPARISDETAY d ON d.SIPARIS_NO = o.SIPARIS_NO "
        "JOIN TB_STOKSABIT p ON p.STOK_KODU = d.STOK_KODU WHERE o.ONAYLANMIS = 'H' GROUP BY o.SIPARIS_NO)");
    for (int branch : {0, 1}) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT g) FROM (%1) WHERE SUBE_KODU = %2")
                            .arg(grades)
                            .arg(branch)),
                  8)
            << branch;
    }

    const QString waiting = QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE ONAYLANMIS = 'H' AND ");
    // Two or three waiting orders are locked, each with both a lock password and a reason, and no
    // order that is not waiting is locked.
    const qint64 locked = count(waiting + QStringLiteral("KILITLI = 'E'"));
    EXPECT_GE(locked, 2);
    EXPECT_LE(locked, 3);
    EXPECT_EQ(count(waiting + QStringLiteral("KILITLI = 'E' AND KILIT_SIFRE <> '' AND KILIT_ACIKLAMA <> ''")),
              locked);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE KILITLI = 'E'")), locked);
    // Waiting orders must show both accounting approval states, a note of exactly 250 characters,
    // shipping with a charge and a line with a fourth discount.
    EXPECT_GT(count(waiting + QStringLiteral("MUHASEBE_ONAY = 'E'")), 0);
    EXPECT_GT(count(waiting + QStringLiteral("MUHASEBE_ONAY = 'H'")), 0);
    EXPECT_GT(count(waiting + QStringLiteral("length(SIPARIS_NOT) = 250")), 0);
    EXPECT_GT(count(waiting + QStringLiteral("ISNAKLIYE = 1 AND NAKLIYE_TUTAR > 0")), 0);
    EXPECT_GT(count(waiting +
                    QStringLiteral(
                        "EXISTS (SELECT 1 FROM TB_SIPARISDETAY d WHERE d.SIPARIS_NO = TB_SIPARIS.SIPARIS_NO "
                        "AND d.ISK4 > 0)")),
              0);

    // The transfer writes the ERP's own cards: every waiting order's customer and products have one.
    EXPECT_EQ(count(waiting + QStringLiteral("NOT EXISTS (SELECT 1 FROM TBLCASABIT c WHERE c.CARI_KOD = "
                                             "TB_SIPARIS.CARI_KODU)")),
              0);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM TB_SIPARISDETAY d JOIN TB_SIPARIS o ON o.SIPARIS_NO = d.SIPARIS_NO "
                  "WHERE o.ONAYLANMIS = 'H' AND NOT EXISTS (SELECT 1 FROM TBLSTSABIT s WHERE s.STOK_KODU = "
                  "d.STOK_KODU)")),
              0);
}

// What a new user finds to track and merge: an open transferred order of 120.01.001 whose lines
// ask for more than the stock, for less, are partly delivered (on a waybill) or have no stock;
// its waiting ship and cancel requests, two on one line; the balances the merge reads in the
// ERP file the same as the company's; and the waybill printed by the order control sheet.
TEST_F(DemoDatabase, FirstCustomerHasAnOpenOrderToTrackAndMerge) {
    // The one open line of 120.01.001 with two waiting requests identifies the order. Its number
    // is the ERP number that the approved company order carries in ENTEGRE_NO.
    const db::ResultSet order = row(QStringLiteral(
        "SELECT SIPARIS_NO FROM TB_SIPARISBAKIYEISLEM WHERE CARI_KOD = '120.01.001' AND DURUM = 'A' "
        "GROUP BY SIPARIS_NO, STOK_KODU HAVING COUNT(*) = 2"));
    ASSERT_EQ(order.rowCount(), 1);
    const db::Params no{{QStringLiteral("NO"), order.text(QStringLiteral("SIPARIS_NO"))}};
    EXPECT_EQ(row(QStringLiteral("SELECT ONAYLANMIS FROM TB_SIPARIS WHERE ENTEGRE_NO = :NO"), no)
                  .text(QStringLiteral("ONAYLANMIS")),
              QStringLiteral("E"));
    // Per line: state, ordered/delivered, ERP balance = company balance, waiting requests.
    const db::ResultSet lines = row(
        QStringLiteral(
            "SELECT group_concat(x, ' | ') AS L FROM (SELECT t.STHAR_HTUR || ' ' || "
            "CAST(t.STHAR_GCMIK AS INT) || '/' || CAST(t.FIRMA_DOVTUT AS INT) || ' ' || "
            "CAST(v.STOK_BAKIYE AS INT) || '=' || "
            "CAST(b.STOK_BAKIYE AS INT) || ' ' || IFNULL((SELECT group_concat(ISLEM, '+') FROM (SELECT ISLEM "
            "FROM TB_SIPARISBAKIYEISLEM r WHERE r.SIPARIS_NO = t.FISNO AND r.STOK_KODU = t.STOK_KODU "
            "AND r.DURUM = 'A' ORDER BY r.ISLEM_TARIH)), '-') AS x "
            "FROM TBLSIPATRA t JOIN Tezgo_VW_STOKSABIT v ON v.STOK_KODU = t.STOK_KODU "
            "JOIN TB_STOKSABIT p ON p.STOK_KODU = t.STOK_KODU JOIN TB_STOKBAKIYE b ON b.STOK_ID = p.STOK_ID "
            "WHERE t.FISNO = :NO AND t.STHAR_FTIRSIP = '6' ORDER BY t.STRA_SIPKONT)"),
        no);
    // Each part reads: line type, ordered/delivered, ERP balance=company balance, waiting requests
    // in time order ('-' for none). Example: 'H 6/2 12=12 SEVK+IPTAL' means 6 ordered, 2
    // delivered, 12 in stock in both files, and a ship request followed by a cancel request.
    EXPECT_EQ(lines.text(QStringLiteral("L")),
              QStringLiteral("H 10/0 4=4 SEVK | H 3/0 8=8 - | H 6/2 12=12 SEVK+IPTAL | H 2/0 0=0 IPTAL"));
    // No other open line of the customer holds these products.
    EXPECT_EQ(row(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA o JOIN TBLSIPATRA t ON t.STOK_KODU = "
                                 "o.STOK_KODU AND t.FISNO = :NO WHERE o.FISNO <> t.FISNO AND "
                                 "o.STHAR_ACIKLAMA = '120.01.001' AND o.STHAR_HTUR = 'H'"),
                  no)
                  .value(0)
                  .toLongLong(),
              0);
    // A single waybill (type '3') referring to the order holds the 2 delivered units of the third
    // line.
    const db::ResultSet waybill =
        row(QStringLiteral("SELECT COUNT(DISTINCT FISNO) AS N, SUM(STHAR_GCMIK) AS Q FROM TBLSTHAR "
                           "WHERE STHAR_SIPNUM = :NO AND STHAR_FTIRSIP = '3'"),
            no);
    EXPECT_EQ(waybill.value(QStringLiteral("N")).toInt(), 1);
    EXPECT_EQ(waybill.value(QStringLiteral("Q")).toDouble(), 2.0);
    EXPECT_EQ(count(QStringLiteral("SELECT IRSALIYE_OZELDIZAYN FROM TB_AYARLAR")), 1);
}

// What the transfer finds in the ERP file: the company the settings name with its database user,
// named branches, condition pricing on branch 1 only, and sales support's ERP login, whose
// password the representative row carries in the program's coding.
TEST_F(DemoDatabase, ErpKernelKnowsTheCompanyBranchesAndSalesSupportLogin) {
    // The settings row's database name must match exactly one ERP company row, and that row must
    // carry the given database user.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLNETSISSIRKET s JOIN TB_AYARLAR a "
                                   "ON a.vtsunucu_dbase = s.SIRKET_ADI WHERE s.VT_KULLANICI = 'WWHZPXWJ'")),
              1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM TBLNETSISSUBE WHERE SUBE_KODU IN (0, 1) AND UNVAN <> ''")),
        2);
    // Condition pricing rows ordered by branch must read '0H,1E,2H', so only branch 1 has it
    // switched on.
    const db::ResultSet pricing =
        row(QStringLiteral("SELECT group_concat(SUBE_KODU || C_YEDEK16) AS P FROM "
                           "(SELECT * FROM TBLSFATUPRM ORDER BY SUBE_KODU)"));
    EXPECT_EQ(pricing.text(QStringLiteral("P")), QStringLiteral("0H,1E,2H"));

    const db::ResultSet login =
        row(QStringLiteral("SELECT TUZ, SIFRE_OZETI FROM TBLNETSISKULLANICI WHERE KULLANICI = 'DESTEK'"));
    ASSERT_EQ(login.rowCount(), 1);
    const QString salt = login.text(QStringLiteral("TUZ"));
    EXPECT_FALSE(salt.isEmpty());
    // The stored digest is the lower-case hex SHA-256 of the salt followed by '1234'.
    EXPECT_EQ(login.text(QStringLiteral("SIFRE_OZETI")),
              QString::fromLatin1(QCryptographicHash::hash((salt + QStringLiteral("1234")).toUtf8(),
                                                           QCryptographicHash::Sha256)
                                      .toHex()));

    // The representative row carries the ERP password in coded form: it is not the plain text, and
    // MetinCoz turns it back into '1234'.
    const db::ResultSet support = row(QStringLiteral(
        "SELECT NETSISADI, NETSISFIFRE FROM TB_PLASIYER WHERE PLASIYER_GIRIS_KODU = 'DESTEK'"));
    EXPECT_EQ(support.text(QStringLiteral("NETSISADI")), QStringLiteral("DESTEK"));
    EXPECT_NE(support.text(QStringLiteral("NETSISFIFRE")), QStringLiteral("1234"));
    EXPECT_EQ(textcoding::MetinCoz(support.text(QStringLiteral("NETSISFIFRE"))), QStringLiteral("1234"));
}

// parseDemoCommand returns an empty string on success and a message on error, and fills cmd in
// place.
TEST(DemoCommandLine, ReadsOptionsAndRejectsBadOnes) {
    const QDate today(2026, 3, 1);
    embedded::demo::DemoCommand cmd;
    ASSERT_EQ(embedded::demo::parseDemoCommand(
                  {"veri", "--products", "5000", "--customers", "40", "--seed", "9", "--date", "2025-12-31"},
                  today, cmd),
              QString());
    EXPECT_EQ(cmd.folder, QStringLiteral("veri"));
    EXPECT_EQ(cmd.options.products, 5000);
    EXPECT_EQ(cmd.options.customers, 40);
    EXPECT_EQ(cmd.options.seed, 9u);
    EXPECT_EQ(cmd.options.referenceDate, QDate(2025, 12, 31));

    // The same cmd is reused, yet products is back at 3000 and the date at today. So each parse
    // starts from the defaults, not from the previous values.
    ASSERT_EQ(embedded::demo::parseDemoCommand({"veri"}, today, cmd), QString());
    EXPECT_EQ(cmd.options.referenceDate, today);
    EXPECT_EQ(cmd.options.products, 3000);

    // Rejected inputs: no folder, zero or non-numeric products, too few customers, a date not in
    // year-month-day form, an option without its value, an unknown option and a second folder.
    const QStringList bad[] = {{},
                               {"veri", "--products", "0"},
                               {"veri", "--products", "abc"},
                               {"veri", "--customers", "2"},
                               {"veri", "--date", "31.12.2025"},
                               {"veri", "--seed"},
                               {"veri", "--renk", "1"},
                               {"veri", "ikinci"}};
    for (const QStringList& args : bad) {
        EXPECT_FALSE(embedded::demo::parseDemoCommand(args, today, cmd).isEmpty())
            << args.join(' ').toStdString();
    }
    // --help alone succeeds without a folder and sets help.
    ASSERT_EQ(embedded::demo::parseDemoCommand({"--help"}, today, cmd), QString());
    EXPECT_TRUE(cmd.help);
}
