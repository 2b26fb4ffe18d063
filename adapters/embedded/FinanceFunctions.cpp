#include "SqlFunctions.h"

#include "SqliteStatement.h"
#include "db/DbError.h"
#include "procedures/OpenDebits.h"

#include "db/Tutar.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <algorithm>
#include <string_view>

namespace embedded {

namespace {

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// An amount as SQLite holds it: a whole number, a REAL (read through its 15-digit form) or text.
db::Tutar amountOf(int type, qint64 whole, double real, const unsigned char* text, int bytes) {
    switch (type) {
        case SQLITE_INTEGER:
            return db::Tutar::onbindeBirlerden(whole) * db::Tutar::kOlcek;
        case SQLITE_TEXT:
            return db::Tutar::metinden(QString::fromUtf8(reinterpret_cast<const char*>(text), bytes));
        case SQLITE_NULL:
            return {};
        default:
            return db::Tutar::ondaliktan(real);
    }
}

db::Tutar amountOf(sqlite3_value* v) {
    const int type = sqlite3_value_type(v);
    return amountOf(type, sqlite3_value_int64(v), sqlite3_value_double(v),
                    type == SQLITE_TEXT ? sqlite3_value_text(v) : nullptr, sqlite3_value_bytes(v));
}

// af_YaslandirmaToplami(CARI_KOD, BAKIYE, VADE, UFUK): the part of a customer's debit balance
// that is more than VADE days past its due date.
//
// The balance is made of the customer's open debit items (OpenDebits: the newest debit
// movements, newest first, until the balance is used up); each counts with its open share when
// its due date (the document date when it has none) lies more than VADE days before today. Only
// movements of the last UFUK days are read; whatever part of the balance they do not explain is
// older than that and counts as overdue, as does a balance no movement explains at all.
//
// The amounts are exact: the balance is used up when nothing at all is left of it, and the total
// is rounded once to the kuruş, a half away from zero.
void yaslandirmaToplami(sqlite3_context* ctx, int, sqlite3_value** argv) {
    db::Tutar balance;
    try {
        balance = amountOf(argv[1]);
    } catch (const db::TutarTasmasi& e) {
        sqlite3_result_error(ctx, e.what(), -1);
        return;
    }
    if (isNull(argv[0]) || balance <= db::Tutar()) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    const QDate today = QDate::currentDate();
    const qint64 graceDays = isNull(argv[2]) ? 0 : sqlite3_value_int64(argv[2]);
    // Without a horizon every movement is read.
    const qint64 horizon = isNull(argv[3]) ? 0 : sqlite3_value_int64(argv[3]);
    const QDate readFrom = horizon > 0 ? today.addDays(-horizon) : QDate();
    const QString customer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                               sqlite3_value_bytes(argv[0]));
    try {
        OpenDebits items(sqlite3_context_db_handle(ctx));
        db::Tutar overdue;
        for (const OpenDebit& d : items.of(customer, balance, readFrom)) {
            if (d.overdue(today, graceDays))
                overdue += d.amount;
        }
        sqlite3_result_double(ctx, overdue.yuvarla(2).ondalik());
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// af_EBelge(FATIRS_NO, CARI_KOD): how many electronic documents exist for an ERP invoice of a
// customer; above 0 means the invoice can be fetched as an e-document.
void eBelge(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    try {
        SqliteStatement st(sqlite3_context_db_handle(ctx),
                           QStringLiteral("SELECT COUNT(*) FROM TB_EBELGE WHERE BELGENO = ?1 AND CARI_KOD = ?2"));
        st.bindValue(1, argv[0]);
        st.bindValue(2, argv[1]);
        sqlite3_result_int64(ctx, st.step() ? st.integer(0) : 0);
    } catch (const db::DbError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// af_IskontoluFiyat(FIYAT, ISKONTO): a unit price after an extra discount in percent, as the
// basket prices a line and the add-to-basket dialog shows it: exactly, rounded once to the kuruş,
// a half to the even neighbour (0.25 less 50 % is 0.12). NULL gives NULL.
void iskontoluFiyat(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    try {
        const db::Tutar kalan = db::Tutar::onbindeBirlerden(100 * db::Tutar::kOlcek) - amountOf(argv[1]);
        sqlite3_result_double(ctx, amountOf(argv[0]).yuzdesi(kalan, 2, db::Yuvarlama::Cifte).ondalik());
    } catch (const db::TutarTasmasi& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// af_TutarToplami(x): the sum of amounts, exact, rounded once to the kuruş (a half away from
// zero); NULLs are skipped and no row gives NULL, as SUM does. Replaces ROUND(SUM(x), 2), whose
// REAL sum drifts before it is rounded.
// Plain data: SQLite hands it out zero-filled.
struct AmountSum {
    qint64 sum;  // ten-thousandths
    bool any;
    bool failed;
};

void tutarToplamiStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* a = static_cast<AmountSum*>(sqlite3_aggregate_context(ctx, sizeof(AmountSum)));
    if (!a || a->failed || isNull(argv[0]))
        return;
    try {
        a->sum = (db::Tutar::onbindeBirlerden(a->sum) + amountOf(argv[0])).onbindeBirler();
        a->any = true;
    } catch (const db::TutarTasmasi& e) {
        a->failed = true;
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void tutarToplamiFinal(sqlite3_context* ctx) {
    auto* a = static_cast<AmountSum*>(sqlite3_aggregate_context(ctx, 0));
    if (a && a->failed) {
        sqlite3_result_error(ctx, "Tutar toplamı hesaplanamadı", -1);
        return;
    }
    if (!a || !a->any) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, db::Tutar::onbindeBirlerden(a->sum).yuvarla(2).ondalik());
}

}  // namespace

void registerFinanceFunctions(sqlite3* h) {
    // Not deterministic: both read tables, and the ageing depends on today's date.
    sqlite3_create_function_v2(h, "af_YaslandirmaToplami", 4, SQLITE_UTF8, nullptr, &yaslandirmaToplami,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "af_EBelge", 2, SQLITE_UTF8, nullptr, &eBelge, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "af_IskontoluFiyat", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               &iskontoluFiyat, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "af_TutarToplami", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                               &tutarToplamiStep, &tutarToplamiFinal, nullptr);
}

}  // namespace embedded
