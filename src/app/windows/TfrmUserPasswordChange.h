#pragma once

#include "app/SifreDegistirme.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace app {

class EnterIleIlerle;

// "Şifre Değiştirme": old, new and repeated password. Opened right after a login with the
// initial password (`Zorunlu`: no way out but a new password) and from the main window.
class TfrmUserPasswordChange final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGenislik = 340;
    static constexpr int kYukseklik = 142;

    TfrmUserPasswordChange(db::Database& database, const TProgramUser& user, Prompter& prompter,
                           QWidget* parent = nullptr);
    ~TfrmUserPasswordChange() override;

    void setZorunlu(bool zorunlu) { m_islem.Zorunlu = zorunlu; }
    bool zorunlu() const { return m_islem.Zorunlu; }

    // Database errors of "Tamam" go here (the application error handler); the window stays open.
    void setHataIsleyici(std::function<void(const std::exception&)> isleyici) {
        m_hataIsleyici = std::move(isleyici);
    }

    QLineEdit* edtEskiSifre() const { return m_edtEski; }
    QLineEdit* edtYeniSifre() const { return m_edtYeni; }
    QLineEdit* edtSifreTekrar() const { return m_edtTekrar; }
    QPushButton* btnTamam() const { return m_btnTamam; }
    QPushButton* btnIptal() const { return m_btnIptal; }

    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void tamam();

    SifreDegistirme m_islem;
    std::function<void(const std::exception&)> m_hataIsleyici;
    bool m_kaydedildi = false;
    QLineEdit* m_edtEski;
    QLineEdit* m_edtYeni;
    QLineEdit* m_edtTekrar;
    QPushButton* m_btnTamam;
    QPushButton* m_btnIptal;
};

}  // namespace app
