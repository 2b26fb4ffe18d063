/*
 * Converts the text with toWindows1254, hashes it with MD5, and upper-cases the lower-case digits
 * from toHex.
 */
#include "Md5Hex.h"

#include "Windows1254.h"

#include <QCryptographicHash>

namespace textcoding {

QString Md5Hex(const QString& text) {
    const QByteArray digest = QCryptographicHash::hash(toWindows1254(text), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex()).toUpper();
}

}  // namespace textcoding
