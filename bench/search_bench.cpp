// Product search on the 1,000,000-product demo catalogue: mixed queries through
// "EXEC ap_Liste ..." (the path of the search button) against the same queries as a plain scan
// that folds and compares every text column of every product. Checks that both give the same
// rows and prints the times.
//
// Usage: bench_search [folder [queries [--no-scan]]]. Without a folder the catalogue is built in a
// temporary folder and removed afterwards; with one, Sirket.db/Netsis.db there are reused, or
// built there and kept for the next run.
#include "BenchOrtak.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/TurkishFold.h"
#include "embedded/demo/DemoFold.h"
#include "embedded/demo/DemoGenerator.h"
#include "embedded/procedures/ProductSearch.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace {

// One generated search: kind only chooses which timing bucket the ap_Liste time goes into, while
// criteria is sent both to ap_Liste and to the reference scan, so both sides always search for the
// same thing.
struct Query {
    enum Kind { Short, Word, MultiWord, Criteria } kind = Word;
    embedded::ProductCriteria criteria;
};

// Text columns of one sampled product as main reads them; the IFNULLs in that SELECT turn missing
// values into empty strings rather than nulls.
struct Sample {
    QString code, name, manufacturer, marka, kod1, kod2, kod3, vehicle;
};

// Draws a uniform index into the list; the list must not be empty.
QString pick(QRandomGenerator& r, const QStringList& list) {
    return list.at(int(r.bounded(list.size())));
}

// Words as users type them: upper or lower case, with or without the Turkish letters.
QString typed(QRandomGenerator& r, const QString& word) {
    // Each of the three spellings is equally likely: all lower case, the engChange form, or the
    // word as stored.
    switch (r.bounded(3)) {
        case 0:
            return word.toLower();
        case 1:
            return embedded::engChange(word);
        default:
            return word;
    }
}

std::vector<Query> makeQueries(const std::vector<Sample>& samples, int count) {
    // Fixed seed: for the same sorted samples, every run builds the same query list, so times from
    // different runs compare like for like.
    QRandomGenerator r(20260115);
    static const QStringList states = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                                       QStringLiteral("S4"), QStringLiteral("S5"), QStringLiteral("S6"),
                                       QStringLiteral("S7")};
    std::vector<Query> out;
    for (int i = 0; i < count; ++i) {
        const Sample& s = samples[size_t(r.bounded(int(samples.size())))];
        const QStringList nameWords = s.name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Query q;
        // i % 4 rotates through the four kinds, so each gets a quarter of the queries; with the
        // default 1000, each kind gets 250.
        switch (i % 4) {
            case 0: {
                q.kind = Query::Short;
                // One time in three the text comes from the manufacturer code, otherwise from the
                // product code; it keeps its first one or two characters in lower case, e.g.
                // "AB12345" gives "a" or "ab".
                const QString source = r.bounded(3) == 0 ? s.manufacturer : s.code;
                q.criteria.metin = source.left(1 + int(r.bounded(2))).toLower();
                break;
            }
            case 1: {
                q.kind = Query::Word;
                switch (r.bounded(4)) {
                    case 0:
                        q.criteria.metin = typed(r, pick(r, nameWords));
                        break;
                    case 1:
                        q.criteria.metin = s.code.right(5);
                        break;  // the digits of a code
                    case 2:
                        q.criteria.metin = typed(r, s.marka);
                        break;
                    default:
                        q.criteria.metin = typed(r, pick(r, nameWords).left(4));
                        break;
                }
                break;
            }
            case 2: {
                q.kind = Query::MultiWord;
                // Two words drawn independently from the name, so the same word can appear twice.
                q.criteria.metin =
                    typed(r, pick(r, nameWords)) + QLatin1Char(' ') + typed(r, pick(r, nameWords));
                if (r.bounded(2) == 0)
                    q.criteria.metin += QLatin1Char(' ') + s.vehicle.section(QLatin1Char(' '), -1);
                break;
            }
            default: {
                q.kind = Query::Criteria;
                embedded::ProductCriteria& c = q.criteria;
                // Six field combinations, equally likely; each uses values of the same sample, so
                // most criteria sets match at least that product.
                switch (r.bounded(6)) {
                    case 0:
                        c.metin = typed(r, pick(r, nameWords));
                        c.marka = s.marka;
                        break;
                    case 1:
                        c.anaGrup = s.kod1 + QLatin1Char('%');
                        c.stokDurum = pick(r, states);
                        break;
                    case 2:
                        c.marka = s.marka;
                        c.kampanya = true;
                        break;
                    case 3:
                        c.metin = typed(r, pick(r, nameWords));
                        // section(' ', 0, 0) is the first word of the vehicle text.
                        c.aracMarka = s.vehicle.section(QLatin1Char(' '), 0, 0);
                        c.stokDurum = pick(r, states);
                        break;
                    case 4:
                        c.altGrup1 = s.kod2;
                        c.marka = s.marka;
                        c.yeni = r.bounded(2) == 0;
                        break;
                    default:
                        c.altGrup2 = s.kod3;
                        c.stokDurum = pick(r, states);
                        c.kampanya = r.bounded(2) == 0;
                        break;
                }
                break;
            }
        }
        out.push_back(q);
    }
    return out;
}

