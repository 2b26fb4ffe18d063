#include "DemoNames.h"
#include "DemoSupport.h"
#include "embedded/SqliteStatement.h"

#include <QSet>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace embedded::demo {

namespace {

double round2(double v) {
    return kurus(v);
}

// Quantities are whole multiples of the product's minimum order quantity.
double quantityFor(const DemoProduct& p, DemoRandom& r) {
    return double(p.minOrder * r.range(1, 6));
}

int pickProduct(const Context& ctx, DemoRandom& r) {
    return int(r.below(quint64(ctx.products.size())));
}

QString orderState(int ageDays, DemoRandom& r) {
    const int roll = r.range(1, 100);
    if (ageDays <= 7)
        return roll <= 60 ? QStringLiteral("H") : roll <= 90 ? QStringLiteral("E") : QStringLiteral("X");
    if (roll <= 85)
        return QStringLiteral("E");
    if (roll <= 93)
        return QStringLiteral("S");
    if (roll <= 97)
        return QStringLiteral("X");
    return QStringLiteral("H");
}

void shippingTypes(Context& ctx) {
    BulkInsert ins = ctx.insert(
        QStringLiteral("TB_SEVKTIPI"),
        {QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY"),
         QStringLiteral("SIRA"), QStringLiteral("CARI_KOD"), QStringLiteral("PLASIYERE_OZEL")});
    // The shipping dialog does not accept its first row: SIRA 0 is the "no choice" row.
    ins.insert({"SEÇİNİZ", "Lütfen sevk şeklini seçiniz", "", 0, nullptr, 0});
    ins.insert({"ARAS", "ARAS KARGO", "Alıcı ödemeli kargo", 1, nullptr, 0});
    ins.insert({"YURTICI", "YURTİÇİ KARGO", "Alıcı ödemeli kargo", 2, nullptr, 0});
    ins.insert({"MNG", "MNG KARGO", "Anlaşmalı kargo", 3, nullptr, 0});
    ins.insert({"SERVIS", "KENDİ ARACIMIZ", "Şehir içi dağıtım", 4, nullptr, 0});
    ins.insert({"GELAL", "GEL AL", "Müşteri depodan teslim alır", 5, nullptr, 0});
    ins.insert({"PLSELDEN", "PLASİYER ELDEN TESLİM", "Plasiyer ziyaretinde teslim", 6, nullptr, 1});
    ins.insert({"AMBAR", "ANKARA AMBARI", "Ambar teslim", 7, customerCode(1), 0});
}

struct BasketProduct {
    QString code;
    int minOrder = 1;
};

// The first priced product a statement lists that the basket does not hold yet.
std::optional<BasketProduct> firstNew(const Context& ctx, const QString& sql, QStringList& taken) {
    SqliteStatement st(ctx.h, sql);
    while (st.step()) {
        const QString code = st.text(0);
        if (taken.contains(code))
            continue;
        taken << code;
        return BasketProduct{code, int(st.integer(1))};
    }
    return std::nullopt;
}

// The first demo customer's basket shows what the basket page tells apart: lines of his
// representative (terminal 1), among them an extra discount and a note, and one line of his own;
// one line unticked; a campaign product and a product with equivalents.
void firstCustomerBasket(Context& ctx, BulkInsert& ins) {
    const DemoCustomer& cust = ctx.customers.front();
    const QString rep = cust.repCode;
    QStringList taken;
    // Walked in id order, which finds them among the first products: through an index SQLite
    // would gather and sort every campaign or grouped product of the catalogue first.
    const QString priced =
        QStringLiteral("SELECT STOK_KODU, BR1_PAYDA FROM TB_STOKSABIT NOT INDEXED WHERE SATIS_FIAT1 > 0 AND ");
    const auto campaign = firstNew(ctx, priced + QStringLiteral("KAMPANYA > 0 ORDER BY STOK_ID"), taken);
    const auto equivalent = firstNew(
        ctx,
        priced +
            QStringLiteral("KAMPANYA = 0 AND MUADILID > 0 AND EXISTS (SELECT 1 FROM TB_STOKSABIT m "
                           "WHERE m.MUADILID = TB_STOKSABIT.MUADILID AND m.STOK_ID <> TB_STOKSABIT.STOK_ID) "
                           "ORDER BY STOK_ID"),
        taken);
    const QString plain = priced + QStringLiteral("KAMPANYA = 0 AND MUADILID = 0 ORDER BY STOK_ID");
    const auto urgent = firstNew(ctx, plain, taken);
    const auto own = firstNew(ctx, plain, taken);
    const auto later = firstNew(ctx, plain, taken);

    struct Line {
        const std::optional<BasketProduct>& product;
        int packs;
        bool byRep;
        double cepIsk;
        const char* note;
        bool ticked;
        int minuteOfDay;
    };
    const Line lines[] = {
        {campaign, 2, true, 0, nullptr, true, 9 * 60 + 5},
        {equivalent, 1, true, 3, nullptr, true, 9 * 60 + 12},
        {urgent, 3, true, 0, "Acil lazım", true, 9 * 60 + 20},
        {own, 1, false, 0, nullptr, true, 11 * 60 + 40},
        {later, 2, true, 0, "Gelecek hafta", false, 14 * 60 + 2},
    };
    for (const Line& l : lines) {
        if (!l.product)
            continue;
        ins.insert({cust.code, l.product->code, double(l.product->minOrder * l.packs), l.byRep ? "E" : "H",
                    l.byRep ? rep : QString(), 1, l.cepIsk, l.byRep ? rep : cust.code,
                    l.note ? SqlValue(l.note) : SqlValue(), 0.0, l.ticked ? 1 : 0,
                    ctx.stamp(1, l.minuteOfDay * 60)});
    }
}

void baskets(Context& ctx, DemoRandom r) {
    BulkInsert ins = ctx.insert(
        QStringLiteral("TB_SEPET"),
        {QStringLiteral("CARI_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("MIKTAR"),
         QStringLiteral("PLASIYERMI"), QStringLiteral("PLASIYER_KODU"), QStringLiteral("TERMINAL_NO"),
         QStringLiteral("CEP_ISK"), QStringLiteral("KAYIT_ID"), QStringLiteral("SP_NOT"),
         QStringLiteral("OZELFIYAT"), QStringLiteral("SP_ONAY"), QStringLiteral("KAYIT_ZAMANI")});
    static const char* const notes[] = {"Acil lazım", "Sağ taraf", "Kutusu hasarsız olsun", "Kampanyadan",
                                        "Müşteri aracı serviste"};
    // The first demo customer always has a basket to send; the forced-change one starts empty.
    firstCustomerBasket(ctx, ins);
    for (int c = 2; c < int(ctx.customers.size()); ++c) {
        if (!r.chance(0.4))
            continue;
        const DemoCustomer& cust = ctx.customers[size_t(c)];
        const int lines = r.range(1, 8);
        for (int i = 0; i < lines; ++i) {
            int k = pickProduct(ctx, r);
            // A product without a price cannot be put into a basket.
            if (k == ctx.pricelessProduct)
                k = (k + 1) % int(ctx.products.size());
            const DemoProduct& p = ctx.products[size_t(k)];
            const bool byRep = r.chance(0.35);
            const int terminal = byRep ? 1 : r.range(1, 3);
            ins.insert({cust.code, p.code, quantityFor(p, r), byRep ? "E" : "H",
                        byRep ? cust.repCode : QString(), terminal,
                        byRep && r.chance(0.3) ? double(r.range(1, 5)) : 0.0,
                        byRep ? cust.repCode : cust.code,
                        r.chance(0.15) ? QString::fromUtf8(r.pick(notes)) : QString(),
                        byRep && r.chance(0.1) ? round2(p.listPrice * ctx.rate(p.currency) * 0.8) : 0.0,
                        r.chance(0.85) ? 1 : 0, ctx.stamp(r.range(0, 10), r.range(8 * 3600, 18 * 3600))});
        }
    }
}

// Margin grades of the approval list, by the order's margin in percent of its net:
// >30 A, >25 B, >20 C, >15 D, >10 E, >5 F, >0 G, else H. Each grade's queue orders aim at the
// middle of its band, so kuruş roundings cannot move an order into the next one.
double gradeMargin(char grade) {
    static const double kMiddle[] = {38.0, 27.5, 22.5, 17.5, 12.5, 7.5, 2.5, -6.0};  // A ... H
    return kMiddle[grade - 'A'];
}

// What sales support finds when it opens the approval list: the last days' orders waiting on
// both branches with margins in every grade (reached through the line discount ISK4, as a
// representative would give it), a few locked ones, some already approved by accounting, one
// note of the column's full 250 characters and one order with a shipping charge; and today's
// finished work: two orders transferred today and one whose transfer failed. Every customer
// and product here has its ERP card, so each order can be transferred.
void approvalQueue(Context& ctx, DemoRandom r, BulkInsert& head, BulkInsert& line) {
    struct Slot {
        char state;
        char grade;
        int branch;
        bool accounted;  // MUHASEBE_ONAY 'E'
        const char* lockReason;
        bool longNote;
        bool shipping;
    };
    static const Slot kSlots[] = {
        {'H', 'A', 0, true, nullptr, false, false},
        {'H', 'B', 1, false, nullptr, false, false},
        {'H', 'C', 0, false, nullptr, true, false},
        {'H', 'D', 1, true, nullptr, false, true},
        {'H', 'E', 0, false, "Ödeme bekleniyor", false, false},
        {'H', 'F', 1, true, nullptr, false, false},
        {'H', 'G', 0, false, nullptr, false, false},
        {'H', 'H', 1, false, "Fiyat onayı bekleniyor", false, false},
        {'H', 'H', 0, true, nullptr, false, false},
        {'H', 'G', 1, false, nullptr, false, false},
        {'H', 'F', 0, false, nullptr, false, false},
        {'H', 'E', 1, true, nullptr, false, false},
        {'H', 'D', 0, false, nullptr, false, false},
        {'H', 'C', 1, false, "Müşteri ile görüşülecek", false, false},
        {'H', 'B', 0, true, nullptr, false, false},
        {'H', 'A', 1, false, nullptr, false, false},
        {'E', 'A', 0, true, nullptr, false, false},
        {'E', 'B', 1, true, nullptr, false, false},
        {'X', 'C', 0, true, nullptr, false, false},
    };
    static const char kLongNote[] =
        "Müşteri siparişin tamamının tek seferde sevk edilmesini istiyor; eksik kalem olursa parçalı "
        "gönderim yapılmasın, önce telefonla bilgi verilsin. Teslimat hafta içi 09:00-17:00 arası "
        "yapılmalı, cumartesi kapalı. Fatura kopyası e-postayla da gönderilsin";
    static const char* const notes[] = {"", "", "Öğleden önce teslim", "Kargo ile gönderilsin",
                                        "Acil sipariş"};
    static const char* const shipping[] = {"ARAS", "YURTICI", "MNG", "SERVIS", "GELAL"};
    static const int kTerms[] = {30, 60, 90};
    // Branch 1 ships from the Ankara warehouse (TB_SUBELER).
    static const int kWarehouse[] = {1, 3};

    // The first three customers keep the orders and risk their own demo stories rely on.
    std::vector<int> customers;
    for (int c = 3; c < int(ctx.customers.size()); ++c)
        customers.push_back(c);
    if (customers.empty())
        customers = {0, 2};

    const int count = int(std::size(kSlots));
    for (int slot = 0; slot < count; ++slot) {
        const Slot& s = kSlots[slot];
        const bool waiting = s.state == 'H';
        DemoOrder o;
        o.number = 1000 + int(ctx.orders.size()) + 1;
        o.customer = customers[size_t(slot) % customers.size()];
        o.state = QString(QLatin1Char(s.state));
        // The queue fills over the last four days; today's finished work is from this morning.
        o.date = ctx.today.addDays(waiting ? -(3 - slot * 4 / 16) : 0);
        const int second =
            waiting ? (8 * 60 + 30 + (slot % 4) * 120 + r.range(0, 90)) * 60 : (8 * 60 + r.range(0, 60)) * 60;
        const DemoCustomer& cust = ctx.customers[size_t(o.customer)];
        const bool byRep = slot % 2 == 0;
        const QString writer = byRep ? cust.repCode : cust.code;
        const int depot = kWarehouse[s.branch];

        // Net over list price that gives the grade's margin, with purchase prices at 55 % of list.
        const double factor = 0.55 / (1.0 - gradeMargin(s.grade) / 100.0);
        DocumentTotals totals;
        QList<int> used;
        const int lines = r.range(2, 5);
        for (int i = 0; i < lines; ++i) {
            // Products of some value, so that kuruş roundings do not blur the margin.
            int k = pickProduct(ctx, r);
            for (int tries = 0; tries < 50; ++tries) {
                const DemoProduct& p = ctx.products[size_t(k)];
                if (k != ctx.pricelessProduct && !used.contains(k) &&
                    p.listPrice * ctx.rate(p.currency) >= 20)
                    break;
                k = pickProduct(ctx, r);
            }
            if (k == ctx.pricelessProduct)
                k = (k + 1) % int(ctx.products.size());
            used << k;
            const DemoProduct& p = ctx.products[size_t(k)];
            DemoOrderLine l;
            l.product = k;
            l.quantity = quantityFor(p, r);
            const double list = round2(p.listPrice * ctx.rate(p.currency));
            const double isk1 = 10.0;
            double isk2 = r.chance(0.3) ? 5.0 : 0.0;
            double isk4 = 100.0 * (1.0 - factor / ((1 - isk1 / 100) * (1 - isk2 / 100)));
            if (isk4 < 0.5) {
                isk2 = 0;
                isk4 = 100.0 * (1.0 - factor / (1 - isk1 / 100));
            }
            isk4 = round2(isk4);
            l.netPrice = round2(list * (1 - isk1 / 100) * (1 - isk2 / 100) * (1 - isk4 / 100));
            totals.add(list, l.netPrice, l.quantity, p.vatRate);
            line.insert({o.number, i + 1, cust.code, p.code, l.quantity, list, list, l.netPrice, 0.0, 0.0,
                         isk1, isk2, isk4, double(p.vatRate), depot, p.inStock ? "1VAR" : "5YOK", writer,
                         writer});
            o.lines.push_back(l);
        }

        const bool transferred = s.state == 'E';
        if (transferred)
            o.erpNumber = erpNumber('A', ++ctx.lastErpOrder);
        const QByteArray done = ctx.stamp(ctx.today, second + 3600);
        head.insert({o.number,
                     cust.code,
                     cust.code,
                     ctx.stamp(o.date, second),
                     byRep ? "E" : "H",
                     byRep ? cust.repCode : QString(),
                     byRep ? 1 : r.range(1, 3),
                     writer,
                     writer,
                     QStringLiteral("K%1").arg(r.range(1, 3)),
                     s.longNote ? QString::fromUtf8(kLongNote) : QString::fromUtf8(r.pick(notes)),
                     transferred ? QStringLiteral("Siparişiniz sevkiyata hazırlanıyor.") : QString(),
                     s.accounted ? "E" : "H",
                     o.state,
                     s.accounted ? QStringLiteral("DESTEK") : QString(),
                     waiting ? SqlValue() : SqlValue(done),
                     waiting ? nullptr : "DESTEK",
                     transferred ? "E" : "H",
                     o.erpNumber.isEmpty() ? SqlValue() : SqlValue(o.erpNumber),
                     s.state == 'X' ? SqlValue("Netsis Uyari Mesajı: Cari kilitli") : SqlValue(),
                     s.lockReason ? "E" : "H",
                     s.lockReason ? "1234" : "",
                     s.lockReason ? SqlValue(s.lockReason) : SqlValue(),
                     s.lockReason ? SqlValue("DESTEK") : SqlValue(),
                     s.shipping ? 1 : 0,
                     s.shipping ? 185.0 : 0.0,
                     totals.gross(),
                     totals.discount(),
                     totals.vat(),
                     totals.total(),
                     r.pick(kTerms),
                     0.0,
                     0.0,
                     s.branch,
                     depot,
                     r.chance(0.7) ? "BVAR" : "BYOK",
                     r.pick(shipping)});
        ctx.orders.push_back(std::move(o));
    }
}

// A priced product for the first customer's tracking order: stocked in the main warehouse alone
// or in none (the ERP's balance view adds every warehouse up, the company's STOK_BAKIYE is the
// main warehouse's), sold by the piece, and not among the products his other orders and his
// basket hold, so the merge lists show it on this order only; `index` is -1 when the catalogue
// has none left. The walk goes in id order (the cross join keeps the products the outer loop)
// and stops at the first fit, even in a large catalogue.
struct TrackingProduct {
    int index = -1;
    QString state;  // STOK_DURUM
};

TrackingProduct trackingProduct(const Context& ctx, bool stocked, QSet<QByteArray>& taken) {
    SqliteStatement st(ctx.h, QStringLiteral("SELECT p.STOK_ID, b.STOK_DURUM FROM TB_STOKSABIT p NOT INDEXED "
                                             "CROSS JOIN TB_STOKBAKIYE b ON b.STOK_ID = p.STOK_ID "
                                             "WHERE p.SATIS_FIAT1 > 0 AND p.KAMPANYA = 0 AND p.BR1_PAYDA = 1 "
                                             "AND b.STOK_BAKIYE1 = 0 AND b.STOK_BAKIYE2 = 0 "
                                             "AND b.STOK_BAKIYE3 = 0 AND (b.STOK_BAKIYE > 0) = ? "
                                             "ORDER BY p.STOK_ID"));
    st.bindInt(1, stocked ? 1 : 0);
    while (st.step()) {
        const int k = int(st.integer(0)) - 1;
        if (k < 0 || k >= int(ctx.products.size()) || taken.contains(ctx.products[size_t(k)].code))
            continue;
        taken.insert(ctx.products[size_t(k)].code);
        return {k, st.text(1)};
    }
    return {};
}

// Gives a product of the main warehouse alone a known balance, the same in the company's stock
// table and in the ERP's balances; returns its stock state.
QString setMainStock(Context& ctx, int k, double stock) {
    DemoProduct& p = ctx.products[size_t(k)];
    // The states as the catalogue gives them (DemoProductSource's stateFor).
    const QString state = stock > p.minOrder * 5 ? QStringLiteral("1VAR") : QStringLiteral("2KRT");
    SqliteStatement company(ctx.h,
                            QStringLiteral("UPDATE TB_STOKBAKIYE SET STOK_BAKIYE = ?1, STOK_DURUM = ?2, "
                                           "GIRIS_MIK = MAX(GIRIS_MIK, ?1), "
                                           "CIKIS_MIK = MAX(GIRIS_MIK, ?1) - ?1 WHERE STOK_ID = ?3"));
    company.bind(1, stock);
    company.bind(2, state);
    company.bindInt(3, k + 1);
    company.step();
    // As the catalogue load writes them: ten packs out, the balance plus ten in.
    SqliteStatement erp(ctx.h, QStringLiteral("INSERT OR REPLACE INTO erp.TBLSTOKPH "
                                              "(STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK) "
                                              "VALUES (?, 1, ?, ?)"));
    erp.bind(1, QString::fromUtf8(p.code));
    erp.bind(2, stock + p.minOrder * 10.0);
    erp.bind(3, p.minOrder * 10.0);
    erp.step();
    p.inStock = true;
    return state;
}

// The first demo customer's order that the tracking pages and the waybill merge work on: sent
// some days ago and transferred, still open in the ERP. One line asks for more than the stock
// (the merge delivers what there is), one for less, one is partly delivered and carries both a
// ship and a cancel request, and one product has no stock at all. Its lines' products have the
// stocks set here; nothing is drawn from the order stream, so the random orders stay as they were.
void trackingOrder(Context& ctx, BulkInsert& head, BulkInsert& line) {
    struct Plan {
        bool stocked;
        double stock;
        double quantity;
        double shipped;
        const char* requests;
    };
    static const Plan kPlans[] = {
        {true, 4, 10, 0, "S"},
        {true, 8, 3, 0, ""},
        {true, 12, 6, 2, "SI"},
        {false, 0, 2, 0, "I"},
    };
    const DemoCustomer& cust = ctx.customers.front();
    QSet<QByteArray> taken;
    for (const DemoOrder& o : ctx.orders) {
        if (o.customer == 0) {
            for (const DemoOrderLine& l : o.lines)
                taken.insert(ctx.products[size_t(l.product)].code);
        }
    }
    {
        SqliteStatement basket(ctx.h, QStringLiteral("SELECT STOK_KODU FROM TB_SEPET WHERE CARI_KODU = ?"));
        basket.bind(1, cust.code);
        while (basket.step())
            taken.insert(basket.text(0).toUtf8());
    }

    DemoOrder o;
    o.number = 1000 + int(ctx.orders.size()) + 1;
    o.customer = 0;
    o.date = ctx.today.addDays(-5);
    o.state = QStringLiteral("E");
    o.tracking = true;
    DocumentTotals totals;
    for (const Plan& plan : kPlans) {
        const TrackingProduct found = trackingProduct(ctx, plan.stocked, taken);
        const int k = found.index;
        if (k < 0)
            continue;
        const QString state = plan.stocked ? setMainStock(ctx, k, plan.stock) : found.state;
        const DemoProduct& p = ctx.products[size_t(k)];
        DemoOrderLine l;
        l.product = k;
        l.quantity = plan.quantity;
        l.shipped = plan.shipped;
        l.requests = plan.requests;
        const double list = round2(p.listPrice * ctx.rate(p.currency));
        l.netPrice = round2(list * 0.9);
        totals.add(list, l.netPrice, l.quantity, p.vatRate);
        line.insert({o.number, int(o.lines.size()) + 1, cust.code, p.code, l.quantity, list, list, l.netPrice,
                     0.0, 0.0, 10.0, 0.0, 0.0, double(p.vatRate), 1, state, cust.code, cust.code});
        o.lines.push_back(l);
    }
    if (o.lines.empty())
        return;
    o.erpNumber = erpNumber('A', ++ctx.lastErpOrder);
    head.insert({o.number,
                 cust.code,
                 cust.code,
                 ctx.stamp(o.date, 10 * 3600 + 25 * 60),
                 "H",
                 QString(),
                 1,
                 cust.code,
                 cust.code,
                 QStringLiteral("K1"),
                 QStringLiteral("Eksik ürünler sonra gelsin"),
                 QStringLiteral("Siparişiniz sevkiyata hazırlanıyor."),
                 "E",
                 o.state,
                 QStringLiteral("DESTEK"),
                 SqlValue(ctx.stamp(o.date.addDays(1))),
                 "DESTEK",
                 "E",
                 SqlValue(o.erpNumber),
                 SqlValue(),
                 "H",
                 "",
                 QString(),
                 QString(),
                 0,
                 0.0,
                 totals.gross(),
                 totals.discount(),
                 totals.vat(),
                 totals.total(),
                 30,
                 0.0,
                 0.0,
                 0,
                 1,
                 "BVAR",
                 "ARAS"});
    ctx.orders.push_back(std::move(o));
}

void orders(Context& ctx, DemoRandom r) {
    BulkInsert head = ctx.insert(
        QStringLiteral("TB_SIPARIS"),
        {QStringLiteral("SIPARIS_NO"),    QStringLiteral("CARI_KODU"),      QStringLiteral("KAYIT_CARIKODU"),
         QStringLiteral("TARIH"),         QStringLiteral("PLASIYERMI"),     QStringLiteral("PLASIYER_KODU"),
         QStringLiteral("TERMINAL_NO"),   QStringLiteral("KAYIT_ID"),       QStringLiteral("GONDEREN_ID"),
         QStringLiteral("KOSUL_KODU"),    QStringLiteral("SIPARIS_NOT"),    QStringLiteral("SIPARIS_YANIT"),
         QStringLiteral("MUHASEBE_ONAY"), QStringLiteral("ONAYLANMIS"),     QStringLiteral("ONAYLAYAN"),
         QStringLiteral("ONAY_TARIH"),    QStringLiteral("AKTARAN"),        QStringLiteral("ENTEGRE"),
         QStringLiteral("ENTEGRE_NO"),    QStringLiteral("HATAACK"),        QStringLiteral("KILITLI"),
         QStringLiteral("KILIT_SIFRE"),   QStringLiteral("KILIT_ACIKLAMA"), QStringLiteral("KILIT_KULLANICI"),
         QStringLiteral("ISNAKLIYE"),     QStringLiteral("NAKLIYE_TUTAR"),  QStringLiteral("BRUT_TOPLAM"),
         QStringLiteral("ISKONTO"),       QStringLiteral("KDV"),            QStringLiteral("GENEL_TOPLAM"),
         QStringLiteral("VADE"),          QStringLiteral("GENEL_ISK1O"),    QStringLiteral("GENEL_ISK1T"),
         QStringLiteral("SUBE_KODU"),     QStringLiteral("DEPO_KODU"),      QStringLiteral("SEVKTIPI"),
         QStringLiteral("SEVKFIRMA")});
    BulkInsert line =
        ctx.insert(QStringLiteral("TB_SIPARISDETAY"),
                   {QStringLiteral("SIPARIS_NO"), QStringLiteral("SIRA"), QStringLiteral("CARI_KODU"),
                    QStringLiteral("STOK_KODU"), QStringLiteral("MIKTAR"), QStringLiteral("LISTE_FIAT"),
                    QStringLiteral("BRUTFIYAT"), QStringLiteral("NETFIYAT"), QStringLiteral("CEP_ISK"),
                    QStringLiteral("GENEL_ISK1"), QStringLiteral("ISK1"), QStringLiteral("ISK2"),
                    QStringLiteral("ISK4"), QStringLiteral("KDV_ORANI"), QStringLiteral("DEPO_KODU"),
                    QStringLiteral("STOK_DURUM"), QStringLiteral("KAYIT_ID"), QStringLiteral("GONDEREN_ID")});
    static const char* const notes[] = {"",
                                        "",
                                        "",
                                        "Öğleden önce teslim",
                                        "Kargo ile gönderilsin",
                                        "Fatura adresine",
                                        "Eksik ürünler sonra gelsin",
                                        "Acil sipariş"};
    static const char* const errors[] = {"Netsis Uyari Mesajı: Cari kilitli",
                                         "Netsis Uyari Mesajı: Stok kartı bulunamadı"};
    static const char* const shipping[] = {"ARAS", "YURTICI", "MNG", "SERVIS", "GELAL"};
    static const int kTerms[] = {0, 30, 60, 90};

    const int count = int(ctx.customers.size()) * 6;
    ctx.orders.reserve(size_t(count));
    for (int n = 0; n < count; ++n) {
        DemoOrder o;
        o.number = 1000 + n + 1;
        // The first demo customer has orders in every state, the newest ones waiting.
        o.customer = n < 12 ? 0 : int(r.below(quint64(ctx.customers.size())));
        if (o.customer == 1)
            o.customer = 2;  // 120.01.002 has never logged in
        const int age = n < 12 ? n * 45 % 540 : r.range(0, 540);
        o.date = ctx.today.addDays(-age);
        o.state = n < 4 ? QStringList{QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("X"),
                                      QStringLiteral("S")}[n]
                        : orderState(age, r);
        const DemoCustomer& cust = ctx.customers[size_t(o.customer)];
        const bool byRep = r.chance(0.4);
        const double discount = double(r.range(0, 2) * 5);
        DocumentTotals totals;
        const int lines = r.range(1, 8);
        for (int i = 0; i < lines; ++i) {
            DemoOrderLine l;
            l.product = pickProduct(ctx, r);
            const DemoProduct& p = ctx.products[size_t(l.product)];
            l.quantity = quantityFor(p, r);
            const double list = round2(p.listPrice * ctx.rate(p.currency));
            const double isk1 = double(r.range(0, 3) * 5), isk2 = r.chance(0.3) ? 5.0 : 0.0;
            l.netPrice = round2(list * (100 - isk1) / 100 * (100 - isk2) / 100 * (100 - discount) / 100);
            totals.add(list, l.netPrice, l.quantity, p.vatRate);
            line.insert({o.number, i + 1, cust.code, p.code, l.quantity, list, list, l.netPrice, 0.0,
                         discount, isk1, isk2, 0.0, double(p.vatRate), 1, p.inStock ? "1VAR" : "5YOK",
                         byRep ? cust.repCode : cust.code, byRep ? cust.repCode : cust.code});
            o.lines.push_back(l);
        }
        const bool transferred = o.state == QLatin1String("E");
        if (transferred)
            o.erpNumber = erpNumber('A', ++ctx.lastErpOrder);
        const QByteArray when = ctx.stamp(o.date, r.range(8 * 3600, 18 * 3600));
        head.insert({o.number,
                     cust.code,
                     cust.code,
                     when,
                     byRep ? "E" : "H",
                     byRep ? cust.repCode : QString(),
                     byRep ? 1 : r.range(1, 3),
                     byRep ? cust.repCode : cust.code,
                     byRep ? cust.repCode : cust.code,
                     QStringLiteral("K%1").arg(r.range(1, 3)),
                     QString::fromUtf8(r.pick(notes)),
                     transferred ? QStringLiteral("Siparişiniz sevkiyata hazırlanıyor.") : QString(),
                     transferred ? "E" : "H",
                     o.state,
                     transferred ? QStringLiteral("DESTEK") : QString(),
                     transferred ? SqlValue(ctx.stamp(o.date.addDays(1))) : SqlValue(),
                     transferred ? "DESTEK" : nullptr,
                     transferred ? "E" : "H",
                     o.erpNumber.isEmpty() ? SqlValue() : SqlValue(o.erpNumber),
                     o.state == QLatin1String("X") ? SqlValue(r.pick(errors)) : SqlValue(),
                     // The locked orders are the few of the approval queue.
                     "H",
                     "",
                     QString(),
                     QString(),
                     r.chance(0.2) ? 1 : 0,
                     0.0,
                     totals.gross(),
                     totals.discount(),
                     totals.vat(),
                     totals.total(),
                     r.pick(kTerms),
                     discount,
                     totals.grossShare(discount),
                     0,
                     1,
                     r.chance(0.7) ? "BVAR" : "BYOK",
                     r.pick(shipping)});
        ctx.orders.push_back(std::move(o));
    }
    approvalQueue(ctx, ctx.random(53), head, line);
    trackingOrder(ctx, head, line);
}

}  // namespace

void generateTrade(Context& ctx) {
    ctx.report(QStringLiteral("Sepetler ve siparişler yazılıyor..."));
    RawTransaction tx(ctx.h);
    shippingTypes(ctx);
    baskets(ctx, ctx.random(51));
    orders(ctx, ctx.random(52));
    tx.commit();
}

}  // namespace embedded::demo
