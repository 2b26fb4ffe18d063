// Opening a 500-line basket on the 1,000,000-product demo catalogue: ap_Sepet called the way the
// basket page calls it (the procedure form with its nine declared parameters, every row read),
// against 500 plain prepared selects of the same products by code. The two are timed in turns
// in one run; prints the percentiles of both and their ratio.
//
// Usage: bench_basket [folder [runs]]. Without a folder the catalogue is built in a temporary
// folder and removed afterwards; with one, Sirket.db/Netsis.db there are reused, or built there
// and kept for the next run. The measured customer's basket is replaced on every run.
#include "BenchOrtak.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/SqliteStatement.h"
#include "embedded/demo/DemoGenerator.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace {

constexpr int kLines = 500;
const char* const kCustomer = "120.01.005";


// 500 products spread over the catalogue: lines of the representative and of the customer,
// some with an extra discount or a special price, one in ten unticked.
QStringList fillBasket(embedded::EmbeddedDatabase& d) {
    db::Database& n = d.native();
    db::TransactionGuard tx(n);
    n.execute(QStringLiteral("DELETE FROM TB_SEPET WHERE CARI_KODU = :C"),
              {{QStringLiteral("C"), QLatin1String(kCustomer)}});
    const qint64 products =
        n.query(QStringLiteral("SELECT MAX(STOK_ID) FROM TB_STOKSABIT")).value(0).toLongLong();
    QStringList codes;
    for (int k = 0; k < kLines; ++k) {
        const qint64 id = 1 + qint64(k) * (products / kLines) + k % 7;
        const QString code = n.query(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_ID = :I"),
                                     {{QStringLiteral("I"), id}})
                                 .value(0)
                                 .toString();
        const bool byRep = k % 3 != 0;
        n.execute(
            QStringLiteral("INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
                           "TERMINAL_NO, CEP_ISK, KAYIT_ID, OZELFIYAT, SP_ONAY, KAYIT_ZAMANI) VALUES "
                           "(:C, :S, :M, :PM, :PK, 1, :CEP, :K, :OZ, :ON, :Z)"),
            {{QStringLiteral("C"), QLatin1String(kCustomer)},
             {QStringLiteral("S"), code},
             {QStringLiteral("M"), double(1 + k % 5)},
             {QStringLiteral("PM"), byRep ? QStringLiteral("E") : QStringLiteral("H")},
             {QStringLiteral("PK"), byRep ? QStringLiteral("P02") : QStringLiteral("")},
             {QStringLiteral("CEP"), k % 11 == 0 ? 4.0 : 0.0},
             {QStringLiteral("K"), byRep ? QStringLiteral("P02") : QLatin1String(kCustomer)},
             {QStringLiteral("OZ"), k % 17 == 0 ? 99.5 : 0.0},
             {QStringLiteral("ON"), k % 10 == 9 ? 0 : 1},
             {QStringLiteral("Z"), QStringLiteral("2026-01-14 %1:%2:00")
                                       .arg(8 + k / 60, 2, 10, QLatin1Char('0'))
                                       .arg(k % 60, 2, 10, QLatin1Char('0'))}});
        codes << code;
    }
    tx.commit();
    return codes;
}

// The basket page's call; every value of every row is read, as the grid's model would.
int openBasket(embedded::EmbeddedDatabase& d, double& brut) {
    db::ProcedureCall call(QStringLiteral("ap_Sepet"));
    call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QLatin1String(kCustomer))
        .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QStringLiteral("E"))
        .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QStringLiteral("P02"))
        .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
        .in(QStringLiteral("TUMU"), db::ParamType::Boolean, true);
    for (const char* out : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        call.inOut(QString::fromLatin1(out), db::ParamType::Float, 0.0);
    const db::ResultSet rs = d.callProcedure(call, 90);
    qint64 touched = 0;
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < rs.columnCount(); ++c)
            touched += rs.at(r, c).isNull() ? 0 : 1;
    brut = call.output(QStringLiteral("BRUTTUTAR")).toDouble();
    return touched > 0 ? rs.rowCount() : 0;
}

// The same products one by one, through one statement prepared once; every value read.
int lookUp(embedded::SqliteStatement& st, const QStringList& codes) {
    int found = 0;
    for (const QString& code : codes) {
        st.reset();
        st.bind(1, code);
        if (!st.step())
            continue;
        std::vector<QVariant> row;
        row.reserve(23);
        for (int c = 0; c < 23; ++c)
            row.push_back(st.value(c));
        ++found;
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200;

    std::optional<QTemporaryDir> temporary;
    QString folder;
    if (argc > 1) {
        folder = QString::fromLocal8Bit(argv[1]);
    } else {
        temporary.emplace();
        folder = temporary->path();
    }
    try {
        const bench::KatalogDosyalari katalog = bench::katalogHazirla(folder, out);
        const QString& company = katalog.company;
        const QString& erp = katalog.erp;

        embedded::EmbeddedDatabase d({company, erp});
        d.open();
        const QStringList codes = fillBasket(d);
        embedded::SqliteStatement product(
            d.sqliteHandle(),
            QStringLiteral(
                "SELECT STOK_ADI, IMG, URETICI_KODU, MARKA, muadil, STOK_DURUM, STOK_DURUM1, "
                "STOK_DURUM2, STOK_DURUM3, TSTOKDURUM, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, "
                "STOK_BAKIYE3, OLCU_BR1, LISTE_FIAT, RAF_KODU, KAMPANYA, RENK1, muadil_kod, KDV_ORANI, "
                "KMP_ORAN, STOK_KODU FROM VW_LISTE WHERE STOK_KODU = ?1"));

        double brut = 0;
        for (int i = 0; i < 5; ++i) {
            openBasket(d, brut);
            lookUp(product, codes);
        }
        bench::Stats basket, lookups;
        int rows = 0, found = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            rows = openBasket(d, brut);
            basket.add(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            found = lookUp(product, codes);
            lookups.add(double(t.nsecsElapsed()) / 1e6);
        }
        const double p50Basket = basket.at(0.5), p95Basket = basket.at(0.95);
        const double p50Lookups = lookups.at(0.5), p95Lookups = lookups.at(0.95);
        out << "ap_Sepet (500 satır)       " << basket.line() << Qt::endl;
        out << "500 ürün sorgusu           " << lookups.line() << Qt::endl;
        out << QStringLiteral(
                   "oran ap_Sepet / 500 sorgu: p50 %1x, p95 %2x; satır %3, bulunan ürün %4, brüt %5")
                   .arg(p50Basket / std::max(1e-9, p50Lookups), 0, 'f', 1)
                   .arg(p95Basket / std::max(1e-9, p95Lookups), 0, 'f', 1)
                   .arg(rows)
                   .arg(found)
                   .arg(brut, 0, 'f', 2)
            << Qt::endl;
        return rows == kLines ? 0 : 1;
    } catch (const std::exception& e) {
        out << "Hata: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
}
