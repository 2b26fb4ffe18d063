/*
 * Puts a window around the calculator arithmetic: a display row with a memory marker, and a 5×5
 * button grid built from kDugmeler. Buttons and keys both end in tus, which turns a command string
 * into one HesapMakinasi call and then refreshes the display through guncelle. keyPressEvent maps
 * special keys directly and other typed characters through karakterKomutu, and passes anything
 * unmatched on to QDialog.
 */
#include "TfrmHesapMakinasi.h"

#include "AracPenceresi.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

using Islem = HesapMakinasi::Islem;

struct Dugme {
    const char* yazi;   // shown on the button
    // The command is the string tus dispatches on, so buttons and keys share one code path.
    const char* komut;  // what it does, in the keyboard's own symbols
};

// Five columns, pocket-calculator order.
constexpr Dugme kDugmeler[5][5] = {
    {{"MC", "MC"}, {"MR", "MR"}, {"MS", "MS"}, {"M+", "M+"}, {"←", "<"}},
    {{"7", "7"}, {"8", "8"}, {"9", "9"}, {"÷", "/"}, {"C", "C"}},
    {{"4", "4"}, {"5", "5"}, {"6", "6"}, {"×", "*"}, {"CE", "CE"}},
    {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"−", "-"}, {"%", "%"}},
    {{"0", "0"}, {"±", "+-"}, {",", ","}, {"+", "+"}, {"=", "="}},
};

// The command of a typed character; "" when the key means nothing here.
QString karakterKomutu(const QString& yazi) {
    // Only a single character maps; empty or longer text means nothing here.
    if (yazi.size() != 1)
        return {};
    const QChar c = yazi.at(0);
    // The ASCII check keeps digit characters from other scripts out, because tus turns the
    // character straight into a digit value.
    if (c.isDigit() && c.unicode() < 128)
        return yazi;
    // Besides the ASCII signs, the typographic minus, times and division signs shown on the
    // buttons map as well, and both '.' and ',' enter the decimal comma.
    switch (c.unicode()) {
        case '+':
            return QStringLiteral("+");
        case '-':
        case 0x2212:
            return QStringLiteral("-");
        case '*':
        case 'x':
        case 0x00D7:
            return QStringLiteral("*");
        case '/':
        case 0x00F7:
            return QStringLiteral("/");
        case '%':
            return QStringLiteral("%");
        case ',':
        case '.':
            return QStringLiteral(",");
        case '=':
            return QStringLiteral("=");
        case 'c':
        case 'C':
            return QStringLiteral("C");
        default:
            return {};
    }
}

}  // namespace

TfrmHesapMakinasi::TfrmHesapMakinasi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHesapMakinasi"));
    aracPenceresiHazirla(*this, QStringLiteral("Hesap Makinası"), QSize(kGenislik, kYukseklik), true);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(8, 8, 8, 8);
    duzen->setSpacing(6);

    auto* ekranSatiri = new QHBoxLayout;
    m_bellek = new QLabel(this);
    m_bellek->setObjectName(QStringLiteral("lblBellek"));
    // The fixed width keeps the display from shifting when the "M" marker appears or disappears.
    m_bellek->setFixedWidth(16);
    m_ekran = new QLabel(this);
    m_ekran->setObjectName(QStringLiteral("lblEkran"));
    m_ekran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ekran->setFrameShape(QFrame::StyledPanel);
    m_ekran->setFrameShadow(QFrame::Sunken);
    m_ekran->setMinimumHeight(40);
    // Background filling is needed for the palette's white Window colour to be painted behind the
    // label.
    m_ekran->setAutoFillBackground(true);
    QPalette renkler = m_ekran->palette();
    renkler.setColor(QPalette::Window, Qt::white);
    renkler.setColor(QPalette::WindowText, Qt::black);
    m_ekran->setPalette(renkler);
    QFont yazi = m_ekran->font();
    yazi.setPointSizeF(yazi.pointSizeF() * 1.6);
    m_ekran->setFont(yazi);
    ekranSatiri->addWidget(m_bellek);
    ekranSatiri->addWidget(m_ekran, 1);
    duzen->addLayout(ekranSatiri);

    auto* izgara = new QGridLayout;
    izgara->setSpacing(4);
    for (int satir = 0; satir < 5; ++satir) {
        for (int sutun = 0; sutun < 5; ++sutun) {
            const Dugme& d = kDugmeler[satir][sutun];
            auto* dugme = new QPushButton(QString::fromUtf8(d.yazi), this);
            // With focus a button would swallow Enter and the digits meant for the display.
            dugme->setFocusPolicy(Qt::NoFocus);
            // Without auto-default no button becomes the dialog's default, so Enter is left to
            // keyPressEvent, which turns it into "=".
            dugme->setAutoDefault(false);
            dugme->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            const QString komut = QString::fromLatin1(d.komut);
            connect(dugme, &QPushButton::clicked, this, [this, komut] { tus(komut); });
            izgara->addWidget(dugme, satir, sutun);
        }
    }
    duzen->addLayout(izgara, 1);
    // Filling the display at construction shows the starting "0" before any key is pressed.
    guncelle();
}

