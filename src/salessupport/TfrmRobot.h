#pragma once

#include "salessupport/RobotKelimeKayitlari.h"
#include "ui/TBaseForm.h"
#include "ui/TBaseRehberForm.h"

class QLineEdit;

namespace ui {
class TGrid;
}  // namespace ui

namespace destek {

using ui::HataIsleyici;
using ui::TBaseForm;
using ui::TGrid;

// "Robot Kelime Kayıtları": the correct words of the product search and their wrong spellings.
class TfrmRobot final : public TBaseForm {
    Q_OBJECT
public:
    TfrmRobot(db::Database& database, app::Prompter& prompter, HataIsleyici hataIsleyici,
              QWidget* parent = nullptr);
    ~TfrmRobot() override;

    RobotKelimeKayitlari& kayitlar() { return m_kayitlar; }
    QLineEdit* edtDogruKelime() const { return m_edtDogru; }
    QLineEdit* edtYanlisKelime() const { return m_edtYanlis; }
    TGrid* grdRobot() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;
    void KayitEkle() override;
    void KayitSil() override;
    void Kaydet() override;
    void Vazgec() override;

private:
    // Runs one step; a database error goes to the error handler and the window stays.
    template <typename F>
    void guvenli(F&& adim);
    void kaydiGoster(bool dogruKelimeDahil);
    void listeyiGoster();
    void sifirlandi();

    RobotKelimeKayitlari m_kayitlar;
    HataIsleyici m_hata;
    QLineEdit* m_edtDogru = nullptr;
    QLineEdit* m_edtYanlis = nullptr;
    TGrid* m_grid = nullptr;
    bool m_acildi = false;
};

}  // namespace destek
