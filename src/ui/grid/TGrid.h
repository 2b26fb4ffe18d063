#pragma once

#include "db/ResultSet.h"
#include "ui/core/AktarimTablosu.h"
#include "ui/core/GridKolonu.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QSettings;
class QTableView;

namespace ui {

class GridModeli;
class GridFooter;
class GridGezgini;

// Read access to one row of a grid's data, for style rules and hint providers.
class GridSatiri final {
public:
    GridSatiri(const db::ResultSet& veri, int satir) : m_veri(veri), m_satir(satir) {}
    int satir() const { return m_satir; }
    // The raw value of a field of the data (bound to a column or not); NULL when the data has
    // no such field.
    QVariant deger(const QString& alan) const;

private:
    const db::ResultSet& m_veri;
    int m_satir;
};

// The one grid of the program: a read-only (or partly editable) table over the rows of one
// statement, declared as a list of columns. It formats values by column kind and display format,
// sorts on raw values where allowed, draws code icons, footer summaries, row and cell styles and
// hints, keeps column widths per user, copies the focused cell with Ctrl+C, raises `satirEylemi`
// on Enter and double click, and offers "Excel'e Aktar" in its context menu.
// Large results stay smooth: rows have a fixed height and are handed to the view in blocks.
class TGrid final : public QWidget {
    Q_OBJECT
public:
    explicit TGrid(QWidget* parent = nullptr);
    ~TGrid() override;

    // ---- Columns
    void setKolonlar(QList<GridKolonu> kolonlar);
    const QList<GridKolonu>& kolonlar() const;
    // Index of the column with this name (or field, when no column has the name); -1 when none.
    int kolonIndeksi(const QString& adVeyaAlan) const;
    const GridKolonu* kolon(const QString& adVeyaAlan) const;
    // Changes of one column; unknown names are ignored.
    void setKolonGorunur(const QString& adVeyaAlan, bool gorunur);
    bool kolonGorunur(const QString& adVeyaAlan) const;
    void setKolonBaslik(const QString& adVeyaAlan, const QString& baslik);
    void setKolonGenislik(const QString& adVeyaAlan, int genislik);
    int kolonGenislik(const QString& adVeyaAlan) const;
    // Rebinds a column to another field and kind (the catalogue view's picture column).
    void setKolonAlan(const QString& adVeyaAlan, const QString& alan, Gosterim gosterim);
    void setKolonKodlari(const QString& adVeyaAlan, const KodTablosu* kodlar);

    // ---- Data
    // Takes the rows. A bound field missing from the rows raises db::DbError and the grid keeps
    // what it showed. The focus goes to the first row.
    void setVeri(db::ResultSet veri);
    void kapat();  // empties the grid (the closed query)
    bool acik() const;
    int satirSayisi() const;  // every row of the data, not only those handed to the view yet
    const db::ResultSet& veri() const;
    QVariant deger(int satir, const QString& alan) const;  // raw value; NULL outside the data

    // ---- Focus and selection
    int odakSatir() const;  // -1 when there is no row
    void setOdakSatir(int satir);
    QString odakKolon() const;  // name (anahtar) of the focused column
    QVariant odakDeger(const QString& alan) const;
    void setCokluSecim(bool coklu);
    QList<int> seciliSatirlar() const;  // data rows, ascending
    // Remembers the focused row's value of `anahtarAlan`; after new data, goes back to the row with
    // the same value (true), or stays on the first row (false).
    void satiriHatirla(const QString& anahtarAlan);
    bool hatirlananSatiraGit();

