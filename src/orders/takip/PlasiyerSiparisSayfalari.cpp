/*
 * Builds the representative's two tabs: the open ERP order lines of his customers and the waybills
 * waiting for an invoice. Both use sayfaKur for the same layout, a refresh button row above the
 * grid with a 40-pixel header. Both query with plasiyerParametresi, so a login without a
 * representative code sends NULL. The waybill tab trims its columns to the fields the procedure
 * returns. On a row action it passes the focused row's fields to the callback given at
 * construction.
 */
#include "PlasiyerSiparisSayfalari.h"

#include "orders/takip/TakipSorgulari.h"
#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders::takip {

namespace {

using ui::Gosterim;
using ui::kolonTanimi;

QWidget* sayfaKur(QWidget* sayfa, ui::TGrid* grid, QPushButton* yenile) {
    // Without auto-default, the refresh button is not made a dialog's default button when it takes
    // focus.
    yenile->setAutoDefault(false);
    grid->setBaslikYuksekligi(40);
    auto* ust = new QHBoxLayout;
    ust->addWidget(yenile);
    ust->addStretch(1);
    auto* duzen = new QVBoxLayout(sayfa);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(ust);
    duzen->addWidget(grid, 1);
    // Returns the page it was given, now laid out.
    return sayfa;
}

// The full waybill column set. yenile keeps only the subset the procedure returns, in this order.
QList<ui::GridKolonu> irsaliyeKolonlari() {
    return {kolonTanimi("TARIH", "Tarih", 100, Gosterim::Tarih),
            kolonTanimi("FATIRS_NO", "Belge No", 130),
            kolonTanimi("ACIK4", "Sevk Tipi", 200),
            kolonTanimi("CARI_KODU", "Cari Kod", 140),
            kolonTanimi("CARI_ISIM", "Cari İsim", 300),
            kolonTanimi("ACIKLAMA", "Sevk No", 60),
            kolonTanimi("KALEMADEDI", "Kalem Adedi", 70, Gosterim::Tamsayi),
            kolonTanimi("GENELTOPLAM", "Genel toplam", 150, Gosterim::Tutar)};
}

}  // namespace

QVariant plasiyerParametresi(const app::TProgramUser& user) {
    // An empty representative code becomes a null QVariant, not an empty string.
    return user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(user.CariPlasiyerKodu);
}

// ---- MusteriSiparisBakiyeleriSekmesi

MusteriSiparisBakiyeleriSekmesi::MusteriSiparisBakiyeleriSekmesi(TakipBaglami baglam, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("MusteriSiparisBakiyeleri"));
    auto* yenileDugmesi = new QPushButton(QStringLiteral("Yenile"), this);
    yenileDugmesi->setObjectName(QStringLiteral("btnMusteriSiparisBakiyeYenile"));
    connect(yenileDugmesi, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { yenile(); }); });
    m_grid->setObjectName(QStringLiteral("grdMusteriSiparisBakiye"));
    m_grid->setKolonlar(
        {kolonTanimi("PLASIYER_KODU", "Plasiyer Kodu", 80), kolonTanimi("CARI_ISIM", "Cari İsim", 220),
         kolonTanimi("IL", "İl", 80), kolonTanimi("ILCE", "İlçe", 90),
         kolonTanimi("fisno", "Siparis No", 130), kolonTanimi("STHAR_TARIH", "Tarih", 85, Gosterim::Tarih),
         kolonTanimi("STOK_KODU", "Stok Kodu", 110), kolonTanimi("STOK_ADI", "Stok Adı", 200),
         kolonTanimi("URETICI_KODU", "Üretici Kodu", 100), kolonTanimi("MARKA", "Marka", 80),
         kolonTanimi("STOK_BAKIYE", "Stok Bakiye", 70, Gosterim::Tamsayi),
         kolonTanimi("STHAR_GCMIK", "Sipariş Miktarı", 75, Gosterim::Tamsayi),
         kolonTanimi("TESLIMMIK", "Sevk Edilen", 75, Gosterim::Tamsayi),
         kolonTanimi("KALANMIK", "Kalan Miktar", 75, Gosterim::Tamsayi, ui::bicim::kTamsayi),
         kolonTanimi("KALANTUTAR", "Kalan Tutar", 95, Gosterim::Tutar, ui::bicim::kPara)});
    // The balance grid offers Excel export, which stays hidden unless it is enabled here.
    m_grid->excelAktarEylemi()->setVisible(true);
    sayfaKur(this, m_grid, yenileDugmesi);
}

