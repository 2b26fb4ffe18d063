// Rewrite rules of the T-SQL → SQLite translation, applied to one list of siblings at a time,
// innermost parentheses first, so that a rule sees its arguments already translated.

#include "DbError.h"
#include "SqlDialectSyntax.h"

#include <QSet>

namespace db::dialect {
namespace {

// The statement being translated, for the errors the rules raise deep inside the tree.
thread_local const QString* t_statement = nullptr;

// Returns the text set by rewriteStatement on this thread, or an empty string when a rule runs
// outside it, so DbError always receives some statement text.
const QString& statementText() {
    static const QString empty;
    return t_statement ? *t_statement : empty;
}

// Being noreturn lets helpers such as datePart end on this call without a return value.
[[noreturn]] void unsupported(const QString& what) {
    throw DbError(QStringLiteral("T-SQL construct not supported by the embedded database: ") + what,
                  statementText());
}

// ---- small helpers ---------------------------------------------------------------------------

Node word(const QString& w) {
    return Node::token(TokenKind::Word, w);
}
Node op(const QString& o) {
    return Node::token(TokenKind::Op, o);
}
Node space() {
    return Node::token(TokenKind::Space, QStringLiteral(" "));
}
// Wraps the text in single quotes as a String token, e.g. year becomes 'year'.
Node stringLit(const QString& s) {
    return Node::token(TokenKind::String, u'\'' + s + u'\'');
}

// Both plain words and quoted identifiers count as names.
bool isName(const Node& n) {
    return n.type == NodeType::Token && (n.kind == TokenKind::Word || n.kind == TokenKind::QuotedIdent);
}

// The identifier a name token stands for, without quotes.
QString nameOf(const Node& n) {
    // Drops the first and last character of a quoted identifier, so a quoted dbo compares equal to
    // a bare dbo.
    if (n.kind == TokenKind::QuotedIdent && n.text.size() >= 2)
        return n.text.mid(1, n.text.size() - 2);
    return n.text;
}

// Searches from i + 1, so passing -1 finds the first non-space node; returns -1 when only spaces
// remain.
qsizetype nextSignificant(const NodeList& list, qsizetype i) {
    for (++i; i < qsizetype(list.size()); ++i)
        if (!list[i].isSpace())
            return i;
    return -1;
}

// Produces a Seq of the function name and a Paren holding the arguments joined by commas; the hint
// is stored on the Seq so later rules such as isTextExpr and the date arithmetic in rewriteChain
// know what kind of value the call gives.
Node makeCall(const QString& name, std::vector<NodeList> args, ValueHint hint) {
    NodeList inner;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            inner.push_back(op(QStringLiteral(",")));
        for (Node& n : args[i])
            inner.push_back(std::move(n));
    }
    return Node::group(NodeType::Seq, {word(name), Node::group(NodeType::Paren, std::move(inner))}, hint);
}

// Splits only at commas of this level, since nested parentheses are single Paren nodes whose
// commas stay inside. Spaces stay with their argument; "f( )" gives no arguments, while "f(a,)"
// gives two with the second empty.
std::vector<NodeList> splitArgs(NodeList kids) {
    std::vector<NodeList> args(1);
    for (Node& n : kids) {
        if (n.isOp(u","))
            args.emplace_back();
        else
            args.back().push_back(std::move(n));
    }
    if (args.size() == 1 && nextSignificant(args[0], -1) < 0)
        args.clear();  // f()
    return args;
}

// The lone significant node of a list, or null when there are none or several.
const Node* loneNode(const NodeList& list) {
    // Returns null both for an all-space list and when a second significant node follows the
    // first.
    const qsizetype i = nextSignificant(list, -1);
    if (i < 0 || nextSignificant(list, i) >= 0)
        return nullptr;
    return &list[i];
}

ValueHint hintOf(const Node& n) {
    // Among tokens only string literals carry a Text hint; groups carry whatever hint a rule set
    // on them.
    if (n.type == NodeType::Token)
        return n.kind == TokenKind::String ? ValueHint::Text : ValueHint::None;
    return n.hint;
}

// An expression known to give text: a literal, a text function, or a concatenation.
bool isTextExpr(const NodeList& list) {
    // One || anywhere at this level makes the whole list text, whatever other operators it holds.
    for (const Node& n : list)
        if (n.isOp(u"||"))
            return true;
    const Node* lone = loneNode(list);
    return lone && hintOf(*lone) == ValueHint::Text;
}

ValueHint exprHint(const NodeList& list) {
    if (isTextExpr(list))
        return ValueHint::Text;
    const Node* lone = loneNode(list);
    return lone ? hintOf(*lone) : ValueHint::None;
}

// ---- names, hints, variables -----------------------------------------------------------------

const QSet<QString>& tableHints() {
    // Entries are lower-case because candidates are compared after toLower().
    static const QSet<QString> s = {"nolock",       "readuncommitted", "readcommitted", "rowlock",
                                    "updlock",      "holdlock",        "readpast",      "nowait",
                                    "paglock",      "tablock",         "tablockx",      "xlock",
                                    "serializable", "repeatableread"};
    return s;
}

bool isTableHintGroup(const Node& n) {
    // Matches a Paren whose every non-space, non-comma child is a known hint word and which has at
    // least one: "(NOLOCK, ROWLOCK)" matches, "()" and "(1)" do not.
    if (n.type != NodeType::Paren)
        return false;
    bool any = false;
    for (const Node& k : n.kids) {
        if (k.isSpace() || k.isOp(u","))
            continue;
        if (k.type != NodeType::Token || k.kind != TokenKind::Word ||
            !tableHints().contains(k.text.toLower()))
            return false;
        any = true;
    }
    return any;
}

// `dbo.X`, `DB.dbo.X`, `DB..X` → `X`: the embedded database has one schema per file and
// reaches the ERP tables by their plain names.
void stripOwners(NodeList& list) {
    // Each name starts a dotted chain; the chain is cut after its last dbo or empty part. Trace
    // DB..X: at DB the first "." is followed by another ".", giving an empty part -1, then ". X"
    // adds X, so parts are [DB, -1, X], cut is 1 and everything from DB up to X is erased, leaving
    // X. For a.K no part qualifies and the chain is kept.
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i) {
        if (!isName(list[i]))
            continue;
        std::vector<qsizetype> parts{i};  // node index of each part, -1 for the empty part of ".."
        qsizetype j = i + 1;
        while (j < qsizetype(list.size()) && list[j].isOp(u".")) {
            if (j + 1 < qsizetype(list.size()) && (isName(list[j + 1]) || list[j + 1].isOp(u"*"))) {
                parts.push_back(j + 1);
                j += 2;
            } else if (j + 1 < qsizetype(list.size()) && list[j + 1].isOp(u".")) {
                // Advances by one only, so the second dot is examined next as the dot before the
                // following part.
                parts.push_back(-1);
                j += 1;
            } else {
                break;
            }
        }
        qsizetype cut = -1;
        // The last part is never tested, so a column named dbo in "t.dbo" is kept; when several
        // parts qualify, the last one decides the cut.
        for (size_t k = 0; k + 1 < parts.size(); ++k) {
            if (parts[k] < 0 || nameOf(list[parts[k]]).compare(u"dbo", Qt::CaseInsensitive) == 0)
                cut = qsizetype(k);
        }
        if (cut >= 0) {
            const qsizetype keepFrom = parts[cut + 1];
            // Erasing leaves index i on the kept part, which is then examined again as a chain of
            // its own.
            list.erase(list.begin() + i, list.begin() + keepFrom);
        } else {
            // Skips the rest of the chain so its later parts are not taken as chain starts.
            i = j - 1;
        }
    }
}

