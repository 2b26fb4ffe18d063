#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "db/Database.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace finance::ekstre {

// "Şifrenizi giriniz..": the account password that guards a customer's statement. "Tamam"
// closes it with OK only for the password stored for this workstation's terminal; a wrong or
// missing one is told and the window stays open. Closing it otherwise refuses.
class TfrmNetsisSifre final : public QDialog {
    Q_OBJECT
public:
    TfrmNetsisSifre(db::Database& db, const app::TProgramUser& user, app::Prompter& prompter,
                    QWidget* anaPencere = nullptr);

    QLineEdit* edtKullaniciAdi() const { return m_kullanici; }
    QLineEdit* edtSifre() const { return m_sifre; }
    QPushButton* btnTamam() const { return m_tamam; }

private:
    void tamam();

    db::Database& m_db;
    const app::TProgramUser& m_user;
    app::Prompter& m_prompter;
    QLineEdit* m_kullanici = nullptr;
    QLineEdit* m_sifre = nullptr;
    QPushButton* m_tamam = nullptr;
};

// IslemSorgu: asks for the account password; true only when it was given.
bool IslemSorgu(db::Database& db, const app::TProgramUser& user, app::Prompter& prompter,
                QWidget* anaPencere);

}  // namespace finance::ekstre
