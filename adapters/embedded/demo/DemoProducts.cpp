#include "DemoProducts.h"

#include "DemoNames.h"
#include "db/DbError.h"

#include <sqlite3.h>
#include <cmath>
#include <exception>
#include <thread>

namespace embedded::demo {

namespace {

using namespace names;

constexpr int kFamilyCount = int(std::size(kFamilies));
constexpr int kMakeCount = int(std::size(kVehicles));
constexpr int kModelsPerMake = 6;
constexpr int kBrandCount = int(std::size(kBrands));

const char* const kBrandPrefixes[] = {"RTS", "NVF", "TKR", "KRD", "ASY", "DMS", "FRT", "KYS",
                                      "OZR", "VLT", "ATL", "EMR", "SRV", "LNK", "PLR", "MRT"};
const char* const kDescriptions[] = {"OEM eşdeğeri",   "Orijinal kalite", "Ağır hizmet tipi",
                                     "Sessiz çalışma", "Uzun ömürlü",     "Set halinde"};
const char* const kOrigins[] = {"Menşei: Türkiye", "Menşei: Almanya", "Menşei: İtalya", "Menşei: Japonya"};
const char* const kNotes[] = {"Montajda yeni somun kullanılmalıdır.", "Çift taraflı değiştirilmesi önerilir.",
                              "Şasi numarası ile kontrol ediniz."};
const char* const kWarnings[] = {"Bu ürün sadece koli adedinde satılmaktadır.",
                                 "İade kabul edilmeyen üründür."};
const int kLineLimits[] = {0, 0, 5, 10};

double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// "ABC.0000123"
QByteArray productCode(int brand, int id) {
    QByteArray code(kBrandPrefixes[brand % int(std::size(kBrandPrefixes))]);
    code.append('.');
    const QByteArray digits = QByteArray::number(id);
    code.append(QByteArray(std::max<qsizetype>(0, 7 - digits.size()), '0')).append(digits);
    return code;
}

// Everything about one product, drawn once; the company and ERP sides each write their part.
struct ProductRecord {
    int id = 0;
    int family = 0;
    int brand = 0;
    int make = 0;
    int model = 0;
    int secondModel = -1;
    QByteArray code;
    QString vehicle;
    QString name;
    QString manufacturer;
    QString oem;
    QString shelf;
    bool previousCode = false;
    int description = -1;
    int origin = 0;
    int warranty = 1;
    int currency = 0;
    double listPrice = 0;  // in the product's currency
    double listTl = 0;
    int campaign = 0;
    double campaignRate = 0;
    int group = 0;
    bool picture = false;
    int note = -1;
    int warning = -1;
    int lineLimit = 0;
    int ageDays = 0;
    int priceChangedDaysBack = 0;  // 0: unchanged
    int points = 0;
    int pointValue = 0;
    int colour = 0;
    double depot[4] = {};
    const char* state[4] = {};
    int factoryDays = 0;  // 0: not at the factory
    double entered = 0;
    int erpShelf = 0;
    int info = -1;
};

class ProductSource final {
public:
    explicit ProductSource(DemoRandom r) : m_r(r) {}
    void next(int index, ProductRecord& p);

private:
    const char* stateFor(double balance, int minOrder) {
        if (balance > minOrder * 5)
            return "1VAR";
        if (balance > 0)
            return "2KRT";
        static const char* const empty[] = {"3YOL", "3ARA", "3MAL", "4SU", "5YOK", "5YOK"};
        return m_r.pick(empty);
    }

