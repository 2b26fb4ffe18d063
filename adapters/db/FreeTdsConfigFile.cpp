/*
 * The process-wide lock is held for the object's whole life. m_lock is declared before the file,
 * so it is taken before the file is made and released only after the file is deleted and the
 * variable restored.
 */
#include "FreeTdsConfigFile.h"

#include "DbError.h"

#include <QDir>

namespace db {

namespace {
std::mutex& openingLock() {
    static std::mutex m;
    return m;
}
}  // namespace

FreeTdsConfigFile::FreeTdsConfigFile(const QString& text)
    : m_lock(openingLock()), m_file(QDir::tempPath() + QStringLiteral("/ordavia-freetds-XXXXXX.conf")) {
    const QByteArray bytes = text.toUtf8();
    // Nothing in the environment changes until the file is fully written and flushed, so a throw
    // here leaves the variable untouched.
    if (!m_file.open() || m_file.write(bytes) != bytes.size() || !m_file.flush())
        throw DbError(QStringLiteral("FreeTDS ayar dosyası yazılamadı (%1): %2")
                          .arg(QDir::toNativeSeparators(QDir::tempPath()), m_file.errorString()),
                      QStringLiteral("open"));
    m_hadVariable = qEnvironmentVariableIsSet("FREETDSCONF");
    m_previous = qgetenv("FREETDSCONF");
    qputenv("FREETDSCONF", QFile::encodeName(m_file.fileName()));
}

FreeTdsConfigFile::~FreeTdsConfigFile() {
    if (m_hadVariable)
        qputenv("FREETDSCONF", m_previous);
    else
        qunsetenv("FREETDSCONF");
}

}  // namespace db
