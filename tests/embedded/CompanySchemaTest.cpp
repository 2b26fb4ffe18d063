/*
 * Checks the company database schema and its SQL functions against a fresh in-memory SQLite
 * connection. The helpers wrap the connection and statements in owning pointers, bind QVariant
 * values by position and read back the first column of each row as text. Before every test, the
 * CompanySchema fixture runs the core schema script from the resources and then a small data
 * fixture. The tests check view columns, statements that must prepare, and the marks VW_LISTE
 * computes. They also check the full-text index and the customer lookup, and compare the Turkish
 * folding in C++ with the same functions called from SQL.
 */
#include "db/DbError.h"
#include "embedded/Schema.h"
#include "embedded/SqlFunctions.h"
#include "embedded/TurkishFold.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>

namespace {

// Deleter for Connection. sqlite3_close_v2 does not fail when statements are still open: it defers
// the close until the last one is finalized.
struct SqliteCloser {
    void operator()(sqlite3* h) const { sqlite3_close_v2(h); }
};
using Connection = std::unique_ptr<sqlite3, SqliteCloser>;

// Deleter for Statement, so a statement is finalized even when column() throws halfway through
// stepping.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Each call gives a new, empty private database, so no test sees another's rows. The company SQL
// functions (tr_fold, af_EngChange) are registered on the handle before any schema script or query
// runs on it.
Connection openMemory() {
    sqlite3* h = nullptr;
    sqlite3_open(":memory:", &h);
    Connection c(h);
    embedded::registerCompanyFunctions(h);
    return c;
}

// The SQL is passed as UTF-8 with length -1, so SQLite reads up to the terminating NUL. A failure
// throws db::DbError with SQLite's message and the SQL text, and gtest reports that as a test
// failure.
Statement prepare(sqlite3* h, const QString& sql) {
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(h, text.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(h)), sql);
    return Statement(st);
}

// SQLite parameters are numbered from 1, so list entry i binds to ?(i+1). Null binds NULL and Int
// binds as a 64-bit integer. Every other type is bound as its string form; a double 1.5 is bound
// as the text '1.5'.
void bindAll(sqlite3_stmt* st, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        if (v.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Int) {
            sqlite3_bind_int64(st, i + 1, v.toInt());
        } else {
            const QString s = v.toString();
            // The length is in bytes, two per UTF-16 code unit. SQLITE_TRANSIENT makes SQLite copy
            // the text, because s is destroyed at the end of this iteration.
            sqlite3_bind_text16(st, i + 1, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        }
    }
}

// First column of every row, as text; NULL comes back as a null QString.
QStringList column(sqlite3* h, const QString& sql, const QVariantList& values = {}) {
    // Binding happens after prepare and before the first step. The Statement owner finalizes on
    // every path, including the throw below.
    Statement st = prepare(h, sql);
    bindAll(st.get(), values);
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        // SQLite converts numbers to text here, so count(*) of 3 comes back as "3". A NULL column
        // gives a null pointer, which becomes a null QString.
        const auto* p = static_cast<const char16_t*>(sqlite3_column_text16(st.get(), 0));
        // sqlite3_column_bytes16 counts bytes, so halving it gives the number of UTF-16 code units
        // for fromUtf16.
        out << (p ? QString::fromUtf16(p, sqlite3_column_bytes16(st.get(), 0) / 2) : QString());
    }
    // Stepping stops on the first result that is not a row. Anything other than SQLITE_DONE is a
    // runtime error and is thrown, not taken as an empty result.
    if (rc != SQLITE_DONE)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(h)), sql);
    return out;
}

// Returns the first row's first column. When there are no rows, or the value is NULL, it returns
// an empty string, so a NULL and '' both compare equal to "".
std::string scalar(sqlite3* h, const QString& sql, const QVariantList& values = {}) {
    const QStringList rows = column(h, sql, values);
    return rows.isEmpty() ? std::string() : rows.first().toStdString();
}

