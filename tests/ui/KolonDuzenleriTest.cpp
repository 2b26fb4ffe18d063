/*
 * Tests how KolonDuzenleri keeps column visibility and captions per grid name and applies them to
 * grids that register later. KayitliGrid implements KolonDuzeniHedefi by recording what it
 * receives, keyed by lowercased field names. The tests show three rules. Settings made before
 * kaydet reach the grid when it registers. Fields on the forbidden list stay hidden on every grid
 * whatever the layout asks. A grid whose owner QObject has been destroyed is no longer reached.
 */
#include "ui/core/KolonDuzenleri.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QObject>
#include <memory>

namespace {

// A grid with the fields it has: unknown fields are ignored, as the real grids ignore them.
class KayitliGrid final : public ui::KolonDuzeniHedefi {
public:
    // Every field starts visible. Keys are lowercased, so lookups in this grid ignore case.
    explicit KayitliGrid(QStringList alanlar) {
        for (const QString& a : alanlar)
            gorunur.insert(a.toLower(), true);
    }
    // Unknown fields are skipped rather than added, so a setting for a field the grid lacks leaves
    // no entry.
    void setKolonGorunur(const QString& alan, bool g) override {
        if (gorunur.contains(alan.toLower()))
            gorunur[alan.toLower()] = g;
    }
    void setKolonBasligi(const QString& alan, const QString& b) override {
        if (gorunur.contains(alan.toLower()))
            baslik[alan.toLower()] = b;
    }
    // A field never seen reads as hidden, because QMap::value returns false for a missing key.
    bool kolonGorunur(const QString& alan) const override { return gorunur.value(alan.toLower()); }
    // A field whose caption was never set reads as an empty string.
    QString kolonBasligi(const QString& alan) const override { return baslik.value(alan.toLower()); }

    QMap<QString, bool> gorunur;
    QMap<QString, QString> baslik;
};

TEST(KolonDuzenleri, WhatIsSetBeforeAGridRegistersIsAppliedWhenItDoes) {
    ui::KolonDuzenleri d;
    d.setKolonGorunur(QStringLiteral("grdSepetView"), QStringLiteral("IMG"), false);
    d.setKolonGorunur(QStringLiteral("grdSepetView"), QStringLiteral("img"), true);  // the last value wins
    d.setKolonGorunur(QStringLiteral("grdSepetView"), QStringLiteral("raf_kodu"), false);
    d.setKolonBasligi(QStringLiteral("grdSepetView"), QStringLiteral("stok_durum"), QStringLiteral("Merkez"));
    EXPECT_FALSE(d.kayitli(QStringLiteral("grdSepetView")));
    // Before any grid registers under this name, kolonGorunur reports false even for IMG, whose
    // last stored value is true.
    EXPECT_FALSE(d.kolonGorunur(QStringLiteral("grdSepetView"), QStringLiteral("IMG")));

    QObject sahip;
    KayitliGrid g({QStringLiteral("IMG"), QStringLiteral("raf_kodu"), QStringLiteral("stok_durum")});
    // Registration applies the stored settings to the grid: IMG visible, raf_kodu hidden, the
    // stok_durum caption set. Reads then match whatever the case of the field name.
    d.kaydet(QStringLiteral("grdSepetView"), &sahip, &g);
    EXPECT_TRUE(d.kolonGorunur(QStringLiteral("grdSepetView"), QStringLiteral("IMG")));
    EXPECT_FALSE(d.kolonGorunur(QStringLiteral("grdSepetView"), QStringLiteral("RAF_KODU")));
    EXPECT_EQ(d.kolonBasligi(QStringLiteral("grdSepetView"), QStringLiteral("stok_durum")), QStringLiteral("Merkez"));
    // Another grid's settings do not reach it.
    d.setKolonGorunur(QStringLiteral("grdAramaView"), QStringLiteral("raf_kodu"), true);
    // Settings are keyed by grid name, so a change for grdAramaView leaves this grid's raf_kodu
    // hidden.
    EXPECT_FALSE(g.kolonGorunur(QStringLiteral("raf_kodu")));
}

TEST(KolonDuzenleri, ForbiddenFieldsStayHiddenOnEveryGridWhateverTheLayoutSays) {
    ui::KolonDuzenleri d;
    QObject sahip;
    KayitliGrid once({QStringLiteral("stok_bakiye"), QStringLiteral("IMG")});
    d.kaydet(QStringLiteral("a"), &sahip, &once);
    // The forbidden list is matched without regard to case and is applied at once to grids already
    // registered, while other fields keep their state.
    d.setYetkiDisiAlanlar({QStringLiteral("STOK_BAKIYE")});
    EXPECT_FALSE(once.kolonGorunur(QStringLiteral("stok_bakiye")));
    EXPECT_TRUE(once.kolonGorunur(QStringLiteral("IMG")));
    // A later layout request to show a forbidden field is overridden.
    d.setKolonGorunur(QStringLiteral("a"), QStringLiteral("stok_bakiye"), true);
    EXPECT_FALSE(once.kolonGorunur(QStringLiteral("stok_bakiye")));

    // A grid registered later is hidden at once, also against a layout set before it came.
    d.setKolonGorunur(QStringLiteral("b"), QStringLiteral("Stok_Bakiye"), true);
    KayitliGrid sonra({QStringLiteral("stok_bakiye")});
    // The earlier request to show Stok_Bakiye on b loses to the forbidden list when b registers.
    d.kaydet(QStringLiteral("b"), &sahip, &sonra);
    EXPECT_FALSE(sonra.kolonGorunur(QStringLiteral("stok_bakiye")));
    EXPECT_TRUE(d.yetkiDisi(QStringLiteral("stok_BAKIYE")));
}

TEST(KolonDuzenleri, AGridWhoseOwnerIsGoneIsNoLongerReached) {
    ui::KolonDuzenleri d;
    auto sahip = std::make_unique<QObject>();
    auto g = std::make_unique<KayitliGrid>(QStringList{QStringLiteral("IMG")});
    d.kaydet(QStringLiteral("a"), sahip.get(), g.get());
    // Resetting the owner unregisters the name, as kayitli shows below. The grid object is freed
    // right after.
    sahip.reset();
    g.reset();
    // Neither setting nor reading touches the freed grid.
    d.setKolonGorunur(QStringLiteral("a"), QStringLiteral("IMG"), false);
    d.setYetkiDisiAlanlar({QStringLiteral("IMG")});
    EXPECT_FALSE(d.kayitli(QStringLiteral("a")));
    // A caption read for an unregistered name gives an empty string.
    EXPECT_EQ(d.kolonBasligi(QStringLiteral("a"), QStringLiteral("IMG")), QString());
}

}  // namespace
