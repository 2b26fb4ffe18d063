/*
 * Checks that the order, finance and ERP statements, written in T-SQL, still prepare on the
 * embedded SQLite databases once db::translateToSqlite has rewritten them, and that several of
 * them behave as their windows expect. The prepare test and translated() both walk kStatements and
 * kStatementsToCome through kTables, and translated() finds a statement by its case name. Each
 * test gets its own OrdersStatements fixture with a company and an ERP handle. A test seeds rows
 * with exec, runs translated statements with named parameters through rows, namedRows or scalar,
 * and checks the rows it gets back or sqlite3_changes. OrderDetailEdit adds a seeded pair of
 * orders for the detail window's edit, margin and totals statements.
 */
#include "OrdersFixture.h"

#include "basket/SepetSorgulari.h"
#include "catalog/KatalogSorgulari.h"
#include "db/SqlDialect.h"
#include "finance/pos/SanalPosSorgulari.h"
#include "orders/BirlestirmeSorgulari.h"
#include "orders/SiparisSorgulari.h"
#include "orders/takip/TakipSorgulari.h"

#include <cmath>
#include <span>

using namespace orders_test;

namespace {

// Which connection a statement is sent on: the company database (ERP tables reachable through
// the attached file) or the ERP database alone.
enum class Connection { Company, Erp };

// One statement under test. name labels a prepare failure and is also the key translated() looks
// up, so each name must be unique across both tables; on a duplicate, the first in kTables order
// wins. tsql holds the statement in its T-SQL form, before translation.
struct StatementCase {
    const char* name;
    Connection connection;
    QString tsql;
};

// Decodes the constant as UTF-8, so non-ASCII letters in a statement, as in the 'Kapalı' of the
// closing lists, keep their meaning after conversion.
QString text(const char* constant) {
    return QString::fromUtf8(constant);
}

// A basket statement made of pieces, joined a line each as the basket joins them (tumunuSec,
// yanPanelSorgusu).
QString lines(std::initializer_list<const char*> parts) {
    // Each piece is converted on its own and joined with a newline. No newline goes after the last
    // piece, and an empty list gives an empty string.
    QStringList out;
    for (const char* p : parts)
        out << text(p);
    return out.join(QLatin1Char('\n'));
}

namespace b = orders::birlestirme;
namespace s = orders::sorgu;

// The statements the windows send to the order, finance and ERP tables, taken from the modules
// that send them.
const StatementCase kStatements[] = {
    {"stock hint: open supplier orders", Connection::Company, catalog::sorgu::tedarikciSiparisleri()},
    {"stock hint: open customer orders", Connection::Company, catalog::sorgu::musteriSiparisleri()},
    {"basket: select all, own part", Connection::Company,
     lines({basket::kTumunuSecKomutu, basket::kKullaniciSepetiSatiri})},
    {"basket: customer side panel", Connection::Company,
     lines({basket::kYanPanelBasi, basket::kYanPanelSepettekiler, basket::kYanPanelSirasi})},
    {"basket: new line", Connection::Company, text(basket::kSepetEkleKomutu)},
    {"basket: line update", Connection::Company, text(basket::kSepetGuncelleKomutu)},
    {"order detail: header", Connection::Company, s::siparisBasligi()},
    {"order detail: balance", Connection::Company, s::bakiye()},
    {"order detail: margin", Connection::Company, s::karlilik()},
    {"order detail: line delete", Connection::Company, s::satirSil()},
    {"order detail: line update", Connection::Company, s::satirGuncelle()},
    {"order detail: approval", Connection::Company, s::muhasebeOnay()},
    {"order detail: cancel", Connection::Company, s::bekleyenSiparisiIptal()},
    {"order detail: totals", Connection::Company, s::altToplamlar()},
    {"order detail: totals write-back", Connection::Company, s::altToplamlariYaz()},
    {"order lock: lock", Connection::Company, text(s::kSiparisKilitle)},
    {"order lock: unlock", Connection::Company, text(s::kSiparisKilidiAc)},
    {"waybill merge: list A", Connection::Erp, b::siparisNoListesi()},
    {"waybill merge: list B", Connection::Company, b::bakiyeIslemListesi()},
    {"waybill merge: list C", Connection::Erp, b::cariListesi()},
    {"waybill merge: order number check", Connection::Company, b::siparisNoKontrol()},
    {"waybill merge: customer check", Connection::Company, b::cariKontrol()},
    {"waybill merge: extra texts", Connection::Erp, b::ekMetinler()},
    {"waybill merge: temporary line delete", Connection::Company, b::geciciSatirSil()},
    {"waybill merge: balance request close", Connection::Company, b::bakiyeIslemKapat()},
    {"control sheet: header", Connection::Erp, b::fisBasligi()},
    {"control sheet: lines", Connection::Erp, b::fisSatirlari()},
    {"control sheet: order numbers", Connection::Erp, b::fisSiparisNumaralari()},
    {"control sheet: order date", Connection::Erp, b::fisSiparisTarihi()},
    {"transfer: order pending", Connection::Company, s::siparisBeklemede()},
    {"transfer: claim", Connection::Company, s::aktarimaAl()},
    {"transfer: claim, unlocked only", Connection::Company, s::aktarimaAlKilitsiz()},
    {"transfer: failed", Connection::Company, s::aktarimHatali()},
    {"transfer: order update", Connection::Company, s::aktarimSonucuRezerveli()},
    {"transfer: condition pricing", Connection::Erp, text(s::kKosulluFiyat)},
    {"order error: retry", Connection::Company, text(s::kHataliSiparisiBeklet)},
    {"tracking: new balance request", Connection::Company, orders::takip::sorgu::bakiyeIslemEkle()},
    {"virtual POS: second payment system", Connection::Company, text(finance::pos::kDigerOdemeSistemi)},
    {"product information", Connection::Company, text(catalog::sorgu::kUrunBilgisi)},
};

// Statements of windows the program does not have yet (order closing, collections, invoice
// detail, pictures), with the values of one order line where they are built with literals: the
// embedded database carries the tables, views and functions they need. A window that comes
// takes its statements into its module's header, and they leave this list for the one above.
const StatementCase kStatementsToCome[] = {
    {"order closing: list A", Connection::Company,
     R"sql(SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO=:FISNO) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)sql"},
    {"order closing: list B", Connection::Company,
     R"sql(SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END  AS SIPDURUM,TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1, TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND (ISLEM = 'IPTAL') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)sql"},
    {"order closing: list C", Connection::Company,
     R"sql(SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)sql"},
    {"order closing: list D", Connection::Company,
     R"sql(SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (MARKA =:MKOD) AND (TBLSIPATRA.SUBE_KODU =:SUBEKODU) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)sql"},
    {"order closing: close order line", Connection::Erp,
     R"sql(UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = 'A00000000000001' AND STOK_KODU = 'S1' AND STRA_SIPKONT = '1'AND STHAR_ACIKLAMA = 'C1' AND STHAR_GCKOD = 'C')sql"},
    {"order closing: close movement line", Connection::Erp,
     R"sql(UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = 'A00000000000001' AND STOK_KODU = 'S1' AND STRA_SIPKONT = '1'AND STHAR_GCKOD = 'C')sql"},
    {"collections: visit", Connection::Company,
     R"sql(SELECT * FROM TB_ZIYARET where cari_kod=:cari_kod and tarih=:tarih)sql"},
    {"collections: list", Connection::Company,
     R"sql(SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH)sql"},
    {"collections: insert", Connection::Company,
     R"sql(INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,TL_KAYDEDEN)
VALUES(:CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN))sql"},
    {"collections: delete", Connection::Company,
     R"sql(delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno)sql"},
    {"invoice: header", Connection::Company,
     R"sql(SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,
TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT 
WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU
AND FATIRS_NO=:NO AND CARI_KODU=:KOD
AND TARIH =:TARIH)sql"},
    {"invoice: lines", Connection::Company,
     R"sql(SELECT  TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,STHAR_SATISK2,
    STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,
STHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,
STHAR_GCMIK*STHAR_NF AS NETTUTAR
        FROM TB_STOKSABIT,TBLSTHAR WITH (NOLOCK) 
WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP
AND TBLSTHAR.STHAR_GCKOD = :GCKOD
AND TBLSTHAR.STHAR_BGTIP = :BGTIP
AND TBLSTHAR.FISNO = :FATIRS_NO
AND TBLSTHAR.SUBE_KODU = :SUBEKODU
AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD
AND TB_STOKSABIT.STOK_KODU = TBLSTHAR.STOK_KODU
ORDER BY TBLSTHAR.SIRA )sql"},
    {"invoice: extra texts", Connection::Company,
     R"sql(SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK
WHERE
  SUBE_KODU=:SUBE_KODU AND
  FKOD=:FKOD AND
  FATIRSNO=:FATIRSNO AND
  CKOD=:CKOD)sql"},
    {"pictures", Connection::Company,
     R"sql(SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD)sql"},
};

// Spans let the fixed-size arrays of different lengths be walked by one loop. Copying a span in
// the loops below copies only a pointer and a size.
const std::span<const StatementCase> kTables[] = {kStatements, kStatementsToCome};

// Google Test builds a new fixture object for each TEST_F, so every test starts from its own db
// member and sees no rows another test wrote.
class OrdersStatements : public ::testing::Test {
protected:
    // Any value other than Company picks the ERP handle.
    sqlite3* handle(Connection c) const { return c == Connection::Company ? db.company() : db.erp(); }