// Runs a whole multi-statement script through the schema module's runner, under the label "test".
void run(sqlite3* h, const QString& sql) {
    embedded::schema::runScript(h, sql, QStringLiteral("test"));
}

// Customers, products and groups just large enough for the marks and searches below.
const char* const kFixture = R"sql(
INSERT INTO TB_AYARLAR (ID, PRG_BASLIK, VERSIYON) VALUES (1, 'Ordavia', '1.0.0.0');
INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) VALUES ('P01', 'Ahmet Yılmaz', '0532 000 00 00', 'a@b.c');
INSERT INTO TB_PLASIYER (PLASIYER_GIRIS_KODU, PLASIYER_KODU, sifre) VALUES ('P01', 'P01', 'X');
INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, AYNICARI, BAKIYE)
    VALUES ('120.01.001', 'KAYIŞ OTOMOTİV', 'P01', 'G1', 1234.5),
           ('120.01.002', 'IŞIK YEDEK PARÇA', 'P02', 'G1', 0);
INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ACIKLAMA, DOVIZ_DEGER) VALUES (1, 'USD', 'USD', 32.5);
INSERT INTO TB_MARKA (MARKA) VALUES ('SKF');
INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, MARKA, MUADILID, URETICI_KODU, DOV_TIPI)
    VALUES (1, '6204-2RS', 'KAYIŞ GERGİ RULMANI', 'SKF', 1, 'VKM 1234', 1),
           (2, '6204-ZZ', 'RULMAN', 'FAG', 1, NULL, NULL),
           (3, 'F-100', 'YAĞ FİLTRESİ', 'MANN', 2, NULL, NULL),
           (4, 'F-101', 'HAVA FİLTRESİ', 'MANN', 2, NULL, NULL),
           (5, 'B-1', 'FREN BALATASI', 'TRW', 0, NULL, NULL);
INSERT INTO TB_STOKBAKIYE (STOK_ID, STOK_BAKIYE, STOK_DURUM) VALUES (2, 5, '1VAR'), (3, 0, '5YOK');
INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) VALUES (1, 'Triger seti');
INSERT INTO TB_TAMAMLAYICI_URUNDETAY (TAMAMLAYICI_ID, STOK_KODU) VALUES (1, '6204-2RS'), (1, 'B-1');
)sql";

// Each test gets its own fixture object, so it also gets its own connection built by m_db's
// initializer before SetUp runs.
class CompanySchema : public ::testing::Test {
protected:
    // The schema must run first because the fixture rows insert into its tables. If the resource
    // is empty, ASSERT_FALSE ends SetUp with a fatal failure and gtest skips the test body.
    void SetUp() override {
        const QString script =
            embedded::schema::readResource(QStringLiteral(":/schema/company/001_core.sql"));
        ASSERT_FALSE(script.isEmpty());
        run(h(), script);
        run(h(), QString::fromUtf8(kFixture));
    }
    // Borrowed handle; m_db keeps ownership and closes it when the fixture is destroyed.
    sqlite3* h() const { return m_db.get(); }

private:
    Connection m_db = openMemory();
};

