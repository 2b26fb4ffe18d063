/*
 * Builds the basket page: a side panel of customer cards for representatives, a choice between the
 * user's basket and the whole basket, the basket grid with its totals, a note, the shipping places
 * and the send button. Data comes through the database getter given at construction. actSepetOpen
 * reads the lines and totals for kimlik() and refreshes the grid, and most actions end by calling
 * it. The one editable cell, the Onay tick, is held in m_bekleyen and written by bekleyenOnayiYaz
 * before any reread, select-all, delete or send. Work done elsewhere, such as adding a line,
 * picking a customer, hints and sending, goes through the hooks in kancalar().
 */
#include "SepetSayfasi.h"

#include "ui/core/Bicim.h"
#include "ui/core/KodTablolari.h"
#include "ui/grid/GridKolonHedefi.h"
#include "ui/grid/TGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace basket {

namespace {

// References to the shared format strings: kTutar for amounts and percentages, kFiyat for unit
// prices.
const QString& kTutar = ui::bicim::kPara;
const QString& kFiyat = ui::bicim::kBirimFiyat;

// Maximum length of the note in characters, applied to its QLineEdit.
constexpr int kNotUzunlugu = 280;
// The footer's margins inside a column (3 pixels each side) and a little air.
constexpr int kOzetPayi = 10;
// Object names of the six total fields. They follow the same order as the captions in the
// constructor and the values in toplamlariGoster; the sixth is hidden.
const char* const kToplamAlanlari[] = {"numBrutTutar", "numIskonto", "numAraToplam", "numKDV", "numGenelToplam",
                                       "numSatirIskTutar"};

// Builds a column and names it grdSepetView followed by the field. Other code uses that name to
// reach the column, for example grdSepetViewOZELFIYAT in the module and grdSepetViewmuadil in
// satirEylemi.
ui::GridKolonu kolon(const char* alan, const char* baslik, int genislik, ui::Gosterim gosterim = ui::Gosterim::Metin,
                     const QString& bicim = {}) {
    ui::GridKolonu k = ui::kolonTanimi(QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, gosterim,
                                       bicim);
    k.ad = QStringLiteral("grdSepetView") + k.alan;
    return k;
}

// A column showing one icon per code from the given table. The table is kept by pointer, so it
// must outlive the column list.
ui::GridKolonu kodKolonu(const char* alan, const char* baslik, int genislik, const ui::KodTablosu& kodlar) {
    ui::GridKolonu k = kolon(alan, baslik, genislik, ui::Gosterim::KodIkonu);
    k.kodlar = &kodlar;
    return k;
}

// The footer: the sum of "Miktar" and the count of lines.
QList<ui::FooterOzeti> sepetOzetleri() {
    // The stok_kodu summary counts lines and has no caption. ozetleriSigdir widens both columns to
    // fit their texts.
    return {{QStringLiteral("miktar"), QStringLiteral("T.Miktar"), ui::OzetTuru::Toplam,
             QStringLiteral("#,##0.")},
            {QStringLiteral("stok_kodu"), QString(), ui::OzetTuru::Adet, QString()}};
}

// Takes a copy and marks it hidden, so the column stays in the list but does not start visible.
ui::GridKolonu gizli(ui::GridKolonu k) {
    k.gorunur = false;
    return k;
}

}  // namespace

