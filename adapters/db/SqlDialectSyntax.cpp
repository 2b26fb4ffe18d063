/*
 * Turns a T-SQL statement into the token tree declared in the header and back into text. The lexer
 * walks the string once, left to right, and each call to next consumes at least one character, so
 * run always ends. Along the way it normalises comments, N prefixes, [..] names and #names. parse
 * nests the flat tokens with a stack of open frames: each '(' becomes a Paren node and each CASE a
 * Case node. parse never throws; a stray closer is kept as a token and a missing one is marked
 * unclosed. render and renderTo write a tree back out, adding parentheses only where the source
 * had them.
 */
#include "SqlDialectSyntax.h"

namespace db::dialect {
namespace {

// A '#' may start a name so temporary tables lex as one word; '$' and '@' may only follow the
// first character, and a leading '@' is lexed as a variable instead.
bool isIdentStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u'#';
}
bool isIdentPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'@';
}

class Lexer final {
public:
    // Keeps a reference to the string, which must outlive the lexer; m_i is never reset, so a
    // second run returns nothing.
    explicit Lexer(const QString& s) : m_s(s), m_n(s.size()) {}

    std::vector<Node> run() {
        std::vector<Node> out;
        while (m_i < m_n)
            out.push_back(next());
        return out;
    }

private:
    // Past the end this yields a null QChar, which fails every quote, digit and letter test, so
    // lookaheads need no length checks of their own.
    QChar at(qsizetype i) const { return i < m_n ? m_s.at(i) : QChar(); }

    Node take(TokenKind kind, qsizetype from) { return Node::token(kind, m_s.mid(from, m_i - from)); }

    Node next() {
        const qsizetype from = m_i;
        const QChar c = m_s.at(m_i);
        if (c.isSpace()) {
            while (m_i < m_n && m_s.at(m_i).isSpace())
                ++m_i;
            return take(TokenKind::Space, from);
        }
        // Comments go: a placeholder or a quote inside one must not reach the driver, and a
        // LIMIT appended after a trailing "--" comment would be commented out.
        if (c == u'-' && at(m_i + 1) == u'-') {
            // The newline is left for the next call, which lexes it as whitespace; the whole
            // comment becomes one space so the tokens on either side stay apart.
            while (m_i < m_n && m_s.at(m_i) != u'\n')
                ++m_i;
            return Node::token(TokenKind::Space, QStringLiteral(" "));
        }
        if (c == u'/' && at(m_i + 1) == u'*') {
            int depth = 0;  // T-SQL block comments nest
            while (m_i < m_n) {
                if (m_s.at(m_i) == u'/' && at(m_i + 1) == u'*') {
                    ++depth;
                    m_i += 2;
                } else if (m_s.at(m_i) == u'*' && at(m_i + 1) == u'/') {
                    m_i += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++m_i;
                }
            }
            return Node::token(TokenKind::Space, QStringLiteral(" "));
        }
        // For N'..' and n'..' the prefix is skipped, so the token is an ordinary quoted string.
        if ((c == u'N' || c == u'n') && at(m_i + 1) == u'\'') {
            ++m_i;
            return stringLiteral();
        }
        if (c == u'\'')
            return stringLiteral();
        if (c == u'[')
            return bracketIdent();
        // A doubled "" is an escaped quote and does not end the name; the token keeps its quotes
        // as written, and an unterminated one runs to the end.
        if (c == u'"') {
            ++m_i;
            while (m_i < m_n) {
                if (m_s.at(m_i) == u'"') {
                    if (at(m_i + 1) == u'"') {
                        m_i += 2;
                        continue;
                    }
                    ++m_i;
                    break;
                }
                ++m_i;
            }
            return take(TokenKind::QuotedIdent, from);
        }
        if (isIdentStart(c)) {
            while (m_i < m_n && isIdentPart(m_s.at(m_i)))
                ++m_i;
            Node word = take(TokenKind::Word, from);
            // Temporary tables (#name) keep their name; SQLite accepts it quoted.
            if (word.text.startsWith(u'#')) {
                word.kind = TokenKind::QuotedIdent;
                word.text = u'"' + word.text + u'"';
            }
            return word;
        }
        if (c == u'@') {
            ++m_i;
            if (at(m_i) == u'@')
                ++m_i;
            while (m_i < m_n && isIdentPart(m_s.at(m_i)))
                ++m_i;
            return take(TokenKind::Variable, from);
        }
        // A colon followed by a letter, digit or underscore starts a placeholder such as
        // :DBFILTER; any other colon falls through to a one-character Op.
        if (c == u':' && (at(m_i + 1).isLetterOrNumber() || at(m_i + 1) == u'_')) {
            ++m_i;
            while (m_i < m_n && (m_s.at(m_i).isLetterOrNumber() || m_s.at(m_i) == u'_'))
                ++m_i;
            return take(TokenKind::Param, from);
        }
        if (c.isDigit() || (c == u'.' && at(m_i + 1).isDigit()))
            return number();
        // Two-character operators are tried before the single-character fallback, so "<=" stays
        // one token rather than "<" and "=".
        static const QStringView twoChar[] = {u"<=", u">=", u"<>", u"!=", u"!<", u"!>", u"||"};
        for (QStringView op : twoChar) {
            if (QStringView(m_s).mid(m_i, 2) == op) {
                m_i += 2;
                return take(TokenKind::Op, from);
            }
        }
        ++m_i;
        return take(TokenKind::Op, from);
    }

