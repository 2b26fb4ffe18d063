/*
 * Builds the two-date period widget: two labelled calendar date boxes in one row without margins.
 * Both boxes' dateChanged and setAralik report through bildir, so listeners of degisti always
 * receive both days, not only the one that moved.
 */
#include "TarihAraligiSecici.h"

#include "ui/core/Bicim.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace ui {

QDateEdit* tarihKutusu(QWidget* parent, const QString& ad, const QDate& tarih) {
    auto* kutu = new QDateEdit(tarih, parent);
    kutu->setObjectName(ad);
    kutu->setDisplayFormat(bicim::kTarih);
    kutu->setCalendarPopup(true);
    return kutu;
}

TarihAraligiSecici::TarihAraligiSecici(const QString& baslangicAdi, const QString& bitisAdi, QWidget* parent)
    : QWidget(parent),
      m_baslangicEtiketi(new QLabel(QStringLiteral("Başlangıç Tarihi"), this)),
      m_baslangic(tarihKutusu(this, baslangicAdi)),
      m_bitisEtiketi(new QLabel(QStringLiteral("Bitiş Tarihi"), this)),
      m_bitis(tarihKutusu(this, bitisAdi)) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(m_baslangicEtiketi);
    duzen->addWidget(m_baslangic);
    duzen->addSpacing(8);
    duzen->addWidget(m_bitisEtiketi);
    duzen->addWidget(m_bitis);
    connect(m_baslangic, &QDateEdit::dateChanged, this, &TarihAraligiSecici::bildir);
    connect(m_bitis, &QDateEdit::dateChanged, this, &TarihAraligiSecici::bildir);
}

void TarihAraligiSecici::setEtiketler(const QString& baslangic, const QString& bitis) {
    m_baslangicEtiketi->setText(baslangic);
    m_bitisEtiketi->setText(bitis);
}

QDate TarihAraligiSecici::baslangic() const {
    return m_baslangic->date();
}

QDate TarihAraligiSecici::bitis() const {
    return m_bitis->date();
}

void TarihAraligiSecici::setAralik(const QDate& baslangic, const QDate& bitis) {
    const QDate oncekiBaslangic = m_baslangic->date();
    const QDate oncekiBitis = m_bitis->date();
    {
        // Signals are blocked while both dates are set, so setting the start never emits a pair
        // that mixes the new start with the old end; a single emission follows below.
        const QSignalBlocker b1(m_baslangic);
        const QSignalBlocker b2(m_bitis);
        m_baslangic->setDate(baslangic);
        m_bitis->setDate(bitis);
    }
    // The dates are compared after setting because a date edit can clamp or refuse a value;
    // degisti fires only on a real change, so setting the same range twice emits once.
    if (m_baslangic->date() != oncekiBaslangic || m_bitis->date() != oncekiBitis)
        bildir();
}

void TarihAraligiSecici::bildir() {
    Q_EMIT degisti(m_baslangic->date(), m_bitis->date());
}

}  // namespace ui
