#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <utility>
#include <variant>

class QPaintDevice;
class QTextDocument;

namespace ui::rapor {

// Every printed document of the program is a Belge: a page set-up and a list of bands from top to
// bottom. The bands only hold values; laying them out on pages, the preview, printing and PDF
// belong to the renderer (RaporYazici.h) and the preview window (RaporOnizleme.h).

enum class Hiza { Otomatik, Sol, Orta, Sag };

// Paper, orientation and margins (millimetres). Sizes are given upright; the orientation turns
// the page, so A5 landscape is 210 mm wide and 148 mm high.
struct SayfaDuzeni {
    QPageSize boyut{QPageSize::A4};
    QPageLayout::Orientation yon = QPageLayout::Portrait;
    QMarginsF kenarlar{15, 15, 15, 15};  // left, top, right, bottom

    static SayfaDuzeni A4(QPageLayout::Orientation yon = QPageLayout::Portrait);
    static SayfaDuzeni A5(QPageLayout::Orientation yon = QPageLayout::Portrait);
    static SayfaDuzeni ozel(qreal genislikMm, qreal yukseklikMm,
                            QPageLayout::Orientation yon = QPageLayout::Portrait);

    QPageLayout pageLayout() const;
};

// The distributor's own lines over a printed document: its title, address and telephone, as the
// settings hold them.
struct FirmaBasligi {
    QString unvan;
    QString adres;
    QString telefon;

    // The lines to print, empty ones left out.
    QStringList satirlar() const;
};

// Title lines at the top of a document: the first one bold and larger, the rest plain.
struct Baslik {
    QStringList satirlar;
    Hiza hiza = Hiza::Orta;
};

// "LABEL : value". Consecutive rows form one block whose colons line up. A block whose first row
// has a second pair carries a second column of "LABEL : value" on the right.
struct EtiketDeger {
    QString etiket;
    QString deger;
    QString sagEtiket;
    QString sagDeger;
};

struct Paragraf {
    QString metin;
    Hiza hiza = Hiza::Sol;
    bool kalin = false;
};

// Empty space between bands.
struct Bosluk {
    qreal mm = 5;
};

struct TabloKolonu {
    QString baslik;
    // A number format of BicimliSayi ("###,##0.00"); numbers of a column without one are written
    // as they stand, dates as "dd.MM.yyyy" (with the time of day when there is one).
    QString bicim;
    // The column's sum under the last row, added exactly as money.
    bool toplam = false;
    // Share of the table's width in percent; columns with 0 share what the others leave.
    qreal genislik = 0;
    // Otomatik: right for columns with a number format, left for the others.
    Hiza hiza = Hiza::Otomatik;
};

struct Tablo {
    QList<TabloKolonu> kolonlar;
    QList<QVariantList> satirlar;
    // Written in the first column of the sums row when that column has no sum of its own.
    QString toplamEtiketi;
    // The header row's background; invalid: none. A shaded header centres its captions.
    QColor baslikZemini;
    // A closing row of the caller's own texts, one per column, written in bold instead of the
    // computed sums (totals a report receives rather than adds up). Empty: none.
    QStringList altSatir;
};

// What follows starts on a new page.
struct SayfaSonu {};

// What follows is a printout of its own within one document (several orders in one preview): it
// starts on a new page under the firm's header, and its page footer counts its own pages.
struct BolumBasi {};

using Bant = std::variant<Baslik, EtiketDeger, Paragraf, Bosluk, Tablo, SayfaSonu, BolumBasi>;

class Belge final {
public:
    // `ad` names the print job, the PDF's title and the file the preview offers to save.
    explicit Belge(QString ad = {}, SayfaDuzeni sayfa = SayfaDuzeni::A4());

    const QString& ad() const { return m_ad; }
    const SayfaDuzeni& sayfa() const { return m_sayfa; }
    void setSayfa(const SayfaDuzeni& sayfa) { m_sayfa = sayfa; }

    // The body text's font; headings and captions are derived from it.
    const QFont& yaziTipi() const { return m_yaziTipi; }
    void setYaziTipi(const QFont& yaziTipi) { m_yaziTipi = yaziTipi; }

    // Text at the bottom of every page; "%1" becomes the page number and "%2" the page count.
    // Empty: no page footer.
    const QString& altBilgi() const { return m_altBilgi; }
    void setAltBilgi(const QString& metin) { m_altBilgi = metin; }

    // Share of the width taken by the labels of label/value rows, in percent.
    void setEtiketGenisligi(qreal yuzde) { m_etiketGenisligi = yuzde; }

    // The firm's lines heading the document and each of its parts. Empty: no firm header.
    const FirmaBasligi& firma() const { return m_firma; }
    void setFirma(const FirmaBasligi& firma) { m_firma = firma; }

    Belge& ekle(Bant bant);
    Belge& baslik(const QStringList& satirlar, Hiza hiza = Hiza::Orta);
    Belge& etiketDeger(const QString& etiket, const QString& deger);
    Belge& etiketDeger(const QString& etiket, const QString& deger, const QString& sagEtiket,
                       const QString& sagDeger);
    Belge& paragraf(const QString& metin, Hiza hiza = Hiza::Sol, bool kalin = false);
    Belge& bosluk(qreal mm);
    Belge& tablo(Tablo tablo);
    Belge& sayfaSonu();
    // The bands of `diger` as a part of their own (BolumBasi); its page set-up, footer and firm
    // are this document's.
    Belge& bolumEkle(const Belge& diger);

    const QList<Bant>& bantlar() const { return m_bantlar; }

    // The parts the BolumBasi bands divide the document into; at least one.
    int bolumSayisi() const;

    // One part's bands, under the firm header, as a text document laid out for `aygit` (its
    // resolution decides the metrics), with pages of `sayfaGovdesi` in the device's pixels.
    // Without a device the screen's metrics are used.
    std::unique_ptr<QTextDocument> metinBelgesi(QPaintDevice* aygit, const QSizeF& sayfaGovdesi,
                                                int bolum = 0) const;

private:
    QString m_ad;
    SayfaDuzeni m_sayfa;
    QFont m_yaziTipi;
    QString m_altBilgi;
    qreal m_etiketGenisligi = 25;
    FirmaBasligi m_firma;
    QList<Bant> m_bantlar;

    // [first, end) band indexes of each part.
    QList<std::pair<int, int>> bolumler() const;
};

// A cell's text: NULL is empty, numbers go through the column's format, dates read "dd.MM.yyyy".
QString hucreMetni(const QVariant& deger, const QString& bicim);

// The texts of a table's sums row, one per column (empty where there is no sum). Sums are exact:
// every value becomes a db::Tutar before it is added. A table with its own closing row gives
// those texts.
QStringList toplamSatiri(const Tablo& tablo);

}  // namespace ui::rapor
