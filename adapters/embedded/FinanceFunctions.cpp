#include "SqlFunctions.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cmath>

namespace embedded {

namespace {

// A prepared statement that is finalised whatever happens.
class Statement final {
public:
    Statement(sqlite3* h, const char* sql) : m_h(h) { m_rc = sqlite3_prepare_v2(h, sql, -1, &m_st, nullptr); }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_rc == SQLITE_OK; }
    sqlite3_stmt* get() const { return m_st; }
    const char* error() const { return sqlite3_errmsg(m_h); }

private:
    sqlite3* m_h;
    sqlite3_stmt* m_st = nullptr;
    int m_rc = SQLITE_ERROR;
};

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

QByteArray dayText(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
}

double roundMoney(double v) {
    return std::round(v * 100.0) / 100.0;
}

// What is left of a balance after subtracting amounts is compared with this, not with 0, so
// that a floating-point crumb does not count as an unexplained (overdue) rest.
constexpr double kNothingLeft = 1e-6;

// af_YaslandirmaToplami(CARI_KOD, BAKIYE, VADE, UFUK): the part of a customer's debit balance
// that is more than VADE days past its due date.
//
// Payments settle the oldest debits first, so an open balance is made of the newest debit
// movements: they are taken newest first until the balance is used up, and each one counts
// with the share of the balance it carries when its due date (the document date when it has
// none) lies more than VADE days before today. Only movements of the last UFUK days are read;
// whatever part of the balance they do not explain is older than that and counts as overdue,
// as does a balance no movement explains at all.
void yaslandirmaToplami(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const double balance = isNull(argv[1]) ? 0.0 : sqlite3_value_double(argv[1]);
    if (isNull(argv[0]) || balance <= 0.0) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    const QDate today = QDate::currentDate();
    const qint64 graceDays = isNull(argv[2]) ? 0 : sqlite3_value_int64(argv[2]);
    const QByteArray overdueBefore = dayText(today.addDays(-graceDays));
    // Without a horizon every movement is read.
    const qint64 horizon = isNull(argv[3]) ? 0 : sqlite3_value_int64(argv[3]);
    const QByteArray readFrom = horizon > 0 ? dayText(today.addDays(-horizon)) : QByteArray("0000-00-00");

    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT BORC, substr(COALESCE(NULLIF(VADE_TARIHI, ''), TARIH), 1, 10) FROM TBLCAHAR"
                 " WHERE CARI_KOD = ?1 AND BORC > 0 AND substr(TARIH, 1, 10) >= ?2"
                 " ORDER BY TARIH DESC, INC_KEY_NUMARASI DESC");
    if (!st.ok()) {
        sqlite3_result_error(ctx, st.error(), -1);
        return;
    }
    sqlite3_bind_value(st.get(), 1, argv[0]);
    sqlite3_bind_text(st.get(), 2, readFrom.constData(), int(readFrom.size()), SQLITE_TRANSIENT);

    double remaining = balance;
    double overdue = 0.0;
    int rc = SQLITE_ROW;
    while (remaining > kNothingLeft && (rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const double share = std::min(remaining, sqlite3_column_double(st.get(), 0));
        const char* due = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
        if (due && qstrcmp(due, overdueBefore.constData()) < 0)
            overdue += share;
        remaining -= share;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, st.error(), -1);
        return;
    }
    if (remaining > kNothingLeft)
        overdue += remaining;
    sqlite3_result_double(ctx, roundMoney(overdue));
}

// af_EBelge(FATIRS_NO, CARI_KOD): how many electronic documents exist for an ERP invoice of a
// customer; above 0 means the invoice can be fetched as an e-document.
void eBelge(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT COUNT(*) FROM TB_EBELGE WHERE BELGENO = ?1 AND CARI_KOD = ?2");
    if (!st.ok()) {
        sqlite3_result_error(ctx, st.error(), -1);
        return;
    }
    sqlite3_bind_value(st.get(), 1, argv[0]);
    sqlite3_bind_value(st.get(), 2, argv[1]);
    if (sqlite3_step(st.get()) != SQLITE_ROW) {
        sqlite3_result_error(ctx, st.error(), -1);
        return;
    }
    sqlite3_result_int64(ctx, sqlite3_column_int64(st.get(), 0));
}

}  // namespace

void registerFinanceFunctions(sqlite3* h) {
    // Not deterministic: both read tables, and the ageing depends on today's date.
    sqlite3_create_function_v2(h, "af_YaslandirmaToplami", 4, SQLITE_UTF8, nullptr, &yaslandirmaToplami,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "af_EBelge", 2, SQLITE_UTF8, nullptr, &eBelge, nullptr, nullptr, nullptr);
}

}  // namespace embedded
