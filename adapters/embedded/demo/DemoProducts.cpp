/*
 * Fills the company tables TB_STOKSABIT, TB_STOKARAC and TB_STOKBAKIYE, the ERP file's TBLSTSABIT,
 * TBLSTSABITEK, TBLSTOKBIL and TBLSTOKPH, and optionally a search index, all from the same
 * generated products. Each of the three jobs builds its own ProductSource from a copy of one
 * DemoRandom, so the jobs agree product by product without sharing records. loadProducts runs the
 * jobs one after another or on threads, depending on SQLite's memory statistics. Each database
 * load runs in one transaction, with its indexes deferred and restored before the commit; only the
 * company job appends to ctx.products.
 */
#include "DemoProducts.h"

#include "DemoFold.h"
#include "DemoProductSource.h"
#include "DemoSearchIndex.h"
#include "db/DbError.h"

#include <sqlite3.h>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace embedded::demo {

namespace {

using namespace names;
using namespace products;

// Record times by days before the reference day, made once per day: a million rows share a
// few thousand of them.
class Stamps final {
public:
    // Keeps a reference, so the context must outlive the cache.
    explicit Stamps(const Context& ctx) : m_ctx(ctx) {}
    // Grows the cache to cover daysBack and computes each day's stamp once; a null entry marks a
    // day not yet made. The returned reference lasts only until a call with a larger day grows the
    // vector.
    const QByteArray& operator()(int daysBack) {
        if (size_t(daysBack) >= m_days.size())
            m_days.resize(size_t(daysBack) + 1);
        QByteArray& s = m_days[size_t(daysBack)];
        if (s.isNull())
            s = m_ctx.stamp(daysBack);
        return s;
    }

private:
    const Context& m_ctx;
    std::vector<QByteArray> m_days;
};

// Level-3 category codes indexed by family. They are made once per sink because categoryCode3
// scans all earlier families on each call.
std::vector<QByteArray> level3Codes() {
    std::vector<QByteArray> codes;
    for (int f = 0; f < kFamilyCount; ++f)
        codes.push_back(categoryCode3(f).toUtf8());
    return codes;
}

class CompanySink final {
public:
    // The column lists fix the order of the values each write passes, so a column added or moved
    // must change in both places.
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
                              "CIKIS_MIK", "TSTOKDURUM", "TEDARIKCI_ACIKLAMA", "GUNCELLEME_ZAMANI"})),
          m_stamps(ctx),
          m_level3(level3Codes()) {
        // Indexed by warranty years minus one, for 1 to 3 years.
        for (int y = 1; y <= 3; ++y)
            m_warranty.push_back(QStringLiteral("Garanti: %1 yıl").arg(y).toUtf8());
        // Indexed by the working days themselves, 0 to 7; next only draws 2 to 7.
        for (int days = 0; days <= 7; ++days) {
            m_factory.push_back(QStringLiteral("Fabrika stoğunda mevcut, %1 iş günü içinde temin edilir.")
                                    .arg(days)
                                    .toUtf8());
        }
    }

    // Writes one product's row, its fitting vehicles and its stock row, then appends a summary of
    // the product to ctx.products.
    void write(const ProductRecord& p) {
        const Family& fam = kFamilies[p.family];
        // Sale price 2 is 85% of list under campaign 1, and the buying price is 55% of list. The
        // previous price (92%) and its change stamp appear only when the price changed, and the
        // currency type stays NULL for TL. For rate 15 the campaign text reads "%15 indirim",
        // since arg fills %1 and leaves the first percent sign.
        m_product.insert({p.id,
                          p.code,
                          p.name,
                          p.manufacturer,
                          p.previousCode ? SqlValue(previousProductCode(p.id)) : SqlValue(),
                          kBrands[p.brand],
                          fam.mainCode,
                          fam.mainCode,
                          fam.subCode,
                          m_level3[size_t(p.family)],
                          p.vehicle,
                          p.oem,
                          p.description < 0 ? SqlValue() : SqlValue(kDescriptions[p.description]),
                          kOrigins[p.origin],
                          m_warranty[size_t(p.warranty - 1)],
                          fam.unit,
                          "KOLİ",
                          fam.minOrder,
                          fam.packSize,
                          p.listTl,
                          p.campaign == 1 ? round2(p.listTl * 0.85) : 0.0,
                          round2(p.listTl * 0.55),
                          p.priceChangedDaysBack ? SqlValue(round2(p.listTl * 0.92)) : SqlValue(),
                          p.priceChangedDaysBack ? SqlValue(m_stamps(p.priceChangedDaysBack)) : SqlValue(),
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
                          p.picture ? SqlValue(QByteArray(p.code + ".png")) : SqlValue(),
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
                          m_stamps(p.ageDays)});
        // Vehicle ids are 1-based: make 2, model 3 gives 2*6+3+1 = 16.
        m_fits.insert({p.id, p.make * kModelsPerMake + p.model + 1});
        if (p.secondModel >= 0)
            m_fits.insert({p.id, p.make * kModelsPerMake + p.secondModel + 1});
        // The outgoing quantity is entered minus depots 0 and 1, the same pair next adds into
        // entered.
        m_stock.insert({p.id, p.depot[0], p.depot[1], p.depot[2], p.depot[3], p.state[0], p.state[1],
                        p.state[2], p.state[3], p.entered, p.entered - p.depot[0] - p.depot[1],
                        p.factoryDays ? 1 : 0,
                        p.factoryDays ? SqlValue(m_factory[size_t(p.factoryDays)]) : SqlValue(), m_ctx.now});

        DemoProduct summary;
        summary.code = p.code;
        summary.listPrice = p.listPrice;
        summary.currency = p.currency;
        summary.family = p.family;
        summary.minOrder = fam.minOrder;
        // Only depot 0's balance decides whether the summary counts as in stock.
        summary.inStock = p.depot[0] > 0;
        m_ctx.products.push_back(std::move(summary));
    }

