/*
 * Paints a document onto any paged device one page at a time, and builds the PDF export on top of
 * that. Each part is laid out in a text document sized to the page minus a footer band. ciz then
 * draws one page-tall slice of that layout on each device page, with the footer under it.
 * pdfKaydet first checks that the file can be opened, then sets up a PDF writer from the
 * document's page layout and runs ciz.
 */
#include "RaporYazici.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace ui::rapor {

namespace {

// For example, the template "%1/%2" on page 3 of 7 becomes "3/7"; text without the markers is
// drawn unchanged.
QString sayfaAltBilgisi(const QString& kalip, int sayfa, int sayfaSayisi) {
    QString metin = kalip;
    metin.replace(QStringLiteral("%1"), QString::number(sayfa));
    metin.replace(QStringLiteral("%2"), QString::number(sayfaSayisi));
    return metin;
}

}  // namespace

int ciz(const Belge& belge, QPagedPaintDevice& aygit) {
    QPainter boyaci;
    if (!boyaci.begin(&aygit))
        return 0;
    const qreal genislik = aygit.width();
    const qreal yukseklik = aygit.height();

    QFont altYazi = belge.yaziTipi();
    altYazi.setPointSizeF(std::max<qreal>(6, altYazi.pointSizeF() - 2));
    // A band of 1.6 footer line heights leaves room between body and footer; without footer text
    // the body gets the whole page.
    const qreal altBant = belge.altBilgi().isEmpty() ? 0 : QFontMetricsF(altYazi, &aygit).height() * 1.6;

    // Held at 1 or more, so a footer band taller than the page still leaves a positive page height
    // for the layout.
    const QSizeF govde(genislik, std::max<qreal>(1, yukseklik - altBant));
    // Each part is laid out on its own, so its page footer counts its own pages.
    int cizilen = 0;
    for (int bolum = 0; bolum < belge.bolumSayisi(); ++bolum) {
        const std::unique_ptr<QTextDocument> metin = belge.metinBelgesi(&aygit, govde, bolum);
        const int sayfaSayisi = std::max(1, metin->pageCount());
        for (int sayfa = 0; sayfa < sayfaSayisi; ++sayfa) {
            if (cizilen++ > 0)
                aygit.newPage();
            // Page n is the slice starting at n body heights. Shifting the painter up by that
            // offset draws the slice at the top of the device page: with body height 1000, page
            // index 1 covers 1000 to 2000 and is shifted up by 1000.
            const QRectF alan(0, sayfa * govde.height(), govde.width(), govde.height());
            boyaci.save();
            boyaci.translate(0, -alan.top());
            metin->drawContents(&boyaci, alan);
            boyaci.restore();
            if (altBant > 0) {
                boyaci.save();
                boyaci.setFont(altYazi);
                boyaci.drawText(QRectF(0, yukseklik - altBant, genislik, altBant),
                                Qt::AlignBottom | Qt::AlignRight,
                                sayfaAltBilgisi(belge.altBilgi(), sayfa + 1, sayfaSayisi));
                boyaci.restore();
            }
        }
    }
    boyaci.end();
    return cizilen;
}

bool pdfKaydet(const Belge& belge, const QString& dosya, QString* hata) {
    {
        // QPdfWriter only tells that painting failed; ask the file itself why.
        QFile deneme(dosya);
        if (!deneme.open(QIODevice::WriteOnly)) {
            if (hata)
                *hata = deneme.errorString();
            return false;
        }
    }
    QPdfWriter yazici(dosya);
    yazici.setResolution(600);
    yazici.setPageLayout(belge.sayfa().pageLayout());
    yazici.setTitle(belge.ad());
    yazici.setCreator(QCoreApplication::applicationName());
    // No page drawn counts as failure, and the file left by the open check above is removed.
    if (ciz(belge, yazici) == 0) {
        QFile::remove(dosya);
        if (hata)
            *hata = QStringLiteral("PDF dosyası yazılamadı.");
        return false;
    }
    return true;
}

}  // namespace ui::rapor
