/*
 * Builds the legend strip under the search list: a row of icon-and-text entries and a
 * campaign-colour panel, closed by a stretch. The constructor keeps pointers to the parts that
 * change later. The three equivalents entries are switched by setMuadilLejanti, the "Arayınız.."
 * entry is read back by arayinizMetni, and the campaign panel is recoloured by setKampanyaRengi.
 * gorunumUygula styles only the strip's own frame, which it selects by object name.
 */
#include "AramaLejanti.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

namespace catalog {

namespace {

// One entry of the legend strip: a small icon and its text.
QWidget* lejantGirisi(QWidget* parent, const char* ad, const char* simge, const QString& metin,
                      const QString& ipucu = {}) {
    // Each entry is its own widget named `ad`, holding an optional 16x16 icon label and a text
    // label; a null `simge` gives a text-only entry.
    auto* giris = new QWidget(parent);
    giris->setObjectName(QLatin1String(ad));
    auto* duzen = new QHBoxLayout(giris);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    if (simge != nullptr) {
        auto* resim = new QLabel(giris);
        resim->setPixmap(QIcon(QLatin1String(simge)).pixmap(16, 16));
        duzen->addWidget(resim);
    }
    duzen->addWidget(new QLabel(metin, giris));
    // With no separate hint the tooltip repeats the caption; for example the "Stok Var" entry
    // shows "Stok Var".
    giris->setToolTip(ipucu.isEmpty() ? metin : ipucu);
    return giris;
}

}  // namespace

AramaLejanti::AramaLejanti(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlLejant"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(8, 3, 8, 3);
    duzen->setSpacing(10);
    // The strip shows what fits; it must never widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    duzen->addWidget(lejantGirisi(this, "lblStokVar", ":/icons/durum-var.svg", QStringLiteral("Stok Var")));
    duzen->addWidget(lejantGirisi(this, "lblStokYok", ":/icons/durum-yok.svg", QStringLiteral("Stok Yok")));
    duzen->addWidget(
        lejantGirisi(this, "lblKritikMiktar", ":/icons/durum-kritik.svg", QStringLiteral("Kritik Miktar")));
    // Kept so arayinizMetni can read this entry's caption back later.
    m_arayiniz = lejantGirisi(this, "lblStokDurumInfoArayiniz", ":/icons/durum-arayiniz.svg",
                              QStringLiteral("Arayınız.."));
    duzen->addWidget(m_arayiniz);
    duzen->addWidget(lejantGirisi(this, "lblTedarikSurecinde", ":/icons/durum-tedarik.svg",
                                  QStringLiteral("Tedarik Sürecinde")));
    duzen->addWidget(
        lejantGirisi(this, "lblSiparisIle", ":/icons/durum-siparis-ile.svg", QStringLiteral("Sipariş İle")));

    // Both availability entries carry the same caption "Muadili var", so only their icons and
    // tooltips tell them apart.
    m_muadilStokVar = lejantGirisi(this, "pnlMuadilStokVar", ":/icons/muadil-var.svg",
                                   QStringLiteral("Muadili var"), QStringLiteral("Muadili var Stokta mevcut"));
    m_muadilStokYok = lejantGirisi(this, "pnlMuadilStokYok", ":/icons/muadil-yok.svg",
                                   QStringLiteral("Muadili var"), QStringLiteral("Muadili var Stokta mevcut değil"));
    m_muadilTek = lejantGirisi(this, "pnlMuadilVar", ":/icons/muadil-var.svg", QStringLiteral("Muadili var"));
    // Hidden at start, so the strip begins in the two-entry form until setMuadilLejanti chooses
    // otherwise.
    m_muadilTek->hide();
    duzen->addWidget(m_muadilStokVar);
    duzen->addWidget(m_muadilStokYok);
    duzen->addWidget(m_muadilTek);
    duzen->addWidget(
        lejantGirisi(this, "lblTamamlayici", ":/icons/tamamlayici.svg", QStringLiteral("Tamamlayıcısı var")));

    // The panel has its own object name so the selector in setKampanyaRengi matches it and nothing
    // else.
    m_kampanya = new QFrame(this);
    m_kampanya->setObjectName(QStringLiteral("pnlKampanyaLejant"));
    auto* kampanya = new QHBoxLayout(m_kampanya);
    kampanya->setContentsMargins(8, 1, 8, 1);
    kampanya->addWidget(new QLabel(QStringLiteral("Kampanyalı ürünler"), m_kampanya));
    duzen->addWidget(m_kampanya);
    // The stretch keeps the entries packed to the left when the strip is wider than they need.
    duzen->addStretch(1);
}

void AramaLejanti::gorunumUygula(const QColor& zemin, const QColor& cizgi) {
    // The id selector confines background and border to this frame. The second rule makes the
    // labels transparent so the strip colour shows behind them. Each call replaces the whole
    // sheet.
    setStyleSheet(QStringLiteral("QFrame#pnlLejant { background: %1; border: 1px solid %2; border-radius: 4px; }\n"
                                 "QFrame#pnlLejant QLabel { background: transparent; }\n")
                      .arg(zemin.name(), cizgi.name()));
}

void AramaLejanti::setMuadilLejanti(bool muadilVarYok) {
    // Exactly one form is visible: true shows the two availability entries, false shows only the
    // single entry.
    m_muadilStokVar->setVisible(muadilVarYok);
    m_muadilStokYok->setVisible(muadilVarYok);
    m_muadilTek->setVisible(!muadilVarYok);
}

void AramaLejanti::setKampanyaRengi(const QColor& renk) {
    // An own sheet on the panel outranks the window's sheet, so a colour set later stays.
    m_kampanya->setStyleSheet(
        QStringLiteral("QFrame#pnlKampanyaLejant { background: %1; border-radius: 3px; }").arg(renk.name()));
}

QString AramaLejanti::arayinizMetni() const {
    // The icon label has a pixmap and empty text, so the first label with text is the caption; ""
    // is returned if the entry has no text.
    for (const QLabel* etiket : m_arayiniz->findChildren<QLabel*>())
        if (!etiket->text().isEmpty())
            return etiket->text();
    return {};
}

}  // namespace catalog
