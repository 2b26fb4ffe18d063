/*
 * Lets the user pick open order lines for one customer and turn the selected ones into a waybill.
 * The dialog holds the input boxes and the grid, while m_birlestirme does the checks, the fetching
 * and the waybill creation. The window passes it the box values and reacts to its results by
 * moving the focus or resetting. The order and customer boxes are checked when left by Enter, Tab
 * or a click through eventFilter, and typing in them closes the current list. The selected total
 * is recomputed whenever the grid's data or selection changes.
 */
#include "TfrmSiparisBirlestirme.h"

#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"
#include "ui/tools/TarihAraligiSecici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace orders {

namespace {

// Shared prefix of the total label, used for its starting text and by secimDegisti.
const QString kTutarEtiketi = QStringLiteral("Seçilenlerin Tutarı : ");

QList<ui::GridKolonu> satirKolonlari() {
    using ui::Gosterim;
    using ui::kolonTanimi;
    // Hidden columns keep their fields in the grid's data without showing them.
    const auto gizli = [](const char* alan, const char* baslik) {
        ui::GridKolonu c = kolonTanimi(alan, baslik, 60);
        c.gorunur = false;
        return c;
    };
    const QString& miktar = ui::bicim::kMiktar;
    const QString& yuzde = ui::bicim::kYuzde;
    return {kolonTanimi("STHAR_TARIH", "Belge Tarihi", 85, Gosterim::Tarih),
            kolonTanimi("FISNO", "Belge No", 125),
            kolonTanimi("STRA_SIPKONT", "KN", 35, Gosterim::Tamsayi),
            kolonTanimi("STHAR_TESTAR", "Teslim Tarihi", 85, Gosterim::Tarih),
            kolonTanimi("STOK_KODU", "Stok Kodu", 115),
            kolonTanimi("STOK_ADI", "Stok Adı", 210),
            kolonTanimi("STHAR_GCMIK", "Miktar", 60, Gosterim::Sayi, miktar),
            kolonTanimi("TESLIMMIK", "Teslim Miktar", 60, Gosterim::Sayi, miktar),
            kolonTanimi("KALANMIK", "Kalan Miktar", 60, Gosterim::Sayi, miktar),
            kolonTanimi("BAKIYE", "Stok Bakiye", 60, Gosterim::Sayi, miktar),
            kolonTanimi("KESILECEKMIK", "Kesilecek Miktar", 80, Gosterim::Sayi, miktar),
            kolonTanimi("STHAR_BF", "Brüt Fiyat", 85, Gosterim::Tutar, ui::bicim::kPara),
            kolonTanimi("INCKEYNO", "Sıra", 60, Gosterim::Tamsayi, QStringLiteral("0")),
            kolonTanimi("STHAR_CARIKOD", "Tes.Cari Kodu", 90),
            kolonTanimi("KOSULKODU", "Koşul Kodu", 70),
            kolonTanimi("ACIKLAMA", "Açıklama", 80),
            kolonTanimi("STHAR_SATISK1", "İsk 1", 45, Gosterim::Sayi, yuzde),
            kolonTanimi("STHAR_SATISK2", "İsk 2", 45, Gosterim::Sayi, yuzde),
            kolonTanimi("STRA_SATISK3", "İsk 3", 45, Gosterim::Sayi, yuzde),
            kolonTanimi("STRA_SATISK4", "İsk 4", 45, Gosterim::Sayi, yuzde),
            kolonTanimi("STRA_SATISK5", "İsk 5", 45, Gosterim::Sayi, yuzde),
            kolonTanimi("STRA_SATISK6", "İsk 6", 45, Gosterim::Sayi, yuzde),
            gizli("STHAR_NF", "Net Fiyat"),
            gizli("DEPO_KODU", "Depo Kodu"),
            gizli("NETTUTAR", ""),
            kolonTanimi("EKALAN1", "Ek Alan1", 110),
            kolonTanimi("VADE_TARIHI", "Vade Tarih", 85, Gosterim::Tarih),
            kolonTanimi("STHAR_ODEGUN", "Vade Gün", 55, Gosterim::Tamsayi)};
}

}  // namespace

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(SiparisBirlestirme::Ortam ortam,
                                               std::function<QString(ui::TRehberListType)> rehber, QWidget* parent)
    : QDialog(parent), m_birlestirme(std::move(ortam)), m_rehber(std::move(rehber)) {
    setObjectName(QStringLiteral("frmSiparisBirlestirme"));
    setWindowTitle(QStringLiteral("Sipariş Birleştirme"));
    setModal(true);
    const app::TProperties& ayar = m_birlestirme.ayarlar();
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, ayar.P_FormColor);
    setPalette(renkler);
    setAutoFillBackground(true);

    // Builds the "…" lookup button beside a box; it takes no focus, so Tab skips it.
    const auto rehberDugmesi = [this](QLineEdit* kutu, ui::TRehberListType tur, const char* ad) {
        auto* d = new QToolButton(this);
        d->setObjectName(QLatin1String(ad));
        d->setText(QStringLiteral("…"));
        d->setFocusPolicy(Qt::NoFocus);
        connect(d, &QToolButton::clicked, this, [this, kutu, tur] {
            // An empty m_rehber or an empty chosen code leaves the box unchanged.
            if (!m_rehber)
                return;
            const QString kod = m_rehber(tur);
            if (kod.isEmpty())
                return;
            // setText does not emit textEdited, so the list is closed here explicitly before the
            // same check that leaving the box would run.
            kutu->setText(kod);
            listeyiKapat();
            kutu->setFocus();
            if (kutu == m_siparisNo)
                siparisNoBirakildi();
            else
                cariKoduBirakildi();
        });
        return d;
    };
    m_siparisNo = new QLineEdit(this);
    m_siparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    m_cariKodu = new QLineEdit(this);
    m_cariKodu->setObjectName(QStringLiteral("edtCariKodu"));
    m_bakiyeIslemleri = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    m_bakiyeIslemleri->setObjectName(QStringLiteral("chkBakiyeIslemleri"));
    m_sube = new QComboBox(this);
    m_sube->setObjectName(QStringLiteral("cmbSubeKodu"));
    auto* getir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    getir->setObjectName(QStringLiteral("btnStoklariGetir"));
    // With auto-default off, the button does not become the dialog's Enter target when it gets
    // focus.
    getir->setAutoDefault(false);
    connect(getir, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::stoklariGetir);

    auto* ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Sipariş No"), this), 0, 0);
    ust->addWidget(m_siparisNo, 0, 1);
    ust->addWidget(rehberDugmesi(m_siparisNo, ui::rbMusteriSiparis, "btnSiparisRehber"), 0, 2);
    ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 0, 3);
    ust->addWidget(m_cariKodu, 0, 4);
    ust->addWidget(rehberDugmesi(m_cariKodu, ui::rbCari, "btnCariRehber"), 0, 5);
    ust->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this), 0, 6);
    ust->addWidget(m_sube, 0, 7);
    ust->addWidget(getir, 0, 8);
    // The check box spans the columns under the order and customer boxes.
    ust->addWidget(m_bakiyeIslemleri, 1, 1, 1, 5);
    ust->setColumnStretch(1, 1);
    ust->setColumnStretch(4, 1);

    m_grid = new ui::TGrid(this);
    m_grid->setObjectName(QStringLiteral("grdSiparisBirlestirme"));
    m_grid->setKolonlar(satirKolonlari());
    m_grid->setCokluSecim(true);
    m_grid->setSiralanabilir(false);
    m_grid->setBaslikYuksekligi(40);  // two-line captions ("Kesilecek Miktar")
    m_grid->setRenkler(QColor(0xCC, 0xCC, 0xFF), QColor(0x00, 0x00, 0x80));
    // New data may come with a new selection model; connecting again with Qt::UniqueConnection
    // reaches a replaced model without calling secimDegisti twice on the same one.
    connect(m_grid, &ui::TGrid::veriDegisti, this, [this] {
        if (m_grid->tablo()->selectionModel())
            connect(m_grid->tablo()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &TfrmSiparisBirlestirme::secimDegisti, Qt::UniqueConnection);
        // Recomputes the total for the new data even when no selection signal fires.
        secimDegisti();
    });

    m_seri = new QLineEdit(this);
    m_seri->setObjectName(QStringLiteral("edtSeri"));
    // The series takes one character and the waybill number at most 15.
    m_seri->setMaxLength(1);
    m_seri->setFixedWidth(28);
    m_irsaliyeNo = new QLineEdit(this);
    m_irsaliyeNo->setObjectName(QStringLiteral("edtIrsaliyeNo"));
    m_irsaliyeNo->setMaxLength(15);
    m_tarih = ui::tarihKutusu(this, QStringLiteral("dtTarih"));
    auto* bugun = new QToolButton(this);
    bugun->setText(QStringLiteral("Bugün"));
    bugun->setFocusPolicy(Qt::NoFocus);
    connect(bugun, &QToolButton::clicked, this, [this] { m_tarih->setDate(QDate::currentDate()); });
    m_basim = new QCheckBox(QStringLiteral("Basım"), this);
    m_basim->setObjectName(QStringLiteral("chkBasim"));
    m_tutar = new QLabel(kTutarEtiketi + QStringLiteral("0,00"), this);
    m_tutar->setObjectName(QStringLiteral("lblSecilenTutar"));
    QFont kalin = m_tutar->font();
    kalin.setBold(true);
    m_tutar->setFont(kalin);
    auto* olustur = new QPushButton(QStringLiteral("İrsaliye Oluştur"), this);
    olustur->setObjectName(QStringLiteral("btnIrsaliyeOlustur"));
    olustur->setAutoDefault(false);
    olustur->setMinimumHeight(32);
    connect(olustur, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::irsaliyeOlustur);

    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("İrsaliye No"), this));
    alt->addWidget(m_seri);
    alt->addWidget(m_irsaliyeNo);
    alt->addSpacing(12);
    alt->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    alt->addWidget(m_tarih);
    alt->addWidget(bugun);
    alt->addSpacing(12);
    alt->addWidget(m_basim);
    alt->addStretch(1);
    alt->addWidget(m_tutar);
    alt->addSpacing(12);
    alt->addWidget(olustur);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_grid, 1);
    duzen->addLayout(alt);

    // Starting to type in either box closes the list: it no longer belongs to them.
    connect(m_siparisNo, &QLineEdit::textEdited, this, &TfrmSiparisBirlestirme::listeyiKapat);
    connect(m_cariKodu, &QLineEdit::textEdited, this, &TfrmSiparisBirlestirme::listeyiKapat);
    // Routes Enter and focus loss of these widgets through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(m_siparisNo), static_cast<QWidget*>(m_cariKodu),
                       static_cast<QWidget*>(m_seri), static_cast<QWidget*>(m_irsaliyeNo),
                       static_cast<QWidget*>(m_tarih), static_cast<QWidget*>(m_sube),
                       static_cast<QWidget*>(m_bakiyeIslemleri), static_cast<QWidget*>(m_basim)})
        w->installEventFilter(this);

    m_tarih->setDate(QDate::currentDate());
    m_basim->setChecked(ayar.IsPrintCheck);
    // The branch list comes from the logic object, and its first entry is chosen when there is
    // any.
    m_sube->addItems(m_birlestirme.SubeListesiDoldur());
    if (m_sube->count() > 0)
        m_sube->setCurrentIndex(0);
    m_seri->setText(ayar.SeriNo);
    resize(1360, 680);
    // Waybills a cut run saved in the ERP get their requests closed before anything is listed. A
    // failure here is tried again at the next opening.
    try {
        m_birlestirme.yarimKalanlariTamamla();
    } catch (const std::exception&) {
    }
}

