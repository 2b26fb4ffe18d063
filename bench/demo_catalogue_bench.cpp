// Builds the demo databases with a large catalogue in a temporary folder and prints how long
// it took and how big the files are. Usage: bench_demo_catalogue [products] (default 1000000).
// Each step shows the wall time and the processor time of all threads: on a shared machine the
// wall time varies with the other load, the processor time much less.
#include "embedded/demo/DemoGenerator.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <ctime>
#include <exception>

int main(int argc, char** argv) {
    // As the demo command does: lets the product load use two threads (see loadProducts).
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    embedded::demo::DemoOptions options;
    options.products = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    options.customers = 500;
    options.referenceDate = QDate(2026, 1, 15);
    if (options.products < 1) {
        out << "Geçersiz ürün sayısı" << Qt::endl;
        return 2;
    }

    QTemporaryDir dir;
    if (!dir.isValid()) {
        out << "Geçici klasör oluşturulamadı" << Qt::endl;
        return 1;
    }
    // std::clock() counts the processor time of the whole process, every thread included.
    const auto cpuSeconds = [] { return double(std::clock()) / CLOCKS_PER_SEC; };
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuSeconds();
    qint64 last = 0;
    double lastCpu = cpuStart;
    try {
        embedded::demo::createDatabases(dir.path(), options, [&](const QString& line) {
            const qint64 now = timer.elapsed();
            const double cpu = cpuSeconds();
            out << QStringLiteral("[%1 s, +%2 s, cpu +%3 s] ")
                       .arg(now / 1000.0, 6, 'f', 2)
                       .arg((now - last) / 1000.0, 0, 'f', 2)
                       .arg(cpu - lastCpu, 0, 'f', 2)
                << line << Qt::endl;
            last = now;
            lastCpu = cpu;
        });
    } catch (const std::exception& e) {
        out << "Hata: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    const double seconds = timer.elapsed() / 1000.0;
    out << QStringLiteral("products=%1 customers=%2 elapsed=%3 s (target < 30 s) cpu=%4 s")
               .arg(options.products)
               .arg(options.customers)
               .arg(seconds, 0, 'f', 2)
               .arg(cpuSeconds() - cpuStart, 0, 'f', 2)
        << Qt::endl;
    for (const char* name : {embedded::demo::kCompanyFileName, embedded::demo::kErpFileName}) {
        const QFileInfo f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        out << QStringLiteral("%1: %2 MB").arg(f.fileName()).arg(f.size() / 1048576.0, 0, 'f', 1) << Qt::endl;
    }
    return 0;
}
