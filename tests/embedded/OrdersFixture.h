#pragma once

#include "db/DbError.h"
#include "embedded/Schema.h"
#include "embedded/SqlFunctions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <QVariantList>
#include <memory>
#include <utility>

namespace orders_test {

struct StatementDeleter {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionCloser {
    void operator()(sqlite3* h) const { sqlite3_close(h); }
};
using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionCloser>;

// Date-time text N days from today at midnight, in the stored form.
inline QString dayFromToday(int days) {
    return QDate::currentDate().addDays(days).startOfDay().toString(QLatin1String("yyyy-MM-dd HH:mm:ss"));
}

// Prepares one statement; an empty pointer and the SQLite message when it does not prepare.
inline StatementPtr prepare(sqlite3* h, const QString& sql, QString* error = nullptr) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
        return {};
    }
    return StatementPtr(st);
}

// Binds a value to every occurrence of ":NAME"; names the statement does not use are ignored.
inline void bind(sqlite3_stmt* st, const char* name, const QVariant& value) {
    const QByteArray key = QByteArray(":").append(name);
    const int i = sqlite3_bind_parameter_index(st, key.constData());
    if (i == 0)
        return;
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(st, i);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            sqlite3_bind_int64(st, i, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, i, value.toDouble());
            break;
        default: {
            const QByteArray t = value.toString().toUtf8();
            sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
}

inline QVariant columnValue(sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(st, c)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, c));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    }
}

using Binding = std::pair<const char*, QVariant>;

// Runs a statement to its end and gives every row; throws DbError with SQLite's text.
inline QList<QVariantList> rows(sqlite3* h, const QString& sql, const QList<Binding>& bindings = {}) {
    QString error;
    StatementPtr st = prepare(h, sql, &error);
    if (!st)
        throw db::DbError(error, sql);
    for (const Binding& b : bindings)
        bind(st.get(), b.first, b.second);
    QList<QVariantList> out;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(st.get()); ++c)
            row << columnValue(st.get(), c);
        out << row;
    }
    if (rc != SQLITE_DONE)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(h)), sql);
    return out;
}

// The same, each row keyed by lower-case column name.
inline QList<QVariantHash> namedRows(sqlite3* h, const QString& sql, const QList<Binding>& bindings = {}) {
    QString error;
    StatementPtr st = prepare(h, sql, &error);
    if (!st)
        throw db::DbError(error, sql);
    QStringList names;
    for (int c = 0; c < sqlite3_column_count(st.get()); ++c)
        names << QString::fromUtf8(sqlite3_column_name(st.get(), c)).toLower();
    QList<QVariantHash> out;
    for (const QVariantList& r : rows(h, sql, bindings)) {
        QVariantHash row;
        // The first column of a name wins, as when a result set is read by name.
        for (int c = names.size() - 1; c >= 0; --c)
            row.insert(names[c], r.value(c));
        out << row;
    }
    return out;
}

inline QVariant scalar(sqlite3* h, const QString& sql, const QList<Binding>& bindings = {}) {
    const QList<QVariantList> r = rows(h, sql, bindings);
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

inline void exec(sqlite3* h, const QString& script) {
    embedded::schema::runScript(h, script, script.left(80));
}

// The company file and the ERP file with every schema script applied, opened as the program
// opens them: the company connection with the ERP file attached as "erp" and the session
// views created, and a connection of its own on the ERP file.
class OrdersDatabases {
public:
    OrdersDatabases() {
        m_erp = open(m_dir.file(QStringLiteral("Netsis.db")), embedded::FileKind::Erp);
        m_company = open(m_dir.file(QStringLiteral("Sirket.db")), embedded::FileKind::Company);
        rows(m_company.get(), QStringLiteral("ATTACH DATABASE :path AS erp"),
             {{"path", m_dir.file(QStringLiteral("Netsis.db"))}});
        exec(m_company.get(), embedded::schema::readResource(QStringLiteral(":/schema/company/session.sql")));
    }

    sqlite3* company() const { return m_company.get(); }
    sqlite3* erp() const { return m_erp.get(); }

private:
    static ConnectionPtr open(const QString& path, embedded::FileKind kind) {
        sqlite3* h = nullptr;
        sqlite3_open(path.toUtf8().constData(), &h);
        ConnectionPtr c(h);
        embedded::registerFunctions(h);
        embedded::schema::prepare(h, kind, path);
        return c;
    }

    TempFolder m_dir;
    ConnectionPtr m_erp;
    ConnectionPtr m_company;
};

}  // namespace orders_test
