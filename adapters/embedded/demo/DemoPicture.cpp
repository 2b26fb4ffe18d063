/*
 * Draws filled rectangles, gradients and scaled 5x7 block text into a row-major buffer of 0xRRGGBB
 * pixels, then encodes the buffer as an unfiltered 8-bit RGB PNG. Every drawing call ends in rect,
 * which clips to the canvas, so drawing partly or wholly outside it is allowed. Text goes through
 * text, which upper-cases with Turkish rules, and then glyph, which looks the letter up in kFont
 * and any mark in kMarked. toPng lays out the scanlines, deflates them through qCompress and wraps
 * them in IHDR, IDAT and IEND chunks, each closed by crc32 over its type and data.
 */
#include "DemoPicture.h"

#include <QtEndian>
#include <algorithm>
#include <array>

namespace embedded::demo {

namespace {

// Rows of a 5x7 letter, bit 4 is the leftmost pixel.
struct Glyph {
    char c;
    // Seven rows, top to bottom; only the low five bits of each are drawn.
    quint8 rows[7];
};

// findGlyph searches this linearly. Characters missing here, the space included, draw nothing but
// still take a cell.
constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}}, {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}}};

// Returns nullptr for any character not in kFont, and glyph then leaves the cell blank.
const Glyph* findGlyph(char c) {
    for (const Glyph& g : kFont) {
        if (g.c == c)
            return &g;
    }
    return nullptr;
}

// Turkish letters are drawn as their base letter plus a mark above (row -1) or below (row 7).
struct Marked {
    // The upper-case character to match; `base` is the kFont letter drawn under the mark.
    QChar letter;
    char base;
    // Bits of the mark drawn one row above (`above`) or below (`below`) the letter; 0 draws no
    // mark.
    quint8 above;
    quint8 below;
};

// Upper-case forms only, because text upper-cases before glyph looks a character up here.
const Marked kMarked[] = {{QChar(0x00C7), 'C', 0x00, 0x04}, {QChar(0x015E), 'S', 0x00, 0x04},
                          {QChar(0x011E), 'G', 0x0E, 0x00}, {QChar(0x0130), 'I', 0x04, 0x00},
                          {QChar(0x00D6), 'O', 0x0A, 0x00}, {QChar(0x00DC), 'U', 0x0A, 0x00}};

// Table-driven reflected CRC-32, as PNG chunks carry it. The register starts all ones, each byte
// indexes the table with the register's low byte, and the result is inverted.
quint32 crc32(const char* data, qsizetype n) {
    quint32 crc = 0xFFFFFFFFu;
    // Built once, on the first call; a static local's initialisation is thread-safe in C++11 and
    // later.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (qsizetype i = 0; i < n; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes one PNG chunk: the big-endian data length, the 4-byte type, the data, then the CRC of
// type plus data. The length counts neither the type nor the CRC.
void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    char len[4];
    qToBigEndian(quint32(data.size()), len);
    png.append(len, 4);
    QByteArray body(type, 4);
    body.append(data);
    png.append(body);
    char crc[4];
    qToBigEndian(crc32(body.constData(), body.size()), crc);
    png.append(crc, 4);
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty; every pixel starts white.
Canvas::Canvas(int width, int height)
    : m_w(std::max(1, width)), m_h(std::max(1, height)), m_px(size_t(m_w) * size_t(m_h), 0xFFFFFFu) {}

void Canvas::fill(quint32 rgb) {
    std::fill(m_px.begin(), m_px.end(), rgb);
}

void Canvas::verticalGradient(quint32 top, quint32 bottom) {
    for (int y = 0; y < m_h; ++y) {
        // t runs from 0 on the top row to 255 on the bottom; with height 3 the rows get 0, 127 and
        // 255. A one-row canvas gets only the top colour.
        const int t = m_h > 1 ? (y * 255) / (m_h - 1) : 0;
        auto mix = [t](quint32 a, quint32 b, int shift) {
            const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
            // Interpolates one channel. Integer division truncates, so a channel going from 0 to
            // 255 gives 127 at t=127.
            return quint32(ca + ((cb - ca) * t) / 255) << shift;
        };
        rect(0, y, m_w, 1, mix(top, bottom, 16) | mix(top, bottom, 8) | mix(top, bottom, 0));
    }
}

// Clips to the canvas: x=-2, w=5 fills columns 0 to 2. A rectangle wholly outside, or with w<=0,
// makes x1<=x0, and std::max(x0, x1) then makes the span empty.
void Canvas::rect(int x, int y, int w, int h, quint32 rgb) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(m_w, x + w), y1 = std::min(m_h, y + h);
    for (int yy = y0; yy < y1; ++yy) {
        std::fill(m_px.begin() + yy * m_w + x0, m_px.begin() + yy * m_w + std::max(x0, x1), rgb);
    }
}