    OrdersDatabases db;
};

// Preparing compiles each translated statement against the schema of the chosen connection without
// running it. A table, column, function or syntax that the translation leaves unknown to SQLite
// therefore fails here, and no rows are needed. Every case in both tables is tried, and a failure
// does not stop the loop.
TEST_F(OrdersStatements, EveryStatementPreparesAfterTranslation) {
    for (const auto table : kTables) {
        for (const StatementCase& c : table) {
            // The statement is translated once and the same text is prepared and printed, so the
            // message shows exactly what SQLite rejected.
            const QString sqlite = db::translateToSqlite(c.tsql);
            QString error;
            // On failure the message carries the case name, the SQLite error filled in by prepare,
            // and the full translated text.
            EXPECT_TRUE(prepare(handle(c.connection), sqlite, &error))
                << c.name << ": " << error.toStdString() << "\n"
                << sqlite.toStdString();
        }
    }
}

// Linear search by exact name over both tables, returning the translated text so a test runs what
// the windows would run on SQLite.
QString translated(const char* name) {
    for (const auto table : kTables)
        for (const StatementCase& c : table)
            if (qstrcmp(c.name, name) == 0)
                return db::translateToSqlite(c.tsql);
    // An unknown name records a non-fatal failure and returns an empty string. The calling test
    // keeps going and fails further on against that empty statement.
    ADD_FAILURE() << "no statement " << name;
    return {};
}

// Open order lines as the waybill merge lists them: the quantity to ship is the open rest but at
// most the stock; closing a line through the ERP's short table names takes it off the list.
TEST_F(OrdersStatements, MergeListCutsToStockAndClosedLinesLeaveIt) {
    // Seeds one open order with two lines on the ERP database, stock for both items, and one
    // movement row that points back to the order's first line through STHAR_SIPNUM and
    // STRA_SIPKONT. These are the rows the two closing statements later match with their literal
    // values.
    exec(db.erp(), QStringLiteral(R"(
        INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('S1', 'Rulman'), ('S2', 'Filtre');
        INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK) VALUES ('S1', 1, 4), ('S2', 1, 8);
        INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES ('6', 'A00000000000001', 'C1', '2024-01-10 00:00:00');
        INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STHAR_TARIH, STHAR_ACIKLAMA,
                                STHAR_CARIKOD, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_NF)
            VALUES ('S1', 'A00000000000001', '6', 1, '2024-01-10 00:00:00', 'C1', 'C1', 12, 2, 5),
                   ('S2', 'A00000000000001', '6', 2, '2024-01-10 00:00:00', 'C1', 'C1', 3, 0, 10);
        INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_TARIH, STHAR_SIPNUM, STRA_SIPKONT)
            VALUES ('S1', 'I00000000000001', '3', '2024-01-12 00:00:00', 'A00000000000001', 1);
    )"));
    // The list is run again on each call, so it reflects the closing updates made between calls.
    // Keys are looked up in lower case, as namedRows returns them.
    auto list = [&] {
        QList<QVariantList> out;
        // The same customer is bound to both customer parameters of list C.
        for (const QVariantHash& r : namedRows(db.erp(), translated("waybill merge: list C"),
                                               {{"SUBE_KODU", 0}, {"CKOD1", "C1"}, {"CKOD2", "C1"}}))
            out << QVariantList{r["stok_kodu"], r["kalanmik"], r["kesilecekmik"], r["nettutar"]};
        return out;
    };
    // Open 10 with 4 in stock gives 4; open 3 with 8 in stock gives 3 (newest line first).
    EXPECT_EQ(list(), (QList<QVariantList>{{"S2", 3.0, 3.0, 30.0}, {"S1", 10.0, 4.0, 50.0}}));

    // Both updates carry literals that match S1's order line and its movement row, so each
    // statement needs no parameters.
    rows(db.erp(), translated("order closing: close order line"));
    rows(db.erp(), translated("order closing: close movement line"));
    // Once S1's line is closed, only S2 is left on the list.
    EXPECT_EQ(list(), (QList<QVariantList>{{"S2", 3.0, 3.0, 30.0}}));
    // The movement row is marked as well, which the order line's own close does not do.
    EXPECT_EQ(scalar(db.erp(), QStringLiteral("SELECT STHAR_SIP_TURU FROM TBLSTHAR")),
              QVariant(QStringLiteral("K")));
    // YEDEK17 is set by GETDATE(), so after translation it must hold a value rather than NULL.
    EXPECT_FALSE(
        scalar(db.erp(), QStringLiteral("SELECT YEDEK17 FROM TBLSIPATRA WHERE STOK_KODU='S1'")).isNull());
}

