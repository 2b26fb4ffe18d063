#pragma once

#include "basket/SiparisEkleIslemi.h"

#include <QDialog>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ui {
class TImageComboBox;
}

namespace basket {

class SayiKutusu;

// "Sipariş Ekle": the modal dialog that puts one product into the basket or changes the
// quantity of its basket line. Borderless with a thin edge, dragged by its outer panel, centred
// on the main window. The rules are SiparisEkleFormu's; the dialog shows and collects.
class TfrmSiparisEkle final : public QDialog {
    Q_OBJECT
public:
    // Opens the picture window of a product (code, name).
    using ResimGoster = std::function<void(const QString&, const QString&)>;

    // Prepares the form (SepetKotrol may announce an existing line first) and fills the dialog.
    explicit TfrmSiparisEkle(SiparisEkleFormu& form, QWidget* parent = nullptr);

    void setResimGoster(ResimGoster resimGoster) { m_resimGoster = std::move(resimGoster); }

    // The entry's dialog hook: the dialog over `anaPencere`, shown modally; true when it wrote.
    static SiparisEkleIslemi::DiyalogAcici acici(QWidget* anaPencere, ResimGoster resimGoster = {});

    // Confirm runs the checks and writes; the dialog closes only when the line is written.
    // A database error propagates to the program's error handler and the dialog stays open.
    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kur();
    void uygula(const SiparisEkleHazirligi& h);
    void iskontoBirakildi();
    void fiyatBirakildi();

    SiparisEkleFormu& m_form;
    ResimGoster m_resimGoster;
    QPoint m_surukleme;
    bool m_surukleniyor = false;

    QFrame* m_pnlAna = nullptr;
    QLabel* m_lblSepet = nullptr;
    QLabel* m_lblStok = nullptr;
    QLineEdit* m_edtStokKodu = nullptr;
    QPlainTextEdit* m_edtStokAdi = nullptr;
    QLabel* m_lblListeFiyat = nullptr;
    SayiKutusu* m_numListeFiat = nullptr;
    QLabel* m_lblNetFiyat = nullptr;
    SayiKutusu* m_numNetFiat = nullptr;
    QLabel* m_lblKDVliNetFiyat = nullptr;
    SayiKutusu* m_numKDVliNetFiyat = nullptr;
    QGroupBox* m_pnlDepo[3] = {};
    ui::TImageComboBox* m_cmbDurum[3] = {};
    QGroupBox* m_pnlFabrika = nullptr;
    ui::TImageComboBox* m_cmbDurumFabrika = nullptr;
    SayiKutusu* m_numMinSiparis = nullptr;
    QFrame* m_pnlKoli = nullptr;
    SayiKutusu* m_numKoli = nullptr;
    QLabel* m_lblPuan = nullptr;
    SayiKutusu* m_numPuan = nullptr;
    QLabel* m_lblPuanDegeri = nullptr;
    SayiKutusu* m_numPuanDegeri = nullptr;
    QFrame* m_pnlResim = nullptr;
    QToolButton* m_imgResim = nullptr;
    SayiKutusu* m_numMiktar = nullptr;
    QLabel* m_lblCep = nullptr;
    SayiKutusu* m_numCepIsk = nullptr;
    QLabel* m_lblFiyat = nullptr;
    SayiKutusu* m_numFiyat = nullptr;
    QLabel* m_lblOzelFiyat = nullptr;
    SayiKutusu* m_numOzelFiyat = nullptr;
    QLabel* m_lblNOT = nullptr;
    QLineEdit* m_edtNot = nullptr;
    QPushButton* m_btnSepeteEkle = nullptr;
    QPushButton* m_btnIptal = nullptr;
};

}  // namespace basket
