/*
 * Fills the demo catalogue through the raw SQLite handle in Context. Master rows (brands,
 * categories, vehicles) go in first, then the products, which loadProducts writes while a
 * SearchIndexBuilder collects their search texts beside it. The triggers that copy new
 * TB_STOKSABIT rows into TB_STOKARAMA are dropped during that load and created again afterwards.
 * The index is rebuilt from the table when the builder could not install its own. The follow-up
 * rows (a priceless product, pictures, complement sets and OEM prices) read ctx.products, so they
 * run only after loadProducts.
 */
#include "DemoNames.h"
#include "DemoPicture.h"
#include "DemoProducts.h"
#include "DemoSearchIndex.h"
#include "DemoSupport.h"
#include "embedded/SqliteStatement.h"

#include <cmath>

namespace embedded::demo {

namespace {

using namespace names;

// std::round sends halves away from zero: 7.125 gives 712.5, then 713, then 7.13.
double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Both counts are taken from the table sizes, so a new entry in kFamilies or kVehicles adds its
// category or vehicle rows without other edits.
constexpr int kFamilyCount = int(std::size(kFamilies));
constexpr int kMakeCount = int(std::size(kVehicles));
// Every kVehicles entry must have at least this many models, because the loop below reads
// models[0..5] for each make.
constexpr int kModelsPerMake = 6;

// Writes one transaction's worth of reference rows: brands, a three-level category tree built from
// kFamilies, and the vehicle list.
void masters(Context& ctx) {
    BulkInsert brands = ctx.insert(QStringLiteral("TB_MARKA"), {"MARKA", "ACIKLAMA"});
    for (const char* b : kBrands)
        brands.insert({b, QString::fromUtf8(b) + QStringLiteral(" OTOMOTİV YEDEK PARÇA")});

    BulkInsert categories =
        ctx.insert(QStringLiteral("TB_KATEGORI"), {"SEVIYE", "KOD", "ACIKLAMA", "UST_KOD"});
    // Families share main and sub codes, so this list keeps each level-1 and level-2 code to a
    // single row, in first-seen order.
    QStringList seen;
    for (int f = 0; f < kFamilyCount; ++f) {
        const Family& fam = kFamilies[f];
        if (!seen.contains(QLatin1String(fam.mainCode))) {
            seen.append(QLatin1String(fam.mainCode));
            // nullptr binds SQL NULL, so a top-level category has no parent code.
            categories.insert({1, fam.mainCode, fam.mainName, nullptr});
        }
        if (!seen.contains(QLatin1String(fam.subCode))) {
            seen.append(QLatin1String(fam.subCode));
            categories.insert({2, fam.subCode, fam.subName, fam.mainCode});
        }
        // Each family adds its own level-3 row, coded by categoryCode3(f) and filed under the
        // family's sub code.
        categories.insert({3, categoryCode3(f), fam.groupName, fam.subCode});
    }

    BulkInsert vehicles = ctx.insert(QStringLiteral("TB_ARAC"), {"ARAC_ID", "ARAC_MARKA", "ARAC_MODEL"});
    for (int m = 0; m < kMakeCount; ++m) {
        for (int k = 0; k < kModelsPerMake; ++k) {
            // Ids run make by make: make 0 gets 1 to 6 and make 1 gets 7 to 12.
            vehicles.insert({m * kModelsPerMake + k + 1, kVehicles[m].make, kVehicles[m].models[k]});
        }
    }
}

// Picture documents for the first products that show a picture, drawn so the picture window
// has something to open; the rest of the catalogue only names its pictures.
void pictures(Context& ctx) {
    BulkInsert docs = ctx.insert(QStringLiteral("erp.TBLEVRAK"), {"KOD", "DOSYAADI", "BILGI"});
    static const quint32 colours[] = {0x2F5597, 0x9F0000, 0x2E7D32, 0x6A1B9A, 0xEF6C00};
    // At most 40 pictures, and one per product when the catalogue is smaller.
    const int count = std::min<int>(40, int(ctx.products.size()));
    for (int i = 0; i < count; ++i) {
        const DemoProduct& p = ctx.products[size_t(i)];
        Canvas c(240, 180);
        c.verticalGradient(0xFFFFFF, 0xD8D8D8);
        // The square's colour cycles with i % 5, so products 0 and 5 share a colour.
        c.rect(70, 40, 100, 100, colours[i % 5]);
        c.rect(100, 70, 40, 40, 0xFFFFFF);
        c.centredText(152, QString::fromUtf8(p.code), 2, 0x202020);
        // The PNG bytes are bound through SqlValue::blob so they are stored as a BLOB and not as
        // UTF-8 text.
        docs.insert({p.code, QString::fromUtf8(p.code) + QStringLiteral(".png"), SqlValue::blob(c.toPng())});
    }
}

// Takes its own DemoRandom, so its draws do not shift those of the other generators.
void complements(Context& ctx, DemoRandom r) {
    BulkInsert groups = ctx.insert(QStringLiteral("TB_TAMAMLAYICI_URUN"), {"TAMAMLAYICI_ID", "ACIKLAMA"});
    BulkInsert members =
        ctx.insert(QStringLiteral("TB_TAMAMLAYICI_URUNDETAY"), {"TAMAMLAYICI_ID", "STOK_KODU"});
    static const char* const kinds[] = {"Triger bakım seti", "Fren bakım seti", "Periyodik bakım seti",
                                        "Ön düzen seti", "Debriyaj değişim seti"};
    const int n = int(ctx.products.size());
    // One set per 40 products, kept between 1 and 5000: 3000 products give 75 sets, and 10
    // products give 1.
    const int count = std::clamp(n / 40, 1, 5000);
    for (int g = 1; g <= count; ++g) {
        groups.insert({g, QStringLiteral("%1 %2").arg(QString::fromUtf8(r.pick(kinds))).arg(g)});
        // Capping at n keeps a very small catalogue from taking more members than it has products.
        const int size = std::min(n, r.range(2, 4));
        // Members step 7 products apart from a random start, wrapping with % n: a start of 10
        // gives 10, 17 and 24.
        const int start = int(r.below(quint64(n)));
        for (int k = 0; k < size; ++k)
            members.insert({g, ctx.products[size_t((start + k * 7) % n)].code});
    }
}

// Writes OEM reference prices for the first 300 products at most.
void oemPrices(Context& ctx, DemoRandom r) {
    BulkInsert ins = ctx.insert(QStringLiteral("TB_OEMFIYAT"),
                                {"oem", "oem_kodu", "oem_adi", "oem_fiat", "OEM_BIRIM", "OEM_TARIH"});
    const int count = std::min<int>(300, int(ctx.products.size()));
    for (int i = 0; i < count; ++i) {
        const DemoProduct& p = ctx.products[size_t(i)];
        const Family& fam = kFamilies[p.family];
        // The OEM price is the list price converted by ctx.rate and then multiplied by 2.4: a list
        // price of 10 at rate 1 gives 24.00. The date falls within the last 120 days.
        ins.insert({r.pick(kVehicles).make,
                    QStringLiteral("%1 %2 %3")
                        .arg(r.range(1000, 9999))
                        .arg(r.range(100, 999))
                        .arg(r.range(100, 999)),
                    fam.namePattern, round2(p.listPrice * ctx.rate(p.currency) * 2.4), "TL",
                    Context::day(ctx.today.addDays(-r.range(0, 120)))});
    }
}

// One product without a list price, as catalogues carry products whose price is asked by
// telephone (the add-to-basket flow refuses them): the first one without a campaign from the
// middle of the catalogue on.
void pricelessProduct(Context& ctx) {
    const int n = int(ctx.products.size());
    // With fewer than two products nothing is changed and ctx.pricelessProduct keeps its earlier
    // value.
    if (n < 2)
        return;
    SqliteStatement find(ctx.h,
                         QStringLiteral("SELECT STOK_ID, STOK_KODU FROM TB_STOKSABIT WHERE STOK_ID > ?1 "
                                        "AND KAMPANYA = 0 ORDER BY STOK_ID LIMIT 1"));
    // With 3000 products this takes the first product with STOK_ID above 1500 that has no
    // campaign.
    find.bindInt(1, n / 2);
    // If no row matches, neither file is changed.
    if (!find.step())
        return;
    const qint64 id = find.integer(0);
    const QString code = find.text(1);
    SqliteStatement company(ctx.h,
                            QStringLiteral("UPDATE TB_STOKSABIT SET SATIS_FIAT1 = 0, SATIS_FIAT2 = 0, "
                                           "DOV_FIAT = 0, ONCEKI_FIAT = NULL, FIAT_DEGISIM_TARIHI = NULL "
                                           "WHERE STOK_ID = ?1"));
    company.bindInt(1, id);
    company.step();
    SqliteStatement erp(ctx.h,
                        QStringLiteral("UPDATE erp.TBLSTSABIT SET SATIS_FIAT1 = 0 WHERE STOK_KODU = ?1"));
    erp.bind(1, code);
    erp.step();
    // Stored as a zero-based product index (id - 1). directInvoice in DemoErp compares this value
    // with its drawn indexes.
    ctx.pricelessProduct = int(id - 1);
}

}  // namespace

void generateCatalogue(Context& ctx) {
    const int total = ctx.options.products;
    ctx.report(QStringLiteral("Katalog yazılıyor: %1 ürün...").arg(total));
    ctx.products.reserve(size_t(total));
    {
        // The master rows are committed before the product load begins.
        RawTransaction tx(ctx.h);
        masters(ctx);
        tx.commit();
    }
    // The search index is built beside the load and written into the file afterwards; the
    // trigger that keeps it up to date row by row would cost several times more.
    const QStringList triggers = texts(
        ctx.h, QStringLiteral(
                   "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'TB_STOKSABIT' "
                   "AND sql LIKE '%AFTER INSERT%TB_STOKARAMA%' ORDER BY name"));
    // The i + 1 bound skips a trailing entry that has no pair.
    for (int i = 0; i + 1 < triggers.size(); i += 2)
        exec(ctx.h, QStringLiteral("DROP TRIGGER \"%1\"").arg(triggers[i]));
    bool indexed = false;
    {
        // The builder is scoped so it is destroyed before the next transaction opens.
        SearchIndexBuilder searchIndex(ctx.h, total);
        loadProducts(ctx, &searchIndex);
        ctx.report(QStringLiteral("Arama dizini oluşturuluyor..."));
        indexed = searchIndex.install(ctx.companyFile);
    }
    {
        RawTransaction tx(ctx.h);
        if (!indexed) {
            // The texts built beside the load were not the table's: slower, but right.
            ctx.report(QStringLiteral("Arama dizini ürün tablosundan yeniden oluşturuluyor..."));
            // The full-text 'rebuild' command re-reads the content table. It is slower than
            // installing the side-built index, but it matches the rows.
            exec(ctx.h, QStringLiteral("INSERT INTO TB_STOKARAMA(TB_STOKARAMA) VALUES('rebuild')"));
        }
        // The saved CREATE TRIGGER statements run only after the index is complete, so later
        // inserts keep it current.
        for (int i = 0; i + 1 < triggers.size(); i += 2)
            exec(ctx.h, triggers[i + 1]);
        // This runs before the ERP step, because directInvoice later skips the product index
        // stored here.
        pricelessProduct(ctx);
        pictures(ctx);
        complements(ctx, ctx.random(22));
        oemPrices(ctx, ctx.random(23));
        tx.commit();
    }
}

}  // namespace embedded::demo