// The order header read by the detail window joins the order with the customer card.
TEST_F(OrdersStatements, OrderHeaderCombinesOrderAndCustomerCard) {
    // The order and the card both carry a salesperson code, P09 and P01, so the header must return
    // both under different names.
    exec(db.company(), QStringLiteral(R"(
        INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSUL_KODU) VALUES ('C1', 'Kaya Oto', 'P01', 'K1');
        INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, KAYIT_CARIKODU, PLASIYER_KODU, BRUT_TOPLAM, ISKONTO,
                                GENEL_ISK1T, VADE)
            VALUES (7, 'C1', 'C1', 'P09', 200, 30, 10, 60);
    )"));
    // The header is read through the company connection.
    const QList<QVariantHash> r =
        namedRows(db.company(), translated("order detail: header"), {{"siparis_no", 7}});
    ASSERT_EQ(r.size(), 1);
    const QVariantHash& row = r.first();
    // iskosul comes back as 1 for a card that has a condition code, K1 here.
    EXPECT_EQ(row.value("iskosul").toInt(), 1);
    EXPECT_EQ(row.value("cari_isim"), QVariant(QStringLiteral("Kaya Oto")));
    EXPECT_EQ(row.value("plasiyer_kodu"), QVariant(QStringLiteral("P09")));
    EXPECT_EQ(row.value("kart_plasiyer_kodu"), QVariant(QStringLiteral("P01")));
    // aratoplam is the gross total less the whole discount: 200 - 30 = 170.
    EXPECT_DOUBLE_EQ(row.value("aratoplam").toDouble(), 170);
    // satir_isk is the part of the discount that is not the general one: 30 - 10 = 20.
    EXPECT_DOUBLE_EQ(row.value("satir_isk").toDouble(), 20);
    // MUHASEBE_ONAY is not set by the insert, so this H is what the embedded table gives a new
    // order.
    EXPECT_EQ(row.value("muhasebe_onay"), QVariant(QStringLiteral("H")));
}