TfrmSiparisBirlestirme::~TfrmSiparisBirlestirme() = default;

bool TfrmSiparisBirlestirme::eventFilter(QObject* nesne, QEvent* olay) {
    // Only the order and customer boxes run checks on focus loss; the other filtered widgets get
    // only Enter navigation.
    const bool kutu = nesne == m_siparisNo || nesne == m_cariKodu;
    if (olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter)
            return QDialog::eventFilter(nesne, olay);
        // Enter moves to the next field; leaving a filled order or customer box runs its check,
        // which keeps the focus there when it finds nothing.
        if (kutu && !static_cast<QLineEdit*>(nesne)->text().trimmed().isEmpty()) {
            // siparisNoBirakildi sets the focus itself (the customer box on success, the order box
            // on failure), so no focusNextChild follows it; the customer check moves on only when
            // it passes.
            if (nesne == m_siparisNo)
                siparisNoBirakildi();
            else if (cariKoduBirakildi())
                focusNextChild();
            // The Enter is consumed, so the dialog never acts on it.
            return true;
        }
        focusNextChild();
        return true;
    }
    if (olay->type() == QEvent::FocusOut && kutu) {
        const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
        // Only focus moved by Tab, Shift+Tab or a click runs the check. Focus moved by setFocus,
        // by a popup or by switching windows has another reason and runs nothing, so a check that
        // shows a message or refocuses a box does not start another check.
        if (neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason || neden == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(
                this,
                [this, nesne] {
                    // Queued, so the check runs after the focus change has finished and its own
                    // setFocus is not undone by the move in progress.
                    if (nesne == m_siparisNo)
                        siparisNoBirakildi();
                    else
                        cariKoduBirakildi();
                },
                Qt::QueuedConnection);
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmSiparisBirlestirme::siparisNoBirakildi() {
    const QString no = m_siparisNo->text().trimmed();
    if (no.isEmpty())
        return;
    // siparisNoKontrol gives the order's customer code, or an empty string when it fails; in that
    // case the focus stays on the order box.
    const QString cari = m_birlestirme.siparisNoKontrol(no);
    if (cari.isEmpty()) {
        m_siparisNo->setFocus();
        return;
    }
    m_cariKodu->setText(cari);
    m_cariKodu->setFocus();
    // Fills in and checks the customer the order belongs to; the result of the check is not used
    // here.
    m_birlestirme.cariKontrol(cari);
}

bool TfrmSiparisBirlestirme::cariKoduBirakildi() {
    const QString cari = m_cariKodu->text().trimmed();
    // An empty customer box counts as passed, so Enter can move on.
    if (cari.isEmpty())
        return true;
    if (m_birlestirme.cariKontrol(cari))
        return true;
    m_cariKodu->setFocus();
    return false;
}

void TfrmSiparisBirlestirme::listeyiKapat() {
    // Both the logic's list and the grid are closed, and the total is recomputed from the emptied
    // selection.
    m_birlestirme.listeyiKapat();
    m_grid->kapat();
    secimDegisti();
}

void TfrmSiparisBirlestirme::secimDegisti() {
    m_tutar->setText(kTutarEtiketi + SiparisBirlestirme::tutarMetni(m_birlestirme.seciliTutar(m_grid->seciliSatirlar())));
}

// The result of the customer check is ignored; stoklariGetir still runs and can send the focus
// back to the customer box through CariOdak.
void TfrmSiparisBirlestirme::cariIleAc(const QString& cariKodu, bool bakiyeIslemleri) {
    m_cariKodu->setText(cariKodu);
    m_bakiyeIslemleri->setChecked(bakiyeIslemleri);
    m_birlestirme.cariKontrol(cariKodu);
    stoklariGetir();
}

void TfrmSiparisBirlestirme::stoklariGetir() {
    // The grid is emptied first, so a fetch that throws or opens nothing leaves no stale lines.
    m_grid->kapat();
    const SiparisBirlestirme::Getir sonuc =
        m_birlestirme.stoklariGetir(m_siparisNo->text().trimmed(), m_cariKodu->text().trimmed(),
                                    m_bakiyeIslemleri->isChecked(), m_sube->currentText().toInt());
    // CariOdak means the customer needs attention: the focus goes there and the grid stays empty.
    if (sonuc == SiparisBirlestirme::Getir::CariOdak) {
        m_cariKodu->setFocus();
        return;
    }
    // The grid is filled only when the logic reports an open list.
    if (m_birlestirme.listeAcik())
        m_grid->setVeri(m_birlestirme.liste());
    // Nothing starts selected, so the total begins from no rows.
    m_grid->tablo()->clearSelection();
    secimDegisti();
}

void TfrmSiparisBirlestirme::sifirla() {
    // Resets the window for the next waybill: the customer is forgotten and the order, customer
    // and waybill number are cleared. The series, printing, branch and balance check box keep
    // their values.
    m_birlestirme.cariyiUnut();
    m_siparisNo->clear();
    m_cariKodu->clear();
    m_irsaliyeNo->clear();
    m_tarih->setDate(QDate::currentDate());
    listeyiKapat();
    m_cariKodu->setFocus();
}

void TfrmSiparisBirlestirme::irsaliyeOlustur() {
    // The waybill input is collected from the boxes and from the grid's selected rows.
    SiparisBirlestirme::IrsaliyeGirdisi g;
    g.cariKodu = m_cariKodu->text().trimmed();
    g.irsaliyeNo = m_irsaliyeNo->text().trimmed();
    g.seri = m_seri->text();
    g.tarih = m_tarih->date();
    g.basim = m_basim->isChecked();
    g.bakiyeIslemleri = m_bakiyeIslemleri->isChecked();
    g.subeKodu = m_sube->currentText().toInt();
    g.secili = m_grid->seciliSatirlar();
    // Lets the creation write the waybill number it uses back into the box.
    g.numaraGoster = [this](const QString& no) { m_irsaliyeNo->setText(no); };
    // The first checks stop without any work: the window stays as it is.
    SiparisBirlestirme::Odak odak;
    try {
        odak = m_birlestirme.irsaliyeOlustur(g);
    } catch (...) {
        sifirla();
        throw;
    }
    switch (odak) {
        // A result that names a box puts the focus there and keeps the window's contents.
        case SiparisBirlestirme::Odak::SiparisNo:
            m_siparisNo->setFocus();
            return;
        case SiparisBirlestirme::Odak::CariKodu:
            m_cariKodu->setFocus();
            return;
        case SiparisBirlestirme::Odak::IrsaliyeNo:
            m_irsaliyeNo->setFocus();
            return;
        // Dur stops without moving the focus or resetting.
        case SiparisBirlestirme::Odak::Dur:
            return;
        case SiparisBirlestirme::Odak::Yok:
            break;
    }
    // Only Odak::Yok reaches this line, which clears the window for the next waybill.
    sifirla();
}

}  // namespace orders
