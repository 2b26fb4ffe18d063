#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database failure. `serverText` is the driver's or server's own message, unchanged,
// because the error handler recognises connection failures by phrases inside it.
// `connectionLost` is the backend's own verdict that the connection is gone (a closed
// connection, a broken link, an unreadable database file): such errors are cured by reopening.
class DbError final : public std::runtime_error {
public:
    DbError(QString serverText, QString statement, bool connectionLost = false)
        : std::runtime_error(serverText.toStdString()),
          m_serverText(std::move(serverText)),
          m_statement(std::move(statement)),
          m_connectionLost(connectionLost) {}

    const QString& serverText() const { return m_serverText; }
    const QString& statement() const { return m_statement; }
    bool connectionLost() const { return m_connectionLost; }

    // The error of a statement sent over a connection that is not open.
    static DbError closedConnection(const QString& statement) {
        return DbError(QStringLiteral("Bağlantı kapalı (connection is closed)"), statement, true);
    }

private:
    QString m_serverText;
    QString m_statement;
    bool m_connectionLost;
};

}  // namespace db
