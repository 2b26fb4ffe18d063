/*
 * Builds the port-check dialog and runs its two reachability tests through an injected function.
 * For each row the constructor puts an on lamp and an off lamp in the same cell, both hidden, so
 * nothing shows until kontrolEt decides. kontrolEt tests the fixed service port and then the
 * database port, and shows exactly one lamp per row. showEvent queues kontrolEt for the next
 * event-loop pass, and m_kontrolEdildi stops it from running again on later shows or after a
 * direct call.
 */
#include "TfrmTransfer.h"

#include "PencereYardimcilari.h"
#include "Resimler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr int kLambaBoyu = 22;

QLabel* lamba(const QPixmap& p, const QString& ad, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(ad);
    l->setPixmap(p);
    l->setFixedSize(kLambaBoyu, kLambaBoyu);
    // Lamps start hidden, so a row shows neither state until kontrolEt has run.
    l->hide();
    return l;
}

}  // namespace

TfrmTransfer::TfrmTransfer(QString host, int sqlPort, PortKontrolu portKontrol, QWidget* parent)
    : QDialog(parent), m_host(std::move(host)), m_sqlPort(sqlPort), m_portKontrol(std::move(portKontrol)) {
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Port Kontrol"));
    setFixedSize(240, 132);

    m_tezgoAcik = lamba(resim::acik(kLambaBoyu), QStringLiteral("imgTezgoAcik"), this);
    m_tezgoKapali = lamba(resim::kapali(kLambaBoyu), QStringLiteral("imgTezgoKapali"), this);
    m_sqlAcik = lamba(resim::acik(kLambaBoyu), QStringLiteral("imgSqlAcik"), this);
    m_sqlKapali = lamba(resim::kapali(kLambaBoyu), QStringLiteral("imgSqlKapali"), this);

    auto* satirlar = new QGridLayout;
    satirlar->setHorizontalSpacing(16);
    satirlar->setVerticalSpacing(10);
    // Captures the local grid and this by reference. That is only valid because the lambda is
    // called inside the constructor.
    const auto satir = [&](int i, const QString& metin, QLabel* acik, QLabel* kapali) {
        auto* etiket = new QLabel(metin, this);
        etiket->setFont(calibri(14, true));
        satirlar->addWidget(etiket, i, 0, Qt::AlignVCenter);
        // Both lamps share one cell; only one is ever visible.
        auto* yuva = new QHBoxLayout;
        yuva->setSpacing(0);
        yuva->addWidget(acik);
        yuva->addWidget(kapali);
        satirlar->addLayout(yuva, i, 1, Qt::AlignRight | Qt::AlignVCenter);
        // Reserves the lamp height so each row keeps its size while both of its lamps are still
        // hidden.
        satirlar->setRowMinimumHeight(i, kLambaBoyu);
    };
    satir(0, QStringLiteral("Tezgo Port"), m_tezgoAcik, m_tezgoKapali);
    satir(1, QStringLiteral("SQL Port"), m_sqlAcik, m_sqlKapali);

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setDefault(true);
    m_btnTamam->setMinimumSize(88, 28);
    connect(m_btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_btnTamam);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(18, 14, 14, 12);
    ana->addLayout(satirlar);
    ana->addStretch();
    ana->addLayout(alt);
}

void TfrmTransfer::kontrolEt() {
    // Set before the tests run, so a show arriving during the blocking calls does not queue a
    // second round.
    m_kontrolEdildi = true;
    // With no test function the row shows off. The calls run synchronously on the user-interface
    // thread, so the dialog is blocked until both return.
    const bool tezgo = m_portKontrol && m_portKontrol(m_host, kTezgoPort);
    m_tezgoAcik->setVisible(tezgo);
    m_tezgoKapali->setVisible(!tezgo);
    // A port of 0 or less skips the call entirely. For example, sqlPort -1 makes sql false, so the
    // off lamp shows and m_portKontrol is never called for that row.
    const bool sql = m_portKontrol && m_sqlPort > 0 && m_portKontrol(m_host, m_sqlPort);
    m_sqlAcik->setVisible(sql);
    m_sqlKapali->setVisible(!sql);
}

void TfrmTransfer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    anaPencereyeOrtala(this);
    // After the window has been drawn, so the user sees what is being tested while it blocks.
    if (!m_kontrolEdildi)
        QTimer::singleShot(0, this, [this] {
            // Checked again inside the timer, because kontrolEt may have been called directly
            // between the show and the timer firing.
            if (!m_kontrolEdildi)
                kontrolEt();
        });
}

}  // namespace app
