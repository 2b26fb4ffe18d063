/*
 * Tests the catalogue's hint texts, cell and row colours, and product information helpers. satir
 * builds an in-memory row reader that behaves like a result set. StokIpuclari is given a function
 * returning the test database, plus the fixture's user and settings, and answers per-column hints.
 * Some hints come from fixed texts and others from the procedures and TBLSIPATRA rows of the
 * shared fixture. Style tests feed plain values or rows into bakiyeStili and satirStili and
 * compare the colours they return.
 */
#include "KatalogLogicFixture.h"
#include "catalog/StokIpuclari.h"
#include "ui/core/TurkceKarakterDuzelt.h"

#include <gtest/gtest.h>

using namespace catalog;
using namespace katalogtest;

namespace {

// A row of a product grid as a field -> value map; a missing field throws like a result set.
SatirOkuyucu satir(QHash<QString, QVariant> alanlar) {
    // Keys are lower-cased once here and each lookup is lower-cased too, so "ORAN1" and "oran1"
    // find the same value.
    QHash<QString, QVariant> kucuk;
    for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it)
        kucuk.insert(it.key().toLower(), it.value());
    return [kucuk](const QString& alan) {
        const auto it = kucuk.find(alan.toLower());
        // A missing field throws DbError, which lets tests check how hints and styles react when a
        // field is absent.
        if (it == kucuk.end())
            throw db::DbError(QStringLiteral("Alan yok: ") + alan, QString());
        return it.value();
    };
}

// ---- Hint texts

