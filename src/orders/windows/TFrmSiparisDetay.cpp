/*
 * Builds and runs the modal order-detail dialog. The constructor lays out read-only header,
 * finance and total boxes, the line grid, the ERP entry boxes and the action buttons, and the
 * first show fills them from m_detay. Loading, line edits, deletion, approval and transfer all go
 * through m_detay. After any change to the lines, the window reloads the grid, the header and the
 * finance boxes from it, so the sums on screen follow the stored order. The ERP transfer gets the
 * values typed in the lower boxes, and its result decides whether the dialog stays open, focuses
 * the document number or closes.
 */
#include "TFrmSiparisDetay.h"

#include "orders/SiparisFormu.h"

#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"
#include "ui/tools/TarihAraligiSecici.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace orders {

namespace {

// One money format shared by the two money columns and by tutarMetni, so the grid and the total
// boxes print sums alike.
const QString& kTutar = ui::bicim::kPara;
// The longest reply the Cevap box keeps; its textChanged handler cuts anything longer to this
// length.
constexpr int kCevapUzunlugu = 280;
// The document-number box accepts at most this many characters.
constexpr int kBelgeNoUzunlugu = 15;
// The line of a discount given in the fourth field stands out (a light red).
const QColor kIsk4Rengi(0xFF, 0x8A, 0x8A);

// The line grid's columns in display order: field, caption, width, display kind and, for numbers,
// format. The "isk4" field must stay among them because the row style reads it. odakSatiri also
// reads inckeyno and br1_payda, which are not columns here.
QList<ui::GridKolonu> kalemKolonlari() {
    using ui::Gosterim;
    using ui::kolonTanimi;
    const QString& yuzde = ui::bicim::kYuzde;
    return {kolonTanimi("SIRA", "Sira", 40, Gosterim::Tamsayi),
            kolonTanimi("stok_kodu", "Stok Kodu", 120),
            kolonTanimi("stok_adi", "Ürün Adı", 220),
            kolonTanimi("sp_not", "Not", 120, Gosterim::Memo),
            kolonTanimi("marka", "Marka", 90),
            kolonTanimi("URETICI_KODU", "Üretici Kodu", 110),
            kolonTanimi("RAF_KODU", "Raf Kodu", 70),
            kolonTanimi("brutfiyat", "Brüt Fiyatı", 85, Gosterim::Tutar, kTutar),
            kolonTanimi("miktar", "Miktar", 60, Gosterim::Tamsayi, ui::bicim::kTamsayi),
            kolonTanimi("genel_isk1", "Genel 1 %", 60, Gosterim::Sayi, yuzde),
            kolonTanimi("genel_isk2", "Genel 2 %", 60, Gosterim::Sayi, yuzde),
            kolonTanimi("genel_isk3", "Genel 3 %", 60, Gosterim::Sayi, yuzde),
            kolonTanimi("isk1", "İsk1 %", 50, Gosterim::Sayi, yuzde),
            kolonTanimi("isk2", "İsk2 %", 50, Gosterim::Sayi, yuzde),
            kolonTanimi("isk3", "İsk3 %", 50, Gosterim::Sayi, yuzde),
            kolonTanimi("isk4", "İsk4 %", 50, Gosterim::Sayi, yuzde),
            kolonTanimi("isk5", "İsk5 %", 50, Gosterim::Sayi, yuzde),
            kolonTanimi("isk6", "İsk6 %", 50, Gosterim::Sayi, yuzde),
            kolonTanimi("netfiyat", "Net Fiyat", 85, Gosterim::Sayi, ui::bicim::kBirimFiyat),
            kolonTanimi("nettoplam", "Net Toplam", 95, Gosterim::Tutar, kTutar),
            kolonTanimi("stok_bakiye", "Stok Bakiye", 80, Gosterim::Tamsayi)};
}

// Turns a db::Tutar into its decimal value printed with the shared money format.
QString tutarMetni(db::Tutar t) { return ui::BicimliSayi(t.ondalik(), kTutar); }

}  // namespace