// Order 7 of C1 carries a 10 % general discount on its lines (as the demo writes them): A1 2 x 100
// at 10 % (net 81) and B2 5 x 40 (net 36); purchase prices 50 and 20. Order 8 holds another A1.
class OrderDetailEdit : public OrdersStatements {
protected:
    // Worked numbers: A1 is 100 × 0.9 × 0.9 = 81, and B2 is 40 × 0.9 = 36. The lines' net is 2 ×
    // 81 + 5 × 36 = 342, against purchases of 2 × 50 + 5 × 20 = 200.
    void SetUp() override {
        exec(db.company(), QStringLiteral(R"(
            INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM) VALUES ('C1', 'Kaya Oto');
            INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, ALIS_FIAT1) VALUES (1, 'A1', 'Balata', 50),
                                                                                       (2, 'B2', 'Filtre', 20);
            INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, GENEL_ISK1O) VALUES (7, 'C1', 10), (8, 'C1', 0);
            INSERT INTO TB_SIPARISDETAY (INCKEYNO, SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, NETFIYAT,
                                         GENEL_ISK1, ISK1, KDV_ORANI)
                VALUES (1, 7, 'C1', 'A1', 2, 100, 81, 10, 10, 20), (2, 7, 'C1', 'B2', 5, 40, 36, 10, 0, 20),
                       (3, 8, 'C1', 'A1', 1, 100, 100, 0, 0, 20);
        )"));
    }

    // value(0) gives an empty hash when the query returns no row, so a missing row reads as zeros
    // further on.
    QVariantHash margin() {
        return namedRows(db.company(), translated("order detail: margin"), {{"siparis_no", 7}}).value(0);
    }
    // f is bound to F, the factor the order's general discount leaves. 0.9 matches order 7's 10 %,
    // and 1 applies no general discount.
    QVariantHash totals(double f) {
        return namedRows(db.company(), translated("order detail: totals"),
                         {{"F", f}, {"cari_kodu", "C1"}, {"siparis_no", 7}})
            .value(0);
    }
    // Reads a line's stored NETFIYAT directly, to see what the update statement wrote back.
    double net(int key) {
        return scalar(db.company(),
                      QStringLiteral("SELECT NETFIYAT FROM TB_SIPARISDETAY WHERE INCKEYNO = :k"),
                      {{"k", key}})
            .toDouble();
    }
};

