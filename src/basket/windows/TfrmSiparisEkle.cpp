/*
 * Builds the borderless "Sipariş Ekle" dialog, which shows one product's prices, stock states and
 * order limits and collects a quantity, discount, special price and note for the basket. The
 * constructor creates every widget once in kur() and then fills, shows or hides them from the
 * SiparisEkleFormu preparation through uygula(). The dialog holds no order rules of its own. The
 * discount and price fields recompute each other when one is left. Confirming hands the inputs to
 * the form's onayla and closes only on a written line. An event filter on the outer panel lets the
 * frameless window be dragged.
 */
#include "basket/windows/TfrmSiparisEkle.h"

#include "app/windows/PencereYardimcilari.h"
#include "basket/windows/SayiKutusu.h"
#include "ui/core/Bicim.h"
#include "ui/core/KodTablolari.h"
#include "ui/tools/TImageComboBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace basket {

namespace {

// Number formats handed to SayiKutusu, with positive and negative sections separated by a
// semicolon.
const QString kFiyatBicimi = QStringLiteral(",0.00 TL;-,0.00 TL");
const QString kAdetBicimi = QStringLiteral(",0. ;-,0.");
const QString& kPuanBicimi = ui::bicim::kTamsayi;
const QString& kIskontoBicimi = ui::bicim::kPara;
// Upper bound for the quantity entry. The lower bound is 0.
constexpr double kEnCokMiktar = 1000000;
// Prices have no upper bound of their own; a percentage has.
constexpr double kEnCokFiyat = 1e12;
// Maximum characters of the line note.
constexpr int kNotUzunlugu = 35;
// Fixed width in pixels of every numeric box, which keeps them aligned in the grid column.
constexpr int kKutuGenisligi = 120;

QLabel* etiket(const QString& metin, const char* ad, QWidget* parent) {
    auto* l = new QLabel(metin, parent);
    l->setObjectName(QLatin1String(ad));
    return l;
}

// A read-only numeric box with two decimals, used only for display.
SayiKutusu* gosterge(const char* ad, const QString& bicim, QWidget* parent) {
    auto* k = new SayiKutusu(QString::fromUtf8(ad), bicim, 2, parent);
    k->setSaltOkunur(true);
    k->setFixedWidth(kKutuGenisligi);
    return k;
}

// An editable numeric box whose decimals the caller chooses.
SayiKutusu* giris(const char* ad, const QString& bicim, int ondalik, QWidget* parent) {
    auto* k = new SayiKutusu(QString::fromUtf8(ad), bicim, ondalik, parent);
    k->setFixedWidth(kKutuGenisligi);
    return k;
}

// A display-only choice list: it shows the state but takes neither the focus nor the mouse.
ui::TImageComboBox* durumKutusu(const char* ad, QWidget* parent) {
    auto* c = new ui::TImageComboBox(parent);
    c->setObjectName(QLatin1String(ad));
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    return c;
}

// Every status box gets the same seven entries. Each icon is looked up by code in the stock status
// table, and a code missing from the table gets an empty icon.
void durumlariDoldur(ui::TImageComboBox& c) {
    static const struct {
        const char* kod;
        const char* aciklama;
    } durumlar[] = {
        {"1VAR", "Var"},        {"5YOK", "Yok"},        {"2KRT", "Kritik"}, {"3YOL", "Tedarik Sürecinde"},
        {"4SU", "Sipariş İle"}, {"3ARA", "Arayınız.."}, {"3MAL", ""}};
    for (const auto& d : durumlar) {
        const QString kod = QLatin1String(d.kod);
        const ui::KodGorunumu* g = ui::stokDurumKodlari().bul(kod);
        c.addItem(kod, QString::fromUtf8(d.aciklama), g ? QIcon(g->ikon) : QIcon());
    }
}

// A value that no entry carries clears the selection, so no previous state is left showing.
void sec(ui::TImageComboBox& c, const QString& deger) {
    if (!c.setValue(deger))
        c.setCurrentIndex(-1);
}

// Moves the combo box into a titled group box. The title is set later from the preparation data.
QGroupBox* depoPaneli(const char* ad, ui::TImageComboBox* combo, QWidget* parent) {
    auto* p = new QGroupBox(parent);
    p->setObjectName(QLatin1String(ad));
    auto* d = new QVBoxLayout(p);
    d->setContentsMargins(4, 2, 4, 4);
    combo->setParent(p);
    d->addWidget(combo);
    return p;
}

// Red styles used to flag the first depot's state and the quantity when the preparation asks for
// it. Both are cleared otherwise.
const QString kKirmiziKomboStili = QStringLiteral("QComboBox { background-color: red; color: white; }");
const QString kKirmiziMiktarStili =
    QStringLiteral("QLineEdit, QLineEdit:focus { background-color: red; color: white; }");

}  // namespace

