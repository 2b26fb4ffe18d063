/*
 * A dialog that feeds typed payments into VadeHesabi and shows its lines and summary. Values are
 * taken when the user leaves a field, through the event filter, and Enter moves focus like Tab so
 * it triggers the same step. Leaving the amount field adds a payment, locks the base date, clears
 * the inputs and sends focus back to the due date. The base date opens again only through "Baz
 * Tarih Değiştir" or Temizle, and m_bazDegisiyor marks such a change while it is in progress.
 * goster rebuilds the grid and the three summary boxes from the calculator.
 */
#include "TFrmVade.h"

#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"
#include "ui/tools/TarihAraligiSecici.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance::vade {

namespace {

// A read-only, right-aligned summary box; the object name lets other code find it.
QLineEdit* ozetKutusu(const char* ad, QWidget* ebeveyn) {
    auto* e = new QLineEdit(ebeveyn);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// Leaving a field by moving to another one of this window (not by the window losing focus or
// a menu opening over it).
bool alanBirakildi(QEvent* olay) {
    if (olay->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
    // Focus lost to another window or to a popup is not treated as leaving the field.
    return neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason;
}

}  // namespace

// m_bugun is declared before m_hesap, so by the time m_hesap copies it here it already holds the
// moved-in function; reordering the members would give m_hesap an empty function.
TFrmVade::TFrmVade(QWidget* parent, std::function<QDate()> bugun)
    : QDialog(parent),
      m_bugun(std::move(bugun)),
      m_hesap(m_bugun),
      m_baz(ui::tarihKutusu(this, QStringLiteral("edtBazTarihi"), QDate())),
      m_vade(ui::tarihKutusu(this, QStringLiteral("edtVadeTarihi"), QDate())),
      m_tutar(new QDoubleSpinBox(this)),
      m_grid(new ui::TGrid(this)),
      m_satirSil(new QAction(QStringLiteral("Satır Sil"), this)),
      m_ortGun(ozetKutusu("edtOrtGun", this)),
      m_ortVade(ozetKutusu("edtOrtVade", this)),
      m_toplam(ozetKutusu("edtToplam", this)) {
    setObjectName(QStringLiteral("FrmVade"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));

    m_tutar->setObjectName(QStringLiteral("edtTutar"));
    m_tutar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_tutar->setGroupSeparatorShown(true);
    m_tutar->setDecimals(2);
    // The spin box also accepts zero and negative values and amounts above the calculator's bound;
    // ekle then ignores amounts of zero or less and throws for amounts over the bound.
    m_tutar->setRange(-1e12, 1e12);
    m_tutar->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_grid->setObjectName(QStringLiteral("grdVade"));
    const QString on = QStringLiteral("grdVadeView");
    m_grid->setKolonlar({ui::kolonTanimi(on, "VD_VADE", "Vade Tarihi", 90, ui::Gosterim::Tarih),
                         ui::kolonTanimi(on, "VD_TUTAR", "Tutar", 100, ui::Gosterim::Tutar),
                         ui::kolonTanimi(on, "VD_TOPLAM", "Toplam", 100, ui::Gosterim::Tutar),
                         ui::kolonTanimi(on, "VD_GUN", "Gün", 50, ui::Gosterim::Tamsayi),
                         ui::kolonTanimi(on, "VD_ORTVADE", "Adat Tarihi", 90, ui::Gosterim::Tarih)});
    m_satirSil->setObjectName(QStringLiteral("mnSatirSil"));
    m_grid->baglamMenusu()->addAction(m_satirSil);
    connect(m_satirSil, &QAction::triggered, this, &TFrmVade::satirSil);

    auto* bazDegistir = new QPushButton(QStringLiteral("Baz Tarih Değiştir"), this);
    bazDegistir->setObjectName(QStringLiteral("btnBazTarihDegistir"));
    auto* temizleDugmesi = new QPushButton(QStringLiteral("Temizle"), this);
    temizleDugmesi->setObjectName(QStringLiteral("btnTemizle"));
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    // With autoDefault off, a focused button does not become the default button, so Enter reaches
    // keyPressEvent and moves focus instead of clicking.
    for (QPushButton* b : {bazDegistir, temizleDugmesi, kapat})
        b->setAutoDefault(false);
    connect(bazDegistir, &QPushButton::clicked, this, &TFrmVade::bazTarihDegistir);
    connect(temizleDugmesi, &QPushButton::clicked, this, &TFrmVade::temizle);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

    auto* ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Baz Tarihi"), this), 0, 0);
    ust->addWidget(new QLabel(QStringLiteral("Vade Tarihi"), this), 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Tutar"), this), 0, 2);
    ust->addWidget(m_baz, 1, 0);
    ust->addWidget(m_vade, 1, 1);
    ust->addWidget(m_tutar, 1, 2);

    auto* alt = new QGridLayout;
    alt->addWidget(new QLabel(QStringLiteral("Ort. Gün"), this), 0, 0);
    alt->addWidget(new QLabel(QStringLiteral("Ort Vade"), this), 0, 1);
    alt->addWidget(new QLabel(QStringLiteral("Toplam"), this), 0, 2);
    alt->addWidget(m_ortGun, 1, 0);
    alt->addWidget(m_ortVade, 1, 1);
    alt->addWidget(m_toplam, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(bazDegistir);
    dugmeler->addWidget(temizleDugmesi);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);

    auto* l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid);
    l->addLayout(alt);
    l->addLayout(dugmeler);
    m_grid->setMinimumSize(470, 220);
    // The dialog keeps the size its layout asks for; the grid's minimum size sets the body.
    l->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_baz, m_vade);
    setTabOrder(m_vade, m_tutar);
    setTabOrder(m_tutar, m_grid);
    setTabOrder(m_grid, m_ortGun);
    setTabOrder(m_ortGun, m_ortVade);
    setTabOrder(m_ortVade, m_toplam);
    // Leaving the two read-only boxes runs the same step as leaving the amount. Because the amount
    // was reset to 0 it adds nothing, but it still locks the base date and returns focus to the
    // due date.
    for (QWidget* w : {static_cast<QWidget*>(m_baz), static_cast<QWidget*>(m_tutar),
                       static_cast<QWidget*>(m_ortGun), static_cast<QWidget*>(m_toplam)})
        w->installEventFilter(this);

    const QDate bugunTarih = m_bugun();
    m_baz->setDate(bugunTarih);
    m_vade->setDate(bugunTarih);
    m_tutar->setValue(0);
    // The calculator is given today as its base date so that it matches the field.
    m_hesap.setBazTarihi(bugunTarih);
    goster();
}

bool TFrmVade::eventFilter(QObject* nesne, QEvent* olay) {
    // Filters run before the field's own focus-out, which is where a typed value is taken: take
    // it here first.
    if (alanBirakildi(olay)) {
        if (nesne == m_tutar || nesne == m_ortGun || nesne == m_toplam) {
            // interpretText reads text the user typed but the spin box has not yet committed;
            // without it the previous value would be used.
            m_tutar->interpretText();
            tutardanCikildi();
        } else if (nesne == m_baz) {
            m_baz->interpretText();
            bazTarihindenCikildi();
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TFrmVade::keyPressEvent(QKeyEvent* olay) {
    // focusNextChild leaves the field with a tab reason, so the event filter takes the value just
    // as Tab would.
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(olay);
}

void TFrmVade::tutardanCikildi() {
    // The base date is set only when the field differs, because setBazTarihi recomputes every
    // line.
    if (m_hesap.bazTarihi().date() != m_baz->date())
        m_hesap.setBazTarihi(m_baz->date());
    try {
        // ekle returns false for an amount of zero or less, and then nothing is redrawn. An amount
        // over the bound or a far due date throws, and the message goes to m_uyari or to a warning
        // box.
        if (m_hesap.ekle(m_vade->date(), db::Tutar::ondaliktan(m_tutar->value())))
            goster();
    } catch (const VadeSinirHatasi& e) {
        if (m_uyari)
            m_uyari(e.mesaj());
        else
            QMessageBox::warning(this, windowTitle(), e.mesaj());
    }
    // Whether or not a payment was added, the base date locks and the inputs reset, ready for the
    // next payment.
    m_baz->setEnabled(false);
    m_vade->setDate(m_bugun());
    m_tutar->setValue(0);
    m_vade->setFocus(Qt::OtherFocusReason);
}

void TFrmVade::bazTarihindenCikildi() {
    // Without a change in progress the date only goes into the calculator, and the grid is not
    // redrawn here.
    if (!m_bazDegisiyor) {
        m_hesap.setBazTarihi(m_baz->date());
        return;
    }
    // The flag is cleared first, so the next time the field is left it takes the plain path above.
    m_bazDegisiyor = false;
    m_vade->setFocus(Qt::OtherFocusReason);
    m_baz->setEnabled(false);
    m_hesap.setBazTarihi(m_baz->date());
    goster();
}

// The new date takes effect when the field is left, in bazTarihindenCikildi.
void TFrmVade::bazTarihDegistir() {
    m_bazDegisiyor = true;
    m_baz->setEnabled(true);
    m_baz->setFocus(Qt::OtherFocusReason);
}

void TFrmVade::satirSil() {
    // A negative value means no row has focus, and then nothing is deleted.
    const int satir = m_grid->odakSatir();
    if (satir < 0)
        return;
    m_hesap.satirSil(satir);
    goster();
}

// The calculator keeps its base date and running number; only the lines and the inputs are
// cleared, and the base date field opens again.
void TFrmVade::temizle() {
    m_hesap.temizle();
    m_vade->setDate(m_bugun());
    m_tutar->setValue(0);
    goster();
    m_baz->setEnabled(true);
    m_baz->setFocus(Qt::OtherFocusReason);
}

// Builds a fresh result set, with the same columns as VadeSatiri, from every calculator line;
// amounts go in as decimals and dates as the start of the day.
void TFrmVade::goster() {
    db::ResultSet rs(QStringLiteral("VADE"),
                     {QStringLiteral("INC_KEYNO"), QStringLiteral("VD_VADE"), QStringLiteral("VD_TUTAR"),
                      QStringLiteral("VD_TOPLAM"), QStringLiteral("VD_GUN"), QStringLiteral("VD_ORTVADE")});
    for (const VadeSatiri& s : m_hesap.satirlar())
        rs.appendRow({s.INC_KEYNO, s.VD_VADE, s.VD_TUTAR.ondalik(), s.VD_TOPLAM.ondalik(), s.VD_GUN,
                      s.VD_ORTVADE.startOfDay()});
    // The row count comes from the calculator, not from rs, so it is still valid after rs is moved
    // into the grid; focus goes to the last row, the payment just added.
    const int son = int(m_hesap.satirlar().size()) - 1;
    m_grid->setVeri(std::move(rs));
    if (son >= 0)
        m_grid->setOdakSatir(son);
    // With no lines the summary shows 0 days, a total of 0 and today's date.
    const VadeOzeti o = m_hesap.ozet();
    m_ortGun->setText(ui::BicimliSayi(o.ortGun, QStringLiteral(",0;-,0")));
    m_ortVade->setText(ui::BicimliTarih(o.ortVade.startOfDay()));
    m_toplam->setText(ui::BicimliSayi(o.toplam.ondalik(), ui::bicim::kPara));
}

}  // namespace finance::vade
