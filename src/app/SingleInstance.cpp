#include "SingleInstance.h"

#include "Prompter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstring>

namespace app {

namespace {

constexpr int kAllowedInstances = 1;
constexpr int kProbeTimeoutMs = 1000;
const QByteArray kActivateRequest = QByteArrayLiteral("one-getir\n");

// Holds the record's lock for one read-modify-write, so two starts at the same moment cannot
// both count themselves first.
class MemoryLock final {
public:
    explicit MemoryLock(QSharedMemory& memory) : m_memory(memory), m_locked(memory.lock()) {}
    ~MemoryLock() {
        if (m_locked)
            m_memory.unlock();
    }
    MemoryLock(const MemoryLock&) = delete;
    MemoryLock& operator=(const MemoryLock&) = delete;

private:
    QSharedMemory& m_memory;
    bool m_locked;
};

}  // namespace

QString SingleInstance::instanceName(const QString& programFilePath) {
    const QString path = QDir::cleanPath(QFileInfo(programFilePath).absoluteFilePath());
    QString name = path;
    name.remove(QLatin1Char('\\'));
    name.remove(QLatin1Char('/'));
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return name + QLatin1Char('_') + QString::fromLatin1(hash.left(12));
}

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {
    // A socket name has to fit in a short path on Unix, whatever the length of the program path.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    m_serverName = QStringLiteral("ordavia-") + QString::fromLatin1(hash.left(24));
    m_memory.setKey(name);
}

SingleInstance::~SingleInstance() {
    if (!m_running)
        return;
    m_server.reset();
    {
        MemoryLock lock(m_memory);
        Record record = readRecord();
        record.count = std::max(0, record.count - 1);
        writeRecord(record);
    }
    m_memory.detach();
}

SingleInstance::Record SingleInstance::readRecord() const {
    Record record;
    std::memcpy(&record, m_memory.constData(), sizeof record);
    return record;
}

void SingleInstance::writeRecord(const Record& record) {
    std::memcpy(m_memory.data(), &record, sizeof record);
}

bool SingleInstance::acquire(quint32 windowId) {
    if (m_running)
        return true;
    if (!m_memory.create(sizeof(Record))) {
        // Without a record the rule cannot be kept; refusing would lock every user out.
        if (m_memory.error() != QSharedMemory::AlreadyExists || !m_memory.attach()) {
            startServer();
            return m_running = true;
        }
    }

    bool take = false;
    {
        MemoryLock lock(m_memory);
        Record record = readRecord();
        record.count = std::max(record.count, 0);
        const bool free = record.count < kAllowedInstances;
        // A count left behind by a crashed instance is worth nothing: only a live server counts,
        // and the dead instance's place becomes ours.
        if (free || !firstAnswers()) {
            record.windowId = windowId;
            if (free)
                ++record.count;
            writeRecord(record);
            startServer();
            take = true;
        }
    }
    if (take)
        return m_running = true;
    m_memory.detach();
    askFirstToActivate();
    return false;
}

void SingleInstance::setWindowId(quint32 windowId) {
    if (!m_running || !m_memory.isAttached())
        return;
    MemoryLock lock(m_memory);
    Record record = readRecord();
    record.windowId = windowId;
    writeRecord(record);
}

bool SingleInstance::firstAnswers() const {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    return socket.waitForConnected(kProbeTimeoutMs);
}

void SingleInstance::askFirstToActivate() const {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kProbeTimeoutMs))
        return;
    socket.write(kActivateRequest);
    socket.waitForBytesWritten(kProbeTimeoutMs);
    socket.disconnectFromServer();
}

void SingleInstance::startServer() {
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (m_server->listen(m_serverName))
        return;
    // Only called while holding the record with nobody answering, so the name is a leftover of a
    // crashed instance. Failing again only costs the bring-to-front of a later start.
    QLocalServer::removeServer(m_serverName);
    m_server->listen(m_serverName);
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readRequest = [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kActivateRequest && m_activate)
                m_activate();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

std::unique_ptr<SingleInstance> TekKopyaKontrol(const QString& programFilePath, Prompter& prompter) {
    auto instance = std::make_unique<SingleInstance>(SingleInstance::instanceName(programFilePath));
    if (instance->acquire())
        return instance;
    prompter.UyariGoster(QStringLiteral("Program zaten çalışıyor"), UyariTuru::Dikkat);
    return nullptr;
}

}  // namespace app
