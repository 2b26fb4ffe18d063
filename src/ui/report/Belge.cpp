#include "Belge.h"

#include "db/Tutar.h"
#include "ui/core/Bicim.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace ui::rapor {

namespace {

constexpr qreal kEkranDpi = 96;

Qt::Alignment hizalama(Hiza hiza, Hiza otomatik = Hiza::Sol) {
    switch (hiza == Hiza::Otomatik ? otomatik : hiza) {
        case Hiza::Orta:
            return Qt::AlignHCenter;
        case Hiza::Sag:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// Builds the text document band by band. Lengths are screen pixels (1/96 inch): Qt's layout scales
// margins, paddings and borders to the device itself, so a band looks the same in the preview and
// in a 600 dpi PDF.
class Dizgici final {
public:
    Dizgici(QTextDocument& belge, const QFont& yazi, qreal etiketGenisligi)
        : m_imlec(&belge), m_yazi(yazi), m_etiketGenisligi(etiketGenisligi) {}

    void operator()(const Baslik& b) {
        for (int i = 0; i < b.satirlar.size(); ++i) {
            QTextBlockFormat blok;
            blok.setAlignment(hizalama(b.hiza, Hiza::Orta));
            QTextCharFormat yazi;
            if (i == 0) {
                yazi.setFontWeight(QFont::Bold);
                yazi.setFontPointSize(noktaBoyu() * 1.3);
            }
            blokAc(blok, yazi);
            m_imlec.insertText(b.satirlar[i]);
        }
        m_ara = 12;
    }

    void operator()(const EtiketDeger& e) {
        if (!m_etiketler) {
            QTextTableFormat bicim = cizgisizTablo();
            const QTextLength etiket(QTextLength::PercentageLength, m_etiketGenisligi);
            const QTextLength iki(QTextLength::FixedLength, 12);
            if (e.sagEtiket.isEmpty()) {
                bicim.setColumnWidthConstraints({etiket, iki, QTextLength(QTextLength::VariableLength, 0)});
                m_etiketler = tabloAc(1, 3, bicim);
            } else {
                // The right column starts past the middle; its labels are as wide as the left ones.
                const qreal sol = std::max<qreal>(0, 60 - m_etiketGenisligi);
                bicim.setColumnWidthConstraints({etiket, iki, QTextLength(QTextLength::PercentageLength, sol), etiket,
                                                 iki, QTextLength(QTextLength::VariableLength, 0)});
                m_etiketler = tabloAc(1, 6, bicim);
            }
        } else {
            m_etiketler->appendRows(1);
        }
        const int satir = m_etiketler->rows() - 1;
        hucreyeYaz(m_etiketler->cellAt(satir, 0).firstPosition(), e.etiket, Qt::AlignLeft, true);
        hucreyeYaz(m_etiketler->cellAt(satir, 1).firstPosition(), QStringLiteral(":"), Qt::AlignLeft, true);
        hucreyeYaz(m_etiketler->cellAt(satir, 2).firstPosition(), e.deger, Qt::AlignLeft, false);
        if (m_etiketler->columns() == 6 && !e.sagEtiket.isEmpty()) {
            hucreyeYaz(m_etiketler->cellAt(satir, 3).firstPosition(), e.sagEtiket, Qt::AlignLeft, true);
            hucreyeYaz(m_etiketler->cellAt(satir, 4).firstPosition(), QStringLiteral(":"), Qt::AlignLeft, true);
            hucreyeYaz(m_etiketler->cellAt(satir, 5).firstPosition(), e.sagDeger, Qt::AlignLeft, false);
        }
    }

    void operator()(const Paragraf& p) {
        QTextBlockFormat blok;
        blok.setAlignment(hizalama(p.hiza));
        blok.setTopMargin(4);
        blok.setBottomMargin(4);
        QTextCharFormat yazi;
        if (p.kalin)
            yazi.setFontWeight(QFont::Bold);
        blokAc(blok, yazi);
        m_imlec.insertText(p.metin);
    }

    void operator()(const Bosluk& b) {
        m_ara += b.mm / 25.4 * kEkranDpi;
        m_etiketler = nullptr;
    }

    void operator()(const SayfaSonu&) {
        m_sayfaSonu = true;
        m_ara = 0;
        m_etiketler = nullptr;
    }

    // Parts become text documents of their own (Belge::metinBelgesi); the band itself draws nothing.
    void operator()(const BolumBasi&) {}

    void operator()(const Tablo& t) {
        const int kolonSayisi = int(t.kolonlar.size());
        if (kolonSayisi == 0)
            return;
        const QStringList toplamlar = toplamSatiri(t);
        const bool toplamVar =
            !t.altSatir.isEmpty() ||
            std::any_of(t.kolonlar.begin(), t.kolonlar.end(), [](const TabloKolonu& k) { return k.toplam; });

        QTextTableFormat bicim = cizgisizTablo();
        // Each cell draws its own half-width border, which meets its neighbour's in one line:
        // collapsed borders look up every neighbouring cell, which made drawing a long table
        // several times slower.
        bicim.setBorder(0.5);
        bicim.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        bicim.setBorderBrush(Qt::black);
        bicim.setBorderCollapse(false);
        bicim.setCellPadding(3);
        bicim.setHeaderRowCount(1);
        // Columns without a width share what the others leave.
        qreal verilen = 0;
        int genisliksiz = 0;
        for (const TabloKolonu& k : t.kolonlar) {
            verilen += k.genislik;
            genisliksiz += k.genislik > 0 ? 0 : 1;
        }
        const qreal kalan = genisliksiz ? std::max<qreal>(0, 100 - verilen) / genisliksiz : 0;
        QList<QTextLength> genislikler;
        for (const TabloKolonu& k : t.kolonlar)
            genislikler.append(
                QTextLength(QTextLength::PercentageLength, k.genislik > 0 ? k.genislik : kalan));
        bicim.setColumnWidthConstraints(genislikler);

        const int satirSayisi = 1 + int(t.satirlar.size()) + (toplamVar ? 1 : 0);
        QTextTable* tablo = tabloAc(satirSayisi, kolonSayisi, bicim);
        // A shaded header takes its cell colour before any text goes in.
        if (t.baslikZemini.isValid()) {
            for (int k = 0; k < kolonSayisi; ++k) {
                QTextTableCell baslik = tablo->cellAt(0, k);
                QTextTableCellFormat zemin = baslik.format().toTableCellFormat();
                zemin.setBackground(t.baslikZemini);
                baslik.setFormat(zemin);
            }
        }
        // Every cell's position is read before any text goes in, and the cells are filled from
        // the last one back, so no position moves: a table answers cellAt() by rebuilding its
        // grid after each change, which made filling a long table quadratic.
        std::vector<int> konumlar(size_t(satirSayisi) * size_t(kolonSayisi));
        for (int s = 0; s < satirSayisi; ++s)
            for (int k = 0; k < kolonSayisi; ++k)
                konumlar[size_t(s) * kolonSayisi + k] = tablo->cellAt(s, k).firstPosition();
        QList<Qt::Alignment> hizalar;
        for (const TabloKolonu& kolon : t.kolonlar)
            hizalar.append(hizalama(kolon.hiza, kolon.bicim.isEmpty() ? Hiza::Sol : Hiza::Sag));
        for (int s = satirSayisi - 1; s >= 0; --s) {
            for (int k = kolonSayisi - 1; k >= 0; --k) {
                const TabloKolonu& kolon = t.kolonlar[k];
                const int konum = konumlar[size_t(s) * kolonSayisi + k];
                if (s == 0) {
                    hucreyeYaz(konum, kolon.baslik, t.baslikZemini.isValid() ? Qt::AlignHCenter : hizalar[k], true);
                } else if (toplamVar && s == satirSayisi - 1) {
                    QString metin = toplamlar[k];
                    if (k == 0 && metin.isEmpty())
                        metin = t.toplamEtiketi;
                    hucreyeYaz(konum, metin, hizalar[k], true);
                } else {
                    const QVariantList& satir = t.satirlar[s - 1];
                    const QVariant deger = k < satir.size() ? satir[k] : QVariant();
                    hucreyeYaz(konum, hucreMetni(deger, kolon.bicim), hizalar[k], false);
                }
            }
        }
        m_etiketler = nullptr;
    }

private:
    qreal noktaBoyu() const { return m_yazi.pointSizeF() > 0 ? m_yazi.pointSizeF() : 10; }

    QTextTableFormat cizgisizTablo() const {
        QTextTableFormat bicim;
        bicim.setBorder(0);
        bicim.setCellSpacing(0);
        bicim.setCellPadding(1.5);
        bicim.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        bicim.setTopMargin(2);
        bicim.setBottomMargin(2);
        return bicim;
    }

    // The document starts with an empty block and every table is followed by one; the next
    // paragraph takes such a block instead of leaving it as an empty line.
    void blokAc(QTextBlockFormat blok, const QTextCharFormat& yazi) {
        const qreal ust = blok.topMargin() + m_ara;
        m_ara = 0;
        if (m_sayfaSonu) {
            blok.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            m_sayfaSonu = false;
        }
        if (m_oncekiTablo) {
            // The layout ignores a block's margin next to a table; the table keeps the space.
            QTextTableFormat bicim = m_oncekiTablo->format();
            bicim.setBottomMargin(bicim.bottomMargin() + ust);
            m_oncekiTablo->setFormat(bicim);
            blok.setTopMargin(0);
            m_oncekiTablo = nullptr;
        } else {
            blok.setTopMargin(ust);
        }
        if (m_bosBlok) {
            m_imlec.setBlockFormat(blok);
            m_imlec.setBlockCharFormat(yazi);
            m_imlec.setCharFormat(yazi);
        } else {
            m_imlec.insertBlock(blok, yazi);
        }
        m_bosBlok = false;
        m_etiketler = nullptr;
    }

    QTextTable* tabloAc(int satir, int kolon, QTextTableFormat bicim) {
        bicim.setTopMargin(bicim.topMargin() + m_ara);
        m_ara = 0;
        if (m_sayfaSonu) {
            bicim.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            m_sayfaSonu = false;
        }
        QTextTable* tablo = m_imlec.insertTable(satir, kolon, bicim);
        m_imlec.movePosition(QTextCursor::End);
        m_bosBlok = true;
        m_oncekiTablo = tablo;
        return tablo;
    }

    void hucreyeYaz(int konum, const QString& metin, Qt::Alignment hiza, bool kalin) {
        QTextCursor c(m_imlec.document());
        c.setPosition(konum);
        QTextBlockFormat blok;
        blok.setAlignment(hiza);
        c.setBlockFormat(blok);
        QTextCharFormat yazi;
        if (kalin)
            yazi.setFontWeight(QFont::Bold);
        c.insertText(metin, yazi);
    }

    QTextCursor m_imlec;
    QFont m_yazi;
    qreal m_etiketGenisligi;
    bool m_bosBlok = true;
    QTextTable* m_oncekiTablo = nullptr;  // the table right before the cursor
    // Space owed to whatever comes next (a block's bottom margin is lost before a table).
    qreal m_ara = 0;
    QTextTable* m_etiketler = nullptr;  // the label/value block being filled
    bool m_sayfaSonu = false;           // the next block or table starts a page
};

}  // namespace

SayfaDuzeni SayfaDuzeni::A4(QPageLayout::Orientation yon) {
    SayfaDuzeni s;
    s.boyut = QPageSize(QPageSize::A4);
    s.yon = yon;
    return s;
}

SayfaDuzeni SayfaDuzeni::A5(QPageLayout::Orientation yon) {
    SayfaDuzeni s;
    s.boyut = QPageSize(QPageSize::A5);
    s.yon = yon;
    s.kenarlar = QMarginsF(10, 10, 10, 10);
    return s;
}

SayfaDuzeni SayfaDuzeni::ozel(qreal genislikMm, qreal yukseklikMm, QPageLayout::Orientation yon) {
    SayfaDuzeni s;
    s.boyut =
        QPageSize(QSizeF(genislikMm, yukseklikMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    s.yon = yon;
    return s;
}

QPageLayout SayfaDuzeni::pageLayout() const {
    return QPageLayout(boyut, yon, kenarlar, QPageLayout::Millimeter);
}

QStringList FirmaBasligi::satirlar() const {
    QStringList sonuc;
    for (const QString& s : {unvan, adres, telefon})
        if (!s.trimmed().isEmpty())
            sonuc.append(s.trimmed());
    return sonuc;
}

Belge::Belge(QString ad, SayfaDuzeni sayfa) : m_ad(std::move(ad)), m_sayfa(std::move(sayfa)) {
    m_yaziTipi.setPointSizeF(10);
}

Belge& Belge::ekle(Bant bant) {
    m_bantlar.append(std::move(bant));
    return *this;
}

Belge& Belge::baslik(const QStringList& satirlar, Hiza hiza) {
    return ekle(Baslik{satirlar, hiza});
}

Belge& Belge::etiketDeger(const QString& etiket, const QString& deger) {
    return ekle(EtiketDeger{etiket, deger, {}, {}});
}

Belge& Belge::etiketDeger(const QString& etiket, const QString& deger, const QString& sagEtiket,
                          const QString& sagDeger) {
    return ekle(EtiketDeger{etiket, deger, sagEtiket, sagDeger});
}

Belge& Belge::paragraf(const QString& metin, Hiza hiza, bool kalin) {
    return ekle(Paragraf{metin, hiza, kalin});
}

Belge& Belge::bosluk(qreal mm) {
    return ekle(Bosluk{mm});
}

Belge& Belge::sayfaSonu() {
    return ekle(SayfaSonu{});
}

Belge& Belge::tablo(Tablo tablo) {
    return ekle(std::move(tablo));
}

Belge& Belge::bolumEkle(const Belge& diger) {
    if (!m_bantlar.isEmpty())
        ekle(BolumBasi{});
    m_bantlar.append(diger.m_bantlar);
    return *this;
}

QList<std::pair<int, int>> Belge::bolumler() const {
    // A part without bands would print a page with nothing but the firm header: there is none,
    // except the one part of an empty document.
    QList<std::pair<int, int>> sonuc;
    int bas = 0;
    for (int i = 0; i <= m_bantlar.size(); ++i) {
        if (i < m_bantlar.size() && !std::holds_alternative<BolumBasi>(m_bantlar[i]))
            continue;
        if (i > bas)
            sonuc.append({bas, i});
        bas = i + 1;
    }
    if (sonuc.isEmpty())
        sonuc.append({0, 0});
    return sonuc;
}

int Belge::bolumSayisi() const {
    return int(bolumler().size());
}

std::unique_ptr<QTextDocument> Belge::metinBelgesi(QPaintDevice* aygit, const QSizeF& sayfaGovdesi,
                                                   int bolum) const {
    auto belge = std::make_unique<QTextDocument>();
    belge->setUndoRedoEnabled(false);
    belge->setDefaultFont(m_yaziTipi);
    belge->setDocumentMargin(0);
    // The layout is made for the device and the page first, while the document is empty, and
    // the content goes in as one edit, so that the layout lays it out once: a layout told of
    // every cell lays the whole table out again after each, and one made or resized after the
    // content lays everything out again.
    if (aygit)
        belge->documentLayout()->setPaintDevice(aygit);
    belge->setPageSize(sayfaGovdesi);
    {
        QTextCursor duzenleme(belge.get());
        duzenleme.beginEditBlock();
        Dizgici dizgici(*belge, m_yaziTipi, m_etiketGenisligi);
        const QStringList firma = m_firma.satirlar();
        if (!firma.isEmpty())
            dizgici(Baslik{firma, Hiza::Orta});
        const QList<std::pair<int, int>> parcalar = bolumler();
        if (bolum >= 0 && bolum < parcalar.size())
            for (int i = parcalar[bolum].first; i < parcalar[bolum].second; ++i)
                std::visit(dizgici, m_bantlar[i]);
        duzenleme.endEditBlock();
    }
    return belge;
}

QString hucreMetni(const QVariant& deger, const QString& bicim) {
    if (deger.isNull() || !deger.isValid())
        return {};
    switch (deger.typeId()) {
        case QMetaType::QDate:
            return BicimliTarih(deger.toDate().startOfDay());
        case QMetaType::QDateTime: {
            const QDateTime zaman = deger.toDateTime();
            return zaman.time() == QTime(0, 0) ? BicimliTarih(zaman) : BicimliTarihSaat(zaman);
        }
        default:
            break;
    }
    double sayi = 0;
    if (!bicim.isEmpty() && sayiyaCevir(deger, &sayi))
        return BicimliSayi(sayi, bicim);
    return deger.toString();
}

QStringList toplamSatiri(const Tablo& tablo) {
    if (!tablo.altSatir.isEmpty()) {
        QStringList metinler = tablo.altSatir;
        while (metinler.size() < tablo.kolonlar.size())
            metinler.append(QString());
        return metinler;
    }
    QStringList metinler;
    for (int k = 0; k < tablo.kolonlar.size(); ++k) {
        const TabloKolonu& kolon = tablo.kolonlar[k];
        if (!kolon.toplam) {
            metinler.append(QString());
            continue;
        }
        // A sum of no rows is printed as zero: a printed total line is never left blank.
        db::Tutar toplam;
        for (const QVariantList& satir : tablo.satirlar)
            if (k < satir.size())
                toplam += db::Tutar::degerden(satir[k]);
        metinler.append(BicimliSayi(toplam.ondalik(), kolon.bicim));
    }
    return metinler;
}

}  // namespace ui::rapor