// Binds one query's criteria to the named parameters of the EXEC statement; CARIKOD and ISPLASIYER
// are the same for every query, so only the criteria differ between runs.
db::Params paramsOf(const embedded::ProductCriteria& c) {
    return {{QStringLiteral("METIN"), c.metin},
            {QStringLiteral("MARKA"), c.marka},
            {QStringLiteral("CARIKOD"), QStringLiteral("120.01.001")},
            {QStringLiteral("ANAGRUP"), c.anaGrup},
            {QStringLiteral("ALTGRUP1"), c.altGrup1},
            {QStringLiteral("ALTGRUP2"), c.altGrup2},
            {QStringLiteral("ARACMARKA"), c.aracMarka},
            {QStringLiteral("ARACMODEL"), c.aracModel},
            {QStringLiteral("MUADIL"), c.muadil},
            {QStringLiteral("TAMAMLAYICI"), c.tamamlayici},
            {QStringLiteral("STOKDURUM"), c.stokDurum},
            {QStringLiteral("KMP"), c.kampanya},
            {QStringLiteral("YENI"), c.yeni},
            {QStringLiteral("ISPLASIYER"), false}};
}


}  // namespace

int main(int argc, char** argv) {
    // Turns off SQLite's memory statistics; this only takes effect before SQLite is initialised,
    // which is why it comes before any connection is opened.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // toInt gives 0 for text that is not a number, which means no queries are run.
    const int queryCount = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    // Only the index path, for profiling it: no reference rows, no speedup.
    const bool withScan = !(argc > 3 && qstrcmp(argv[3], "--no-scan") == 0);

    // Only engaged when no folder is given; the QTemporaryDir removes the folder when it is
    // destroyed as main returns.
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

        // This connection runs ap_Liste and also turns the scan's ids back into product codes.
        embedded::EmbeddedDatabase indexed({company, erp});
        indexed.open();
        // The scan gets a connection of its own whose tr_fold skips the detour through QString,
        // so the reference is as fast as a plain scan can be.
        embedded::EmbeddedDatabase scanning({company, erp});
        scanning.open();
        // The scope stays alive until the end of the try block, so every findProducts call in the
        // loop runs with the faster fold on the scanning handle.
        const embedded::demo::FastFoldScope fastFold(scanning.sqliteHandle());

        std::vector<Sample> samples;
        // STOK_ID % 331 = 7 keeps one id in every 331, about 3,000 samples if the ids run without
        // gaps.
        const db::ResultSet rs = indexed.native().query(QStringLiteral(
            "SELECT STOK_KODU, STOK_ADI, IFNULL(URETICI_KODU, ''), IFNULL(MARKA, ''), IFNULL(KOD_1, ''), "
            "IFNULL(KOD_2, ''), IFNULL(KOD_3, ''), IFNULL(ARAC_MARKA, '') FROM TB_STOKSABIT "
            "WHERE STOK_ID % 331 = 7"));
        for (int row = 0; row < rs.rowCount(); ++row) {
            samples.push_back({rs.at(row, 0).toString(), rs.at(row, 1).toString(), rs.at(row, 2).toString(),
                               rs.at(row, 3).toString(), rs.at(row, 4).toString(), rs.at(row, 5).toString(),
                               rs.at(row, 6).toString(), rs.at(row, 7).toString()});
        }
        // Sorting by code keeps the sample order independent of the order SQLite returns rows in,
        // so the seeded query list stays reproducible.
        std::sort(samples.begin(), samples.end(),
                  [](const Sample& a, const Sample& b) { return a.code < b.code; });
        const std::vector<Query> queries = makeQueries(samples, queryCount);
        const QString statement = QStringLiteral(
            "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
            ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
        // A few searches first, so that the first measured one does not pay for cold caches.
        for (int i = 0; i < 20 && i < int(queries.size()); ++i)
            indexed.query(statement, paramsOf(queries[size_t(i)].criteria));

        // all collects every ap_Liste time, the next four split the same times by query kind, and
        // scan collects the reference times.
        bench::Stats all, shortOnes, words, multi, criteria, scan;
        for (bench::Stats* st : {&all, &shortOnes, &words, &multi, &criteria, &scan})
            st->decimals = 1;
        int mismatches = 0;
        qint64 rows = 0;
        for (const Query& q : queries) {
            QElapsedTimer t;
            t.start();
            const db::ResultSet result = indexed.query(statement, paramsOf(q.criteria));
            // Nanoseconds to milliseconds: 2,500,000 ns gives 2.5 ms.
            const double indexMs = double(t.nsecsElapsed()) / 1e6;
            all.add(indexMs);
            (q.kind == Query::Short       ? shortOnes
             : q.kind == Query::Word      ? words
             : q.kind == Query::MultiWord ? multi
                                          : criteria)
                .add(indexMs);
            rows += result.rowCount();

            // With --no-scan only the ap_Liste times and row counts are gathered; scan stays empty
            // and mismatches stays 0.
            if (!withScan)
                continue;
            t.restart();
            // The reference result: product ids found by the plain scan path, using the same
            // criteria as the ap_Liste call.
            const QList<qint64> ids =
                embedded::findProducts(scanning.sqliteHandle(), q.criteria, embedded::SearchPath::Scan);
            scan.add(double(t.nsecsElapsed()) / 1e6);

            const int codeColumn = result.columnIndex(QStringLiteral("stok_kodu"));
            QStringList codes;
            for (int row = 0; row < result.rowCount(); ++row)
                codes << result.at(row, codeColumn).toString();
            QStringList idTexts;
            for (const qint64 id : ids)
                idTexts << QString::number(id);
            // All ids go in as one bound JSON array read by json_each, however many there are;
            // rows come back ordered by STOK_ID.
            const db::ResultSet scanRows = indexed.native().query(
                QStringLiteral(
                    "SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_ID IN (SELECT value FROM json_each(:J)) "
                    "ORDER BY STOK_ID"),
                {{QStringLiteral("J"),
                  QString(QLatin1Char('[') + idTexts.join(QLatin1Char(',')) + QLatin1Char(']'))}});
            QStringList scanCodes;
            for (int row = 0; row < scanRows.rowCount(); ++row)
                scanCodes << scanRows.at(row, 0).toString();
            // &q - queries.data() is the index of the current query, so progress is printed after
            // every 100th, e.g. at index 99 the line says 100.
            if ((&q - queries.data() + 1) % 100 == 0)
                out << QStringLiteral("  %1 sorgu: ap_Liste %2 s, tarama %3 s")
                           .arg(&q - queries.data() + 1)
                           .arg(all.total() / 1000.0, 0, 'f', 1)
                           .arg(scan.total() / 1000.0, 0, 'f', 1)
                    << Qt::endl;
            // QStringList comparison checks element by element, in order, so the lists match only
            // when ap_Liste returns the same codes in STOK_ID order as the scan.
            if (codes != scanCodes) {
                ++mismatches;
                out << "FARK: '" << q.criteria.metin << "' " << q.criteria.marka << " "
                    << q.criteria.stokDurum << " index=" << codes.size() << " scan=" << scanCodes.size()
                    << Qt::endl;
            }
        }
        out << "ap_Liste (index)      " << all.line() << Qt::endl;
        out << "  1-2 harf            " << shortOnes.line() << Qt::endl;
        out << "  tek kelime          " << words.line() << Qt::endl;
        out << "  çok kelime          " << multi.line() << Qt::endl;
        out << "  çok kriter          " << criteria.line() << Qt::endl;
        out << "tarama (scan)         " << scan.line() << Qt::endl;
        // The max guards keep the ratio and the average defined when the totals are zero or there
        // are no queries.
        out << QStringLiteral(
                   "hızlanma (toplam tarama / toplam ap_Liste): %1x; ortalama satır %2; farklı sonuç: %3")
                   .arg(scan.total() / std::max(1e-9, all.total()), 0, 'f', 1)
                   .arg(double(rows) / double(std::max<size_t>(1, queries.size())), 0, 'f', 0)
                   .arg(mismatches)
            << Qt::endl;
        // Any difference between the two results makes the exit code 1.
        return mismatches == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        // Catches failures from preparing the catalogue or from the database calls, and reports
        // them through the same output stream.
        out << "Hata: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
}
