#include "Windows1254.h"

#include <array>

namespace textcoding {

namespace {

// 0x80..0x9F. The unassigned bytes (0x81, 0x8D..0x90, 0x9D, 0x9E) keep their own number.
constexpr std::array<char16_t, 32> kHigh80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// 0xA0..0xFF is Latin-1 except for the six Turkish letters.
char16_t upperHalf(unsigned char b) {
    switch (b) {
        case 0xD0:
            return 0x011E;  // Ğ
        case 0xDD:
            return 0x0130;  // İ
        case 0xDE:
            return 0x015E;  // Ş
        case 0xF0:
            return 0x011F;  // ğ
        case 0xFD:
            return 0x0131;  // ı
        case 0xFE:
            return 0x015F;  // ş
        default:
            return b;
    }
}

char16_t decodeByte(unsigned char b) {
    if (b < 0x80)
        return b;
    if (b < 0xA0)
        return kHigh80[b - 0x80];
    return upperHalf(b);
}

// The inverse, built once from the decoding table so the two can never disagree.
struct EncodeTable {
    std::array<unsigned char, 0x10000> bytes{};
    EncodeTable() {
        for (int b = 1; b < 256; ++b)
            bytes[decodeByte(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
    }
};

const EncodeTable& encodeTable() {
    static const EncodeTable table;
    return table;
}

}  // namespace

QByteArray toWindows1254(const QString& text) {
    const EncodeTable& table = encodeTable();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0) {
            out.append('\0');
            continue;
        }
        // A character outside the basic plane is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const unsigned char b = c.isSurrogate() ? 0 : table.bytes[c.unicode()];
        out.append(b != 0 ? static_cast<char>(b) : '?');
    }
    return out;
}

QString fromWindows1254(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes)
        out.append(QChar(decodeByte(static_cast<unsigned char>(ch))));
    return out;
}

}  // namespace textcoding
