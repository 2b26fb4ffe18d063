/*
 * Shows one product's list price, net costs, seven discount rates and a text the user cannot copy.
 * KopyalanamazMetin is a read-only text box that swallows the copy and cut keys, shows no context
 * menu and clears any clipboard text on key release. UrunBilgiPaneli lays out the price boxes, the
 * general and line discount groups and that text box. goster fills them from an UrunBilgileri and
 * temizle from a default one, and the setters change discount captions and visibility by kind and
 * position.
 */
#include "catalog/windows/UrunBilgiPaneli.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace catalog {

KopyalanamazMetin::KopyalanamazMetin(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("memBilgi"));
    setReadOnly(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

bool KopyalanamazMetin::event(QEvent* olay) {
    // The copy key must reach keyPressEvent rather than a window shortcut.
    if (olay->type() == QEvent::ShortcutOverride) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // Accepting the override makes Qt deliver the key as an ordinary key press to this box
        // instead of firing a shortcut.
        if (tus->matches(QKeySequence::Copy)) {
            tus->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(olay);
}

void KopyalanamazMetin::keyPressEvent(QKeyEvent* olay) {
    // Copy and cut combinations are accepted and dropped; other keys, navigation and select-all
    // among them, go to the base class.
    if (olay->matches(QKeySequence::Copy) || olay->matches(QKeySequence::Cut)) {
        olay->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(olay);
}

void KopyalanamazMetin::keyReleaseEvent(QKeyEvent* olay) {
    // Whatever a key combination of the platform may have copied is gone again.
    if (QClipboard* pano = QGuiApplication::clipboard(); pano && !pano->text().isEmpty())
        pano->clear();
    QPlainTextEdit::keyReleaseEvent(olay);
}

void KopyalanamazMetin::contextMenuEvent(QContextMenuEvent* olay) {
    // Accepting with no menu keeps the standard menu, and its Copy item, from appearing.
    olay->accept();
}

namespace {

// Read-only, right-aligned boxes that take no focus, so Tab passes over them.
QLineEdit* sayiKutusu(QWidget* parent, const QString& ad) {
    auto* kutu = new QLineEdit(parent);
    kutu->setObjectName(ad);
    kutu->setReadOnly(true);
    kutu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kutu->setFixedWidth(90);
    kutu->setFocusPolicy(Qt::NoFocus);
    return kutu;
}

}  // namespace

UrunBilgiPaneli::UrunBilgiPaneli(QWidget* parent)
    : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent) {
    setObjectName(QStringLiteral("pnlUrunBilgileri"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(8, 4, 8, 6);
    duzen->setSpacing(14);

    auto* fiyat = new QGridLayout;
    fiyat->setVerticalSpacing(3);
    m_listeFiyati = sayiKutusu(this, QStringLiteral("edtListeFiyati"));
    m_net = sayiKutusu(this, QStringLiteral("edtNetMaliyet"));
    m_kdvliNet = sayiKutusu(this, QStringLiteral("edtKdvliNetMaliyet"));
    fiyat->addWidget(new QLabel(QStringLiteral("Liste Fiyatı"), this), 0, 0);
    fiyat->addWidget(m_listeFiyati, 0, 1);
    fiyat->addWidget(new QLabel(QStringLiteral("Net Maliyet"), this), 1, 0);
    fiyat->addWidget(m_net, 1, 1);
    fiyat->addWidget(new QLabel(QStringLiteral("Kdvli Net Maliyet"), this), 2, 0);
    fiyat->addWidget(m_kdvliNet, 2, 1);
    duzen->addLayout(fiyat);

    // Rates 1-3 are the general discounts, 4-7 the line discounts; each group is one panel so
    // the layout can hide a whole kind.
    m_genelPanel = new QWidget(this);
    m_genelPanel->setObjectName(QStringLiteral("pnlGenelIskonto"));
    m_satirPanel = new QWidget(this);
    m_satirPanel->setObjectName(QStringLiteral("pnlSatirIskonto"));
    auto* genel = new QGridLayout(m_genelPanel);
    auto* satir = new QGridLayout(m_satirPanel);
    for (QGridLayout* g : {genel, satir}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(3);
    }
    for (int i = 0; i < 7; ++i) {
        const bool genelMi = i < 3;
        QWidget* panel = genelMi ? m_genelPanel : m_satirPanel;
        const int sira = genelMi ? i + 1 : i - 2;
        auto* etiket = new QLabel(panel);
        // The labels start empty; setEtiket gives them their text.
        etiket->setObjectName((genelMi ? QStringLiteral("Genel%1") : QStringLiteral("Satir%1")).arg(sira));
        auto* kutu = sayiKutusu(panel, QStringLiteral("edtOran%1").arg(i + 1));
        // Replaces the 90-pixel width sayiKutusu sets.
        kutu->setFixedWidth(60);
        QGridLayout* g = genelMi ? genel : satir;
        g->addWidget(etiket, (sira - 1) % 2, ((sira - 1) / 2) * 2);
        g->addWidget(kutu, (sira - 1) % 2, ((sira - 1) / 2) * 2 + 1);
        m_etiketler[size_t(i)] = etiket;
        m_oranlar[size_t(i)] = kutu;
    }
    duzen->addWidget(m_genelPanel);
    duzen->addWidget(m_satirPanel);

    m_metin = new KopyalanamazMetin(this);
    m_metin->setMinimumWidth(220);
    m_metin->setFixedHeight(60);
    duzen->addWidget(m_metin, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The panel starts out showing the empty values.
    temizle();
}

// Reads one entry of bilgi.oranlar for each of the seven boxes; each number is formatted by
// panelSayisi.
void UrunBilgiPaneli::goster(const UrunBilgileri& bilgi, const QString& metin) {
    m_listeFiyati->setText(panelSayisi(bilgi.listeFiyati));
    for (size_t i = 0; i < m_oranlar.size(); ++i)
        m_oranlar[i]->setText(panelSayisi(bilgi.oranlar[i]));
    m_net->setText(panelSayisi(bilgi.netMaliyet));
    m_kdvliNet->setText(panelSayisi(bilgi.kdvliNetMaliyet));
    m_metin->setPlainText(metin);
}

void UrunBilgiPaneli::temizle() {
    goster(UrunBilgileri{}, QString());
}

void UrunBilgiPaneli::setEtiket(IskontoKutusu tur, int sira, const QString& metin) {
    const int i = tur == IskontoKutusu::Genel ? sira - 1 : sira + 2;
    if (i >= 0 && i < 7 && (tur == IskontoKutusu::Satir || sira <= 3))
        m_etiketler[size_t(i)]->setText(metin);
}

void UrunBilgiPaneli::setKutuGorunur(IskontoKutusu tur, int sira, bool gorunur) {
    // Same mapping and limits as setEtiket; the label and its box are shown or hidden together.
    const int i = tur == IskontoKutusu::Genel ? sira - 1 : sira + 2;
    if (i < 0 || i >= 7 || (tur == IskontoKutusu::Genel && sira > 3))
        return;
    m_etiketler[size_t(i)]->setVisible(gorunur);
    m_oranlar[size_t(i)]->setVisible(gorunur);
}

// Hides or shows the whole group at once, whatever the single boxes' own visibility.
void UrunBilgiPaneli::setPanelGorunur(IskontoKutusu tur, bool gorunur) {
    (tur == IskontoKutusu::Genel ? m_genelPanel : m_satirPanel)->setVisible(gorunur);
}

}  // namespace catalog
