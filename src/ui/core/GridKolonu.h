#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

namespace ui {

// How a grid column shows its raw value.
enum class Gosterim {
    Metin,       // text as it stands
    Tamsayi,     // number, default format ",0.;-,0."
    Tutar,       // number, default format ",0.00;-,0.00"
    Sayi,        // number with the column's format (default "%g")
    Tarih,       // "dd.MM.yyyy"
    TarihSaat,   // "dd.MM.yyyy HH:mm:ss"
    Memo,        // multi-line text shown on one line, full text in the hint
    OnayKutusu,  // check box from 0/1, "E"/"H", true/false
    KodIkonu,    // an icon (and hint) chosen by the value from the column's code table
    Resim,       // a picture (JPEG/PNG bytes) scaled into the cell
};

// One code of a code column: its icon (a resource path) and hint text.
struct KodGorunumu {
    QString kod;
    QString ikon;
    QString ipucu;
};

// The codes of a code column. Values are matched as text after trimming, so 1, 1.0 and "1"
// all find the code "1". A value with no entry shows nothing.
struct KodTablosu {
    QList<KodGorunumu> kodlar;
    const KodGorunumu* bul(const QVariant& deger) const;
};

// Editors, only where a list allows editing.
enum class Duzenleyici { Yok, OnayKutusu, SpinMiktar, SecimListesi, Memo };

// One grid column. `ad` is the column's name (the designer's object name, e.g.
// "grdAramaViewstok_kodu"); lists find columns by it, or by the field when no name is given.
struct GridKolonu {
    QString ad;
    QString alan;     // result column, matched case-insensitively; empty: unbound (shows nothing)
    QString baslik;   // header caption
    int genislik = 80;
    bool gorunur = true;
    Gosterim gosterim = Gosterim::Metin;
    QString bicim;             // display format of numbers; empty: the kind's default
    QString alternatifBaslik;  // header hint
    const KodTablosu* kodlar = nullptr;  // KodIkonu columns; the table must outlive the grid
    // Metin columns that hold a code: the words shown (and exported) for it, the code trimmed as
    // the key; a code with no entry shows as it stands. The table must outlive the grid.
    const QHash<QString, QString>* kodMetinleri = nullptr;
    Duzenleyici duzenleyici = Duzenleyici::Yok;
    QStringList secenekler;    // SecimListesi items
    Qt::Alignment hiza{};      // empty: numbers right, icons and check boxes centred, text left

    QString anahtar() const { return ad.isEmpty() ? alan : ad; }
};

// A column bound to a field: the common entry of the lists' column tables.
GridKolonu kolonTanimi(const QString& alan, const QString& baslik, int genislik,
                       Gosterim gosterim = Gosterim::Metin, const QString& bicim = {});
// A raw value as a column with words for its codes shows it; other columns' values unchanged.
QVariant kodMetni(const GridKolonu& kolon, const QVariant& deger);

// The same from the column tables' literals: the field in ASCII, the caption in UTF-8.
GridKolonu kolonTanimi(const char* alan, const char* baslik, int genislik, Gosterim gosterim = Gosterim::Metin,
                       const QString& bicim = {});
// The same with the column's name: the grid's prefix and the field ("grdVadeView" + "VD_VADE"),
// the name saved layouts and tests find the column by.
GridKolonu kolonTanimi(const QString& adOneki, const char* alan, const char* baslik, int genislik,
                       Gosterim gosterim = Gosterim::Metin, const QString& bicim = {});

// Footer summaries: sum, maximum, count (the kinds keep the numbers the lists use).
enum class OzetTuru { Toplam = 1, Maksimum = 3, Adet = 4 };

struct FooterOzeti {
    QString alan;    // summed field; the summary shows under the column bound to it
    QString metin;   // caption written before the value, e.g. "Toplam"; may be empty
    OzetTuru tur = OzetTuru::Toplam;
    QString bicim;   // display format; empty: ",0.00;-,0.00" for sums/maxima, ",0." for counts
};

// The footer text of a summary: the caption, a space and the formatted value ("Toplam 1.234,5").
QString ozetMetni(const FooterOzeti& ozet, double deger);

// Colours a style rule gives a row or a cell; an invalid colour keeps the default.
struct HucreStili {
    QColor arka;
    QColor yazi;
    bool kalin = false;
};

}  // namespace ui