void cleanupLevel(NodeList& list) {
    stripOwners(list);
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i) {
        Node& n = list[i];
        if (isTableHintGroup(n)) {
            // Locking hints mean nothing to SQLite: drop "WITH (NOLOCK)" and the older "(NOLOCK)".
            qsizetype from = i;
            while (from > 0 && list[from - 1].isSpace())
                --from;
            if (from > 0 && list[from - 1].isWord(u"WITH")) {
                --from;
                while (from > 0 && list[from - 1].isSpace())
                    --from;
            }
            list.erase(list.begin() + from, list.begin() + i + 1);
            list.insert(list.begin() + from, space());
            // Resumes on the inserted space, so the next iteration examines the node that followed
            // the hint group.
            i = from;
        } else if (n.type == NodeType::Token && n.kind == TokenKind::Variable) {
            // The names are compared case-insensitively; @@ROWCOUNT becomes changes() and
            // @@IDENTITY becomes last_insert_rowid().
            if (n.text.compare(u"@@ROWCOUNT", Qt::CaseInsensitive) == 0)
                n = makeCall(QStringLiteral("changes"), {}, ValueHint::None);
            else if (n.text.compare(u"@@IDENTITY", Qt::CaseInsensitive) == 0)
                n = makeCall(QStringLiteral("last_insert_rowid"), {}, ValueHint::None);
        } else if (n.isWord(u"CURRENT_TIMESTAMP")) {
            // The Date hint lets a later chain such as "CURRENT_TIMESTAMP - 1" be treated as day
            // arithmetic in rewriteChain.
            n = makeCall(QStringLiteral("ts_getdate"), {}, ValueHint::Date);
        } else if (n.isWord(u"COLLATE")) {
            // A server collation becomes SQLite's: binary ones compare byte for byte (BINARY),
            // case-insensitive ones NOCASE.
            qsizetype k = i + 1;
            while (k < qsizetype(list.size()) && list[k].isSpace())
                ++k;
            if (k < qsizetype(list.size()) && list[k].type == NodeType::Token && list[k].kind == TokenKind::Word) {
                // For example SQL_Latin1_General_CP1_CI_AS becomes NOCASE and Latin1_General_BIN2
                // becomes BINARY; a collation that is neither binary nor _CI_ is left as written.
                const QString ad = list[k].text.toUpper();
                if (ad.endsWith(u"_BIN") || ad.endsWith(u"_BIN2"))
                    list[k].text = QStringLiteral("BINARY");
                else if (ad.contains(u"_CI_"))
                    list[k].text = QStringLiteral("NOCASE");
            }
        }
    }
}

