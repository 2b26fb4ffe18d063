/*
 * Two modal windows show open order lines in a grid: one lists every customer's lines for a
 * product, the other lists one customer's lines. The shared kur helper builds both. It names and
 * sizes the window, adds the grid with its columns and adds an OK button. Each window's ac then
 * fills the grid with a single query, which needs the grid that construction made.
 */
#include "TfrmMusteriSiparis.h"

#include "orders/takip/SiparisTakibi.h"
#include "orders/takip/TakipSorgulari.h"
#include "ui/grid/TGrid.h"
#include "ui/tools/AracPenceresi.h"

#include <QVBoxLayout>

namespace orders::takip {

namespace {

using ui::Gosterim;
using ui::kolonTanimi;

// Returns the grid that the window owns as its parent. The constructors keep it in m_grid from the
// initializer list, so the grid exists before any ac call.
ui::TGrid* kur(QDialog& pencere, const char* ad, const QString& baslik, QList<ui::GridKolonu> kolonlar) {
    pencere.setObjectName(QLatin1String(ad));
    pencere.setWindowTitle(baslik);
    pencere.resize(900, 440);
    auto* grid = new ui::TGrid(&pencere);
    grid->setObjectName(QStringLiteral("grdMusteriSiparis"));
    grid->setKolonlar(std::move(kolonlar));
    grid->setBaslikYuksekligi(40);
    auto* duzen = new QVBoxLayout(&pencere);
    duzen->addWidget(grid, 1);
    ui::tamamDugmesiEkle(pencere, *duzen, false);
    return grid;
}

}  // namespace

TfrmMusteriSiparis::TfrmMusteriSiparis(QWidget* parent)
    : QDialog(parent),
      m_grid(kur(*this, "frmMusteriSiparis", QStringLiteral("Müşteri Sipariş Bakiyeleri"),
                 {kolonTanimi("STHAR_TARIH", "Tarih", 85, Gosterim::Tarih), kolonTanimi("FISNO", "Fiş No", 130),
                  kolonTanimi("STOK_KODU", "Stok Kodu", 120), kolonTanimi("CARI_ISIM", "Cari İsim", 220),
                  kolonTanimi("STHAR_GCMIK", "Sipariş Miktarı", 80, Gosterim::Tamsayi),
                  kolonTanimi("TESLIMMIK", "Teslim Miktarı", 80, Gosterim::Tamsayi),
                  kolonTanimi("KALANMIK", "Kalan Miktar", 80, Gosterim::Tamsayi)})) {}

void TfrmMusteriSiparis::ac(db::Database& db, const QString& stokKodu) {
    // SUBEKODU is bound as 0, so only the lines of branch 0 are read, whatever branch the user
    // works in.
    m_grid->setVeri(db.query(sorgu::stokMusteriSiparis(),
                             {{QStringLiteral("STOKKODU"), stokKodu}, {QStringLiteral("SUBEKODU"), 0}}));
}

TfrmMusteriSiparisCari::TfrmMusteriSiparisCari(QWidget* parent)
    : QDialog(parent),
      m_grid(kur(*this, "frmMusteriSiparisCari", QStringLiteral("Müşteri bazında sipariş bakiyeleri"),
                 {kolonTanimi("sthar_tarih", "Tarihi", 85, Gosterim::Tarih),
                  kolonTanimi("STOK_KODU", "Stok Kodu", 120), kolonTanimi("STOK_ADI", "Stok Adı", 220),
                  kolonTanimi("STHAR_GCMIK", "Sipariş Miktarı", 80, Gosterim::Tamsayi),
                  kolonTanimi("TESLIMMIK", "Gönderilen Miktar", 80, Gosterim::Tamsayi),
                  kolonTanimi("KALANMIK", "Kalan Miktar", 80, Gosterim::Tamsayi)})) {}

void TfrmMusteriSiparisCari::ac(db::Database& db, const QString& cariKodu) {
    // The fixed outer bounds let siparisBakiyeleri return the customer's lines regardless of their
    // date.
    m_grid->setVeri(siparisBakiyeleri(db, cariKodu, QDate(1900, 1, 1), QDate(2050, 12, 31)));
}

}  // namespace orders::takip
