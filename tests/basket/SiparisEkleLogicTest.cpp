/*
 * Exercises the basket's add-to-order rules in three layers: the pure pricing and package
 * functions, the preparation that decides what the add dialog shows, and the entry and confirm
 * steps that ask questions, open the dialog and write basket lines. Each case builds its own
 * SepetFixture. The fixture supplies a product row, the user, the settings, a ScriptedPrompter
 * that answers queued yes/no questions and records every message, and the basket table the lines
 * are read back from. Entry tests replace the dialog with one that only prepares itself, so the
 * question sequence and the prepared state can be checked without a window. Confirm tests call
 * onayla directly with the dialog's values and then inspect the written rows.
 */
#include "SiparisEkleFixture.h"

#include "basket/SiparisEkleFormu.h"
#include "basket/SiparisEkleIslemi.h"

#include <gtest/gtest.h>

using namespace basket;
using namespace sepettest;

namespace {

// Parses a decimal literal into a Tutar so expected amounts are compared exactly rather than as
// doubles. A literal that fails to parse marks the test failed and names the text, and the
// returned value is then whatever metinden produced.
db::Tutar tutar(const char* metin) {
    bool ok = false;
    const db::Tutar t = db::Tutar::metinden(QLatin1String(metin), &ok);
    EXPECT_TRUE(ok) << metin;
    return t;
}

// ---- Rounding and the discount/price coupling

TEST(SiparisEkleKurallari, RoundingToTwoDecimalsSendsHalvesToTheEvenNeighbour) {
    // Half-to-even at the cent: 0.125 goes down to 0.12 and 0.135 up to 0.14, because the kept
    // digit 2 is even and 3 is odd. Anything past the half, like 0.1251, rounds up, anything short
    // of it, like 0.1249, rounds down, and negatives mirror the positives.
    const struct {
        const char* deger;
        const char* sonuc;
    } durumlar[] = {
        {"0.125", "0.12"},   {"0.135", "0.14"},   {"0.1251", "0.13"}, {"0.1249", "0.12"},
        {"-0.125", "-0.12"}, {"-0.135", "-0.14"}, {"70", "70"},       {"12.3456", "12.35"},
    };
    // Each failing row prints its input so the case can be told apart.
    for (const auto& d : durumlar)
        EXPECT_EQ(ikiHaneyeYuvarla(tutar(d.deger)), tutar(d.sonuc)) << d.deger;
}

TEST(SiparisEkleKurallari, DiscountAndPriceFollowEachOther) {
    // iskontoluFiyat is the net price less the discount percent, rounded half to even. For
    // example, 99.99 less 33.33 percent is 66.663333, shown as 66.66, and 1234567.89 less 10
    // percent is 1111111.101, shown as 1111111.10.
    const struct {
        double net, iskonto;
        const char* fiyat;
    } fiyatlar[] = {
        {80, 12.5, "70.00"},  {80, 0, "80.00"},
        {0, 12.5, "0"},       {99.99, 33.33, "66.66"},  // 66.663333
        {12.345, 0, "12.34"},  // an exact half: to the even cent, whatever its binary form
        {12.355, 0, "12.36"}, {1234567.89, 10, "1111111.10"},
        {80, 120, "0"},       {80, -10, "80.00"},  // a discount outside 0..100: its nearer end
    };
    for (const auto& d : fiyatlar)
        EXPECT_EQ(iskontoluFiyat(d.net, d.iskonto), tutar(d.fiyat)) << d.net << " " << d.iskonto;

    // fiyattanIskonto goes the other way, (net − price) / net × 100 rounded half to even. For
    // example, 80 to 70 is 10/80, giving 12.50, and 30 to 20 gives 33.33. A price above net clamps
    // to 0 and a negative one to 100. With a net of 0 the current discount (the third column)
    // comes back unchanged rather than dividing by zero.
    const struct {
        double net, fiyat, mevcut;
        const char* iskonto;
    } iskontolar[] = {
        {80, 72, 0, "10.00"},    {80, 70, 0, "12.50"},
        {30, 20, 0, "33.33"},    {80, 79.996, 0, "0.00"},  // 0.005: the half goes to the even 0.00
        {80, 79.988, 0, "0.02"},                           // 0.015 → 0.02
        {80, 88, 0, "0.00"},     {80, -8, 0, "100.00"},    // never outside 0..100
        {0, 50, 7.5, "7.5"},                               // no net price: the discount stays
    };
    for (const auto& d : iskontolar)
        EXPECT_EQ(fiyattanIskonto(d.net, d.fiyat, d.mevcut), tutar(d.iskonto)) << d.net << " " << d.fiyat;
}

TEST(SiparisEkleKurallari, PackageOfferAndMinimumMultiple) {
    // koliTeklifi is expected true only when the quantity, rounded up to a whole, leaves a
    // remainder of at least half a package. With 12 per package, 6 and 30 (remainder 6) and 6.5
    // (taken as 7) offer, and 5 does not. Whole packages like 12 and 24 do not offer, and 11.5
    // becomes 12 and so does not. Packages of 0 or 1 never offer; 2 with 1 does, and 3 with 1 does
    // not since 1 is under 1.5.
    const struct {
        int koli;
        double miktar;
        bool teklif;
    } teklifler[] = {
        {12, 5, false},  {12, 6, true},  {12, 24, false},
        {12, 12, false}, {12, 30, true}, {12, 11.5, false},  // 12 once rounded up
        {12, 6.5, true}, {1, 1, false},  {0, 3, false},
        {2, 1, true},    {2, 3, true},   {3, 1, false},
    };
    for (const auto& d : teklifler)
        EXPECT_EQ(koliTeklifi(d.koli, d.miktar), d.teklif) << d.koli << " " << d.miktar;
    // koliyeTamamla rounds up to the next whole package: 6 and 6.5 give 12, and 30 gives 36.
    EXPECT_EQ(koliyeTamamla(6, 12), 12);
    EXPECT_EQ(koliyeTamamla(30, 12), 36);
    EXPECT_EQ(koliyeTamamla(6.5, 12), 12);

    // minimumunKati treats a quantity as a multiple after rounding it up, so 14.2 counts as 15
    // against a minimum of 5. A minimum of zero or below accepts any quantity, and so does a
    // minimum of 1 with 0.5.
    const struct {
        int min;
        double miktar;
        bool kati;
    } katlar[] = {{5, 12, false}, {5, 15, true}, {5, 14.2, true},
                  {0, 7, true},   {-2, 7, true}, {1, 0.5, true}};
    for (const auto& d : katlar)
        EXPECT_EQ(minimumunKati(d.miktar, d.min), d.kati) << d.min << " " << d.miktar;
}

// ---- What the dialog shows

TEST(SiparisEkleHazirligi, DiscountAndPriceOnlyForARepresentativeAllowedOnACappedProduct) {
    // The discount field and the cap in the stock label appear only when all three hold: the user
    // is a representative, CepIsk is on, and the product has a nonzero cap (kisit). The label then
    // ends with that cap in parentheses, "(10)" here.
    const struct {
        const char* ne;
        bool plasiyer;
        bool cepIsk;
        int kisit;
        bool gorunur;
    } durumlar[] = {
        {"customer allowed, capped", false, true, 10, false},
        {"representative allowed, capped", true, true, 10, true},
        {"representative not allowed", true, false, 10, false},
        {"representative, product without a cap", true, true, 0, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // A fresh fixture per case, so one case's user or product cannot carry into the next.
        SepetFixture f;
        if (d.plasiyer)
            f.user = katalogtest::plasiyer();
        f.user.CepIsk = d.cepIsk;
        f.urun({.kisit = d.kisit});
        const SiparisEkleHazirligi h = f.form("6204")->hazirlik();
        EXPECT_EQ(h.iskontoGorunur, d.gorunur);
        EXPECT_EQ(h.stokEtiketi,
                  d.gorunur ? QStringLiteral("Stok Kodu  : (10)") : QStringLiteral("Stok Kodu  :"));
    }
}

// One fixture serves three forms. Settings, user and grid are changed between them, and each later
// form reflects the new values, so the order of the edits below matters.
TEST(SiparisEkleHazirligi, FieldsFollowTheResultGridTheSettingsAndTheProduct) {
    SepetFixture f;
    // Product A has a status the dialog shows in red, the factory flag, minimum 6, packages of 24
    // and an image. B has none of these and a package of 1, which hides the package panel.
    f.urun({.kod = "A", .durum = "5YOK", .fabrika = 1, .min = 6, .koli = 24, .img = 1});
    f.urun({.kod = "B", .fabrika = 0, .koli = 1});
    f.props.MinSiparisGelsin = true;
    f.props.PuanDeger = true;
    SonucGridiBilgisi grid;
    grid.listeFiyati = false;
    grid.durum2 = false;
    grid.depo2 = true;  // the "DEPO" balance alone shows the second warehouse
    grid.durum3 = false;
    grid.depo3 = false;
    grid.durumBasliklari[0] = QStringLiteral("Merkez");
    grid.fabrikaBasligi = QStringLiteral("Tedarikçi");

    const SiparisEkleHazirligi a = f.form("A", "liste", grid)->hazirlik();
    EXPECT_FALSE(a.listeFiyatiGorunur);
    EXPECT_TRUE(a.netFiyatGorunur);
    EXPECT_TRUE(a.depo2Gorunur);
    EXPECT_FALSE(a.depo3Gorunur);
    EXPECT_EQ(a.depoBasliklari[0], QStringLiteral("Merkez"));
    EXPECT_TRUE(a.fabrikaGorunur);
    EXPECT_EQ(a.fabrikaBasligi, QStringLiteral("Tedarikçi"));
    EXPECT_FALSE(a.puanGorunur);
    EXPECT_TRUE(a.puanDegeriGorunur);
    EXPECT_TRUE(a.durumKirmizi);
    EXPECT_DOUBLE_EQ(a.miktar, 6);  // the minimum, as the settings ask
    EXPECT_TRUE(a.koliGorunur);
    EXPECT_TRUE(a.resimGorunur);
    EXPECT_FALSE(a.notGorunur);
    EXPECT_FALSE(a.ozelFiyatGorunur);
    EXPECT_EQ(a.baslik, QStringLiteral("Sepete Ürün Ekleme"));
    EXPECT_EQ(a.dugmeMetni, QStringLiteral("Sepete Ekle"));
    EXPECT_FALSE(a.miktarKirmizi);
    // The product's price with no discount comes through unchanged as 80.
    EXPECT_EQ(a.fiyat, tutar("80"));

    // For B the minimum setting is off, so the starting quantity is 0. grid.fabrikaStok off also
    // hides the factory panel, whatever the product's flag.
    f.props.MinSiparisGelsin = false;
    f.props.KalemNot = true;
    f.user.IsOzelFiyat = true;
    grid.fabrikaStok = false;
    const SiparisEkleHazirligi b = f.form("B", "liste", grid)->hazirlik();
    EXPECT_FALSE(b.fabrikaGorunur);
    EXPECT_DOUBLE_EQ(b.miktar, 0);
    EXPECT_FALSE(b.koliGorunur);
    EXPECT_FALSE(b.resimGorunur);
    EXPECT_FALSE(b.durumKirmizi);
    EXPECT_TRUE(b.notGorunur);
    EXPECT_TRUE(b.ozelFiyatGorunur);

    // A representative always has the note; the factory panel needs the product's flag too.
    f.props.KalemNot = false;
    f.user = katalogtest::plasiyer();
    grid.fabrikaStok = true;
    EXPECT_TRUE(f.form("B", "liste", grid)->hazirlik().notGorunur);
    EXPECT_FALSE(f.form("B", "liste", grid)->hazirlik().fabrikaGorunur);
}

// ---- The entry

// The entry with a dialog that only prepares itself and keeps what it would show.
struct GirisFixture : SepetFixture {
    // Counts how often the dialog would have opened; a refused entry must leave it unchanged.
    int acilis = 0;
    // The preparation of the most recently opened dialog, read after SiparisEkle returns.
    SiparisEkleHazirligi gosterilen;
    GirisFixture() {
        // Installed in the constructor, so every entry in a test goes through it. It runs hazirla
        // on the real form without showing any window and reports true.
        islem.setDiyalogAcici([this](SiparisEkleFormu& form) {
            ++acilis;
            gosterilen = form.hazirla();
            return true;
        });
    }
    // "?" before a question, "!" before a message, in order.
    QStringList kayitlar() const {
        QStringList out;
        for (const ScriptedPrompter::Kayit& k : prompter.kayitlar)
            out << (k.tur == ScriptedPrompter::Tur::Sorgu ? QStringLiteral("?") : QStringLiteral("!")) +
                       k.metin;
        return out;
    }
};

QString bekleyenSorusu(const char* miktar) {
    return QStringLiteral("?Bu stok daha önce sipariş geçilmiş ve bakiyede ") + QLatin1String(miktar) +
           QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...");
}

const QString kSifirFiyat =
    QStringLiteral("!Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.");

TEST(SiparisEkleGirisi, AsksInOrderAndStopsOnNo) {
    // The entry asks in this order. The product's own warning text comes first. The open-order
    // question follows only when SiparisUyarisi is on and the balance is above zero. The
    // zero-price refusal comes last, after both questions. A No to any question ends the entry
    // before the dialog and before the later questions. The prompter consumes one queued answer
    // per question.
    const struct {
        const char* ne;
        const char* uyari;
        double liste;
        bool siparisUyarisi;
        double bekleyen;
        QList<bool> cevaplar;
        QStringList kayitlar;
        bool acilir;
    } durumlar[] = {
        {"warning declined", "Son 2 adet", 100, true, 3, {false}, {QStringLiteral("?Son 2 adet")}, false},
        {"open order declined",
         "Son 2 adet",
         100,
         true,
         3,
         {true, false},
         {QStringLiteral("?Son 2 adet"), bekleyenSorusu("3")},
         false},
        {"fractional open order accepted", "", 100, true, 2.5, {true}, {bekleyenSorusu("2.5")}, true},
        {"open orders not looked at without the setting", "", 100, false, 3, {}, {}, true},
        {"no open order", "", 100, true, 0, {}, {}, true},
        {"price 0 after both questions",
         "Son 2 adet",
         0,
         true,
         1,
         {true, true},
         {QStringLiteral("?Son 2 adet"), bekleyenSorusu("1"), kSifirFiyat},
         false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        GirisFixture f;
        f.props.SiparisUyarisi = d.siparisUyarisi;
        f.urun({.liste = d.liste, .uyari = d.uyari});
        f.bekleyenSiparis("6204", d.bekleyen);
        for (bool c : d.cevaplar)
            f.prompter.cevaplar.enqueue(c);
        EXPECT_EQ(f.islem.SiparisEkle(QStringLiteral("6204"), QStringLiteral("liste")), d.acilir);
        EXPECT_EQ(f.kayitlar(), d.kayitlar);
        EXPECT_EQ(f.acilis, d.acilir ? 1 : 0);
        // Refusal messages, like the zero-price one, are raised with kind 1.
        for (const ScriptedPrompter::Kayit& k : f.prompter.kayitlar)
            if (k.tur == ScriptedPrompter::Tur::Uyari) {
                EXPECT_EQ(k.kind, 1);
            }
    }
}

TEST(SiparisEkleGirisi, ACodeNoLongerFoundCountsAsPriceZero) {
    GirisFixture f;
    f.urun({});
    EXPECT_TRUE(f.islem.SiparisEkle(QStringLiteral("6204"), QStringLiteral("liste")));
    EXPECT_EQ(f.gosterilen.stokAdi, QStringLiteral("Rulman 6204"));

    // ESKI-1 has no product row, so the entry treats it as price zero and refuses with the
    // message. The dialog does not open again, so acilis stays at the 1 from the first entry. The
    // shared bilgi is emptied rather than left holding 6204's values.
    EXPECT_FALSE(f.islem.SiparisEkle(QStringLiteral("ESKI-1"), QStringLiteral("liste")));
    EXPECT_EQ(f.acilis, 1);
    EXPECT_EQ(f.kayitlar(), QStringList{kSifirFiyat});
    EXPECT_TRUE(f.bilgi.StokAdi.isEmpty());
    EXPECT_DOUBLE_EQ(f.bilgi.NetFiat, 0);
}

TEST(SiparisEkleGirisi, AnExistingLineOpensForUpdateAnnouncedOnlyFromAList) {
    // The same basket line opened from the basket (sepet) goes straight to the update dialog.
    // Opened from a list (liste), one message starting "Bu ürün " comes first. Either way the
    // dialog shows the line's stored values, and MinSiparisGelsin with a minimum of 5 does not
    // replace the line's 7.
    const struct {
        const char* yer;
        int mesaj;
    } durumlar[] = {{"sepet", 0}, {"liste", 1}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yer);
        GirisFixture f;
        f.props.MinSiparisGelsin = true;
        f.urun({.min = 5});
        f.sepeteKoy("6204", 7);
        ASSERT_TRUE(f.islem.SiparisEkle(QStringLiteral("6204"), QString::fromLatin1(d.yer)));
        ASSERT_EQ(f.prompter.kayitlar.size(), d.mesaj);
        if (d.mesaj) {
            EXPECT_TRUE(f.prompter.kayitlar[0].metin.startsWith(QStringLiteral("Bu ürün ")));
        }
        const SiparisEkleHazirligi& h = f.gosterilen;
        EXPECT_TRUE(h.guncelleme);
        EXPECT_EQ(h.baslik, QStringLiteral("Siparişi Güncelle"));
        EXPECT_EQ(h.dugmeMetni, QStringLiteral("Sepeti Güncelle"));
        EXPECT_TRUE(h.miktarKirmizi);
        EXPECT_DOUBLE_EQ(h.miktar, 7);  // the line's quantity, not the minimum
        EXPECT_DOUBLE_EQ(h.cepIsk, 4);
        EXPECT_EQ(h.satirNot, QStringLiteral("acil"));
        EXPECT_DOUBLE_EQ(h.ozelFiyat, 12.5);
        // 76.80 is the net 80 less the line's 4 percent discount, rounded as iskontoluFiyat does.
        EXPECT_EQ(h.fiyat, tutar("76.80"));
    }
}

// ---- Confirm

TEST(SiparisEkleOnayi, ChecksInOrderThenWritesTheQuantity) {
    const QString kMinimum = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
    const QString kKoli = QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz..");
    const QString kIskonto = QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır.");
    // The confirm checks run in this order, and the first failure ends the confirm. A quantity of
    // zero or below returns to the quantity field without a message. A quantity that is not a
    // multiple of the minimum (0 counted as 1) does the same with a message, and this check comes
    // before the package check. A discount above the product cap keeps the dialog open, but only
    // for a user with CepIskKisit. Last, a half-full package asks whether to complete it: Yes
    // writes the rounded-up quantity and No the typed one.
    const struct {
        const char* ne;
        int min, koli, kisit;
        bool kisitli;
        double miktar, iskonto;
        QList<bool> cevaplar;
        OnaySonucu sonuc;
        QStringList kayitlar;  // UyariGoster and SorguOnay texts in order
        double yazilan;        // -1: nothing written
    } durumlar[] = {
        {"zero", 1, 1, 0, false, 0, 0, {}, OnaySonucu::MiktaraDon, {}, -1},
        {"negative", 1, 1, 0, false, -1, 0, {}, OnaySonucu::MiktaraDon, {}, -1},
        {"not a multiple of 5", 5, 1, 0, false, 12, 0, {}, OnaySonucu::MiktaraDon, {kMinimum}, -1},
        {"a multiple of 5", 5, 1, 0, false, 15, 0, {}, OnaySonucu::Yazildi, {}, 15},
        {"minimum 0 counts as 1", 0, 1, 0, false, 7, 0, {}, OnaySonucu::Yazildi, {}, 7},
        {"minimum before the package", 5, 12, 0, false, 6, 0, {}, OnaySonucu::MiktaraDon, {kMinimum}, -1},
        {"discount above the cap", 1, 1, 10, true, 3, 12, {}, OnaySonucu::AcikKal, {kIskonto}, -1},
        {"discount at the cap", 1, 1, 10, true, 3, 10, {}, OnaySonucu::Yazildi, {}, 3},
        {"cap not enforced for the user", 1, 1, 10, false, 3, 12, {}, OnaySonucu::Yazildi, {}, 3},
        {"package: under half", 1, 12, 0, false, 5, 0, {}, OnaySonucu::Yazildi, {}, 5},
        {"package: 6 completed", 1, 12, 0, false, 6, 0, {true}, OnaySonucu::Yazildi, {kKoli}, 12},
        {"package: 6 kept", 1, 12, 0, false, 6, 0, {false}, OnaySonucu::Yazildi, {kKoli}, 6},
        {"package: two whole", 1, 12, 0, false, 24, 0, {}, OnaySonucu::Yazildi, {}, 24},
        {"package: one whole", 1, 12, 0, false, 12, 0, {}, OnaySonucu::Yazildi, {}, 12},
        {"package: 30 completed", 1, 12, 0, false, 30, 0, {true}, OnaySonucu::Yazildi, {kKoli}, 36},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        SepetFixture f;
        f.user.CepIskKisit = d.kisitli;
        f.urun({.min = d.min, .kisit = d.kisit, .koli = d.koli});
        for (bool c : d.cevaplar)
            f.prompter.cevaplar.enqueue(c);
        auto form = f.form("6204");
        // onayla takes the dialog's quantity, extra discount, special price and note, in that
        // order.
        EXPECT_EQ(form->onayla({d.miktar, d.iskonto, 0, QString()}), d.sonuc);
        QStringList kayitlar;
        for (const ScriptedPrompter::Kayit& k : f.prompter.kayitlar) {
            kayitlar << k.metin;
            if (k.tur == ScriptedPrompter::Tur::Uyari) {
                EXPECT_EQ(k.kind, 1);
            }
        }
        EXPECT_EQ(kayitlar, d.kayitlar);
        const QList<SepetSatiri> satirlar = f.satirlar("6204");
        if (d.yazilan < 0) {
            EXPECT_TRUE(satirlar.isEmpty());
        } else {
            ASSERT_EQ(satirlar.size(), 1);
            EXPECT_DOUBLE_EQ(satirlar[0].miktar, d.yazilan);
        }
    }
}

// The extra discount is a percentage from 0 to 100 and the special price is never below zero;
// outside that the dialog stays open with a message and nothing is written.
TEST(SiparisEkleOnayi, DiscountAndSpecialPriceOutsideTheirRangesAreRefused) {
    const QString kIskonto = QStringLiteral("Cep iskonto 0 ile 100 arasında olmalıdır.");
    const QString kOzel = QStringLiteral("Özel fiyat sıfırdan küçük olamaz.");
    // The bounds are inclusive. A discount of 0 or 100 and a special price of 0 are written, while
    // 0.01 beyond either end is refused and shows only its own message.
    const struct {
        double iskonto, ozelFiyat;
        QString mesaj;  // empty: written
    } durumlar[] = {
        {-0.01, 0, kIskonto}, {100.01, 0, kIskonto}, {0, -0.01, kOzel},
        {0, 0, {}},           {100, 0, {}},          {12.5, 35, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.iskonto << " " << d.ozelFiyat);
        SepetFixture f;
        f.urun({});
        auto form = f.form("6204");
        EXPECT_EQ(form->onayla({3, d.iskonto, d.ozelFiyat, QString()}),
                  d.mesaj.isEmpty() ? OnaySonucu::Yazildi : OnaySonucu::AcikKal);
        EXPECT_EQ(f.prompter.uyarilar(), d.mesaj.isEmpty() ? QStringList() : QStringList{d.mesaj});
        EXPECT_EQ(f.satirlar("6204").size(), d.mesaj.isEmpty() ? 1 : 0);
    }
}

TEST(SiparisEkleOnayi, ANewLineCarriesTheUserAndTheDialogsValues) {
    {
        // A customer's line carries plasiyermi H, no representative code, and the customer's own
        // code as the record owner. The terminal number follows the user: 3 here, and 1 for the
        // representative below.
        SepetFixture f;
        f.urun({});
        ASSERT_EQ(f.form("6204")->onayla({4, 0, 0, QString()}), OnaySonucu::Yazildi);
        const QList<SepetSatiri> s = f.satirlar("6204");
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0].cariKodu, QStringLiteral("C1"));
        EXPECT_EQ(s[0].plasiyermi, QStringLiteral("H"));
        EXPECT_EQ(s[0].plasiyerKodu, QString());
        EXPECT_EQ(s[0].terminalNo, 3);
        EXPECT_EQ(s[0].kayitId, QStringLiteral("C1"));  // a customer writes as himself
    }
    // A representative's line carries plasiyermi E and his code, and stores the dialog's discount,
    // special price and note as typed.
    SepetFixture f;
    f.user = katalogtest::plasiyer();
    f.urun({});
    ASSERT_EQ(f.form("6204")->onayla({4, 5.5, 61.25, QStringLiteral("acil değil")}), OnaySonucu::Yazildi);
    const QList<SepetSatiri> s = f.satirlar("6204");
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].cariKodu, QStringLiteral("C1"));
    EXPECT_EQ(s[0].plasiyermi, QStringLiteral("E"));
    EXPECT_EQ(s[0].plasiyerKodu, QStringLiteral("PLS-P1"));
    EXPECT_EQ(s[0].terminalNo, 1);
    EXPECT_EQ(s[0].kayitId, QStringLiteral("PLS-P1"));  // a representative writes under his code
    EXPECT_DOUBLE_EQ(s[0].cepIsk, 5.5);
    EXPECT_DOUBLE_EQ(s[0].ozelFiyat, 61.25);
    EXPECT_EQ(s[0].spNot, QStringLiteral("acil değil"));
}

