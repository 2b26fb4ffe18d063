/*
 * A frameless, always-on-top alert box that animates its opacity through three phases driven by
 * one repeating timer. baslat places it at the bottom-right of the primary screen, shows it and
 * enters the fade-in. adim then advances one step per tick and restarts the timer with each
 * phase's interval. The end of the fade-out or a click closes the box, and WA_DeleteOnClose then
 * releases it. A click stops the animation before the stored callback runs.
 */
#include "MasaustuUyarisi.h"

#include "PencereYardimcilari.h"
#include "Resimler.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace app {

namespace {
constexpr int kGenislik = 300;
constexpr int kYukseklik = 96;
constexpr int kKoseBoslugu = 12;
}  // namespace

// With no parent the box is a top-level window. WindowDoesNotAcceptFocus, together with
// WA_ShowWithoutActivating below, leaves the keyboard focus where the user had it.
MasaustuUyarisi::MasaustuUyarisi(const QString& metin, const QString& sayiMetni,
                                 std::function<void()> tiklaninca, Zamanlama zamanlama)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_tiklaninca(std::move(tiklaninca)),
      m_zaman(zamanlama) {
    setObjectName(QStringLiteral("MasaustuUyarisi"));
    // The box deletes itself once closed, so callers must not keep or delete a pointer to it after
    // baslat.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kGenislik, kYukseklik);
    setCursor(Qt::PointingHandCursor);

    auto* resim = new QLabel(this);
    resim->setPixmap(resim::dikkat(40));
    resim->setFixedSize(40, 40);

    m_lblBaslik = new QLabel(baslikMetni(sayiMetni), this);
    m_lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    m_lblBaslik->setFont(calibri(14, true));
    m_lblBaslik->setStyleSheet(QStringLiteral("color: #7A0A0A;"));

    m_lblMetin = new QLabel(metin, this);
    m_lblMetin->setObjectName(QStringLiteral("lblMetin"));
    m_lblMetin->setFont(calibri(13));
    m_lblMetin->setWordWrap(true);
    // Plain text, so a message containing markup-like characters is shown exactly as typed.
    m_lblMetin->setTextFormat(Qt::PlainText);
    m_lblMetin->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(4);
    metinler->addWidget(m_lblBaslik);
    metinler->addWidget(m_lblMetin, 1);

    auto* ana = new QHBoxLayout(this);
    ana->setContentsMargins(14, 12, 14, 12);
    ana->setSpacing(12);
    ana->addWidget(resim, 0, Qt::AlignTop);
    ana->addLayout(metinler, 1);

    // One repeating timer serves all three phases. Each phase change restarts it with that phase's
    // interval instead of creating new timers.
    m_zamanlayici.setSingleShot(false);
    connect(&m_zamanlayici, &QTimer::timeout, this, &MasaustuUyarisi::adim);
}

QString MasaustuUyarisi::baslikMetni(const QString& sayiMetni) {
    return QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari"), sayiMetni);
}

QString MasaustuUyarisi::baslik() const {
    return m_lblBaslik->text();
}

QString MasaustuUyarisi::metin() const {
    return m_lblMetin->text();
}

void MasaustuUyarisi::kose() {
    QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect alan = ekran->availableGeometry();
    // The available geometry excludes the taskbar. For an area of 1920x1040 at the origin, right()
    // is 1919, so x = 1919 - 300 - 12 = 1607 and y = 1039 - 96 - 12 = 931.
    move(alan.right() - width() - kKoseBoslugu, alan.bottom() - height() - kKoseBoslugu);
}

void MasaustuUyarisi::baslat() {
    kose();
    // Opacity is set to zero before show, so the box never flashes at full strength before the
    // first tick.
    setWindowOpacity(0.0);
    show();
    m_evre = Evre::Giris;
    m_adim = 0;
    // The first tick comes after girisMs. With the defaults, opacity rises by 0.1 every 25 ms and
    // reaches 1.0 after 10 ticks, which is 250 ms.
    m_zamanlayici.start(m_zaman.girisMs);
}

void MasaustuUyarisi::adim() {
    switch (m_evre) {
        case Evre::Giris:
            ++m_adim;
            setWindowOpacity(qreal(m_adim) / m_zaman.girisAdimi);
            if (m_adim >= m_zaman.girisAdimi) {
                m_evre = Evre::Bekle;
                m_zamanlayici.start(m_zaman.bekleMs);
            }
            return;
        // The waiting phase is a single tick of bekleMs, 3000 ms by default, after which the
        // fade-out starts from step 0.
        case Evre::Bekle:
            m_evre = Evre::Cikis;
            m_adim = 0;
            m_zamanlayici.start(m_zaman.cikisMs);
            return;
        case Evre::Cikis:
            ++m_adim;
            // With the defaults, opacity falls by 0.1 every 50 ms and reaches 0 after 10 ticks, or
            // 500 ms. close() then releases the widget.
            setWindowOpacity(1.0 - qreal(m_adim) / m_zaman.cikisAdimi);
            if (m_adim >= m_zaman.cikisAdimi) {
                m_zamanlayici.stop();
                close();
            }
            return;
    }
}

void MasaustuUyarisi::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    m_zamanlayici.stop();
    // The callback may open pages and dialogs; the alert has done its job either way.
    const std::function<void()> tiklaninca = m_tiklaninca;
    close();
    if (tiklaninca)
        tiklaninca();
}

void MasaustuUyarisi::paintEvent(QPaintEvent*) {
    QPainter r(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xF1, 0xEC, 0xE2));
    // Square corners: without a compositor, transparent corners would show black.
    r.setPen(QPen(QColor(0x7A, 0x0A, 0x0A), 1));
    r.setBrush(g);
    // The rectangle is shrunk by one pixel so the right and bottom edges of the one-pixel border
    // fall inside the widget.
    r.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace app