// Makes a read-only box with an object name that tests and lookups can find. Boxes for numbers are
// right-aligned. The box is parented to ebeveyn, so Qt deletes it together with its group box.
QLineEdit* TFrmSiparisDetay::saltKutu(QWidget* ebeveyn, const char* ad, bool sayi) {
    auto* kutu = new QLineEdit(ebeveyn);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setReadOnly(true);
    if (sayi)
        kutu->setAlignment(Qt::AlignRight);
    return kutu;
}

// m_detay is built from m_baglam after the context is moved in; this works because m_baglam is
// declared before m_detay in the class.
TFrmSiparisDetay::TFrmSiparisDetay(SiparisDetayBaglami baglam, QWidget* parent)
    : QDialog(parent), m_baglam(std::move(baglam)), m_detay(m_baglam.db, m_baglam.prompter) {
    setObjectName(QStringLiteral("FrmSiparisDetay"));
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    // The background comes from the installation's form colour; autoFillBackground makes the
    // dialog actually paint it.
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, m_baglam.ayarlar.P_FormColor);
    setPalette(renkler);
    setAutoFillBackground(true);

    // ---- Sipariş Bilgileri
    auto* bilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    auto* bilgiIzgara = new QGridLayout(bilgi);
    m_siparisNo = saltKutu(bilgi, "edtSiparisNo");
    m_cariKodu = saltKutu(bilgi, "edtCariKodu");
    m_cariIsim = saltKutu(bilgi, "edtCariIsim");
    m_tarih = saltKutu(bilgi, "edtTarih");
    m_plasiyer = new QCheckBox(QStringLiteral("Plasiyer"), bilgi);
    m_plasiyer->setObjectName(QStringLiteral("chkPlasiyer"));
    // The Plasiyer box only shows the header's flag: mouse events pass through it and it takes no
    // focus, so the user cannot tick it, yet it does not look greyed out.
    m_plasiyer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_plasiyer->setFocusPolicy(Qt::NoFocus);
    m_plasiyerKodu = saltKutu(bilgi, "edtPlasiyerKodu");
    m_not = new QPlainTextEdit(bilgi);
    m_not->setObjectName(QStringLiteral("memNot"));
    m_not->setReadOnly(true);
    m_not->setFixedHeight(52);
    m_sevkTipi = new QComboBox(bilgi);
    m_sevkTipi->setObjectName(QStringLiteral("cmbSevkiyatTipi"));
    // Holds the single shipping text that baslikGoster puts in; it is disabled so no other choice
    // can be picked.
    m_sevkTipi->setEnabled(false);
    m_sevkFirma = saltKutu(bilgi, "edtSevkFirma");
    m_sube = saltKutu(bilgi, "edtSube", true);
    m_depo = saltKutu(bilgi, "edtDepo", true);
    // Labels are parented to the group box like the boxes they name.
    const auto etiket = [bilgi](const QString& metin) { return new QLabel(metin, bilgi); };
    bilgiIzgara->addWidget(etiket(QStringLiteral("Sipariş No")), 0, 0);
    bilgiIzgara->addWidget(m_siparisNo, 0, 1);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Tarih")), 0, 2);
    bilgiIzgara->addWidget(m_tarih, 0, 3);
    bilgiIzgara->addWidget(m_plasiyer, 0, 4);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Cari Kodu")), 1, 0);
    bilgiIzgara->addWidget(m_cariKodu, 1, 1);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Plasiyer Kodu")), 1, 2);
    bilgiIzgara->addWidget(m_plasiyerKodu, 1, 3, 1, 2);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Cari İsim")), 2, 0);
    bilgiIzgara->addWidget(m_cariIsim, 2, 1, 1, 4);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Sevkiyat Tipi")), 3, 0);
    bilgiIzgara->addWidget(m_sevkTipi, 3, 1);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Sevk / Firma")), 3, 2);
    bilgiIzgara->addWidget(m_sevkFirma, 3, 3, 1, 2);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Şube / Depo ")), 4, 0);
    auto* subeDepo = new QHBoxLayout;
    subeDepo->addWidget(m_sube);
    subeDepo->addWidget(m_depo);
    bilgiIzgara->addLayout(subeDepo, 4, 1);
    bilgiIzgara->addWidget(etiket(QStringLiteral("Not:")), 5, 0, Qt::AlignTop);
    bilgiIzgara->addWidget(m_not, 5, 1, 1, 4);
    // Only the two value columns (1 and 3) grow when the window widens; the label columns keep
    // their width.
    bilgiIzgara->setColumnStretch(1, 1);
    bilgiIzgara->setColumnStretch(3, 1);

    // ---- Finans
    auto* finans = new QGroupBox(QStringLiteral("Finans"), this);
    auto* finansForm = new QFormLayout(finans);
    m_bakiye = saltKutu(finans, "edtBakiye", true);
    m_alacak = saltKutu(finans, "edtAlacak", true);
    m_borc = saltKutu(finans, "edtBorc", true);
    m_puan = saltKutu(finans, "edtPuan");
    m_puan->setAlignment(Qt::AlignCenter);
    QFont kalin = m_puan->font();
    kalin.setBold(true);
    // The grade box gets a bold font 1.4 times the normal size, e.g. 9 pt becomes 12.6 pt. The
    // same font is reused for Genel Toplam.
    kalin.setPointSizeF(kalin.pointSizeF() * 1.4);
    m_puan->setFont(kalin);
    finansForm->addRow(QStringLiteral("Bakiye"), m_bakiye);
    finansForm->addRow(QStringLiteral("Alacak"), m_alacak);
    finansForm->addRow(QStringLiteral("Borç"), m_borc);
    finansForm->addRow(QStringLiteral("PUAN"), m_puan);
    m_yaslandirma = new QPushButton(QStringLiteral("Borç Yaşlandırma Listesi"), finans);
    m_yaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    // The ageing button is shown only when a report callback was given, and the click handler
    // checks again before calling it.
    m_yaslandirma->setVisible(bool(m_baglam.yaslandirma));
    connect(m_yaslandirma, &QPushButton::clicked, this, [this] {
        if (m_baglam.yaslandirma)
            m_baglam.yaslandirma(m_cariKodu->text());
    });
    finansForm->addRow(m_yaslandirma);

    // ---- Lines
    m_grid = new ui::TGrid(this);
    m_grid->setObjectName(QStringLiteral("grdSiparisDetay"));
    m_grid->setKolonlar(kalemKolonlari());
    m_grid->setSiralanabilir(false);
    m_grid->setBaslikYuksekligi(35);
    m_grid->setSatirGostergesi(true);
    // A line whose isk4 is above zero gets the light red background; e.g. 2.5 is coloured and 0 is
    // not. An empty or non-numeric value converts to 0 and keeps the default style.
    m_grid->setSatirStili([](const ui::GridSatiri& s) -> std::optional<ui::HucreStili> {
        if (s.deger(QStringLiteral("isk4")).toDouble() > 0)
            return ui::HucreStili{kIsk4Rengi, {}, false};
        return std::nullopt;
    });
    m_satirSil = new QAction(QStringLiteral("Satir Sil"), this);
    m_satirSil->setObjectName(QStringLiteral("actSatirSil"));
    // "Satir Sil" sits in the grid's context menu and works on the focused row.
    connect(m_satirSil, &QAction::triggered, this, &TFrmSiparisDetay::satirSil);
    m_grid->baglamMenusu()->addAction(m_satirSil);
    // The grid's row action opens the line editor through satirDuzenle.
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this] { satirDuzenle(); });

    // ---- Alt Toplamlar
    auto* toplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    auto* toplamForm = new QFormLayout(toplamlar);
    m_brut = saltKutu(toplamlar, "edtBrutTutar", true);
    m_iskonto = saltKutu(toplamlar, "edtIskonto", true);
    m_araToplam = saltKutu(toplamlar, "edtAraToplam", true);
    m_kdv = saltKutu(toplamlar, "edtKdv", true);
    m_genelToplam = saltKutu(toplamlar, "edtGenelToplam", true);
    m_genelToplam->setFont(kalin);
    toplamForm->addRow(QStringLiteral("Brüt Tutar"), m_brut);
    toplamForm->addRow(QStringLiteral("İskonto"), m_iskonto);
    toplamForm->addRow(QStringLiteral("Ara Toplam"), m_araToplam);
    toplamForm->addRow(QStringLiteral("KDV"), m_kdv);
    toplamForm->addRow(QStringLiteral("Genel Toplam"), m_genelToplam);

    // ---- Netsis Bilgi Ekranı
    auto* netsis = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    auto* netsisForm = new QFormLayout(netsis);
    m_seri = new QLineEdit(netsis);
    m_seri->setObjectName(QStringLiteral("edtSeri"));
    // The series is a single character, so the box is kept narrow.
    m_seri->setMaxLength(1);
    m_seri->setFixedWidth(28);
    m_belgeNo = new QLineEdit(netsis);
    m_belgeNo->setObjectName(QStringLiteral("edtNetsisSiparisNo"));
    m_belgeNo->setMaxLength(kBelgeNoUzunlugu);
    auto* numara = new QHBoxLayout;
    numara->addWidget(m_seri);
    numara->addWidget(m_belgeNo, 1);
    netsisForm->addRow(QStringLiteral("Sipariş No"), numara);
    m_belgeTarihi = ui::tarihKutusu(netsis, QStringLiteral("dtNetsisTarih"));
    auto* bugun = new QToolButton(netsis);
    bugun->setObjectName(QStringLiteral("btnBugun"));
    bugun->setText(QStringLiteral("Bugün"));
    connect(bugun, &QToolButton::clicked, this, [this] { m_belgeTarihi->setDate(QDate::currentDate()); });
    auto* tarih = new QHBoxLayout;
    tarih->addWidget(m_belgeTarihi, 1);
    tarih->addWidget(bugun);
    netsisForm->addRow(QStringLiteral("Tarih"), tarih);
    m_plasiyerSecimi = new QComboBox(netsis);
    m_plasiyerSecimi->setObjectName(QStringLiteral("cmbPlasiyerKodu"));
    // The salesperson combo opens a two-column table (code, description) as its popup; the model
    // and view are owned by the combo. The combo's text is column 0, the code, which is what
    // actTicariExecute passes on.
    auto* plasiyerModeli = new QStandardItemModel(0, 2, m_plasiyerSecimi);
    plasiyerModeli->setHorizontalHeaderLabels({QStringLiteral("Plasiyer Kodu"), QStringLiteral("Açıklama")});
    m_plasiyerSecimi->setModel(plasiyerModeli);
    auto* plasiyerListesi = new QTableView(m_plasiyerSecimi);
    plasiyerListesi->setSelectionBehavior(QAbstractItemView::SelectRows);
    plasiyerListesi->verticalHeader()->hide();
    plasiyerListesi->horizontalHeader()->setStretchLastSection(true);
    plasiyerListesi->setMinimumWidth(360);
    m_plasiyerSecimi->setView(plasiyerListesi);
    auto* plasiyerEtiketi = new QLabel(QStringLiteral("Plasiyer Kodu"), netsis);
    m_plasiyerEtiketi = plasiyerEtiketi;
    netsisForm->addRow(plasiyerEtiketi, m_plasiyerSecimi);
    // Both stay hidden until gosterilirken finds IsPlasiyerChange set.
    m_plasiyerSecimi->setVisible(false);
    plasiyerEtiketi->setVisible(false);
    m_basim = new QCheckBox(QStringLiteral("Basım"), netsis);
    m_basim->setObjectName(QStringLiteral("chkBasim"));
    netsisForm->addRow(m_basim);

    // ---- Cevap
    auto* cevap = new QGroupBox(QStringLiteral("Cevap"), this);
    auto* cevapDuzen = new QVBoxLayout(cevap);
    m_cevap = new QPlainTextEdit(cevap);
    m_cevap->setObjectName(QStringLiteral("memCevap"));
    connect(m_cevap, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again, but by then the text is within the limit, so the
        // handler stops after one more round.
        const QString metin = m_cevap->toPlainText();
        if (metin.size() > kCevapUzunlugu)
            m_cevap->setPlainText(metin.left(kCevapUzunlugu));
    });
    cevapDuzen->addWidget(m_cevap);

    // ---- Buttons
    m_muhasebeOnay = new QPushButton(QStringLiteral("Muhasebe Onay"), this);
    m_muhasebeOnay->setObjectName(QStringLiteral("btnMuhasebeOnay"));
    m_muhasebeOnay->setVisible(false);
    m_siparisSil = new QPushButton(QStringLiteral("Siparişi Sil"), this);
    m_siparisSil->setObjectName(QStringLiteral("btnSiparisSil"));
    m_netsiseAktar = new QPushButton(QStringLiteral("Netsis'e Aktar"), this);
    m_netsiseAktar->setObjectName(QStringLiteral("btnNetsiseAktar"));
    // autoDefault is off so that pressing Enter in a box or the grid does not press one of these
    // buttons.
    for (QPushButton* d : {m_muhasebeOnay, m_siparisSil, m_netsiseAktar}) {
        d->setAutoDefault(false);
        d->setMinimumHeight(34);
    }
    connect(m_muhasebeOnay, &QPushButton::clicked, this, &TFrmSiparisDetay::actMuhasebeOnay);
    connect(m_siparisSil, &QPushButton::clicked, this, &TFrmSiparisDetay::actSiparisSil);
    connect(m_netsiseAktar, &QPushButton::clicked, this, &TFrmSiparisDetay::actTicariExecute);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(m_muhasebeOnay);
    dugmeler->addWidget(m_siparisSil);
    dugmeler->addWidget(m_netsiseAktar);
    dugmeler->addStretch(1);

    // The top row gives the info and finance boxes 3:1 of the width. The bottom row gives the
    // totals, ERP and reply boxes 2:3:3, with the buttons after them. The grid takes all spare
    // height.
    auto* ust = new QHBoxLayout;
    ust->addWidget(bilgi, 3);
    ust->addWidget(finans, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(toplamlar, 2);
    alt->addWidget(netsis, 3);
    alt->addWidget(cevap, 3);
    alt->addLayout(dugmeler);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_grid, 1);
    duzen->addLayout(alt);
    resize(1200, 760);
}

