/*
 * A modal dialog for the user's own column settings: a caption, two multipliers and one check-box
 * row per governed column. The constructor builds the widgets from the rows the properties yield,
 * then oku loads the stored record into them. Kaydet merges the edits into that record, writes it,
 * runs the apply callback and accepts. An event filter on the list turns Return, Enter and Tab
 * into moves to the next visible row, and rows whose stored code is 2 stay hidden from both
 * navigation and saving.
 */
#include "catalog/windows/TfrmKolonAyar.h"

#include "ui/tools/AracPenceresi.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

constexpr int kBaslikGenisligi = 123;
constexpr int kDegerGenisligi = 40;

// In the Turkish locale the box uses a comma as its decimal separator; it shows four decimals and
// has no arrow buttons.
QDoubleSpinBox* carpanKutusu(QWidget* parent, const QString& ad) {
    auto* kutu = new QDoubleSpinBox(parent);
    kutu->setObjectName(ad);
    kutu->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    kutu->setDecimals(4);
    kutu->setRange(-1e9, 1e9);
    kutu->setButtonSymbols(QAbstractSpinBox::NoButtons);
    kutu->setFixedWidth(100);
    return kutu;
}

}  // namespace

// m_satirlar is filled in the initialiser list, before the table is sized from it.
TfrmKolonAyar::TfrmKolonAyar(db::Database& db, const app::TProgramUser& user,
                             const app::TProperties& properties, std::function<void()> uygula,
                             QWidget* parent)
    : QDialog(parent),
      m_db(db),
      m_user(user),
      m_uygula(std::move(uygula)),
      m_satirlar(kolonAyarSatirlari(properties)) {
    setObjectName(QStringLiteral("TfrmKolonAyar"));
    ui::aracPenceresiHazirla(*this, QStringLiteral("Ayarlar"), QSize(kGenislik, kYukseklik));
    setModal(true);

    m_baslik = new QLineEdit(this);
    m_baslik->setObjectName(QStringLiteral("edtBaslik"));
    m_carpan = carpanKutusu(this, QStringLiteral("edtCarpan"));
    m_iskCarpan = carpanKutusu(this, QStringLiteral("edtIskCarpan"));
    auto* ust = new QFormLayout;
    ust->addRow(QStringLiteral("Başlık Adı"), m_baslik);
    ust->addRow(QStringLiteral("Çarpan"), m_carpan);
    ust->addRow(QStringLiteral("İsk. Çarpan"), m_iskCarpan);

    // One table row per settings row, two columns: the caption and the check box.
    m_liste = new QTableWidget(int(m_satirlar.size()), 2, this);
    m_liste->setObjectName(QStringLiteral("lstKolonlar"));
    m_liste->horizontalHeader()->hide();
    m_liste->verticalHeader()->hide();
    m_liste->verticalHeader()->setDefaultSectionSize(20);
    m_liste->setColumnWidth(0, kBaslikGenisligi);
    m_liste->setColumnWidth(1, kDegerGenisligi);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers the cells cannot be edited; the check boxes still toggle through
    // ItemIsUserCheckable.
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Off so that Tab reaches eventFilter, which moves to the next visible row.
    m_liste->setTabKeyNavigation(false);
    for (int i = 0; i < m_satirlar.size(); ++i) {
        auto* baslik = new QTableWidgetItem(m_satirlar[i].baslik);
        // The caption cell is enabled but not selectable, so only the check-box column becomes
        // current.
        baslik->setFlags(Qt::ItemIsEnabled);
        auto* deger = new QTableWidgetItem;
        deger->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        deger->setCheckState(Qt::Unchecked);
        m_liste->setItem(i, 0, baslik);
        m_liste->setItem(i, 1, deger);
    }
    m_liste->installEventFilter(this);

    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("btnKaydet"));
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    // Enter belongs to the list (next row); only a click saves.
    kaydet->setAutoDefault(false);
    iptal->setAutoDefault(false);
    connect(kaydet, &QPushButton::clicked, this, &TfrmKolonAyar::Kaydet);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch(1);
    butonlar->addWidget(kaydet);
    butonlar->addWidget(iptal);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_liste, 1);
    duzen->addLayout(butonlar);

    // Runs last, since it sets check states on the items created above.
    oku();
}

// The text fields keep their values when the user has no stored row. For each row, code 2 hides
// it, 1 checks it and anything else unchecks it; for example codes 1, 2, 0 give checked, hidden,
// unchecked.
void TfrmKolonAyar::oku() {
    m_ayarlar = kolonAyarlariniOku(m_db, m_user);
    if (m_ayarlar.satirVar) {
        m_baslik->setText(m_ayarlar.baslik);
        m_carpan->setValue(m_ayarlar.carpan);
        m_iskCarpan->setValue(m_ayarlar.iskCarpan);
    }
    for (int i = 0; i < m_satirlar.size(); ++i) {
        const int kod = m_ayarlar.kod(m_satirlar[i].kod);
        m_liste->setRowHidden(i, kod == 2);
        m_liste->item(i, 1)->setCheckState(kod == 1 ? Qt::Checked : Qt::Unchecked);
    }
    // The first visible row's check box becomes current; if every row is hidden, none is set.
    for (int i = 0; i < m_satirlar.size(); ++i)
        if (!m_liste->isRowHidden(i)) {
            m_liste->setCurrentCell(i, 1);
            break;
        }
}

// Matching ignores case, so "Abc" and "abc" find the same row; the first match wins.
int TfrmKolonAyar::satir(const QString& kod) const {
    for (int i = 0; i < m_satirlar.size(); ++i)
        if (m_satirlar[i].kod.compare(kod, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TfrmKolonAyar::Kaydet() {
    // Starting from the loaded record keeps every code the loop below does not write, among them
    // the hidden rows' 2.
    KolonAyarlari yeni = m_ayarlar;
    yeni.baslik = m_baslik->text();
    yeni.carpan = m_carpan->value();
    yeni.iskCarpan = m_iskCarpan->value();
    for (int i = 0; i < m_satirlar.size(); ++i) {
        if (m_liste->isRowHidden(i))
            continue;  // a locked row writes its 2 back
        // Checked writes 1, unchecked 0.
        yeni.kodlar.insert(m_satirlar[i].kod, m_liste->item(i, 1)->checkState() == Qt::Checked ? 1 : 0);
    }
    kolonAyarlariniKaydet(m_db, m_user, yeni);
    // m_ayarlar matches what was written before the callback runs and the dialog closes.
    m_ayarlar = yeni;
    if (m_uygula)
        m_uygula();
    accept();
}

// Return, Enter and Tab move to the next visible row below the current one and are consumed even
// on the last row, so they never reach the dialog's button or focus handling.
bool TfrmKolonAyar::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == m_liste && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Tab) {
            for (int i = m_liste->currentRow() + 1; i < m_liste->rowCount(); ++i)
                if (!m_liste->isRowHidden(i)) {
                    m_liste->setCurrentCell(i, 1);
                    break;
                }
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmKolonAyar::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    ui::ortala(*this);
}

}  // namespace catalog
