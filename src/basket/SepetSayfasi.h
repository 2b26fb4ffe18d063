#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "basket/SepetIslemleri.h"
#include "basket/SiparisGonderme.h"
#include "db/Database.h"
#include "ui/core/KolonDuzenleri.h"
#include "ui/core/StokStilleri.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ui {
class TGrid;
}

namespace basket {

// What the basket page hands to other parts of the program; an empty hook does nothing.
struct SepetKancalari {
    std::function<void(const QString& stokKodu, const QString& gonderimYeri)> SiparisEkle;
    std::function<void(const QString& muadilKod)> muadilPenceresi;
    std::function<void(const QString& stokKodu, const QString& stokAdi)> resimGoster;
    // Another customer was picked on the side panel.
    std::function<void(const QString& cariKodu)> musteriSec;
    // "Sipariş Gönder" was pressed; a held "Onay" tick is already written and the basket read
    // again.
    std::function<void()> siparisGonder;
    // The hint of a hovered cell by its field (the stock states as the search grid words them);
    // empty: no hints. `satir` reads a field of the hovered row.
    std::function<QString(const QString& alan, const std::function<QVariant(const QString&)>& satir)> stokIpucu;
};

// The basket page "Sepet": the scope choice rdoSepet, "Tümünü Seç", "Tüm Sepeti Sil", the grid
// grdSepetView with its footer, the totals "Alt Toplamlar", and for representatives the customer
// side panel.
class SepetSayfasi final : public QWidget {
    Q_OBJECT
public:
    SepetSayfasi(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                 const app::TProperties& properties, app::Prompter& prompter, QWidget* parent = nullptr);
    ~SepetSayfasi() override;

    SepetKancalari& kancalar() { return m_kancalar; }
    ui::TGrid* grid() const { return m_grid; }
    QCheckBox* chkSepetOnay() const { return m_tumunuSec; }
    QPushButton* btnSepetSil() const { return m_sil; }
    QRadioButton* kullaniciSepeti() const { return m_kullanici; }
    QRadioButton* tumSepet() const { return m_tum; }
    QLineEdit* toplamAlani(const char* ad) const;  // "numBrutTutar", ..., "numSatirIskTutar"
    QWidget* yanPanel() const { return m_yanPanel; }
    QLineEdit* edtSepetCari() const { return m_cariAra; }
    QListWidget* cariKartlari() const { return m_kartlar; }

    // ---- Sending: the note, the shipping place and the button
    QLineEdit* edtNot() const { return m_not; }
    QWidget* rdoSevkiyatYeri() const { return m_sevkiyatYeri; }
    QPushButton* btnSiparisGonder() const { return m_gonder; }
    // Fills the shipping-place choice and selects its first entry; none leaves it empty.
    void SevkiyatYeriDoldur(const QList<SevkiyatYeri>& yerler);
    void setSevkiyatYeriVisible(bool gorunur);
    std::optional<SevkiyatYeri> seciliSevkiyatYeri() const;
    void setSevkiyatYeri(int sira);
    // "Genel Toplam" of the basket on the screen.
    db::Tutar genelToplam() const { return m_toplamlar.genelToplam; }

    bool tumu() const;
    SepetKimligi kimlik() const;
    bool acik() const;

    // actSepetOpen: the basket of the current customer in the chosen scope, on the remembered line.
    void actSepetOpen();
    // Writes a pending "Onay" edit and reopens the basket; nothing when none is pending.
    void onayiKaydet();
    // Writes a pending "Onay" edit without reading the basket again. Everything that acts on the
    // stored lines (select all, delete, a new reading, the order sending) runs it first.
    void bekleyenOnayiYaz();
    void tumunuSec(bool onay);
    void actSepetSil();
    void satirEylemi(int satir, const QString& kolon);

    // ---- The customer side panel
    void setYanPanelGorunur(bool gorunur);
    void yanPaneliYukle(CariFiltresi filtre);
    CariFiltresi yanPanelFiltresi() const { return m_filtre; }

    // The basket grid as the column layouts see it (registered under its name, grdSepetView):
    // columns by field; "CEP %" belongs to representatives whatever the layout says.
    ui::KolonDuzeniHedefi& kolonDuzeni() const { return *m_kolonDuzeni; }

    // The row colours of the settings (campaign and RENK1..3).
    void setSatirRenkleri(const ui::SatirRenkleri& renkler) { m_renkler = renkler; }

private:
    void toplamlariGoster(const SepetToplamlari& t);
    void kartSecildi(int sira);
    void stilHatasi(const QString& metin);
    // Widens the columns whose footer text would not fit them.
    void ozetleriSigdir();

    std::function<db::Database*()> m_db;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    app::Prompter& m_prompter;
    SepetKancalari m_kancalar;
    ui::SatirRenkleri m_renkler;
    ui::KolonDuzeniHedefi* m_kolonDuzeni = nullptr;  // a child of the grid

    QRadioButton* m_kullanici = nullptr;
    QRadioButton* m_tum = nullptr;
    QButtonGroup* m_kapsam = nullptr;
    QCheckBox* m_tumunuSec = nullptr;
    QPushButton* m_sil = nullptr;
    ui::TGrid* m_grid = nullptr;
    QWidget* m_yanPanel = nullptr;
    QLineEdit* m_cariAra = nullptr;
    QPushButton* m_araDugmesi = nullptr;
    QListWidget* m_kartlar = nullptr;
    QLineEdit* m_not = nullptr;
    QWidget* m_sevkiyatYeri = nullptr;
    QButtonGroup* m_sevkiyatDugmeleri = nullptr;
    QList<SevkiyatYeri> m_yerler;
    QPushButton* m_gonder = nullptr;
    SepetToplamlari m_toplamlar;
    CariFiltresi m_filtre = CariFiltresi::Tumu;

    struct BekleyenOnay {
        qint64 inckeyno;
        bool onay;
    };
    std::optional<BekleyenOnay> m_bekleyen;
    bool m_stilHatasiBildirildi = false;
};

// The basket grid's columns with their captions and formats; "CEP %" only for representatives.
QList<ui::GridKolonu> sepetKolonlari(bool plasiyer);

}  // namespace basket
