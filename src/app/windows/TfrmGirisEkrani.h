#pragma once

#include "app/GirisHafizasi.h"
#include "app/GirisIslemi.h"
#include "app/Installation.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/windows/TfrmPreloader.h"
#include "app/windows/TfrmTransfer.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class TfrmPreloader;

// The login window. Every close request ("Giriş", "Vazgeç", Esc, the close box) runs the close
// algorithm of GirisIslemi; the main window reads GirisDurumu afterwards.
class TfrmGirisEkrani final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGenislik = 370;
    static constexpr int kYukseklik = 463;
    static constexpr int kLogoYuksekligi = 170;

    // Reads the installation identity into `user` (terminal, registered code) at once.
    // `anaPencere` is only what the window is centred on: the login window keeps its own
    // task-bar button, so it has no parent.
    TfrmGirisEkrani(TProperties& properties, TProgramUser& user, const KurulumKimligi& kimlik,
                    Prompter& prompter, GirisDurumu& durum, GirisIslemi::GirisTesti girisTesti,
                    QWidget* anaPencere = nullptr);
    ~TfrmGirisEkrani() override;

    // ---- Hooks; set before showing
    void setMesgulPenceresi(TfrmPreloader* pencere) { m_mesgul = pencere; }
    // The credential store for the remembered password; null: none (kept enciphered in the file).
    void setSifreKasasi(SifreKasasi* kasa);
    void setMusteriYukle(std::function<void(const QString&)> yukle) {
        m_islem.musteriYukle = std::move(yukle);
    }
    void setGuncelleme(std::function<bool()> yeniSurumVar, std::function<void()> sihirbaz);
    void setPortKontrol(TfrmTransfer::PortKontrolu kontrol) { m_portKontrol = std::move(kontrol); }
    void setResimBeklemesi(int ms) { m_resimBeklemesi = ms; }

    int girisSekli() const { return m_girisSekli; }

    QLabel* ImageLogo() const { return m_imageLogo; }
    QLabel* lblVersiyon() const { return m_lblVersiyon; }
    QLineEdit* edtKullaniciKodu() const { return m_edtKullaniciKodu; }
    QLineEdit* edtKullaniciSifre() const { return m_edtKullaniciSifre; }
    QCheckBox* chkLocal() const { return m_chkLocal; }
    QCheckBox* chkSifre() const { return m_chkSifre; }
    QLabel* lblTerminal() const { return m_lblTerminal; }
    QLabel* lblPortKontrol() const { return m_lblPortKontrol; }
    QLabel* LinkLabel() const { return m_linkLabel; }
    QPushButton* btnEvet() const { return m_btnEvet; }
    QPushButton* btnHayir() const { return m_btnHayir; }

    void done(int sonuc) override;

    // The links' actions, also reachable without a click.
    void portKontrolAc();
    void yardimAc();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ilkGosterim();
    GirisBilgileri bilgiler() const;

    TProperties& m_properties;
    TProgramUser& m_user;
    int m_girisSekli;
    QPointer<QWidget> m_anaPencere;
    std::unique_ptr<SifreKasasi> m_sistemKasasi;
    GirisHafizasi m_hafiza;
    GirisIslemi m_islem;
    QPointer<TfrmPreloader> m_mesgul;
    TfrmTransfer::PortKontrolu m_portKontrol;
    int m_resimBeklemesi;
    bool m_gosterildi = false;

    QLabel* m_imageLogo;
    QLabel* m_lblVersiyon;
    QLineEdit* m_edtKullaniciKodu;
    QLineEdit* m_edtKullaniciSifre;
    QCheckBox* m_chkLocal;
    QCheckBox* m_chkSifre;
    QLabel* m_lblTerminal;
    QLabel* m_lblPortKontrol;
    QLabel* m_linkLabel;
    QPushButton* m_btnEvet;
    QPushButton* m_btnHayir;
};

}  // namespace app