TfrmSiparisEkle::TfrmSiparisEkle(SiparisEkleFormu& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_form(form) {
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    setModal(true);
    // The widgets must exist before uygula fills them, so kur comes first.
    kur();
    // hazirla runs once per dialog, and its result is applied before the first show.
    uygula(m_form.hazirla());
}

SiparisEkleIslemi::DiyalogAcici TfrmSiparisEkle::acici(QWidget* anaPencere, ResimGoster resimGoster) {
    // A guarded pointer, so a main window destroyed before the hook runs gives a null parent
    // instead of a dangling one.
    QPointer<QWidget> ana(anaPencere);
    return [ana, resimGoster = std::move(resimGoster)](SiparisEkleFormu& form) {
        TfrmSiparisEkle diyalog(form, ana.data());
        diyalog.setResimGoster(resimGoster);
        // Reports true only when done reached QDialog::done with Accepted, which happens only
        // after onayla answered Yazildi.
        return diyalog.exec() == QDialog::Accepted;
    };
}

void TfrmSiparisEkle::kur() {
    m_pnlAna = new QFrame(this);
    m_pnlAna->setObjectName(QStringLiteral("pnlAna"));
    m_pnlAna->setFrameShape(QFrame::Box);
    m_pnlAna->setLineWidth(1);
    // Only mouse events on the outer panel itself reach eventFilter, and they drive the dragging.
    m_pnlAna->installEventFilter(this);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(m_pnlAna);

    QWidget* p = m_pnlAna;
    m_lblSepet = etiket(QString(), "lblSepet", p);
    m_lblSepet->setFont(app::calibri(18, true));

    m_lblStok = etiket(QStringLiteral("Stok Kodu  :"), "lblStok", p);
    m_edtStokKodu = new QLineEdit(p);
    m_edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    m_edtStokKodu->setReadOnly(true);
    m_edtStokKodu->setFocusPolicy(Qt::NoFocus);
    m_edtStokAdi = new QPlainTextEdit(p);
    m_edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
    m_edtStokAdi->setReadOnly(true);
    m_edtStokAdi->setFocusPolicy(Qt::NoFocus);
    m_edtStokAdi->setFixedHeight(48);

    m_lblListeFiyat = etiket(QStringLiteral("Liste Fiyatı  :"), "lblListeFiyat", p);
    m_numListeFiat = gosterge("numListeFiat", kFiyatBicimi, p);
    m_lblNetFiyat = etiket(QStringLiteral("Net Fiyatı  :"), "lblNetFiyat", p);
    m_numNetFiat = gosterge("numNetFiat", kFiyatBicimi, p);
    m_lblKDVliNetFiyat = etiket(QStringLiteral("KDV'li Net Fiyatı  :"), "lblKDVliNetFiyat", p);
    m_numKDVliNetFiyat = gosterge("numKDVliNetFiyat", kFiyatBicimi, p);

    static const char* const kDurumAdlari[3] = {"cmbDurum", "cmbDurum1", "cmbDurum2"};
    static const char* const kDepoAdlari[3] = {"pnlDepo", "pnlDepo1", "pnlDepo2"};
    auto* depolar = new QHBoxLayout;
    // Three depot panels, each holding its own status box filled with the same seven entries.
    // Panels 1 and 2 can be hidden by uygula.
    for (int i = 0; i < 3; ++i) {
        m_cmbDurum[i] = durumKutusu(kDurumAdlari[i], p);
        durumlariDoldur(*m_cmbDurum[i]);
        m_pnlDepo[i] = depoPaneli(kDepoAdlari[i], m_cmbDurum[i], p);
        depolar->addWidget(m_pnlDepo[i]);
    }
    m_cmbDurumFabrika = durumKutusu("cmbDurumFabrika", p);
    // The factory box has entries "1", "0" and an empty one. uygula selects by the number's text,
    // so only 1 and 0 match an entry.
    const ui::KodGorunumu* fabrika = ui::fabrikaStokKodlari().bul(1);
    m_cmbDurumFabrika->addItem(QStringLiteral("1"), QString(), fabrika ? QIcon(fabrika->ikon) : QIcon());
    m_cmbDurumFabrika->addItem(QStringLiteral("0"), QString());
    m_cmbDurumFabrika->addItem(QString(), QString());
    m_pnlFabrika = depoPaneli("PnlFabrika", m_cmbDurumFabrika, p);
    depolar->addWidget(m_pnlFabrika);
    depolar->addStretch();

    m_numMinSiparis = gosterge("numMinSiparis", kAdetBicimi, p);
    m_pnlKoli = new QFrame(p);
    m_pnlKoli->setObjectName(QStringLiteral("pnlKoli"));
    m_numKoli = gosterge("numKoli", kAdetBicimi, m_pnlKoli);
    auto* koli = new QHBoxLayout(m_pnlKoli);
    koli->setContentsMargins(0, 0, 0, 0);
    koli->addWidget(etiket(QStringLiteral("Koli Adedi:"), "lblKoli", m_pnlKoli));
    koli->addWidget(m_numKoli);

    m_lblPuan = etiket(QStringLiteral("Puan"), "lblPuan", p);
    m_numPuan = gosterge("numPuan", kPuanBicimi, p);
    m_lblPuanDegeri = etiket(QStringLiteral("Puan Degeri"), "lblPuanDegeri", p);
    m_numPuanDegeri = gosterge("numPuanDegeri", kPuanBicimi, p);

    m_pnlResim = new QFrame(p);
    m_pnlResim->setObjectName(QStringLiteral("pnlResim"));
    m_imgResim = new QToolButton(m_pnlResim);
    m_imgResim->setObjectName(QStringLiteral("imgResim"));
    m_imgResim->setIcon(QIcon(QStringLiteral(":/icons/kod/resim.svg")));
    m_imgResim->setIconSize(QSize(48, 48));
    m_imgResim->setAutoRaise(true);
    m_imgResim->setFocusPolicy(Qt::NoFocus);
    m_imgResim->setCursor(Qt::PointingHandCursor);
    // Clicking does nothing until setResimGoster has given a callback. The callback gets the shown
    // code and name.
    connect(m_imgResim, &QToolButton::clicked, this, [this] {
        if (m_resimGoster)
            m_resimGoster(m_edtStokKodu->text(), m_edtStokAdi->toPlainText());
    });
    auto* resim = new QVBoxLayout(m_pnlResim);
    resim->setContentsMargins(0, 0, 0, 0);
    resim->addWidget(m_imgResim);

    m_numMiktar = giris("numMiktar", kAdetBicimi, 2, p);
    // The limits keep typed values in range: quantity 0 to kEnCokMiktar, discount 0 to 100, and
    // prices 0 to kEnCokFiyat.
    m_numMiktar->setSinirlar(0, kEnCokMiktar);
    m_lblCep = etiket(QStringLiteral("Cep İskonto  :"), "lblCep", p);
    m_numCepIsk = giris("numCepIsk", kIskontoBicimi, 2, p);
    m_numCepIsk->setSinirlar(0, 100);
    m_lblFiyat = etiket(QStringLiteral("Fiyat"), "lblFiyat", p);
    m_numFiyat = giris("numFiyat", kFiyatBicimi, 2, p);
    m_numFiyat->setSinirlar(0, kEnCokFiyat);
    m_lblOzelFiyat = etiket(QStringLiteral("Özel Fiyat"), "lblOzelFiyat", p);
    m_numOzelFiyat = giris("numOzelFıyat", kFiyatBicimi, 2, p);
    m_numOzelFiyat->setSinirlar(0, kEnCokFiyat);
    m_lblNOT = etiket(QStringLiteral("Not  :"), "lblNOT", p);
    m_edtNot = new QLineEdit(p);
    m_edtNot->setObjectName(QStringLiteral("edtNot"));
    m_edtNot->setMaxLength(kNotUzunlugu);
    // birakildi drives the two-way link: leaving the discount recomputes the price, and leaving
    // the price recomputes the discount.
    connect(m_numCepIsk, &SayiKutusu::birakildi, this, &TfrmSiparisEkle::iskontoBirakildi);
    connect(m_numFiyat, &SayiKutusu::birakildi, this, &TfrmSiparisEkle::fiyatBirakildi);

    auto* cizgi = new QFrame(p);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);

    // One grid for the product and the line, so the fields of both parts stand in one column.
    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(4);
    izgara->addWidget(m_lblStok, 0, 0);
    izgara->addWidget(m_edtStokKodu, 0, 1, 1, 4);
    izgara->addWidget(etiket(QStringLiteral("Stok Adı  :"), "lblStokAdi", p), 1, 0, Qt::AlignTop);
    izgara->addWidget(m_edtStokAdi, 1, 1, 1, 4);
    izgara->addWidget(m_lblListeFiyat, 2, 0);
    izgara->addWidget(m_numListeFiat, 2, 1);
    izgara->addWidget(m_lblNetFiyat, 3, 0);
    izgara->addWidget(m_numNetFiat, 3, 1);
    izgara->addWidget(m_lblKDVliNetFiyat, 4, 0);
    izgara->addWidget(m_numKDVliNetFiyat, 4, 1);
    // The picture panel spans rows 2 to 4 and columns 2 to 4 next to the three price rows.
    izgara->addWidget(m_pnlResim, 2, 2, 3, 3, Qt::AlignCenter);
    izgara->addWidget(etiket(QStringLiteral("Stok Durumu  :"), "lblStokDurumu", p), 5, 0);
    izgara->addLayout(depolar, 5, 1, 1, 4);
    izgara->addWidget(etiket(QStringLiteral("Min.Sip. Adedi  :"), "lblMinSiparis", p), 6, 0);
    izgara->addWidget(m_numMinSiparis, 6, 1);
    izgara->addWidget(m_pnlKoli, 6, 2, 1, 2, Qt::AlignLeft);
    izgara->addWidget(m_lblPuan, 7, 0);
    izgara->addWidget(m_numPuan, 7, 1);
    izgara->addWidget(m_lblPuanDegeri, 7, 2);
    izgara->addWidget(m_numPuanDegeri, 7, 3);
    izgara->addWidget(cizgi, 8, 0, 1, 5);
    izgara->addWidget(etiket(QStringLiteral("Miktar  :"), "lblMiktar", p), 9, 0);
    izgara->addWidget(m_numMiktar, 9, 1);
    izgara->addWidget(m_lblCep, 10, 0);
    izgara->addWidget(m_numCepIsk, 10, 1);
    izgara->addWidget(m_lblFiyat, 10, 2);
    izgara->addWidget(m_numFiyat, 10, 3);
    izgara->addWidget(m_lblOzelFiyat, 11, 0);
    izgara->addWidget(m_numOzelFiyat, 11, 1);
    izgara->addWidget(m_lblNOT, 12, 0);
    izgara->addWidget(m_edtNot, 12, 1, 1, 4);
    // Only the last column stretches, so the numeric boxes keep their fixed width.
    izgara->setColumnStretch(4, 1);

    m_btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), p);
    m_btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    // As the default button, Enter confirms from any field.
    m_btnSepeteEkle->setDefault(true);
    m_btnSepeteEkle->setMinimumSize(110, 30);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), p);
    m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // Enter confirms wherever the focus is; only a click or the space bar cancels.
    m_btnIptal->setAutoDefault(false);
    m_btnIptal->setMinimumSize(110, 30);
    connect(m_btnSepeteEkle, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_btnSepeteEkle);
    dugmeler->addWidget(m_btnIptal);

    auto* duzen = new QVBoxLayout(m_pnlAna);
    duzen->setContentsMargins(12, 8, 12, 10);
    duzen->addWidget(m_lblSepet);
    duzen->addLayout(izgara);
    duzen->addLayout(dugmeler);
    // The tab order runs through the editable fields and then the two buttons. The display boxes
    // and the read-only stock fields have no focus or are skipped.
    setTabOrder(m_numMiktar, m_numCepIsk);
    setTabOrder(m_numCepIsk, m_numFiyat);
    setTabOrder(m_numFiyat, m_numOzelFiyat);
    setTabOrder(m_numOzelFiyat, m_edtNot);
    setTabOrder(m_edtNot, m_btnSepeteEkle);
    setTabOrder(m_btnSepeteEkle, m_btnIptal);
}

