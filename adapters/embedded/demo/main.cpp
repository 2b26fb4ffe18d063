// ordavia-demo-db: writes a demo company database and its Netsis companion into a folder.
#include "DemoCommandLine.h"
#include "DemoGenerator.h"
#include "db/DbError.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QDate>
#include <QTextStream>
#include <exception>

int main(int argc, char** argv) {
    // Before SQLite starts: without the global memory statistics the product load runs on two
    // threads without a shared lock between them.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    embedded::demo::DemoCommand command;
    const QString problem =
        embedded::demo::parseDemoCommand(app.arguments().mid(1), QDate::currentDate(), command);
    if (command.help) {
        out << embedded::demo::demoUsage() << Qt::endl;
        return 0;
    }
    if (!problem.isEmpty()) {
        err << problem << '\n' << embedded::demo::demoUsage() << Qt::endl;
        return 2;
    }
    try {
        embedded::demo::createDatabases(command.folder, command.options,
                                        [&out](const QString& line) { out << line << Qt::endl; });
    } catch (const db::DbError& e) {
        err << "Demo veritabanı oluşturulamadı: " << e.serverText() << Qt::endl;
        return 1;
    } catch (const std::exception& e) {
        err << "Demo veritabanı oluşturulamadı: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    out << "Demo veritabanı hazır: " << command.folder << Qt::endl;
    return 0;
}