    DemoRandom m_r;
    // Equivalents: the equivalence group open per family and vehicle make.
    int m_groupOf[kFamilyCount][kMakeCount] = {};
    int m_groupSize[kFamilyCount][kMakeCount] = {};
    int m_lastGroup = 0;
};

void ProductSource::next(int index, ProductRecord& p) {
    DemoRandom& r = m_r;
    p.id = index + 1;
    p.family = int(r.below(kFamilyCount));
    const Family& fam = kFamilies[p.family];
    p.brand = int(r.below(kBrandCount));
    p.make = int(r.below(kMakeCount));
    p.model = int(r.below(kModelsPerMake));
    p.code = productCode(p.brand, p.id);
    p.vehicle = QString::fromLatin1(kVehicles[p.make].make) + QLatin1Char(' ') +
                QString::fromLatin1(kVehicles[p.make].models[p.model]);
    p.name = QString::fromUtf8(fam.namePattern) + QLatin1Char(' ') + p.vehicle;
    const int currencyRoll = r.range(1, 10);
    p.currency = currencyRoll <= 6 ? 0 : currencyRoll <= 8 ? 2 : 1;
    const double tl = r.money(fam.priceLo, fam.priceHi) * 40.0;  // the family ranges are in euro
    p.listPrice = p.currency == 0 ? tl : round2(tl / (p.currency == 1 ? kUsdRate : kEurRate));
    p.listTl = round2(p.listPrice * (p.currency == 1 ? kUsdRate : p.currency == 2 ? kEurRate : 1.0));
    for (int d = 0; d < 4; ++d) {
        p.depot[d] = r.range(1, 100) <= (d == 0 ? 60 : 45) ? double(fam.minOrder * r.range(1, 120)) : 0.0;
        p.state[d] = stateFor(p.depot[d], fam.minOrder);
    }
    p.group = 0;
    if (r.chance(0.35)) {
        int& g = m_groupOf[p.family][p.make];
        if (g == 0 || m_groupSize[p.family][p.make] >= 4) {
            g = ++m_lastGroup;
            m_groupSize[p.family][p.make] = 0;
        }
        ++m_groupSize[p.family][p.make];
        p.group = g;
    }
    const int campaignRoll = r.range(1, 100);
    p.campaign = campaignRoll <= 3 ? 1 : campaignRoll <= 6 ? 2 : 0;
    p.campaignRate = p.campaign == 2 ? double(r.range(2, 5) * 5) : 0.0;
    p.ageDays = r.range(0, 2000);
    p.priceChangedDaysBack = r.chance(0.1) ? r.range(1, 90) : 0;
    p.picture = r.chance(0.6);
    p.manufacturer = QString::fromLatin1(kBrandPrefixes[p.brand], 2) + QLatin1Char(' ') +
                     QString::number(r.range(1000, 9999));
    p.oem = QString::number(r.range(1000, 9999)) + QLatin1Char(' ') + QString::number(r.range(100, 999)) +
            QLatin1Char(' ') + QString::number(r.range(100, 999));
    if (r.chance(0.3))
        p.oem += QLatin1Char('\n') + QString::number(r.range(10000000, 99999999));
    p.previousCode = r.chance(0.03);
    p.description = r.chance(0.3) ? int(r.below(std::size(kDescriptions))) : -1;
    p.origin = int(r.below(std::size(kOrigins)));
    p.warranty = r.range(1, 3);
    p.shelf = QLatin1Char(char('A' + r.range(0, 7))) + QLatin1Char('-') + QString::number(r.range(1, 40)) +
              QLatin1Char('-') + QString::number(r.range(1, 6));
    p.note = r.chance(0.05) ? int(r.below(std::size(kNotes))) : -1;
    p.warning = r.chance(0.02) ? int(r.below(std::size(kWarnings))) : -1;
    p.lineLimit = r.pick(kLineLimits);
    p.points = r.range(0, 5);
    p.pointValue = r.range(0, 5);
    p.colour = r.chance(0.05) ? r.range(1, 3) : 0;
    p.secondModel = r.chance(0.3) ? (p.model + 1 + int(r.below(kModelsPerMake - 1))) % kModelsPerMake : -1;
    p.factoryDays = r.chance(0.2) ? r.range(2, 7) : 0;
    p.entered = p.depot[0] + p.depot[1] + double(fam.minOrder * r.range(0, 200));
    p.erpShelf = r.range(1, 40);
    p.info = r.chance(0.1) ? int(r.below(std::size(kDescriptions))) : -1;
}

class CompanySink final {
public:
    explicit CompanySink(Context& ctx)
        : m_ctx(ctx),
          m_product(ctx.insert(QStringLiteral("TB_STOKSABIT"),
                               {"STOK_ID",       "STOK_KODU",   "STOK_ADI",    "URETICI_KODU",
                                "ONCEKI_KOD",    "MARKA",       "GRUP_KODU",   "KOD_1",
                                "KOD_2",         "KOD_3",       "ARAC_MARKA",  "OEM_KODLARI",
                                "ACIKLAMA",      "ACIKLAMA1",   "ACIKLAMA2",   "OLCU_BR1",
                                "OLCU_BR2",      "BR1_PAYDA",   "BR2_PAYDA",   "SATIS_FIAT1",
                                "SATIS_FIAT2",   "ALIS_FIAT1",  "ONCEKI_FIAT", "FIAT_DEGISIM_TARIHI",
                                "DOV_TIPI",      "DOV_FIAT",    "KDV_ORANI",   "KAMPANYA",
                                "KMP_ACIKLAMA",  "KMP_ORAN",    "MUADILID",    "RESIM_VAR",
                                "RESIM_ADI",     "RAF_KODU",    "STOK_NOT",    "UYARI",
                                "ISKONTO_KISIT", "YENI",        "STOKPUAN",    "STOKPUANDEGER",
                                "RENK",          "ASGARI_STOK", "AZAMI_STOK",  "KAYIT_TARIHI"})),
          m_fits(ctx.insert(QStringLiteral("TB_STOKARAC"), {"STOK_ID", "ARAC_ID"})),
          m_stock(ctx.insert(QStringLiteral("TB_STOKBAKIYE"),
                             {"STOK_ID", "STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2", "STOK_BAKIYE3",
                              "STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "STOK_DURUM3", "GIRIS_MIK",
                              "CIKIS_MIK", "TSTOKDURUM", "TEDARIKCI_ACIKLAMA", "GUNCELLEME_ZAMANI"})) {
        for (int f = 0; f < kFamilyCount; ++f)
            m_level3.append(categoryCode3(f));
        for (int y = 1; y <= 3; ++y)
            m_warranty.append(QStringLiteral("Garanti: %1 yıl").arg(y));
    }

