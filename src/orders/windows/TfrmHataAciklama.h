#pragma once

#include <QDialog>

namespace db {
class Database;
}

namespace orders {

// Shows why an order could not be transferred to the ERP (`HATAACK`) and lets the user put it
// back in the queue of orders waiting for approval.
class TfrmHataAciklama final : public QDialog {
    Q_OBJECT
public:
    TfrmHataAciklama(db::Database& dbSirket, int siparisNo, const QString& hataAck,
                     QWidget* parent = nullptr);

private:
    void tekrarDene();

    db::Database& m_db;
    int m_siparisNo;
};

}  // namespace orders