// ---- function calls --------------------------------------------------------------------------

QString datePart(const NodeList& arg) {
    // Maps each T-SQL date part name and abbreviation to one canonical name, passed on as a string
    // literal.
    static const QHash<QString, QString> units = {{"year", "year"},       {"yy", "year"},
                                                  {"yyyy", "year"},       {"quarter", "quarter"},
                                                  {"qq", "quarter"},      {"q", "quarter"},
                                                  {"month", "month"},     {"mm", "month"},
                                                  {"m", "month"},         {"dayofyear", "dayofyear"},
                                                  {"dy", "dayofyear"},    {"y", "dayofyear"},
                                                  {"day", "day"},         {"dd", "day"},
                                                  {"d", "day"},           {"week", "week"},
                                                  {"wk", "week"},         {"ww", "week"},
                                                  {"weekday", "weekday"}, {"dw", "weekday"},
                                                  {"w", "weekday"},       {"hour", "hour"},
                                                  {"hh", "hour"},         {"minute", "minute"},
                                                  {"mi", "minute"},       {"n", "minute"},
                                                  {"second", "second"},   {"ss", "second"},
                                                  {"s", "second"},        {"millisecond", "millisecond"},
                                                  {"ms", "millisecond"}};
    // Only a lone bare or quoted name is accepted: yy gives "year", while a variable, an
    // expression or an unknown unit raises.
    const Node* lone = loneNode(arg);
    if (lone && isName(*lone)) {
        auto it = units.constFind(nameOf(*lone).toLower());
        if (it != units.constEnd())
            return *it;
    }
    unsupported(QStringLiteral("date part ") + render(arg).trimmed());
}

QString typeText(const NodeList& nodes) {
    // Lower-cases and removes all whitespace, so "NVARCHAR ( 50 )" gives "nvarchar(50)", the form
    // convertCall looks up and passes on.
    QString t = render(nodes).toLower();
    t.remove(u' ').remove(u'\t').remove(u'\n').remove(u'\r');
    return t;
}

// CAST and CONVERT. Whole-number and floating types use SQLite's own CAST; every other type
// goes through ts_convert, which knows the date forms and styles.
Node convertCall(const QString& type, NodeList expr, NodeList* style) {
    // The base type is the part before '(': "varchar(10)" gives "varchar"; a type in none of the
    // sets below, such as "decimal(18,2)", still goes to ts_convert, with no hint.
    const QString base = type.section(u'(', 0, 0);
    static const QSet<QString> ints = {"int", "integer", "bigint", "smallint", "tinyint"};
    static const QSet<QString> reals = {"float", "real"};
    static const QSet<QString> dates = {"date", "datetime", "datetime2", "smalldatetime"};
    static const QSet<QString> texts = {"char", "varchar", "nchar", "nvarchar", "text", "ntext", "sysname"};
    // CAST(X AS INT) thus becomes CAST(X AS INTEGER), and a float type becomes REAL.
    if (ints.contains(base) || reals.contains(base)) {
        NodeList kids = std::move(expr);
        kids.push_back(space());
        kids.push_back(word(QStringLiteral("AS")));
        kids.push_back(space());
        kids.push_back(word(ints.contains(base) ? QStringLiteral("INTEGER") : QStringLiteral("REAL")));
        return Node::group(NodeType::Seq, {word(QStringLiteral("CAST")), Node::group(NodeType::Paren, kids)});
    }
    // The lowered type text is the first argument: CONVERT(VARCHAR(10), D, 104) becomes
    // ts_convert('varchar(10)', D, 104) with a Text hint.
    std::vector<NodeList> args{{stringLit(type)}, std::move(expr)};
    if (style)
        args.push_back(std::move(*style));
    const ValueHint hint = dates.contains(base)   ? ValueHint::Date
                           : texts.contains(base) ? ValueHint::Text
                                                  : ValueHint::None;
    return makeCall(QStringLiteral("ts_convert"), std::move(args), hint);
}

// Takes the last AS of this level; an AS inside nested parentheses sits in a Paren node and is not
// seen. Trace CAST(X AS INT): kids are X, space, AS, space, INT; the type is " INT", and X with
// its trailing space trimmed is the expression.
Node castCall(NodeList kids) {
    qsizetype as = -1;
    for (qsizetype i = 0; i < qsizetype(kids.size()); ++i)
        if (kids[i].isWord(u"AS"))
            as = i;
    if (as < 0)
        unsupported(QStringLiteral("CAST without AS"));
    NodeList type(kids.begin() + as + 1, kids.end());
    kids.erase(kids.begin() + as, kids.end());
    while (!kids.empty() && kids.back().isSpace())
        kids.pop_back();
    return convertCall(typeText(type), std::move(kids), nullptr);
}

