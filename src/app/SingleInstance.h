#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace app {

class Prompter;

// The one-instance-per-folder rule. A named shared-memory record of 8 bytes (window id, number
// of running instances) says whether the program already runs from this folder; a local server
// of the running instance answers a second start, so that the second can ask it to come to the
// front, and so that a record left behind by a crashed instance (nobody answers) does not lock
// the program out.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // The instance name of a program file: its full path without separators, followed by a
    // short hash of the path, because "/a/bc" and "/ab/c" would otherwise share one name.
    static QString instanceName(const QString& programFilePath);

    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;  // gives the record back when this instance holds it

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this instance may run. False when a live instance of the same name holds the
    // record; that instance has then been asked to come to the front.
    bool acquire(quint32 windowId = 0);
    bool isRunning() const { return m_running; }

    // The main window exists only after the check; its id is recorded once it does.
    void setWindowId(quint32 windowId);

    // Called in the running instance when a second start asks it to come to the front.
    void setActivationHandler(std::function<void()> handler) { m_activate = std::move(handler); }

    QString serverName() const { return m_serverName; }

private:
    struct Record {
        quint32 windowId = 0;
        qint32 count = 0;
    };
    static_assert(sizeof(Record) == 8);

    Record readRecord() const;
    void writeRecord(const Record& record);
    bool firstAnswers() const;
    void askFirstToActivate() const;
    void startServer();
    void onNewConnection();

    QString m_name;
    QString m_serverName;
    QSharedMemory m_memory;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_activate;
    bool m_running = false;
};

// Start step 1: the record for the running program file. On a refusal the running instance has
// been brought forward, "Program zaten çalışıyor" has been shown (kind 1), and the result is
// empty: the program ends.
std::unique_ptr<SingleInstance> TekKopyaKontrol(const QString& programFilePath, Prompter& prompter);

}  // namespace app
