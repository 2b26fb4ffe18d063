#pragma once

#include "ProductPricing.h"
#include "db/Tutar.h"
#include "embedded/ProcedureRegistry.h"
#include "embedded/SqliteStatement.h"

#include <QList>

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

struct sqlite3;

namespace embedded {

// The connection's SQLite handle; a procedure called without one fails as on a closed connection.
sqlite3* handleOf(ProcedureContext& c, const QString& procedure);

// Which lines of a customer's basket a call means: the whole basket ("Tüm Sepet") or the lines
// the caller wrote last ("Kullanıcı Sepeti"). Read from the parameters CARIKOD, PLASIYERMI,
// PLASIYERKODU, TERMINALNO and TUMU every basket-wide procedure declares.
struct BasketScope {
    QString cariKod;
    QString plasiyermi;
    QString plasiyerKodu;
    qint64 terminalNo = 0;
    bool tumu = true;

    BasketScope() = default;
    explicit BasketScope(ProcedureContext& c);

    // The condition on TB_SEPET (alias-free) with ?1..?4 for the values bind() gives.
    QString where() const;
    void bind(SqliteStatement& st) const;
};

// The five scope parameters, in the order every basket-wide procedure declares them first.
QList<ProcedureParam> basketScopeParams();

// A line's prices. The customer's net is ap_Liste's; the line's extra discount (cep_isk) comes off
// it, rounded to kuruş as the add-to-basket dialog shows it, and a special unit price above 0
// replaces the net altogether. Amounts of the line are rounded to kuruş each; `kdv` is the line's
// own VAT as its row shows it, never summed: totals take the VAT over the net amounts at once.
struct LinePrice {
    db::Tutar liste, net, kdvliNet, netToplam, kdvliNetToplam, brut, listeNetToplam, kdv;
    double kdvOrani = 0;
};

LinePrice priceLine(const ProductPrice& customer, double listeFiat, double kdvOrani, double miktar,
                    double cepIsk, double ozelFiyat);

// The sums behind the basket's totals panel, and the totals of the order made from the same lines.
struct BasketTotals {
    db::Tutar brut;       // list price x quantity
    db::Tutar satirIsk;   // what the line itself takes off: the extra discount or its special price
    db::Tutar toplamIsk;  // gross less net: every discount
    db::Tutar kdv;        // VAT of the net amounts, rounded once to the kuruş

    void add(const LinePrice& l);

private:
    db::KdvToplami m_kdv;
};

// The product columns read with a line; the positions follow the select in BasketLines.cpp.
enum class ProductColumn {
    Adi,
    Img,
    Uretici,
    Marka,
    Muadil,
    Durum,
    Durum1,
    Durum2,
    Durum3,
    Fabrika,
    Bakiye,
    Bakiye1,
    Bakiye2,
    Bakiye3,
    Birim,
    Liste,
    Raf,
    Kampanya,
    Renk,
    MuadilKod,
    Kdv,
    KmpOran,
    Kod
};

// One stored basket line with its prices for the customer.
struct BasketLine {
    qint64 key = 0;
    QString stokKodu;
    double miktar = 0;
    QString plasiyermi;
    QString plasiyerKodu;
    double cepIsk = 0;
    QString kayitId;
    QVariant spNot;
    double ozelFiyat = 0;
    int onay = 0;
    QVariant kayitZamani;
    QString cariKodu;

    bool known = false;  // the product is still in the catalogue
    ProductPriceInput product;
    ProductPrice customer;
    LinePrice price;

    bool byRepresentative() const { return plasiyermi == QLatin1String("E"); }
};

// The lines of one basket scope in the order they were written (time, then key), each priced as
// the basket page shows it. A line whose product is no longer in the catalogue comes without
// product columns, rates or prices.
class BasketLines final {
public:
    BasketLines(sqlite3* h, const BasketScope& scope);
    ~BasketLines();
    BasketLines(const BasketLines&) = delete;
    BasketLines& operator=(const BasketLines&) = delete;

    // Moves to the next line; false after the last.
    bool next();
    const BasketLine& line() const { return m_line; }
    // A product column of the current line; NULL when the product is unknown.
    QVariant productValue(ProductColumn column) const;

private:
    sqlite3* m_h;
    QString m_cariKod;
    SqliteStatement m_lines;
    std::unique_ptr<SqliteStatement> m_product;
    std::unique_ptr<CustomerPricing> m_pricing;
    BasketLine m_line;
};

}  // namespace embedded