    // ---- Display
    void setSiralanabilir(bool siralanabilir);  // header clicks sort on raw values
    // Rows handed to the view at a time (256 unless a list asks for fewer).
    void setBlokBoyutu(int satir);
    void setSatirYuksekligi(int piksel);
    // The row indicator: a narrow column left of the rows that marks the focused row with "▶"
    // (as a classic data grid does). Off unless a list switches it on.
    void setSatirGostergesi(bool goster);
    bool satirGostergesi() const;
    void setBaslikYuksekligi(int piksel);
    void setRenkler(const QColor& ciftSatir, const QColor& seciliSatir);
    // Row styles: the rule sees the row and returns the style or nothing; an exception in it
    // leaves the default style.
    void setSatirStili(std::function<std::optional<HucreStili>(const GridSatiri&)> kural);
    // Cell painting, evaluated after the row style, for the columns it names.
    void setHucreStili(std::function<std::optional<HucreStili>(const GridSatiri&, const GridKolonu&)> kural);
    // Cell hints: the provider returns the hint of a cell (empty: none). Without a provider a
    // code column shows its code's hint and a memo column its text. An exception gives no hint.
    void setIpucuSaglayici(std::function<QString(const GridSatiri&, const GridKolonu&)> saglayici);
    // The hint a cell would show now (what the tool tip shows).
    QString ipucu(int satir, const QString& adVeyaAlan) const;
    // Display text of a cell (what is drawn and what Ctrl+C copies).
    QString metin(int satir, const QString& adVeyaAlan) const;

    // ---- Navigator: a bar under the rows (first, previous page, previous, next, next page, last,
    // bookmark, filter; GridGezgini.h). Off unless a list switches it on.
    void setGezgini(bool goster);
    GridGezgini* gezgini() const;  // nullptr while off

    // ---- Footer
    void addOzet(FooterOzeti ozet);
    void clearOzetler();
    // Text of the footer under a column ("" when none).
    QString footerMetni(const QString& adVeyaAlan) const;

    // ---- Editing (only columns with an editor). The handler posts the value; false rejects it
    // and the cell keeps its old value.
    void setKaydetme(std::function<bool(int satir, const QString& alan, const QVariant& yeni)> kaydet);

    // ---- Master/detail: a second grid under this one shows the focused row's detail rows; with
    // a tab caption it sits on a tab of that name.
    void setDetay(QList<GridKolonu> kolonlar, std::function<db::ResultSet(const GridSatiri&)> getir,
                  const QString& sekmeBasligi = {});
    TGrid* detayGrid() const;

    // ---- Menu and export
    QMenu* baglamMenusu() const;        // the context menu; lists add their items
    QAction* excelAktarEylemi() const;  // "Excel'e Aktar", hidden until a list shows it
    QAction* kopyalaEylemi() const;     // copies the focused cell; Ctrl+C while the grid has focus
    void kopyala() const;
    // The visible columns and every row, raw values, for SaveToExcel.
    AktarimTablosu aktarimTablosu() const;
    // Every field of the data, one column per field, for ExportViewToExcel.
    AktarimTablosu tumAlanlarTablosu() const;

    // ---- Saved widths, per user, under the installation's key (CompanyBr)
    void genislikleriKaydet(QSettings& ayarlar, const QString& anahtar,
                            const QStringList& kolonAdlari = {}) const;
    void genislikleriYukle(QSettings& ayarlar, const QString& anahtar);

    QTableView* tablo() const;

Q_SIGNALS:
    // Enter on a row or a double click on a cell; `kolon` is the column's name (anahtar). While
    // nothing is connected, Enter is left to the window (moving to the next control, say).
    void satirEylemi(int satir, const QString& kolon);
    void odakSatirDegisti(int satir);
    void veriDegisti();

private:
    struct Ozel;
    std::unique_ptr<Ozel> d;
};

// Writes the grid with all its rows to an XLSX file chosen in the save dialog (filter
// "Excel  (*.xls)|*.xls"); the chosen extension is replaced by "xlsx". When that turns the
// chosen name into another file that exists, the user is asked whether to replace it; "no" and
// cancelling write nothing. Write errors are raised (the application's error handler reports
// them). Returns the file written, or an empty text.
QString SaveToExcel(const TGrid& grid, QWidget* pencere);
// Every field of the grid's data in the old XLS format ("xls").
void ExportViewToExcel(const TGrid& grid, const QString& dosya);

// The file chooser used by SaveToExcel; tests replace it. Returns the chosen name or "".
using KayitDosyasiSecici = std::function<QString(QWidget* pencere, const QString& filtre)>;
void setKayitDosyasiSecici(KayitDosyasiSecici secici);

}  // namespace ui