// The window writes quantity and rates only; the line's net, the margin query and the totals must
// still tell the same story afterwards.
TEST_F(OrderDetailEdit, LineEditKeepsNetMarginAndTotalsInStep) {
    // Mirrors the two-decimal rounding of the unit net that the line update is expected to store.
    const auto round2 = [](double v) { return std::round(v * 100.0) / 100.0; };
    // isk[0] to isk[5] bind ISK1 to ISK6. The line's GENEL_ISK1 of 10 is not written, so every
    // expected net still includes the final factor 0.9.
    const struct {
        const char* what;
        double miktar;
        double isk[6];
        double netfiyat;
    } edits[] = {
        {"quantity only", 3, {10, 0, 0, 0, 0, 0}, 81},
        {"a line discount", 3, {10, 0, 0, 5, 0, 0}, 76.95},
        {"every rate", 3, {10, 5, 2, 3, 1, 0.5}, round2(100 * 0.9 * 0.95 * 0.98 * 0.97 * 0.99 * 0.995 * 0.9)},
        {"rates taken back", 4, {0, 0, 0, 0, 0, 0}, 90},
    };
    // The edits build on one another on the same line, so each one starts from the previous edit's
    // stored row.
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        rows(db.company(), translated("order detail: line update"),
             {{"miktar", e.miktar},
              {"ISK1", e.isk[0]},
              {"ISK2", e.isk[1]},
              {"ISK3", e.isk[2]},
              {"ISK4", e.isk[3]},
              {"ISK5", e.isk[4]},
              {"ISK6", e.isk[5]},
              {"inckeyno", 1}});
        // Exactly one row changes: the update is keyed on INCKEYNO 1 and leaves the other lines of
        // order 7 and order 8 alone.
        EXPECT_EQ(sqlite3_changes(db.company()), 1);
        EXPECT_DOUBLE_EQ(net(1), e.netfiyat);
        // B2, which was not edited, keeps its net of 36.
        EXPECT_DOUBLE_EQ(net(2), 36);

        const QVariantHash m = margin();
        // B2 adds 5 × 36 = 180 to whatever A1 now contributes. A tolerance is used because the net
        // is a product of doubles.
        EXPECT_NEAR(m["nettoplam"].toDouble(), e.netfiyat * e.miktar + 180, 1e-9);
        // The purchase side follows only the quantity: 50 per A1 plus B2's 5 × 20 = 100.
        EXPECT_DOUBLE_EQ(m["alistoplam"].toDouble(), 50 * e.miktar + 100);
        // With the order's general factor the totals' net is the lines' net, up to the kuruş of
        // each unit price.
        const QVariantHash t = totals(0.9);
        // Gross totals come from quantity × gross price: A1's 100 × miktar plus B2's 5 × 40 = 200.
        EXPECT_DOUBLE_EQ(t["bruttutar"].toDouble(), 100 * e.miktar + 200);
        // The totals apply unrounded rates, while each line's net is rounded to the kuruş. They
        // may therefore differ by up to half a kuruş per unit, scaled by the quantity.
        EXPECT_NEAR(t["bruttutar"].toDouble() - t["iskonto"].toDouble(), m["nettoplam"].toDouble(),
                    0.005 * e.miktar);
        // VAT is 20 % of the net, with KDV_ORANI 20 on every line, and it gets the same allowance
        // for rounding.
        EXPECT_NEAR(t["kdv"].toDouble(), m["nettoplam"].toDouble() * 0.2, 0.002 * e.miktar);
    }

    // Deletion is by INCKEYNO, so removing B2 leaves A1 as order 7's only line.
    rows(db.company(), translated("order detail: line delete"), {{"inckeyno", 2}});
    // After the last edit A1 is 4 × 90 = 360.
    EXPECT_DOUBLE_EQ(margin()["nettoplam"].toDouble(), 360);
    // With F = 1 the totals still give the gross price: 4 × 100 = 400.
    EXPECT_DOUBLE_EQ(totals(1)["bruttutar"].toDouble(), 400);
    // The other order's line was never touched.
    EXPECT_DOUBLE_EQ(net(3), 100);
}

