/*
 * Shows a modal tool window where the user picks a shipping type for one order from a database
 * list and, when the balance-tracking property is on, a balance choice. The list is loaded once,
 * either by SiparisBilgiAl before exec or by showEvent on the first show. The combo box shares a
 * three-column model with a table-view popup, and each change of its text copies the matching
 * row's description and detail into two read-only fields. done() refuses "Tamam" until there is a
 * real choice, and bilgi() reads the result from the widgets afterwards.
 */
#include "TfrmSiparisBilgi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace basket {

namespace {
// Minimum width in pixels of the drop-down table, so all three columns fit side by side.
constexpr int kListeGenisligi = 700;
constexpr int kListeSatirlari = 20;
// Model column indexes. They follow the field order SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY that
// sevkTipleriniYukle reads.
enum Sutun { SevkTipi, Aciklama, Detay };
}  // namespace

TfrmSiparisBilgi::TfrmSiparisBilgi(db::Database& db, const app::TProgramUser& user,
                                   const app::TProperties& properties, app::Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_db(db), m_user(user), m_properties(properties), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    setModal(true);

    auto* sevk = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    auto* form = new QFormLayout(sevk);
    // The model starts with no rows. Rows come only from sevkTipleriniYukle.
    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
    m_sevkTipi = new QComboBox(sevk);
    m_sevkTipi->setObjectName(QStringLiteral("cmbSevkTipi"));
    m_sevkTipi->setModel(m_model);
    // The closed box shows only the shipping-type column, while the popup table shows all three.
    m_sevkTipi->setModelColumn(SevkTipi);
    m_sevkTipi->setMaxVisibleItems(kListeSatirlari);
    // The table is parented to the combo box, and setView below makes it the popup in place of the
    // default list.
    auto* liste = new QTableView(m_sevkTipi);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->verticalHeader()->hide();
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->setSortingEnabled(false);
    liste->setMinimumWidth(kListeGenisligi);
    liste->setWordWrap(false);
    m_sevkTipi->setView(liste);
    // Column widths are set after setView. The detail column takes the remaining width because the
    // last section stretches.
    liste->setColumnWidth(SevkTipi, 140);
    liste->setColumnWidth(Aciklama, 260);
    // currentTextChanged fires for selections and, in the editable empty-list mode, for typed text
    // as well.
    connect(m_sevkTipi, &QComboBox::currentTextChanged, this, &TfrmSiparisBilgi::metinDegisti);
    form->addRow(QStringLiteral("Sevk Tipi"), m_sevkTipi);
    m_sonSiparis = new QLineEdit(sevk);
    m_sonSiparis->setObjectName(QStringLiteral("edtSonSiparis"));
    m_sonSiparis->setReadOnly(true);
    form->addRow(QStringLiteral("Son sipariş"), m_sonSiparis);
    m_aciklama = new QPlainTextEdit(sevk);
    m_aciklama->setObjectName(QStringLiteral("memAciklama"));
    m_aciklama->setReadOnly(true);
    m_aciklama->setFixedHeight(70);
    form->addRow(QStringLiteral("Açıklama"), m_aciklama);

    m_grpBakiye = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    auto* bakiye = new QVBoxLayout(m_grpBakiye);
    m_bakiye = new QComboBox(m_grpBakiye);
    m_bakiye->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    // The item data, not the visible label, is what bilgi returns.
    m_bakiye->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    m_bakiye->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    bakiye->addWidget(m_bakiye);
    // When balance tracking is off the group stays hidden and bilgi leaves bakiyeTakibi unset.
    m_grpBakiye->setVisible(m_properties.BakiyeTakibi);

    m_tamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("btnTamam"));
    m_tamam->setDefault(true);
    // accept goes through the done override, which can keep the dialog open.
    connect(m_tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(m_tamam);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(sevk);
    duzen->addWidget(m_grpBakiye);
    duzen->addLayout(alt);
    setMinimumWidth(460);
}

