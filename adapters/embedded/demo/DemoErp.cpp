/*
 * Writes the demo's ERP-side documents and the company-side rows that follow from them, all inside
 * one RawTransaction. Customer orders become order headers and lines and, by age and a random
 * roll, an invoice or a waybill. The first three customers get fixed invoice stories, and
 * suppliers get purchase invoices and open orders. ErpWriter keeps state from step to step:
 * m_invoices feeds accounts and followUps, m_open feeds followUps, and the m_last* counters feed
 * numbering. generateErp must therefore call its steps in the order shown. visits and balances
 * come last, and balances totals the movements already written.
 */
#include "DemoNames.h"
#include "DemoSupport.h"

#include <QUuid>
#include <algorithm>
#include <cmath>

namespace embedded::demo {

namespace {

double round2(double v) {
    return kurus(v);
}

// Series of the ERP documents the demo writes, per document kind (FTIRSIP).
constexpr char kOrderSeries = 'A';     // '6' customer orders (numbered in DemoTrade)
constexpr char kInvoiceSeries = 'F';   // '1' sales invoices
constexpr char kWaybillSeries = 'A';   // '3' sales waybills
constexpr char kPurchaseSeries = 'T';  // '2' purchase invoices
constexpr char kSupplierSeries = 'A';  // '7' supplier orders

// One issued sales invoice, collected by customerOrders and directInvoice. accounts books each as
// a debit and decides whether it is paid; followUps gives it e-document and cargo rows.
struct Invoice {
    QString number;
    int customer = 0;
    QDate date;
    QDate due;
    double total = 0;
    // Only directInvoice sets this, for the statement stories. accounts then never pays the
    // invoice, whichever rule the customer otherwise follows.
    bool unpaid = false;  // stays open whoever the customer is
};

// Prepares the five shared insert statements once and reuses them for every document. The order
// statements carry both customer ('6') and supplier ('7') orders; the document statements carry
// invoices ('1'), waybills ('3') and purchases ('2'). Each value list passed to insert must follow
// the column order given here.
class ErpWriter final {
public:
    // Members are initialised in declaration order, so m_r is seeded from ctx.random(61) before
    // any statement is prepared.
    explicit ErpWriter(Context& ctx)
        : m_ctx(ctx),
          m_r(ctx.random(61)),
          m_orderHead(ctx.insert(QStringLiteral("erp.TBLSIPAMAS"), headerColumns(false))),
          m_orderLine(ctx.insert(QStringLiteral("erp.TBLSIPATRA"),
                                 {QStringLiteral("STOK_KODU"),      QStringLiteral("FISNO"),
                                  QStringLiteral("STHAR_FTIRSIP"),  QStringLiteral("STRA_SIPKONT"),
                                  QStringLiteral("STHAR_TARIH"),    QStringLiteral("STHAR_TESTAR"),
                                  QStringLiteral("STHAR_GCKOD"),    QStringLiteral("STHAR_HTUR"),
                                  QStringLiteral("STHAR_GCMIK"),    QStringLiteral("STHAR_NF"),
                                  QStringLiteral("STHAR_BF"),       QStringLiteral("STHAR_KDV"),
                                  QStringLiteral("FIRMA_DOVTUT"),   QStringLiteral("STHAR_ODEGUN"),
                                  QStringLiteral("VADE_TARIHI"),    QStringLiteral("DEPO_KODU"),
                                  QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("STHAR_CARIKOD"),
                                  QStringLiteral("PLASIYER_KODU"),  QStringLiteral("KOSULKODU")})),
          m_docHead(ctx.insert(QStringLiteral("erp.TBLFATUIRS"), headerColumns(true))),
          m_docLine(ctx.insert(QStringLiteral("erp.TBLSTHAR"),
                               {QStringLiteral("STOK_KODU"),      QStringLiteral("FISNO"),
                                QStringLiteral("SIRA"),           QStringLiteral("STHAR_FTIRSIP"),
                                QStringLiteral("STHAR_BGTIP"),    QStringLiteral("STHAR_GCKOD"),
                                QStringLiteral("STHAR_TARIH"),    QStringLiteral("STHAR_GCMIK"),
                                QStringLiteral("STHAR_NF"),       QStringLiteral("STHAR_BF"),
                                QStringLiteral("STHAR_KDV"),      QStringLiteral("VADE_TARIHI"),
                                QStringLiteral("DEPO_KODU"),      QStringLiteral("STHAR_ACIKLAMA"),
                                QStringLiteral("STHAR_CARIKOD"),  QStringLiteral("PLASIYER_KODU"),
                                QStringLiteral("STHAR_SIPNUM"),   QStringLiteral("STRA_SIPKONT"),
                                QStringLiteral("STHAR_SIP_TURU"), QStringLiteral("IRSALIYE_NO"),
                                QStringLiteral("IRSALIYE_TARIH")})),
          m_account(ctx.insert(
              QStringLiteral("erp.TBLCAHAR"),
              {QStringLiteral("CARI_KOD"), QStringLiteral("TARIH"), QStringLiteral("VADE_TARIHI"),
               QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"), QStringLiteral("HAREKET_TURU"),
               QStringLiteral("BORC"), QStringLiteral("ALACAK"), QStringLiteral("PLASIYER_KODU"),
               QStringLiteral("KAYITYAPANKUL"), QStringLiteral("KAYITTARIHI")})) {}