TEST_F(OrderDetailEdit, TotalsWrittenBackShowInTheHeader) {
    // Reads the seeded state before any edit, with the general factor 0.9.
    const QVariantHash t = totals(0.9);
    // Gross 400, net by the lines' own rates 380, less the general 10 %: 342.
    EXPECT_DOUBLE_EQ(t["bruttutar"].toDouble(), 400);
    // Discount is gross less net: 400 - 342 = 58.
    EXPECT_NEAR(t["iskonto"].toDouble(), 58, 1e-9);
    // VAT is 342 × 0.2 = 68.4.
    EXPECT_NEAR(t["kdv"].toDouble(), 68.4, 1e-9);
    // The line discount is gross less the lines' own net: 400 - 380 = 20.
    EXPECT_NEAR(t["satiriskonto"].toDouble(), 20, 1e-9);
    // The written values are the totals just read. genel_toplam is 342 + 68.4 = 410.4, and
    // genel_isk1t is the general part of the discount, 380 - 342 = 38.
    rows(db.company(), translated("order detail: totals write-back"),
         {{"brut_toplam", 400.0},
          {"iskonto", 58.0},
          {"kdv", 68.4},
          {"genel_toplam", 410.4},
          {"genel_isk1t", 38.0},
          {"genel_isk2t", 0.0},
          {"genel_isk3t", 0.0},
          {"siparis_no", 7}});
    // One header row, that of order 7, is updated.
    EXPECT_EQ(sqlite3_changes(db.company()), 1);
    const QVariantHash h =
        namedRows(db.company(), translated("order detail: header"), {{"siparis_no", 7}}).value(0);
    // The header gives back the written figures: 400 - 58 = 342, and the line discount is 58 - 38
    // = 20.
    EXPECT_DOUBLE_EQ(h["aratoplam"].toDouble(), 342);
    EXPECT_DOUBLE_EQ(h["satir_isk"].toDouble(), 20);
    EXPECT_DOUBLE_EQ(h["genel_toplam"].toDouble(), 410.4);

    // An order without lines sums to NULL; the window reads that as 0.
    const QList<QVariantList> empty = rows(db.company(), translated("order detail: totals"),
                                           {{"F", 1.0}, {"cari_kodu", "C1"}, {"siparis_no", 99}});
    // A sum over no rows still returns one row, and every column in it is NULL.
    ASSERT_EQ(empty.size(), 1);
    for (const QVariant& v : empty.first())
        EXPECT_TRUE(v.isNull());
}

// The movements are seeded on the ERP database but read through the company connection, which
// reaches the ERP tables through the attached file.
TEST_F(OrdersStatements, BalanceSumsTheAccountOrGivesZeros) {
    exec(db.erp(), QStringLiteral(R"(
        INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BORC, ALACAK) VALUES ('C1', '2026-01-02 00:00:00', 100, 0),
                                                                  ('C1', '2026-01-05 00:00:00', 50, 30);
    )"));
    // Worked numbers: C1's debits are 100 + 50 = 150 and its credits 0 + 30 = 30. C9 has no
    // movements and must read as zero.
    const struct {
        const char* cari;
        double borc, alacak;
    } cases[] = {{"C1", 150, 30}, {"C9", 0, 0}};
    for (const auto& c : cases) {
        const QVariantHash r =
            namedRows(db.company(), translated("order detail: balance"), {{"cari_kod", c.cari}}).value(0);
        // The customer code is streamed into the message, so a failure names the case.
        EXPECT_DOUBLE_EQ(r["tborc"].toDouble(), c.borc) << c.cari;
        EXPECT_DOUBLE_EQ(r["talacak"].toDouble(), c.alacak) << c.cari;
    }
}

