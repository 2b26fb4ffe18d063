#pragma once

#include <QString>

namespace textcoding {

// The program's own reversible text coding (remembered password, Netsis and transfer-server
// passwords, mail password, update account, the key text). It hides values from a casual look;
// it is not encryption. Each character contributes its low 8 bits; no fill characters. It lives
// here so the demo data can store such values exactly as the program writes them.
QString MetinKodla(const QString& text);

// Stops silently at the first character outside the coding alphabet and drops leftover bits, so
// a truncated or damaged text yields what could be decoded before the damage.
QString MetinCoz(const QString& coded);

}  // namespace textcoding
