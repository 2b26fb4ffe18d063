/*
 * Holds the fully read rows of one statement and serves typed reads from a cursor row. The
 * constructor builds a lower-cased name-to-index map once; each named reader goes through
 * value(name), then columnIndex, then currentRow, so a missing column or an out-of-range cursor
 * raises DbError carrying the statement text. The cursor starts at row 0, so callers read a row
 * and then call next(). variantToBool and variantToDateTime also serve callers that hold a raw
 * QVariant.
 */
#include "ResultSet.h"

#include "DbError.h"

namespace db {

ResultSet::ResultSet(QString statement, QStringList columns)
    : m_statement(std::move(statement)), m_columns(std::move(columns)) {
    // Only the first of several columns with the same name is indexed: columns "ID" and "id" both
    // map the key "id" to 0.
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toLower();
        if (!m_index.contains(key)) m_index.insert(key, i);
    }
}

void ResultSet::appendRow(std::vector<QVariant> row) {
    // Short rows are padded with null QVariants and long rows are cut, so every stored row has
    // exactly columnCount() values.
    row.resize(size_t(m_columns.size()));
    m_rows.push_back(std::move(row));
}

bool ResultSet::hasColumn(const QString& name) const { return m_index.contains(name.toLower()); }

int ResultSet::columnIndex(const QString& name) const {
    auto it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd())
        throw DbError(QStringLiteral("Alan bulunamadı: ") + name, m_statement);
    return it.value();
}

bool ResultSet::next() {
    // The position stops at rowCount(): with 3 rows it goes 0→1→2→3, and further calls leave it at
    // 3 and return false.
    if (m_pos < rowCount()) ++m_pos;
    return m_pos < rowCount();
}

const std::vector<QVariant>& ResultSet::currentRow() const {
    // A negative position can only come from seek(); both it and the end position raise rather
    // than index out of range.
    if (m_pos < 0 || m_pos >= rowCount())
        throw DbError(QStringLiteral("Kayıt yok (BOF veya EOF)"), m_statement);
    return m_rows[size_t(m_pos)];
}

QVariant ResultSet::value(const QString& column) const { return value(columnIndex(column)); }

QVariant ResultSet::value(int columnIndex) const { return currentRow()[size_t(columnIndex)]; }

bool ResultSet::isNull(const QString& column) const { return value(column).isNull(); }

QString ResultSet::text(const QString& column) const {
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

int ResultSet::integer(const QString& column) const {
    const QVariant v = value(column);
    if (v.isNull()) return 0;
    // Strings are trimmed and parsed as double, then truncated toward zero: " 12.9 " gives 12 and
    // "-3.7" gives -3; unparsable text raises.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok) throw DbError(QStringLiteral("Sayıya çevrilemedi: ") + column, m_statement);
        return int(d);
    }
    // Every other type is converted by QVariant::toInt.
    return v.toInt();
}

double ResultSet::number(const QString& column) const {
    const QVariant v = value(column);
    if (v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok) throw DbError(QStringLiteral("Sayıya çevrilemedi: ") + column, m_statement);
        return d;
    }
    return v.toDouble();
}

bool ResultSet::boolean(const QString& column) const { return variantToBool(value(column)); }

bool ResultSet::eText(const QString& column) const {
    const QVariant v = value(column);
    // The match is exact and case-sensitive with no trimming: "e" or "E " give false.
    return !v.isNull() && v.toString() == QLatin1String("E");
}

QDateTime ResultSet::dateTime(const QString& column) const { return variantToDateTime(value(column)); }

bool variantToBool(const QVariant& v) {
    // Null and invalid values are both false.
    if (v.isNull() || !v.isValid()) return false;
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::QString: {
            const QString s = v.toString().trimmed();
            // Only "1" or "true" in any letter case count, after trimming; "yes" and "2" are
            // false.
            return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
        default:
            // Numbers and any other type count as true when their integer value is non-zero, so 2
            // and -1 are true.
            return v.toLongLong() != 0;
    }
}

QDateTime variantToDateTime(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    // A bare date becomes midnight at the start of that day.
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    const QString s = v.toString().trimmed();
    // Formats are tried in order and the first valid parse wins, so "2024-01-31 10:00" misses the
    // seconds forms and matches "yyyy-MM-dd HH:mm".
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(s, QLatin1String(f));
        if (d.isValid()) return d;
    }
    // Last resort is Qt's ISO parser; when that fails too the result is an invalid QDateTime.
    return QDateTime::fromString(s, Qt::ISODate);
}

}  // namespace db
