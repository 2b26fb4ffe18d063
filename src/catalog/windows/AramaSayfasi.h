#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "catalog/AramaIslemi.h"
#include "catalog/KolonDuzeni.h"
#include "db/Database.h"

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace app {
class TfrmListeMain;
}

namespace ui {
class TImageComboBox;
}

namespace catalog {

class AramaSonucu;

// The quick-search box: what is typed becomes upper case the Turkish way (i -> İ), and a
// double click selects the whole text.
class HizliAramaKutusu final : public QLineEdit {
    Q_OBJECT
public:
    explicit HizliAramaKutusu(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* olay) override;
};

// The criteria panel pnlSearchNew above the search page's tabs, and the search operations it
// drives (Bul, Temizle, "<", the view toggle, the opportunity button, the supplier list).
class AramaSayfasi final : public QWidget, public AramaEkrani, public KurulumEkrani {
    Q_OBJECT
public:
    AramaSayfasi(app::TfrmListeMain& anaPencere, AramaSonucu& sonuc, std::function<db::Database*()> dbSirket,
                 const app::TProperties& properties, const app::TProgramUser& user, app::Prompter& prompter,
                 QWidget* parent = nullptr);
    ~AramaSayfasi() override;

    // The search logic; made on first use, once the login has opened the connection.
    AramaIslemi& islem();

    void Bul();
    void Temizle();
    void Onceki();
    void GorunumDegistir();
    void FirsatUrunleriniGetir();
    // The supplier list window, then Bul when a supplier is in cmbMarka.
    void TedarikciListesi();
    // The window that the supplier label opens; tests replace it. Returns the chosen supplier.
    std::function<QString(const QStringList& tedarikciler)> tedarikciSecici;
    // The data module's BaglantiKontrol, run before each search unless TezgoHost is set.
    std::function<bool()> baglantiKontrol;
    // Shows (true) or hides (false) the program's busy window around a search.
    std::function<void(bool)> mesgulPenceresi;

    // The three start-up lists (suppliers, vehicle makes, main categories).
    void listeleriYukle();
    // Seconds of active time counted so far (the activity stopwatch ticks once a second).
    // Seconds of active time so far (the session's stopwatch); none when empty.
    std::function<int()> aktifSaniye;
    // Set before the first search: the start-up switch to catalogue view.
    void katalogGorunumuyleBasla() { m_katalogIleBasla = true; }

    QPushButton* btnBul() const { return m_btnBul; }
    QPushButton* btnTemizle() const { return m_btnTemizle; }
    QPushButton* btnOnceki() const { return m_btnOnceki; }
    QPushButton* btnGorunum() const { return m_btnGorunum; }
    QPushButton* btnFirsat() const { return m_btnFirsat; }
    HizliAramaKutusu* edtHizliArama() const { return m_hizli; }
    QComboBox* cmbMarka() const { return m_marka; }
    QComboBox* cmbAracMarka() const { return m_aracMarka; }
    QComboBox* cmbModel() const { return m_model; }
    ui::TImageComboBox* cmbDurum() const { return m_durum; }
    ui::TImageComboBox* cmbAna() const { return m_ana; }
    ui::TImageComboBox* cmbAlt1() const { return m_alt1; }
    ui::TImageComboBox* cmbAlt2() const { return m_alt2; }
    QCheckBox* chkKmp() const { return m_kmp; }
    QCheckBox* chkYeni() const { return m_yeni; }
    QLineEdit* edtMuadil() const { return m_muadil; }
    QLineEdit* edtTamamlayici() const { return m_tamamlayici; }

    // ---- AramaEkrani
    AramaKriterleri kriterler() const override;
    void setBulEnabled(bool enabled) override;
    void bekleyinGoster() override;
    void bekleyinGizle() override;
    bool aramaSayfasiGorunuyor() const override;
    void aramaSayfasiniGoster() override;
    void stokListesiSec() override;
    void sonucuAc(db::ResultSet sonuc) override;
    void sonucuKapat() override;
    void hizliAramayaOdaklan() override;
    void sonucaOdaklan() override;
    QTime aktifSure() const override;
    void kriterleriTemizle() override;
    void setMuadil(const QString& text) override;
    void setGrupKodu(const QString& text) override;
    void aramaGeriYukle(const TArama& arama) override;
    void gorunumUygula(const GorunumAyari& ayar) override;

    // ---- KurulumEkrani
    void setGorunumButonuGorunur(bool gorunur) override;
    void setHizliAramaGenisligi(int genislik) override;
    void setStokHareketMenusuGorunur(bool gorunur) override;
    void setAramaExcelAktarGorunur(bool gorunur) override;
    void setOrjinalKoduGorunur(bool gorunur) override;
    void setGrupKoduGorunur(bool gorunur) override;
    void setLDYedekGorunur(bool gorunur) override;
    void setFirsatButonuGorunur(bool gorunur) override;
    void altKategori2Yukle() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kur();
    void anaKategoriDegisti();
    void aracMarkaDegisti();

    app::TfrmListeMain& m_anaPencere;
    AramaSonucu& m_sonuc;
    std::function<db::Database*()> m_db;
    const app::TProperties& m_properties;
    const app::TProgramUser& m_user;
    app::Prompter& m_prompter;
    std::unique_ptr<AramaIslemi> m_islem;
    db::Database* m_islemDb = nullptr;
    bool m_katalogIleBasla = false;

    QComboBox* m_aracMarka = nullptr;
    QComboBox* m_model = nullptr;
    ui::TImageComboBox* m_durum = nullptr;
    ui::TImageComboBox* m_ana = nullptr;
    ui::TImageComboBox* m_alt1 = nullptr;
    ui::TImageComboBox* m_alt2 = nullptr;
    HizliAramaKutusu* m_hizli = nullptr;
    QComboBox* m_marka = nullptr;
    QLabel* m_tedarikciEtiketi = nullptr;
    QLabel* m_alt2Etiketi = nullptr;
    QLabel* m_orjinalEtiketi = nullptr;
    QLabel* m_grupEtiketi = nullptr;
    QCheckBox* m_kmp = nullptr;
    QCheckBox* m_yeni = nullptr;
    QCheckBox* m_ldYedek = nullptr;
    QLineEdit* m_muadil = nullptr;
    QLineEdit* m_tamamlayici = nullptr;
    QLineEdit* m_orjinalKodu = nullptr;
    QLineEdit* m_grupKodu = nullptr;
    QPushButton* m_btnBul = nullptr;
    QPushButton* m_btnTemizle = nullptr;
    QPushButton* m_btnOnceki = nullptr;
    QPushButton* m_btnGorunum = nullptr;
    QPushButton* m_btnFirsat = nullptr;
};

}  // namespace catalog