// Each character takes 5 columns plus a one-column gap, with no gap after the last. "AB" at scale
// 2 is 2*6*2-2 = 22 pixels.
int Canvas::textWidth(const QString& text, int scale) {
    return int(text.size()) * 6 * scale - scale;
}

void Canvas::text(int x, int y, const QString& text, int scale, quint32 rgb) {
    // Lower-case letters follow Turkish rules: i → İ, ı → I.
    const QString upper =
        QString(text).replace(QChar(u'i'), QChar(0x0130)).replace(QChar(0x0131), QChar(u'I')).toUpper();
    // Each character advances six cells, matching textWidth, whether or not it has a glyph.
    for (QChar c : upper) {
        glyph(x, y, c, scale, rgb);
        x += 6 * scale;
    }
}

void Canvas::centredText(int y, const QString& text, int scale, quint32 rgb) {
    this->text((m_w - textWidth(text, scale)) / 2, y, text, scale, rgb);
}

// Draws one character at (x, y), each font bit as a scale-by-scale square. Marks sit one cell
// above or below the 7-row letter, so a marked letter reaches from y-scale to y+8*scale.
void Canvas::glyph(int x, int y, QChar c, int scale, quint32 rgb) {
    quint8 above = 0, below = 0;
    // Non-ASCII characters fall back to '?', which kFont lacks, so they stay blank unless kMarked
    // matches them below.
    char base = c.unicode() < 128 ? char(c.unicode()) : '?';
    for (const Marked& m : kMarked) {
        if (m.letter == c) {
            base = m.base;
            above = m.above;
            below = m.below;
        }
    }
    const Glyph* g = findGlyph(base);
    auto row = [&](int r, quint8 bits) {
        for (int col = 0; col < 5; ++col) {
            // Bit 0x10 is the leftmost column, col 0.
            if (bits & (0x10 >> col))
                rect(x + col * scale, y + r * scale, scale, scale, rgb);
        }
    };
    if (above)
        row(-1, above);
    if (g) {
        for (int r = 0; r < 7; ++r)
            row(r, g->rows[r]);
    }
    if (below)
        row(7, below);
}

// Builds a PNG of the whole canvas; its bytes depend only on the pixels and on qCompress.
QByteArray Canvas::toPng() const {
    QByteArray raw;
    // Each scanline is one filter byte plus three bytes per pixel.
    raw.reserve(qsizetype(m_h) * (1 + 3 * qsizetype(m_w)));
    for (int y = 0; y < m_h; ++y) {
        raw.append('\0');  // filter type None
        for (int x = 0; x < m_w; ++x) {
            const quint32 p = pixel(x, y);
            raw.append(char((p >> 16) & 0xFF));
            raw.append(char((p >> 8) & 0xFF));
            raw.append(char(p & 0xFF));
        }
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Holds width, height, bit depth and colour type. The last three bytes (compression, filter,
    // interlace) stay zero, which selects the standard methods and no interlacing.
    QByteArray ihdr(13, '\0');
    qToBigEndian(quint32(m_w), ihdr.data());
    qToBigEndian(quint32(m_h), ihdr.data() + 4);
    ihdr[8] = 8;  // bit depth
    ihdr[9] = 2;  // RGB
    appendChunk(png, "IHDR", ihdr);
    // qCompress prefixes the zlib stream with a 4-byte length that PNG does not want.
    appendChunk(png, "IDAT", qCompress(raw, 9).mid(4));
    // The end chunk has no data but still carries a length and a CRC.
    appendChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace embedded::demo
