/*
 * Stats gathers one timing in milliseconds per round and reports the median, the 95th percentile
 * and the maximum. katalogHazirla returns the paths of the two demo files, and it builds the
 * catalogue only when the company file is absent.
 */
#pragma once
// What the benchmarks share: the timing percentiles and the 1,000,000-product demo catalogue
// they run on.

#include "embedded/demo/DemoGenerator.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace bench {

struct Stats {
    std::vector<double> ms;
    int decimals = 2;
    void add(double v) { ms.push_back(v); }
    // Sorts the samples in place and takes the index fraction × n, cut down to the last index.
    // With 20 samples, 0.5 picks index 10 and 1.0 picks index 19, the maximum. Returns 0 when
    // nothing was added.
    double at(double fraction) {
        if (ms.empty())
            return 0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, size_t(fraction * double(ms.size())))];
    }
    double total() const {
        double t = 0;
        for (const double v : ms)
            t += v;
        return t;
    }
    // Not const because at() sorts the samples.
    QString line() {
        return QStringLiteral("n=%1 p50=%2 ms p95=%3 ms max=%4 ms")
            .arg(ms.size())
            .arg(at(0.5), 0, 'f', decimals)
            .arg(at(0.95), 0, 'f', decimals)
            .arg(at(1.0), 0, 'f', decimals);
    }
};

// The company and ERP files of the catalogue in `folder`, built there first when missing.
struct KatalogDosyalari {
    QString company;
    QString erp;
};
inline KatalogDosyalari katalogHazirla(const QString& folder, QTextStream& out) {
    const KatalogDosyalari f{QDir(folder).filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                             QDir(folder).filePath(QString::fromLatin1(embedded::demo::kErpFileName))};
    // Only the company file is checked, so an ERP file that is missing on its own is not rebuilt.
    if (!QFile::exists(f.company)) {
        out << "1.000.000 ürünlük katalog oluşturuluyor..." << Qt::endl;
        embedded::demo::DemoOptions options;
        options.products = 1000000;
        options.customers = 500;
        options.referenceDate = QDate(2026, 1, 15);
        QElapsedTimer build;
        build.start();
        embedded::demo::createDatabases(folder, options);
        out << QStringLiteral("katalog: %1 s").arg(build.elapsed() / 1000.0, 0, 'f', 1) << Qt::endl;
    }
    return f;
}

}  // namespace bench
