/*
 * Reads an ini file into its lines, answers and changes values in them, and writes the file back.
 * Layout, comments, the BOM and the line-ending style are all kept. find locates a key or the
 * place a new one goes, and both value and setValue depend on it. IniOku and IniYaz read the file
 * again on each call. A missing file reads as empty, and IniYaz creates it; only an unreadable one
 * is refused.
 */
#include "IniFile.h"

#include "textcoding/Windows1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace app {

namespace {

// Applied to trimmed text, so an indented ';' or '#' line is a comment too.
bool isComment(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// True for a section header line, with its name.
bool sectionHeader(const QString& line, QString& name) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // Without ']' the rest of the line is the name. For "[Giris] x", close is 6 and mid(1, 5)
    // gives "Giris".
    name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
    return true;
}

// Index of '=' of a key line, -1 for blanks, comments and stray text.
qsizetype keySeparator(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || isComment(trimmed))
        return -1;
    // Searched in the untrimmed line, so callers can cut the line at this index. A line with no
    // '=' gives -1 and is skipped like a comment.
    return line.indexOf(QLatin1Char('='));
}

bool sameName(const QString& a, const QString& b) {
    // Section and key names match regardless of case: "giris" finds "Giris".
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool quotedPair(const QString& s) {
    // Both ends must be the same quote character: "'a'" is a pair, "'a\"" is not.
    return s.size() >= 2 && isQuote(s.front()) && s.back() == s.front();
}

QString unquote(const QString& raw) {
    const QString trimmed = raw.trimmed();
    // Outer spaces always go, then at most one matching pair of quotes.
    return quotedPair(trimmed) ? trimmed.mid(1, trimmed.size() - 2) : trimmed;
}

// Quotes a value that reading would otherwise change (edge spaces, or quotes of its own).
QString quoteForWrite(const QString& value) {
    // " a" is written as "\" a\"" and "'x'" as "\"'x'\"". Each reads back through unquote
    // unchanged.
    if (value != value.trimmed() || quotedPair(value))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

bool hasLineBreak(const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

QString decodeFileText(QByteArray bytes, bool& bom) {
    bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom)
        bytes.remove(0, 3);
    // Stateless, so hasError reflects this one buffer. Any invalid UTF-8 sends the whole file
    // through the code-page fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Files written before the move to UTF-8 are in the Windows Turkish code page.
    return utf8.hasError() ? textcoding::fromWindows1254(bytes) : text;
}

}  // namespace

IniFile IniFile::read(const QString& path) {
    IniFile ini;
    const QFileInfo info(path);
    // Missing is not an error: lookups give defaults and a save creates the file.
    if (!info.exists()) {
        ini.m_status = Status::Missing;
        return ini;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        ini.m_status = Status::Unreadable;
        return ini;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ini.m_status = Status::Unreadable;
        return ini;
    }
    ini.m_status = Status::Ok;
    // An empty file, or one with any CRLF, is saved with CRLF throughout; only an LF-only file
    // keeps LF.
    ini.m_crlf = bytes.isEmpty() || bytes.contains("\r\n");
    QString text = decodeFileText(bytes, ini.m_bom);
    // Lone CR is normalised too, so every ending style splits the same way.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.isEmpty()) {
        // "a\nb\n" splits into "a", "b", "", and the final empty entry is dropped.
        ini.m_lines = text.split(QLatin1Char('\n'));
        // The file's last line break is not an extra empty line.
        if (text.endsWith(QLatin1Char('\n')))
            ini.m_lines.removeLast();
    }
    return ini;
}

