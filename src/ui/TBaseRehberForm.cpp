#include "TBaseRehberForm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtDebug>

namespace ui {

namespace {

constexpr int kPanelGenisligi = 178;
constexpr int kSatirYuksekligi = 20;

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
      m_db(database),
      m_model(this) {
    // Take the main window's background like every other child would.
    setAttribute(Qt::WA_WindowPropagation);
    setSizeGripEnabled(true);
    resize(682, 440);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("pnlFiltre"));
    m_panel->setFixedWidth(kPanelGenisligi);
    renkVer(m_panel, QColor(0xF7, 0xF4, 0xF1));

    m_btnBul = new QPushButton(QStringLiteral("Bul"), m_panel);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setGeometry(2, 4, 173, 30);
    m_btnBul->setDefault(true);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdRehber"));
    m_grid->setModel(&m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSortingEnabled(false);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(kSatirYuksekligi);
    m_grid->installEventFilter(this);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);

    // The export belongs to the shared grid component; the item is there but stays hidden.
    m_actExcel = new QAction(QStringLiteral("Excel'e Aktar"), this);
    m_actExcel->setVisible(false);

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
    connect(m_grid, &QTableView::doubleClicked, this, &TBaseRehberForm::Sec);
    connect(m_grid, &QTableView::customContextMenuRequested, this, &TBaseRehberForm::gridMenusu);
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::AddFilterBox(const GridKolon& kolon) {
    const int n = int(m_kutular.size());

    auto* etiket = new QLabel(QStringLiteral("  ") + kolon.baslik, m_panel);
    etiket->setGeometry(1, 40 + 44 * n, 175, 22);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    renkVer(etiket, QColor(0x80, 0x80, 0x80), Qt::white);
    etiket->show();

    auto* kutu = new QLineEdit(m_panel);
    kutu->setObjectName(kolon.alan);
    kutu->setGeometry(2, 58 + 44 * n, 173, 25);
    kutu->show();

    m_etiketler.append(etiket);
    m_kutular.append(kutu);
    m_sorgu.alanEkle(kolon.alan);
    m_model.addColumn(kolon);
    m_grid->horizontalHeader()->resizeSection(n, kolon.genislik);
    m_panel->setMinimumHeight(58 + 44 * n + 25 + 4);
}

QLineEdit* TBaseRehberForm::filterBox(const QString& alan) const {
    for (QLineEdit* k : m_kutular)
        if (k->objectName().compare(alan, Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

RehberSorgusu TBaseRehberForm::sorgu() const {
    QStringList metinler;
    for (const QLineEdit* k : m_kutular)
        metinler.append(k->text());
    return m_sorgu.olustur(metinler);
}

void TBaseRehberForm::Bul() {
    // A failed open leaves the grid closed, so "Tamam" cannot pick a row of the last search.
    m_model.clear();
    const RehberSorgusu s = sorgu();
    try {
        m_model.setResultSet(m_db.query(s.sql, s.parametreler));
    } catch (const std::exception& e) {
        if (m_hata)
            m_hata(e);
        else
            qWarning() << "Rehber sorgusu açılamadı:" << e.what();
        return;
    }
    // The header forgets its widths when the model is reset.
    for (int i = 0; i < m_model.columns().size(); ++i)
        m_grid->horizontalHeader()->resizeSection(i, m_model.columns()[i].genislik);
    m_grid->setFocus();
    if (m_model.rowCount() > 0)
        m_grid->setCurrentIndex(m_model.index(0, 0));
}

void TBaseRehberForm::Sec() {
    if (!m_model.isOpen() || m_model.totalRows() == 0)
        return;
    const QModelIndex current = m_grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    m_returnValue = m_model.rawValue(row, m_returnField).toString();
    accept();
}

void TBaseRehberForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_focusControlName.isEmpty())
        return;
    if (QLineEdit* k = filterBox(m_focusControlName))
        k->setFocus();
}

bool TBaseRehberForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Sec();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBaseRehberForm::gridMenusu(const QPoint& konum) {
    QList<QAction*> gorunen;
    for (QAction* a : {m_actExcel})
        if (a->isVisible())
            gorunen.append(a);
    if (gorunen.isEmpty())
        return;
    QMenu::exec(gorunen, m_grid->viewport()->mapToGlobal(konum), nullptr, m_grid);
}

}  // namespace ui
