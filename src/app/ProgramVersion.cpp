#include "ProgramVersion.h"

#include <QStringList>

namespace app {

QString programVersion() {
    // The build stamps the project version; pad it to four numbers as a file version has.
    QStringList parts = QString::fromLatin1(ORDAVIA_VERSION_TEXT).split(QLatin1Char('.'));
    while (parts.size() < 4) parts << QStringLiteral("0");
    QStringList out;
    for (int i = 0; i < 4; ++i) out << QString::number(parts[i].toInt());
    return out.join(QLatin1Char('.'));
}

}  // namespace app