void TfrmSiparisBilgi::sevkTipleriniYukle() {
    // The flag is set before the query, so showEvent does not run it again even if this call
    // throws.
    m_yuklendi = true;
    db::ResultSet rs = m_db.query(QLatin1String(kSevkTipiSorgusu), {{QStringLiteral("CARIKOD"), m_user.CariKodu},
                                                                    {QStringLiteral("TIP"), m_user.isRepresentative()}});
    // Old rows are removed first, so a second call replaces the list instead of appending to it.
    m_model->removeRows(0, m_model->rowCount());
    for (; !rs.atEnd(); rs.next()) {
        QList<QStandardItem*> satir;
        for (const char* alan : {"SEVK_TIPI", "SEVK_ACIKLAMA", "SEVK_DETAY"}) {
            auto* h = new QStandardItem(rs.text(QLatin1String(alan)));
            h->setEditable(false);
            satir << h;
        }
        m_model->appendRow(satir);
    }
    // With no rows, the box turns editable and empty so the user can type a type. done then checks
    // the text instead of the index.
    if (m_model->rowCount() == 0) {
        // Nothing to choose from: the box takes the type as typed.
        m_sevkTipi->setEditable(true);
        m_sevkTipi->setCurrentIndex(-1);
        m_sevkTipi->setEditText(QString());
        return;
    }
    m_sevkTipi->setEditable(false);
    // For one installation key the second row is preselected when at least two rows exist.
    // Example: three rows and a matching key give index 1; a single row gives index 0.
    const bool ikinci = m_properties.KurulumAnahtari() == QLatin1String("Dorvik") && m_model->rowCount() > 1;
    m_sevkTipi->setCurrentIndex(ikinci ? 1 : 0);
    // Called directly because setCurrentIndex emits no text change when the new text equals the
    // old one, which would leave the detail fields empty.
    metinDegisti(m_sevkTipi->currentText());
}

void TfrmSiparisBilgi::metinDegisti(const QString& metin) {
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // Takes the first row whose type starts with the text, ignoring case. For example, "kar"
        // matches "KARGO". An empty text matches row 0, and when nothing matches the fields keep
        // their previous contents.
        if (m_model->item(r, SevkTipi)->text().startsWith(metin, Qt::CaseInsensitive)) {
            m_sonSiparis->setText(m_model->item(r, Detay)->text());
            m_aciklama->setPlainText(m_model->item(r, Aciklama)->text());
            return;
        }
    }
}

SiparisBilgisi TfrmSiparisBilgi::bilgi() const {
    SiparisBilgisi b;
    // Uses the text, so in the editable mode the typed value is returned.
    b.sevkTipi = m_sevkTipi->currentText();
    if (m_properties.BakiyeTakibi)
        b.bakiyeTakibi = m_bakiye->currentData().toString();
    return b;
}

void TfrmSiparisBilgi::done(int sonuc) {
    if (sonuc == QDialog::Accepted) {
        // With rows, index 0 counts as no choice, as does -1. Without rows, an empty typed text
        // counts as no choice.
        const bool bos = m_model->rowCount() == 0 ? m_sevkTipi->currentText().isEmpty()
                                                  : m_sevkTipi->currentIndex() <= 0;
        if (bos) {
            m_prompter.UyariGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), 1);
            // The dialog stays open after the warning.
            return;
        }
    }
    QDialog::done(sonuc);
}

void TfrmSiparisBilgi::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    if (!m_yuklendi)
        sevkTipleriniYukle();
    // Moves the dialog so its centre lies on the centre of the parent's top-level window.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

std::optional<SiparisBilgisi> TfrmSiparisBilgi::SiparisBilgiAl(db::Database& db, const app::TProgramUser& user,
                                                               const app::TProperties& properties,
                                                               app::Prompter& prompter, QWidget* anaPencere) {
    TfrmSiparisBilgi d(db, user, properties, prompter, anaPencere);
    // Because loading happened here, showEvent finds m_yuklendi set and does not query again.
    d.sevkTipleriniYukle();  // an error here reaches the caller before anything is shown
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.bilgi();
}

}  // namespace basket