// The full column list in display order. plasiyer only decides whether CEP % starts visible; the
// filter given to GridKolonHedefi in the constructor also excludes it for other users.
QList<ui::GridKolonu> sepetKolonlari(bool plasiyer) {
    using ui::Gosterim;
    // Onay is the only column given an editor, and setKaydetme accepts writes for it alone.
    ui::GridKolonu onay = kolon("sp_onay", "Onay", 44, Gosterim::OnayKutusu);
    onay.duzenleyici = ui::Duzenleyici::OnayKutusu;
    // The picture and equivalent columns have narrow header text and carry a longer alternative
    // title.
    ui::GridKolonu resim = kodKolonu("IMG", "", 36, ui::resimKodlari());
    resim.alternatifBaslik = QStringLiteral("Resim");
    ui::GridKolonu muadil = kodKolonu("muadil", "M", 30, ui::muadilKodlari(false));
    muadil.alternatifBaslik = QStringLiteral("Muadil");
    ui::GridKolonu cep = kolon("cep_isk", "CEP %", 56, Gosterim::Tutar, kTutar);
    cep.gorunur = plasiyer;
    return {
        onay,
        kolon("stok_kodu", "Stok Kodu", 110),
        kolon("STOK_ADI", "Ürün Adı", 220),
        resim,
        kolon("sp_not", "Not", 90),
        kolon("sepet_kayit", "Sepete atan", 90),
        kolon("uretici_kodu", "ORJİNAL KODU", 100),
        kolon("kayit_zamani", "Tarih Saat", 120, Gosterim::TarihSaat),
        kolon("marka", "Tedarikçi", 90),
        muadil,
        kolon("miktar", "Miktar", 60, Gosterim::Sayi, "%g"),
        kodKolonu("stok_durum", "Stok Durumu", 64, ui::stokDurumKodlari()),
        kodKolonu("stok_durum1", "2", 64, ui::stokDurumKodlari()),
        kodKolonu("stok_durum2", "3", 64, ui::stokDurumKodlari()),
        gizli(kodKolonu("stok_durum3", "4", 64, ui::stokDurumKodlari())),
        kodKolonu("TSTOKDURUM", "Fabrika Stok", 64, ui::fabrikaStokKodlari()),
        kolon("STOK_BAKIYE", "Bakiye", 64, Gosterim::Tamsayi),
        kolon("STOK_BAKIYE1", "Bakiye 2", 64, Gosterim::Tamsayi),
        kolon("STOK_BAKIYE2", "Bakiye 3", 64, Gosterim::Tamsayi),
        gizli(kolon("STOK_BAKIYE3", "Bakiye 4", 64, Gosterim::Tamsayi)),
        kolon("olcu_br1", "Birim", 50),
        kolon("Liste_fiat", "Liste Fiyatı", 85, Gosterim::Tutar, kTutar),
        kolon("ORAN1", "İsk1 %", 50, Gosterim::Tutar, kTutar),
        kolon("ORAN2", "İsk2 %", 50, Gosterim::Tutar, kTutar),
        kolon("ORAN3", "İsk3 %", 50, Gosterim::Tutar, kTutar),
        kolon("ORAN4", "İsk1 %", 50, Gosterim::Tutar, kTutar),
        kolon("ORAN5", "Kmp %", 50, Gosterim::Tutar, kTutar),
        kolon("ORAN6", "KMP %", 50, Gosterim::Tutar, kTutar),
        kolon("ORAN7", "", 50, Gosterim::Tutar, kTutar),
        cep,
        gizli(kolon("OZELFIYAT", "Özel Fiyat", 75, Gosterim::Tutar, kTutar)),
        kolon("NETMALIYET", "Net Fiyat", 85, Gosterim::Tutar, kFiyat),
        kolon("KDVNETMALIYET", "KDV'li Net Fiyat", 95, Gosterim::Tutar, kFiyat),
        kolon("NETTOPLAM", "Net Toplam", 90, Gosterim::Tutar, kTutar),
        kolon("KDVLINETTOPLAM", "KDV'li Net Toplam", 105, Gosterim::Tutar, kTutar),
        kolon("raf_kodu", "Raf Kodu", 70),
        gizli(kolon("KAMPANYA", "", 30, Gosterim::Tamsayi)),
        gizli(kolon("RENK1", "", 30, Gosterim::Tamsayi)),
    };
}

namespace {
// The basket grid's column bound to a field, whatever the letter case of the field's name.
QString sepetKolonu(const ui::TGrid& grid, const QString& alan) {
    // Returns the key of the first matching column, or an empty string, which ozetleriSigdir
    // treats as no column.
    for (const ui::GridKolonu& k : grid.kolonlar())
        if (k.alan.compare(alan, Qt::CaseInsensitive) == 0)
            return k.anahtar();
    return {};
}

}  // namespace