QString TfrmHesapMakinasi::ekran() const {
    return m_ekran->text();
}

void TfrmHesapMakinasi::tus(const QString& komut) {
    // The command is never empty: it comes from kDugmeler, from the key switch, or from a
    // non-empty karakterKomutu result.
    const QChar ilk = komut.at(0);
    // A one-character digit command becomes its digit value; "+-" and "CE" fall through to the
    // comparisons below.
    if (komut.size() == 1 && ilk.isDigit()) {
        m_hesap.rakam(ilk.digitValue());
    } else if (komut == QLatin1String(",")) {
        m_hesap.virgul();
    } else if (komut == QLatin1String("+")) {
        m_hesap.islem(Islem::Topla);
    } else if (komut == QLatin1String("-")) {
        m_hesap.islem(Islem::Cikar);
    } else if (komut == QLatin1String("*")) {
        m_hesap.islem(Islem::Carp);
    } else if (komut == QLatin1String("/")) {
        m_hesap.islem(Islem::Bol);
    } else if (komut == QLatin1String("=")) {
        m_hesap.esittir();
    } else if (komut == QLatin1String("%")) {
        m_hesap.yuzde();
    } else if (komut == QLatin1String("+-")) {
        m_hesap.isaretDegistir();
    } else if (komut == QLatin1String("<")) {
        m_hesap.geriSil();
    } else if (komut == QLatin1String("CE")) {
        m_hesap.girisiTemizle();
    } else if (komut == QLatin1String("C")) {
        m_hesap.temizle();
    } else if (komut == QLatin1String("MC")) {
        m_hesap.bellekTemizle();
    } else if (komut == QLatin1String("MR")) {
        m_hesap.bellekOku();
    } else if (komut == QLatin1String("MS")) {
        m_hesap.bellegeYaz();
    } else if (komut == QLatin1String("M+")) {
        m_hesap.bellegeEkle();
    }
    guncelle();
}

void TfrmHesapMakinasi::guncelle() {
    m_ekran->setText(m_hesap.ekran());
    // The marker shows while memory is non-zero, so storing 0 clears it just as MC does.
    m_bellek->setText(m_hesap.bellekDolu() ? QStringLiteral("M") : QString());
}

void TfrmHesapMakinasi::keyPressEvent(QKeyEvent* event) {
    // Copy takes the shown text, including an error message when one is displayed.
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(m_hesap.ekran());
        return;
    }
    QString komut;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            komut = QStringLiteral("=");
            break;
        case Qt::Key_Backspace:
            komut = QStringLiteral("<");
            break;
        case Qt::Key_Delete:
            komut = QStringLiteral("CE");
            break;
        case Qt::Key_F9:
            komut = QStringLiteral("+-");
            break;
        default:
            // Characters typed with Ctrl or Alt are not read as calculator input.
            if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                komut = karakterKomutu(event->text());
    }
    if (komut.isEmpty()) {
        QDialog::keyPressEvent(event);  // Esc closes
        return;
    }
    tus(komut);
}

void TfrmHesapMakinasi::showEvent(QShowEvent* event) {
    ortala(*this);
    QDialog::showEvent(event);
}

}  // namespace ui
