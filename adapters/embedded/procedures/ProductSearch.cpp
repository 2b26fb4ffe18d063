#include "ProductSearch.h"

#include "IdStreams.h"
#include "db/DbError.h"
#include "embedded/SqliteStatement.h"
#include "embedded/TurkishFold.h"

#include <QHash>
#include <QRegularExpression>
#include <QVariantList>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace embedded {

namespace {

// Short-word candidates are gathered from the code indexes only while they stay few; beyond
// this the word is left to the row check, and the other criteria (or the table in id order,
// where such a word soon finds enough rows) lead the search.
constexpr int kShortWordCandidateLimit = 20000;
// The full-text index leads only while its word is at most this many times as frequent as the
// rarest other criterion.
constexpr double kFullTextDemotion = 2.0;

// The search column keeps codes also without these separators.
QString stripped(const QString& column) {
    return QStringLiteral("replace(replace(replace(replace(%1, '-', ''), '.', ''), ' ', ''), '/', '')")
        .arg(column);
}

// The pieces TB_STOKSABIT.ARAMA is made of, each as an expression on the raw columns.
QStringList searchTextPieces() {
    return {QStringLiteral("s.STOK_KODU"),
            stripped(QStringLiteral("s.STOK_KODU")),
            QStringLiteral("s.STOK_ADI"),
            QStringLiteral("IFNULL(s.URETICI_KODU, '')"),
            stripped(QStringLiteral("IFNULL(s.URETICI_KODU, '')")),
            QStringLiteral("IFNULL(s.ONCEKI_KOD, '')"),
            QStringLiteral("IFNULL(s.MARKA, '')"),
            QStringLiteral("IFNULL(s.ARAC_MARKA, '')"),
            QStringLiteral("IFNULL(s.ACIKLAMA, '')"),
            stripped(QStringLiteral("IFNULL(s.OEM_KODLARI, '')"))};
}

QString likeContains(const QString& word) {
    QString escaped = word;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// Product codes reach the search through TurkceKarakterDuzelt, which writes the six Turkish
// letters as their Western look-alikes; the code as stored may have either form.
QString withTurkishLetters(const QString& code) {
    QString out = code;
    for (QChar& c : out) {
        switch (c.unicode()) {
            case u'ð':
                c = u'ğ';
                break;
            case u'Ð':
                c = u'Ğ';
                break;
            case u'þ':
                c = u'ş';
                break;
            case u'Þ':
                c = u'Ş';
                break;
            case u'ý':
                c = u'ı';
                break;
            case u'Ý':
                c = u'İ';
                break;
            default:
                break;
        }
    }
    return out;
}

// The criteria, checked and normalised once for both paths.
struct Prepared {
    QStringList longWords;
    QStringList shortWords;
    QString marka, anaGrup, altGrup1, altGrup2, aracMarka, aracModel, state;
    bool hasMuadil = false;
    qint64 muadil = 0;
    bool hasCodes = false;
    QStringList codes;
    bool kampanya = false;
    bool yeni = false;
    bool nothingMatches = false;
    // Index path: per short word, the code and manufacturer-code prefixes present in the indexes
    // that fold to it, so rows are checked by comparing, not folding.
    bool prefixesKnown = false;
    QList<QStringList> codePrefixes;
    QList<QStringList> makerPrefixes;
};

Prepared prepare(const ProductCriteria& c) {
    Prepared p;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& raw : c.metin.split(blanks, Qt::SkipEmptyParts)) {
        const QString w = trFold(raw);
        if (w.isEmpty())
            continue;
        QStringList& list = w.size() >= 3 ? p.longWords : p.shortWords;
        if (!list.contains(w))
            list << w;
    }
    p.marka = c.marka;
    p.anaGrup = c.anaGrup;
    p.altGrup1 = c.altGrup1;
    p.altGrup2 = c.altGrup2;
    p.aracMarka = c.aracMarka;
    p.aracModel = c.aracModel;
    p.state = stockStateOfFilter(c.stokDurum);
    if (!c.muadil.isEmpty()) {
        p.hasMuadil = true;
        bool ok = false;
        p.muadil = c.muadil.trimmed().toLongLong(&ok);
        // 0 is "no group": it does not make the ungrouped products each other's equivalents.
        if (!ok || p.muadil <= 0)
            p.nothingMatches = true;
    }
    if (!c.tamamlayici.trimmed().isEmpty()) {
        p.hasCodes = true;
        for (const QString& code : parseCodeList(c.tamamlayici)) {
            for (const QString& v : {code, withTurkishLetters(code)})
                if (!p.codes.contains(v))
                    p.codes << v;
        }
        if (p.codes.isEmpty())
            p.nothingMatches = true;
    }
    p.kampanya = c.kampanya;
    p.yeni = c.yeni;
    return p;
}

struct Conditions {
    QString where;
    QVariantList binds;
};

// The row conditions on alias s (TB_STOKSABIT). The index path checks long words against the
// stored search column; the scan folds and compares every piece itself.
Conditions conditions(const Prepared& p, SearchPath path) {
    QStringList parts{QStringLiteral("s.IS_AKTIF <> 0")};
    QVariantList binds;
    for (const QString& w : p.longWords) {
        if (path == SearchPath::Index) {
            parts << QStringLiteral("instr(s.ARAMA, ?) > 0");
            binds << w;
            continue;
        }
        QStringList any;
        for (const QString& piece : searchTextPieces()) {
            any << QStringLiteral("tr_fold(%1) LIKE ? ESCAPE '\\'").arg(piece);
            binds << likeContains(w);
        }
        parts << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    for (int i = 0; i < p.shortWords.size(); ++i) {
        const QString& w = p.shortWords[i];
        if (path == SearchPath::Scan || !p.prefixesKnown) {
            parts << QStringLiteral(
                         "(tr_fold(substr(s.STOK_KODU, 1, %1)) = ? OR tr_fold(substr(IFNULL(s.URETICI_KODU, "
                         "''), "
                         "1, %1)) = ?)")
                         .arg(w.size());
            binds << w << w;
            continue;
        }
        QStringList any;
        const auto oneOf = [&](const QString& column, const QStringList& prefixes) {
            if (prefixes.isEmpty())
                return;
            QStringList marks;
            for (const QString& prefix : prefixes) {
                marks << QStringLiteral("?");
                binds << prefix;
            }
            any << QStringLiteral("substr(%1, 1, %2) COLLATE NOCASE IN (%3)")
                       .arg(column)
                       .arg(w.size())
                       .arg(marks.join(QLatin1Char(',')));
        };
        oneOf(QStringLiteral("s.STOK_KODU"), p.codePrefixes[i]);
        oneOf(QStringLiteral("IFNULL(s.URETICI_KODU, '')"), p.makerPrefixes[i]);
        parts << (any.isEmpty() ? QStringLiteral("0")
                                : QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    }
    if (!p.marka.isEmpty()) {
        parts << QStringLiteral("s.MARKA = ?");
        binds << p.marka;
    }
    if (!p.anaGrup.isEmpty()) {
        parts << QStringLiteral("s.KOD_1 LIKE ?");
        binds << p.anaGrup;
    }
    if (!p.altGrup1.isEmpty()) {
        parts << QStringLiteral("s.KOD_2 = ?");
        binds << p.altGrup1;
    }
    if (!p.altGrup2.isEmpty()) {
        parts << QStringLiteral("s.KOD_3 = ?");
        binds << p.altGrup2;
    }
    if (!p.aracMarka.isEmpty() || !p.aracModel.isEmpty()) {
        QString sub = QStringLiteral(
            "EXISTS (SELECT 1 FROM TB_STOKARAC x JOIN TB_ARAC a ON a.ARAC_ID = x.ARAC_ID WHERE x.STOK_ID = "
            "s.STOK_ID");
        if (!p.aracMarka.isEmpty()) {
            sub += QStringLiteral(" AND a.ARAC_MARKA = ?");
            binds << p.aracMarka;
        }
        if (!p.aracModel.isEmpty()) {
            sub += QStringLiteral(" AND a.ARAC_MODEL = ?");
            binds << p.aracModel;
        }
        parts << sub + QLatin1Char(')');
    }
    if (p.hasMuadil) {
        parts << QStringLiteral("s.MUADILID = ?");
        binds << p.muadil;
    }
    if (p.hasCodes) {
        QStringList marks;
        for (const QString& code : p.codes) {
            marks << QStringLiteral("?");
            binds << code;
        }
        parts << QStringLiteral("s.STOK_KODU IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    if (!p.state.isEmpty()) {
        parts << QStringLiteral(
            "IFNULL((SELECT b.STOK_DURUM FROM TB_STOKBAKIYE b WHERE b.STOK_ID = s.STOK_ID), '5YOK') = ?");
        binds << p.state;
    }
    if (p.kampanya)
        parts << QStringLiteral("s.KAMPANYA > 0");
    if (p.yeni)
        parts << QStringLiteral("s.YENI <> 0");
    return {parts.join(QStringLiteral(" AND ")), binds};
}

void bindAll(SqliteStatement& st, const QVariantList& binds, int first) {
    for (int i = 0; i < binds.size(); ++i)
        st.bind(first + i, binds[i]);
}

// Rows in id order with every condition checked in the statement; stops at the cap.
QList<qint64> scanInIdOrder(sqlite3* h, const Conditions& c) {
    SqliteStatement st(h, QStringLiteral("SELECT s.STOK_ID FROM TB_STOKSABIT s NOT INDEXED WHERE %1 "
                                         "ORDER BY s.STOK_ID LIMIT %2")
                              .arg(c.where)
                              .arg(kSearchRowCap));
    bindAll(st, c.binds, 1);
    QList<qint64> ids;
    while (st.step())
        ids << st.integer(0);
    return ids;
}

// Every letter by the letters that fold to it (one letter each), ASCII in lower case only: the
// code columns compare ASCII without case.
const QHash<char16_t, std::vector<char16_t>>& foldPreimages() {
    static const QHash<char16_t, std::vector<char16_t>> table = [] {
        QHash<char16_t, std::vector<char16_t>> t;
        for (char32_t u = 1; u <= 0xFFFF; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            const QChar c{char16_t(u)};
            const QString f = trFold(QString(c));
            if (f.size() != 1)
                continue;
            if (u >= 'A' && u <= 'Z')
                continue;  // the lower-case letter stands for both
            t[f.at(0).unicode()].push_back(char16_t(u));
        }
        return t;
    }();
    return table;
}

// One past every text that begins with `prefix`, in the order of a NOCASE column (which
// compares ASCII letters in lower case).
QString prefixEnd(QString prefix) {
    prefix[prefix.size() - 1] =
        QChar(char16_t(prefix.back().toLatin1() >= 'A' && prefix.back().toLatin1() <= 'Z'
                           ? prefix.back().toLower().unicode() + 1
                           : prefix.back().unicode() + 1));
    return prefix;
}

// The prefixes present in a code column whose letters fold to `word`: each letter that folds to
// the first one is probed once, and for two-letter words the second letters found under it are
// walked one index seek each, so the work follows the codes present, not every combination of
// look-alike letters.
QStringList presentPrefixes(sqlite3* h, const char* column, const QString& word) {
    const auto& pre = foldPreimages();
    const auto first = pre.constFind(word.at(0).unicode());
    if (first == pre.constEnd())
        return {};
    SqliteStatement next(h, QStringLiteral("SELECT %1 FROM TB_STOKSABIT WHERE %1 >= ?1 AND %1 < ?2 "
                                           "ORDER BY %1 LIMIT 1")
                                .arg(QLatin1String(column)));
    QStringList prefixes;
    for (const char16_t c0 : *first) {
        const QString head(QChar{c0});
        const QString headEnd = prefixEnd(head);
        QString from = head;
        while (true) {
            next.reset();
            next.bind(1, from);
            next.bind(2, headEnd);
            if (!next.step())
                break;
            if (word.size() == 1) {
                prefixes << head;
                break;
            }
            const QString code = next.text(0);
            if (code.size() < 2) {
                from = code + QChar(char16_t(1));
                continue;
            }
            const QString two = head + code.at(1);
            if (trFold(QString(code.at(1))) == QString(word.at(1)))
                prefixes << two;
            from = prefixEnd(two);
        }
    }
    return prefixes;
}

// Products whose code or manufacturer code begins with letters folding to `word`, from range
// scans of the two code indexes; null when there would be too many to be worth gathering.
std::unique_ptr<IdStream> shortWordCandidates(sqlite3* h, const QStringList& codePrefixes,
                                              const QStringList& makerPrefixes) {
    std::vector<qint64> ids;
    for (const auto& [column, prefixes] :
         {std::pair{"STOK_KODU", &codePrefixes}, std::pair{"URETICI_KODU", &makerPrefixes}}) {
        SqliteStatement st(h, QStringLiteral("SELECT STOK_ID FROM TB_STOKSABIT WHERE %1 >= ?1 AND %1 < ?2")
                                  .arg(QLatin1String(column)));
        for (const QString& prefix : *prefixes) {
            st.reset();
            st.bind(1, prefix);
            st.bind(2, prefixEnd(prefix));
            while (st.step()) {
                ids.push_back(st.integer(0));
                if (int(ids.size()) > kShortWordCandidateLimit)
                    return nullptr;
            }
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return std::make_unique<VectorStream>(std::move(ids));
}

// The distinct values of an indexed column above a start, one index seek each.
QVariantList distinctValues(sqlite3* h, const QString& nextValueSql, const QVariant& start) {
    SqliteStatement st(h, nextValueSql);
    QVariantList values;
    QVariant last = start;
    for (;;) {
        st.reset();
        st.bind(1, last);
        if (!st.step())
            break;
        last = st.value(0);
        values << last;
    }
    return values;
}

std::unique_ptr<IdStream> unionOf(std::vector<std::unique_ptr<IdStream>> parts) {
    if (parts.size() == 1)
        return std::move(parts.front());
    return std::make_unique<UnionStream>(std::move(parts));
}

std::unique_ptr<IdStream> equalityStream(sqlite3* h, const QString& table, const QString& column,
                                         const QVariant& value, const QString& extra = {}) {
    return std::make_unique<SqlStream>(
        h,
        QStringLiteral("SELECT STOK_ID FROM %1 WHERE %2%3 = ?2 AND STOK_ID >= ?1 ORDER BY STOK_ID")
            .arg(table, extra, column),
        QVariantList{value});
}

struct IndexStreams {
    std::vector<std::unique_ptr<IdStream>> streams;
    int fullText = -1;  // which one reads the full-text index
};

// One sorted stream of ids per criterion that has an index; the row check covers the rest.
IndexStreams indexStreams(sqlite3* h, const Prepared& p) {
    IndexStreams result;
    std::vector<std::unique_ptr<IdStream>>& streams = result.streams;
    const QString product = QStringLiteral("TB_STOKSABIT");
    if (p.hasCodes) {
        std::vector<qint64> ids;
        SqliteStatement st(h, QStringLiteral("SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU = ?"));
        for (const QString& code : p.codes) {
            st.reset();
            st.bind(1, code);
            while (st.step())
                ids.push_back(st.integer(0));
        }
        std::sort(ids.begin(), ids.end());
        streams.push_back(std::make_unique<VectorStream>(std::move(ids)));
    }
    if (p.hasMuadil)
        streams.push_back(equalityStream(h, product, QStringLiteral("MUADILID"), p.muadil));
    if (!p.longWords.isEmpty()) {
        QStringList phrases;
        for (QString w : p.longWords)
            phrases << QLatin1Char('"') + w.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                           QLatin1Char('"');
        result.fullText = int(streams.size());
        streams.push_back(std::make_unique<SqlStream>(
            h,
            QStringLiteral("SELECT rowid FROM TB_STOKARAMA WHERE TB_STOKARAMA MATCH ?2 AND rowid >= ?1 "
                           "ORDER BY rowid"),
            QVariantList{phrases.join(QStringLiteral(" AND "))}));
    }
    for (int i = 0; i < p.shortWords.size(); ++i) {
        if (auto s = shortWordCandidates(h, p.codePrefixes[i], p.makerPrefixes[i]))
            streams.push_back(std::move(s));
    }
    if (!p.aracMarka.isEmpty() || !p.aracModel.isEmpty()) {
        SqliteStatement st(h, QStringLiteral("SELECT ARAC_ID FROM TB_ARAC WHERE (?1 = '' OR ARAC_MARKA = ?1) "
                                             "AND (?2 = '' OR ARAC_MODEL = ?2) ORDER BY ARAC_ID"));
        st.bind(1, p.aracMarka);
        st.bind(2, p.aracModel);
        std::vector<std::unique_ptr<IdStream>> fits;
        while (st.step())
            fits.push_back(
                equalityStream(h, QStringLiteral("TB_STOKARAC"), QStringLiteral("ARAC_ID"), st.integer(0)));
        streams.push_back(fits.empty() ? std::make_unique<VectorStream>(std::vector<qint64>{})
                                       : unionOf(std::move(fits)));
    }
    if (!p.marka.isEmpty())
        streams.push_back(equalityStream(h, product, QStringLiteral("MARKA"), p.marka));
    if (!p.altGrup2.isEmpty())
        streams.push_back(equalityStream(h, product, QStringLiteral("KOD_3"), p.altGrup2));
    if (!p.altGrup1.isEmpty())
        streams.push_back(equalityStream(h, product, QStringLiteral("KOD_2"), p.altGrup1));
    // Products without a stock row count as "5YOK"; that state is left to the row check.
    if (!p.state.isEmpty() && p.state != QLatin1String("5YOK"))
        streams.push_back(
            equalityStream(h, QStringLiteral("TB_STOKBAKIYE"), QStringLiteral("STOK_DURUM"), p.state));
    // The flags have partial indexes; each of their few values is one id-ordered range.
    if (p.kampanya) {
        std::vector<std::unique_ptr<IdStream>> parts;
        for (const QVariant& v :
             distinctValues(h,
                            QStringLiteral("SELECT KAMPANYA FROM TB_STOKSABIT WHERE KAMPANYA > 0 "
                                           "AND KAMPANYA > ?1 ORDER BY KAMPANYA LIMIT 1"),
                            0))
            parts.push_back(equalityStream(h, product, QStringLiteral("KAMPANYA"), v,
                                           QStringLiteral("KAMPANYA > 0 AND ")));
        streams.push_back(parts.empty() ? std::make_unique<VectorStream>(std::vector<qint64>{})
                                        : unionOf(std::move(parts)));
    }
    if (p.yeni) {
        std::vector<std::unique_ptr<IdStream>> parts;
        for (const QVariant& v :
             distinctValues(h,
                            QStringLiteral("SELECT YENI FROM TB_STOKSABIT WHERE YENI <> 0 AND YENI > ?1 "
                                           "ORDER BY YENI LIMIT 1"),
                            std::numeric_limits<qint64>::min()))
            parts.push_back(
                equalityStream(h, product, QStringLiteral("YENI"), v, QStringLiteral("YENI <> 0 AND ")));
        streams.push_back(parts.empty() ? std::make_unique<VectorStream>(std::vector<qint64>{})
                                        : unionOf(std::move(parts)));
    }
    return result;
}

QList<qint64> searchThroughIndexes(sqlite3* h, Prepared p) {
    for (const QString& w : p.shortWords) {
        p.codePrefixes << presentPrefixes(h, "STOK_KODU", w);
        p.makerPrefixes << presentPrefixes(h, "URETICI_KODU", w);
    }
    p.prefixesKnown = true;
    const Conditions c = conditions(p, SearchPath::Index);
    IndexStreams found = indexStreams(h, p);
    std::vector<std::unique_ptr<IdStream>>& streams = found.streams;
    if (streams.size() > 1) {
        SqliteStatement last(h, QStringLiteral("SELECT max(STOK_ID) FROM TB_STOKSABIT"));
        const qint64 lastId = last.step() ? last.integer(0) : 0;
        std::vector<std::pair<double, std::unique_ptr<IdStream>>> rated;
        double sparsestOther = 2;
        for (size_t i = 0; i < streams.size(); ++i) {
            const double d = streams[i]->density(lastId);
            if (int(i) != found.fullText)
                sparsestOther = std::min(sparsestOther, d);
            rated.emplace_back(d, std::move(streams[i]));
        }
        streams.clear();
        // A common word walked through the full-text index costs more per row than checking it
        // on the rows another criterion leaves; the row check covers it then.
        if (found.fullText >= 0 && rated[size_t(found.fullText)].first > kFullTextDemotion * sparsestOther)
            rated.erase(rated.begin() + found.fullText);
        std::stable_sort(rated.begin(), rated.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& r : rated)
            streams.push_back(std::move(r.second));
    }
    if (streams.empty())
        return scanInIdOrder(h, c);
    SqliteStatement check(
        h, QStringLiteral("SELECT 1 FROM TB_STOKSABIT s WHERE s.STOK_ID = ?1 AND %1").arg(c.where));
    bindAll(check, c.binds, 2);
    QList<qint64> ids;
    intersect(streams, [&](qint64 id) {
        check.reset();
        check.bindInt(1, id);
        if (check.step())
            ids << id;
        return ids.size() < kSearchRowCap;
    });
    return ids;
}

}  // namespace

QStringList parseCodeList(const QString& text) {
    const auto malformed = [&text]() {
        return db::DbError(QStringLiteral("Tamamlayıcı ürün listesi hatalı: %1").arg(text),
                           QStringLiteral("TAMAMLAYICI"));
    };
    const QString t = text.trimmed();
    if (t.size() < 2 || t.front() != QLatin1Char('(') || t.back() != QLatin1Char(')'))
        throw malformed();
    QStringList codes;
    int i = 1;
    const int end = int(t.size()) - 1;
    const auto skipBlanks = [&] {
        while (i < end && t.at(i).isSpace())
            ++i;
    };
    skipBlanks();
    if (i == end)
        return codes;
    for (;;) {
        skipBlanks();
        if (i >= end || t.at(i) != QLatin1Char('\''))
            throw malformed();
        ++i;
        QString code;
        for (;;) {
            if (i >= end)
                throw malformed();
            if (t.at(i) == QLatin1Char('\'')) {
                if (i + 1 < end && t.at(i + 1) == QLatin1Char('\'')) {
                    code += QLatin1Char('\'');
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            code += t.at(i++);
        }
        codes << code;
        skipBlanks();
        if (i == end)
            return codes;
        if (t.at(i) != QLatin1Char(','))
            throw malformed();
        ++i;
    }
}

QString stockStateOfFilter(const QString& filter) {
    const QString f = filter.trimmed().toUpper();
    if (f.isEmpty())
        return {};
    static const QHash<QString, QString> states{
        {QStringLiteral("S1"), QStringLiteral("1VAR")}, {QStringLiteral("S2"), QStringLiteral("2KRT")},
        {QStringLiteral("S3"), QStringLiteral("3YOL")}, {QStringLiteral("S4"), QStringLiteral("4SU")},
        {QStringLiteral("S5"), QStringLiteral("5YOK")}, {QStringLiteral("S6"), QStringLiteral("3ARA")},
        {QStringLiteral("S7"), QStringLiteral("3MAL")}};
    const auto it = states.constFind(f);
    if (it == states.constEnd())
        throw db::DbError(QStringLiteral("Geçersiz stok durumu: %1").arg(filter),
                          QStringLiteral("STOKDURUM"));
    return it.value();
}

QList<qint64> findProducts(sqlite3* h, const ProductCriteria& criteria, SearchPath path) {
    const Prepared p = prepare(criteria);
    if (p.nothingMatches)
        return {};
    if (path == SearchPath::Scan)
        return scanInIdOrder(h, conditions(p, SearchPath::Scan));
    return searchThroughIndexes(h, p);
}

}  // namespace embedded