TEST(SiparisEkleOnayi, AnExistingLineIsUpdatedAndALostOneWrittenAgain) {
    SepetFixture f;
    f.user = katalogtest::plasiyer();
    f.urun({});
    // sepeteKoy writes an existing 6204 line with quantity 7. Its inckeyno is kept to prove the
    // update changes that row instead of inserting a new one.
    f.sepeteKoy("6204", 7);
    const int no = f.satirlar("6204").value(0).inckeyno;

    ASSERT_EQ(f.form("6204", "sepet")->onayla({9, 3, 50, QStringLiteral("yeni not")}), OnaySonucu::Yazildi);
    QList<SepetSatiri> s = f.satirlar("6204");
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].inckeyno, no);
    EXPECT_DOUBLE_EQ(s[0].miktar, 9);
    EXPECT_DOUBLE_EQ(s[0].cepIsk, 3);
    EXPECT_DOUBLE_EQ(s[0].ozelFiyat, 50);
    EXPECT_EQ(s[0].spNot, QStringLiteral("yeni not"));
    EXPECT_EQ(s[0].kayitId, QStringLiteral("PLS-P1"));
    EXPECT_EQ(s[0].plasiyermi, QStringLiteral("E"));

    // The line goes with an order while the dialog is open: the quantity is not lost.
    auto form = f.form("6204", "sepet");
    // Emptying tb_sepet behind the open form means onayla finds no line to update. It then writes
    // a new line with quantity 4 under the customer code.
    f.vt.db->execute(QStringLiteral("DELETE FROM tb_sepet"));
    ASSERT_EQ(form->onayla({4, 0, 0, QString()}), OnaySonucu::Yazildi);
    s = f.satirlar("6204");
    ASSERT_EQ(s.size(), 1);
    EXPECT_DOUBLE_EQ(s[0].miktar, 4);
    EXPECT_EQ(s[0].cariKodu, QStringLiteral("C1"));
}

// The customer and his representative have the same line open at once: both writes land on the one
// line, the later one wins, and no second line appears.
TEST(SiparisEkleOnayi, TwoWritersOnOneLineKeepOneLine) {
    SepetFixture f;
    f.urun({});
    f.sepeteKoy("6204", 7);
    // Both forms are prepared before either writes, so neither sees the other's quantity; the
    // second form's 3 replaces the first form's 9.
    auto birinci = f.form("6204", "sepet");
    auto ikinci = f.form("6204", "sepet");
    ASSERT_EQ(birinci->onayla({9, 0, 0, QString()}), OnaySonucu::Yazildi);
    ASSERT_EQ(ikinci->onayla({3, 0, 0, QString()}), OnaySonucu::Yazildi);
    const QList<SepetSatiri> s = f.satirlar("6204");
    ASSERT_EQ(s.size(), 1);
    EXPECT_DOUBLE_EQ(s[0].miktar, 3);
}

}  // namespace