TEST(StokIpuclariLogic, ListPriceHint) {
    // Traced from the expected texts: zero rates are dropped, yet a "+" can remain. For example,
    // {10,0,0,0,3,0,0} gives "%10++3", and 2.5 prints as "2,5".
    const struct {
        std::array<double, 7> oranlar;
        const char* satir1;
    } durumlar[] = {
        {{10, 5, 0, 2, 3, 0, 0}, "İskonto : %10+5+2+3"}, {{10, 0, 0, 0, 3, 0, 0}, "İskonto : %10++3"},
        {{0, 0, 0, 0, 0, 0, 7}, "İskonto : %+7"},        {{2.5, 0, 0, 0, 0, 0, 0}, "İskonto : %2,5+"},
        {{0, 0, 0, 0, 0, 0, 0}, "İskonto : %"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(iskontoMetni(d.oranlar), QString::fromUtf8(d.satir1));
    // Prices use dot grouping, a decimal comma, two decimals and "TL"; for example, 1234.5 becomes
    // "1.234,50 TL".
    EXPECT_EQ(
        listeFiyatiIpucu({10, 5, 0, 2, 3, 0, 0}, 1234.5, 1481.4),
        QStringLiteral("İskonto : %10+5+2+3\n\nNet Fiyat : 1.234,50 TL\nKDV'li Net Fiyat : 1.481,40 TL"));
}

// A second argument replaces the default "3ARA" text, and an unknown code gives an empty string. A
// count of 0 alternatives gives no text, and the flag adds the "not in stock" clause.
TEST(StokIpuclariLogic, FixedTextsOfTheCodes) {
    EXPECT_EQ(durumMetni(QStringLiteral("4SU")), QStringLiteral("Sipariş Üzerine Getirtilir."));
    EXPECT_EQ(durumMetni(QStringLiteral("3ARA")), QStringLiteral("Arayınız.."));
    EXPECT_EQ(durumMetni(QStringLiteral("3ARA"), QStringLiteral("Bizi Arayın")),
              QStringLiteral("Bizi Arayın"));
    EXPECT_EQ(durumMetni(QStringLiteral("9XX")), QString());
    EXPECT_EQ(alimSepetMetni(QStringLiteral("123")),
              QStringLiteral("Bu Sene, geçen sene almış ve sepette var"));
    EXPECT_EQ(muadilMetni(2, true), QStringLiteral("Muadili var, stokta mevcut değil"));
    EXPECT_EQ(muadilMetni(2, false), QStringLiteral("Muadili var"));
    EXPECT_EQ(muadilMetni(0, true), QString());
}

struct IpucuFixture {
    KatalogDb vt;
    app::TProperties props = ayarlar();
    app::TProgramUser user = musteri();
    // user and props are declared first, so they exist when ipucu is built. Tests that change
    // f.user or f.props afterwards expect different hints, so ipucu reads the fixture's members
    // rather than values fixed at construction.
    StokIpuclari ipucu{[this]() -> db::Database& { return *vt.db; }, user, props};

    IpucuFixture() {
        // One open supplier order (8 pieces still to come) and one open customer order (3).
        vt.db->execute(
            QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_TARIH, "
                           "STHAR_GCKOD, STHAR_GCMIK, FIRMA_DOVTUT) "
                           "VALUES ('6204', 'T1', '7', '2026-01-15 00:00:00', 'G', 10, 2), "
                           "('6204', 'S1', '6', '2026-01-10 00:00:00', 'C', 3, 0)"));
    }
};

// A customer gets the fixed text for "1VAR". A representative gets an open order summary built
// from the TBLSIPATRA rows, and the field name matches in any case. Product 6305 has no orders, so
// its order balance hint is empty.
TEST(StokIpuclariLogic, MainStateHintCustomerVersusRepresentative) {
    IpucuFixture f;
    const SatirOkuyucu r = satir({{QStringLiteral("stok_kodu"), QStringLiteral("6204")},
                                  {QStringLiteral("stok_durum"), QStringLiteral("1VAR")}});
    EXPECT_EQ(f.ipucu.aramaIpucu(QStringLiteral("stok_durum"), r), QStringLiteral("Stok Var"));
    f.user = plasiyer();
    EXPECT_EQ(f.ipucu.aramaIpucu(QStringLiteral("STOK_DURUM"), r),
              QStringLiteral("Siparis Tarihi:15.01.2026 8 Adet\nMüşteri Siparişi :3 Adet"));
    EXPECT_EQ(f.ipucu.sepetIpucu(QStringLiteral("stok_durum"), r),
              f.ipucu.aramaIpucu(QStringLiteral("stok_durum"), r));
    const SatirOkuyucu bos = satir({{QStringLiteral("stok_kodu"), QStringLiteral("6305")}});
    EXPECT_EQ(f.ipucu.siparisBakiyeIpucu(QStringLiteral("stok_durum"), bos), QString());
}

// Each column picks its own source. For example, TSTOKDURUM 1 calls ap_TedarikciStokAciklama with
// false for this customer, giving "Fabrika 6204 0". sizin_fiat formats KDVNETMALIYET, and STOKNOT
// calls ap_GetStokBilgi.
TEST(StokIpuclariLogic, ResultGridHintsByColumn) {
    IpucuFixture f;
    f.props.MuadilVarYok = true;
    f.ipucu.setArayinizMetni(QStringLiteral("Bizi Arayın"));
    const SatirOkuyucu r = satir({{QStringLiteral("stok_kodu"), QStringLiteral("6204")},
                                  {QStringLiteral("stok_durum2"), QStringLiteral("3ARA")},
                                  {QStringLiteral("TSTOKDURUM"), 1},
                                  {QStringLiteral("KAMPANYA"), 2},
                                  {QStringLiteral("KDVNETMALIYET"), 1481.4},
                                  {QStringLiteral("muadil"), 1},
                                  {QStringLiteral("tamamlayici"), 0},
                                  {QStringLiteral("STOKNOT"), 1},
                                  {QStringLiteral("STOKICON"), QStringLiteral("13")},
                                  {QStringLiteral("stok_adi"), QStringLiteral("Rulman")}});
    const struct {
        const char* alan;
        const char* ipucu;
    } durumlar[] = {
        {"stok_durum2", "Bizi Arayın"},
        {"TSTOKDURUM", "Fabrika 6204 0"},
        {"KAMPANYA", "Yüzde Kampanyası"},
        {"sizin_fiat", "1.481,40"},
        {"muadil", "Muadili var, stokta mevcut"},
        {"tamamlayici", ""},
        {"STOKNOT", "Not 6204"},
        {"STOKICON", "Bu Sene almış ve sepette var"},
        {"stok_adi", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(f.ipucu.aramaIpucu(QString::fromLatin1(d.alan), r), QString::fromUtf8(d.ipucu)) << d.alan;

    // Factory hint only for value 1 in the result grid, always in the basket.
    const SatirOkuyucu fabrikasiz = satir({{QStringLiteral("stok_kodu"), QStringLiteral("6204")},
                                           {QStringLiteral("TSTOKDURUM"), 0},
                                           {QStringLiteral("muadil"), 2}});
    // TSTOKDURUM 0 gives no hint in the result grid, but the basket still asks the procedure.
    EXPECT_EQ(f.ipucu.aramaIpucu(QStringLiteral("TSTOKDURUM"), fabrikasiz), QString());
    EXPECT_EQ(f.ipucu.sepetIpucu(QStringLiteral("TSTOKDURUM"), fabrikasiz), QStringLiteral("Fabrika 6204 0"));
    f.props.MuadilVarYok = false;
    // With MuadilVarYok off, the result grid drops the stock clause while the basket keeps it.
    EXPECT_EQ(f.ipucu.aramaIpucu(QStringLiteral("muadil"), fabrikasiz), QStringLiteral("Muadili var"));
    EXPECT_EQ(f.ipucu.sepetIpucu(QStringLiteral("muadil"), fabrikasiz),
              QStringLiteral("Muadili var, stokta mevcut değil"));
}

// A procedure error (stock code HATA) and a missing stok_kodu field both end in an empty hint
// instead of an exception.
TEST(StokIpuclariLogic, NoteHintSwallowsErrors) {
    IpucuFixture f;
    EXPECT_EQ(f.ipucu.aramaIpucu(QStringLiteral("STOKNOT"),
                                 satir({{QStringLiteral("stok_kodu"), QStringLiteral("HATA")},
                                        {QStringLiteral("STOKNOT"), 1}})),
              QString());
    EXPECT_EQ(f.ipucu.aramaIpucu(QStringLiteral("STOKNOT"), satir({{QStringLiteral("STOKNOT"), 1}})),
              QString());
}

// ---- Styles

TEST(StokStilleriLogic, BalanceCells) {
    // Positive numbers, including numeric text such as "12", give green with black text. Zero,
    // negatives, null and empty text give red with white. Non-numeric text gives no colours.
    const QColor yesil(121, 255, 121), kirmizi(255, 91, 91);
    const struct {
        QVariant deger;
        QColor arka, yazi;
    } durumlar[] = {
        {5, yesil, Qt::black},
        {0.01, yesil, Qt::black},
        {0, kirmizi, Qt::white},
        {-3, kirmizi, Qt::white},
        {QVariant(), kirmizi, Qt::white},
        {QStringLiteral(""), kirmizi, Qt::white},
        {QStringLiteral("12"), yesil, Qt::black},
        {QStringLiteral("abc"), QColor(), QColor()},
    };
    for (const auto& d : durumlar) {
        const ui::HucreStili s = bakiyeStili(d.deger);
        EXPECT_EQ(s.arka, d.arka) << d.deger.toString().toStdString();
        EXPECT_EQ(s.yazi, d.yazi) << d.deger.toString().toStdString();
    }
    // When the value reader throws, no background colour is set.
    const ui::HucreStili hata =
        bakiyeStili([]() -> QVariant { throw db::DbError(QStringLiteral("x"), QString()); });
    EXPECT_FALSE(hata.arka.isValid());
}

// RENK1 values 1 to 3 select entries of the colour list and override the campaign colour. RENK1 2
// selects an invalid colour, so that row gets no background.
TEST(StokStilleriLogic, RowStylesLaterRuleWins) {
    const SatirRenkleri renkler{QColor(0xC6, 0xFF, 0xC6), {QColor(Qt::red), QColor(), QColor(Qt::blue)}};
    const struct {
        QVariant kampanya, renk;
        QColor arka;
    } durumlar[] = {
        {1, 0, renkler.kampanya}, {0, 1, QColor(Qt::red)}, {2, 3, QColor(Qt::blue)},
        {1, 2, QColor()},  // the second style has no colour: default, not the campaign colour
        {0, 0, QColor()},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(
            satirStili(satir({{QStringLiteral("KAMPANYA"), d.kampanya}, {QStringLiteral("RENK1"), d.renk}}),
                       renkler)
                .arka,
            d.arka);
    // Without a RENK1 field the lookup throws, and the row gets no background even though KAMPANYA
    // is 1.
    EXPECT_FALSE(satirStili(satir({{QStringLiteral("KAMPANYA"), 1}}), renkler).arka.isValid());
}

// ---- Legend and product information

TEST(UrunBilgileriLogic, InfoTextAndPanelNumbers) {
    // The code is stored in converted form, and the test expects urunBilgiMetni to find it from
    // the unconverted "ŞAFT-1". A code with no row gives an empty text.
    KatalogDb vt;
    // The information table keeps codes with the Western letters at the Turkish letters' places.
    vt.db->execute(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:K, 'Ölçü 20x47')"),
                   {{QStringLiteral("K"), ui::TurkceKarakterDuzelt(QStringLiteral("ŞAFT-1"))}});
    EXPECT_EQ(urunBilgiMetni(*vt.db, QStringLiteral("ŞAFT-1")), QStringLiteral("Ölçü 20x47"));
    EXPECT_EQ(urunBilgiMetni(*vt.db, QStringLiteral("YOK")), QString());

    // Fields are read in any case. oranlar[0] comes from ORAN1 and oranlar[6] from ORAN7.
    const UrunBilgileri b = urunBilgileri(satir({{QStringLiteral("LISTE_FIAT"), 100},
                                                 {QStringLiteral("ORAN1"), 10},
                                                 {QStringLiteral("oran2"), 0},
                                                 {QStringLiteral("oran3"), 0},
                                                 {QStringLiteral("oran4"), 0},
                                                 {QStringLiteral("ORAN5"), 0},
                                                 {QStringLiteral("ORAN6"), 0},
                                                 {QStringLiteral("ORAN7"), 4},
                                                 {QStringLiteral("NETMALIYET"), 86.4},
                                                 {QStringLiteral("KDVNETMALIYET"), QVariant()}}));
    EXPECT_DOUBLE_EQ(b.oranlar[0], 10);
    EXPECT_DOUBLE_EQ(b.oranlar[6], 4);
    // panelSayisi uses two decimals, dot grouping and a leading minus, for example -1234.5 becomes
    // "-1.234,50".
    EXPECT_EQ(panelSayisi(b.netMaliyet), QStringLiteral("86,40"));
    EXPECT_EQ(panelSayisi(-1234.5), QStringLiteral("-1.234,50"));
    // A NULL KDVNETMALIYET reads as 0.
    EXPECT_DOUBLE_EQ(b.kdvliNetMaliyet, 0);
}

}  // namespace