void MusteriSiparisBakiyeleriSekmesi::yenile() {
    if (!m_baglam.okunabilir())
        return;
    // SUBEKODU is always sent as NULL.
    m_grid->setVeri(m_baglam.db()->query(sorgu::plasiyerSiparisBakiye(),
                                         {{QStringLiteral("PLASIYERKODU"), plasiyerParametresi(m_baglam.user)},
                                          {QStringLiteral("SUBEKODU"), QVariant()}}));
}

// ---- BekleyenIrsaliyelerSekmesi

BekleyenIrsaliyelerSekmesi::BekleyenIrsaliyelerSekmesi(TakipBaglami baglam, FaturaDetay faturaDetay, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)), m_faturaDetay(std::move(faturaDetay)),
      m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("BekleyenIrsaliyeler"));
    auto* yenileDugmesi = new QPushButton(QStringLiteral("Yenile"), this);
    yenileDugmesi->setObjectName(QStringLiteral("btnBekleyenIrsaliyeYenile"));
    connect(yenileDugmesi, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { yenile(); }); });
    m_grid->setObjectName(QStringLiteral("grdBekleyenIrsaliye"));
    m_grid->setKolonlar(irsaliyeKolonlari());
    const QString& bicim = ui::bicim::kOzet;
    // Two footer summaries: the sum of GENELTOPLAM and a count of rows taken on TARIH.
    m_grid->addOzet({QStringLiteral("GENELTOPLAM"), QStringLiteral("Toplam"), ui::OzetTuru::Toplam, bicim});
    m_grid->addOzet({QStringLiteral("TARIH"), QStringLiteral("Adet"), ui::OzetTuru::Adet, bicim});
    // The lambda ignores the row and column of the action, so any row action opens the detail of
    // the focused row.
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this] { m_baglam.yakala([this] { faturaDetayAc(); }); });
    sayfaKur(this, m_grid, yenileDugmesi);
}

// When the context cannot read, the grid keeps its rows and columns.
void BekleyenIrsaliyelerSekmesi::yenile() {
    if (!m_baglam.okunabilir())
        return;
    db::ResultSet veri = m_baglam.db()->query(sorgu::plasiyerIrsaliye(),
                                              {{QStringLiteral("PLASIYERKODU"), plasiyerParametresi(m_baglam.user)}});
    QList<ui::GridKolonu> kolonlar;
    QStringList alanlar, simdiki;
    // Keeps each known column whose field the result has. For example, a result without ACIK4
    // leaves seven of the eight columns.
    for (const ui::GridKolonu& kolon : irsaliyeKolonlari())
        if (veri.hasColumn(kolon.alan)) {
            kolonlar.append(kolon);
            alanlar << kolon.alan;
        }
    for (const ui::GridKolonu& kolon : m_grid->kolonlar())
        simdiki << kolon.alan;
    // Columns are reset only when the field list differs from the current one, so repeated
    // refreshes with the same fields keep the grid's columns untouched.
    if (alanlar != simdiki)
        m_grid->setKolonlar(kolonlar);
    m_grid->setVeri(std::move(veri));
}

void BekleyenIrsaliyelerSekmesi::faturaDetayAc() {
    const int satir = m_grid->odakSatir();
    // Nothing happens without a callback or without a focused row.
    if (!m_faturaDetay || satir < 0)
        return;
    const auto metin = [this, satir](const char* alan) { return m_grid->deger(satir, QLatin1String(alan)).toString(); };
    const QDate tarih = db::variantToDateTime(m_grid->deger(satir, QStringLiteral("TARIH"))).date();
    // The date goes out as ISO "yyyy-MM-dd", as the callback type promises.
    m_faturaDetay(metin("FATIRS_NO"), metin("CARI_KODU"), tarih.toString(Qt::ISODate), metin("CARI_ISIM"));
}

}  // namespace orders::takip