TFrmSiparisDetay::~TFrmSiparisDetay() = default;

// The order is loaded on the first show only; m_gosterildi keeps a later show, such as a restore,
// from reloading it and wiping what was typed. SiparisNo must be set before the dialog is first
// shown. The dialog is centred on the parent's top-level window.
void TFrmSiparisDetay::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    gosterilirken();
}

void TFrmSiparisDetay::gosterilirken() {
    const app::TProperties& ayar = m_baglam.ayarlar;
    // Each load resets the ERP boxes to today's date, the print choice and the series from the
    // settings, and clears the reply.
    m_belgeTarihi->setDate(QDate::currentDate());
    m_basim->setChecked(ayar.IsPrintCheck);
    m_seri->setText(ayar.SeriNo);
    m_cevap->clear();

    // The header and grid are refreshed even when loading fails, so they show whatever m_detay
    // holds. The finance boxes, the button visibility and the salesperson list are set only on
    // success.
    const bool yuklendi = m_detay.SiparisYukle(SiparisNo);
    baslikGoster();
    m_grid->setVeri(m_detay.kalemler());
    if (!yuklendi)
        return;
    finansGoster();
    // For this one installation key the order cannot be deleted from this window.
    if (ayar.KurulumAnahtari() == QLatin1String("Kestrin"))
        m_siparisSil->hide();
    m_muhasebeOnay->setVisible(ayar.MuhasebeOnay);
    if (ayar.IsPlasiyerChange) {
        // The salesperson list is reloaded from the stored procedure, and earlier rows are removed
        // first. Index -1 leaves nothing chosen, so no salesperson is sent with the transfer
        // unless the user picks one.
        db::ResultSet rs = m_baglam.db.query(QStringLiteral("EXEC ap_GetPlasiyer"));
        auto* model = static_cast<QStandardItemModel*>(m_plasiyerSecimi->model());
        model->removeRows(0, model->rowCount());
        for (; !rs.atEnd(); rs.next())
            model->appendRow({new QStandardItem(rs.text(QStringLiteral("PLASIYER_KODU"))),
                              new QStandardItem(rs.text(QStringLiteral("PLASIYER_ACIKLAMA")))});
        m_plasiyerSecimi->setCurrentIndex(-1);
        m_plasiyerSecimi->show();
        m_plasiyerEtiketi->show();
    }
}

