#pragma once

#include "BulkInsert.h"
#include "DemoGenerator.h"
#include "DemoRandom.h"
#include "db/Tutar.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

namespace embedded::demo {

struct DemoProduct {
    QByteArray code;
    double listPrice = 0;  // in the product's currency
    int currency = 0;      // 0 TL, 1 USD, 2 EUR (TB_DOVIZ ids)
    int family = 0;        // index into names::kFamilies
    int vatRate = 20;
    int minOrder = 1;
    bool inStock = true;
};

struct DemoCustomer {
    QString code;
    QString name;
    QString repCode;  // the representative who serves the customer
    QString state;    // "" open, "B", "C"
    double risk = 0;
};

struct DemoOrderLine {
    int product = 0;
    double quantity = 0;
    double netPrice = 0;  // TL per unit after discounts, without VAT
    // Lines of a tracking order only: the quantity already delivered, and the balance requests
    // waiting on the line, one letter each ('S' ship the rest, 'I' cancel it).
    double shipped = 0;
    const char* requests = "";
};

// A price rounded to the kuruş as the program rounds money: exactly, a half away from zero.
inline double kurus(double v) {
    return db::Tutar::ondaliktan(v).yuvarla(2).ondalik();
}

// A document's totals as the program forms them: gross and net amounts exact, the VAT taken over
// the net amounts and rounded once to the kuruş.
class DocumentTotals final {
public:
    void add(double listPrice, double netPrice, double quantity, double vatRate) {
        const db::Tutar net = db::Tutar::ondaliktan(netPrice).carp(quantity);
        m_gross += db::Tutar::ondaliktan(listPrice).carp(quantity);
        m_net += net;
        m_vat.ekle(net, vatRate);
    }
    double gross() const { return m_gross.yuvarla(2).ondalik(); }
    double discount() const { return (m_gross - m_net).yuvarla(2).ondalik(); }
    double net() const { return m_net.yuvarla(2).ondalik(); }
    double vat() const { return m_vat.toplam().ondalik(); }
    double total() const { return (m_net.yuvarla(2) + m_vat.toplam()).ondalik(); }
    // `percent` of the gross amount, to the kuruş.
    double grossShare(double percent) const { return m_gross.carpYuvarla(percent / 100.0, 2).ondalik(); }

private:
    db::Tutar m_gross, m_net;
    db::KdvToplami m_vat;
};

struct DemoOrder {
    int number = 0;  // TB_SIPARIS.SIPARIS_NO
    int customer = 0;
    QDate date;
    QString state;      // ONAYLANMIS
    QString erpNumber;  // the ERP order number when transferred
    std::vector<DemoOrderLine> lines;
    // Stays open in the ERP with the lines' own deliveries and requests, instead of being
    // invoiced or shipped by chance.
    bool tracking = false;
};

struct DemoRep {
    QString code;
    QString name;
    int type = 1;
};

// What one generator run shares between its table groups.
class Context final {
public:
    Context(sqlite3* handle, const DemoOptions& options, const Progress& progress);

    sqlite3* h;
    QString companyFile;  // the connection's own file, for a second connection
    QString erpFile;      // the attached ERP file, for a second connection
    DemoOptions options;
    QDate today;
    QByteArray now;  // reference day at 09:00, for columns that default to the clock
    Progress progress;

    std::vector<DemoProduct> products;
    std::vector<DemoCustomer> customers;
    std::vector<DemoRep> reps;
    std::vector<DemoOrder> orders;
    int lastErpOrder = 0;       // series "A" of ERP customer orders
    int pricelessProduct = -1;  // index into products of the one without a list price; -1 none

    // TL value of one unit of a currency (TB_DOVIZ rates of the reference day).
    double rate(int currency) const;

    // A random source per table group, so adding rows to one group leaves the others alone.
    DemoRandom random(quint64 group) const { return m_root.fork(group); }

    // "yyyy-MM-dd HH:mm:ss" of a day `daysBack` before the reference day at a given second.
    QByteArray stamp(int daysBack, int secondOfDay = 9 * 3600) const;
    QByteArray stamp(const QDate& day, int secondOfDay = 9 * 3600) const;
    static QByteArray day(const QDate& d);  // "yyyy-MM-dd 00:00:00"

    BulkInsert insert(const QString& table, const QStringList& columns) const {
        return BulkInsert(h, table, columns, now);
    }
    void report(const QString& line) const {
        if (progress)
            progress(line);
    }

private:
    DemoRandom m_root;
};

// Table groups, each in its own file, run by generate() in this order.
void generateSettings(Context& ctx);   // DemoSettings.cpp
void generateCatalogue(Context& ctx);  // DemoCatalogue.cpp
void generateParties(Context& ctx);    // DemoParties.cpp
void generateMarketing(Context& ctx);  // DemoMarketing.cpp
void generateTrade(Context& ctx);      // DemoTrade.cpp: baskets, orders, payments, cheques
void generateErp(Context& ctx);        // DemoErp.cpp: ERP orders, invoices, movements

// Customer codes as the distributor numbers its accounts: "120.01.001" ... "120.01.999",
// "120.02.001" ...
QString customerCode(int index);
// ERP document numbers: the series letter and 14 digits.
QString erpNumber(char series, int number);
// The ERP company the demo's central settings name for transfers (DemoSettings.cpp).
QString erpCompanyName(const Context& ctx);
inline constexpr double kUsdRate = 41.8765;
inline constexpr double kEurRate = 48.9132;

}  // namespace embedded::demo