    void write(const ProductRecord& p) {
        const Family& fam = kFamilies[p.family];
        m_product.insert(
            {p.id,
             p.code,
             p.name,
             p.manufacturer,
             p.previousCode ? SqlValue(QStringLiteral("ESK.%1").arg(p.id, 6, 10, QLatin1Char('0')))
                            : SqlValue(),
             kBrands[p.brand],
             fam.mainCode,
             fam.mainCode,
             fam.subCode,
             m_level3[p.family],
             p.vehicle,
             p.oem,
             p.description < 0 ? SqlValue() : SqlValue(kDescriptions[p.description]),
             kOrigins[p.origin],
             m_warranty[p.warranty - 1],
             fam.unit,
             "KOLİ",
             fam.minOrder,
             fam.packSize,
             p.listTl,
             p.campaign == 1 ? round2(p.listTl * 0.85) : 0.0,
             round2(p.listTl * 0.55),
             p.priceChangedDaysBack ? SqlValue(round2(p.listTl * 0.92)) : SqlValue(),
             p.priceChangedDaysBack ? SqlValue(m_ctx.stamp(p.priceChangedDaysBack)) : SqlValue(),
             p.currency == 0 ? SqlValue() : SqlValue(p.currency),
             p.currency == 0 ? 0.0 : p.listPrice,
             20.0,
             p.campaign,
             p.campaign == 0   ? SqlValue()
             : p.campaign == 1 ? SqlValue("Net fiyat kampanyası")
                               : SqlValue(QStringLiteral("%%1 indirim").arg(p.campaignRate)),
             p.campaignRate,
             p.group,
             p.picture ? 1 : 0,
             p.picture ? SqlValue(QString::fromLatin1(p.code) + QStringLiteral(".png")) : SqlValue(),
             p.shelf,
             p.note < 0 ? SqlValue() : SqlValue(kNotes[p.note]),
             p.warning < 0 ? SqlValue() : SqlValue(kWarnings[p.warning]),
             p.lineLimit,
             p.ageDays <= 60 ? 1 : 0,
             double(p.points),
             p.pointValue * 0.5,
             p.colour,
             double(fam.minOrder * 5),
             double(fam.minOrder * 200),
             m_ctx.stamp(p.ageDays)});
        m_fits.insert({p.id, p.make * kModelsPerMake + p.model + 1});
        if (p.secondModel >= 0)
            m_fits.insert({p.id, p.make * kModelsPerMake + p.secondModel + 1});
        m_stock.insert(
            {p.id, p.depot[0], p.depot[1], p.depot[2], p.depot[3], p.state[0], p.state[1], p.state[2],
             p.state[3], p.entered, p.entered - p.depot[0] - p.depot[1], p.factoryDays ? 1 : 0,
             p.factoryDays
                 ? SqlValue(QStringLiteral("Fabrika stoğunda mevcut, %1 iş günü içinde temin edilir.")
                                .arg(p.factoryDays))
                 : SqlValue(),
             m_ctx.now});

        DemoProduct summary;
        summary.code = p.code;
        summary.listPrice = p.listPrice;
        summary.currency = p.currency;
        summary.family = p.family;
        summary.minOrder = fam.minOrder;
        summary.inStock = p.depot[0] > 0;
        m_ctx.products.push_back(std::move(summary));
    }

private:
    Context& m_ctx;
    BulkInsert m_product;
    BulkInsert m_fits;
    BulkInsert m_stock;
    QStringList m_level3;
    QStringList m_warranty;
};

class ErpSink final {
public:
    ErpSink(sqlite3* h, const Context& ctx)
        : m_ctx(ctx),
          m_card(h, QStringLiteral("TBLSTSABIT"),
                 {"STOK_KODU", "STOK_ADI", "URETICI_KODU", "GRUP_KODU", "KOD_1", "KOD_2", "KOD_3", "OLCU_BR1",
                  "OLCU_BR2", "PAYDA_1", "SATIS_FIAT1", "ALIS_FIAT1", "KDV_ORANI", "ASGARI_STOK",
                  "AZAMI_STOK", "KAYITTARIHI"},
                 ctx.now),
          m_extra(h, QStringLiteral("TBLSTSABITEK"), {"STOK_KODU", "KULL1S"}, ctx.now),
          m_info(h, QStringLiteral("TBLSTOKBIL"), {"STOK_KODU", "BILGI"}, ctx.now),
          m_balance(h, QStringLiteral("TBLSTOKPH"),
                    {"STOK_KODU", "DEPO_KODU", "TOP_GIRIS_MIK", "TOP_CIKIS_MIK"}, ctx.now) {
        for (int f = 0; f < kFamilyCount; ++f)
            m_level3.append(categoryCode3(f));
    }

