/*
 * Keeps a double behind a right-aligned line edit and switches its text between two forms.
 * focusInEvent starts editing and shows the plain number, while focusOutEvent and setDeger show
 * the display format again. yazilanOku turns each edit's text back into the value, clamped to the
 * bounds. A validator built from the bounds and the decimals limits what can be typed.
 */
#include "basket/windows/SayiKutusu.h"

#include "ui/core/Bicim.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

namespace basket {

SayiKutusu::SayiKutusu(const QString& ad, const QString& bicim, int ondalik, QWidget* parent)
    : QLineEdit(parent), m_bicim(bicim), m_ondalik(ondalik) {
    setObjectName(ad);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dogrulayiciKur();
    connect(this, &QLineEdit::textEdited, this, &SayiKutusu::yazilanOku);
    metniGoster();
}

void SayiKutusu::setDeger(double deger) {
    m_deger = deger;
    metniGoster();
}

void SayiKutusu::setSinirlar(double enAz, double enCok) {
    m_enAz = enAz;
    m_enCok = enCok;
    dogrulayiciKur();
    // The current value is clamped at once, so 150 under bounds 0 to 100 becomes 100.
    m_deger = std::clamp(m_deger, m_enAz, m_enCok);
    metniGoster();
}

void SayiKutusu::setSaltOkunur(bool salt) {
    setReadOnly(salt);
    setFocusPolicy(salt ? Qt::NoFocus : Qt::StrongFocus);
}

void SayiKutusu::dogrulayiciKur() {
    // Digits with one decimal separator (comma, or the point of the numeric keypad).
    QString desen = m_enAz < 0 ? QStringLiteral("-?\\d*") : QStringLiteral("\\d*");
    if (m_ondalik > 0)
        desen += QStringLiteral("([,.]\\d{0,%1})?").arg(m_ondalik);
    setValidator(new QRegularExpressionValidator(QRegularExpression(desen), this));
}

void SayiKutusu::metniGoster() {
    if (!m_duzenleniyor) {
        setText(ui::BicimliSayi(m_deger, m_bicim));
        return;
    }
    QString metin = QString::number(m_deger, 'f', m_ondalik);
    // Trailing zeros are dropped only when there is a decimal point, so 2.50 shows as "2,5" and
    // 3.00 as "3", while 100 keeps its zeros.
    if (metin.contains(QLatin1Char('.'))) {
        while (metin.endsWith(QLatin1Char('0')))
            metin.chop(1);
        if (metin.endsWith(QLatin1Char('.')))
            metin.chop(1);
    }
    setText(metin.replace(QLatin1Char('.'), QLatin1Char(',')));
}

void SayiKutusu::yazilanOku(const QString& metin) {
    QString sayi = metin;
    sayi.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double deger = sayi.toDouble(&ok);
    // Text that is not a number, such as an empty field or a lone comma, sets the value to 0. The
    // text itself is rewritten only when editing ends.
    m_deger = ok ? std::clamp(deger, m_enAz, m_enCok) : 0;
}

void SayiKutusu::focusInEvent(QFocusEvent* olay) {
    QLineEdit::focusInEvent(olay);
    if (isReadOnly() || m_duzenleniyor)
        return;
    m_duzenleniyor = true;
    metniGoster();
    selectAll();
    // A mouse click places the cursor after this; the whole text stays selected.
    if (olay->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

void SayiKutusu::focusOutEvent(QFocusEvent* olay) {
    QLineEdit::focusOutEvent(olay);
    // Another window coming up (a message) does not end the editing.
    if (!m_duzenleniyor || olay->reason() == Qt::ActiveWindowFocusReason ||
        olay->reason() == Qt::PopupFocusReason)
        return;
    m_duzenleniyor = false;
    metniGoster();
    Q_EMIT birakildi();
}

void SayiKutusu::keyPressEvent(QKeyEvent* olay) {
    // Enter reports the field as left, but editing goes on and the key still reaches QLineEdit.
    if (m_duzenleniyor && (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter))
        Q_EMIT birakildi();
    QLineEdit::keyPressEvent(olay);
}

}  // namespace basket