    Node stringLiteral() {
        // A doubled quote inside is an escaped quote, so 'it''s' is one token; without a closing
        // quote the literal runs to the end.
        const qsizetype from = m_i;  // at the opening quote
        ++m_i;
        while (m_i < m_n) {
            if (m_s.at(m_i) == u'\'') {
                if (at(m_i + 1) == u'\'') {
                    m_i += 2;
                    continue;
                }
                ++m_i;
                break;
            }
            ++m_i;
        }
        return take(TokenKind::String, from);
    }

    // Rebuilds [name] as "name": "]]" yields one ']', and each '"' is doubled so the double-quoted
    // form names the same thing; e.g. [a]]"b] becomes "a]""b".
    Node bracketIdent() {
        ++m_i;
        QString name;
        while (m_i < m_n) {
            const QChar c = m_s.at(m_i);
            if (c == u']') {
                if (at(m_i + 1) == u']') {
                    name += u']';
                    m_i += 2;
                    continue;
                }
                ++m_i;
                break;
            }
            if (c == u'"')
                name += u'"';  // doubled inside a "..." identifier
            name += c;
            ++m_i;
        }
        return Node::token(TokenKind::QuotedIdent, u'"' + name + u'"');
    }

    Node number() {
        const qsizetype from = m_i;
        // A hex literal takes every following name character; its digits are not checked here.
        if (m_s.at(m_i) == u'0' && (at(m_i + 1) == u'x' || at(m_i + 1) == u'X')) {
            m_i += 2;
            while (m_i < m_n && isIdentPart(m_s.at(m_i)))
                ++m_i;
            return take(TokenKind::Number, from);
        }
        while (m_i < m_n && m_s.at(m_i).isDigit())
            ++m_i;
        if (at(m_i) == u'.') {
            ++m_i;
            while (m_i < m_n && m_s.at(m_i).isDigit())
                ++m_i;
        }
        // An exponent is taken only when a digit follows the e or its sign, so in "1e" or "2e+x"
        // the e is left for the next token.
        if ((at(m_i) == u'e' || at(m_i) == u'E') &&
            (at(m_i + 1).isDigit() ||
             ((at(m_i + 1) == u'+' || at(m_i + 1) == u'-') && at(m_i + 2).isDigit()))) {
            // Skips the e together with either the sign or the first exponent digit; the loop
            // takes the rest.
            m_i += 2;
            while (m_i < m_n && m_s.at(m_i).isDigit())
                ++m_i;
        }
        return take(TokenKind::Number, from);
    }

    const QString& m_s;
    const qsizetype m_n;
    qsizetype m_i = 0;
};

// A construct still open during parsing: its node type and the children collected so far.
struct Frame {
    NodeType type;
    NodeList kids;
};

}  // namespace

NodeList parse(const QString& sql) {
    std::vector<Frame> stack;
    // The bottom Seq frame is the statement's top-level list and is never popped; every size() > 1
    // check guards it.
    stack.push_back({NodeType::Seq, {}});
    // Pops the top frame into a group node and appends that node to the frame below; closed
    // records whether the source closer was seen, which decides whether renderTo writes ')'.
    auto closeTop = [&stack](bool closed) {
        Frame f = std::move(stack.back());
        stack.pop_back();
        Node n = Node::group(f.type, std::move(f.kids));
        n.closed = closed;
        stack.back().kids.push_back(std::move(n));
    };
    for (Node& tok : Lexer(sql).run()) {
        // The '(' and ')' tokens themselves are dropped; the Paren node stands for them.
        if (tok.isOp(u"(")) {
            stack.push_back({NodeType::Paren, {}});
        } else if (tok.isOp(u")")) {
            // A ')' first ends any CASE still open inside the parenthesis, marking it unclosed, so
            // "(CASE x)" yields a Paren holding an unfinished Case instead of a stray ')'.
            while (stack.size() > 1 && stack.back().type == NodeType::Case)
                closeTop(false);
            if (stack.size() > 1)
                closeTop(true);
            else
                stack.back().kids.push_back(std::move(tok));  // unbalanced: keep for SQLite to report
        } else if (tok.isWord(u"CASE")) {
            stack.push_back({NodeType::Case, {}});
            stack.back().kids.push_back(std::move(tok));
        } else if (tok.isWord(u"END") && stack.back().type == NodeType::Case) {
            stack.back().kids.push_back(std::move(tok));
            closeTop(true);
        } else {
            stack.back().kids.push_back(std::move(tok));
        }
    }
    // Frames still open at the end are closed as unclosed, so render adds no ')' that the source
    // lacked.
    while (stack.size() > 1)
        closeTop(false);
    return std::move(stack.back().kids);
}

// Tokens are written verbatim, a Paren with its own parentheses, and Case and Seq as the plain
// concatenation of their children.
void renderTo(const Node& node, QString& out) {
    switch (node.type) {
        case NodeType::Token:
            out += node.text;
            return;
        case NodeType::Paren:
            out += u'(';
            for (const Node& k : node.kids)
                renderTo(k, out);
            if (node.closed)
                out += u')';
            return;
        case NodeType::Case:
        case NodeType::Seq:
            for (const Node& k : node.kids)
                renderTo(k, out);
            return;
    }
}

QString render(const NodeList& nodes) {
    QString out;
    for (const Node& n : nodes)
        renderTo(n, out);
    return out;
}

}  // namespace db::dialect