SepetSayfasi::SepetSayfasi(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                           const app::TProperties& properties, app::Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_user(user), m_properties(properties), m_prompter(prompter) {
    setObjectName(QStringLiteral("SepetSayfasi"));

    // The representatives' customer side panel.
    m_yanPanel = new QFrame(this);
    m_yanPanel->setObjectName(QStringLiteral("pnlSepetCari"));
    m_yanPanel->setFixedWidth(280);
    auto* yan = new QVBoxLayout(m_yanPanel);
    yan->setContentsMargins(0, 0, 6, 0);
    m_cariAra = new QLineEdit(m_yanPanel);
    m_cariAra->setObjectName(QStringLiteral("edtSepetCari"));
    m_cariAra->setPlaceholderText(QStringLiteral("Cari kodu ya da adı"));
    yan->addWidget(m_cariAra);
    auto* dugmeler = new QHBoxLayout;
    // One button per filter; the caption also forms the object name, for example
    // btnSepetCariSepet.
    const std::pair<const char*, CariFiltresi> filtreler[] = {
        {"Tümü", CariFiltresi::Tumu}, {"Sepet", CariFiltresi::Sepet}, {"Online", CariFiltresi::Online},
        {"Ara", CariFiltresi::Ara}};
    for (const auto& [baslik, filtre] : filtreler) {
        auto* b = new QPushButton(QString::fromUtf8(baslik), m_yanPanel);
        b->setObjectName(QStringLiteral("btnSepetCari") + QString::fromUtf8(baslik));
        b->setAutoDefault(false);
        const CariFiltresi f = filtre;
        // f is captured by value so each button keeps its own filter.
        connect(b, &QPushButton::clicked, this, [this, f] { yanPaneliYukle(f); });
        dugmeler->addWidget(b);
        // The Ara button is kept so its enabled state can follow the search text.
        if (f == CariFiltresi::Ara)
            m_araDugmesi = b;
    }
    yan->addLayout(dugmeler);
    // "Ara" needs a text to look for.
    m_araDugmesi->setEnabled(false);
    connect(m_cariAra, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_araDugmesi->setEnabled(!t.trimmed().isEmpty()); });
    // Enter searches only while Ara is enabled, that is, when the text is not blank;
    // yanPaneliYukle checks the same rule again.
    connect(m_cariAra, &QLineEdit::returnPressed, this, [this] {
        if (m_araDugmesi->isEnabled())
            yanPaneliYukle(CariFiltresi::Ara);
    });
    m_kartlar = new QListWidget(m_yanPanel);
    m_kartlar->setObjectName(QStringLiteral("lstSepetCari"));
    m_kartlar->setAlternatingRowColors(true);
    m_kartlar->setWordWrap(true);
    yan->addWidget(m_kartlar, 1);
    // Both a double click and activation pick the customer through the card's row index.
    connect(m_kartlar, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { kartSecildi(m_kartlar->row(item)); });
    connect(m_kartlar, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { kartSecildi(m_kartlar->row(item)); });
    // Hidden until setYanPanelGorunur shows it, which the module does at the quick-panel start
    // step.
    m_yanPanel->hide();

    // The scope, select-all and delete above the grid.
    auto* ust = new QHBoxLayout;
    auto* kapsam = new QFrame(this);
    kapsam->setObjectName(QStringLiteral("rdoSepet"));
    auto* kapsamDuzen = new QHBoxLayout(kapsam);
    kapsamDuzen->setContentsMargins(0, 0, 0, 0);
    m_kullanici = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), kapsam);
    m_tum = new QRadioButton(QStringLiteral("Tüm Sepet"), kapsam);
    // The ids matter: tumu() treats any id other than 0 as the whole basket.
    m_kapsam = new QButtonGroup(this);
    m_kapsam->addButton(m_kullanici, 0);
    m_kapsam->addButton(m_tum, 1);
    // Checked before the connection below is made, so construction does not trigger a read.
    m_tum->setChecked(true);
    kapsamDuzen->addWidget(m_kullanici);
    kapsamDuzen->addWidget(m_tum);
    // idToggled fires for the button switched off and the one switched on; only the latter
    // rereads, so one switch gives one read.
    connect(m_kapsam, &QButtonGroup::idToggled, this, [this](int, bool secili) {
        if (secili)
            actSepetOpen();
    });
    m_tumunuSec = new QCheckBox(QStringLiteral("Tümünü Seç"), this);
    m_tumunuSec->setObjectName(QStringLiteral("chkSepetOnay"));
    // Uses clicked rather than toggled, so the setChecked in tumunuSec does not loop back here.
    connect(m_tumunuSec, &QCheckBox::clicked, this, [this](bool secili) { tumunuSec(secili); });
    m_sil = new QPushButton(QIcon(QStringLiteral(":/icons/sil.svg")), QStringLiteral("Tüm Sepeti Sil"), this);
    m_sil->setObjectName(QStringLiteral("btnSepetSil"));
    m_sil->setAutoDefault(false);
    connect(m_sil, &QPushButton::clicked, this, &SepetSayfasi::actSepetSil);
    ust->addWidget(kapsam);
    ust->addSpacing(16);
    ust->addWidget(m_tumunuSec);
    ust->addStretch(1);
    ust->addWidget(m_sil);

    m_grid = new ui::TGrid(this);
    m_grid->setObjectName(QStringLiteral("grdSepetView"));
    // Room for the two-line captions ("Sepete atan", "Fabrika Stok").
    m_grid->setBaslikYuksekligi(40);
    // "CEP %" belongs to representatives whatever the layout says.
    m_kolonDuzeni = new ui::GridKolonHedefi(*m_grid, {}, [this](const QString& alan) {
        // True for every field except cep_isk, which passes only for representatives.
        return alan.compare(QLatin1String("cep_isk"), Qt::CaseInsensitive) != 0 || m_user.isRepresentative();
    });
    m_grid->setKolonlar(sepetKolonlari(m_user.isRepresentative()));
    for (const ui::FooterOzeti& ozet : sepetOzetleri())
        m_grid->addOzet(ozet);
    // Row styles come from the row's values and m_renkler. An exception while styling becomes a
    // deferred warning, and that row gets no style.
    m_grid->setSatirStili([this](const ui::GridSatiri& satir) -> std::optional<ui::HucreStili> {
        try {
            return ui::satirStili([&satir](const QString& alan) { return satir.deger(alan); }, m_renkler);
        } catch (const std::exception& e) {
            stilHatasi(QString::fromUtf8(e.what()));
            return std::nullopt;
        }
    });
    // Only the STOK_BAKIYE columns, with or without a digit suffix, get a cell style, based on
    // that cell's own value.
    m_grid->setHucreStili(
        [](const ui::GridSatiri& satir, const ui::GridKolonu& k) -> std::optional<ui::HucreStili> {
            if (!k.alan.startsWith(QLatin1String("STOK_BAKIYE"), Qt::CaseInsensitive))
                return std::nullopt;
            return ui::bakiyeStili([&] { return satir.deger(k.alan); });
        });
    // The state, factory-stock and equivalent columns explain themselves as in the result grid.
    m_grid->setIpucuSaglayici([this](const ui::GridSatiri& satir, const ui::GridKolonu& k) {
        // With no hook, or with an exception from it, the cell gets no hint.
        try {
            if (!m_kancalar.stokIpucu)
                return QString();
            return m_kancalar.stokIpucu(k.alan, [&satir](const QString& alan) { return satir.deger(alan); });
        } catch (const std::exception&) {
            return QString();
        }
    });
    // "Onay" is the only editable column: the tick waits until the row, the column or the page is
    // left, then it is written and the basket reopens.
    m_grid->setKaydetme([this](int satir, const QString& alan, const QVariant& yeni) {
        // Any other column returns false, so only sp_onay edits are accepted. The row's INCKEYNO
        // is captured now because row indexes can change once the basket is reread.
        if (alan.compare(QLatin1String("sp_onay"), Qt::CaseInsensitive) != 0)
            return false;
        m_bekleyen = BekleyenOnay{m_grid->deger(satir, QStringLiteral("INCKEYNO")).toLongLong(),
                                  db::variantToBool(yeni)};
        return true;
    });
    // Deferred by a zero timer so that the write and reread happen after the grid has finished
    // handling the focus change.
    connect(m_grid, &ui::TGrid::odakSatirDegisti, this, [this](int) {
        if (m_bekleyen)
            QTimer::singleShot(0, this, &SepetSayfasi::onayiKaydet);
    });
    // Moving to another column of the same row also writes the held tick.
    connect(m_grid->tablo()->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex&, const QModelIndex&) {
                if (m_bekleyen)
                    QTimer::singleShot(0, this, &SepetSayfasi::onayiKaydet);
            });
    connect(m_grid, &ui::TGrid::satirEylemi, this, &SepetSayfasi::satirEylemi);
    // Each new data set widens the footer columns to fit their texts.
    connect(m_grid, &ui::TGrid::veriDegisti, this, &SepetSayfasi::ozetleriSigdir);

    // "Alt Toplamlar".
    auto* toplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    toplamlar->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto* tDuzen = new QGridLayout(toplamlar);
    // The empty sixth caption belongs to the hidden line-discount field, which gets no label.
    const char* const basliklar[] = {"Brüt Tutar", "İskonto", "Ara Toplam", "KDV", "Genel Toplam", ""};
    // Labels go in even grid columns and fields in odd ones. For example, i=2 puts Ara Toplam at
    // column 4 and its field at 5; column 10 is the stretch after the last pair.
    for (int i = 0; i < 6; ++i) {
        auto* alan = new QLineEdit(toplamlar);
        alan->setObjectName(QLatin1String(kToplamAlanlari[i]));
        alan->setReadOnly(true);
        alan->setAlignment(Qt::AlignRight);
        alan->setFixedWidth(120);
        if (i == 5) {
            alan->hide();  // the line discounts: kept for the order submission, not shown
            continue;
        }
        tDuzen->addWidget(new QLabel(QString::fromUtf8(basliklar[i]), toplamlar), 0, i * 2, Qt::AlignRight);
        tDuzen->addWidget(alan, 0, i * 2 + 1);
    }
    tDuzen->setColumnStretch(10, 1);
    // Fills all six fields from a default SepetToplamlari before the first read.
    toplamlariGoster({});

    // The note, the shipping place and the button that sends the order.
    auto* notlar = new QGroupBox(QStringLiteral("Notlar"), this);
    auto* nDuzen = new QVBoxLayout(notlar);
    m_not = new QLineEdit(notlar);
    m_not->setObjectName(QStringLiteral("edtNot"));
    m_not->setMaxLength(kNotUzunlugu);
    nDuzen->addWidget(m_not);
    nDuzen->addStretch(1);
    auto* sevkiyat = new QGroupBox(QStringLiteral("Sevkiyat Yeri"), this);
    sevkiyat->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    // Created here for SevkiyatYeriDoldur, which reads it back with a static_cast to QGridLayout.
    new QGridLayout(sevkiyat);
    m_sevkiyatYeri = sevkiyat;
    m_sevkiyatDugmeleri = new QButtonGroup(this);
    // Hidden until setSevkiyatYeriVisible is called with the multi-branch setting.
    m_sevkiyatYeri->hide();
    m_gonder = new QPushButton(QIcon(QStringLiteral(":/icons/siparis-gonder.svg")), QStringLiteral("Sipariş Gönder"), this);
    m_gonder->setObjectName(QStringLiteral("actHemenSiparis"));
    m_gonder->setAutoDefault(false);
    m_gonder->setMinimumHeight(48);
    m_gonder->setIconSize(QSize(24, 24));
    connect(m_gonder, &QPushButton::clicked, this, [this] {
        // The sending reads the stored lines and the totals on the screen: a held tick is
        // written and the basket read again first.
        onayiKaydet();
        if (m_kancalar.siparisGonder)
            m_kancalar.siparisGonder();
    });
    auto* alt = new QHBoxLayout;
    alt->addWidget(notlar, 1);
    alt->addWidget(sevkiyat);
    alt->addWidget(m_gonder, 0, Qt::AlignBottom);

    auto* sag = new QVBoxLayout;
    sag->addLayout(ust);
    sag->addWidget(m_grid, 1);
    sag->addWidget(toplamlar);
    sag->addLayout(alt);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(m_yanPanel);
    duzen->addLayout(sag, 1);
}

