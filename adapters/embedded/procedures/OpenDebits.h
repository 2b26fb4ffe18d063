#pragma once

#include "db/Tutar.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;

namespace embedded {

class SqliteStatement;

// The part of one debit movement that a customer's balance still holds.
struct OpenDebit {
    QString date;         // document date as stored; empty for the unexplained rest
    QDate due;            // due date, the document date when the movement has none; invalid for the rest
    QString document;     // BELGE_NO
    QString description;  // ACIKLAMA
    db::Tutar amount;     // the open part
    // Cannot be aged: the part of the balance no movement explains (no date, no document), or a
    // movement without a readable date. It counts as long overdue and falls into no day range.
    bool rest = false;

    // Days past due on `today`, negative before the due date. The rest has no due date: 0.
    qint64 daysPastDue(const QDate& today) const { return rest ? 0 : due.daysTo(today); }
    // Whether the item is more than `graceDays` past due; the rest always is.
    bool overdue(const QDate& today, qint64 graceDays) const {
        return rest || daysPastDue(today) > graceDays;
    }
};

// Which debit movements make up a customer's open balance. Payments settle the oldest debits
// first, so the balance is made of the newest debit movements: they are taken newest first
// until the balance is used up, the last one with the share that is left. Whatever the
// movements read do not explain is older than they are and comes as one item marked `rest`.
// Amounts are exact; nothing is rounded.
//
// The overdue warning (af_YaslandirmaToplami), the ageing print and the region list all age a
// customer through this one rule, so they agree on every amount.
class OpenDebits final {
public:
    explicit OpenDebits(sqlite3* h);
    ~OpenDebits();
    OpenDebits(const OpenDebits&) = delete;
    OpenDebits& operator=(const OpenDebits&) = delete;

    // Newest first. A balance of zero or less has no open items. Only movements dated on or after
    // `readFrom` are read when it is valid. The statement is prepared once and serves any number
    // of customers.
    std::vector<OpenDebit> of(const QVariant& customer, db::Tutar balance, const QDate& readFrom = {});

private:
    std::unique_ptr<SqliteStatement> m_st;
};

// "yyyy-MM-dd" at the start of a stored date or date-time text; invalid when it is none.
QDate storedDate(const QString& text);

}  // namespace embedded
