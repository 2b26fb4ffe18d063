#pragma once

#include <QDateTime>
#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

// The rows of one statement, read in full. Columns are found by name, case-insensitively;
// asking for a column the statement did not return raises DbError naming the column and the
// statement. A cursor starts on the first row; next() moves forward.
class ResultSet final {
public:
    ResultSet() = default;
    ResultSet(QString statement, QStringList columns);

    void appendRow(std::vector<QVariant> row);

    const QString& statement() const { return m_statement; }
    const QStringList& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    bool hasColumn(const QString& name) const;
    int columnIndex(const QString& name) const;  // throws DbError when missing

    // Cursor
    int position() const { return m_pos; }
    bool atEnd() const { return m_pos >= rowCount(); }
    bool next();  // moves to the next row; false when past the last
    void first() { m_pos = 0; }
    void seek(int row) { m_pos = row; }

    // Values of the current row. Reading past the last row raises DbError.
    QVariant value(const QString& column) const;
    QVariant value(int columnIndex) const;
    bool isNull(const QString& column) const;
    QString text(const QString& column) const;      // NULL gives ""
    int integer(const QString& column) const;       // NULL gives 0
    double number(const QString& column) const;     // NULL gives 0
    bool boolean(const QString& column) const;      // NULL gives false; 1/"1"/"true" are true
    bool eText(const QString& column) const;        // true only for the exact text "E"
    QDateTime dateTime(const QString& column) const;  // NULL gives an invalid date-time

    // Direct access, for grids and tests.
    const QVariant& at(int row, int columnIndex) const { return m_rows[size_t(row)][size_t(columnIndex)]; }
    // Replaces one value (a list that works out a column of its own rows, e.g. from another source).
    void setAt(int row, int columnIndex, QVariant value) { m_rows[size_t(row)][size_t(columnIndex)] = std::move(value); }

private:
    const std::vector<QVariant>& currentRow() const;

    QString m_statement;
    QStringList m_columns;
    QHash<QString, int> m_index;  // lower-cased name -> first column with that name
    std::vector<std::vector<QVariant>> m_rows;
    int m_pos = 0;
};

// Conversions shared by ResultSet and callers that hold a raw value.
bool variantToBool(const QVariant& v);
QDateTime variantToDateTime(const QVariant& v);

}  // namespace db
