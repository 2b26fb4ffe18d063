#pragma once

#include "app/Prompter.h"
#include "orders/SiparisDetayi.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>

#include <array>

namespace orders {

// What the line dialog shows of an order line.
struct SiparisSatiri {
    qint64 incKeyNo = 0;
    QString stokKodu, stokAdi;
    double brutFiyat = 0, stokBakiye = 0, koliAdedi = 0;
    double miktar = 0;
    std::array<double, 6> iskonto{};
};

// A number box that shows whole numbers but gives back the value it was filled with while the
// user has not changed it, so an untouched 12.5 stays 12.5.
class TamSayiKutusu final : public QLineEdit {
    Q_OBJECT
public:
    explicit TamSayiKutusu(const QString& ad, QWidget* parent = nullptr);
    void setDeger(double deger);
    // The value; false when the typed text is no number.
    bool deger(double* sonuc) const;

private:
    double m_deger = 0;
};

// "Stok Güncelleme": the quantity and six discounts of one order line.
class TfrmSepetStokGuncel final : public QDialog {
    Q_OBJECT
public:
    TfrmSepetStokGuncel(const SiparisSatiri& satir, bool iskontoKilitli, app::Prompter& prompter,
                        QWidget* parent = nullptr);

    qint64 fIncKeyNo() const { return m_satir.incKeyNo; }
    // The line's new values, after "Güncelle".
    SatirDegisikligi degisiklik() const { return m_degisiklik; }

    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    bool oku();

    SiparisSatiri m_satir;
    app::Prompter& m_prompter;
    TamSayiKutusu* m_miktar = nullptr;
    std::array<TamSayiKutusu*, 6> m_iskonto{};
    SatirDegisikligi m_degisiklik;
};

}  // namespace orders
