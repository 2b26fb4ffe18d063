#include "app/SingleInstance.h"

#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSharedMemory>
#include <QSocketNotifier>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <cstring>
#include <optional>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using app::SingleInstance;

// Every test gets names of its own, so a record left by an aborted run cannot interfere.
QString freshName(const char* tag) {
    return QStringLiteral("ordavia-test-%1-%2")
        .arg(QLatin1String(tag), QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Runs the event loop until `done` or a few seconds passed.
bool processUntil(const std::function<bool()>& done, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

qint32 recordCount(const QSharedMemory& memory) {
    qint32 record[2];
    std::memcpy(record, memory.constData(), sizeof record);
    return record[1];
}

constexpr char kHelperName[] = "ORDAVIA_TEKKOPYA_ADI";
constexpr char kHelperFilter[] = "--gtest_filter=SingleInstanceHelperProcess.Run";

// This test executable started again as a second program, holding the record of a name.
class HelperProcess final {
public:
    explicit HelperProcess(const QString& name) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kHelperName), name);
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QCoreApplication::applicationFilePath(), {QLatin1String(kHelperFilter)});
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~HelperProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Waits for a "TEKKOPYA:<word>" line of the helper.
    bool says(const char* word, int ms = 10000) {
        const QByteArray line = QByteArray("TEKKOPYA:") + word + '\n';
        const QDeadlineTimer deadline(ms);
        while (!output_.contains(line) && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(100) && process_.state() == QProcess::NotRunning) {
                output_ += process_.readAllStandardOutput();
                break;
            }
            output_ += process_.readAllStandardOutput();
        }
        return output_.contains(line);
    }
    // An orderly end: the helper gives its record back.
    bool finish() {
        process_.closeWriteChannel();
        return process_.waitForFinished(10000) && process_.exitCode() == 0;
    }
    // The way a crash ends it: no destructor runs, the record stays as it was.
    void crash() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
    QByteArray output_;
};

}  // namespace

// Not a test of its own: the body of the helper process above.
TEST(SingleInstanceHelperProcess, Run) {
    const QString name = qEnvironmentVariable(kHelperName);
    if (name.isEmpty())
        GTEST_SKIP() << "runs only as the helper process of the single-instance tests";
    const auto say = [](const char* word) {
        std::printf("TEKKOPYA:%s\n", word);
        std::fflush(stdout);
    };
    SingleInstance instance(name);
    instance.setActivationHandler([&] { say("one"); });
    if (!instance.acquire()) {
        say("reddedildi");
        return;
    }
    say("kayitli");
    // Serves bring-to-front requests until the test closes our input.
    QEventLoop loop;
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char buffer[64];
        if (std::fgets(buffer, sizeof buffer, stdin) == nullptr)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(SingleInstance, SecondStartOfSameNameIsRefusedAndBringsTheFirstForward) {
    const QString name = freshName("ayni");
    SingleInstance first(name);
    int activations = 0;
    first.setActivationHandler([&] { ++activations; });
    ASSERT_TRUE(first.acquire(0x1234));

    {
        SingleInstance second(name);
        EXPECT_FALSE(second.acquire());
        EXPECT_FALSE(second.isRunning());
    }
    EXPECT_TRUE(processUntil([&] { return activations == 1; }));
    // The refused instance gave nothing back: the first still holds the only place.
    SingleInstance third(name);
    EXPECT_FALSE(third.acquire());
}

TEST(SingleInstance, EndingGivesThePlaceBack) {
    const QString name = freshName("sirali");
    std::optional<QSharedMemory> observer;
    {
        SingleInstance first(name);
        ASSERT_TRUE(first.acquire());
        // Keeps the block alive after the instance detaches, so its count can be read.
        observer.emplace(name);
        ASSERT_TRUE(observer->attach(QSharedMemory::ReadOnly));
        EXPECT_EQ(recordCount(*observer), 1);
    }
    EXPECT_EQ(recordCount(*observer), 0);
    SingleInstance next(name);
    EXPECT_TRUE(next.acquire());
}

TEST(SingleInstance, DifferentFoldersRunSideBySide) {
    // Without the hash these two would both be "abcOrdavia".
    const QString a = SingleInstance::instanceName(QStringLiteral("/a/bc/Ordavia"));
    const QString b = SingleInstance::instanceName(QStringLiteral("/ab/c/Ordavia"));
    ASSERT_NE(a, b);
    EXPECT_EQ(a, SingleInstance::instanceName(QStringLiteral("/a/bc/../bc/Ordavia")));

    const QString tag = QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance first(a + tag);
    SingleInstance second(b + tag);
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstance, StaleRecordWithNobodyAnsweringIsTakenOver) {
    const QString name = freshName("eski");
    // What a crashed instance leaves: a record counting one instance, and no server.
    QSharedMemory leftover(name);
    ASSERT_TRUE(leftover.create(8));
    const qint32 record[2] = {0x55, 1};
    std::memcpy(leftover.data(), record, sizeof record);

    SingleInstance instance(name);
    EXPECT_TRUE(instance.acquire(0x77));
    qint32 now[2];
    std::memcpy(now, leftover.constData(), sizeof now);
    EXPECT_EQ(now[0], 0x77);
    EXPECT_EQ(now[1], 1);

    // And it is a real first instance: the next start is refused.
    SingleInstance second(name);
    EXPECT_FALSE(second.acquire());
}

TEST(SingleInstance, CheckShowsTheMessageOnlyForTheRefusedStart) {
    const QString program =
        QStringLiteral("/ordavia-test/%1/Ordavia").arg(QUuid::createUuid().toString(QUuid::Id128));
    ScriptedPrompter prompter;
    const auto first = app::TekKopyaKontrol(program, prompter);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(prompter.kayitlar.isEmpty());

    EXPECT_EQ(app::TekKopyaKontrol(program, prompter), nullptr);
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Program zaten çalışıyor"));
    EXPECT_EQ(prompter.kayitlar[0].kind, 1);
}

TEST(SingleInstance, AcrossProcessesIncludingACrashedFirst) {
    const QString name = freshName("surec");

    HelperProcess first(name);
    ASSERT_TRUE(first.says("kayitli"));
    {
        SingleInstance here(name);
        EXPECT_FALSE(here.acquire());
    }
    EXPECT_TRUE(first.says("one"));

    first.crash();
    SingleInstance here(name);
    int activations = 0;
    here.setActivationHandler([&] { ++activations; });
    ASSERT_TRUE(here.acquire());

    {
        HelperProcess second(name);
        // The helper is refused only after our server took its request; serve it meanwhile.
        EXPECT_TRUE(processUntil([&] { return activations == 1; }, 10000));
        EXPECT_TRUE(second.says("reddedildi"));
    }
}

TEST(SingleInstance, OrderlyEndOfAnotherProcessGivesThePlaceBack) {
    const QString name = freshName("bitis");
    HelperProcess first(name);
    ASSERT_TRUE(first.says("kayitli"));
    QSharedMemory observer(name);
    ASSERT_TRUE(observer.attach(QSharedMemory::ReadOnly));
    EXPECT_EQ(recordCount(observer), 1);
    ASSERT_TRUE(first.finish());
    EXPECT_EQ(recordCount(observer), 0);

    SingleInstance here(name);
    EXPECT_TRUE(here.acquire());
}
