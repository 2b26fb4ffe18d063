#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace embedded {
class EmbeddedDatabase;
}

namespace embedded::demo {

struct DemoOptions {
    int products = 3000;
    int customers = 120;
    quint32 seed = 20260101;
    // Every generated date lies within the 18 months before this day; invalid means today.
    QDate referenceDate;
};

// Receives a Turkish line for each step of a long run.
using Progress = std::function<void(const QString& line)>;

// The password given to new accounts; a login with it must change it at once.
inline constexpr char kInitialPassword[] = "ilk";

// Fills the company file of `company` and its attached ERP file with demo data. The same
// options give the same table contents. The tables must be empty (a fresh pair of files).
void generate(EmbeddedDatabase& company, const DemoOptions& options, const Progress& progress = {});

// Creates dir/Sirket.db and dir/Netsis.db and fills them. Refuses to touch existing files;
// on failure the half-written files are removed again. Throws std::runtime_error or
// db::DbError with a Turkish message.
void createDatabases(const QString& dir, const DemoOptions& options, const Progress& progress = {});

inline constexpr char kCompanyFileName[] = "Sirket.db";
inline constexpr char kErpFileName[] = "Netsis.db";

// The demo's virtual-POS web application is the program's own small payment page on the
// loopback; the port is one few other programs use.
inline constexpr int kOdemeSayfasiPortu = 18473;
inline constexpr char kOdemeSayfasiAdresi[] = "http://127.0.0.1:18473/";

// The demo's ERP side: the ERP company is the one the central settings name (vtsunucu_dbase)
// and expects this database user; sales support logs in to the ERP with its own name and this
// password, which its representative row also carries (coded) for the transfer. Branch 1 prices
// by conditions, the others do not.
inline constexpr char kErpVeritabaniKullanicisi[] = "WWHZPXWJ";
inline constexpr char kErpDestekKullanicisi[] = "DESTEK";
inline constexpr char kErpDestekSifresi[] = "1234";
inline constexpr int kKosulluSube = 1;

}  // namespace embedded::demo
