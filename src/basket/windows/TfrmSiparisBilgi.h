#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "basket/SiparisGonderme.h"
#include "db/Database.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;

namespace basket {

// "Sipariş Bilgi": the shipping type ("Sevkiyat Şekli") and, under balance tracking, the
// balance choice ("Bakiye Takibi") of one order. The first row of the shipping list means no
// choice; an empty list takes free text.
class TfrmSiparisBilgi final : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisBilgi(db::Database& db, const app::TProgramUser& user, const app::TProperties& properties,
                     app::Prompter& prompter, QWidget* parent = nullptr);

    // Runs ap_CariSepetSevkTipiGetir and fills the list (done on show; callable before for tests).
    void sevkTipleriniYukle();
    // The dialog's result once closed with "Tamam".
    SiparisBilgisi bilgi() const;

    // SiparisBilgiAl: the dialog over `anaPencere`, modal; nothing unless closed with "Tamam".
    static std::optional<SiparisBilgisi> SiparisBilgiAl(db::Database& db, const app::TProgramUser& user,
                                                        const app::TProperties& properties,
                                                        app::Prompter& prompter, QWidget* anaPencere);

    QComboBox* cmbSevkTipi() const { return m_sevkTipi; }
    QComboBox* cmbBakiyeTakibi() const { return m_bakiye; }
    QLineEdit* edtSonSiparis() const { return m_sonSiparis; }
    QPlainTextEdit* memAciklama() const { return m_aciklama; }
    QGroupBox* grpBakiyeTakibi() const { return m_grpBakiye; }
    QPushButton* btnTamam() const { return m_tamam; }

    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void metinDegisti(const QString& metin);

    db::Database& m_db;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    app::Prompter& m_prompter;
    bool m_yuklendi = false;
    QStandardItemModel* m_model = nullptr;
    QComboBox* m_sevkTipi = nullptr;
    QLineEdit* m_sonSiparis = nullptr;
    QPlainTextEdit* m_aciklama = nullptr;
    QGroupBox* m_grpBakiye = nullptr;
    QComboBox* m_bakiye = nullptr;
    QPushButton* m_tamam = nullptr;
};

}  // namespace basket