SepetSayfasi::~SepetSayfasi() = default;

// Finds a total field by object name among the page's children, giving null if none has that name.
// toplamlariGoster relies on all six existing.
QLineEdit* SepetSayfasi::toplamAlani(const char* ad) const {
    return findChild<QLineEdit*>(QLatin1String(ad));
}

// Deletes the old buttons before adding new ones. Each button id is the index into m_yerler, which
// seciliSevkiyatYeri relies on. When there are places the first is checked; when there are none no
// button is checked.
void SepetSayfasi::SevkiyatYeriDoldur(const QList<SevkiyatYeri>& yerler) {
    for (QAbstractButton* d : m_sevkiyatDugmeleri->buttons()) {
        m_sevkiyatDugmeleri->removeButton(d);
        delete d;
    }
    m_yerler = yerler;
    auto* izgara = static_cast<QGridLayout*>(m_sevkiyatYeri->layout());
    for (int i = 0; i < yerler.size(); ++i) {
        auto* d = new QRadioButton(yerler[i].ad, m_sevkiyatYeri);
        m_sevkiyatDugmeleri->addButton(d, i);
        // Fills row by row: with five places, rows 0 and 1 hold two each and the fifth sits alone
        // at row 2, column 0.
        izgara->addWidget(d, i / 2, i % 2);  // two columns
    }
    if (!yerler.isEmpty())
        m_sevkiyatDugmeleri->button(0)->setChecked(true);
}