// Order 8 has a line, so the check on TB_SIPARIS_TEMP at the end shows that cancelling queues
// nothing for the waybill merge.
TEST_F(OrdersStatements, ApprovalAndCancelMarkTheOrder) {
    exec(db.company(), QStringLiteral(R"(
        INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU) VALUES (7, 'C1'), (8, 'C1');
        INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR) VALUES (8, 'C1', 'A1', 1);
    )"));
    // The two statements spell their approver parameter in different case, and each is bound as
    // its statement names it.
    rows(db.company(), translated("order detail: approval"), {{"onaylayan", "DESTEK"}, {"siparis_no", 7}});
    rows(db.company(), translated("order detail: cancel"), {{"ONAYLAYAN", "DESTEK"}, {"siparis_no", 8}});
    // Approval sets only MUHASEBE_ONAY and the approver: ONAYLANMIS stays H and no approval date
    // is written. Cancel sets ONAYLANMIS to S and stamps today's date, while MUHASEBE_ONAY stays
    // H.
    EXPECT_EQ(rows(db.company(), QStringLiteral("SELECT SIPARIS_NO, MUHASEBE_ONAY, ONAYLANMIS, ONAYLAYAN, "
                                                "substr(ONAY_TARIH, 1, 10) FROM TB_SIPARIS ORDER BY 1")),
              (QList<QVariantList>{{7, "E", "H", "DESTEK", QVariant()},
                                   {8, "H", "S", "DESTEK", QDate::currentDate().toString(Qt::ISODate)}}));
    EXPECT_EQ(scalar(db.company(), QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS_TEMP")).toInt(), 0);
}

// A transfer starts by claiming the order under the ERP number it reserves; only a waiting one
// (and for the approval list's run an unlocked one) can be claimed, and only under the number an
// earlier run left with it, so a second transfer stops before anything reaches the ERP.
TEST_F(OrdersStatements, OnlyAWaitingOrderIsPendingAndCanBeClaimed) {
    // onaylanmis and kilitli seed the order's state and lock flag. pending, claimed and
    // claimedUnlocked are the expected outcomes for the pending check and for each of the two
    // claim statements.
    const struct {
        const char* what;
        const char* onaylanmis;
        const char* kilitli;
        QVariant aktarimNo;  // what an earlier run reserved
        bool pending, claimed, claimedUnlocked;
    } cases[] = {
        {"waiting", "H", "H", {}, true, true, true},
        {"waiting, locked", "H", "E", {}, true, true, false},
        {"waiting, reservation emptied", "H", "H", "", true, true, true},
        {"waiting with this number from a cut run", "H", "H", "N1", true, true, true},
        {"waiting with another run's number", "H", "H", "N2", true, false, false},
        {"in transfer", "A", "H", "N1", false, false, false},
        {"transferred", "E", "H", "N1", false, false, false},
        {"cancelled", "S", "H", {}, false, false, false},
        {"failed", "X", "H", "N1", false, false, false},
    };
    // Every case is seeded twice, once per claim statement, under a new order number each time, so
    // neither claim sees a row the other has already changed.
    int siparisNo = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const struct {
            const char* statement;
            bool claims;
        } claims[] = {{"transfer: claim", c.claimed}, {"transfer: claim, unlocked only", c.claimedUnlocked}};
        for (const auto& claim : claims) {
            SCOPED_TRACE(claim.statement);
            ++siparisNo;
            rows(db.company(),
                 QStringLiteral("INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, ONAYLANMIS, KILITLI, AKTARIM_NO) "
                                "VALUES (:n, 'C1', :o, :k, :a)"),
                 {{"n", siparisNo}, {"o", c.onaylanmis}, {"k", c.kilitli}, {"a", c.aktarimNo}});
            // Only the ONAYLANMIS value H counts as pending; the lock and the reserved number play
            // no part in it.
            EXPECT_EQ(rows(db.company(), translated("transfer: order pending"), {{"siparis_no", siparisNo}}).size(),
                      c.pending ? 1 : 0);
            // Every claim runs with N1, so the cases with a NULL, empty or N1 number can be
            // claimed, and N2 cannot.
            rows(db.company(), translated(claim.statement),
                 {{"aktaran", "DESTEK"}, {"aktarim_no", "N1"}, {"siparis_no", siparisNo}});
            // sqlite3_changes reports the rows changed by the last statement, and that count is
            // how a claim tells success from refusal.
            EXPECT_EQ(sqlite3_changes(db.company()), claim.claims ? 1 : 0);
            // A successful claim moves the order to A, records who claimed it and under which
            // number, and stamps the transfer time.
            if (claim.claims)
                EXPECT_EQ(rows(db.company(),
                               QStringLiteral("SELECT ONAYLANMIS, AKTARAN, AKTARIM_NO, AKTARIM_TARIH IS NOT NULL "
                                              "FROM TB_SIPARIS WHERE SIPARIS_NO = :n"),
                               {{"n", siparisNo}}),
                          (QList<QVariantList>{{"A", "DESTEK", "N1", 1}}));
        }
    }
}

