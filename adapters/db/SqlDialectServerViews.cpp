// The server's own system views (master.sys...) have no counterpart in the embedded database.
// The one statement of the program that reads them, the "Online" filter of the customer side
// panel, is recognised by its shape and answered from the embedded session table TB_OTURUM;
// any other use of the system views is refused.

#include "DbError.h"
#include "SqlDialectSyntax.h"

#include <QStringList>

namespace db::dialect {
namespace {

// Customers with a program connected to the company database: the connections' application
// names are "<user code>.t<terminal>...", and the user code before the first ".t" is a customer
// code. DBFILTER names the company database on the server.
const char* const kOnlineCustomers =
    "SELECT CARI_KOD\tfrom master.sys.dm_exec_connections\n"
    "inner join master.sys.sysprocesses on (spid = session_id)\n"
    "INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = "
    "TB_CARISABIT.CARI_KOD)\n"
    "AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name LIKE '%.t%'";

// The same customers in the embedded database: TB_OTURUM holds a row per open program with the
// user code cut from the application name the same way. There is one company database, so the
// database filter matches whatever it holds; its placeholder stays so that the caller's value
// still has a place to go.
const char* const kOnlineCustomersEmbedded =
    "SELECT TB_CARISABIT.CARI_KOD FROM TB_OTURUM INNER JOIN TB_CARISABIT ON "
    "(TB_OTURUM.KULLANICI_KODU = TB_CARISABIT.CARI_KOD) WHERE %1 IS NULL OR %1 IS NOT NULL";

// The tokens of a statement piece as T-SQL reads them: no whitespace, words and names without
// case, every placeholder alike, parentheses kept as tokens.
void appendShape(const Node& n, QStringList& out) {
    switch (n.type) {
        case NodeType::Token:
            switch (n.kind) {
                case TokenKind::Space:
                    return;
                case TokenKind::Word:
                    out << n.text.toUpper();
                    return;
                case TokenKind::QuotedIdent:
                    out << n.text.mid(1, n.text.size() - 2).toUpper();
                    return;
                case TokenKind::Param:
                    out << QStringLiteral(":");
                    return;
                default:
                    out << n.text;
                    return;
            }
        case NodeType::Paren:
            out << QStringLiteral("(");
            for (const Node& k : n.kids)
                appendShape(k, out);
            if (n.closed)
                out << QStringLiteral(")");
            return;
        case NodeType::Case:
        case NodeType::Seq:
            for (const Node& k : n.kids)
                appendShape(k, out);
            return;
    }
}

QStringList shapeOf(const NodeList& list) {
    QStringList out;
    for (const Node& n : list)
        appendShape(n, out);
    return out;
}

const Node* firstParam(const NodeList& list) {
    for (const Node& n : list) {
        if (n.type == NodeType::Token && n.kind == TokenKind::Param)
            return &n;
        if (const Node* inner = firstParam(n.kids))
            return inner;
    }
    return nullptr;
}

void replaceOnlineCustomers(NodeList& list) {
    static const QStringList shape = shapeOf(parse(QString::fromLatin1(kOnlineCustomers)));
    for (Node& n : list) {
        if (n.type == NodeType::Paren && shapeOf(n.kids) == shape) {
            const QString param = firstParam(n.kids)->text;
            n.kids = parse(QString::fromLatin1(kOnlineCustomersEmbedded).arg(param));
            continue;
        }
        replaceOnlineCustomers(n.kids);
    }
}

void refuseSystemViews(const NodeList& list, const QString& original) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Node& n = list[i];
        if ((n.isWord(u"master") || n.isWord(u"sys")) && i + 1 < list.size() && list[i + 1].isOp(u"."))
            throw DbError(
                QStringLiteral("T-SQL construct not supported by the embedded database: the server's system "
                               "views (%1.)")
                    .arg(n.text),
                original);
        refuseSystemViews(n.kids, original);
    }
}

}  // namespace

void rewriteServerViews(NodeList& nodes, const QString& original) {
    replaceOnlineCustomers(nodes);
    refuseSystemViews(nodes, original);
}

}  // namespace db::dialect
