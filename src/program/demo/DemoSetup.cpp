/*
 * Lays out a complete demo under a root folder. It first makes sure the shared data folder holds
 * both embedded databases, then writes one workstation folder per demo user through
 * writeDemoInstallation. For stations that need a specific account, it overwrites the default user
 * code. Progress texts go to the optional callback. The first failure stops the run and its
 * Turkish reason is returned, while an empty string means success.
 */
#include "DemoSetup.h"

#include "DemoInstallation.h"
#include "app/GirisIslemi.h"
#include "app/IniFile.h"
#include "app/Installation.h"
#include "embedded/demo/DemoGenerator.h"

#include <string_view>

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace app {

// The demo users on their first login must change the password the program treats as initial.
static_assert(std::string_view(kIlkSifre) == std::string_view(embedded::demo::kInitialPassword));

QString ensureDemoInstallation(const QString& root, const std::function<void(const QString&)>& progress) {
    const QDir dir(root);
    const QString data = dir.filePath(QStringLiteral("veri"));
    const bool haveCompany = QFileInfo::exists(QDir(data).filePath(QLatin1String(embedded::demo::kCompanyFileName)));
    const bool haveErp = QFileInfo::exists(QDir(data).filePath(QLatin1String(embedded::demo::kErpFileName)));
    // Finding only one of the two database files is treated as a broken data folder rather than
    // rebuilt, so an existing file is never replaced.
    if (haveCompany != haveErp)
        return QStringLiteral("Demo veritabanı eksik: %1 klasöründe Sirket.db ile Netsis.db birlikte bulunmalı.")
            .arg(QDir::toNativeSeparators(data));
    // When both files are absent they are generated together; when both are present, generation is
    // skipped.
    if (!haveCompany) {
        if (progress) progress(QStringLiteral("Demo veritabanı oluşturuluyor: %1").arg(QDir::toNativeSeparators(data)));
        try {
            // Generation errors arrive as std::exception and their text becomes the returned
            // reason, so no workstation is written after a failed generation.
            embedded::demo::createDatabases(data, embedded::demo::DemoOptions{}, progress);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
    // A workstation is registered for one user code: musteri2 is the dealer still on his initial
    // password (the compulsory change), musteri3 the dealer over his risk limit (his orders are
    // paid by card first), destek the sales-support user.
    const struct {
        const char* folder;
        DemoWorkstation kind;
        const char* kullaniciKodu;
    } stations[] = {{"musteri", DemoWorkstation::Customer, nullptr},
                    {"musteri2", DemoWorkstation::Customer, "120.01.002"},
                    {"musteri3", DemoWorkstation::Customer, "120.01.003"},
                    {"plasiyer", DemoWorkstation::Representative, nullptr},
                    {"destek", DemoWorkstation::Representative, "DESTEK"}};
    for (const auto& s : stations) {
        const QString folder = dir.filePath(QLatin1String(s.folder));
        // Each station points at ../veri, which resolves from root/<station> to the data folder
        // checked above.
        const DemoKurulumSonucu r = writeDemoInstallation(folder, s.kind, QStringLiteral("../veri"));
        if (!r.ok) return r.hata;
        // The override applies only when this run wrote at least one file, so an older workstation
        // keeps its user code. Both files get the new code; musteri2, for example, gets 120.01.002
        // in place of the default 120.01.001.
        if (s.kullaniciKodu && !r.yazilanlar.isEmpty()) {
            const QString kod = QLatin1String(s.kullaniciKodu);
            if (!IniYaz(folder, QLatin1String(Installation::kKurulumDosyasi), QStringLiteral("Kimlik"),
                        QStringLiteral("KullaniciKodu"), kod) ||
                !IniYaz(folder, QLatin1String(Installation::kAyarDosyasi), QStringLiteral("Giris"),
                        QStringLiteral("bayi_kodu"), kod))
                return QStringLiteral("Demo kurulumu yazılamadı: %1").arg(QDir::toNativeSeparators(folder));
        }
        // A station with nothing newly written produces no progress line.
        if (progress && !r.yazilanlar.isEmpty())
            progress(QStringLiteral("%1 iş istasyonu hazırlandı: %2")
                         .arg(QLatin1String(s.folder), r.yazilanlar.join(QStringLiteral(", "))));
    }
    // The empty string is the success signal the caller tests for.
    return {};
}

}  // namespace app