// A transferred order's lines wait for the waybill merge. A failed transfer queues nothing, a
// result for an order this run no longer holds changes nothing, and a failed order sent back to
// waiting queues its lines when the next run transfers it.
TEST_F(OrdersStatements, TransferResultQueuesTheLinesForTheWaybillMerge) {
    // Both orders are seeded as already claimed, in state A, each under its own number. Order 21's
    // lines are inserted with SIRA 2 before SIRA 1.
    exec(db.company(), QStringLiteral(R"(
        INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, ONAYLANMIS, AKTARIM_NO)
            VALUES (21, 'C1', 'A', 'A00000000000021'), (22, 'C2', 'A', 'A00000000000022');
        INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR)
            VALUES (21, 2, 'C1', 'B2', 2), (21, 1, 'C1', 'A1', 4), (22, 1, 'C2', 'A1', 1);
    )"));
    // Builds a 15-character number such as A00000000000021 from a two-digit order number. Numbers
    // outside two digits would give a different length.
    const auto numara = [](int siparis) { return QStringLiteral("A000000000000%1").arg(siparis); };
    // Writes the transfer result for an order under that order's own number and returns how many
    // orders it changed.
    const auto result = [&](int siparis) {
        rows(db.company(), translated("transfer: order update"),
             {{"siparis_yanit", "Aktarıldı"},
              {"onaylanmis", "E"},
              {"aktaran", "DESTEK"},
              {"entegre", "E"},
              {"entegre_no", numara(siparis)},
              {"siparis_no", siparis},
              {"aktarim_no", numara(siparis)}});
        return sqlite3_changes(db.company());
    };
    // Queue rows are read in insertion order by INCKEYNO, which shows the order in which the
    // result statement wrote them.
    const auto queued = [&] {
        return rows(db.company(), QStringLiteral("SELECT SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR FROM "
                                                 "TB_SIPARIS_TEMP ORDER BY INCKEYNO"));
    };
    // A1 comes before B2 even though it was inserted second, so the result statement queues lines
    // by SIRA.
    const QList<QVariantList> lines21{{21, "C1", "A1", 4.0}, {21, "C1", "B2", 2.0}};

    // The failed statement changes order 22 but writes nothing to the queue.
    rows(db.company(), translated("transfer: failed"),
         {{"hataack", "Stok kartı bulunamadı"}, {"siparis_no", 22}, {"aktarim_no", numara(22)}});
    EXPECT_EQ(sqlite3_changes(db.company()), 1);
    EXPECT_TRUE(queued().isEmpty());
    // Only order 21 is still in state A under its own number, so its result is applied and its two
    // lines are queued.
    EXPECT_EQ(result(21), 1);
    EXPECT_EQ(queued(), lines21);
    EXPECT_EQ(
        rows(db.company(), QStringLiteral("SELECT ONAYLANMIS, ENTEGRE_NO, substr(ONAY_TARIH, 1, 10) FROM "
                                          "TB_SIPARIS WHERE SIPARIS_NO = 21")),
        (QList<QVariantList>{{"E", numara(21), QDate::currentDate().toString(Qt::ISODate)}}));
    // Finished by another run meanwhile, or failed: the result is not written again.
    EXPECT_EQ(result(21), 0);
    // Order 22 was marked failed, so the result statement no longer matches it.
    EXPECT_EQ(result(22), 0);
    EXPECT_EQ(queued(), lines21);

    // Queue rows are removed by order and item, so only A1's row leaves the queue.
    rows(db.company(), translated("waybill merge: temporary line delete"),
         {{"siparis_no", 21}, {"stok_kodu", "A1"}});
    EXPECT_EQ(queued(), lines21.mid(1));

    // The error window's retry takes back only the failed order, which keeps its number.
    for (int siparis : {21, 22})
        rows(db.company(), translated("order error: retry"), {{"SIPARIS_NO", siparis}});
    // The retry runs for both orders, but only failed order 22 goes back to H. Order 21 keeps its
    // state E.
    EXPECT_EQ(rows(db.company(), QStringLiteral("SELECT SIPARIS_NO, ONAYLANMIS FROM TB_SIPARIS ORDER BY 1")),
              (QList<QVariantList>{{21, "E"}, {22, "H"}}));
    // Order 22 still holds its earlier number, and a claim under that same number succeeds.
    rows(db.company(), translated("transfer: claim"),
         {{"aktaran", "DESTEK"}, {"aktarim_no", numara(22)}, {"siparis_no", 22}});
    EXPECT_EQ(result(22), 1);
    // Order 22's line joins the queue after B2, the row left from order 21.
    EXPECT_EQ(queued(), (QList<QVariantList>{{21, "C1", "B2", 2.0}, {22, "C2", "A1", 1.0}}));
}

}  // namespace
