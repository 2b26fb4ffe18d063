/*
 * Checks how a lost connection is told apart from other database errors. A table of SQL states and
 * driver messages is run through db::odbcConnectionLost. A real open through QODBC with FreeTDS is
 * then aimed at a loopback port with no working server behind it. LoopbackPort supplies that port,
 * and the open must fail with a DbError whose connectionLost() is true.
 */
#include "db/DbError.h"
#include "db/OdbcDatabase.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// A five-character state of class 08 counts as lost on its own. With no state, the message text
// decides, and a state code written inside that text counts too. Errors about objects, keys,
// procedures or login are not losses. A four-character state that begins with 08 is not a loss
// either.
TEST(OdbcConnectionLost, StateClassAndDriverTexts) {
    const struct {
        const char* state;
        const char* text;
        bool lost;
    } cases[] = {
        {"08S01", "", true},
        {"08001", "", true},
        {"08003", "", true},
        {"", "[FreeTDS][SQL Server]Unable to connect to data source", true},
        {"", "[FreeTDS][SQL Server]Write to the server failed", true},
        {"", "[FreeTDS][SQL Server]Read from the server failed", true},
        {"", "[FreeTDS][SQL Server]Adaptive Server connection timed out", true},
        {"", "[Microsoft][ODBC Driver 17 for SQL Server]Communication link failure", true},
        {"", "[Microsoft][ODBC Driver 17 for SQL Server]TCP Provider: Error code 0x2746", true},
        {"", "QODBC: Unable to execute statement [08S01] link down", true},
        {"", "SQLSTATE=08S01 something", true},
        // Errors of the statement or of the data: the connection is fine.
        {"42S02", "[FreeTDS][SQL Server]Invalid object name 'tb_yok'.", false},
        {"23000", "Violation of PRIMARY KEY constraint", false},
        {"2627", "Violation of UNIQUE KEY constraint", false},
        {"", "Could not find stored procedure 'ap_Yok'.", false},
        {"", "Login failed for user 'sa'.", false},
        {"0800", "", false},  // not a five-character state
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db::odbcConnectionLost(QLatin1String(c.state), QString::fromUtf8(c.text)), c.lost)
            << c.state << " " << c.text;
    }
}

// A loopback port nobody listens on, or one whose listener hangs up at once, as a SQL Server
// that went away does.
class LoopbackPort final {
public:
    // Binding to port 0 lets the system pick a free port, which getsockname reads back into
    // m_port. With listen false the socket is closed at once, so connects to that port are
    // refused. With listen true a thread accepts each connection and closes it immediately, which
    // a client sees as a server hanging up.
    explicit LoopbackPort(bool listen) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n);
        m_port = ntohs(a.sin_port);
        if (!listen) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        ::listen(m_fd, 4);
        m_thread = std::thread([this] {
            while (!m_stop) {
                const int c = ::accept(m_fd, nullptr, nullptr);
                if (c >= 0)
                    ::close(c);
            }
        });
    }
    // m_stop is set before the socket is shut down and closed. The accept that the shutdown makes
    // fail therefore returns into a loop that stops, and join can finish. With listen false no
    // thread was started, so joinable is false.
    ~LoopbackPort() {
        m_stop = true;
        if (m_fd >= 0) {
            ::shutdown(m_fd, SHUT_RDWR);
            ::close(m_fd);
        }
        if (m_thread.joinable())
            m_thread.join();
    }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
    // Written by the destructor and read by the accept thread, hence atomic.
    std::atomic_bool m_stop{false};
    std::thread m_thread;
};

// Both port modes must make open throw: the first meets a refused connect, the second a connection
// closed before any reply. A message showing that the driver library could not be loaded skips the
// whole test, both modes included, rather than failing it.
TEST(OdbcConnectionLost, FreeTdsOpenAgainstAGoneServer) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        GTEST_SKIP() << "QODBC driver not installed";
    for (const bool listens : {false, true}) {
        SCOPED_TRACE(listens ? "listener hangs up" : "nobody listens");
        LoopbackPort server(listens);
        db::ConnectionSettings s;
        s.user = QStringLiteral("sa");
        s.database = QStringLiteral("ORDAVIA");
        s.host = QStringLiteral("127.0.0.1");
        s.port = server.port();
        s.password = QStringLiteral("x");
        s.applicationName = QStringLiteral("test");
        db::OdbcDatabase d(s, QStringLiteral("FreeTDS"));
        try {
            d.open();
            ADD_FAILURE() << "opened a connection to nothing";
        } catch (const db::DbError& e) {
            if (e.serverText().contains(QStringLiteral("Can't open lib")) ||
                e.serverText().contains(QStringLiteral("not found")))
                GTEST_SKIP() << "FreeTDS not registered: " << e.what();
            EXPECT_TRUE(e.connectionLost()) << e.what();
        }
    }
}

}  // namespace
