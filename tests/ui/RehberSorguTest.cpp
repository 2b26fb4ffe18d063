/*
 * Checks the SQL text and bound parameters that RehberSorguOlusturucu builds for each lookup kind,
 * with no database, and the TurkceKarakterDuzelt letter replacement. builderFor sets a builder's
 * source and sort, then adds one field per grid column of the kind's definition. The box texts
 * passed to olustur therefore line up with kutular by position. oneBox fills exactly one of those
 * positions. names and values flatten the parameter list, so SQL and parameters can be compared as
 * plain string lists.
 */
#include "ui/RehberSorgu.h"
#include "ui/core/TurkceKarakterDuzelt.h"

#include "app/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace ui;

namespace {

QStringList names(const db::Params& params) {
    QStringList out;
    for (const db::Param& p : params)
        out.append(p.name);
    return out;
}

// Values are turned to text, so expected wrapped values such as "%ab%" compare directly.
QStringList values(const db::Params& params) {
    QStringList out;
    for (const db::Param& p : params)
        out.append(p.value.toString());
    return out;
}

// A builder set up exactly as the lookup window of a kind sets up its own.
RehberSorguOlusturucu builderFor(TRehberListType kind) {
    const RehberTanimi& t = rehberTanimi(kind);
    RehberSorguOlusturucu b;
    b.setKaynak(t.kaynak);
    b.setSiralama(t.siralama);
    // The order in which fields are added here is the box order that olustur reads its texts in.
    for (const GridKolonu& k : t.kutular)
        b.alanEkle(k.alan);
    return b;
}

// Box texts in field order with one box filled.
QStringList oneBox(TRehberListType kind, const QString& field, const QString& text) {
    QStringList out;
    // One entry per grid column, empty except where alan equals field, so the list length matches
    // the builder's field count.
    for (const GridKolonu& k : rehberTanimi(kind).kutular)
        out.append(k.alan == field ? text : QString());
    return out;
}

}  // namespace