// Raises with the function name as written in the statement when the count falls outside min..max.
void requireArgs(const QString& name, const std::vector<NodeList>& args, size_t min, size_t max) {
    if (args.size() < min || args.size() > max)
        throw DbError(QStringLiteral("wrong number of arguments to function %1()").arg(name),
                      statementText());
}

// Arguments before `from` are skipped, so a condition argument cannot make the result text.
bool anyTextArg(const std::vector<NodeList>& args, size_t from = 0) {
    for (size_t i = from; i < args.size(); ++i)
        if (isTextExpr(args[i]))
            return true;
    return false;
}

// Returns true when `name(args)` was rewritten into `out`.
bool rewriteCall(const QString& name, NodeList parenKids, Node& out) {
    // Matching uses the lower-cased name, but coalesce, iif and the text functions keep the
    // original spelling through `name`.
    const QString n = name.toLower();
    static const QSet<QString> textFunctions = {"ltrim",  "rtrim", "trim", "replace",
                                                "concat", "char",  "nchar"};
    // CAST is handled before splitting because its argument is "expr AS type", not a comma list.
    if (n == u"cast") {
        out = castCall(std::move(parenKids));
        return true;
    }
    std::vector<NodeList> args = splitArgs(std::move(parenKids));
    if (n == u"isnull") {
        requireArgs(name, args, 2, 2);
        // ISNULL is text when either argument is text; otherwise it takes the hint of its first
        // argument.
        const ValueHint hint = anyTextArg(args) ? ValueHint::Text : exprHint(args[0]);
        out = makeCall(QStringLiteral("ifnull"), std::move(args), hint);
    } else if (n == u"coalesce" || n == u"iif") {
        // IIF's first argument is the condition, so only its two branches decide whether the
        // result is text.
        const ValueHint hint = anyTextArg(args, n == u"iif" ? 1 : 0) ? ValueHint::Text : ValueHint::None;
        out = makeCall(name, std::move(args), hint);
    } else if (n == u"getdate" || n == u"sysdatetime") {
        out = makeCall(QStringLiteral("ts_getdate"), {}, ValueHint::Date);
    } else if (n == u"getutcdate") {
        // SQLite's 'now' is UTC, so this gives the UTC time formatted as text with a Date hint.
        out = makeCall(QStringLiteral("strftime"), {{stringLit("%Y-%m-%d %H:%M:%S")}, {stringLit("now")}},
                       ValueHint::Date);
    } else if (n == u"dateadd" || n == u"datediff" || n == u"datepart") {
        // DATEPART takes exactly two arguments, DATEADD and DATEDIFF exactly three; DATEADD(dd, 1,
        // D) becomes ts_dateadd('day', 1, D) and alone keeps a Date hint.
        requireArgs(name, args, n == u"datepart" ? 2 : 3, n == u"datepart" ? 2 : 3);
        args[0] = {stringLit(datePart(args[0]))};
        out = makeCall(u"ts_" + n, std::move(args), n == u"dateadd" ? ValueHint::Date : ValueHint::None);
    } else if (n == u"convert") {
        requireArgs(name, args, 2, 3);
        // The optional third CONVERT argument is the style, passed on to ts_convert.
        NodeList* style = args.size() == 3 ? &args[2] : nullptr;
        out = convertCall(typeText(args[0]), std::move(args[1]), style);
    } else if (n == u"left" || n == u"right" || n == u"upper" || n == u"lower") {
        out = makeCall(u"ts_" + n, std::move(args), ValueHint::Text);
    } else if (n == u"substring") {
        out = makeCall(QStringLiteral("substr"), std::move(args), ValueHint::Text);
    } else if (n == u"round") {
        out = makeCall(QStringLiteral("ts_round"), std::move(args), ValueHint::None);
    } else if (n == u"scope_identity") {
        out = makeCall(QStringLiteral("last_insert_rowid"), {}, ValueHint::None);
    } else if (textFunctions.contains(n)) {
        out = makeCall(name, std::move(args), ValueHint::Text);
    } else {
        // Any other function is left as written with its parentheses, and the caller moves on.
        return false;
    }
    return true;
}

void rewriteCalls(NodeList& list) {
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i) {
        if (list[i].type != NodeType::Token || list[i].kind != TokenKind::Word)
            continue;
        // A word followed, after any spaces, by a Paren is a call; its arguments were already
        // translated by the recursion in rewriteList.
        const qsizetype p = nextSignificant(list, i);
        if (p < 0 || list[p].type != NodeType::Paren)
            continue;
        Node out;
        // The kids are copied into rewriteCall, so a false return leaves the Paren untouched.
        if (!rewriteCall(list[i].text, list[p].kids, out))
            continue;
        list[i] = std::move(out);
        // The spaces and the Paren after the name are removed because the new Seq already holds
        // its own parentheses.
        list.erase(list.begin() + i + 1, list.begin() + p + 1);
    }
}