void SepetSayfasi::setSevkiyatYeriVisible(bool gorunur) {
    m_sevkiyatYeri->setVisible(gorunur);
}

std::optional<SevkiyatYeri> SepetSayfasi::seciliSevkiyatYeri() const {
    // checkedId is -1 when nothing is checked, which gives nullopt.
    const int i = m_sevkiyatDugmeleri->checkedId();
    if (i < 0 || i >= m_yerler.size())
        return std::nullopt;
    return m_yerler[i];
}

void SepetSayfasi::setSevkiyatYeri(int sira) {
    // An index with no button is ignored.
    if (QAbstractButton* d = m_sevkiyatDugmeleri->button(sira))
        d->setChecked(true);
}

bool SepetSayfasi::tumu() const {
    // Id 0 is Kullanıcı Sepeti. Anything else, including no checked button, means the whole
    // basket.
    return m_kapsam->checkedId() != 0;
}

SepetKimligi SepetSayfasi::kimlik() const {
    // The basket identity built from the user and the scope, shared by the reads, select-all and
    // delete.
    return sepetKimligi(m_user, tumu());
}

bool SepetSayfasi::acik() const {
    // True only when the grid holds an open data set with at least one row.
    return m_grid->acik() && m_grid->satirSayisi() > 0;
}

