#pragma once

#include "app/Prompter.h"
#include "db/Database.h"

#include <QDialog>

class QLineEdit;

namespace orders {

// "Sipariş Kilitle" / "Sipariş Kilit Aç": locks an order with a password and a reason, or
// unlocks it with that password.
class TfrmSiparisKilit final : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisKilit(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& kilitli,
                     const QString& kilitAciklama, const QString& kullanici, QWidget* parent = nullptr);

    void done(int sonuc) override;

private:
    db::Database& m_db;
    app::Prompter& m_prompter;
    int m_siparisNo;
    bool m_kilitli;
    QString m_kullanici;
    QLineEdit* m_sifre;
    QLineEdit* m_sebep;
};

}  // namespace orders
