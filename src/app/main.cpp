/*
 * Entry point. With "--demo-kurulumu DIR" it builds a demo installation on the console and exits
 * without any window. Otherwise it reads the installation identity from the "--kurulum" folder,
 * summarises it, and shows that summary in the main window frame. The summary counts products and
 * customers when the company database is embedded. A failure to read the identity or to query the
 * database ends with a message box and exit code 1.
 */
#include "app/DemoSetup.h"
#include "app/Installation.h"
#include "app/windows/MainWindowShell.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTextStream>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Value of "--name DIR" among the raw arguments, so the demo set-up runs without a screen.
QString argumentValue(int argc, char** argv, const char* name) {
    // The loop stops one short of argc, so argv[i + 1] always exists. A trailing "--demo-kurulumu"
    // with no folder after it counts as absent, and the windowed path runs.
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], name) == 0) return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

int createDemo(int argc, char** argv, const QString& root) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Each progress line goes to stdout as it arrives. An empty returned text means the
    // installation is ready, and the exit code is 0.
    const QString error = app::ensureDemoInstallation(root, [&out](const QString& line) {
        out << line << Qt::endl;
    });
    if (!error.isEmpty()) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }
    return 0;
}

QString describeInstallation(const app::Installation& installation, const app::KurulumKimligi& k) {
    // A girisModu of 1 reads as a customer workstation; any other value reads as a representative
    // one.
    QString text = QStringLiteral("%1 iş istasyonu, terminal %2, kullanıcı %3")
                       .arg(k.girisModu == 1 ? QStringLiteral("Müşteri") : QStringLiteral("Plasiyer"))
                       .arg(k.terminalNo)
                       .arg(k.kullaniciKodu);
    if (k.motor == app::VeritabaniMotoru::Gomulu) {
        // A db::DbError thrown while opening or querying this file reaches the catch in main,
        // which shows its server text and exits with 1.
        embedded::EmbeddedDatabase company({k.sirketDosyasi, k.netsisDosyasi});
        company.open();
        const db::ResultSet rs = company.query(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM TB_STOKSABIT) AS URUN, (SELECT COUNT(*) FROM TB_CARISABIT) AS CARI"));
        text += QStringLiteral("\nGömülü şirket veritabanı: %1 ürün, %2 müşteri")
                    .arg(rs.integer(QStringLiteral("URUN")))
                    .arg(rs.integer(QStringLiteral("CARI")));
    } else {
        text += QStringLiteral("\nŞirket veritabanı: SQL Server (%1)").arg(k.odbcSurucu);
    }
    Q_UNUSED(installation);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // SQLite's memory statistics serialise every allocation behind one lock; the program does
    // not read them, and without them the demo loader can fill two files on two threads.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

    // The raw argv is checked before any application object exists. The demo path needs a
    // QCoreApplication and the windowed path a QApplication, and only one of them may be created.
    const QString demoRoot = argumentValue(argc, argv, "--demo-kurulumu");
    if (!demoRoot.isEmpty()) return createDemo(argc, argv, demoRoot);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordavia"));
    QApplication::setOrganizationName(QStringLiteral("Belmora"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    QCommandLineParser parser;
    parser.addOption({QStringLiteral("kurulum"), QStringLiteral("Kurulum klasörü"), QStringLiteral("klasör")});
    parser.addHelpOption();
    // process() answers --help itself and ends the program on an unknown option.
    parser.process(app);

    const app::Installation installation(parser.value(QStringLiteral("kurulum")));
    const app::KurulumOkumaSonucu identity = installation.readIdentity();
    // When kimlik is empty, hata carries the reason, which is shown before exiting with 1.
    if (!identity.kimlik) {
        QMessageBox::critical(nullptr, QStringLiteral("Hata"), identity.hata);
        return 1;
    }
    QString status;
    try {
        status = describeInstallation(installation, *identity.kimlik);
    } catch (const db::DbError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Hata"), e.serverText());
        return 1;
    }
    app::MainWindowShell w(status);
    w.show();
    return app.exec();
}
