/*
 * A modal tool window that shows the supplier names as fixed-size cards in a wrapping icon grid
 * and returns the one picked. A click or an activation stores the card's text in m_secilen and
 * accepts; İptal rejects and leaves m_secilen empty. A filter on the list turns printable keys
 * into a jump to the first card that begins with the typed character.
 */
#include "catalog/windows/TfrmTedarikciListesi.h"

#include "ui/tools/AracPenceresi.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

TfrmTedarikciListesi::TfrmTedarikciListesi(const QStringList& tedarikciler, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmTedarikciListesi"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    setWindowFlag(Qt::Tool);
    setModal(true);
    resize(660, 460);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("grdTedarikci"));
    m_liste->setViewMode(QListView::IconMode);
    m_liste->setFlow(QListView::LeftToRight);
    m_liste->setWrapping(true);
    m_liste->setResizeMode(QListView::Adjust);
    m_liste->setMovement(QListView::Static);
    m_liste->setUniformItemSizes(true);
    // Each grid cell is six pixels wider than a card (126 for 120) and 34 high for a 28-high card,
    // leaving a gap around each border.
    m_liste->setGridSize(QSize(kKartGenisligi + 6, 34));
    m_liste->setSpacing(3);
    m_liste->setStyleSheet(
        QStringLiteral("QListWidget::item { border: 1px solid palette(mid); border-radius: 3px; }"));
    for (const QString& t : tedarikciler) {
        auto* kart = new QListWidgetItem(t, m_liste);
        kart->setSizeHint(QSize(kKartGenisligi, 28));
        kart->setTextAlignment(Qt::AlignCenter);
    }
    m_liste->installEventFilter(this);
    connect(m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem* kart) { sec(kart->text()); });
    // Activation also comes from the keyboard (Enter), so a card can be chosen without the mouse;
    // both routes call sec.
    connect(m_liste, &QListWidget::itemActivated, this, [this](QListWidgetItem* kart) { sec(kart->text()); });

    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_liste, 1);
    duzen->addWidget(iptal, 0, Qt::AlignRight);
    m_liste->setFocus();
}

void TfrmTedarikciListesi::sec(const QString& tedarikci) {
    m_secilen = tedarikci;
    accept();
}

bool TfrmTedarikciListesi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == m_liste && olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        const QString metin = tus->text();
        // Printable characters search; navigation, Enter and Esc keep their usual meaning.
        if (!metin.isEmpty() && metin.at(0).isPrint() && tus->key() != Qt::Key_Space) {
            for (int i = 0; i < m_liste->count(); ++i) {
                if (m_liste->item(i)->text().startsWith(metin.at(0), Qt::CaseSensitive)) {
                    m_liste->setCurrentRow(i);
                    m_liste->scrollToItem(m_liste->item(i));
                    break;
                }
            }
            // The key is consumed even when no card matches.
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmTedarikciListesi::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    ui::ortala(*this);
}

}  // namespace catalog