// Sets visibility from the preparation flags, then the values, then the warning styles and texts.
// adjustSize comes last so that hidden rows shrink the dialog.
void TfrmSiparisEkle::uygula(const SiparisEkleHazirligi& h) {
    m_lblListeFiyat->setVisible(h.listeFiyatiGorunur);
    m_numListeFiat->setVisible(h.listeFiyatiGorunur);
    m_lblNetFiyat->setVisible(h.netFiyatGorunur);
    m_numNetFiat->setVisible(h.netFiyatGorunur);
    m_lblKDVliNetFiyat->setVisible(h.kdvliNetFiyatGorunur);
    m_numKDVliNetFiyat->setVisible(h.kdvliNetFiyatGorunur);
    // Panel 0 is always shown, and only the second and third depots depend on flags.
    m_pnlDepo[1]->setVisible(h.depo2Gorunur);
    m_pnlDepo[2]->setVisible(h.depo3Gorunur);
    for (int i = 0; i < 3; ++i) {
        m_pnlDepo[i]->setTitle(h.depoBasliklari[i]);
        sec(*m_cmbDurum[i], h.durumlar[i]);
    }
    m_pnlFabrika->setTitle(h.fabrikaBasligi);
    m_pnlFabrika->setVisible(h.fabrikaGorunur);
    // Example: fabrikaDurum 1 selects the first entry, 0 the second, and any other number clears
    // the selection through sec.
    sec(*m_cmbDurumFabrika, QString::number(h.fabrikaDurum));
    m_lblPuan->setVisible(h.puanGorunur);
    m_numPuan->setVisible(h.puanGorunur);
    m_lblPuanDegeri->setVisible(h.puanDegeriGorunur);
    m_numPuanDegeri->setVisible(h.puanDegeriGorunur);
    m_lblNOT->setVisible(h.notGorunur);
    m_edtNot->setVisible(h.notGorunur);
    m_lblOzelFiyat->setVisible(h.ozelFiyatGorunur);
    m_numOzelFiyat->setVisible(h.ozelFiyatGorunur);
    m_lblCep->setVisible(h.iskontoGorunur);
    m_numCepIsk->setVisible(h.iskontoGorunur);
    m_lblFiyat->setVisible(h.iskontoGorunur);
    m_numFiyat->setVisible(h.iskontoGorunur);
    m_pnlKoli->setVisible(h.koliGorunur);
    m_pnlResim->setVisible(h.resimGorunur);

    m_edtStokKodu->setText(h.stokKodu);
    m_edtStokAdi->setPlainText(h.stokAdi);
    m_numListeFiat->setDeger(h.listeFiyati);
    m_numNetFiat->setDeger(h.netFiyat);
    m_numKDVliNetFiyat->setDeger(h.kdvliNetFiyat);
    m_numMinSiparis->setDeger(h.minSiparis);
    m_numKoli->setDeger(h.koliAdedi);
    m_numMiktar->setDeger(h.miktar);
    m_numCepIsk->setDeger(h.cepIsk);
    // The prepared price is a decimal value turned into a double for the box.
    m_numFiyat->setDeger(h.fiyat.ondalik());
    m_numOzelFiyat->setDeger(h.ozelFiyat);
    m_edtNot->setText(h.satirNot);

    // Only the first depot's status box turns red.
    m_cmbDurum[0]->setStyleSheet(h.durumKirmizi ? kKirmiziKomboStili : QString());
    m_numMiktar->setStyleSheet(h.miktarKirmizi ? kKirmiziMiktarStili : QString());
    m_lblSepet->setText(h.baslik);
    m_btnSepeteEkle->setText(h.dugmeMetni);
    m_lblStok->setText(h.stokEtiketi);
    adjustSize();
}