IniFile::Position IniFile::find(const QString& section, const QString& key) const {
    Position pos;
    bool inSection = false;
    // When a section appears twice, lookups search every occurrence, but new keys go only into the
    // first.
    bool inFirstOccurrence = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        QString name;
        if (sectionHeader(line, name)) {
            inSection = sameName(name, section);
            inFirstOccurrence = inSection && pos.sectionEnd < 0;
            if (inFirstOccurrence)
                pos.sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = keySeparator(line);
        if (eq < 0)
            continue;
        if (sameName(line.left(eq).trimmed(), key)) {
            pos.keyLine = i;
            // The first matching line wins; later duplicates are never read or changed.
            return pos;
        }
        // A new key goes after the last key of the section, ahead of trailing blank lines and
        // of comments that introduce the next section.
        if (inFirstOccurrence)
            pos.sectionEnd = i + 1;
    }
    // keyLine -1 with sectionEnd -1 means the section does not exist.
    return pos;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const {
    const Position pos = find(section, key);
    if (pos.keyLine < 0)
        return defaultValue;
    const QString& line = m_lines.at(pos.keyLine);
    // Only the first '=' separates. "a=b=c" gives the value "b=c".
    return unquote(line.mid(keySeparator(line) + 1));
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return find(section, key).keyLine >= 0;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    const QString trimmedSection = section.trimmed();
    const QString trimmedKey = key.trimmed();
    // Rejects names that would read back differently: edge spaces, ']' or line breaks.
    if (trimmedSection.isEmpty() || trimmedSection != section || section.contains(QLatin1Char(']')) ||
        hasLineBreak(section))
        return false;
    // A key must not contain '=', nor start like a header or comment, or it would not read back as
    // a key.
    if (trimmedKey.isEmpty() || trimmedKey != key || key.contains(QLatin1Char('=')) || hasLineBreak(key) ||
        key.startsWith(QLatin1Char('[')) || isComment(key))
        return false;
    // A line break would split the value across lines.
    if (hasLineBreak(value))
        return false;

    const QString stored = quoteForWrite(value);
    const Position pos = find(section, key);
    if (pos.keyLine >= 0) {
        // Keep the key as the file spells it; only the value changes.
        QString& line = m_lines[pos.keyLine];
        // Whatever stands before '=' is kept, spacing included. Spaces after '=' are replaced by
        // the new value.
        line = line.left(keySeparator(line)) + QLatin1Char('=') + stored;
    } else if (pos.sectionEnd >= 0) {
        m_lines.insert(pos.sectionEnd, QString(key + QLatin1Char('=') + stored));
    } else {
        // Separates a new section with one blank line, unless the file is empty or already ends
        // blank.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QString(QLatin1Char('[') + section + QLatin1Char(']')));
        m_lines.append(QString(key + QLatin1Char('=') + stored));
    }
    return true;
}

bool IniFile::save(const QString& path) const {
    // Appended after every line, so the file always ends with a line break.
    const QString eol = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QByteArray bytes;
    if (m_bom)
        bytes.append("\xEF\xBB\xBF");
    for (const QString& line : m_lines)
        bytes.append(QString(line + eol).toUtf8());

    // QSaveFile writes to a temporary file and replaces the target only on commit, so any failure
    // leaves the old file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString iniOkunamadiMetni() {
    return QStringLiteral("Ini dosyadan okunamadı");
}

QString iniHataBasligi() {
    return QStringLiteral("Hata");
}

namespace {

QString iniPath(const QString& folder, const QString& file) {
    return QDir(folder).filePath(file);
}

}  // namespace

QString IniOku(const QString& folder, const QString& file, const QString& section, const QString& key,
               const QString& defaultValue, const IniHataBildirimi& onError) {
    const IniFile ini = IniFile::read(iniPath(folder, file));
    // An unreadable file gives an empty string rather than the default; a missing one gives the
    // default.
    if (ini.status() == IniFile::Status::Unreadable) {
        if (onError)
            onError(iniOkunamadiMetni());
        return {};
    }
    return ini.value(section, key, defaultValue);
}

bool IniYaz(const QString& folder, const QString& file, const QString& section, const QString& key,
            const QString& value) {
    const QString path = iniPath(folder, file);
    IniFile ini = IniFile::read(path);
    // An unreadable file is never overwritten. A missing one starts empty and is created by the
    // save.
    if (ini.status() == IniFile::Status::Unreadable)
        return false;
    // When setValue refuses the name or value, nothing is written.
    return ini.setValue(section, key, value) && ini.save(path);
}

}  // namespace app
