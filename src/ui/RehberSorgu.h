#pragma once

#include "db/Param.h"
#include "ui/core/GridKolonu.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// The lookup kinds; the numbers are the ones callers have always passed.
enum TRehberListType {
    rbCari = 0,
    rbStok = 1,
    rbPlsAcikSepet = 2,
    rbTumAcikSepet = 3,
    rbMusteriAcikSepet = 4,
    rbBekleyenSip = 5,
    rbMusteriSiparis = 6,
    rbMuadil = 7,
    rbTamamlayici = 8,
    rbMusteri = 9,
    rbMarka = 10,
};
inline constexpr int kRehberTurSayisi = 11;

// Everything a lookup kind configures. The source ends in "where 1=1" so that conditions can
// be appended; the filter boxes are also the selected columns and the grid columns.
struct RehberTanimi {
    QString baslik;      // window caption
    QString kaynak;      // table or view + "where 1=1"
    QString donusAlani;  // the column whose value is returned
    QList<GridKolonu> kutular;
    QString siralama;    // empty: no ORDER BY
    QString odakKutusu;  // empty: no box receives the focus
    int genislik = 682;  // window width
};

const RehberTanimi& rehberTanimi(TRehberListType tur);

// One restriction line of a lookup: a condition fragment (beginning with "AND") and the values
// its placeholders stand for. Fragments that arrive from the server are taken as they are;
// fragments made here from a value carry that value as a parameter, never inside the text.
struct RehberKisit {
    QString metin;
    db::Params parametreler;

    // The server's ready-made fragments (PlasiyerCariKisit), one restriction per line.
    static QList<RehberKisit> satirlar(const QStringList& parcalar);
    // Accounts linked to the same main account.
    static RehberKisit ayniCari(const QString& ayniCari);
    // Baskets written by one representative.
    static RehberKisit plasiyer(const QString& plasiyerKodu);
};

struct RehberSorgusu {
    QString sql;
    db::Params parametreler;
};

// Builds the lookup statement from the filter boxes' texts. Box texts are never spliced into
// the statement: each non-empty box gets a placeholder :P0, :P1 ... in box order, holding
// "%" + the folded text + "%", and both sides of the LIKE go through dbo.af_EngChange so the
// comparison ignores Turkish letters alike on either side.
class RehberSorguOlusturucu final {
public:
    void setKaynak(const QString& kaynak) { m_kaynak = kaynak; }
    const QString& kaynak() const { return m_kaynak; }
    void setSiralama(const QString& siralama) { m_siralama = siralama; }
    const QString& siralama() const { return m_siralama; }

    void alanEkle(const QString& alan) { m_alanlar.append(alan); }
    const QStringList& alanlar() const { return m_alanlar; }

    // Appended in call order after the box conditions (fKisit).
    void kisitEkle(const RehberKisit& kisit);
    const QList<RehberKisit>& kisitlar() const { return m_kisitlar; }

    // `metinler` holds one text per field, in field order; missing texts count as empty.
    RehberSorgusu olustur(const QStringList& metinler) const;

private:
    QString m_kaynak;
    QString m_siralama;
    QStringList m_alanlar;
    QList<RehberKisit> m_kisitlar;
};

}  // namespace ui