// ---- TOP n → LIMIT n -------------------------------------------------------------------------

void rewriteTop(NodeList& list) {
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i) {
        if (!list[i].isWord(u"SELECT"))
            continue;
        qsizetype t = nextSignificant(list, i);
        // DISTINCT or ALL may stand between SELECT and TOP; "SELECT DISTINCT TOP 10 A FROM T"
        // becomes "SELECT DISTINCT A FROM T LIMIT 10".
        if (t >= 0 && (list[t].isWord(u"DISTINCT") || list[t].isWord(u"ALL")))
            t = nextSignificant(list, t);
        if (t < 0 || !list[t].isWord(u"TOP"))
            continue;
        const qsizetype c = nextSignificant(list, t);
        // The count must be a parenthesised expression, a number or a parameter; "TOP (5)" carries
        // its parentheses into "LIMIT (5)".
        if (c < 0 || !(list[c].type == NodeType::Paren || list[c].kind == TokenKind::Number ||
                       list[c].kind == TokenKind::Param))
            unsupported(QStringLiteral("TOP without a count"));
        const qsizetype after = nextSignificant(list, c);
        if (after >= 0 && (list[after].isWord(u"PERCENT") ||
                           (list[after].isWord(u"WITH") && nextSignificant(list, after) >= 0 &&
                            list[nextSignificant(list, after)].isWord(u"TIES"))))
            unsupported(QStringLiteral("TOP ... PERCENT / WITH TIES"));
        Node count = list[c];
        // Erases from TOP up to the next significant node, taking the spaces around the count with
        // it: "SELECT TOP 10 A" leaves "SELECT A".
        list.erase(list.begin() + t, list.begin() + (after >= 0 ? after : c + 1));
        // The SELECT ends at a ';' or at the end of its parentheses.
        qsizetype end = i + 1;
        // Scans only this level, so a subquery's TOP gets its LIMIT inside its own parentheses; a
        // UNION, EXCEPT or INTERSECT at this level raises instead.
        for (; end < qsizetype(list.size()); ++end) {
            if (list[end].isOp(u";"))
                break;
            if (list[end].isWord(u"UNION") || list[end].isWord(u"EXCEPT") || list[end].isWord(u"INTERSECT"))
                unsupported(QStringLiteral("TOP in a compound SELECT"));
        }
        // Trailing spaces are skipped so LIMIT follows the last real token and any whitespace
        // stays at the end.
        while (end > i + 1 && list[end - 1].isSpace())
            --end;
        const NodeList limit{space(), word(QStringLiteral("LIMIT")), space(), std::move(count)};
        list.insert(list.begin() + end, limit.begin(), limit.end());
        // Continues after the inserted LIMIT, so a later SELECT after ';' is handled too.
        i = end + qsizetype(limit.size()) - 1;
    }
}

// ---- ORDER BY name → ORDER BY table.name ----------------------------------------------------

// SQL Server reads a bare ORDER BY name as the select-list column of that name first, so
// "SELECT a.K ... FROM a JOIN b ... ORDER BY K" is valid there; SQLite finds K in both tables
// and refuses it as ambiguous. Such names get the qualification the select list gives them.
void qualifyOrderBy(NodeList& list) {
    // select is the first SELECT, from the first FROM after it, and by the last ORDER BY after
    // that FROM, since later matches overwrite it.
    qsizetype select = -1, from = -1, by = -1;
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i) {
        if (select < 0 && list[i].isWord(u"SELECT"))
            select = i;
        else if (select >= 0 && from < 0 && list[i].isWord(u"FROM"))
            from = i;
        else if (from >= 0 && list[i].isWord(u"ORDER")) {
            const qsizetype b = nextSignificant(list, i);
            if (b >= 0 && list[b].isWord(u"BY"))
                by = b;
        }
    }
    if (by < 0)
        return;
    QHash<QString, NodeList> qualified;  // bare name → the select item naming it
    QSet<QString> bare;
    // An item of exactly one name marks that name as bare; an item of exactly "x.name" maps the
    // name to those three nodes. Items with an alias or an expression match neither pattern and
    // are ignored.
    auto addItem = [&](qsizetype b, qsizetype e) {
        std::vector<qsizetype> sig;
        for (qsizetype k = b; k < e; ++k)
            if (!list[k].isSpace())
                sig.push_back(k);
        if (sig.size() == 1 && isName(list[sig[0]]))
            bare.insert(nameOf(list[sig[0]]).toLower());
        if (sig.size() == 3 && isName(list[sig[0]]) && list[sig[1]].isOp(u".") && isName(list[sig[2]])) {
            const QString key = nameOf(list[sig[2]]).toLower();
            if (qualified.contains(key))
                bare.insert(key);  // named twice: leave it to SQLite
            else
                qualified.insert(key, NodeList(list.begin() + sig[0], list.begin() + sig[2] + 1));
        }
    };
    qsizetype itemStart = select + 1;
    // Items are split at the commas of this level, the last item ending at FROM; commas in nested
    // parentheses are inside Paren nodes.
    for (qsizetype i = select + 1; i <= from; ++i) {
        if (i == from || list[i].isOp(u",")) {
            addItem(itemStart, i);
            itemStart = i + 1;
        }
    }
    auto qualifyTerm = [&](qsizetype b, qsizetype e) {
        std::vector<qsizetype> sig;
        for (qsizetype k = b; k < e; ++k)
            if (!list[k].isSpace())
                sig.push_back(k);
        // A term is one plain word, optionally followed by ASC or DESC; a quoted name, a number or
        // an expression is left as written.
        if (sig.empty() || sig.size() > 2 || list[sig[0]].type != NodeType::Token ||
            list[sig[0]].kind != TokenKind::Word)
            return;
        if (sig.size() == 2 && !list[sig[1]].isWord(u"ASC") && !list[sig[1]].isWord(u"DESC"))
            return;
        const QString key = list[sig[0]].text.toLower();
        // With "SELECT a.K, b.L" the term "K DESC" becomes "a.K DESC"; a name also selected bare
        // or qualified twice stays unchanged.
        if (qualified.contains(key) && !bare.contains(key))
            list[sig[0]] = Node::group(NodeType::Seq, qualified.value(key));
    };
    qsizetype termStart = by + 1;
    for (qsizetype i = by + 1;; ++i) {
        // A term ends at a comma, at ';', at a LIMIT (which rewriteTop has already appended by
        // this point) or at the end of the list.
        const bool atEnd = i >= qsizetype(list.size()) || list[i].isOp(u";") || list[i].isWord(u"LIMIT");
        if (atEnd || list[i].isOp(u",")) {
            qualifyTerm(termStart, i);
            termStart = i + 1;
        }
        if (atEnd)
            break;
    }
}