// Only Ş, ş, İ, ı, Ğ and ğ are replaced. Ç, Ö, Ü, plain i and I, quotes, wildcards and empty text
// come back unchanged.
TEST(TurkceKarakterDuzelt, ReplacesOnlyTheSixLettersThatDifferBetweenCodePages) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Şş", "Þþ"},
        {"İı", "Ýý"},
        {"Ğğ", "Ðð"},
        {"Işık", "Iþýk"},  // the capital undotted I is the same in both code pages
        {"ÇçÖöÜü i I", "ÇçÖöÜü i I"},
        {"O'Brien %_", "O'Brien %_"},
        {"", ""},
    };
    // Each input is converted from UTF-8 and its result compared with the expected text. The input
    // is streamed on failure, so the failing case is named.
    for (const auto& c : cases)
        EXPECT_EQ(TurkceKarakterDuzelt(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(RehberSorgu, EveryKindBuildsItsSelectWithTheFilledBoxBound) {
    // %1 takes the field name. The placeholder is always :P0 here, because only one box is filled,
    // and both sides pass through af_EngChange.
    const QString like = QStringLiteral("\n and dbo.af_EngChange(%1,'') LIKE dbo.af_EngChange(:P0,'')");
    const struct {
        TRehberListType kind;
        const char* field;
        const char* select;
        const char* order;  // "" when the kind has no sort
    } cases[] = {
        {rbCari, "cari_isim",
         "select cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu from VW_CARIBAKIYE where "
         "1=1",
         "cari_kod"},
        {rbStok, "stok_kodu", "select stok_kodu,stok_adi,grup_kodu,kod_1,kod_2 from vw_liste where 1=1",
         "stok_kodu"},
        {rbPlsAcikSepet, "cari_isim",
         "select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR from vw_pls_aciksepet where 1=1",
         "cari_kodu"},
        {rbTumAcikSepet, "il",
         "select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR from vw_pls_aciksepet where 1=1",
         "cari_kodu"},
        {rbMusteriAcikSepet, "KAYITTARIH",
         "select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KAYITTARIH,KALEMADET,TUTAR from "
         "vw_musteri_aciksepet "
         "where 1=1",
         "cari_kodu"},
        {rbBekleyenSip, "Tarih", "select sipno,cari_kod,cari_isim,Tarih from VW_SIPARIS_TESLIM where 1=1",
         "TARIH DESC"},
        {rbMusteriSiparis, "CARI_KOD",
         "select FATIRS_NO,CARI_KOD,CARI_ISIM,TARIH from VW_MUSTERI_SIPARIS where 1=1", "TARIH DESC"},
        {rbMuadil, "MUADIL_GRUP",
         "select stok_kodu,stok_adi,grup_kodu,kod_1,kod_2,MUADIL_GRUP from vw_liste where 1=1",
         "MUADIL_GRUP"},
        {rbTamamlayici, "ACIKLAMA", "select TAMAMLAYICI_ID,ACIKLAMA from TB_TAMAMLAYICI_URUN WHERE 1=1",
         "TAMAMLAYICI_ID"},
        {rbMusteri, "KOSUL_KODU", "select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1", "cari_kod"},
        {rbMarka, "MARKA", "select MARKA from VW_MARKA where 1=1", ""},
    };
    // One case per kind, so a new kind fails here until it gets a row.
    ASSERT_EQ(std::size(cases), size_t(kRehberTurSayisi));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        const QString field = QString::fromUtf8(c.field);
        const QString order = QString::fromUtf8(c.order);
        // The sort text follows "\n ORDER BY" as written, so "TARIH DESC" gives "\n ORDER BY TARIH
        // DESC". rbMarka has no sort, so its SQL ends at "where 1=1".
        const QString tail = order.isEmpty() ? QString() : QStringLiteral("\n ORDER BY ") + order;

        // With no box texts, the SQL is only the base select with "where 1=1" plus the sort, and
        // no parameters are bound.
        const RehberSorgusu empty = builderFor(c.kind).olustur({});
        EXPECT_EQ(empty.sql, QString::fromUtf8(c.select) + tail);
        EXPECT_TRUE(empty.parametreler.isEmpty());

        const RehberSorgusu filled = builderFor(c.kind).olustur(oneBox(c.kind, field, QStringLiteral("ab")));
        // The condition sits between the base select and the sort. "ab" reaches the query only as
        // parameter P0, wrapped as "%ab%" for a contains match.
        EXPECT_EQ(filled.sql, QString::fromUtf8(c.select) + like.arg(field) + tail);
        EXPECT_EQ(names(filled.parametreler), QStringList{QStringLiteral("P0")});
        EXPECT_EQ(values(filled.parametreler), QStringList{QStringLiteral("%ab%")});
    }
}

TEST(RehberSorgu, BoxTextTravelsOnlyAsAFoldedParameter) {
    const struct {
        const char* typed;
        const char* bound;
    } cases[] = {
        {"O'Brien", "%O'Brien%"}, {"'; drop table tb_robot; --", "%'; drop table tb_robot; --%"},
        {"50%", "%50%%"},         {"Işık", "%Iþýk%"},
        {"ŞİŞLİ", "%ÞÝÞLÝ%"},     {"Dağ", "%Dað%"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const RehberSorgusu s =
            builderFor(rbCari).olustur(oneBox(rbCari, QStringLiteral("cari_isim"), typed));
        // Neither the typed text nor its bound form may appear in the SQL. The text reaches the
        // server only through :P0.
        EXPECT_FALSE(s.sql.contains(typed)) << c.typed;
        EXPECT_FALSE(s.sql.contains(QString::fromUtf8(c.bound))) << c.typed;
        EXPECT_TRUE(
            s.sql.contains(QStringLiteral("dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange(:P0,'')")));
        // The bound value is the replaced text wrapped in %. For example, Işık becomes "%Iþýk%",
        // just as TurkceKarakterDuzelt gives above, while "50%" becomes "%50%%".
        EXPECT_EQ(values(s.parametreler), QStringList{QString::fromUtf8(c.bound)}) << c.typed;
    }
}

TEST(RehberSorgu, SeveralBoxesAreNumberedInBoxOrderSkippingEmptyOnes) {
    // Eight slots, one per rbCari field. Slots 1, 3 and 7 are filled, and they become P0, P1 and
    // P2, because numbering counts only non-empty boxes.
    QStringList texts(8);
    texts[1] = QStringLiteral("ahmet");  // cari_isim
    texts[3] = QStringLiteral("izmir");  // il
    texts[7] = QStringLiteral("K1");     // Kosul_Kodu
    const RehberSorgusu s = builderFor(rbCari).olustur(texts);
    EXPECT_EQ(s.sql,
              QStringLiteral("select cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu from "
                             "VW_CARIBAKIYE where 1=1"
                             "\n and dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange(:P0,'')"
                             "\n and dbo.af_EngChange(il,'') LIKE dbo.af_EngChange(:P1,'')"
                             "\n and dbo.af_EngChange(Kosul_Kodu,'') LIKE dbo.af_EngChange(:P2,'')"
                             "\n ORDER BY cari_kod"));
    // Parameter names follow the same box order as the conditions in the SQL.
    EXPECT_EQ(names(s.parametreler), (QStringList{"P0", "P1", "P2"}));
    EXPECT_EQ(values(s.parametreler), (QStringList{"%ahmet%", "%izmir%", "%K1%"}));
}

TEST(RehberSorgu, RestrictionLinesFollowTheBoxesInOrderAndBeforeTheSort) {
    RehberSorguOlusturucu b = builderFor(rbMusteri);
    // satirlar turns each raw line into a restriction. The empty middle line adds nothing to the
    // SQL, as the expected text shows.
    for (const RehberKisit& k :
         RehberKisit::satirlar({QStringLiteral("AND PLASIYER_KODU = 'P01'"), QStringLiteral(""),
                                QStringLiteral("AND IS_AKTIF = 1")}))
        b.kisitEkle(k);
    // ayniCari binds its code as :AYNICARI, so the apostrophe in "120.01'X" never enters the SQL.
    b.kisitEkle(RehberKisit::ayniCari(QStringLiteral("120.01'X")));

    const RehberSorgusu s = b.olustur({QStringLiteral("a")});
    // Box conditions come first, then restriction lines in the order they were added, each on its
    // own line without a leading space, and the sort comes last.
    EXPECT_EQ(s.sql, QStringLiteral("select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1"
                                    "\n and dbo.af_EngChange(cari_kod,'') LIKE dbo.af_EngChange(:P0,'')"
                                    "\nAND PLASIYER_KODU = 'P01'"
                                    "\nAND IS_AKTIF = 1"
                                    "\nAND AYNICARI <> '' AND AYNICARI = :AYNICARI"
                                    "\n ORDER BY cari_kod"));
    // Box parameters come before restriction parameters, matching where each appears in the SQL.
    EXPECT_EQ(names(s.parametreler), (QStringList{"P0", "AYNICARI"}));
    EXPECT_EQ(values(s.parametreler), (QStringList{"%a%", "120.01'X"}));
}

TEST(RehberSorgu, RepresentativeRestrictionCarriesItsCodeAsAParameter) {
    RehberSorguOlusturucu b = builderFor(rbPlsAcikSepet);
    b.kisitEkle(RehberKisit::plasiyer(QStringLiteral("P'01")));
    const RehberSorgusu s = b.olustur({});
    // The restriction follows "where 1=1" with a lowercase field name and the :PLASIYER_KODU
    // placeholder. The sort still comes last.
    EXPECT_TRUE(
        s.sql.endsWith(QStringLiteral("where 1=1\nand plasiyer_kodu = :PLASIYER_KODU\n ORDER BY cari_kodu")))
        << s.sql.toStdString();
    // The code contains an apostrophe and travels only as the bound value.
    EXPECT_FALSE(s.sql.contains(QStringLiteral("P'01")));
    EXPECT_EQ(values(s.parametreler), QStringList{QStringLiteral("P'01")});
}
