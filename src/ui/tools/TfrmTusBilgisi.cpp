/*
 * Builds the shortcut-information dialog: a read-only general list and, when plasiyer is set, a
 * second list beside it, both filled from the KisayolKaydi passed in. The constructor lays the
 * lists out and fills them once; showEvent fills them again and centres the window, so shortcuts
 * registered after construction show up the next time the dialog opens.
 */
#include "TfrmTusBilgisi.h"

#include "AracPenceresi.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

namespace {

// Makes a read-only, unwrapped, frameless list owned by sahip; the object name is how callers and
// tests find it.
QPlainTextEdit* liste(const char* ad, QWidget* sahip) {
    auto* kutu = new QPlainTextEdit(sahip);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setReadOnly(true);
    kutu->setLineWrapMode(QPlainTextEdit::NoWrap);
    kutu->setFrameShape(QFrame::NoFrame);
    // The lists are short and sized to fit; scroll bars would only eat their width.
    kutu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kutu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return kutu;
}

// Example: if the widest key text is 60 px and a space 4 px wide, the tab stop lands at 72 px, so
// every meaning starts at the same x. An empty list leaves enGenis at 0 and the box empty.
void doldur(QPlainTextEdit& kutu, const QList<KisayolSatiri>& satirlar) {
    // One tab stop past the longest key lines the meanings up in a column.
    const QFontMetrics olcu(kutu.font());
    int enGenis = 0;
    for (const KisayolSatiri& s : satirlar)
        enGenis = qMax(enGenis, olcu.horizontalAdvance(s.tus));
    kutu.setTabStopDistance(enGenis + olcu.horizontalAdvance(QLatin1Char(' ')) * 3);
    QStringList metin;
    for (const KisayolSatiri& s : satirlar)
        metin.append(s.tus + QLatin1Char('\t') + s.anlam);
    kutu.setPlainText(metin.join(QLatin1Char('\n')));
}

}  // namespace

// Only a reference to kayit is kept, so the register must outlive the dialog; the width follows
// plasiyer.
TfrmTusBilgisi::TfrmTusBilgisi(bool plasiyer, QWidget* parent, const KisayolKaydi& kayit)
    : QDialog(parent), m_kayit(kayit) {
    setObjectName(QStringLiteral("frmTusBilgisi"));
    aracPenceresiHazirla(*this, QStringLiteral("Tuş Bilgisi"),
                         QSize(plasiyer ? kPlasiyerGenisligi : kMusteriGenisligi, kYukseklik));

    auto* duzen = new QVBoxLayout(this);
    auto* grup = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    grup->setObjectName(QStringLiteral("grpKisaYollar"));
    auto* listeler = new QHBoxLayout(grup);
    m_genel = liste("memGenel", grup);
    // With both lists present, stretch factors 2 and 3 split the group's width 2:3.
    listeler->addWidget(m_genel, 2);
    if (plasiyer) {
        // The representative's meanings are longer, so that list gets the larger share.
        m_plasiyer = liste("memPlasiyer", grup);
        listeler->addWidget(m_plasiyer, 3);
    }
    duzen->addWidget(grup, 1);

    tamamDugmesiEkle(*this, *duzen, false);
    listeleriDoldur();
}

// m_plasiyer is null for a customer, hence the check before filling it.
void TfrmTusBilgisi::listeleriDoldur() {
    doldur(*m_genel, m_kayit.satirlar(KisayolListesi::Genel));
    if (m_plasiyer)
        doldur(*m_plasiyer, m_kayit.satirlar(KisayolListesi::Plasiyer));
}

void TfrmTusBilgisi::showEvent(QShowEvent* event) {
    listeleriDoldur();
    ortala(*this);
    QDialog::showEvent(event);
}

}  // namespace ui
