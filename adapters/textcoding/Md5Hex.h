#pragma once

#include <QString>

namespace textcoding {

// MD5 of the text's Windows-1254 bytes as 32 upper-case hex digits: the one form in which
// passwords are stored and compared, so "ş" must hash as the single byte 0xFE, never as UTF-8.
QString Md5Hex(const QString& text);

}  // namespace textcoding