void TfrmSiparisEkle::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Centring is done on every show, after Qt has given the window its size.
    app::anaPencereyeOrtala(this);
    m_numMiktar->setFocus(Qt::OtherFocusReason);
    // The quantity is selected, so typing replaces the prepared value instead of appending to it.
    m_numMiktar->selectAll();
}

void TfrmSiparisEkle::iskontoBirakildi() {
    // The price is recomputed from the net price and the current discount. The typed price is
    // overwritten.
    m_numFiyat->setDeger(iskontoluFiyat(m_numNetFiat->deger(), m_numCepIsk->deger()).ondalik());
}

void TfrmSiparisEkle::fiyatBirakildi() {
    const double net = m_numNetFiat->deger();
    // The discount is derived from the net price and the typed price, with the current discount
    // also passed in, and it replaces the discount field first.
    const double iskonto = fiyattanIskonto(net, m_numFiyat->deger(), m_numCepIsk->deger()).ondalik();
    m_numCepIsk->setDeger(iskonto);
    // A price above the net gives no discount: the field shows the price the discount gives.
    if (m_numFiyat->deger() > net)
        m_numFiyat->setDeger(iskontoluFiyat(net, iskonto).ondalik());
}

void TfrmSiparisEkle::done(int sonuc) {
    if (sonuc != QDialog::Accepted) {
        QDialog::done(sonuc);
        return;
    }
    // The button is disabled while onayla runs, so a second Enter cannot confirm again. The scope
    // guard enables it again on every exit, including when onayla throws.
    m_btnSepeteEkle->setEnabled(false);
    const auto etkinlestir = qScopeGuard([this] { m_btnSepeteEkle->setEnabled(true); });
    const SiparisGirdisi girdi{m_numMiktar->deger(), m_numCepIsk->deger(), m_numOzelFiyat->deger(),
                               m_edtNot->text()};
    // Yazildi closes with the original result. MiktaraDon keeps the dialog open with focus on the
    // quantity. AcikKal keeps it open unchanged.
    switch (m_form.onayla(girdi)) {
        case OnaySonucu::Yazildi:
            QDialog::done(sonuc);
            break;
        case OnaySonucu::MiktaraDon:
            m_numMiktar->setFocus(Qt::OtherFocusReason);
            break;
        case OnaySonucu::AcikKal:
            break;
    }
}

bool TfrmSiparisEkle::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == m_pnlAna) {
        switch (olay->type()) {
            case QEvent::MouseButtonPress: {
                auto* fare = static_cast<QMouseEvent*>(olay);
                if (fare->button() == Qt::LeftButton) {
                    m_surukleniyor = true;
                    // Stores the cursor's offset from the window's top-left corner. Example:
                    // window at (100,100) and press at (150,120) give the offset (50,20).
                    m_surukleme = fare->globalPosition().toPoint() - frameGeometry().topLeft();
                    // The left press is consumed so the panel does not also handle it. Other
                    // buttons go on to the default handling.
                    return true;
                }
                break;
            }
            case QEvent::MouseMove:
                if (m_surukleniyor) {
                    // Keeps the same offset. Continuing the example, the cursor at (300,200) puts
                    // the window at (250,180).
                    move(static_cast<QMouseEvent*>(olay)->globalPosition().toPoint() - m_surukleme);
                    return true;
                }
                break;
            case QEvent::MouseButtonRelease:
                // Any release ends the drag, but the event is not consumed.
                m_surukleniyor = false;
                break;
            default:
                break;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

}  // namespace basket
