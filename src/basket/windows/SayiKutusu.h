#pragma once

#include <QLineEdit>
#include <QString>

namespace basket {

// A number field: while the user edits it, the plain number ("1234,5"); otherwise the number in
// its display format (ui::BicimliSayi, e.g. ",0.00 TL;-,0.00 TL" → "1.234,50 TL"). Entering it
// selects the whole text. A read-only field never takes the focus and always shows the format.
class SayiKutusu final : public QLineEdit {
    Q_OBJECT
public:
    SayiKutusu(const QString& ad, const QString& bicim, int ondalik, QWidget* parent = nullptr);

    double deger() const { return m_deger; }
    void setDeger(double deger);
    // Typed values outside the bounds are brought to the nearest bound.
    void setSinirlar(double enAz, double enCok);
    void setSaltOkunur(bool salt);

Q_SIGNALS:
    // The user left the field, or pressed Enter in it.
    void birakildi();

protected:
    void focusInEvent(QFocusEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void dogrulayiciKur();
    void metniGoster();
    void yazilanOku(const QString& metin);

    QString m_bicim;
    int m_ondalik;
    double m_enAz = -1e12;
    double m_enCok = 1e12;
    double m_deger = 0;
    bool m_duzenleniyor = false;
};

}  // namespace basket