// ---- SELECT ... INTO t → CREATE TABLE t AS SELECT ... ----------------------------------------

void rewriteSelectInto(NodeList& list) {
    // Applies only when the statement itself starts with SELECT and INTO comes before any FROM or
    // ';' at the top level.
    const qsizetype s = nextSignificant(list, -1);
    if (s < 0 || !list[s].isWord(u"SELECT"))
        return;
    for (qsizetype i = s + 1; i < qsizetype(list.size()); ++i) {
        if (list[i].isWord(u"FROM") || list[i].isOp(u";"))
            return;
        if (!list[i].isWord(u"INTO"))
            continue;
        qsizetype nameEnd = nextSignificant(list, i);
        if (nameEnd < 0 || !isName(list[nameEnd]))
            unsupported(QStringLiteral("SELECT INTO without a table"));
        const qsizetype nameStart = nameEnd;
        // Takes a dotted name whole, e.g. x.T; owners such as dbo were already stripped by
        // cleanupLevel.
        while (nameEnd + 2 < qsizetype(list.size()) && list[nameEnd + 1].isOp(u".") &&
               isName(list[nameEnd + 2]))
            nameEnd += 2;
        NodeList name(list.begin() + nameStart, list.begin() + nameEnd + 1);
        // A quoted identifier whose text begins with a double quote followed by # makes the new
        // table TEMP.
        const bool temp =
            list[nameStart].kind == TokenKind::QuotedIdent && list[nameStart].text.startsWith(u"\"#");
        qsizetype eraseEnd = nameEnd + 1;
        while (eraseEnd < qsizetype(list.size()) && list[eraseEnd].isSpace())
            ++eraseEnd;
        // Removes INTO, the name and the spaces after it, then prefixes the SELECT: "SELECT A INTO
        // T FROM X" becomes "CREATE TABLE T AS SELECT A FROM X".
        list.erase(list.begin() + i, list.begin() + eraseEnd);
        NodeList head{word(QStringLiteral("CREATE")), space()};
        if (temp)
            head.insert(head.end(), {word(QStringLiteral("TEMP")), space()});
        head.insert(head.end(), {word(QStringLiteral("TABLE")), space()});
        head.insert(head.end(), name.begin(), name.end());
        head.insert(head.end(), {space(), word(QStringLiteral("AS")), space()});
        list.insert(list.begin() + s, head.begin(), head.end());
        return;
    }
}

// ---- + between texts → ||, date ± days -------------------------------------------------------

const QSet<QString>& separatorWords() {
    // These words, with the comparison operators below, end an additive chain, so "A + B = C + D"
    // is rewritten as two separate chains.
    static const QSet<QString> s = {
        "select",    "from",    "where",  "and",     "or",     "not",       "on",       "as",    "when",
        "then",      "else",    "case",   "end",     "set",    "values",    "between",  "in",    "is",
        "like",      "escape",  "order",  "group",   "by",     "having",    "join",     "inner", "left",
        "right",     "outer",   "cross",  "full",    "union",  "all",       "distinct", "top",   "into",
        "insert",    "update",  "delete", "exists",  "asc",    "desc",      "limit",    "with",  "over",
        "partition", "collate", "exec",   "execute", "except", "intersect", "create",   "table", "temp"};
    return s;
}

