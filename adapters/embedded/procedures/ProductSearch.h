#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct sqlite3;

namespace embedded {

// The criteria of the product search as the client sends them; an empty text is "not set".
struct ProductCriteria {
    QString metin;        // words, each must match
    QString marka;        // supplier, exact
    QString anaGrup;      // LIKE pattern on the level-1 category ("01%")
    QString altGrup1;     // level-2 category, exact
    QString altGrup2;     // level-3 category, exact
    QString aracMarka;    // vehicle make
    QString aracModel;    // vehicle model
    QString muadil;       // equivalence group key (MUADILID as text)
    QString tamamlayici;  // "('A1','B''2')": product codes as SQL string literals
    QString stokDurum;    // "S1".."S7"; blank means no state filter
    bool kampanya = false;
    bool yeni = false;
};

// A search lists at most this many products. One-letter searches match a large part of the
// catalogue; the cap keeps them as quick as the others, and the grid shows no more anyway.
inline constexpr int kSearchRowCap = 1000;

// Index: through the trigram index, the code indexes and the criteria's own indexes.
// Scan: the same rule evaluated row by row over the whole product table, each text column
// folded and compared with LIKE; kept as the reference the index path must agree with.
enum class SearchPath { Index, Scan };

// The matching active products' STOK_IDs in rising order, at most kSearchRowCap.
//
// Words of METIN are split at blanks and folded with tr_fold. A word of three or more letters
// matches when it is a substring of the product's folded search text (code, code without
// separators, name, manufacturer code with and without separators, previous code, supplier,
// vehicle text, description, OEM codes without separators). A word of one or two letters
// matches when the product code or the manufacturer code begins with it (folded letter by
// letter): a single letter is in nearly every text, while codes are what users type short.
// Throws db::DbError for a malformed TAMAMLAYICI list or an unknown state filter.
QList<qint64> findProducts(sqlite3* h, const ProductCriteria& criteria, SearchPath path = SearchPath::Index);

// "('A1','B''2')" -> {"A1", "B'2"}. Surrounding blanks are allowed; anything else that is not a
// parenthesised, comma-separated list of quoted texts throws db::DbError.
QStringList parseCodeList(const QString& text);

// "S1".."S7" -> "1VAR", "2KRT", "3YOL", "4SU", "5YOK", "3ARA", "3MAL"; blank or empty -> empty.
// Anything else throws db::DbError.
QString stockStateOfFilter(const QString& filter);

}  // namespace embedded