    void customerOrders();
    void statementStories();
    void supplierDocuments();
    void accounts();
    void numbering();
    void followUps();

private:
    // Order headers get one extra column, SIPARIS_TEST. Order-header inserts therefore pass 18
    // values and document-header inserts 17.
    static QStringList headerColumns(bool document) {
        QStringList c{
            QStringLiteral("FTIRSIP"),        QStringLiteral("FATIRS_NO"),  QStringLiteral("CARI_KODU"),
            QStringLiteral("TARIH"),          QStringLiteral("TIPI"),       QStringLiteral("BRUTTUTAR"),
            QStringLiteral("SAT_ISKT"),       QStringLiteral("KDV"),        QStringLiteral("GENELTOPLAM"),
            QStringLiteral("ACIKLAMA"),       QStringLiteral("ODEMEGUNU"),  QStringLiteral("ODEMETARIHI"),
            QStringLiteral("FATKALEM_ADEDI"), QStringLiteral("KOSULKODU"),  QStringLiteral("PLA_KODU"),
            QStringLiteral("KAYITYAPANKUL"),  QStringLiteral("KAYITTARIHI")};
        if (!document)
            c.append(QStringLiteral("SIPARIS_TEST"));
        return c;
    }

    // Indexes ctx.customers directly, with no range check. Callers pass indexes taken from orders,
    // invoices or loops over the customers.
    const DemoCustomer& customer(int i) const { return m_ctx.customers[size_t(i)]; }
    void directInvoice(int customer, const QDate& day, int term, bool unpaid, DemoRandom& r);

    Context& m_ctx;
    DemoRandom m_r;
    BulkInsert m_orderHead;
    BulkInsert m_orderLine;
    BulkInsert m_docHead;
    BulkInsert m_docLine;
    BulkInsert m_account;
    // One order line still open after shipping. rest is the quantity not yet shipped, order is the
    // ERP number and companyOrder is the company-side order number. followUps turns these lines
    // into waiting rows and balance requests.
    struct OpenLine {
        QString order;
        int companyOrder = 0;
        int customer = 0;
        QByteArray product;
        double rest = 0;
        QDate date;
        bool waiting = false;  // nothing shipped yet
        // A tracking order's line: its waiting requests, one letter each ('S' ship, 'I' cancel),
        // instead of random ones.
        const char* requests = nullptr;
    };

