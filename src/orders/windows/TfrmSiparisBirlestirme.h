#pragma once

#include "orders/SiparisBirlestirme.h"
#include "ui/RehberSorgu.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class TGrid;
}

namespace orders {

// "Sipariş Birleştirme": open lines of ERP orders picked and shipped on one waybill.
class TfrmSiparisBirlestirme final : public QDialog {
    Q_OBJECT
public:
    // `rehber` opens a lookup of the kind and gives the chosen code (empty: none chosen).
    TfrmSiparisBirlestirme(SiparisBirlestirme::Ortam ortam, std::function<QString(ui::TRehberListType)> rehber,
                           QWidget* parent = nullptr);
    ~TfrmSiparisBirlestirme() override;

    // Before showing: the customer filled in and checked, the check box set, the lines fetched.
    void cariIleAc(const QString& cariKodu, bool bakiyeIslemleri);

    void stoklariGetir();
    void irsaliyeOlustur();

    SiparisBirlestirme& birlestirme() { return m_birlestirme; }
    ui::TGrid* grid() const { return m_grid; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void siparisNoBirakildi();
    bool cariKoduBirakildi();
    void listeyiKapat();
    void secimDegisti();
    void sifirla();

    SiparisBirlestirme m_birlestirme;
    std::function<QString(ui::TRehberListType)> m_rehber;
    QLineEdit* m_siparisNo;
    QLineEdit* m_cariKodu;
    QCheckBox* m_bakiyeIslemleri;
    QComboBox* m_sube;
    ui::TGrid* m_grid;
    QLineEdit* m_seri;
    QLineEdit* m_irsaliyeNo;
    QDateEdit* m_tarih;
    QCheckBox* m_basim;
    QLabel* m_tutar;
};

}  // namespace orders
