/*
 * Works out one customer's prices for products and the marks of what he has bought, reading
 * everything from an SQLite handle. CustomerPricing reads the customer's multipliers, discount
 * rows and special prices once in its constructor. price() then only picks the first matching
 * discount row, applies each rate to an exact 10^-12 TL figure and rounds to the kuruş at the end.
 * restRate does the reverse: it finds the extra rate between a gross and a given net.
 * PurchaseMarks likewise collects per-product bits once, and of() turns them into text.
 */
#include "ProductPricing.h"

#include "embedded/SqliteStatement.h"

#include <sqlite3.h>
#include <algorithm>

namespace embedded {

using db::Tutar;

namespace {

// A price kept to 10^-12 TL while the rates come off it, so that only the last rounding, to the
// kuruş, decides.
constexpr qint64 kKesinOlcek = 100000000;  // 10^-12 TL per ten-thousandth

// Rounds the magnitude half up and then restores the sign, so halves go away from zero. For
// example, 7/2 gives 4 and -7/2 gives -4. b must be positive.
__int128 bolYuvarla(__int128 a, __int128 b) {
    const __int128 m = a < 0 ? -a : a;
    const __int128 q = (m + b / 2) / b;
    return a < 0 ? -q : q;
}

// Less `oran` percent (a rate of up to four decimals).
__int128 indir(__int128 kesin, double oran) {
    const qint64 r = Tutar::ondaliktan(oran).onbindeBirler();  // 10^-4 percent
    // r is in 10^-4 percent, so 100 % is 1000000. A rate of 12.5 gives r = 125000, and the figure
    // is multiplied by 875000/1000000. A negative rate raises the figure.
    return bolYuvarla(kesin * (1000000 - r), 1000000);
}

Tutar kurusa(__int128 kesin) {
    // A kuruş is 10^10 units of 10^-12 TL. Multiplying the whole kuruş count by 100 turns it back
    // into ten-thousandths: 1.005 TL rounds to 101 kuruş, which is 10100.
    const __int128 kurus = bolYuvarla(kesin, __int128(kKesinOlcek) * 100);
    return Tutar::onbindeBirlerden(qint64(kurus)) * 100;
}

}  // namespace

double restRate(Tutar listPrice, double quantity, const std::array<double, 5>& rates, Tutar net) {
    // list (10^-4) × quantity (10^-4 through its decimal form) is in 10^-8; × 10^4 makes 10^-12.
    __int128 gross =
        __int128(listPrice.onbindeBirler()) * Tutar::ondaliktan(quantity).onbindeBirler() * 10000;
    for (const double o : rates) {
        if (o != 0)
            gross = indir(gross, o);
    }
    const __int128 exactNet = __int128(net.onbindeBirler()) * kKesinOlcek;
    // A zero gross would divide by zero. An exact match returns 0 without any floating-point
    // residue.
    if (gross == 0 || gross == exactNet)
        return 0;
    return double(100.0L * static_cast<long double>(gross - exactNet) / static_cast<long double>(gross));
}

CustomerPricing::CustomerPricing(sqlite3* h, const QString& cariKod) {
    QVariant kosul;
    if (!cariKod.isEmpty()) {
        SqliteStatement c(h, QStringLiteral("SELECT KOSUL_KODU, kl_carpan, kl_iskcarpan FROM TB_CARISABIT "
                                            "WHERE CARI_KOD = ?1"));
        c.bind(1, cariKod);
        if (c.step()) {
            if (!c.isNull(0) && !c.text(0).isEmpty())
                kosul = c.text(0);
            // Zero or negative multipliers leave the default of 1.
            if (c.number(1) > 0)
                m_carpan = c.number(1);
            if (c.number(2) > 0)
                m_iskCarpan = c.number(2);
        }
    }
    SqliteStatement d(
        h, QStringLiteral(
               "SELECT CARI_KOD IS NOT NULL, KOSUL_KODU IS NOT NULL, IFNULL(MARKA, ''), ORAN1, ORAN2, "
               "ORAN3, ORAN4, ORAN6, ORAN7 FROM TB_CARIISKONTO "
               "WHERE (CARI_KOD IS NOT NULL AND CARI_KOD = ?1) "
               "OR (CARI_KOD IS NULL AND (KOSUL_KODU IS NULL OR KOSUL_KODU = ?2)) ORDER BY ISKONTO_ID"));
    // An empty code binds NULL, and CARI_KOD = NULL matches nothing, so only rows without a
    // customer are read.
    d.bind(1, cariKod.isEmpty() ? QVariant() : QVariant(cariKod));
    d.bind(2, kosul);
    while (d.step()) {
        DiscountRow r;
        const int level = d.integer(0) ? 0 : d.integer(1) ? 1 : 2;
        r.marka = d.text(2);
        // Customer rows rank 0/1, condition-code rows 2/3 and rows for everybody 4/5. Within each
        // level a row with a supplier comes before the supplier-less one. The stable sort keeps
        // ISKONTO_ID order among equal ranks.
        r.rank = level * 2 + (r.marka.isEmpty() ? 1 : 0);
        for (int i = 0; i < 6; ++i)
            r.oran[size_t(i)] = d.number(3 + i);
        m_discounts.push_back(r);
    }
    std::stable_sort(m_discounts.begin(), m_discounts.end(),
                     [](const DiscountRow& a, const DiscountRow& b) { return a.rank < b.rank; });

    if (!cariKod.isEmpty()) {
        SqliteStatement s(
            h, QStringLiteral("SELECT o.STOK_KODU, o.FIYAT, IFNULL(v.DOVIZ_DEGER, 1) FROM TB_OZELFIYAT o "
                              "LEFT JOIN TB_DOVIZ v ON v.DOVIZ_ID = o.DOVIZ_ID WHERE o.CARI_KOD = ?1"));
        s.bind(1, cariKod);
        // The price in its currency at today's rate (four decimals), to ten-thousandths.
        while (s.step())
            m_special.insert(s.text(0).toUpper(), Tutar::ondaliktan(s.number(1)).carpYuvarla(s.number(2), 4));
    }
}

const CustomerPricing::DiscountRow* CustomerPricing::discountFor(const QString& marka) const {
    for (const DiscountRow& r : m_discounts) {
        // The first row in rank order that has no supplier, or whose supplier matches without
        // regard to case.
        if (r.marka.isEmpty() || r.marka.compare(marka, Qt::CaseInsensitive) == 0)
            return &r;
    }
    return nullptr;
}

ProductPrice CustomerPricing::price(const ProductPriceInput& product) const {
    ProductPrice p;
    if (const DiscountRow* r = discountFor(product.marka)) {
        p.oran[0] = r->oran[0];
        p.oran[1] = r->oran[1];
        p.oran[2] = r->oran[2];
        p.oran[3] = r->oran[3];
        // Slots 4 and 5 of the row (ORAN6, ORAN7) skip index 4, which is kept for the campaign
        // rate.
        p.oran[5] = r->oran[4];
        p.oran[6] = r->oran[5];
    }
    if (product.kampanya == 2)
        p.oran[4] = product.kmpOran;
    __int128 net = __int128(Tutar::ondaliktan(product.listeFiat).onbindeBirler()) * kKesinOlcek;
    for (const double o : p.oran) {
        if (o != 0)
            net = indir(net, o);
    }
    const auto special = m_special.constFind(product.stokKodu.toUpper());
    if (special != m_special.constEnd()) {
        // The rates are still reported, but the special price discards the net they produced.
        net = __int128(special.value().onbindeBirler()) * kKesinOlcek;
        p.ozelFiyat = true;
    }
    p.netMaliyet = kurusa(net);
    p.kdvNetMaliyet = kurusa(indir(net, -product.kdvOrani));  // VAT added: a negative rate off
    p.sizinFiat = p.kdvNetMaliyet.carpYuvarla(m_carpan, 2);
    p.iskFiat = p.netMaliyet.carpYuvarla(m_iskCarpan, 2);
    return p;
}

PurchaseMarks::PurchaseMarks(sqlite3* h, const QString& cariKod, int currentYear) {
    if (cariKod.isEmpty())
        return;
    // Without the ERP file there are no movements to mark.
    if (sqlite3_db_filename(h, "erp")) {
        SqliteStatement s(
            h, QStringLiteral("SELECT DISTINCT STOK_KODU, substr(STHAR_TARIH, 1, 4) FROM erp.TBLSTHAR "
                              "WHERE STHAR_CARIKOD = ?1 AND STHAR_TARIH >= ?2 AND STHAR_TARIH < ?3 "
                              "AND STHAR_GCKOD = 'C'"));
        s.bind(1, cariKod);
        // Dates are compared as text, from the first day of last year up to the first day of next
        // year. The first four characters decide between bit 1 (this year) and bit 2.
        s.bind(2, QStringLiteral("%1-01-01").arg(currentYear - 1));
        s.bind(3, QStringLiteral("%1-01-01").arg(currentYear + 1));
        while (s.step())
            m_bits[s.text(0).toUpper()] |= s.text(1).toInt() == currentYear ? 1 : 2;
    }
    SqliteStatement b(h, QStringLiteral("SELECT DISTINCT STOK_KODU FROM TB_SEPET WHERE CARI_KODU = ?1"));
    b.bind(1, cariKod);
    while (b.step())
        m_bits[b.text(0).toUpper()] |= 4;
}

QString PurchaseMarks::of(const QString& stokKodu) const {
    // An unknown code reads as 0, which gives "".
    const int bits = m_bits.value(stokKodu.toUpper());
    QString s;
    if (bits & 1)
        s += QLatin1Char('1');
    if (bits & 2)
        s += QLatin1Char('2');
    if (bits & 4)
        s += QLatin1Char('3');
    return s;
}

}  // namespace embedded
