#pragma once

#include "db/Tutar.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

struct sqlite3;

namespace embedded {

// What the price of a product for a customer is computed from.
struct ProductPriceInput {
    QString stokKodu;
    QString marka;
    double listeFiat = 0;  // TL
    double kdvOrani = 0;   // percent
    int kampanya = 0;      // 2: percentage campaign
    double kmpOran = 0;    // the campaign's rate
};

struct ProductPrice {
    std::array<double, 7> oran{};  // oran1..oran4, ORAN5 (campaign), ORAN6, ORAN7; percent
    db::Tutar netMaliyet;
    db::Tutar kdvNetMaliyet;
    db::Tutar sizinFiat;
    db::Tutar iskFiat;
    bool ozelFiyat = false;  // the net is the customer's special price, not the rates' result
};

// The prices of one customer, as the product lists and the add-to-basket flow show them.
//
// Discount rates come from the most specific TB_CARIISKONTO row: the customer with the
// product's supplier, the customer, the customer's condition code with the supplier, the
// condition code, everybody with the supplier, everybody. ORAN5 is the product's campaign rate
// when it runs a percentage campaign. The net is the list price reduced by every non-zero
// rate in turn; a special price of the customer (TB_OZELFIYAT, in TL at today's rate)
// replaces it. The VAT-inclusive net adds KDV_ORANI. The customer's own multipliers turn the
// costs into his prices: sizin_fiat = VAT-inclusive net x kl_carpan (his selling price) and
// ISKFIAT = net x kl_iskcarpan (a missing or non-positive multiplier counts as 1). The net and
// the VAT-inclusive net are formed exactly from the list price and rounded once to the kuruş, a
// half away from zero (2.01 less 50 % is 1.01); the customer's prices are the rounded figures
// times his multipliers, rounded once again. An empty or unknown customer gets the rows meant
// for everybody.
class CustomerPricing final {
public:
    CustomerPricing(sqlite3* h, const QString& cariKod);

    ProductPrice price(const ProductPriceInput& product) const;

private:
    struct DiscountRow {
        int rank = 0;                  // 0 most specific
        QString marka;                 // empty: every supplier
        std::array<double, 6> oran{};  // ORAN1-4, ORAN6, ORAN7
    };
    const DiscountRow* discountFor(const QString& marka) const;

    std::vector<DiscountRow> m_discounts;  // by rank, then by row id
    QHash<QString, db::Tutar> m_special;   // upper-cased product code -> TL
    double m_carpan = 1;
    double m_iskCarpan = 1;
};

// The rate, in percent, that takes the list price × quantity, less each of `rates` in turn, down to
// `net`. The gross is formed exactly (to 10^-12 TL), so a net that equals it gives exactly 0 and
// a difference of a kuruş is never lost in a double's last bits. No gross gives 0.
double restRate(db::Tutar listPrice, double quantity, const std::array<double, 5>& rates, db::Tutar net);

// STOKICON of the products of one search for a customer: "1" bought this year, "2" bought last
// year (ERP sales movements), "3" in his basket, concatenated in that order ("" for none).
class PurchaseMarks final {
public:
    PurchaseMarks(sqlite3* h, const QString& cariKod, int currentYear);
    QString of(const QString& stokKodu) const;

private:
    QHash<QString, int> m_bits;  // upper-cased product code -> 1 this year | 2 last year | 4 basket
};

}  // namespace embedded
