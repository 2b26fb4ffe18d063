#include "SqlFunctions.h"

#include "SqliteStatement.h"
#include "db/DbError.h"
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

QByteArray dayText(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
}

// An amount as SQLite holds it: a whole number, a REAL (read through its 15-digit form) or text.
db::Tutar amountOf(int type, qint64 whole, double real, const unsigned char* text, int bytes) {
    switch (type) {
        case SQLITE_INTEGER:
            return db::Tutar::onbindeBirlerden(whole) * db::Tutar::kOlcek;
        case SQLITE_TEXT:
            return db::Tutar::fromString(QString::fromUtf8(reinterpret_cast<const char*>(text), bytes));
        case SQLITE_NULL:
            return {};
        default:
            return db::Tutar::fromDouble(real);
    }
}

db::Tutar amountOf(sqlite3_value* v) {
    const int type = sqlite3_value_type(v);
    return amountOf(type, sqlite3_value_int64(v), sqlite3_value_double(v),
                    type == SQLITE_TEXT ? sqlite3_value_text(v) : nullptr, sqlite3_value_bytes(v));
}

db::Tutar amountOf(const SqliteStatement& st, int column) {
    const QVariant v = st.value(column);
    switch (v.typeId()) {
        case QMetaType::LongLong:
            return amountOf(SQLITE_INTEGER, v.toLongLong(), 0, nullptr, 0);
        case QMetaType::QString:
            return db::Tutar::fromString(v.toString());
        default:
            return v.isNull() ? db::Tutar() : db::Tutar::fromDouble(st.number(column));
    }
}

// af_YaslandirmaToplami(CARI_KOD, BAKIYE, VADE, UFUK): the part of a customer's debit balance
// that is more than VADE days past its due date.
//
// Payments settle the oldest debits first, so an open balance is made of the newest debit
// movements: they are taken newest first until the balance is used up, and each one counts
// with the share of the balance it carries when its due date (the document date when it has
// none) lies more than VADE days before today. Only movements of the last UFUK days are read;
// whatever part of the balance they do not explain is older than that and counts as overdue,
// as does a balance no movement explains at all.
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
    const QByteArray overdueBefore = dayText(today.addDays(-graceDays));
    // Without a horizon every movement is read.
    const qint64 horizon = isNull(argv[3]) ? 0 : sqlite3_value_int64(argv[3]);
    const QByteArray readFrom = horizon > 0 ? dayText(today.addDays(-horizon)) : QByteArray("0000-00-00");

    // Nothing may be thrown back through SQLite: every failure becomes the function's error.
    db::Tutar remaining = balance;
    db::Tutar overdue;
    try {
        SqliteStatement st(sqlite3_context_db_handle(ctx),
                           QStringLiteral("SELECT BORC, substr(COALESCE(NULLIF(VADE_TARIHI, ''), TARIH), 1, 10)"
                                          " FROM TBLCAHAR"
                                          " WHERE CARI_KOD = ?1 AND BORC > 0 AND substr(TARIH, 1, 10) >= ?2"
                                          " ORDER BY TARIH DESC, INC_KEY_NUMARASI DESC"));
        st.bindValue(1, argv[0]);
        st.bindStaticText(2, std::string_view(readFrom.constData(), size_t(readFrom.size())));
        const std::string_view before(overdueBefore.constData(), size_t(overdueBefore.size()));
        while (remaining > db::Tutar() && st.step()) {
            const db::Tutar share = std::min(remaining, amountOf(st, 0));
            if (!st.isNull(1) && st.utf8(1) < before)
                overdue += share;
            remaining -= share;
        }
        if (remaining > db::Tutar())
            overdue += remaining;
    } catch (const db::DbError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
        return;
    } catch (const db::TutarTasmasi& e) {
        sqlite3_result_error(ctx, e.what(), -1);
        return;
    }
    sqlite3_result_double(ctx, overdue.yuvarla(2).toDouble());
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
        sqlite3_result_double(ctx, amountOf(argv[0]).yuzdesi(kalan, 2, db::Yuvarlama::Cifte).toDouble());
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
    sqlite3_result_double(ctx, db::Tutar::onbindeBirlerden(a->sum).yuvarla(2).toDouble());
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