// Stores the totals and shows them in kToplamAlanlari order, including the hidden line discount.
void SepetSayfasi::toplamlariGoster(const SepetToplamlari& t) {
    m_toplamlar = t;
    const db::Tutar degerler[] = {t.brut, t.iskonto, t.araToplam, t.kdv, t.genelToplam, t.satirIsk};
    for (int i = 0; i < 6; ++i)
        toplamAlani(kToplamAlanlari[i])->setText(ui::BicimliSayi(degerler[i].ondalik(), kTutar));
}

void SepetSayfasi::actSepetOpen() {
    // Without a database nothing changes, not even the held tick.
    db::Database* db = m_db ? m_db() : nullptr;
    if (db == nullptr)
        return;
    // A tick still held by the grid belongs to the lines about to be read.
    bekleyenOnayiYaz();
    // The current row is remembered by INCKEYNO so the focus returns to the same line after the
    // reread.
    m_grid->satiriHatirla(QStringLiteral("INCKEYNO"));
    // Reset so that a style error during this reading is reported once.
    m_stilHatasiBildirildi = false;
    AcikSepet sepet = sepetiAc(*db, kimlik());
    const bool bos = sepet.satirlar.isEmpty();
    m_grid->setVeri(std::move(sepet.satirlar));
    // An empty basket clears the totals and skips restoring the row.
    if (bos) {
        toplamlariGoster({});
        return;
    }
    // Errors while returning to the remembered row or showing the totals become a warning; the new
    // lines stay in the grid.
    try {
        m_grid->hatirlananSatiraGit();
        toplamlariGoster(sepet.toplamlar);
    } catch (const std::exception& e) {
        m_prompter.UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), app::Dikkat);
    }
}