    void write(const ProductRecord& p) {
        const Family& fam = kFamilies[p.family];
        m_card.insert({p.code, p.name, p.manufacturer, kBrands[p.brand], fam.mainCode, fam.subCode,
                       m_level3[p.family], fam.unit, "KOLİ", double(fam.packSize), p.listTl,
                       round2(p.listTl * 0.55), 20.0, double(fam.minOrder * 5), double(fam.minOrder * 200),
                       m_ctx.stamp(p.ageDays)});
        m_extra.insert({p.code, p.shelf.left(1) + QLatin1Char('-') + QString::number(p.erpShelf)});
        if (p.info >= 0) {
            m_info.insert({p.code, p.name + QStringLiteral(" uygulamasıdır. ") +
                                       QString::fromUtf8(kDescriptions[p.info]) + QLatin1Char('.')});
        }
        for (int d = 0; d < 4; ++d) {
            if (p.depot[d] > 0)
                m_balance.insert(
                    {p.code, d + 1, p.depot[d] + double(fam.minOrder * 10), double(fam.minOrder * 10)});
        }
    }

private:
    const Context& m_ctx;
    BulkInsert m_card;
    BulkInsert m_extra;
    BulkInsert m_info;
    BulkInsert m_balance;
    QStringList m_level3;
};

// The ERP half of the load, on its own connection to the ERP file.
void loadErpProducts(const Context& ctx, DemoRandom random) {
    sqlite3* h = nullptr;
    const QByteArray path = ctx.erpFile.toUtf8();
    if (sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("sqlite3_open_v2");
        sqlite3_close(h);
        throw db::DbError(msg, ctx.erpFile);
    }
    struct Closer {
        sqlite3* h;
        ~Closer() { sqlite3_close(h); }
    } closer{h};
    sqlite3_busy_timeout(h, 30000);
    exec(h, QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-131072; "
                           "PRAGMA temp_store=MEMORY;"));
    RawTransaction tx(h);
    DeferredIndexes indexes(h, {"TBLSTSABIT", "TBLSTSABITEK", "TBLSTOKBIL", "TBLSTOKPH"});
    {
        ErpSink sink(h, ctx);
        ProductSource source(random);
        ProductRecord p;
        for (int i = 0; i < ctx.options.products; ++i) {
            source.next(i, p);
            sink.write(p);
        }
    }
    indexes.restore();
    tx.commit();
}

}  // namespace

