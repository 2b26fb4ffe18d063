/*
 * Builds the demo installation step by step, skipping what already exists. It first creates the
 * two embedded databases in root/veri, then the customer and representative workstations, each
 * pointed at ../veri. Progress texts go to the optional callback, and the first failure ends the
 * work with its reason.
 */
#include "DemoSetup.h"

#include "DemoInstallation.h"
#include "embedded/demo/DemoGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace app {

QString ensureDemoInstallation(const QString& root, const std::function<void(const QString&)>& progress) {
    const QDir dir(root);
    const QString data = dir.filePath(QStringLiteral("veri"));
    const bool haveCompany = QFileInfo::exists(QDir(data).filePath(QLatin1String(embedded::demo::kCompanyFileName)));
    const bool haveErp = QFileInfo::exists(QDir(data).filePath(QLatin1String(embedded::demo::kErpFileName)));
    // When exactly one of the two database files is present, this is reported as an error instead
    // of being rebuilt.
    if (haveCompany != haveErp)
        return QStringLiteral("Demo veritabanı eksik: %1 klasöründe Sirket.db ile Netsis.db birlikte bulunmalı.")
            .arg(QDir::toNativeSeparators(data));
    if (!haveCompany) {
        if (progress) progress(QStringLiteral("Demo veritabanı oluşturuluyor: %1").arg(QDir::toNativeSeparators(data)));
        try {
            embedded::demo::createDatabases(data, embedded::demo::DemoOptions{}, progress);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
    const struct {
        const char* folder;
        DemoWorkstation kind;
    } stations[] = {{"musteri", DemoWorkstation::Customer}, {"plasiyer", DemoWorkstation::Representative}};
    for (const auto& s : stations) {
        const DemoKurulumSonucu r =
            writeDemoInstallation(dir.filePath(QLatin1String(s.folder)), s.kind, QStringLiteral("../veri"));
        if (!r.ok) return r.hata;
        // Progress is announced only when writeDemoInstallation actually wrote files for this
        // workstation.
        if (progress && !r.yazilanlar.isEmpty())
            progress(QStringLiteral("%1 iş istasyonu hazırlandı: %2")
                         .arg(QLatin1String(s.folder), r.yazilanlar.join(QStringLiteral(", "))));
    }
    return {};
}

}  // namespace app
