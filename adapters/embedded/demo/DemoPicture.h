#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace embedded::demo {

// A small RGB drawing surface for the demo's banner, footer and notification pictures.
// It writes PNG itself (zlib through qCompress) so the generator needs no GUI library and the
// bytes are the same on every run, which the determinism of the demo files relies on.
class Canvas final {
public:
    Canvas(int width, int height);

    int width() const { return m_w; }
    int height() const { return m_h; }

    void fill(quint32 rgb);
    void verticalGradient(quint32 top, quint32 bottom);
    void rect(int x, int y, int w, int h, quint32 rgb);
    // Upper-case block letters 5x7 (Turkish letters included) scaled by `scale`.
    void text(int x, int y, const QString& text, int scale, quint32 rgb);
    void centredText(int y, const QString& text, int scale, quint32 rgb);
    static int textWidth(const QString& text, int scale);

    quint32 pixel(int x, int y) const { return m_px[size_t(y) * size_t(m_w) + size_t(x)]; }
    QByteArray toPng() const;

private:
    void glyph(int x, int y, QChar c, int scale, quint32 rgb);

    int m_w;
    int m_h;
    std::vector<quint32> m_px;
};

}  // namespace embedded::demo