// With no header row this returns and leaves the boxes as they were. The totals are the header's
// stored sums; they are not added up from the grid lines.
void TFrmSiparisDetay::baslikGoster() {
    if (!m_detay.baslikVar())
        return;
    const db::ResultSet& b = m_detay.baslik();
    m_siparisNo->setText(b.text(QStringLiteral("siparis_no")));
    m_cariKodu->setText(b.text(QStringLiteral("cari_kodu")));
    m_cariIsim->setText(b.text(QStringLiteral("cari_isim")));
    m_tarih->setText(ui::BicimliTarih(b.dateTime(QStringLiteral("tarih"))));
    m_plasiyer->setChecked(b.text(QStringLiteral("plasiyermi")) == QLatin1String("E"));
    m_plasiyerKodu->setText(b.text(QStringLiteral("plasiyer_kodu")));
    m_not->setPlainText(b.text(QStringLiteral("siparis_not")));
    // The two shipping types and the balance-tracking choice the order submission stores show
    // in the words the printed order uses; any other code as it stands.
    m_sevkTipi->clear();
    m_sevkTipi->addItem(sevkiyatMetni(b.text(QStringLiteral("SEVKTIPI"))));
    m_sevkFirma->setText(b.text(QStringLiteral("SEVKFIRMA")));
    m_sube->setText(b.text(QStringLiteral("SUBE_KODU")));
    m_depo->setText(b.text(QStringLiteral("DEPO_KODU")));
    const auto tutar = [&b](const char* alan) { return tutarMetni(db::Tutar::degerden(b.value(QLatin1String(alan)))); };
    m_brut->setText(tutar("brut_toplam"));
    m_iskonto->setText(tutar("iskonto"));
    m_araToplam->setText(tutar("aratoplam"));
    m_kdv->setText(tutar("kdv"));
    m_genelToplam->setText(tutar("genel_toplam"));
}

