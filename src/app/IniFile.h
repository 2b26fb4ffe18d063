#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// A Windows-style ini file, read and written by ourselves rather than QSettings, which would
// escape values and reorder the file. Section and key names compare case-insensitively as on
// Windows; the first occurrence of a key wins. Comments and every untouched line survive a write.
// Files are kept in UTF-8; a legacy file in the Windows Turkish code page still reads.
class IniFile final {
public:
    enum class Status { Ok, Missing, Unreadable };

    // Reads the whole file. A missing file is an empty document, as Windows treats it.
    static IniFile read(const QString& path);

    Status status() const { return m_status; }

    // Trimmed value; a value wrapped in a pair of the same quotes loses them, as on Windows.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool contains(const QString& section, const QString& key) const;

    // False, leaving the document unchanged, for a name or value an ini line cannot hold.
    bool setValue(const QString& section, const QString& key, const QString& value);

    // Replaces the file in one step, so a crash never leaves half a file behind.
    bool save(const QString& path) const;

private:
    IniFile() = default;

    struct Position {
        qsizetype keyLine = -1;     // line of the key, -1 when absent
        qsizetype sectionEnd = -1;  // where a new key of the section goes, -1 when no section
    };
    Position find(const QString& section, const QString& key) const;

    Status m_status = Status::Missing;
    QStringList m_lines;
    bool m_crlf = true;  // new files get Windows line ends
    bool m_bom = false;
};

// Called with the message when an existing file cannot be read, so the window layer can show
// it (iniOkunamadiMetni() with caption iniHataBasligi()); the read then yields an empty text.
using IniHataBildirimi = std::function<void(const QString& message)>;

QString iniOkunamadiMetni();  // "Ini dosyadan okunamadı"
QString iniHataBasligi();     // "Hata"

// One key of the ini file `file` in the installation folder `folder`; each call opens, reads and
// closes the file. A missing file or key gives the default.
QString IniOku(const QString& folder, const QString& file, const QString& section, const QString& key,
               const QString& defaultValue, const IniHataBildirimi& onError = {});

// Writes one key, creating the file or section when needed; false on any failure, silently.
bool IniYaz(const QString& folder, const QString& file, const QString& section, const QString& key,
            const QString& value);

}  // namespace app
