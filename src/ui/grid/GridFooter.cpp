/*
 * A strip under a table that shows column summaries (count, sum or maximum) from the model's raw
 * data. setOzetler sets the summaries and shows the strip only when there are some. hesapla turns
 * them into one text per column, skipping the rows the optional filter m_suzgec rejects.
 * paintEvent only draws those texts. It repaints on every header resize or move and on each
 * horizontal scroll, so each text stays under its column.
 */
#include "GridFooter.h"

#include "db/Tutar.h"

#include "GridModeli.h"
#include "ui/core/Bicim.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <optional>

namespace ui {

GridFooter::GridFooter(QTableView& tablo, const GridModeli& model, QWidget* parent)
    : QWidget(parent), m_tablo(tablo), m_model(model) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QHeaderView* baslik = tablo.horizontalHeader();
    const auto yenile = [this] { update(); };
    connect(baslik, &QHeaderView::sectionResized, this, yenile);
    connect(baslik, &QHeaderView::sectionMoved, this, yenile);
    connect(baslik, &QHeaderView::geometriesChanged, this, yenile);
    connect(tablo.horizontalScrollBar(), &QScrollBar::valueChanged, this, yenile);
    // The strip stays hidden until setOzetler gives it at least one summary.
    hide();
}

void GridFooter::setOzetler(QList<FooterOzeti> ozetler) {
    m_ozetler = std::move(ozetler);
    setVisible(!m_ozetler.isEmpty());
    hesapla();
}

void GridFooter::hesapla() {
    const QList<GridKolonu>& kolonlar = m_model.kolonlar();
    // Every call starts with one empty text per column, so texts from earlier data do not remain.
    // A closed model leaves all of them empty.
    m_metinler = QStringList(kolonlar.size());
    const db::ResultSet& veri = m_model.veri();
    if (m_model.acik()) {
        for (const FooterOzeti& ozet : m_ozetler) {
            // The first grid column whose field name matches, ignoring case, gets the summary.
            int kolon = -1;
            for (int i = 0; i < kolonlar.size() && kolon < 0; ++i)
                if (kolonlar[i].alan.compare(ozet.alan, Qt::CaseInsensitive) == 0)
                    kolon = i;
            if (kolon < 0 || !veri.hasColumn(ozet.alan))
                continue;
            const int kaynak = veri.columnIndex(ozet.alan);
            // NULLs take no part, as in the database's own aggregates.
            // Sums are exact: a column of amounts adds up as the amounts, without float drift.
            db::Tutar toplam;
            std::optional<double> enBuyuk;
            int adet = 0;
            for (int satir = 0; satir < veri.rowCount(); ++satir) {
                if (m_suzgec && !m_suzgec(satir))
                    continue;
                const QVariant v = m_model.hamKaynak(satir, kaynak);
                if (v.isNull())
                    continue;
                // The count covers every non-null value, even one that does not read as a number.
                // For the values 5, NULL and 7, the count is 2, the sum 12 and the maximum 7.
                ++adet;
                double d = 0;
                if (!sayiyaCevir(v, &d))
                    continue;
                toplam += db::Tutar::ondaliktan(d);
                if (!enBuyuk || d > *enBuyuk)
                    enBuyuk = d;
            }
            QString yazi;
            switch (ozet.tur) {
                case OzetTuru::Adet:
                    yazi = ozetMetni(ozet, adet);
                    break;
                case OzetTuru::Toplam:
                    if (adet > 0)  // the sum of no rows is no value, not zero
                        yazi = ozetMetni(ozet, toplam.ondalik());
                    break;
                case OzetTuru::Maksimum:
                    if (enBuyuk)
                        yazi = ozetMetni(ozet, *enBuyuk);
                    break;
            }
            if (yazi.isEmpty())
                continue;
            // Two summaries on one column are shown side by side, separated by two spaces.
            if (!m_metinler[kolon].isEmpty())
                m_metinler[kolon] += QStringLiteral("  ");
            m_metinler[kolon] += yazi;
        }
    }
    update();
}

QSize GridFooter::sizeHint() const {
    // Only the height matters, since the vertical policy is fixed: one text line plus 8 pixels.
    return {100, fontMetrics().height() + 8};
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().mid().color());
    p.drawLine(rect().topLeft(), rect().topRight());
    p.setPen(palette().windowText().color());
    QFont kalin = font();
    kalin.setBold(true);
    p.setFont(kalin);
    const QHeaderView* baslik = m_tablo.horizontalHeader();
    // Columns are drawn where the header draws them, shifted by the table's frame.
    const int kayma = m_tablo.viewport()->geometry().x() + m_tablo.geometry().x() - geometry().x();
    const QList<GridKolonu>& kolonlar = m_model.kolonlar();
    for (int kolon = 0; kolon < m_metinler.size() && kolon < kolonlar.size(); ++kolon) {
        if (m_metinler[kolon].isEmpty() || baslik->isSectionHidden(kolon))
            continue;
        // sectionViewportPosition already takes horizontal scrolling into account. The 3-pixel
        // inset on each side matches the cell text's margin.
        const QRect alan(kayma + baslik->sectionViewportPosition(kolon) + 3, 0,
                         baslik->sectionSize(kolon) - 6, height());
        Qt::Alignment hiza = kolonHizasi(kolonlar[kolon]) & Qt::AlignHorizontal_Mask;
        if (hiza == Qt::AlignCenter || hiza == Qt::AlignHCenter)
            hiza = Qt::AlignHCenter;
        p.drawText(alan, int(hiza | Qt::AlignVCenter), m_metinler[kolon]);
    }
}

}  // namespace ui
