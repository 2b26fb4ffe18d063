#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

namespace app {

// How the desktop alert fades; the defaults are its look, tests shorten them.
struct UyariZamanlamasi {
    int girisAdimi = 10, girisMs = 25;  // fade in: 10 steps of 25 ms
    int bekleMs = 3000;
    int cikisAdimi = 10, cikisMs = 50;  // fade out: 10 steps of 50 ms
};

// The desktop alert of PopupMessage: a small box at the bottom-right corner of the screen that
// fades in, stays, fades out and deletes itself. It never takes the focus from the user's work.
class MasaustuUyarisi final : public QWidget {
    Q_OBJECT
public:
    using Zamanlama = UyariZamanlamasi;

    // `tiklaninca` runs when the message is clicked (the order-approval page opens there).
    MasaustuUyarisi(const QString& metin, const QString& sayiMetni, std::function<void()> tiklaninca,
                    Zamanlama zamanlama = {});

    static QString baslikMetni(const QString& sayiMetni);  // "Uyari (<count>)"

    QString baslik() const;
    QString metin() const;
    // Shows at the corner and starts the fade; the alert releases itself at the end.
    void baslat();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void adim();
    void kose();

    enum class Evre { Giris, Bekle, Cikis };

    QLabel* m_lblBaslik;
    QLabel* m_lblMetin;
    std::function<void()> m_tiklaninca;
    Zamanlama m_zaman;
    QTimer m_zamanlayici;
    Evre m_evre = Evre::Giris;
    int m_adim = 0;
};

}  // namespace app