// For each view, the required names must all be present and the view must return at least one row
// for the fixture data.
TEST_F(CompanySchema, ViewsHaveTheColumnsTheProgramReads) {
    struct Case {
        const char* view;
        QStringList columns;
    };
    const Case cases[] = {
        {"VW_CARI",
         {"cari_kod", "cari_isim", "adres1", "il", "ilce", "tel1", "cari_durumu", "AYNICARI", "IS_KARGOLIMIT",
          "kosul_kodu", "PLASIYER_KODU"}},
        {"VW_CARIBAKIYE",
         {"CARI_KOD", "CARI_ISIM", "KOSUL_KODU", "BAKIYE", "BAKIYE_R", "tel1", "il", "ilce",
          "PLASIYER_KODU"}},
        {"VW_MARKA", {"MARKA"}},
        {"VW_TAMAMLAYICI_GRUPSTOK", {"stok_kodu", "tamamlayici_id", "aciklama"}},
        {"VW_LISTE",
         {"stok_kodu",   "stok_adi",     "uretici_kodu",   "MARKA",          "grup_kodu",   "kod_1",
          "kod_2",       "kod_3",        "MUADIL_GRUP",    "muadil_kod",     "muadil",      "tamamlayici",
          "IMG",         "STOKNOT",      "ACIKLAMA",       "ACIKLAMA1",      "ACIKLAMA2",   "arac_marka",
          "KAMPANYA",    "KMP_ACIKLAMA", "olcu_br1",       "br1_payda",      "br2_payda",   "stok_durum",
          "stok_durum1", "stok_durum2",  "stok_durum3",    "TSTOKDURUM",     "GIRISMIK",    "CIKISMIK",
          "stok_bakiye", "stok_bakiye1", "stok_bakiye2",   "stok_bakiye3",   "DOV_FIAT",    "DOVIZ_ACIKLAMA",
          "LISTE_FIAT",  "STOKPUAN",     "STOKPUANDEGER",  "raf_kodu",       "RENK1",       "FIAT1",
          "asgari_stok", "AZAMI_STOK",   "STOK_MUSSIPMIK", "stok_satsipmik", "SATIS_FIAT1", "SATIS_FIAT2",
          "ALIS_FIAT1",  "ALIS_FIAT2",   "KISIT",          "UYARI"}},
    };
    for (const Case& c : cases) {
        QSet<QString> have;
        for (const QString& name : column(
                 h(), QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(QLatin1String(c.view))))
            have.insert(name.toUpper());
        for (const QString& col : c.columns)
            EXPECT_TRUE(have.contains(col.toUpper())) << c.view << " has no column " << col.toStdString();
        // The count comes back as text, so "0" is the string an empty view produces.
        EXPECT_NE(scalar(h(), QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(c.view))), "0")
            << c.view << " returns no rows for the fixture";
    }
}

