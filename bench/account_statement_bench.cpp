// The account statement and the region ageing list on a 20,000-customer demo:
//  - "Cari Hesap Getir": ap_CariHareket called as the statement tab calls it (the procedure form,
//    every row read) for a customer with 20,000 movements this year, against a plain ordered read
//    of the same movements through the same database layer. A running balance formed again for
//    every row would grow with the square of the rows (goal: ≤ 3×).
//  - "Yenile" of a representative without a code: ap_BolgeYaslandirmaListesi with NULL (every
//    customer aged into the six ranges), against one grouped sum of every customer's balance over
//    the account movements (goal: ≤ 5×).
// The two are timed in turns in one run; prints the percentiles of both and their ratio.
//
// Usage: bench_account_statement [folder [rounds]]. Without a folder the demo is made in a
// temporary folder and removed afterwards; with one, the files this program made there today are
// reused (the ageing counts days from today), else made again. 20 rounds unless told otherwise.
#include "BenchOrtak.h"
#include "embedded/EmbeddedDatabase.h"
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
#include <stdexcept>

namespace {

constexpr int kCustomers = 20000;
constexpr int kMovements = 20000;
const char* const kCustomer = "120.99.999";
// Bumped when the data below changes, so that kept files are made again.
constexpr char kDataVersion[] = "1";

QString dayText(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// A large dealer: 20,000 movements spread over this year up to today, two invoices to a payment,
// most invoices with an e-document and every third with a cargo page; a few movements of last
// year make the carry-over line. He owes his last few invoices.
void addLargeCustomer(embedded::EmbeddedDatabase& d) {
    db::Database& n = d.native();
    db::TransactionGuard tx(n);
    n.execute(
        QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, IL, ILCE, PLASIYER_KODU, BOLGE_KODU, "
                       "VADE_GUNU) VALUES (:C, 'BÜYÜK BAYİ OTOMOTİV A.Ş.', 'İSTANBUL', 'İkitelli', 'P01', "
                       "'İSTANBUL', 60)"),
        {{QStringLiteral("C"), QLatin1String(kCustomer)}});
    n.execute(QStringLiteral("INSERT INTO erp.TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES (:C, 'BÜYÜK BAYİ')"),
              {{QStringLiteral("C"), QLatin1String(kCustomer)}});
    const QDate today = QDate::currentDate();
    const QDate yearStart(today.year(), 1, 1);
    const int days = std::max(1, int(yearStart.daysTo(today)) + 1);
    const QString movement = QStringLiteral(
        "INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, "
        "ALACAK, "
        "PLASIYER_KODU) VALUES (:C, :T, :V, :B, :A, :H, :BORC, :ALACAK, 'P01')");
    for (int k = 0; k < 50; ++k) {
        const QDate day = yearStart.addDays(-200 + k * 3);
        n.execute(movement, {{QStringLiteral("C"), QLatin1String(kCustomer)},
                             {QStringLiteral("T"), dayText(day)},
                             {QStringLiteral("V"), dayText(day.addDays(30))},
                             {QStringLiteral("B"), QStringLiteral("E%1").arg(k)},
                             {QStringLiteral("A"), QStringLiteral("Satış faturası")},
                             {QStringLiteral("H"), QStringLiteral("B")},
                             {QStringLiteral("BORC"), 1250.35},
                             {QStringLiteral("ALACAK"), 0.0}});
    }
    for (int k = 0; k < kMovements; ++k) {
        const QDate day = yearStart.addDays(qint64(k) * days / kMovements);
        const bool invoice = k % 3 != 2;
        const QString number =
            QStringLiteral("%1%2").arg(QLatin1Char(invoice ? 'F' : 'K')).arg(k, 8, 10, QLatin1Char('0'));
        n.execute(movement, {{QStringLiteral("C"), QLatin1String(kCustomer)},
                             {QStringLiteral("T"), dayText(day)},
                             {QStringLiteral("V"), dayText(day.addDays(invoice ? 60 : 0))},
                             {QStringLiteral("B"), number},
                             {QStringLiteral("A"),
                              invoice ? QStringLiteral("Satış faturası") : QStringLiteral("Havale")},
                             {QStringLiteral("H"), invoice ? QStringLiteral("B") : QStringLiteral("E")},
                             {QStringLiteral("BORC"), invoice ? 100.0 + (k % 97) * 0.35 : 0.0},
                             {QStringLiteral("ALACAK"), invoice ? 0.0 : 200.0 + (k % 89) * 0.7}});
        if (invoice && k % 4 != 3) {
            n.execute(
                QStringLiteral("INSERT INTO TB_EBELGE (BELGENO, CARI_KOD, UUID, TIP) VALUES (:B, :C, :U, "
                               "'EFATURA')"),
                {{QStringLiteral("B"), number},
                 {QStringLiteral("C"), QLatin1String(kCustomer)},
                 {QStringLiteral("U"), QStringLiteral("UUID-%1").arg(k)}});
        }
        if (invoice && k % 3 == 0) {
            n.execute(
                QStringLiteral("INSERT INTO TB_KARGOTAKIP (BELGE_NO, CARI_KOD, KARGO_NO, KARGOHTML) VALUES "
                               "(:B, :C, :K, :H)"),
                {{QStringLiteral("B"), number},
                 {QStringLiteral("C"), QLatin1String(kCustomer)},
                 {QStringLiteral("K"), QString::number(k)},
                 {QStringLiteral("H"),
                  QStringLiteral("https://kargotakip.belmora.com.tr/gonderi?no=%1").arg(k)}});
        }
    }
    n.execute(QStringLiteral("UPDATE TB_CARISABIT SET BAKIYE = (SELECT ROUND(SUM(BORC - ALACAK), 2) FROM "
                             "erp.TBLCAHAR WHERE CARI_KOD = :C) WHERE CARI_KOD = :C"),
              {{QStringLiteral("C"), QLatin1String(kCustomer)}});
    tx.commit();
}

// The demo files in `folder`: kept when this program made them there today, else made again.
// A folder holding other databases is refused.
embedded::EmbeddedFiles prepare(const QString& folder, QTextStream& out) {
    const QDir dir(folder);
    const embedded::EmbeddedFiles files{dir.filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                        dir.filePath(QString::fromLatin1(embedded::demo::kErpFileName))};
    const QString markerPath = dir.filePath(QStringLiteral("bench_account_statement.txt"));
    const QString marker =
        QDate::currentDate().toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(kDataVersion);
    QFile m(markerPath);
    if (m.open(QIODevice::ReadOnly) && QString::fromUtf8(m.readAll()) == marker)
        return files;
    m.close();
    if (QFile::exists(files.companyFile) && !QFile::exists(markerPath))
        throw std::runtime_error("klasörde bu programın yapmadığı bir veritabanı var");
    QFile::remove(files.companyFile);
    QFile::remove(files.erpFile);
    out << kCustomers << " müşterili demo oluşturuluyor..." << Qt::endl;
    QElapsedTimer build;
    build.start();
    embedded::demo::DemoOptions options;
    options.products = 2000;
    options.customers = kCustomers;
    embedded::demo::createDatabases(folder, options);
    {
        embedded::EmbeddedDatabase d(files);
        d.open();
        addLargeCustomer(d);
    }
    out << QStringLiteral("demo: %1 s").arg(build.elapsed() / 1000.0, 0, 'f', 1) << Qt::endl;
    if (!m.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("işaret dosyası yazılamadı");
    m.write(marker.toUtf8());
    return files;
}

int statement(embedded::EmbeddedDatabase& d) {
    db::ProcedureCall call(QStringLiteral("ap_CariHareket"));
    call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QLatin1String(kCustomer))
        .out(QStringLiteral("TBORC"), db::ParamType::Float)
        .out(QStringLiteral("TALACAK"), db::ParamType::Float);
    return d.callProcedure(call, 90).rowCount();
}

int orderedRead(embedded::EmbeddedDatabase& d) {
    return d
        .query(QStringLiteral("SELECT TARIH, BELGE_NO, ACIKLAMA, PLASIYER_KODU, VADE_TARIHI, BORC, ALACAK, "
                              "HAREKET_TURU FROM TBLCAHAR WHERE CARI_KOD = :C AND TARIH >= :F "
                              "ORDER BY TARIH, INC_KEY_NUMARASI"),
               {{QStringLiteral("C"), QLatin1String(kCustomer)},
                {QStringLiteral("F"), dayText(QDate(QDate::currentDate().year(), 1, 1))}},
               90)
        .rowCount();
}

int regionList(embedded::EmbeddedDatabase& d) {
    return d
        .query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"),
               {{QStringLiteral("PLASIYERKODU"), QVariant()}}, 90)
        .rowCount();
}