private:
    Context& m_ctx;
    BulkInsert m_product;
    BulkInsert m_fits;
    BulkInsert m_stock;
    Stamps m_stamps;
    std::vector<QByteArray> m_level3;
    std::vector<QByteArray> m_warranty;
    std::vector<QByteArray> m_factory;  // by working days
};

class ErpSink final {
public:
    // Carries the same data as the company card under the ERP table's column names, with the pack
    // size as PAYDA_1.
    ErpSink(sqlite3* h, const Context& ctx)
        : m_card(h, QStringLiteral("TBLSTSABIT"),
                 {"STOK_KODU", "STOK_ADI", "URETICI_KODU", "GRUP_KODU", "KOD_1", "KOD_2", "KOD_3", "OLCU_BR1",
                  "OLCU_BR2", "PAYDA_1", "SATIS_FIAT1", "ALIS_FIAT1", "KDV_ORANI", "ASGARI_STOK",
                  "AZAMI_STOK", "KAYITTARIHI"},
                 ctx.now),
          m_extra(h, QStringLiteral("TBLSTSABITEK"), {"STOK_KODU", "KULL1S"}, ctx.now),
          m_info(h, QStringLiteral("TBLSTOKBIL"), {"STOK_KODU", "BILGI"}, ctx.now),
          m_balance(h, QStringLiteral("TBLSTOKPH"),
                    {"STOK_KODU", "DEPO_KODU", "TOP_GIRIS_MIK", "TOP_CIKIS_MIK"}, ctx.now),
          m_stamps(ctx),
          m_level3(level3Codes()) {}

    void write(const ProductRecord& p) {
        const Family& fam = kFamilies[p.family];
        m_card.insert({p.code, p.name, p.manufacturer, kBrands[p.brand], fam.mainCode, fam.subCode,
                       m_level3[size_t(p.family)], fam.unit, "KOLİ", double(fam.packSize), p.listTl,
                       round2(p.listTl * 0.55), 20.0, double(fam.minOrder * 5), double(fam.minOrder * 200),
                       m_stamps(p.ageDays)});
        // The ERP shelf is the aisle letter of the company shelf plus the ERP's own bay: "C-17-3"
        // with erpShelf 8 gives "C-8".
        m_extra.insert({p.code, QByteArray(p.shelf.left(1) + '-' + QByteArray::number(p.erpShelf))});
        if (p.info >= 0)
            m_info.insert({p.code, QByteArray(p.name + " uygulamasıdır. " + kDescriptions[p.info] + '.')});
        // Balance rows exist only for stocked depots, coded 1 to 4; in minus out equals the
        // depot's balance.
        for (int d = 0; d < 4; ++d) {
            if (p.depot[d] > 0)
                m_balance.insert(
                    {p.code, d + 1, p.depot[d] + double(fam.minOrder * 10), double(fam.minOrder * 10)});
        }
    }

private:
    BulkInsert m_card;
    BulkInsert m_extra;
    BulkInsert m_info;
    BulkInsert m_balance;
    Stamps m_stamps;
    std::vector<QByteArray> m_level3;
};

