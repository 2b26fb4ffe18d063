/*
 * Reads a customer's debit movements from TBLCAHAR, newest first, through one statement prepared
 * at construction, and spreads the given balance over them until it is used up. The statement is
 * reset before binding and again after stepping, so one OpenDebits can serve customer after
 * customer. Any balance the movements read do not cover becomes a single rest item at the end.
 */
#include "OpenDebits.h"

#include "embedded/SqliteStatement.h"

#include <algorithm>

namespace embedded {

QDate storedDate(const QString& text) {
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

OpenDebits::OpenDebits(sqlite3* h)
    : m_st(std::make_unique<SqliteStatement>(
          h, QStringLiteral("SELECT BORC, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA FROM TBLCAHAR "
                            "WHERE CARI_KOD = ?1 AND BORC > 0 AND substr(TARIH, 1, 10) >= ?2 "
                            "ORDER BY TARIH DESC, INC_KEY_NUMARASI DESC"))) {}

OpenDebits::~OpenDebits() = default;

std::vector<OpenDebit> OpenDebits::of(const QVariant& customer, db::Tutar balance, const QDate& readFrom) {
    std::vector<OpenDebit> items;
    if (customer.isNull() || balance <= db::Tutar())
        return items;
    SqliteStatement& st = *m_st;
    st.reset();
    st.bind(1, customer);
    // Without a valid readFrom, the bound text sorts at or before any yyyy-MM-dd text, so no
    // movement is filtered out by date.
    st.bind(2, readFrom.isValid() ? readFrom.toString(QStringLiteral("yyyy-MM-dd"))
                                  : QStringLiteral("0000-00-00"));
    db::Tutar remaining = balance;
    while (remaining > db::Tutar() && st.step()) {
        OpenDebit d;
        // Each item takes the smaller of its debit and what is still unexplained: a balance of 150
        // over debits of 100 and then 80 gives items of 100 and 50, and the loop stops.
        d.amount = std::min(remaining, db::Tutar::degerden(st.value(0)));
        d.date = st.text(1);
        const QString dueText = st.text(2);
        // An empty or unparsable due date falls back to the document date.
        d.due = storedDate(dueText.isEmpty() ? d.date : dueText);
        if (!d.due.isValid())
            d.due = storedDate(d.date);
        // A movement without any readable date cannot be aged: it counts as long overdue.
        d.rest = !d.due.isValid();
        d.document = st.text(3);
        d.description = st.text(4);
        remaining -= d.amount;
        items.push_back(std::move(d));
    }
    st.reset();
    if (remaining > db::Tutar()) {
        OpenDebit rest;
        rest.amount = remaining;
        rest.rest = true;
        items.push_back(std::move(rest));
    }
    return items;
}

}  // namespace embedded