// Shows the customer's balance, credit and debit as money and the grade as m_detay gives it.
void TFrmSiparisDetay::finansGoster() {
    const BakiyeBilgisi& b = m_detay.bakiye();
    m_bakiye->setText(tutarMetni(b.bakiye));
    m_alacak->setText(tutarMetni(b.alacak));
    m_borc->setText(tutarMetni(b.borc));
    m_puan->setText(m_detay.puan());
}

// Builds the line for the editor from the focused grid row. A missing field converts to 0 or an
// empty text. Discounts isk1 to isk6 go to iskonto[0] to iskonto[5]; e.g. i = 3 reads "isk4" into
// iskonto[3].
SiparisSatiri TFrmSiparisDetay::odakSatiri() const {
    SiparisSatiri s;
    const auto d = [this](const char* alan) { return m_grid->odakDeger(QLatin1String(alan)); };
    s.incKeyNo = d("inckeyno").toLongLong();
    s.stokKodu = d("stok_kodu").toString();
    s.stokAdi = d("stok_adi").toString();
    s.brutFiyat = d("brutfiyat").toDouble();
    s.stokBakiye = d("stok_bakiye").toDouble();
    s.koliAdedi = d("br1_payda").toDouble();
    s.miktar = d("miktar").toDouble();
    for (int i = 0; i < 6; ++i)
        s.iskonto[size_t(i)] = m_grid->odakDeger(QStringLiteral("isk%1").arg(i + 1)).toDouble();
    return s;
}

