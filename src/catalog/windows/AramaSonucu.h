#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/Yetkiler.h"
#include "catalog/AramaIslemi.h"
#include "catalog/KolonDuzeni.h"
#include "catalog/StokIpuclari.h"
#include "db/Database.h"
#include "ui/core/KolonDuzenleri.h"

#include <QHash>
#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;

namespace ui {
class KolonDuzenleri;
class TGrid;
}

namespace catalog {

class UrunBilgiPaneli;

// What the result grid hands to the windows of other parts of the program. Every hook may be
// empty: the grid then does nothing for that request.
struct AramaKancalari {
    // The add-to-basket dialog for a product, with its origin ("liste").
    std::function<void(const QString& stokKodu, const QString& gonderimYeri)> SiparisEkle;
    std::function<void(const QString& stokKodu, const QString& stokAdi)> resimGoster;
    // The equivalents window for an equivalence group (when MuadilUygulama is set).
    std::function<void(const QString& muadilKod)> muadilPenceresi;
    std::function<void(const QString& stokKodu)> tamamlayiciPenceresi;
    std::function<void(const QString& stokKodu)> takipListesineEkle;
    std::function<void(const QString& stokKodu)> cariBazdaStokHareket;
    std::function<void(const QString& stokKodu)> stokHareket;
    std::function<void(const QString& stokKodu)> stokSiparisBakiyeleri;
    std::function<void(const QString& stokKodu)> cariSiparisBakiyeleri;
};

// The "Stok Listesi" tab under the legend: the result grid grdAramaView with its hints, styles,
// context menu and row routing, and the "Ürün Bilgileri (F12)" panel under it. It also applies
// the column layout to the search grid and to the panel's discount boxes.
class AramaSonucu final : public QWidget, public KolonEkrani {
    Q_OBJECT
public:
    AramaSonucu(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                const app::TProperties& properties, QWidget* parent = nullptr);
    ~AramaSonucu() override;

    ui::TGrid* grid() const { return m_grid; }
    UrunBilgiPaneli* urunBilgileri() const { return m_panel; }
    AramaKancalari& kancalar() { return m_kancalar; }
    StokIpuclari& ipuclari() { return *m_ipuclari; }
    // Context-menu actions by object name ("actAlanAyarlari", "actStokKoduKopyala", ...).
    QAction* eylem(const QString& ad) const { return m_eylemler.value(ad); }

    // The result of a search: the row-change refresh of the panel is held back while the rows
    // are handed over, and the panel is refreshed once afterwards.
    void sonucuAc(db::ResultSet sonuc);
    void kapat();

    // F12: shows or hides the panel (a hidden panel is not refreshed).
    void urunBilgileriniDegistir();
    bool urunBilgileriAcik() const;

    // The picture column's binding and width for a view mode.
    void gorunumUygula(const GorunumAyari& ayar);
    void setSatirRenkleri(const SatirRenkleri& renkler) { m_renkler = renkler; }
    void setMuadilKodlari(bool muadilVarYok);
    // The workstation's permissions: the picture, equivalents and stock-quantity columns the user
    // may not see stay hidden whatever the column layout says, and so does the equivalents item.
    void setYetkiler(const KatalogYetkileri& yetkiler);

    // The equivalents search of the MUADİL column and the "Alan Ayarları" dialog, run by the page.
    std::function<void(const QString& muadilKod)> muadilAra;
    std::function<void()> alanAyarlari;
    // The main window's column layouts: the result grid registers there, and the layout's
    // columns of every grid go there (the basket's and the order balances' reach their owners
    // through it). Without it the layout reaches the result grid alone.
    void setKolonDuzenleri(ui::KolonDuzenleri& duzenler);

    // ---- KolonEkrani
    void setKolonGorunur(const QString& grid, const QString& alan, bool gorunur) override;
    void setKolonBasligi(const QString& grid, const QString& alan, const QString& baslik) override;
    void setIskontoKutusuGorunur(IskontoKutusu tur, int sira, bool gorunur) override;
    void setIskontoEtiketi(IskontoKutusu tur, int sira, const QString& metin) override;
    void setIskontoPanelleriGorunur(IskontoKutusu tur, bool gorunur) override;
    void setPuanSekmesiGorunur(bool gorunur) override;

    // The double-click routing by column; Enter always adds to the basket.
    void satirEylemi(int satir, const QString& kolon);
    void sepeteEkle();

Q_SIGNALS:
    // The grid took or lost the keyboard focus (the Bul button is not default meanwhile).
    void gridOdakDegisti(bool odakta);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QAction* menuEylemi(const QString& ad, const QString& metin, const QKeySequence& kisayol, bool gorunur);
    void menuyuKur();
    void paneliYenile();
    QString odakKod() const;

    std::function<db::Database*()> m_db;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    std::unique_ptr<StokIpuclari> m_ipuclari;
    AramaKancalari m_kancalar;
    SatirRenkleri m_renkler;
    ui::KolonDuzenleri* m_duzenler = nullptr;
    ui::KolonDuzeniHedefi* m_gridHedefi = nullptr;  // a child of the grid
    ui::TGrid* m_grid = nullptr;
    UrunBilgiPaneli* m_panel = nullptr;
    QHash<QString, QAction*> m_eylemler;
    bool m_veriYukleniyor = false;
    QStringList m_yasakAlanlar;  // kept hidden by the permission row
};

}  // namespace catalog