// The ERP half of the load, on its own connection to the ERP file.
void loadErpProducts(const Context& ctx, DemoRandom random) {
    sqlite3* h = nullptr;
    const QByteArray path = ctx.erpFile.toUtf8();
    // Opens read-write without the create flag, so the ERP file must already exist. A handle may
    // come back even on failure, and it then carries the error message.
    if (sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("sqlite3_open_v2");
        // sqlite3_close accepts a null handle as a no-op.
        sqlite3_close(h);
        throw db::DbError(msg, ctx.erpFile);
    }
    // Declared before the transaction and the index guard, so those are destroyed first and the
    // connection closes last, on return or throw.
    struct Closer {
        sqlite3* h;
        ~Closer() { sqlite3_close(h); }
    } closer{h};
    // Waits up to 30 seconds for a lock held by another connection before an operation fails.
    sqlite3_busy_timeout(h, 30000);
    // No rollback journal and no syncs. Writes are faster, but a crash mid-load can leave the file
    // damaged.
    exec(h, QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-131072; "
                           "PRAGMA temp_store=MEMORY;"));
    RawTransaction tx(h);
    DeferredIndexes indexes(h, {"TBLSTSABIT", "TBLSTSABITEK", "TBLSTOKBIL", "TBLSTOKPH"});
    {
        // The block ends the sink before the indexes are restored and the transaction commits.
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

// The products' search texts, for the index built beside the load.
void loadSearchTexts(const Context& ctx, DemoRandom random, SearchIndexBuilder& index) {
    // Draws the same products as the two loaders, from its own copy of the random source.
    ProductSource source(random);
    ProductRecord p;
    // Reused for every product, so their buffers need not be reallocated each time.
    std::string raw;
    std::string folded;
    for (int i = 0; i < ctx.options.products; ++i) {
        source.next(i, p);
        productSearchText(p, raw, folded);
        // Fed in id order; finish follows only after the last product.
        index.add(p.id, folded);
    }
    index.finish();
}

// Runs a job on a thread of its own; join() hands on what the job threw.
class Worker final {
public:
    // Starts the thread at once and moves the job into its lambda. An exception from the job is
    // caught and stored instead of ending the program.
    template <typename Job>
    explicit Worker(Job job)
        : m_thread([this, job = std::move(job)] {
              try {
                  job();
              } catch (...) {
                  m_failure = std::current_exception();
              }
          }) {}
    // Joins a thread that join() never waited for. An exception thrown past a Worker therefore
    // still waits for the job before its captures go away.
    ~Worker() {
        if (m_thread.joinable())
            m_thread.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Call at most once: it waits for the job, then rethrows the job's exception if it failed.
    void join() {
        m_thread.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::exception_ptr m_failure;
    std::thread m_thread;  // after m_failure, which the thread may set as soon as it starts
};

// The company half of the load, on the context's connection.
void loadCompanyProducts(Context& ctx, DemoRandom random) {
    const int total = ctx.options.products;
    // The search column is folded once per product; the program's own tr_fold takes a detour
    // through UTF-16 and QString that the load can do without.
    const FastFoldScope fold(ctx.h);
    // Deferred, so the transaction locks only the company file while the worker writes the
    // ERP file.
    RawTransaction tx(ctx.h, RawTransaction::Deferred);
    DeferredIndexes indexes(ctx.h, {"TB_STOKSABIT", "TB_STOKARAC", "TB_STOKBAKIYE"});
    {
        CompanySink sink(ctx);
        ProductSource source(random);
        ProductRecord p;
        // Reports at every step but never at the last product. 2,000,000 products give a step of
        // 200,000 and reports up to 1,800,000; 100,000 products or fewer give no report.
        const int step = std::max(100000, total / 10);
        for (int i = 0; i < total; ++i) {
            source.next(i, p);
            sink.write(p);
            if ((i + 1) % step == 0 && i + 1 < total)
                ctx.report(QStringLiteral("  %1 / %2 ürün").arg(i + 1).arg(total));
        }
    }
    ctx.report(QStringLiteral("Ürün dizinleri oluşturuluyor..."));
    // Every index build reads the whole product table, which is larger than the page cache;
    // mapped, those reads skip a copy each.
    exec(ctx.h, QStringLiteral("PRAGMA main.mmap_size=4294967296"));
    // The mapping is set only for the index builds and turned off again before the commit.
    indexes.restore();
    exec(ctx.h, QStringLiteral("PRAGMA main.mmap_size=0"));
    tx.commit();
}

}  // namespace

// Numbers the family among the families sharing its subCode, counting from 01 in table order. The
// third family with a given subCode gets that subCode followed by "03".
QString categoryCode3(int family) {
    int n = 1;
    for (int f = 0; f < family; ++f) {
        if (qstrcmp(names::kFamilies[f].subCode, names::kFamilies[family].subCode) == 0)
            ++n;
    }
    return QString::fromLatin1(names::kFamilies[family].subCode) +
           QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void loadProducts(Context& ctx, SearchIndexBuilder* searchIndex) {
    // One source for all three jobs; each job's copy gives the same sequence of products.
    const DemoRandom random = ctx.random(21);
    // Threads only pay when SQLite keeps no global memory statistics: with them every
    // allocation of every thread takes one shared lock, and the threads together run slower
    // than one. The statistics are off when the program said so at start-up
    // (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0)); then the memory count stays 0.
    if (sqlite3_memory_used() != 0) {
        // Without threads, the order is ERP, then search texts, then company.
        loadErpProducts(ctx, random);
        if (searchIndex)
            loadSearchTexts(ctx, random, *searchIndex);
        loadCompanyProducts(ctx, random);
        return;
    }
    // Three threads on a machine of two cores: whichever finishes first leaves its core to the
    // others, and the company side, the longest, never waits for a core alone.
    Worker erp([&ctx, random] { loadErpProducts(ctx, random); });
    std::optional<Worker> search;
    if (searchIndex)
        search.emplace([&ctx, random, searchIndex] { loadSearchTexts(ctx, random, *searchIndex); });
    loadCompanyProducts(ctx, random);
    // A failed ERP job rethrows here, and the search worker's destructor then waits for that
    // thread.
    erp.join();
    if (search)
        search->join();
}

}  // namespace embedded::demo
