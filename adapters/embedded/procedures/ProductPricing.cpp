#include "ProductPricing.h"

#include "SqliteStatement.h"

#include <sqlite3.h>
#include <algorithm>
#include <cmath>

namespace embedded {

double roundMoney(double v) {
    return std::round(v * 100.0) / 100.0;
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
    d.bind(1, cariKod.isEmpty() ? QVariant() : QVariant(cariKod));
    d.bind(2, kosul);
    while (d.step()) {
        DiscountRow r;
        const int level = d.integer(0) ? 0 : d.integer(1) ? 1 : 2;
        r.marka = d.text(2);
        r.rank = level * 2 + (r.marka.isEmpty() ? 1 : 0);
        for (int i = 0; i < 6; ++i)
            r.oran[size_t(i)] = d.number(3 + i);
        m_discounts.push_back(r);
    }
    std::stable_sort(m_discounts.begin(), m_discounts.end(),
                     [](const DiscountRow& a, const DiscountRow& b) { return a.rank < b.rank; });

    if (!cariKod.isEmpty()) {
        SqliteStatement s(
            h, QStringLiteral("SELECT o.STOK_KODU, o.FIYAT * IFNULL(v.DOVIZ_DEGER, 1) FROM TB_OZELFIYAT o "
                              "LEFT JOIN TB_DOVIZ v ON v.DOVIZ_ID = o.DOVIZ_ID WHERE o.CARI_KOD = ?1"));
        s.bind(1, cariKod);
        while (s.step())
            m_special.insert(s.text(0).toUpper(), s.number(1));
    }
}

const CustomerPricing::DiscountRow* CustomerPricing::discountFor(const QString& marka) const {
    for (const DiscountRow& r : m_discounts) {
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
        p.oran[5] = r->oran[4];
        p.oran[6] = r->oran[5];
    }
    if (product.kampanya == 2)
        p.oran[4] = product.kmpOran;
    double net = product.listeFiat;
    for (const double o : p.oran) {
        if (o != 0)
            net *= 1.0 - o / 100.0;
    }
    const auto special = m_special.constFind(product.stokKodu.toUpper());
    if (special != m_special.constEnd()) {
        net = special.value();
        p.ozelFiyat = true;
    }
    p.netMaliyet = roundMoney(net);
    p.kdvNetMaliyet = roundMoney(net * (1.0 + product.kdvOrani / 100.0));
    p.sizinFiat = roundMoney(p.kdvNetMaliyet * m_carpan);
    p.iskFiat = roundMoney(p.netMaliyet * m_iskCarpan);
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
