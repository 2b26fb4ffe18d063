#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database failure. `serverText` is the driver's or server's own message, unchanged,
// because the error handler recognises connection failures by phrases inside it.
class DbError final : public std::runtime_error {
public:
    DbError(QString serverText, QString statement)
        : std::runtime_error(serverText.toStdString()),
          m_serverText(std::move(serverText)),
          m_statement(std::move(statement)) {}

    const QString& serverText() const { return m_serverText; }
    const QString& statement() const { return m_statement; }

private:
    QString m_serverText;
    QString m_statement;
};

}  // namespace db
