#pragma once

#include <QString>

namespace app {

// The program's own reversible text coding (remembered password, Netsis and transfer-server
// passwords, mail password, update account, the key text). It hides values from a casual look;
// it is not encryption. Each character contributes its low 8 bits; no fill characters.
QString MetinKodla(const QString& text);

// Stops silently at the first character outside the coding alphabet and drops leftover bits, so
// a truncated or damaged text yields what could be decoded before the damage.
QString MetinCoz(const QString& coded);

// The two kinds of enciphered settings. Both use AES-128 with the key derived from the coded
// `ProgramKey`, in different modes:
// - Credential: the company-database user, password and name; ECB, one block, so the stored
//   text is always 24 Base64 characters (at most 15 bytes of UTF-8 fit).
// - Ini: `Connect`/`Host`, `Host_Local`, `Port` of Ayarlar.ini; CBC with an IV fixed by the key
//   and a known first block, so a value enciphered with another key or in the other mode is
//   refused instead of coming out as garbage.
enum class AyarTuru { Credential, Ini };

// Deciphers a stored value; empty for anything that does not decipher cleanly (bad Base64, wrong
// length, bad padding, wrong key or mode, bytes that are not UTF-8).
QString AyarCoz(const QString& cipherText, const QString& keyText, AyarTuru tur);

// Enciphers a value for storing; empty when it cannot be stored (a credential longer than one
// block, or a key text that decodes to nothing).
QString AyarKodla(const QString& plainText, const QString& keyText, AyarTuru tur);

}  // namespace app
