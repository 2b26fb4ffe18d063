#pragma once

// The small syntax tree the T-SQL → SQLite translation works on. Statements are split into
// tokens (string literals, identifiers, numbers, placeholders, punctuation), and nested by
// parentheses and CASE ... END so that a rewrite rule sees one list of siblings at a time
// and never has to look inside a literal.

#include <QString>
#include <vector>

namespace db::dialect {

enum class TokenKind {
    Space,        // whitespace, and comments (dropped, see the lexer)
    Word,         // identifier or keyword, as written
    QuotedIdent,  // "name" (T-SQL [name] is rewritten to this form by the lexer)
    String,       // '...' with its quotes; an N prefix is dropped
    Number,
    Param,     // :NAME
    Variable,  // @name, @@NAME
    Op,        // punctuation and operators: ( ) , . + - * / % = < > <= >= <> != || ;
};

enum class NodeType {
    Token,  // one token
    Paren,  // ( kids ), kids without the parentheses
    Case,   // CASE ... END, both words included in kids
    Seq,    // kids rendered one after the other (calls and rewritten pieces)
};

// What a rewritten expression is known to produce; drives the choice between + and ||
// and date arithmetic.
enum class ValueHint { None, Text, Date };

struct Node {
    NodeType type = NodeType::Token;
    TokenKind kind = TokenKind::Space;  // for Token
    QString text;                       // for Token
    std::vector<Node> kids;             // for Paren, Case, Seq
    ValueHint hint = ValueHint::None;
    bool closed = true;  // Paren: whether the source had the closing parenthesis

    static Node token(TokenKind k, QString t) {
        Node n;
        n.kind = k;
        n.text = std::move(t);
        return n;
    }
    static Node group(NodeType type, std::vector<Node> kids, ValueHint hint = ValueHint::None) {
        Node n;
        n.type = type;
        n.kids = std::move(kids);
        n.hint = hint;
        return n;
    }

    bool isSpace() const { return type == NodeType::Token && kind == TokenKind::Space; }
    bool isOp(QStringView op) const { return type == NodeType::Token && kind == TokenKind::Op && text == op; }
    // An unquoted word equal to `word` (case-insensitive).
    bool isWord(QStringView word) const {
        return type == NodeType::Token && kind == TokenKind::Word &&
               text.compare(word, Qt::CaseInsensitive) == 0;
    }
};

using NodeList = std::vector<Node>;

// Splits and nests a statement. Never fails: whatever it cannot read is kept as it stands,
// so SQLite reports the error with its own text.
NodeList parse(const QString& sql);

QString render(const NodeList& nodes);
void renderTo(const Node& node, QString& out);

// Applies every rewrite to the statement's top-level list. Throws DbError for constructs
// that have no SQLite form.
void rewriteStatement(NodeList& nodes, const QString& original);

// Replaces the program's one statement piece on the server's system views by its embedded
// equivalent and refuses any other use of them (SqlDialectServerViews.cpp).
void rewriteServerViews(NodeList& nodes, const QString& original);

}  // namespace db::dialect
