#pragma once

#include <QWidget>

class QLineEdit;
class QTableView;
class QToolButton;

namespace ui {

class GridModeli;

// Where the navigator moves the focus.
enum class Gezinti { Ilk, OncekiSayfa, Onceki, Sonraki, SonrakiSayfa, Son };

// The navigator bar a grid may show under its rows: first, previous page, previous, next, next
// page and last record, a bookmark (save, go to) and a filter on the shown texts. It moves the
// grid's focus over the rows in the order the view shows them, skipping rows the filter hides.
// The bookmark holds a record, not a place: it survives sorting and is dropped with new data. The
// grid's footer sums the rows the filter shows.
class GridGezgini final : public QWidget {
    Q_OBJECT
public:
    GridGezgini(QTableView& tablo, GridModeli& model, QWidget* parent = nullptr);

    void gez(Gezinti gezinti);
    void yerImiKaydet();
    // Goes to the bookmarked record; false when there is none (or it is no longer in the data).
    bool yerImineGit();
    bool yerImiVar() const { return m_yerImi >= 0; }
    // The grid took other data: the bookmarked record is gone.
    void yerIminiBirak() { m_yerImi = -1; }

    // Shows only the rows where some visible column's text contains `metin` (case does not
    // matter); an empty text shows every row.
    void setFiltre(const QString& metin);
    QString filtre() const { return m_filtre; }
    // Rows the filter lets through (every row without a filter).
    int gorunenSatirSayisi() const;

    QLineEdit* filtreKutusu() const { return m_filtreKutusu; }
    // Whether the filter shows this row of the data.
    bool gosteriliyor(int veriSatiri) const;

Q_SIGNALS:
    // The filter was applied again (another text, new data, sorting).
    void filtrelendi();

private:
    int odak() const;                     // view row, -1 none
    int gorunur(int bas, int yon) const;  // first row from `bas` in direction ±1 the filter shows
    int sayfaBoyu() const;
    void git(int gorunumSatiri);
    void filtreyiUygula();
    QToolButton* dugme(const char* ad, const QString& ipucu, const QString& metin);

    QTableView& m_tablo;
    GridModeli& m_model;
    QLineEdit* m_filtreKutusu = nullptr;
    QString m_filtre;
    int m_yerImi = -1;  // data row
};

}  // namespace ui
