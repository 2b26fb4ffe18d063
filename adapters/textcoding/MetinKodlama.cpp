#include "MetinKodlama.h"

namespace textcoding {

namespace {

// Our own order of the coding alphabet; '-' and '_' are the two signs because they need no
// quoting in an ini file and never end a key or a section.
constexpr char kAlphabet[] = "j5qY7RaD9yZgdQNpKG3-lc_CBn40Lf1EkMe86rxoJUVzXhImsPbS2uATwOiWvHFt";
static_assert(sizeof(kAlphabet) == 65);

int alphabetIndex(QChar c) {
    if (c.unicode() > 0x7F)
        return -1;
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == c.toLatin1())
            return i;
    }
    return -1;
}

}  // namespace

QString MetinKodla(const QString& text) {
    QString out;
    out.reserve(text.size() * 4 / 3 + 1);
    quint32 acc = 0;
    int bits = 0;
    for (const QChar c : text) {
        acc = (acc << 8) | (c.unicode() & 0xFF);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.append(QLatin1Char(kAlphabet[(acc >> bits) & 0x3F]));
        }
        acc &= (1u << bits) - 1;
    }
    if (bits > 0)
        out.append(QLatin1Char(kAlphabet[(acc << (6 - bits)) & 0x3F]));
    return out;
}

QString MetinCoz(const QString& coded) {
    QString out;
    out.reserve(coded.size() * 3 / 4);
    quint32 acc = 0;
    int bits = 0;
    for (const QChar c : coded) {
        const int index = alphabetIndex(c);
        if (index < 0)
            break;
        acc = (acc << 6) | static_cast<quint32>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(QChar(static_cast<char16_t>((acc >> bits) & 0xFF)));
        }
        acc &= (1u << bits) - 1;
    }
    return out;
}

}  // namespace textcoding