bool isSeparator(const Node& n) {
    if (n.type != NodeType::Token)
        return false;
    if (n.kind == TokenKind::Op) {
        static const QSet<QString> ops = {",", ";", "=", "<", ">", "<=", ">=", "<>", "!=", "!<", "!>"};
        return ops.contains(n.text);
    }
    return n.kind == TokenKind::Word && separatorWords().contains(n.text.toLower());
}

struct Operand {
    // Keeping the surrounding whitespace apart lets an operand be wrapped in parentheses without
    // moving its spaces inside.
    NodeList lead, core, trail;  // whitespace kept apart so that it stays where it was
};

Operand splitSpace(NodeList nodes) {
    Operand o;
    qsizetype b = 0, e = qsizetype(nodes.size());
    while (b < e && nodes[b].isSpace())
        ++b;
    while (e > b && nodes[e - 1].isSpace())
        --e;
    o.lead.assign(nodes.begin(), nodes.begin() + b);
    o.core.assign(nodes.begin() + b, nodes.begin() + e);
    o.trail.assign(nodes.begin() + e, nodes.end());
    return o;
}

// Needs parentheses next to ||, which binds tighter in SQLite than every arithmetic operator.
bool needsParens(const NodeList& core) {
    // Any operator other than '.' or '||' calls for parentheses: "X * 2" joined to text becomes
    // "(X * 2) || ...", while "a.K" stays bare.
    for (const Node& n : core)
        if (n.type == NodeType::Token && n.kind == TokenKind::Op && n.text != u"." && n.text != u"||")
            return true;
    return false;
}

void append(NodeList& to, NodeList from) {
    for (Node& n : from)
        to.push_back(std::move(n));
}

NodeList wrapped(NodeList core) {
    return {Node::group(NodeType::Paren, std::move(core))};
}

// One additive chain between separators. `likeContext`: the chain is an operand of LIKE.
NodeList rewriteChain(NodeList seg, bool likeContext) {
    std::vector<Operand> operands;
    std::vector<QString> ops;
    NodeList cur;
    bool prevPrimary = false;
    for (Node& n : seg) {
        const bool isOpTok = n.type == NodeType::Token && n.kind == TokenKind::Op;
        // A + or - right after an operand is binary and splits the chain; at the start or after
        // another operator it is a sign and stays inside the operand, so "-A + B" gives the
        // operands "-A" and "B".
        if (isOpTok && (n.text == u"+" || n.text == u"-") && prevPrimary) {
            operands.push_back(splitSpace(std::move(cur)));
            ops.push_back(n.text);
            cur.clear();
            prevPrimary = false;
            continue;
        }
        if (!n.isSpace())
            prevPrimary = !isOpTok;
        cur.push_back(std::move(n));
    }
    operands.push_back(splitSpace(std::move(cur)));
    // A chain without a binary + or - is returned exactly as it came.
    if (operands.size() < 2) {
        NodeList out = std::move(operands[0].lead);
        append(out, std::move(operands[0].core));
        append(out, std::move(operands[0].trail));
        return out;
    }
    // One text operand or a LIKE context turns every + of the chain into ||, while - stays
    // arithmetic: "N - 1 + 'x'" becomes "(N - 1) || 'x'" because the accumulated subtraction is
    // wrapped first.
    bool text = likeContext;
    for (const Operand& o : operands)
        text = text || isTextExpr(o.core);

    NodeList acc = std::move(operands[0].core);
    ValueHint accHint = exprHint(acc);
    bool accArith = false;  // acc ends in an arithmetic operation of this chain
    for (size_t k = 1; k < operands.size(); ++k) {
        Operand& o = operands[k];
        NodeList gapBefore = std::move(operands[k - 1].trail);
        if (text && ops[k - 1] == u"+") {
            NodeList left = (accArith || needsParens(acc)) ? wrapped(std::move(acc)) : std::move(acc);
            append(left, std::move(gapBefore));
            left.push_back(op(QStringLiteral("||")));
            append(left, std::move(o.lead));
            append(left, needsParens(o.core) ? wrapped(std::move(o.core)) : std::move(o.core));
            acc = std::move(left);
            accHint = ValueHint::Text;
            accArith = false;
        } else if (!text && accHint == ValueHint::Date && exprHint(o.core) != ValueHint::Date) {
            // datetime ± n adds days in T-SQL
            NodeList days = needsParens(o.core) ? wrapped(std::move(o.core)) : std::move(o.core);
            if (ops[k - 1] == u"-")
                days.insert(days.begin(), op(QStringLiteral("-")));
            acc = {
                makeCall(QStringLiteral("ts_adddays"), {std::move(acc), std::move(days)}, ValueHint::Date)};
            accArith = false;
        } else {
            append(acc, std::move(gapBefore));
            acc.push_back(op(ops[k - 1]));
            append(acc, std::move(o.lead));
            append(acc, std::move(o.core));
            // Plain arithmetic drops the hint, so a later + with a non-date operand is no longer
            // taken as adding days.
            accHint = ValueHint::None;
            accArith = true;
        }
    }
    // Only the leading whitespace of the first operand and the trailing whitespace of the last
    // surround the rewritten chain.
    NodeList out = std::move(operands[0].lead);
    append(out, std::move(acc));
    append(out, std::move(operands.back().trail));
    return out;
}

