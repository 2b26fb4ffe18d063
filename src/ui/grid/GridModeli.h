#pragma once

#include "db/ResultSet.h"
#include "ui/core/GridKolonu.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

class GridSatiri;

using SatirStiliKurali = std::function<std::optional<HucreStili>(const GridSatiri&)>;
using HucreStiliKurali = std::function<std::optional<HucreStili>(const GridSatiri&, const GridKolonu&)>;
using IpucuSaglayici = std::function<QString(const GridSatiri&, const GridKolonu&)>;
using KaydetmeIsleyici = std::function<bool(int satir, const QString& alan, const QVariant& yeni)>;

// Alignment of a column: its own, else numbers right, icons and check boxes centred, text left.
Qt::Alignment kolonHizasi(const GridKolonu& kolon);
// The format a number column uses when it declares none.
QString etkinBicim(const GridKolonu& kolon);
// Check-box reading of a raw value: "E", 1, true ... are ticked.
bool onayliMi(const QVariant& deger);

// The table behind TGrid. Rows of the view are mapped to rows of the data through a permutation
// (identity until sorted), so sorting never touches the data and data() stays a few array reads.
// Rows are handed to the view in blocks; everything else (footers, export, search for the
// remembered row) works on every row of the data.
class GridModeli final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBlok = 256;
    void setBlokBoyutu(int satir) { m_blok = satir > 0 ? satir : kBlok; }
    // The raw value of a cell (edits included) and the data row behind a view row.
    enum Rol { HamRol = Qt::UserRole + 1, VeriSatiriRol };

    explicit GridModeli(QObject* parent = nullptr);

    void setKolonlar(QList<GridKolonu> kolonlar);
    const QList<GridKolonu>& kolonlar() const { return m_kolonlar; }
    // Changes one column in place; the binding is resolved again against the data.
    void kolonuDegistir(int kolon, const std::function<void(GridKolonu&)>& degisiklik);
    void setGenislikKaydi(int kolon, int genislik) { m_kolonlar[kolon].genislik = genislik; }

    // Throws db::DbError before changing anything when a bound field is missing.
    void setVeri(db::ResultSet veri);
    void kapat();
    bool acik() const { return m_acik; }
    const db::ResultSet& veri() const { return m_veri; }
    int toplamSatir() const { return m_veri.rowCount(); }
    int kaynakKolon(int kolon) const { return m_kaynak.value(kolon, -1); }

    int veriSatiri(int gorunumSatiri) const;
    int gorunumSatiri(int veriSatiri) const;
    // Hands the view enough blocks to hold this view row.
    void satiraKadarGetir(int gorunumSatiri);

    // Everything a delegate draws for one cell, with the style rules run once.
    struct Hucre {
        QString metin;
        QColor arka;
        QColor yazi;
        bool kalin = false;
    };
    Hucre hucre(int gorunumSatiri, int kolon, bool metinIle) const;
    const QFont& kalinFont() const { return m_kalinFont; }

    QVariant ham(int veriSatiri, int kolon) const;
    QVariant hamKaynak(int veriSatiri, int veriKolonu) const;  // by column of the data
    QVariant alanDegeri(int veriSatiri, const QString& alan) const;
    QString metin(int veriSatiri, int kolon) const;
    QString ipucu(int veriSatiri, int kolon) const;

    void setSatirStili(SatirStiliKurali kural);
    void setHucreStili(HucreStiliKurali kural);
    void setIpucuSaglayici(IpucuSaglayici saglayici) { m_ipucu = std::move(saglayici); }
    void setKaydetme(KaydetmeIsleyici kaydet) { m_kaydet = std::move(kaydet); }
    bool duzenlenebilir() const { return bool(m_kaydet); }
    void setCiftSatirRengi(const QColor& renk);
    void setYaziTipi(const QFont& font);

    // The view row the row indicator marks (-1: none). The vertical header shows the marker on
    // that row and nothing on the others.
    static constexpr char16_t kGosterge = u'\u25B6';  // ▶
    void setGostergeSatiri(int gorunumSatiri);

    int siraKolonu() const { return m_siraKolonu; }
    Qt::SortOrder siraYonu() const { return m_siraYonu; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

Q_SIGNALS:
    // An edit was accepted; footers follow the new value.
    void degerKaydedildi();

private:
    struct Stil {
        QColor arka;
        QColor yazi;
        bool kalin = false;
    };
    QVariant rolDegeri(int gorunumSatiri, int kolon, int role) const;
    Stil hucreStili(int gorunumSatiri, int kolon) const;
    const std::optional<HucreStili>& satirStili(int veriSatiri) const;
    QString gosterimMetni(const QVariant& ham, const GridKolonu& kolon) const;
    QList<int> cozumle(const db::ResultSet& veri, bool kesin) const;
    void siralamayiUygula();
    void onbellegiBosalt() const;

    QList<GridKolonu> m_kolonlar;
    QList<int> m_kaynak;  // data column of each grid column, -1 unbound
    db::ResultSet m_veri;
    bool m_acik = false;
    int m_gorunen = 0;
    int m_blok = kBlok;
    std::vector<int> m_sira;  // view row -> data row; empty: identity
    std::vector<int> m_ters;  // data row -> view row
    int m_siraKolonu = -1;
    Qt::SortOrder m_siraYonu = Qt::AscendingOrder;
    QHash<qint64, QVariant> m_duzeltmeler;  // accepted edits: (data row, data column)

    SatirStiliKurali m_satirStili;
    HucreStiliKurali m_hucreStili;
    IpucuSaglayici m_ipucu;
    KaydetmeIsleyici m_kaydet;
    QColor m_ciftSatir;
    QFont m_kalinFont;
    int m_gostergeSatiri = -1;

    // The view asks for a row's cells one after another; the row rule runs once per row.
    mutable int m_stilSatiri = -1;
    mutable std::optional<HucreStili> m_stil;
};

}  // namespace ui
