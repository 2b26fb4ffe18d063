/*
 * Implements the generic lookup dialog: a fixed-width filter panel holding Bul and label/box pairs
 * placed by absolute geometry, a TGrid for the results, and the Tamam and İptal buttons. Each
 * AddFilterBox call adds a box, a field in the RehberSorguOlusturucu and a grid column together,
 * so box order, placeholder order and column order always agree. Bul builds the statement from the
 * current box texts and loads the grid. Sec stores the return field of the focused row and accepts
 * the dialog. Query errors go to the HataIsleyici, or to the debug log when none is set.
 */
#include "TBaseRehberForm.h"

#include "ui/grid/TGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace ui {

namespace {

constexpr int kPanelGenisligi = 178;
constexpr int kSatirYuksekligi = 20;

// An invalid yazi, the default, leaves the text colour unchanged; autoFill is needed for the
// background colour to be painted.
void renkVer(QWidget* w, const QColor& zemin, const QColor& yazi = {}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, zemin);
    if (yazi.isValid())
        p.setColor(QPalette::WindowText, yazi);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

TBaseRehberForm::TBaseRehberForm(db::Database& database, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_db(database) {
    // Take the main window's background like every other child would.
    setAttribute(Qt::WA_WindowPropagation);
    setSizeGripEnabled(true);
    // Only the starting size; TRehber::RehberHazirla later sets the width of each lookup kind.
    resize(682, 440);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("pnlFiltre"));
    m_panel->setFixedWidth(kPanelGenisligi);
    renkVer(m_panel, QColor(0xF7, 0xF4, 0xF1));

    m_btnBul = new QPushButton(QStringLiteral("Bul"), m_panel);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setGeometry(2, 4, 173, 30);
    // As the default button, Bul is pressed by Enter in any filter box. Tamam and İptal have
    // autoDefault off so that neither takes over Enter when it has the focus.
    m_btnBul->setDefault(true);

    m_grid = new TGrid(this);
    m_grid->setObjectName(QStringLiteral("grdRehber"));
    m_grid->setSatirYuksekligi(kSatirYuksekligi);
    // Read-only, no sorting by header, whole-row selection: the grid's defaults.
    m_grid->excelAktarEylemi()->setVisible(true);

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setAutoDefault(false);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
    m_btnIptal->setAutoDefault(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_btnTamam);
    dugmeler->addWidget(m_btnIptal);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_grid, 1);
    sag->addLayout(dugmeler);
    auto* ana = new QHBoxLayout(this);
    ana->setContentsMargins(0, 0, 6, 6);
    ana->addWidget(m_panel);
    ana->addLayout(sag, 1);

    connect(m_btnBul, &QPushButton::clicked, this, &TBaseRehberForm::Bul);
    connect(m_btnTamam, &QPushButton::clicked, this, &TBaseRehberForm::Sec);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // Enter and double click in the grid choose the row.
    connect(m_grid, &TGrid::satirEylemi, this, [this] { Sec(); });
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::AddFilterBox(const GridKolonu& kolon) {
    const int n = int(m_kutular.size());

    auto* etiket = new QLabel(QStringLiteral("  ") + kolon.baslik, m_panel);
    // Each pair takes 44 pixels: the first label sits at y 40 with its box at 58, and the second
    // label at 84 with its box at 102.
    etiket->setGeometry(1, 40 + 44 * n, 175, 22);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    renkVer(etiket, QColor(0x80, 0x80, 0x80), Qt::white);
    // A child added after its parent is already visible stays hidden without an explicit show().
    etiket->show();

    auto* kutu = new QLineEdit(m_panel);
    // The box is named after the field, which is the name filterBox looks for.
    kutu->setObjectName(kolon.alan);
    kutu->setGeometry(2, 58 + 44 * n, 173, 25);
    kutu->show();

    m_etiketler.append(etiket);
    m_kutular.append(kutu);
    m_sorgu.alanEkle(kolon.alan);
    // The grid's column list is copied, extended and set back whole.
    QList<GridKolonu> kolonlar = m_grid->kolonlar();
    kolonlar.append(kolon);
    m_grid->setKolonlar(std::move(kolonlar));
    // For the third box (n = 2) the panel needs 58 + 88 + 25 + 4 = 175 pixels.
    m_panel->setMinimumHeight(58 + 44 * n + 25 + 4);
}

QLineEdit* TBaseRehberForm::filterBox(const QString& alan) const {
    // Returns the first box whose field name matches without regard to case, or null when none
    // does.
    for (QLineEdit* k : m_kutular)
        if (k->objectName().compare(alan, Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

RehberSorgusu TBaseRehberForm::sorgu() const {
    QStringList metinler;
    // One text per box, in the order the boxes were added, which is the order of the fields
    // olustur expects.
    for (const QLineEdit* k : m_kutular)
        metinler.append(k->text());
    return m_sorgu.olustur(metinler);
}

void TBaseRehberForm::Bul() {
    // A failed open leaves the grid closed, so "Tamam" cannot pick a row of the last search.
    m_grid->kapat();
    const RehberSorgusu s = sorgu();
    try {
        m_grid->setVeri(m_db.query(s.sql, s.parametreler));
    } catch (const std::exception& e) {
        if (m_hata)
            m_hata(e);
        else
            qWarning() << "Rehber sorgusu açılamadı:" << e.what();
        return;
    }
    // Moving the focus to the grid lets Enter choose a row straight away.
    m_grid->tablo()->setFocus();
}

void TBaseRehberForm::Sec() {
    if (!m_grid->acik() || m_grid->satirSayisi() == 0)
        return;
    // A negative focus row, meaning no current row, falls back to the first row.
    const int row = std::max(0, m_grid->odakSatir());
    // The return field is read by name from the result, so it can be a column that no filter box
    // shows. An empty value leaves ReturnValue empty, which RehberCreate reports as nothing
    // chosen.
    m_returnValue = m_grid->deger(row, m_returnField).toString();
    accept();
}

void TBaseRehberForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs after the base showEvent; a name that matches no box is ignored.
    if (m_focusControlName.isEmpty())
        return;
    if (QLineEdit* k = filterBox(m_focusControlName))
        k->setFocus();
}

QAction* TBaseRehberForm::actExcelAktar() const {
    return m_grid->excelAktarEylemi();
}

}  // namespace ui