void SepetSayfasi::onayiKaydet() {
    // Does nothing without a held tick, so leaving the page or sending without an edit causes no
    // extra read.
    if (!m_bekleyen)
        return;
    bekleyenOnayiYaz();
    actSepetOpen();
}

void SepetSayfasi::bekleyenOnayiYaz() {
    if (!m_bekleyen)
        return;
    // The held tick is cleared before the write, so each tick is written at most once.
    const BekleyenOnay onay = *m_bekleyen;
    m_bekleyen.reset();
    if (db::Database* db = m_db ? m_db() : nullptr)
        onayYaz(*db, onay.inckeyno, onay.onay);
}

void SepetSayfasi::tumunuSec(bool onay) {
    db::Database* db = m_db ? m_db() : nullptr;
    // The line's own tick first: written after, it would undo the statement for that line.
    if (db != nullptr)
        bekleyenOnayiYaz();
    if (db == nullptr || !acik()) {
        // Nothing to tick: the box goes back to where it was.
        QSignalBlocker engel(m_tumunuSec);
        m_tumunuSec->setChecked(!onay);
        return;
    }
    basket::tumunuSec(*db, kimlik(), onay);
    m_tumunuSec->setText(onay ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
    actSepetOpen();
}

// Needs a database and lines. A held tick is written before the question, so it is not left
// pending if the user says no.
void SepetSayfasi::actSepetSil() {
    db::Database* db = m_db ? m_db() : nullptr;
    if (db == nullptr || !acik())
        return;
    bekleyenOnayiYaz();
    if (!m_prompter.SorguOnay(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    // The basket is read again whatever became of the statement.
    struct YenidenAc {
        SepetSayfasi* s;
        // Runs on normal return and when execute throws. Its own errors are swallowed so nothing
        // escapes during unwinding.
        ~YenidenAc() {
            try {
                s->actSepetOpen();
            } catch (...) {
            }
        }
    } yenidenAc{this};
    // The delete statement takes the same identity fields as the reads, so it acts on the scope
    // chosen on screen.
    const SepetKimligi k = kimlik();
    db->execute(QLatin1String(kSepetSilKomutu), {{QStringLiteral("CARIKOD"), k.cariKodu},
                                                 {QStringLiteral("PLASIYERMI"), k.plasiyermi},
                                                 {QStringLiteral("PLASIYERKODU"), k.plasiyerKodu},
                                                 {QStringLiteral("TERMINALNO"), k.terminalNo},
                                                 {QStringLiteral("TUMU"), k.tumu}});
}

// A row action from the grid. The equivalent column with a code above 0 opens the equivalents
// window and then rereads. The picture column with IMG "1" shows the picture. Any other column
// opens the add dialog for the line's stock code with the source "sepet", then rereads.
void SepetSayfasi::satirEylemi(int satir, const QString& kolon) {
    if (satir < 0 || !acik())
        return;
    const auto deger = [&](const char* alan) { return m_grid->deger(satir, QLatin1String(alan)); };
    // A muadil or IMG action without a value falls through to the add dialog.
    if (kolon == QLatin1String("grdSepetViewmuadil") && deger("muadil").toInt() > 0) {
        if (m_kancalar.muadilPenceresi) {
            m_kancalar.muadilPenceresi(deger("muadil_kod").toString());
            actSepetOpen();
        }
        return;
    }
    if (kolon == QLatin1String("grdSepetViewIMG") && deger("IMG").toString() == QLatin1String("1")) {
        if (m_kancalar.resimGoster)
            m_kancalar.resimGoster(deger("stok_kodu").toString(), deger("STOK_ADI").toString());
        return;
    }
    if (m_kancalar.SiparisEkle) {
        m_kancalar.SiparisEkle(deger("stok_kodu").toString(), QStringLiteral("sepet"));
        actSepetOpen();
    }
}

void SepetSayfasi::stilHatasi(const QString& metin) {
    // Said once per reading of the basket, and never from inside the painting.
    if (m_stilHatasiBildirildi)
        return;
    m_stilHatasiBildirildi = true;
    // metin is captured by value because the caller's string is gone by the time the timer fires.
    QTimer::singleShot(0, this, [this, metin] { m_prompter.UyariGoster(QStringLiteral("Hata : ") + metin, app::Dikkat); });
}


void SepetSayfasi::ozetleriSigdir() {
    // The footer draws its texts in bold, inside 3 pixels of the column's edges; a text wider
    // than its column would lose its first letters ("iktar 12"). The column grows to fit it.
    QFont kalin = m_grid->font();
    kalin.setBold(true);
    const QFontMetrics olcu(kalin);
    for (const ui::FooterOzeti& ozet : sepetOzetleri()) {
        const QString kolon = sepetKolonu(*m_grid, ozet.alan);
        // For example, a footer text 40 pixels wide needs 50; a 45-pixel column grows to 50, while
        // a 60-pixel one is left as it is.
        const int gerekli = olcu.horizontalAdvance(m_grid->footerMetni(kolon)) + kOzetPayi;
        // An empty key means no column matched the field, so nothing is resized.
        if (!kolon.isEmpty() && m_grid->kolonGenislik(kolon) < gerekli)
            m_grid->setKolonGenislik(kolon, gerekli);
    }
}

void SepetSayfasi::setYanPanelGorunur(bool gorunur) {
    m_yanPanel->setVisible(gorunur);
}

void SepetSayfasi::yanPaneliYukle(CariFiltresi filtre) {
    db::Database* db = m_db ? m_db() : nullptr;
    if (db == nullptr)
        return;
    // Ara with blank text is refused here as well as at the button, so the previous cards stay.
    if (filtre == CariFiltresi::Ara && m_cariAra->text().trimmed().isEmpty())
        return;
    // m_filtre keeps the last filter asked for.
    m_filtre = filtre;
    // The query uses the trimmed search text, the representative's customer restriction, and the
    // overdue-days and database settings.
    const YanPanelSorgusu s = yanPanelSorgusu(filtre, m_cariAra->text().trimmed(), m_user.PlasiyerCariKisit,
                                              m_properties.Vade_GecmisGun, m_properties.KDatabase);
    const db::ResultSet rs = db->query(s.sql, s.parametreler);
    m_kartlar->clear();
    const QString& tutar = kTutar;
    // Each row becomes a five-line card. The customer code is stored under Qt::UserRole for
    // kartSecildi.
    for (int r = 0; r < rs.rowCount(); ++r) {
        const auto deger = [&](const char* alan) { return rs.at(r, rs.columnIndex(QLatin1String(alan))); };
        auto* kart = new QListWidgetItem(m_kartlar);
        kart->setText(QStringLiteral("Cari Kod : %1\nCari İsim : %2\nKoşul Kodu : %3\nBakiye : %4\nVadesi Geçmiş : %5")
                          .arg(deger("CARI_KOD").toString(), deger("CARI_ISIM").toString(),
                               deger("KOSUL_KODU").toString(),
                               ui::BicimliSayi(deger("BAKIYE").toDouble(), tutar),
                               ui::BicimliSayi(deger("GECIKME").toDouble(), tutar)));
        kart->setData(Qt::UserRole, deger("CARI_KOD"));
    }
}

void SepetSayfasi::kartSecildi(int sira) {
    // An invalid row or a missing hook is ignored; otherwise the stored code goes to musteriSec,
    // which the module wires to load the customer.
    QListWidgetItem* kart = m_kartlar->item(sira);
    if (kart == nullptr || !m_kancalar.musteriSec)
        return;
    m_kancalar.musteriSec(kart->data(Qt::UserRole).toString());
}

}  // namespace basket