void TFrmSiparisDetay::satirSil() {
    // With no focused row there is nothing to delete.
    if (m_grid->odakSatir() < 0)
        return;
    const qint64 anahtar = m_grid->odakDeger(QStringLiteral("inckeyno")).toLongLong();
    // An order that went on to the ERP or was locked since the window opened is not asked about.
    if (!m_detay.degistirilebilirMi())
        return;
    // The guard's destructor reloads the grid, header and finance boxes when the function ends,
    // whether satirSil returns or throws, so the screen follows m_detay in both cases. Returning
    // before the guard is built means no refresh.
    struct Yenile {
        TFrmSiparisDetay* p;
        ~Yenile() {
            p->m_grid->setVeri(p->m_detay.kalemler());
            p->baslikGoster();
            p->finansGoster();
        }
    } yenile{this};
    m_detay.satirSil(anahtar);
}

void TFrmSiparisDetay::satirDuzenle() {
    // Editing needs the SiparisDegisim setting, a focused row and an order that can still be
    // changed.
    if (!m_baglam.ayarlar.SiparisDegisim || m_grid->odakSatir() < 0)
        return;
    if (!m_detay.degistirilebilirMi())
        return;
    const SiparisSatiri satir = odakSatiri();
    SatirDegisikligi degisiklik;
    bool kabul = false;
    // A set m_satirPenceresi replaces the modal line dialog, which receives the setting that can
    // lock its discount fields.
    if (m_satirPenceresi) {
        kabul = m_satirPenceresi(*this, satir, &degisiklik);
    } else {
        TfrmSepetStokGuncel pencere(satir, m_baglam.ayarlar.SiparisIskontoDegistiremesin, m_baglam.prompter, this);
        kabul = pencere.exec() == QDialog::Accepted;
        degisiklik = pencere.degisiklik();
    }
    // The change is stored only when the dialog was accepted, but the refresh below runs either
    // way.
    if (kabul)
        m_detay.satirGuncelle(degisiklik);
    // The focused line is remembered by inckeyno before setVeri, because reloading the data loses
    // the focus; hatirlananSatiraGit then returns to the same line.
    m_grid->satiriHatirla(QStringLiteral("inckeyno"));
    m_detay.satirDegistiktenSonra();
    m_grid->setVeri(m_detay.kalemler());
    m_grid->hatirlananSatiraGit();
    baslikGoster();
    finansGoster();
}