// `textFirstArgument`: the list is the argument list of a function whose first argument is
// text, so a + in that argument joins texts.
void rewriteChains(NodeList& list, bool textFirstArgument) {
    NodeList out, seg;
    bool afterLike = false;
    bool firstArgument = textFirstArgument;
    auto flush = [&](qsizetype sepIndex) {
        bool beforeLike = false;
        if (sepIndex >= 0) {
            const Node& sep = list[sepIndex];
            const qsizetype nx = nextSignificant(list, sepIndex);
            // A segment counts as a LIKE operand when it directly follows LIKE or ESCAPE or
            // directly precedes LIKE or NOT LIKE, so "A + B LIKE :p" becomes "A || B LIKE :p".
            beforeLike = sep.isWord(u"LIKE") || (sep.isWord(u"NOT") && nx >= 0 && list[nx].isWord(u"LIKE"));
        }
        append(out, rewriteChain(std::move(seg), afterLike || beforeLike || firstArgument));
        seg.clear();
    };
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i) {
        if (isSeparator(list[i])) {
            flush(i);
            afterLike = list[i].isWord(u"LIKE") || list[i].isWord(u"ESCAPE");
            // The text-first context covers only the first argument, up to the first comma of the
            // list.
            if (list[i].isOp(u","))
                firstArgument = false;
            out.push_back(std::move(list[i]));
        } else {
            seg.push_back(std::move(list[i]));
        }
    }
    flush(-1);
    list = std::move(out);
}

ValueHint caseHint(const NodeList& kids) {
    NodeList value;
    bool inValue = false;
    for (const Node& k : kids) {
        // Each THEN or ELSE value runs until the next WHEN, THEN, ELSE or END; one text value
        // makes the whole CASE text: "CASE WHEN X = 1 THEN 'A' ELSE B END" gives Text.
        if (k.isWord(u"THEN") || k.isWord(u"ELSE") || k.isWord(u"WHEN") || k.isWord(u"END")) {
            if (inValue && isTextExpr(value))
                return ValueHint::Text;
            value.clear();
            inValue = k.isWord(u"THEN") || k.isWord(u"ELSE");
        } else if (inValue) {
            value.push_back(k);
        }
    }
    return ValueHint::None;
}

// Functions whose first argument is text. The translation knows no column types; in such an
// argument `CARI_KOD + CARI_ISIM` can only be two texts joined.
bool takesTextFirst(const Node& n) {
    static const QSet<QString> names = {"af_engchange", "upper", "lower",     "ltrim",   "rtrim", "trim",
                                        "left",         "right", "substring", "replace", "len",   "reverse"};
    return n.type == NodeType::Token && n.kind == TokenKind::Word && names.contains(n.text.toLower());
}

void rewriteList(NodeList& list, bool textFirstArgument = false) {
    // This level is cleaned before its groups are entered, and each nested Paren and Case list is
    // cleaned and rewritten completely before the calls and chains of this level see it.
    cleanupLevel(list);
    const Node* previous = nullptr;
    for (Node& n : list) {
        if (n.type == NodeType::Paren) {
            // `previous` is the last significant node before the Paren, so in "UPPER(A + B)" the
            // inner list is rewritten as a text-first argument list, giving "A || B".
            rewriteList(n.kids, previous && takesTextFirst(*previous));
            // The Paren takes the hint of its contents, so "(A + 'x')" counts as text in the chain
            // around it.
            n.hint = exprHint(n.kids);
        } else if (n.type == NodeType::Case) {
            rewriteList(n.kids);
            n.hint = caseHint(n.kids);
        }
        if (!n.isSpace())
            previous = &n;
    }
    // Calls are rewritten before chains so that a call and its parentheses become one hinted
    // operand, such as a Date-hinted ts_getdate() in "GETDATE() - 7"; TOP runs before
    // qualifyOrderBy so that the appended LIMIT ends the last ORDER BY term.
    rewriteCalls(list);
    rewriteTop(list);
    rewriteChains(list, textFirstArgument);
    qualifyOrderBy(list);
}

}  // namespace

void rewriteStatement(NodeList& nodes, const QString& original) {
    // The statement pointer is set for this thread only and cleared by Reset's destructor even
    // when a rule throws, so statementText never reads a pointer to a statement that is gone.
    t_statement = &original;
    struct Reset {
        ~Reset() { t_statement = nullptr; }
    } reset;
    rewriteServerViews(nodes, original);
    rewriteList(nodes);
    // SELECT INTO is rewritten once, on the top level, after all other rules have run on the list.
    rewriteSelectInto(nodes);
}

}  // namespace db::dialect