QString categoryCode3(int family) {
    int n = 1;
    for (int f = 0; f < family; ++f) {
        if (qstrcmp(names::kFamilies[f].subCode, names::kFamilies[family].subCode) == 0)
            ++n;
    }
    return QString::fromLatin1(names::kFamilies[family].subCode) +
           QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void loadProducts(Context& ctx) {
    const int total = ctx.options.products;
    const DemoRandom random = ctx.random(21);
    // Two threads only pay when SQLite keeps no global memory statistics: with them every
    // allocation of both threads takes one shared lock, and the pair runs slower than one
    // thread. The statistics are off when the program said so at start-up
    // (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0)); then the memory count stays 0.
    const bool parallel = sqlite3_memory_used() == 0;
    if (!parallel) {
        loadErpProducts(ctx, random);
    }
    std::exception_ptr erpFailure;
    std::thread erp;
    if (parallel) {
        erp = std::thread([&ctx, random, &erpFailure] {
            try {
                loadErpProducts(ctx, random);
            } catch (...) {
                erpFailure = std::current_exception();
            }
        });
    }
    try {
        // Deferred, so the transaction locks only the company file while the worker writes the
        // ERP file.
        RawTransaction tx(ctx.h, RawTransaction::Deferred);
        DeferredIndexes indexes(ctx.h, {"TB_STOKSABIT", "TB_STOKARAC", "TB_STOKBAKIYE"});
        {
            CompanySink sink(ctx);
            ProductSource source(random);
            ProductRecord p;
            const int step = std::max(100000, total / 10);
            for (int i = 0; i < total; ++i) {
                source.next(i, p);
                sink.write(p);
                if ((i + 1) % step == 0 && i + 1 < total)
                    ctx.report(QStringLiteral("  %1 / %2 ürün").arg(i + 1).arg(total));
            }
        }
        ctx.report(QStringLiteral("Ürün dizinleri oluşturuluyor..."));
        indexes.restore();
        tx.commit();
    } catch (...) {
        if (erp.joinable())
            erp.join();
        throw;
    }
    if (erp.joinable())
        erp.join();
    if (erpFailure)
        std::rethrow_exception(erpFailure);
}

}  // namespace embedded::demo
