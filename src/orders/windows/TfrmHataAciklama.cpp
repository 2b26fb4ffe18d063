#include "TfrmHataAciklama.h"

#include "db/Database.h"
#include "orders/SiparisSorgulari.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders {

TfrmHataAciklama::TfrmHataAciklama(db::Database& dbSirket, int siparisNo, const QString& hataAck,
                                   QWidget* parent)
    : QDialog(parent), m_db(dbSirket), m_siparisNo(siparisNo) {
    setObjectName(QStringLiteral("frmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    setFixedSize(377, 340);

    auto* aciklama = new QPlainTextEdit(hataAck, this);
    aciklama->setObjectName(QStringLiteral("memHataAck"));
    aciklama->setReadOnly(true);

    auto* tekrar = new QPushButton(QStringLiteral("Tekrar Dene"), this);
    tekrar->setObjectName(QStringLiteral("btnTekrarDene"));
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(tekrar, &QPushButton::clicked, this, &TfrmHataAciklama::tekrarDene);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tekrar);
    dugmeler->addWidget(iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(aciklama, 1);
    duzen->addLayout(dugmeler);
}

void TfrmHataAciklama::tekrarDene() {
    // A database error leaves the window open and goes on to the application's error handler.
    // Only a failed order goes back to waiting: one transferred or in transfer meanwhile stays as
    // it is (the list shows its state when it is read again).
    m_db.execute(QLatin1String(sorgu::kHataliSiparisiBeklet),
                 {db::Param{QStringLiteral("SIPARIS_NO"), m_siparisNo}});
    accept();
}

}  // namespace orders