// Each statement is only prepared, never stepped, so nothing is read or written and the :NAME
// placeholders stay unbound. Prepare fails when a table, view or column the statement names does
// not exist.
TEST_F(CompanySchema, StatementsOfLaterFeaturesPrepare) {
    // The statements of features not built yet; the ones the program already sends are checked
    // from its own constants by the program's tests.
    const std::pair<const char*, QString> cases[] = {
        {"single shipping place", QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR")},
        {"shipping places", QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")},
        {"representative list",
         QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE "
                        "IFNULL(PLASIYER_KODU,'') <> '' GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)")},
        {"customer check",
         QStringLiteral(
             "SELECT CAST((CASE WHEN IFNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) "
             "AS BIT) AS ISKOSUL,CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD")},
        {"customer of representative",
         QStringLiteral("SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD\n"
                        "AND PLASIYER_KODU =:PLASIYERKODU")},
        {"brand check", QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA ")},
        {"new equivalence key", QStringLiteral("SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT")},
        {"set equivalence", QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD")},
        {"complement groups of product",
         QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu")},
        {"complement members",
         QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id")},
        {"complement groups", QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama")},
        {"complement member names",
         QStringLiteral("SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM "
                        "tb_tamamlayici_urundetay,tb_stoksabit where  "
                        "tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and tamamlayici_id=:t")},
        {"movement years", QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC")},
        {"previous code", QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU")},
        {"customer group",
         QStringLiteral("SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI")},
        {"follow-up check",
         QStringLiteral("SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU AND "
                        "STOK_KODU=:STOKKODU")},
        {"follow-up add",
         QStringLiteral("INSERT INTO tb_stoktakiplistesi\n(CARI_KODU,STOK_KODU,MIKTAR)\nVALUES\n"
                        "(:CARI_KODU,:STOK_KODU,:MIKTAR)")},
        {"follow-up arrived",
         QStringLiteral("select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,"
                        "URETICI_KODU from tb_stoktakiplistesi,vw_liste where "
                        "tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu \n  and cari_kodu=:cari_kodu and "
                        "stok_durum  IN ('1VAR','2KRT')")},
        {"follow-up remove", QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY")},
        {"banner count", QStringLiteral("SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <= :SIMDI AND "
                                        "BITIS_ZAMANI >= :BUGUN AND KONUM =:KONUM")},
        {"footer count", QStringLiteral("SELECT Count(*) FROM TB_FOOTER WHERE BASLAMA_ZAMANI <= :SIMDI AND "
                                        "BITIS_ZAMANI >= :BUGUN")},
        {"notification seen", QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)\n"
                                             "values(:reklam_id,:terminal_no,:musteri_id)")},
        {"notification seen again",
         QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = :SIMDI WHERE REKLAM_ID=:REKLAM_ID AND "
                        "TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID")},
        {"request", QStringLiteral("INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) "
                                   "VALUES(:CARIKOD,:KAYITID,:MESSAGE)")},
        {"side panel",
         QStringLiteral("SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE from VW_CARIBAKIYE WHERE 1=1\n"
                        "AND CARI_KOD + CARI_ISIM LIKE :ARA\nORDER BY CARI_KOD")},
    };
    for (const auto& [what, sql] : cases) {
        // If prepare fails, st stays null; sqlite3_finalize on a null pointer does nothing.
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(h(), text.constData(), -1, &st, nullptr), SQLITE_OK)
            << what << ": " << sqlite3_errmsg(h());
        sqlite3_finalize(st);
    }
}

TEST_F(CompanySchema, ListMarksEquivalentsComplementsAndMissingStock) {
    struct Case {
        const char* code;
        int muadil;  // 0 none, 1 an equivalent is in stock, 2 equivalents, none in stock
        // 1 when the product belongs to a complementary group. In the fixture that holds for
        // 6204-2RS and B-1, both of which are in group 1.
        int tamamlayici;
        const char* durum;
    };
    // Trace for 6204-2RS: its MUADILID is 1, and it shares that with 6204-ZZ, whose stock row has
    // balance 5 and state '1VAR', so muadil is 1. For 6204-ZZ, the only partner is 6204-2RS, which
    // has no stock row, so muadil is 2. F-100 (balance 0) and F-101 (no row) share MUADILID 2 with
    // no stock, so both get 2. B-1 has MUADILID 0, which gives 0.
    const Case cases[] = {
        {"6204-2RS", 1, 1, "5YOK"},  // no stock row at all: counts as none
        {"6204-ZZ", 2, 0, "1VAR"},   // its only equivalent has no stock
        {"F-100", 2, 0, "5YOK"},    {"F-101", 2, 0, "5YOK"}, {"B-1", 0, 1, "5YOK"},
    };
    for (const Case& c : cases) {
        // The four values are joined with '|' into one text column so that column() can return
        // them. In SQLite, || yields NULL if any operand is NULL, so all four must be non-NULL for
        // split to give four fields.
        const QStringList row = column(
            h(),
            QStringLiteral("SELECT muadil || '|' || tamamlayici || '|' || STOK_DURUM || '|' || STOK_BAKIYE "
                           "FROM VW_LISTE WHERE STOK_KODU = ?"),
            {QString::fromUtf8(c.code)});
        // ASSERT ends the test on a missing or duplicated row before f is indexed.
        ASSERT_EQ(row.size(), 1) << c.code;
        const QStringList f = row.first().split(u'|');
        EXPECT_EQ(f[0].toInt(), c.muadil) << c.code;
        EXPECT_EQ(f[1].toInt(), c.tamamlayici) << c.code;
        EXPECT_EQ(f[2].toStdString(), c.durum) << c.code;
    }
    // 6204-2RS has DOV_TIPI 1, which matches TB_DOVIZ row 1 ('USD'). B-1 has a NULL DOV_TIPI;
    // through scalar, a NULL and an empty string both give "".
    EXPECT_EQ(scalar(h(), QStringLiteral("SELECT DOVIZ_ACIKLAMA FROM VW_LISTE WHERE STOK_KODU='6204-2RS'")),
              "USD");
    EXPECT_EQ(scalar(h(), QStringLiteral("SELECT DOVIZ_ACIKLAMA FROM VW_LISTE WHERE STOK_KODU='B-1'")), "");
}

// Codes found for what the user typed, comma-separated in code order.
std::string search(sqlite3* h, const QString& typed) {
    // The typed text is folded with trFold before the query. It is wrapped in double quotes so the
    // full-text query reads it as a quoted string, and characters such as '-' are not taken as
    // operators. Index rows join back to products through rowid = STOK_ID, and the codes are
    // sorted so the comma-joined result is deterministic.
    return column(h,
                  QStringLiteral(
                      "SELECT s.STOK_KODU FROM TB_STOKARAMA f JOIN TB_STOKSABIT s ON s.STOK_ID = f.rowid "
                      "WHERE TB_STOKARAMA MATCH '\"' || ? || '\"' ORDER BY s.STOK_KODU"),
                  {embedded::trFold(typed)})
        .join(u',')
        .toStdString();
}

// The first block searches the fixture as loaded. The second block changes and deletes products
// and checks that the index follows without being rebuilt.
TEST_F(CompanySchema, FullTextIndexFindsFoldedTextAndFollowsChanges) {
    struct Case {
        const char* typed;
        QStringList codes;
    };
    // "yağ fil" must find only F-100: HAVA FİLTRESİ also contains FİL but not YAĞ. The codes and
    // the SKF brand are searchable too, and a code can match without its '-' separators.
    const Case cases[] = {
        {"kayış", {"6204-2RS"}},
        {"KAYIS", {"6204-2RS"}},
        {"KAYÝÞ", {"6204-2RS"}},  // text that went through the Western code page
        {"gergi", {"6204-2RS"}},
        {"62042rs", {"6204-2RS"}},  // code typed without its separators
        {"vkm1234", {"6204-2RS"}},
        {"filtre", {"F-100", "F-101"}},
        {"yağ fil", {"F-100"}},
        {"skf", {"6204-2RS"}},
        {"rulman", {"6204-2RS", "6204-ZZ"}},
        {"bulunmaz", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search(h(), QString::fromUtf8(c.typed)), c.codes.join(u',').toStdString()) << c.typed;

    // F-100 loses YAĞ and gains ŞANZIMAN, and 6204-ZZ is deleted. After that, "rulman" must find
    // the renamed F-100 and no longer find 6204-ZZ.
    run(h(), QStringLiteral("UPDATE TB_STOKSABIT SET STOK_ADI = 'ŞANZIMAN RULMANI' WHERE STOK_KODU = 'F-100';"
                            "DELETE FROM TB_STOKSABIT WHERE STOK_KODU = '6204-ZZ';"));
    EXPECT_EQ(search(h(), QStringLiteral("yağ")), "");
    EXPECT_EQ(search(h(), QStringLiteral("şanzıman")), "F-100");
    EXPECT_EQ(search(h(), QStringLiteral("rulman")), "6204-2RS,F-100");
}

// Runs the lookup with af_EngChange on both the stored and the typed side, plus an optional
// restriction fragment pasted in as %1.
TEST_F(CompanySchema, CustomerLookupMatchesTurkishTextInEitherForm) {
    struct Case {
        const char* sent;  // the box text after the client's Windows-1254 letter swap
        const char* restriction;
        QStringList codes;
    };
    const Case cases[] = {
        {"kayýþ", "", {"120.01.001"}},
        {"KAYIS", "", {"120.01.001"}},
        {"OTOMOTÝV", "", {"120.01.001"}},
        {"Iþýk", "", {"120.01.002"}},
        {"ýþýk", "", {"120.01.002"}},
        {"PARÇA", "", {"120.01.002"}},
        {"120.01", "", {"120.01.001", "120.01.002"}},
        {"120.01", "AND PLASIYER_KODU='P01'", {"120.01.001"}},
    };
    for (const Case& c : cases) {
        // af_EngChange keeps letter case, so the match across case comes from SQLite's LIKE, which
        // ignores case for ASCII letters. Example: 'ýþýk' becomes 'isik' and the name 'IŞIK YEDEK
        // PARÇA' becomes 'ISIK YEDEK PARCA'. LIKE '%isik%' then matches 120.01.002.
        const QString sql =
            QStringLiteral(
                "select cari_kod from VW_CARIBAKIYE where 1=1\n"
                " and (af_EngChange(cari_kod,'') LIKE af_EngChange(?,'')"
                " or af_EngChange(cari_isim,'') LIKE af_EngChange(?,''))\n%1\n ORDER BY cari_kod")
                .arg(QString::fromUtf8(c.restriction));
        // The same %text% pattern is bound to both placeholders, so a hit on either the code or
        // the name is enough. '120.01' matches both customers, and the PLASIYER_KODU='P01'
        // fragment keeps only 120.01.001, because 120.01.002 belongs to P02.
        const QString pattern = QStringLiteral("%") + QString::fromUtf8(c.sent) + QStringLiteral("%");
        EXPECT_EQ(column(h(), sql, {pattern, pattern}).join(u',').toStdString(),
                  c.codes.join(u',').toStdString())
            << c.sent;
    }
}

// Every case runs through the C++ functions and through the SQL functions on one connection, so
// both paths must give identical text. tr_fold also uppercases, while af_EngChange keeps case and
// accents that are not Turkish letters. For example, 'kâğıt' becomes 'KAGIT' and 'kâgit'.
TEST(TurkishFold, FoldsTurkishLettersAndTheirLookAlikes) {
    struct Case {
        const char* in;
        const char* fold;  // tr_fold
        const char* eng;   // af_EngChange
    };
    const Case cases[] = {
        {"KAYIŞ", "KAYIS", "KAYIS"},
        {"kayış", "KAYIS", "kayis"},
        {"kayis", "KAYIS", "kayis"},
        {"istanbul", "ISTANBUL", "istanbul"},
        {"İSTANBUL", "ISTANBUL", "ISTANBUL"},
        {"ığdır", "IGDIR", "igdir"},
        {"ğüşıöç", "GUSIOC", "gusioc"},
        {"ĞÜŞİÖÇ", "GUSIOC", "GUSIOC"},
        {"ðþý", "GSI", "gsi"},  // Windows-1254 positions of ğ ş ı read as Western letters
        {"ÐÞÝ", "GSI", "GSI"},
        {"Iþýk", "ISIK", "Isik"},
        {"kâğıt", "KAGIT", "kâgit"},  // the circumflex is an accent, not a Turkish letter
        {"s\u0327", "S", "s\u0327"},  // decomposed ş
        {"6204-2RS / 25x52", "6204-2RS / 25X52", "6204-2RS / 25x52"},
        {"", "", ""},
    };
    // A single connection without the schema is enough, because only the registered functions are
    // called.
    Connection db = openMemory();
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(embedded::trFold(in).toStdString(), c.fold) << c.in;
        EXPECT_EQ(embedded::engChange(in).toStdString(), c.eng) << c.in;
        EXPECT_EQ(scalar(db.get(), QStringLiteral("SELECT tr_fold(?)"), {in}), c.fold) << c.in;
        EXPECT_EQ(scalar(db.get(), QStringLiteral("SELECT af_EngChange(?, '')"), {in}), c.eng) << c.in;
    }
}

// A NULL argument must come back as NULL, not as an empty string, so 'IS NULL' gives 1. The
// integer 1234 is folded as its text form.
TEST(TurkishFold, SqlFunctionsPassNullAndFoldNumbersAsText) {
    Connection db = openMemory();
    EXPECT_EQ(scalar(db.get(), QStringLiteral("SELECT tr_fold(NULL) IS NULL")), "1");
    EXPECT_EQ(scalar(db.get(), QStringLiteral("SELECT af_EngChange(NULL, '') IS NULL")), "1");
    EXPECT_EQ(scalar(db.get(), QStringLiteral("SELECT tr_fold(1234)")), "1234");
}

}  // namespace