int groupedBalance(embedded::EmbeddedDatabase& d) {
    return d
        .query(
            QStringLiteral("SELECT CARI_KOD, SUM(BORC - ALACAK) AS BAKIYE FROM TBLCAHAR GROUP BY CARI_KOD"),
            {}, 90)
        .rowCount();
}

// Times `a` and `b` in turns after a warm-up round; prints both and their ratio.
template <typename A, typename B>
void compare(QTextStream& out, int rounds, const QString& nameA, A a, const QString& nameB, B b,
             double goal) {
    int rowsA = a(), rowsB = b();
    bench::Stats sa, sb;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        rowsA = a();
        sa.add(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        rowsB = b();
        sb.add(double(t.nsecsElapsed()) / 1e6);
    }
    const double p50 = sa.at(0.5) / std::max(1e-9, sb.at(0.5));
    const double p95 = sa.at(0.95) / std::max(1e-9, sb.at(0.95));
    out << nameA.leftJustified(34) << sa.line() << QStringLiteral(" (%1 satır)").arg(rowsA) << Qt::endl;
    out << nameB.leftJustified(34) << sb.line() << QStringLiteral(" (%1 satır)").arg(rowsB) << Qt::endl;
    out << QStringLiteral("oran: p50 %1x, p95 %2x (hedef ≤ %3x)")
               .arg(p50, 0, 'f', 2)
               .arg(p95, 0, 'f', 2)
               .arg(goal, 0, 'f', 0)
        << Qt::endl;
}

}  // namespace

int main(int argc, char** argv) {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 20;

    std::optional<QTemporaryDir> temporary;
    QString folder;
    if (argc > 1) {
        folder = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(folder);
    } else {
        temporary.emplace();
        folder = temporary->path();
    }
    try {
        embedded::EmbeddedDatabase d(prepare(folder, out));
        d.open();
        compare(
            out, rounds, QStringLiteral("ap_CariHareket"), [&] { return statement(d); },
            QStringLiteral("sıralı okuma"), [&] { return orderedRead(d); }, 3);
        compare(
            out, rounds, QStringLiteral("ap_BolgeYaslandirmaListesi NULL"), [&] { return regionList(d); },
            QStringLiteral("gruplu bakiye toplamı"), [&] { return groupedBalance(d); }, 5);
        return 0;
    } catch (const std::exception& e) {
        out << "Hata: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
}