    // Filled by customerOrders and directInvoice. accounts keeps pointers into it, so it must not
    // grow once accounts has started.
    std::vector<Invoice> m_invoices;
    std::vector<OpenLine> m_open;
    // Last number used in each series. Each is incremented before use, so the first document is
    // number 1, and numbering writes the final values.
    int m_lastInvoice = 0;
    int m_lastWaybill = 0;
    int m_lastPurchase = 0;
    int m_lastSupplierOrder = 0;
};

// For each order that has an ERP number, writes its order lines and header. An invoiced or
// waybilled order also gets a document with the shipped quantities.
void ErpWriter::customerOrders() {
    static const int kTerms[] = {30, 45, 60, 90};
    for (const DemoOrder& o : m_ctx.orders) {
        // Orders with no ERP number are left out of the ERP file altogether.
        if (o.erpNumber.isEmpty())
            continue;
        const DemoCustomer& cust = customer(o.customer);
        // The ERP copy is dated the day after the order, but never later than today.
        const QDate erpDay = std::min(o.date.addDays(1), m_ctx.today);
        // A tracking order keeps its lines' own deliveries, on one waybill, and draws nothing:
        // the orders before it keep their draws.
        const bool tracking = o.tracking;
        const int term = tracking ? 30 : m_r.pick(kTerms);
        const int age = int(erpDay.daysTo(m_ctx.today));
        // Older orders went out on an invoice; recent ones are open, partly shipped on a
        // waybill, or waiting, so every list of open order lines has something to show.
        const int roll = tracking ? 100 : m_r.range(1, 100);
        // Worked rolls: at age 20, a roll of 50 is invoiced (50 <= 92). At age 5, a roll of 50 is
        // not invoiced (above 30) but is waybilled (50 <= 65). At age 5, a roll of 80 is neither,
        // so every line stays open and waiting.
        const bool invoiced = !tracking && (age > 14 ? roll <= 92 : roll <= 30);
        // A tracking order has roll 100 and is never invoiced. It gets a waybill when any of its
        // lines has shipped something.
        const bool waybilled = tracking ? std::any_of(o.lines.begin(), o.lines.end(),
                                                      [](const DemoOrderLine& l) { return l.shipped > 0; })
                                        : !invoiced && roll <= 65;
        // This is drawn for every non-tracking order, shipped or not, so the random sequence does
        // not depend on the roll. A partial shipment halves only the first line: 7 ordered gives
        // floor(3.5) = 3 sent and 4 left open.
        const bool partial = !tracking && m_r.chance(0.15);

        DocumentTotals totals;
        std::vector<double> shipped;
        for (size_t i = 0; i < o.lines.size(); ++i) {
            const DemoOrderLine& l = o.lines[i];
            const DemoProduct& p = m_ctx.products[size_t(l.product)];
            // The list price in local currency, rounded. The document loop below repeats this
            // computation for the same product.
            const double list = round2(p.listPrice * m_ctx.rate(p.currency));
            double sent = 0;
            if (tracking)
                sent = l.shipped;
            else if (invoiced || waybilled)
                sent = partial && i == 0 ? std::floor(l.quantity / 2) : l.quantity;
            shipped.push_back(sent);
            // Any line with less sent than ordered becomes an OpenLine. It counts as waiting when
            // nothing at all was sent.
            if (sent < l.quantity) {
                m_open.push_back({o.erpNumber, o.number, o.customer, p.code, l.quantity - sent, erpDay,
                                  sent <= 0, tracking ? l.requests : nullptr});
            }
            // The order totals use the ordered quantity; the document totals below use the shipped
            // quantity.
            totals.add(list, l.netPrice, l.quantity, p.vatRate);
            m_orderLine.insert({p.code,
                                o.erpNumber,
                                "6",
                                int(i + 1),
                                Context::day(erpDay),
                                Context::day(erpDay.addDays(3)),
                                "C",
                                sent >= l.quantity ? "K" : "H",
                                l.quantity,
                                l.netPrice,
                                list,
                                double(p.vatRate),
                                sent,
                                term,
                                Context::day(erpDay.addDays(term)),
                                1,
                                cust.code,
                                cust.code,
                                cust.repCode,
                                "K1"});
        }
        // The header's description column holds the company-side order number, which links the ERP
        // copy back to the company order.
        m_orderHead.insert({"6", o.erpNumber, cust.code, Context::day(erpDay), 2, totals.gross(),
                            totals.discount(), totals.vat(), totals.total(), QString::number(o.number),
                            term, Context::day(erpDay.addDays(term)), int(o.lines.size()), "K1", cust.repCode,
                            "DESTEK", m_ctx.stamp(erpDay, 10 * 3600), "E"});
        // Orders with no shipment end with the order alone and no document.
        if (!invoiced && !waybilled)
            continue;

        // The document is dated 1 to 4 days after the ERP day (2 for tracking orders), but never
        // later than today.
        const QDate docDay = std::min(erpDay.addDays(tracking ? 2 : m_r.range(1, 4)), m_ctx.today);
        // Invoices and waybills have separate counters and series, and only the chosen counter
        // advances.
        const QString number = invoiced ? erpNumber(kInvoiceSeries, ++m_lastInvoice)
                                        : erpNumber(kWaybillSeries, ++m_lastWaybill);
        DocumentTotals doc;
        int docLines = 0;
        for (size_t i = 0; i < o.lines.size(); ++i) {
            // A line with nothing shipped gets no document line. The others keep i + 1 as their
            // sequence number, so the numbers can have gaps.
            if (shipped[i] <= 0)
                continue;
            ++docLines;
            const DemoOrderLine& l = o.lines[i];
            const DemoProduct& p = m_ctx.products[size_t(l.product)];
            const double list = round2(p.listPrice * m_ctx.rate(p.currency));
            // The same list-price computation as above, this time applied to the shipped quantity.
            doc.add(list, l.netPrice, shipped[i], p.vatRate);
            m_docLine.insert({p.code,
                              number,
                              int(i + 1),
                              invoiced ? "1" : "3",
                              invoiced ? "F" : "I",
                              "C",
                              Context::day(docDay),
                              shipped[i],
                              l.netPrice,
                              list,
                              double(p.vatRate),
                              Context::day(docDay.addDays(term)),
                              1,
                              cust.code,
                              cust.code,
                              cust.repCode,
                              o.erpNumber,
                              int(i + 1),
                              shipped[i] >= l.quantity ? "K" : "H",
                              invoiced ? SqlValue() : SqlValue(number),
                              invoiced ? SqlValue() : SqlValue(Context::day(docDay))});
        }
        const double total = doc.total();
        m_docHead.insert({invoiced ? "1" : "3", number, cust.code, Context::day(docDay), 2, doc.gross(),
                          doc.discount(), doc.vat(), total, QString::number(o.number), term,
                          Context::day(docDay.addDays(term)), docLines, "K1", cust.repCode, "DESTEK",
                          m_ctx.stamp(docDay, 16 * 3600)});
        // Only invoices are kept for accounts, so a waybill creates no debit on the customer's
        // account.
        if (invoiced)
            m_invoices.push_back({number, o.customer, docDay, docDay.addDays(term), total});
    }
}

// The documented demo customers' statements and ageing: an invoice of the previous year, so its
// print has rows, and six invoices left unpaid whose due dates fall into the six day ranges of
// the ageing lists, from not yet due to long overdue. They are counter sales (no order behind
// them). The open items are the newest debits a balance holds: 120.01.001 and 120.01.002 show
// all six; 120.01.003 pays its recent orders' invoices, which then stand for its older debt.
void ErpWriter::statementStories() {
    // Uses its own stream (63), so these draws leave m_r's sequence unchanged.
    DemoRandom r = m_ctx.random(63);
    struct Story {
        int age;   // days before today
        int term;  // payment days
    };
    // Days past due: -45, 10, 25, 40, 70 and 100. The oldest is issued 130 days ago: every debit
    // after it falls due less than 100 days ago, which the first demo customer has not paid yet.
    static const Story unpaid[] = {{15, 60}, {40, 30}, {55, 30}, {70, 30}, {100, 30}, {130, 30}};
    // Takes the later of the two days. Both candidates lie in the previous calendar year, so the
    // statement has an earlier-year row.
    const QDate lastYear = std::max(m_ctx.today.addDays(-540), QDate(m_ctx.today.year() - 1, 9, 15));
    // Up to three customers, or fewer when the customer list is shorter. Each gets one paid older
    // invoice and six unpaid ones.
    const int count = std::min(3, int(m_ctx.customers.size()));
    for (int ci = 0; ci < count; ++ci) {
        directInvoice(ci, lastYear, 30, false, r);
        for (const Story& s : unpaid)
            directInvoice(ci, m_ctx.today.addDays(-s.age), s.term, true, r);
    }
}

// Writes a counter-sale invoice with 2 to 4 random lines and no order behind it, then records it
// in m_invoices with the given unpaid flag.
void ErpWriter::directInvoice(int ci, const QDate& day, int term, bool unpaid, DemoRandom& r) {
    const DemoCustomer& cust = customer(ci);
    const QString number = erpNumber(kInvoiceSeries, ++m_lastInvoice);
    DocumentTotals doc;
    // The r.range call must come before the loop bound is used, because it sets the number of
    // lines drawn.
    const int lines = r.range(2, 4);
    for (int i = 0; i < lines; ++i) {
        int index = int(r.below(quint64(m_ctx.products.size())));
        // The priceless product is replaced by the next one, wrapping to index 0 after the last.
        if (index == m_ctx.pricelessProduct)
            index = (index + 1) % int(m_ctx.products.size());
        const DemoProduct& p = m_ctx.products[size_t(index)];
        const double list = round2(p.listPrice * m_ctx.rate(p.currency));
        // The net price is 80% of the list price: a list price of 12.50 gives 10.00.
        const double net = round2(list * 0.8);
        // Quantities are whole multiples of the product's minimum order, from 1 to 5 times.
        const double qty = double(p.minOrder * r.range(1, 5));
        doc.add(list, net, qty, p.vatRate);
        m_docLine.insert({p.code, number, i + 1, "1", "F", "C", Context::day(day), qty, net, list,
                          double(p.vatRate), Context::day(day.addDays(term)), 1, cust.code, cust.code, cust.repCode,
                          SqlValue(), 0, SqlValue(), SqlValue(), SqlValue()});
    }
    const double total = doc.total();
    m_docHead.insert({"1", number, cust.code, Context::day(day), 2, doc.gross(), doc.discount(), doc.vat(), total,
                      QStringLiteral("Perakende satış"), term, Context::day(day.addDays(term)), lines, "K1",
                      cust.repCode, "DESTEK", m_ctx.stamp(day, 15 * 3600)});
    m_invoices.push_back({number, ci, day, day.addDays(term), total, unpaid});
}

// Purchases from suppliers: stock entries on purchase invoices and open supplier orders, so
// the movement lists have entries and the representatives' supply hint has dates to show.
void ErpWriter::supplierDocuments() {
    // One purchase invoice per customer, and at least ten.
    const int purchases = std::max(10, int(m_ctx.customers.size()));
    for (int n = 0; n < purchases; ++n) {
        const QDate day = m_ctx.today.addDays(-m_r.range(0, 540));
        const QString number = erpNumber(kPurchaseSeries, ++m_lastPurchase);
        // Suppliers cycle through twelve codes: n = 0 and n = 12 both give 320.01.001.
        const QString supplier = QStringLiteral("320.01.%1").arg(n % 12 + 1, 3, 10, QLatin1Char('0'));
        const int lines = m_r.range(3, 12);
        DocumentTotals totals;
        for (int i = 0; i < lines; ++i) {
            const DemoProduct& p = m_ctx.products[size_t(m_r.below(quint64(m_ctx.products.size())))];
            // The cost is 55% of the converted list price, used as both the list and the net
            // price, so a purchase carries no discount.
            const double cost = round2(p.listPrice * m_ctx.rate(p.currency) * 0.55);
            const double qty = double(p.minOrder * m_r.range(10, 60));
            totals.add(cost, cost, qty, p.vatRate);
            m_docLine.insert({p.code,
                              number,
                              i + 1,
                              "2",
                              "F",
                              "G",
                              Context::day(day),
                              qty,
                              cost,
                              cost,
                              double(p.vatRate),
                              Context::day(day.addDays(60)),
                              m_r.range(1, 3),
                              supplier,
                              supplier,
                              nullptr,
                              nullptr,
                              0,
                              nullptr,
                              nullptr,
                              nullptr});
        }
        // The header's gross column takes totals.net(), and its discount is 0.0, which matches the
        // undiscounted lines.
        m_docHead.insert({"2", number, supplier, Context::day(day), 2, totals.net(), 0.0, totals.vat(),
                          totals.total(), QStringLiteral("Tedarikçi faturası"), 60,
                          Context::day(day.addDays(60)), lines, nullptr, nullptr, "DEPO",
                          m_ctx.stamp(day, 11 * 3600)});
    }
    // Products "in supply" wait for these.
    int written = 0;
    for (const DemoProduct& p : m_ctx.products) {
        // Products in stock and any product after the 2000th order are skipped before the chance
        // is drawn, so they use no random draws. Each other product gets a supplier order with a
        // 30% chance.
        if (p.inStock || written >= 2000 || !m_r.chance(0.3))
            continue;
        const QDate day = m_ctx.today.addDays(-m_r.range(1, 40));
        const QString number = erpNumber(kSupplierSeries, ++m_lastSupplierOrder);
        // Suppliers cycle through the same twelve codes, this time counted by orders written.
        const QString supplier = QStringLiteral("320.01.%1").arg(written % 12 + 1, 3, 10, QLatin1Char('0'));
        const double qty = double(p.minOrder * m_r.range(20, 100));
        const double cost = round2(p.listPrice * m_ctx.rate(p.currency) * 0.55);
        // Each supplier order has a single line, with nothing delivered yet (0.0) and a requested
        // date 10 to 30 days after the order.
        m_orderLine.insert({p.code,
                            number,
                            "7",
                            1,
                            Context::day(day),
                            Context::day(day.addDays(m_r.range(10, 30))),
                            "G",
                            "H",
                            qty,
                            cost,
                            cost,
                            double(p.vatRate),
                            0.0,
                            60,
                            Context::day(day.addDays(60)),
                            1,
                            supplier,
                            supplier,
                            nullptr,
                            nullptr});
        DocumentTotals totals;
        totals.add(cost, cost, qty, p.vatRate);
        m_orderHead.insert({"7", number, supplier, Context::day(day), 2, totals.net(), 0.0, totals.vat(),
                            totals.total(),
                            QStringLiteral("Tedarikçi siparişi"), 60, Context::day(day.addDays(60)), 1,
                            nullptr, nullptr, "DEPO", m_ctx.stamp(day, 11 * 3600), "E"});
        ++written;
    }
}

// Account movements: an opening balance, the invoices, and payments in the ways dealers pay.
// Most customers pay on time; the first demo customer leaves his recent invoices unpaid, so
// the overdue warning and the ageing report have debt to show.
void ErpWriter::accounts() {
    // For each customer, books an opening balance and the invoices as debits, then settles each
    // debt in one of four payment ways. Payment rows go to the account table, and some also go to
    // the cheque, card and collection-list tables.
    BulkInsert cheques =
        m_ctx.insert(QStringLiteral("TB_CEKSENET"),
                     {"CARI_KOD", "EVRAK_TIPI", "EVRAKNO", "SERINO", "VADETARIH", "ASIL_BORCLU", "TUTAR",
                      "EVRAK_BILGI", "CIRO_TARIH", "CIRO_ISIM", "DURUM"});
    BulkInsert requests = m_ctx.insert(QStringLiteral("TB_SNLPS_ODEMEISTEK"),
                                       {"ODEMENO", "CARI_KODU", "PLASIYERMI", "TERMINAL_NO", "SIPARIS_NOT",
                                        "GONDEREN_ID", "TUTAR", "DURUM", "KAYIT_ZAMANI", "ODEME_TURU"});
    BulkInsert cards =
        m_ctx.insert(QStringLiteral("TB_SNLPS_ODEME"),
                     {"ODEMENO", "CARI_KOD", "PLASIYER_KODU", "ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI",
                      "KARTUZERINDEKIISIM", "CEPTELEFONU", "KARTNO", "ONAYKODU", "ISLEMNO", "TUTAR",
                      "KOMISYONLUTUTAR", "IPADRES", "BILDIRILDI"});
    BulkInsert collected = m_ctx.insert(
        QStringLiteral("TB_TAHSILATLISTESI"),
        {"TL_CARIKOD", "TL_TARIH", "TL_TAHSILATSEKLI", "TL_VADE", "TL_MIKTAR", "TL_NOT", "TL_KAYDEDEN"});
    static const int kInstalments[] = {1, 1, 3, 6};
    static const char* const banks[] = {"ZİRAAT BANKASI", "İŞ BANKASI", "GARANTİ BBVA",
                                        "YAPI KREDİ",     "AKBANK",     "HALKBANK"};

    // Groups pointers to m_invoices by customer index. They stay valid because m_invoices does not
    // change from here on.
    std::vector<std::vector<const Invoice*>> byCustomer(m_ctx.customers.size());
    for (const Invoice& inv : m_invoices)
        byCustomer[size_t(inv.customer)].push_back(&inv);
    int paymentNo = 0, chequeNo = 0;
    const QDate start = m_ctx.today.addDays(-548);

    for (size_t ci = 0; ci < m_ctx.customers.size(); ++ci) {
        const DemoCustomer& c = m_ctx.customers[ci];
        std::vector<const Invoice*>& invoices = byCustomer[ci];
        // Sorted by date, then by number, so the debits are written in date order.
        std::sort(invoices.begin(), invoices.end(), [](const Invoice* a, const Invoice* b) {
            return a->date != b->date ? a->date < b->date : a->number < b->number;
        });
        // Customer 0 always opens at 15000. The others draw 0 to 40 steps of 500, which gives 0 to
        // 20000. Customer 2 also makes the draw before the override below.
        double opening = ci == 0 ? 15000.0 : double(m_r.range(0, 40) * 500);
        // 120.01.003's debt is above its risk limit (see the customers).
        if (ci == 2)
            opening = 40000.0;
        // A zero opening balance writes no row and adds no debt.
        if (opening > 0) {
            m_account.insert({c.code, Context::day(start), Context::day(start), "DEVIR", "Devir bakiyesi",
                              "A", opening, 0.0, c.repCode, "MUHASEBE", m_ctx.stamp(start)});
        }
        struct Debt {
            QDate due;
            double amount;
            QString document;
            bool unpaid = false;
        };
        std::vector<Debt> debts;
        // The opening balance falls due 30 days after the start date, 548 days back.
        if (opening > 0)
            debts.push_back({start.addDays(30), opening, QStringLiteral("DEVIR")});
        for (const Invoice* inv : invoices) {
            m_account.insert({c.code, Context::day(inv->date), Context::day(inv->due), inv->number,
                              "Satış faturası", "B", inv->total, 0.0, c.repCode, "DESTEK",
                              m_ctx.stamp(inv->date, 16 * 3600)});
            debts.push_back({inv->due, inv->total, inv->number, inv->unpaid});
        }
        for (const Debt& d : debts) {
            const int overdueDays = int(d.due.daysTo(m_ctx.today));
            // The first demo customer has never paid his opening balance and leaves the last
            // four months unpaid; 120.01.003 pays its invoices but not its opening balance.
            const bool pays = d.unpaid  ? false
                              : ci == 0 ? overdueDays > 120 && d.document != QLatin1String("DEVIR")
                              : ci == 2 ? overdueDays > 0 && d.document != QLatin1String("DEVIR")
                                        : overdueDays > 0 && m_r.chance(0.9);
            if (!pays)
                continue;
            // Payment falls between 5 days before and 10 days after the due date, but never later
            // than today.
            const QDate day = std::min(d.due.addDays(m_r.range(-5, 10)), m_ctx.today);
            // The payment way follows the roll: 1 to 25 is cash, 26 to 55 a transfer, 56 to 75 a
            // cheque, 76 to 80 a note, and 81 to 100 a card.
            const int kind = m_r.range(1, 100);
            const QByteArray when = m_ctx.stamp(day, 14 * 3600);
            if (kind <= 25) {
                m_account.insert({c.code, Context::day(day), Context::day(day),
                                  QStringLiteral("KS%1").arg(++paymentNo), "Nakit tahsilat", "D", 0.0,
                                  d.amount, c.repCode, "MUHASEBE", when});
                if (m_r.chance(0.5)) {
                    collected.insert({c.code, Context::day(day), "NAKİT", Context::day(day), d.amount,
                                      QStringLiteral("%1 ödemesi").arg(d.document), c.repCode});
                }
            } else if (kind <= 55) {
                m_account.insert({c.code, Context::day(day), Context::day(day),
                                  QStringLiteral("DK%1").arg(++paymentNo), "Havale / EFT", "E", 0.0, d.amount,
                                  nullptr, "MUHASEBE", when});
            } else if (kind <= 80) {
                const bool note = kind > 75;
                const QDate due = day.addDays(m_r.range(30, 120));
                const QString number =
                    QStringLiteral("%1%2").arg(note ? "SN" : "CK").arg(++chequeNo, 6, 10, QLatin1Char('0'));
                // Only a cheque already due can bounce, with a 3% chance. The draw is made only
                // for cheques.
                const bool bounced = !note && m_r.chance(0.03) && due < m_ctx.today;
                m_account.insert({c.code, Context::day(day), Context::day(due), number,
                                  note ? "Senet girişi" : "Çek girişi", note ? "G" : "F", 0.0, d.amount,
                                  c.repCode, "MUHASEBE", when});
                if (bounced) {
                    // A bounced cheque puts the amount back as a debit two days after its due
                    // date.
                    m_account.insert({c.code, Context::day(due.addDays(2)), Context::day(due.addDays(2)),
                                      number, "Karşılıksız çek iadesi", "F", d.amount, 0.0, c.repCode,
                                      "MUHASEBE", m_ctx.stamp(due.addDays(2))});
                }
                cheques.insert(
                    {c.code, note ? "Senet" : "Çek", number,
                     note ? SqlValue() : SqlValue(QStringLiteral("A")), Context::day(due),
                     note ? c.name
                          : QString::fromUtf8(m_r.pick(names::kFirmPrefixes)) + QStringLiteral(" TİC."),
                     d.amount, note ? QStringLiteral("Senet") : QString::fromUtf8(m_r.pick(banks)),
                     due < m_ctx.today && !bounced ? SqlValue(Context::day(due)) : SqlValue(),
                     due < m_ctx.today && !bounced ? SqlValue(QString::fromUtf8(m_r.pick(banks)))
                                                   : SqlValue(),
                     bounced             ? "K"
                     : due < m_ctx.today ? "T"
                                         : "A"});
                if (m_r.chance(0.5)) {
                    collected.insert({c.code, Context::day(day), note ? "SENET" : "ÇEK", Context::day(due),
                                      d.amount, number, c.repCode});
                }
            } else {
                // Card payment numbers start at 500001. They share paymentNo with the cash and
                // transfer receipts, so all of these numbers stay distinct.
                const int no = 500000 + ++paymentNo;
                requests.insert({no, c.code, "H", 1, "DIREK POS", c.code, d.amount, "O", when, "D"});
                cards.insert({no, c.code, c.repCode, when, m_r.pick(banks), m_r.pick(kInstalments),
                              c.name.left(20), QStringLiteral("05%1 000 00 00").arg(m_r.range(30, 59)),
                              QStringLiteral("5400 01** **** %1").arg(m_r.range(1000, 9999)),
                              QString::number(m_r.range(100000, 999999)), QString::number(no), d.amount,
                              db::Tutar::ondaliktan(d.amount).carpYuvarla(1.025, 2).ondalik(), "85.105.10.1",
                              1});
                m_account.insert({c.code, Context::day(day), Context::day(day), QString::number(no),
                                  "Kredi kartı tahsilatı", "H", 0.0, d.amount, c.repCode, "POS", when});
            }
        }
    }
    // Cheques due today and soon, for the due-date warnings of the first demo customer.
    const DemoCustomer& first = m_ctx.customers[0];
    // Two cheques for customers[0], due today and in 10 days, each entered 60 days before its due
    // date. This assumes at least one customer.
    for (int offset : {0, 10}) {
        const QString number = QStringLiteral("CK%1").arg(++chequeNo, 6, 10, QLatin1Char('0'));
        const QDate day = m_ctx.today.addDays(offset - 60);
        m_account.insert({first.code, Context::day(day), Context::day(m_ctx.today.addDays(offset)), number,
                          "Çek girişi", "F", 0.0, 2500.0, first.repCode, "MUHASEBE", m_ctx.stamp(day)});
        cheques.insert({first.code, "Çek", number, "A", Context::day(m_ctx.today.addDays(offset)), first.name,
                        2500.0, "İŞ BANKASI", nullptr, nullptr, "A"});
    }
}

// Writes the last number of each series, so new documents continue after the generated ones. The
// order series takes ctx.lastErpOrder, and the other four take the counters advanced above.
void ErpWriter::numbering() {
    BulkInsert ins =
        m_ctx.insert(QStringLiteral("erp.TBLBELGENO"), {"SUBE_KODU", "BELGE_TIPI", "SERI", "SON_NUMARA"});
    // The document-type numbers match the FTIRSIP codes written with each kind of document above.
    ins.insert({0, 6, QString(QLatin1Char(kOrderSeries)), m_ctx.lastErpOrder});
    ins.insert({0, 1, QString(QLatin1Char(kInvoiceSeries)), m_lastInvoice});
    ins.insert({0, 3, QString(QLatin1Char(kWaybillSeries)), m_lastWaybill});
    ins.insert({0, 2, QString(QLatin1Char(kPurchaseSeries)), m_lastPurchase});
    ins.insert({0, 7, QString(QLatin1Char(kSupplierSeries)), m_lastSupplierOrder});
}

// Company-side rows that follow the ERP documents: electronic documents and cargo pages of
// invoices, requests on open order lines, and the lines still waiting for a waybill.
void ErpWriter::followUps() {
    BulkInsert edocs =
        m_ctx.insert(QStringLiteral("TB_EBELGE"), {"BELGENO", "CARI_KOD", "UUID", "TIP", "TARIH"});
    BulkInsert cargo =
        m_ctx.insert(QStringLiteral("TB_KARGOTAKIP"), {"BELGE_NO", "CARI_KOD", "KARGO_NO", "KARGOHTML"});
    // Most invoices went out as e-documents; every fourth is on paper, so the statement shows
    // invoices with and without one. Every third went by cargo: its tracking page's address.
    int k = 0;
    for (const Invoice& inv : m_invoices) {
        const QString& code = customer(inv.customer).code;
        // Invoices 0, 1 and 2 get an e-document and invoice 3 does not, repeating every four.
        if (k % 4 != 3) {
            // The UUID is built from eleven draws, each cut to its field's width, so the same seed
            // gives the same ids.
            const QUuid uuid(quint32(m_r.next()), quint16(m_r.next()), quint16(m_r.next()), quint8(m_r.next()),
                             quint8(m_r.next()), quint8(m_r.next()), quint8(m_r.next()), quint8(m_r.next()),
                             quint8(m_r.next()), quint8(m_r.next()), quint8(m_r.next()));
            edocs.insert({inv.number, code, uuid.toString(QUuid::WithoutBraces).toUpper(),
                          m_r.chance(0.7) ? "EFATURA" : "EARSIV", Context::day(inv.date)});
        }
        // Invoices 0, 3, 6 and so on get a cargo row, independent of the e-document pattern.
        if (k % 3 == 0) {
            const QString no = QString::number(m_r.range(100000000, 999999999));
            cargo.insert(
                {inv.number, code, no, QStringLiteral("https://kargotakip.belmora.com.tr/gonderi?no=%1").arg(no)});
        }
        ++k;
    }
    BulkInsert balance =
        m_ctx.insert(QStringLiteral("TB_SIPARISBAKIYEISLEM"),
                     {"CARI_KOD", "ISLEM_TARIH", "STOK_KODU", "SIPARIS_NO", "KALAN_MIKTAR", "ISLEM", "DURUM",
                      "ACIKLAMA", "KAYITID", "TERMINALNO", "KAPATAN_KULLANICI", "KAPATMA_TARIHI"});
    BulkInsert waiting = m_ctx.insert(QStringLiteral("TB_SIPARIS_TEMP"),
                                      {"SIPARIS_NO", "CARI_KODU", "STOK_KODU", "MIKTAR", "KAYIT_ZAMANI"});
    for (const OpenLine& l : m_open) {
        const DemoCustomer& c = customer(l.customer);
        // A waiting line is listed under the company-side order number, with its remaining
        // quantity.
        if (l.waiting)
            waiting.insert({l.companyOrder, c.code, l.product, l.rest, m_ctx.stamp(l.date, 10 * 3600)});
        if (l.requests) {
            // This morning's, a quarter of an hour apart, all still waiting.
            int minute = 0;
            // Letters are read in order: "SI" gives a SEVK request at 11:00 and an IPTAL request
            // at 11:15, both in status 'A'.
            for (const char* k = l.requests; *k; ++k, minute += 15) {
                const bool cancel = *k == 'I';
                balance.insert({c.code, m_ctx.stamp(m_ctx.today, 11 * 3600 + minute * 60), l.product, l.order,
                                l.rest, cancel ? "IPTAL" : "SEVK", "A",
                                cancel ? QStringLiteral("Müşteri kalan miktarı istemiyor")
                                       : QStringLiteral("Kalan miktar sevk edilsin"),
                                c.code, 1, SqlValue(), SqlValue()});
            }
            // Tracking lines get only their scripted requests and none of the random ones below.
            continue;
        }
        // Of the other open lines, 20% get a request. Of those, 40% are marked closed by DESTEK a
        // day later, and either kind of request has an even chance.
        if (!m_r.chance(0.2))
            continue;
        const bool closed = m_r.chance(0.4);
        const bool cancel = m_r.chance(0.5);
        balance.insert({c.code, m_ctx.stamp(std::min(l.date.addDays(2), m_ctx.today), 11 * 3600), l.product,
                        l.order, l.rest, cancel ? "IPTAL" : "SEVK", closed ? "K" : "A",
                        cancel ? QStringLiteral("Müşteri kalan miktarı istemiyor")
                               : QStringLiteral("Kalan miktar sevk edilsin"),
                        c.code, 1, closed ? SqlValue("DESTEK") : SqlValue(),
                        closed ? SqlValue(m_ctx.stamp(std::min(l.date.addDays(3), m_ctx.today), 15 * 3600))
                               : SqlValue()});
    }
}

// Visits of the representatives to their customers, one per customer and day.
void visits(Context& ctx, DemoRandom r) {
    BulkInsert ins = ctx.insert(QStringLiteral("TB_ZIYARET"),
                                {"CARI_KOD", "TARIH", "GIRISTARIH", "CIKISTARIH", "NOTLAR", "PLASIYER_KODU"});
    static const char* const notes[] = {"Yeni katalog bırakıldı.", "Tahsilat yapıldı.",
                                        "Kampanya ürünleri tanıtıldı.", "Stok sayımına yardım edildi.",
                                        "Sipariş alındı."};
    for (const DemoCustomer& c : ctx.customers) {
        // Visits start 1 to 40 days back and step 20 to 90 days further until 540: 10, 60, 145 and
        // so on. Each visit begins between 9:00 and 16:00 and lasts 15 to 60 minutes.
        for (int back = r.range(1, 40); back < 540; back += r.range(20, 90)) {
            const QDate day = ctx.today.addDays(-back);
            const int in = r.range(9 * 3600, 16 * 3600);
            ins.insert({c.code, Context::day(day), ctx.stamp(day, in),
                        ctx.stamp(day, in + r.range(900, 3600)), r.pick(notes), c.repCode});
        }
    }
}

// The customers' balances and risk follow from the account movements just written.
void balances(Context& ctx) {
    // The balance is the sum of debits minus credits in the ERP account movements, rounded to 2
    // places. A customer with no movements gets 0.
    exec(ctx.h, QStringLiteral("UPDATE TB_CARISABIT SET BAKIYE = ROUND((SELECT IFNULL(SUM(h.BORC - "
                               "h.ALACAK), 0) FROM erp.TBLCAHAR h "
                               "WHERE h.CARI_KOD = TB_CARISABIT.CARI_KOD), 2)"));
    // The risk is that balance plus cheques still in hand (DURUM 'A') plus unapproved orders. It
    // reads the BAKIYE just set, so the two updates must run in this order.
    exec(ctx.h, QStringLiteral("UPDATE TB_CARISABIT SET RISK_TUTARI = ROUND(BAKIYE "
                               "+ (SELECT IFNULL(SUM(k.TUTAR), 0) FROM TB_CEKSENET k WHERE k.CARI_KOD = "
                               "TB_CARISABIT.CARI_KOD AND k.DURUM = 'A') "
                               "+ (SELECT IFNULL(SUM(s.GENEL_TOPLAM), 0) FROM TB_SIPARIS s WHERE s.CARI_KODU "
                               "= TB_CARISABIT.CARI_KOD "
                               "AND s.ONAYLANMIS = 'H'), 2)"));
}

}  // namespace

void generateErp(Context& ctx) {
    ctx.report(QStringLiteral("Netsis belgeleri ve cari hareketler yazılıyor..."));
    // Every ERP and follow-up row goes into this one transaction, which rolls back if any step
    // throws.
    RawTransaction tx(ctx.h);
    ErpWriter writer(ctx);
    // customerOrders and statementStories fill m_invoices before accounts books them. Every
    // numbered document is written before numbering, and balances comes after accounts.
    writer.customerOrders();
    writer.statementStories();
    writer.supplierDocuments();
    writer.accounts();
    writer.numbering();
    writer.followUps();
    visits(ctx, ctx.random(62));
    balances(ctx);
    tx.commit();
}

}  // namespace embedded::demo
