#include "DemoGenerator.h"

#include "DemoSupport.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"

#include <sqlite3.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <stdexcept>

namespace embedded::demo {

Context::Context(sqlite3* handle, const DemoOptions& opts, const Progress& prog)
    : h(handle),
      options(opts),
      today(opts.referenceDate.isValid() ? opts.referenceDate : QDate::currentDate()),
      progress(prog),
      m_root(opts.seed) {
    now = stamp(0);
}

QByteArray Context::stamp(int daysBack, int secondOfDay) const {
    return stamp(today.addDays(-daysBack), secondOfDay);
}

QByteArray Context::stamp(const QDate& d, int secondOfDay) const {
    // Written out by hand: through QDateTime every call looks up the local time zone, which
    // for a million rows costs more than the rows themselves (and a zone's daylight-saving gap
    // would move a generated time).
    const int s = ((secondOfDay % 86400) + 86400) % 86400;
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(),
                                d.day(), s / 3600, s / 60 % 60, s % 60);
    return QByteArray(text, n);
}

double Context::rate(int currency) const {
    switch (currency) {
        case 1:
            return kUsdRate;
        case 2:
            return kEurRate;
        default:
            return 1.0;
    }
}

QString customerCode(int index) {
    return QStringLiteral("120.%1.%2")
        .arg(index / 999 + 1, 2, 10, QLatin1Char('0'))
        .arg(index % 999 + 1, 3, 10, QLatin1Char('0'));
}

QString erpNumber(char series, int number) {
    return QLatin1Char(series) + QStringLiteral("%1").arg(number, 14, 10, QLatin1Char('0'));
}

QByteArray Context::day(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1();
}

void generate(EmbeddedDatabase& company, const DemoOptions& options, const Progress& progress) {
    if (options.products < 1 || options.customers < 3) {
        throw std::invalid_argument("En az 1 ürün ve 3 müşteri gerekir.");
    }
    sqlite3* h = company.sqliteHandle();
    if (!h) {
        throw db::DbError(QStringLiteral("Veritabanı açık değil."), QStringLiteral("demo"));
    }
    if (company.files().erpFile.isEmpty()) {
        throw db::DbError(QStringLiteral("Netsis veritabanı bağlı değil."), QStringLiteral("demo"));
    }

    // The files are meant to be new (createDatabases deletes them again on failure), so
    // neither a journal nor syncing is worth its cost here: with them a million products take
    // several times longer. The connection's own modes come back at the end.
    exec(h, QStringLiteral(
                "PRAGMA main.journal_mode=OFF; PRAGMA erp.journal_mode=OFF; PRAGMA main.synchronous=OFF; "
                "PRAGMA erp.synchronous=OFF; PRAGMA cache_size=-262144; PRAGMA temp_store=MEMORY; PRAGMA "
                "threads=2;"));
    // Larger pages for the new files: the product tables need a quarter of the b-tree pages,
    // and loading and indexing them costs less. The files are still nearly empty, so rewriting
    // them takes no time.
    exec(h,
         QStringLiteral("PRAGMA main.page_size=16384; VACUUM main; PRAGMA erp.page_size=16384; VACUUM erp;"));
    Context ctx(h, options, progress);
    ctx.companyFile = company.files().companyFile;
    ctx.erpFile = company.files().erpFile;
    QElapsedTimer timer;
    timer.start();
    generateSettings(ctx);
    generateCatalogue(ctx);
    generateParties(ctx);
    generateMarketing(ctx);
    generateTrade(ctx);
    generateErp(ctx);
    exec(h, QStringLiteral(
                "PRAGMA main.journal_mode=WAL; PRAGMA erp.journal_mode=WAL; PRAGMA main.synchronous=NORMAL; "
                "PRAGMA erp.synchronous=NORMAL; PRAGMA cache_size=-2000; PRAGMA temp_store=DEFAULT; PRAGMA "
                "threads=0;"));
    ctx.report(QStringLiteral("Tamamlandı (%1 sn).").arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
}

namespace {

void removeDatabaseFile(const QString& path) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(path + suffix);
    }
}

}  // namespace

void createDatabases(const QString& dir, const DemoOptions& options, const Progress& progress) {
    QDir folder(dir);
    if (!folder.exists() && !QDir().mkpath(dir)) {
        throw std::runtime_error(QStringLiteral("Klasör oluşturulamadı: %1").arg(dir).toStdString());
    }
    const QString companyFile = folder.absoluteFilePath(QString::fromLatin1(kCompanyFileName));
    const QString erpFile = folder.absoluteFilePath(QString::fromLatin1(kErpFileName));
    for (const QString& f : {companyFile, erpFile}) {
        if (QFile::exists(f)) {
            throw std::runtime_error(QStringLiteral("Dosya zaten var, üzerine yazılmaz: %1")
                                         .arg(QDir::toNativeSeparators(f))
                                         .toStdString());
        }
    }
    try {
        EmbeddedDatabase database({companyFile, erpFile});
        if (progress)
            progress(QStringLiteral("Veritabanı dosyaları oluşturuluyor..."));
        database.open();
        generate(database, options, progress);
        database.close();
    } catch (...) {
        removeDatabaseFile(companyFile);
        removeDatabaseFile(erpFile);
        throw;
    }
}

}  // namespace embedded::demo