void TFrmSiparisDetay::actMuhasebeOnay() {
    std::function<void()> yaslandirma;
    // The approval offers the ageing report only when the Yaslandirma setting is on and a callback
    // exists.
    if (m_baglam.ayarlar.Yaslandirma && m_baglam.yaslandirma)
        yaslandirma = [this] { m_baglam.yaslandirma(m_cariKodu->text()); };
    // The dialog closes only when the approval reports success.
    if (m_detay.muhasebeOnayla(m_baglam.kullanici.KullaniciKodu, yaslandirma))
        accept();
}

void TFrmSiparisDetay::actSiparisSil() {
    // The dialog closes only when the deletion reports success.
    if (m_detay.siparisiSil(m_baglam.kullanici.KullaniciKodu))
        accept();
}

// The transfer may change girdi.belgeNo and show numbers through numaraGoster while it runs, so
// the box is rewritten from girdi afterwards. A salesperson is sent only when the list is shown
// and one is chosen.
void TFrmSiparisDetay::actTicariExecute() {
    DetayAktarimGirdisi girdi;
    girdi.belgeNo = m_belgeNo->text();
    girdi.seri = m_seri->text();
    girdi.tarih = m_belgeTarihi->date();
    girdi.cevap = m_cevap->toPlainText();
    girdi.basim = m_basim->isChecked();
    girdi.numaraGoster = [this](const QString& no) { m_belgeNo->setText(no); };
    if (m_plasiyerSecimi->isVisible() && m_plasiyerSecimi->currentIndex() >= 0)
        girdi.secilenPlasiyer = m_plasiyerSecimi->currentText();
    DetayAktarimSonucu sonuc;
    try {
        sonuc = m_baglam.aktarim.detaydan(m_detay, girdi);
    } catch (...) {
        m_belgeNo->setText(girdi.belgeNo);
        if (girdi.kapat)
            accept();
        throw;
    }
    m_belgeNo->setText(girdi.belgeNo);
    // Kal keeps the window as it is, NumaraOdak puts the cursor in the document number, and Kapat
    // closes the dialog as accepted.
    switch (sonuc) {
        case DetayAktarimSonucu::Kal:
            break;
        case DetayAktarimSonucu::NumaraOdak:
            m_belgeNo->setFocus();
            break;
        case DetayAktarimSonucu::Kapat:
            accept();
            break;
    }
}

}  // namespace orders
