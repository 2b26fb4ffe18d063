/*
 * Draws the program's dialog icons and its login picture in code with QPainter instead of loading
 * image files. Each small icon goes through ciz, which makes a transparent pixmap at the screen's
 * pixel ratio and scales the painter so the drawing lambdas all work on the same 100×100 grid. The
 * shared helpers draw the shaded disc, the white round-capped stroke for the marks, and the lamp.
 * girisLogosu works differently: it paints straight into an opaque image of the exact pixel size
 * it is given, derives every coordinate from that size, and shrinks its text to fit the space
 * right of the bearing.
 */
#include "Resimler.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>

namespace app::resim {

namespace {

// A transparent square pixmap at the screen's pixel ratio with a painter set up on a 100×100
// design grid, so every picture is drawn once in one set of coordinates.
QPixmap ciz(int boyut, const std::function<void(QPainter&)>& cizici) {
    // qApp is null before the application object exists, so a ratio of 1 is used then. For
    // example, boyut 32 at ratio 2 gives a 64×64 pixmap. setDevicePixelRatio makes that pixmap
    // report a 32×32 logical size, so layouts show it at 32 units but sharp.
    const qreal oran = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap p(QSize(boyut, boyut) * oran);
    p.setDevicePixelRatio(oran);
    // A new QPixmap has undefined contents, so it must be cleared before the icon draws only part
    // of it.
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    // Once the ratio is set, the painter already works in logical pixels, so this scale maps the
    // grid onto the logical size. For example, boyut 48 maps grid 100 to 48 logical pixels, which
    // is 96 device pixels at ratio 2.
    r.scale(boyut / 100.0, boyut / 100.0);
    cizici(r);
    return p;
}

// The light centre (38,32) sits up and to the left of the disc centre (50,50), which puts the
// highlight top-left. The radius of 70 reaches past the far edge. The 5..95 rectangle leaves room
// for half of the 3-unit outline.
void disk(QPainter& r, const QColor& acik, const QColor& koyu) {
    QRadialGradient g(QPointF(38, 32), 70);
    g.setColorAt(0, acik);
    g.setColorAt(1, koyu);
    r.setPen(QPen(koyu.darker(130), 3));
    r.setBrush(g);
    r.drawEllipse(QRectF(5, 5, 90, 90));
}

// Round caps and joins give the tick and the cross soft ends. NoBrush is essential: without it,
// drawPath would fill the area enclosed by the open tick and hook paths with the disc's gradient.
void isaretKalemi(QPainter& r, qreal kalinlik) {
    QPen pen(Qt::white, kalinlik);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    r.setPen(pen);
    r.setBrush(Qt::NoBrush);
}

// The lamp has a grey rim around a three-stop gradient, then a translucent white oval as a
// reflection. The pen is cleared first so that the reflection gets no outline.
void lamba(QPainter& r, const QColor& renk) {
    QRadialGradient g(QPointF(40, 36), 60);
    g.setColorAt(0, renk.lighter(170));
    g.setColorAt(0.6, renk);
    g.setColorAt(1, renk.darker(160));
    r.setPen(QPen(QColor(0x55, 0x55, 0x55), 4));
    r.setBrush(g);
    r.drawEllipse(QRectF(10, 10, 80, 80));
    r.setPen(Qt::NoPen);
    r.setBrush(QColor(255, 255, 255, 110));
    r.drawEllipse(QRectF(26, 20, 30, 20));
}

}  // namespace

QPixmap olumlu(int boyut) {
    return ciz(boyut, [](QPainter& r) {
        disk(r, QColor(0x7E, 0xD3, 0x6A), QColor(0x2E, 0x8B, 0x2E));
        isaretKalemi(r, 11);
        QPainterPath tik;
        tik.moveTo(28, 52);
        tik.lineTo(44, 68);
        tik.lineTo(73, 35);
        r.drawPath(tik);
    });
}

// The triangle spans x 4..96 and y 6..90, and its gradient runs from the apex to the base. The "!"
// is a rounded bar (x 45..55, y 32..66) above a dot (y 72..83), both centred on x 50.
QPixmap dikkat(int boyut) {
    return ciz(boyut, [](QPainter& r) {
        QPainterPath ucgen;
        ucgen.moveTo(50, 6);
        ucgen.lineTo(96, 90);
        ucgen.lineTo(4, 90);
        ucgen.closeSubpath();
        QLinearGradient g(0, 6, 0, 90);
        g.setColorAt(0, QColor(0xFF, 0xD5, 0x4F));
        g.setColorAt(1, QColor(0xF0, 0x9A, 0x00));
        QPen kenar(QColor(0xB0, 0x6A, 0x00), 4);
        kenar.setJoinStyle(Qt::RoundJoin);
        r.setPen(kenar);
        r.setBrush(g);
        r.drawPath(ucgen);
        r.setPen(Qt::NoPen);
        r.setBrush(QColor(0x33, 0x26, 0x00));
        r.drawRoundedRect(QRectF(45, 32, 10, 34), 4, 4);
        r.drawEllipse(QRectF(44.5, 72, 11, 11));
    });
}

QPixmap uyari(int boyut) {
    return ciz(boyut, [](QPainter& r) {
        disk(r, QColor(0xF2, 0x6D, 0x5F), QColor(0xB7, 0x1C, 0x1C));
        isaretKalemi(r, 11);
        r.drawLine(QPointF(34, 34), QPointF(66, 66));
        r.drawLine(QPointF(66, 34), QPointF(34, 66));
    });
}

// The hook is two cubic curves: an arch from (35,38) to (66,38), then an S down to (50,62). The
// dot below is filled white with no pen.
QPixmap soru(int boyut) {
    return ciz(boyut, [](QPainter& r) {
        disk(r, QColor(0x6F, 0xA8, 0xF0), QColor(0x1F, 0x5F, 0xB5));
        isaretKalemi(r, 10);
        QPainterPath kanca;
        kanca.moveTo(35, 38);
        kanca.cubicTo(35, 20, 66, 20, 66, 38);
        kanca.cubicTo(66, 50, 50, 50, 50, 62);
        r.drawPath(kanca);
        r.setPen(Qt::NoPen);
        r.setBrush(Qt::white);
        r.drawEllipse(QRectF(44, 70, 12, 12));
    });
}

QPixmap acik(int boyut) {
    return ciz(boyut, [](QPainter& r) { lamba(r, QColor(0x2F, 0xB3, 0x44)); });
}

QPixmap kapali(int boyut) {
    return ciz(boyut, [](QPainter& r) { lamba(r, QColor(0xD3, 0x2F, 0x2F)); });
}

// The second sheet is drawn last with an opaque fill, so it covers the part of the first sheet it
// overlaps.
QPixmap kopyala(int boyut) {
    return ciz(boyut, [](QPainter& r) {
        r.setPen(QPen(QColor(0x44, 0x44, 0x44), 7));
        r.setBrush(QColor(0xF4, 0xF4, 0xF4));
        r.drawRoundedRect(QRectF(14, 8, 50, 62), 6, 6);
        r.drawRoundedRect(QRectF(36, 30, 50, 62), 6, 6);
    });
}

// Format_RGB32 has no alpha. The gradient fill below covers every pixel, so none of the image's
// uninitialised contents remain. The size is in device pixels, with no ratio applied.
QImage girisLogosu(const QSize& boyut) {
    QImage img(boyut, QImage::Format_RGB32);
    QPainter r(&img);
    r.setRenderHint(QPainter::Antialiasing);
    r.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient zemin(0, 0, 0, boyut.height());
    zemin.setColorAt(0, QColor(0xB0, 0x12, 0x12));
    zemin.setColorAt(1, QColor(0x5E, 0x00, 0x00));
    r.fillRect(img.rect(), zemin);
    // A faint band across the middle gives the flat colour some depth.
    r.fillRect(QRectF(0, boyut.height() * 0.62, boyut.width(), boyut.height() * 0.38), QColor(0, 0, 0, 40));

    // A rolling bearing: the firm's trade in one picture.
    const qreal cap = boyut.height() * 0.62;
    // Worked example with height 120: cap is 74.4, outer radius 37.2 and inner radius about 20.1.
    // The outer ring is drawn 2.6 inside its radius so the 5.2-wide pen stays within it.
    const QPointF merkez(boyut.width() * 0.22, boyut.height() * 0.5);
    const qreal dis = cap / 2, ic = cap * 0.27;
    r.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), cap * 0.07));
    r.setBrush(Qt::NoBrush);
    r.drawEllipse(merkez, dis - cap * 0.035, dis - cap * 0.035);
    r.drawEllipse(merkez, ic, ic);
    const qreal bilyeYaricap = cap * 0.075;
    // The balls run midway between the rings, nudged inward. With height 120 the track radius is
    // about 27.9 and the ball radius is about 5.6.
    const qreal yol = (dis + ic) / 2 - cap * 0.01;
    r.setPen(Qt::NoPen);
    // Ten balls sit 36° apart. Each gradient centre is shifted up-left by a third of the ball
    // radius, so every ball is lit from the same side.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(i * 36.0);
        const QPointF m = merkez + QPointF(qCos(a) * yol, qSin(a) * yol);
        QRadialGradient g(m - QPointF(bilyeYaricap / 3, bilyeYaricap / 3), bilyeYaricap * 1.4);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0x9A, 0x9A, 0x9A));
        r.setBrush(g);
        r.drawEllipse(m, bilyeYaricap, bilyeYaricap);
    }
    // The bore is filled with the background's bottom colour so the centre reads as a hole.
    r.setBrush(QColor(0x5E, 0x00, 0x00));
    r.drawEllipse(merkez, ic * 0.55, ic * 0.55);

    // Calibri may be missing and its stand-in wider: shrink each line until it fits.
    const qreal metinX = boyut.width() * 0.42;
    // The usable width runs from the text column to 10 pixels short of the right edge.
    const int genislik = int(boyut.width() - metinX - 10);
    // The font is taken by value, so the caller's font is untouched. The pixel size steps down by
    // one until the text fits or the size reaches 8. With height 120, the title starts at 30 and
    // the subtitle at 12.
    const auto sigdir = [genislik](QFont f, const QString& metin, int boy) {
        for (f.setPixelSize(boy); boy > 8 && QFontMetrics(f).horizontalAdvance(metin) > genislik;)
            f.setPixelSize(--boy);
        return f;
    };
    const QString ad = QStringLiteral("ORDAVIA");
    QFont baslik(QStringLiteral("Calibri"));
    baslik.setBold(true);
    baslik = sigdir(baslik, ad, qMax(12, int(boyut.height() * 0.25)));
    r.setFont(baslik);
    r.setPen(Qt::white);
    // The title is bottom-aligned in a box ending at 56% of the height, and the subtitle is
    // top-aligned from 60%. This keeps a small gap between them near the middle, whatever sizes
    // the fitting picked.
    r.drawText(QRectF(metinX, 0, genislik, boyut.height() * 0.56), Qt::AlignLeft | Qt::AlignBottom, ad);

    const QString altMetin = QStringLiteral("Yedek Parça Sipariş Sistemi");
    r.setFont(sigdir(QFont(QStringLiteral("Calibri")), altMetin, qMax(9, int(boyut.height() * 0.1))));
    r.setPen(QColor(0xFF, 0xE0, 0xE0));
    r.drawText(QRectF(metinX, boyut.height() * 0.6, genislik, boyut.height() * 0.3),
               Qt::AlignLeft | Qt::AlignTop, altMetin);
    return img;
}

}  // namespace app::resim
