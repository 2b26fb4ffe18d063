/*
 * Builds the search panel of the main list window: filter combos, text boxes, check boxes and
 * buttons in a grid, with buttons to the right. It also serves as the screen through which an
 * AramaIslemi runs searches. The button slots reach the operation through islem(), which creates
 * it lazily on the current company connection and rebuilds it when that connection changes. The
 * AramaEkrani methods let the operation read the criteria, open results in the shared AramaSonucu,
 * move focus and switch pages. The KurulumEkrani setters show or hide the parts that depend on the
 * presets.
 */
#include "catalog/windows/AramaSayfasi.h"

#include "app/windows/TfrmListeMain.h"
#include "catalog/windows/KatalogSayfaAdlari.h"
#include "catalog/windows/AramaSonucu.h"
#include "catalog/windows/TfrmTedarikciListesi.h"
#include "db/DbError.h"
#include "ui/grid/TGrid.h"
#include "ui/tools/ComboDoldurma.h"
#include "ui/tools/TImageComboBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

namespace catalog {

namespace {

const QString kStokListesi = QLatin1String(sayfa::StokListesi);

QString arama() {
    return QLatin1String(sayfa::Arama);
}

// Sets the object name and returns the same pointer, so each widget is created and named in one
// expression.
template <typename T>
T* adli(T* w, const char* ad) {
    w->setObjectName(QLatin1String(ad));
    return w;
}

}  // namespace

HizliAramaKutusu::HizliAramaKutusu(QWidget* parent) : QLineEdit(parent) {
    // Upper case as typed, in Turkish: "i" becomes "İ" and "ı" becomes "I".
    connect(this, &QLineEdit::textEdited, this, [this](const QString& metin) {
        // Static, so the locale is built once and reused for every edit.
        static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
        const QString buyuk = turkce.toUpper(metin);
        // textEdited fires only for user edits, not for setText, so the setText below does not
        // re-enter this slot; equal text returns early and leaves the cursor alone.
        if (buyuk == metin)
            return;
        // setText moves the cursor to the end, so its position is saved and restored. It is
        // clamped because the upper-case text may differ in length.
        const int imlec = cursorPosition();
        setText(buyuk);
        setCursorPosition(std::min(imlec, int(buyuk.size())));
    });
}

void HizliAramaKutusu::mouseDoubleClickEvent(QMouseEvent* olay) {
    // The base handler selects a word; selectAll then widens the selection to the whole text.
    QLineEdit::mouseDoubleClickEvent(olay);
    selectAll();
}

// Stores references only, so the window, result view, settings, user and prompter must outlive the
// panel. dbSirket may return null when there is no connection.
AramaSayfasi::AramaSayfasi(app::TfrmListeMain& anaPencere, AramaSonucu& sonuc,
                           std::function<db::Database*()> dbSirket, const app::TProperties& properties,
                           const app::TProgramUser& user, app::Prompter& prompter, QWidget* parent)
    : QWidget(parent),
      m_anaPencere(anaPencere),
      m_sonuc(sonuc),
      m_db(std::move(dbSirket)),
      m_properties(properties),
      m_user(user),
      m_prompter(prompter) {
    setObjectName(QStringLiteral("pnlSearchNew"));
    kur();
}

AramaSayfasi::~AramaSayfasi() = default;

void AramaSayfasi::kur() {
    m_aracMarka = adli(new QComboBox(this), "cmbAracMarka");
    m_model = adli(new QComboBox(this), "cmbModel");
    m_durum = adli(new ui::TImageComboBox(this), "cmbDurum");
    ui::durumFiltresiDoldur(*m_durum);
    // Index -1 leaves no status chosen after the filter items are loaded.
    m_durum->setCurrentIndex(-1);
    m_ana = adli(new ui::TImageComboBox(this), "cmbAna");
    m_ana->addItem(QString(), QString());  // the blank item before the loaded categories
    // Nothing is selected at start; the categories from listeleriYukle are appended after the
    // blank item.
    m_ana->setCurrentIndex(-1);
    m_alt1 = adli(new ui::TImageComboBox(this), "cmbAlt1");
    m_alt2 = adli(new ui::TImageComboBox(this), "cmbAlt2");
    m_hizli = adli(new HizliAramaKutusu(this), "edtHizliArama");
    m_marka = adli(new QComboBox(this), "cmbMarka");
    // Editable so a supplier can be typed; NoInsert keeps typed text out of the item list.
    m_marka->setEditable(true);
    m_marka->setInsertPolicy(QComboBox::NoInsert);
    m_kmp = adli(new QCheckBox(QStringLiteral("Kampanya"), this), "chkKmp");
    m_yeni = adli(new QCheckBox(QStringLiteral("Yeni Ürün"), this), "chkYeni");
    m_ldYedek = adli(new QCheckBox(QStringLiteral("Yedek Parça"), this), "chkLDYedek");
    m_muadil = adli(new QLineEdit(this), "edtMuadil");
    m_tamamlayici = adli(new QLineEdit(this), "edtTamamlayici");
    m_orjinalKodu = adli(new QLineEdit(this), "edtOrjinalKodu");
    m_grupKodu = adli(new QLineEdit(this), "edtGrupKodu");
    // These stay hidden until the KurulumEkrani setters show them.
    for (QWidget* gizli :
         std::initializer_list<QWidget*>{m_ldYedek, m_muadil, m_tamamlayici, m_orjinalKodu, m_grupKodu})
        gizli->hide();

    m_btnBul = adli(new QPushButton(QStringLiteral("Bul"), this), "btnBul");
    // Bul is the default button, so Enter runs it. The other buttons have autoDefault off so that
    // focusing them does not take that role.
    m_btnBul->setDefault(true);
    m_btnTemizle = adli(new QPushButton(QStringLiteral("Temizle"), this), "btnTemizle");
    m_btnOnceki = adli(new QPushButton(QStringLiteral("<"), this), "btnOnceki");
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnOnceki->setFixedWidth(32);
    m_btnGorunum = adli(new QPushButton(QStringLiteral("Katalog Görünüm"), this), "btnGorunum");
    m_btnGorunum->setToolTip(QStringLiteral("Görünüm"));
    m_btnGorunum->hide();
    m_btnFirsat = adli(new QPushButton(QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"), this), "btnFirsat");
    m_btnFirsat->hide();
    for (QPushButton* b : {m_btnBul, m_btnTemizle, m_btnOnceki, m_btnGorunum, m_btnFirsat})
        b->setAutoDefault(false);

    m_tedarikciEtiketi = adli(new QLabel(QStringLiteral("<u>Tedarikçi</u>"), this), "lblTedarikci");
    m_tedarikciEtiketi->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    m_tedarikciEtiketi->setCursor(Qt::PointingHandCursor);
    // The filter turns a left click on this label into TedarikciListesi (see eventFilter).
    m_tedarikciEtiketi->installEventFilter(this);

    for (QComboBox* c :
         std::initializer_list<QComboBox*>{m_aracMarka, m_model, m_durum, m_ana, m_alt1, m_alt2, m_marka}) {
        c->setMinimumWidth(170);
        c->setMaxVisibleItems(20);
    }
    m_hizli->setMinimumWidth(200);
    // Enter in the quick-search box searches even when the window-level Enter shortcut is not
    // delivered (the window not yet active right after the login window closes); when the
    // shortcut fires, the box never sees the key, so the search never runs twice.
    connect(m_hizli, &QLineEdit::returnPressed, this, [this] {
        // While setBulEnabled(false) has Bul disabled, Enter here does nothing either.
        if (m_btnBul->isEnabled())
            Bul();
    });

    // Three rows of label/box pairs, the buttons at the right end.
    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(4);
    // Each logical column uses two grid columns: the label goes right-aligned at 2*sutun and the
    // box at 2*sutun+1, so sutun 3 occupies grid columns 6 and 7.
    const auto cift = [&](int satir, int sutun, QWidget* etiket, QWidget* kutu) {
        izgara->addWidget(etiket, satir, sutun * 2, Qt::AlignRight | Qt::AlignVCenter);
        izgara->addWidget(kutu, satir, sutun * 2 + 1);
    };
    const auto etiket = [this](const QString& metin) { return new QLabel(metin, this); };
    cift(0, 0, etiket(QStringLiteral("Araç Marka")), m_aracMarka);
    cift(1, 0, etiket(QStringLiteral("Araç Model")), m_model);
    cift(2, 0, etiket(QStringLiteral("Stok Durumu")), m_durum);
    cift(0, 1, etiket(QStringLiteral("Ürün Ana Kategori")), m_ana);
    cift(1, 1, etiket(QStringLiteral("Ürün Alt Kategori")), m_alt1);
    // The second sub-category, the original-code and group boxes belong to installations whose
    // presets ask for them; elsewhere they stay hidden with their labels.
    m_alt2Etiketi = etiket(QStringLiteral("Alt Ürün Grubu 2"));
    cift(2, 1, m_alt2Etiketi, m_alt2);
    m_orjinalEtiketi = etiket(QStringLiteral("Orjinal Kodu"));
    cift(0, 3, m_orjinalEtiketi, m_orjinalKodu);
    m_grupEtiketi = etiket(QStringLiteral("Grup Kodu"));
    cift(1, 3, m_grupEtiketi, m_grupKodu);
    // m_orjinalKodu and m_grupKodu were already hidden above; here their labels and the second
    // sub-category pair join them.
    for (QWidget* gizli : std::initializer_list<QWidget*>{m_alt2Etiketi, m_alt2, m_orjinalEtiketi, m_grupEtiketi})
        gizli->hide();
    cift(0, 2, etiket(QStringLiteral("Hızlı Arama")), m_hizli);
    cift(1, 2, m_tedarikciEtiketi, m_marka);
    auto* isaretler = new QHBoxLayout;
    isaretler->setContentsMargins(0, 0, 0, 0);
    isaretler->addWidget(m_kmp);
    isaretler->addWidget(m_yeni);
    isaretler->addWidget(m_ldYedek);
    isaretler->addStretch(1);
    // Grid column 5 is the box column of logical column 2, so the check boxes sit under the
    // quick-search and supplier boxes.
    izgara->addLayout(isaretler, 2, 5);

    auto* butonlar = new QGridLayout;
    butonlar->setSpacing(4);
    butonlar->addWidget(m_btnBul, 0, 0);
    butonlar->addWidget(m_btnOnceki, 0, 1);
    butonlar->addWidget(m_btnTemizle, 1, 0, 1, 2);
    butonlar->addWidget(m_btnGorunum, 2, 0, 1, 2);
    m_btnBul->setMinimumWidth(90);

    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addLayout(izgara);
    duzen->addSpacing(10);
    duzen->addLayout(butonlar);
    duzen->addWidget(m_btnFirsat, 0, Qt::AlignVCenter);
    duzen->addStretch(1);
    // Fixed vertical policy: the panel keeps its height and the results take the rest of the
    // space.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(m_btnBul, &QPushButton::clicked, this, &AramaSayfasi::Bul);
    connect(m_btnTemizle, &QPushButton::clicked, this, &AramaSayfasi::Temizle);
    connect(m_btnOnceki, &QPushButton::clicked, this, &AramaSayfasi::Onceki);
    connect(m_btnGorunum, &QPushButton::clicked, this, &AramaSayfasi::GorunumDegistir);
    connect(m_btnFirsat, &QPushButton::clicked, this, &AramaSayfasi::FirsatUrunleriniGetir);
    // Each change reloads the dependent list: sub-categories for the main category, models for the
    // vehicle make.
    connect(m_ana, &QComboBox::currentIndexChanged, this, &AramaSayfasi::anaKategoriDegisti);
    connect(m_aracMarka, &QComboBox::currentIndexChanged, this, &AramaSayfasi::aracMarkaDegisti);
    // While the grid has the focus Enter belongs to the grid, not to Bul.
    connect(&m_sonuc, &AramaSonucu::gridOdakDegisti, this,
            [this](bool odakta) { m_btnBul->setDefault(!odakta); });
    // Goes through islem(), so with no connection this hook throws just as the buttons do.
    m_sonuc.muadilAra = [this](const QString& kod) { islem().MuadilAra(kod); };
}

AramaIslemi& AramaSayfasi::islem() {
    // With no connection a DbError is thrown rather than a null being returned, so every caller of
    // islem() either gets a live operation or an exception.
    db::Database* db = m_db ? m_db() : nullptr;
    if (db == nullptr)
        throw db::DbError(QStringLiteral("Veritabanı bağlantısı yok"), QStringLiteral("ap_Liste"));
    // Connections are compared by address; a different pointer from dbSirket means a new operation
    // is built on it.
    if (!m_islem || db != m_islemDb) {
        // A new connection (a new login) keeps the history and the view mode of the old one.
        std::unique_ptr<AramaIslemi> yeni = std::make_unique<AramaIslemi>(
            *db, m_properties, m_user, m_prompter, static_cast<AramaEkrani&>(*this), baglantiKontrol);
        if (m_islem) {
            yeni->gecmis() = m_islem->gecmis();
            // View tag 1 is carried over as the catalog view. m_katalogIleBasla only applies to
            // the very first operation, since later ones inherit the mode.
            if (m_islem->gorunumTag() == 1)
                yeni->katalogGorunumuneGec();
        } else if (m_katalogIleBasla) {
            yeni->katalogGorunumuneGec();
        }
        m_islem = std::move(yeni);
        m_islemDb = db;
    }
    return *m_islem;
}

void AramaSayfasi::Bul() {
    // These slots only forward; any DbError from islem() leaves the slot uncaught.
    islem().Bul();
}

void AramaSayfasi::Temizle() {
    islem().Temizle();
}

void AramaSayfasi::Onceki() {
    islem().Onceki();
}

void AramaSayfasi::GorunumDegistir() {
    islem().GorunumDegistir();
}

void AramaSayfasi::FirsatUrunleriniGetir() {
    islem().FirsatUrunleriniGetir();
}

void AramaSayfasi::TedarikciListesi() {
    // Unlike islem(), a missing connection here returns silently.
    db::Database* db = m_db ? m_db() : nullptr;
    if (db == nullptr)
        return;
    const QStringList tedarikciler = tedarikciListesi(*db);
    QString secilen;
    // When set, the tedarikciSecici hook replaces the modal TfrmTedarikciListesi dialog.
    if (tedarikciSecici) {
        secilen = tedarikciSecici(tedarikciler);
    } else {
        TfrmTedarikciListesi pencere(tedarikciler, &m_anaPencere);
        pencere.exec();
        secilen = pencere.secilen();
    }
    // An empty choice keeps the current text, so the search still runs if the box already held a
    // supplier and the choice was cancelled.
    if (!secilen.isEmpty())
        m_marka->setCurrentText(secilen);
    if (!m_marka->currentText().isEmpty())
        Bul();
}

void AramaSayfasi::listeleriYukle() {
    db::Database* db = m_db ? m_db() : nullptr;
    if (db == nullptr)
        return;
    // m_ana is appended to after its blank item rather than cleared, unlike the supplier and make
    // combos, which FillCombo loads and then deselects.
    const AramaListeleri l = aramaListeleriniYukle(*db);
    ui::FillCombo(*m_marka, l.markalar);
    m_marka->setCurrentIndex(-1);
    ui::FillCombo(*m_aracMarka, l.aracMarkalari);
    m_aracMarka->setCurrentIndex(-1);
    for (const DegerAciklama& k : l.anaKategoriler)
        m_ana->addItem(k.deger, k.aciklama);
}

void AramaSayfasi::anaKategoriDegisti() {
    // An empty text (the blank item or no selection) leaves the sub-categories as they are.
    if (m_ana->currentText().isEmpty())
        return;
    m_alt1->clear();
    m_alt1->setCurrentIndex(-1);
    if (db::Database* db = m_db ? m_db() : nullptr)
        for (const DegerAciklama& k : altKategoriler(*db, m_ana->value()))
            m_alt1->addItem(k.deger, k.aciklama);
    // Reset after filling as well, so the user starts with no sub-category chosen.
    m_alt1->setCurrentIndex(-1);
}

void AramaSayfasi::aracMarkaDegisti() {
    // The models are cleared before the empty-make check, so clearing the make also empties the
    // model list.
    m_model->clear();
    m_model->setCurrentIndex(-1);
    const QString marka = m_aracMarka->currentText();
    if (marka.isEmpty())
        return;
    if (db::Database* db = m_db ? m_db() : nullptr) {
        ui::FillCombo(*m_model, aracModelleri(*db, marka));
        m_model->setCurrentIndex(-1);
    }
}

bool AramaSayfasi::eventFilter(QObject* nesne, QEvent* olay) {
    // Only a left-button release on the supplier label is taken, and returning true consumes it;
    // all other events go to the base filter.
    if (nesne == m_tedarikciEtiketi && olay->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        TedarikciListesi();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- AramaEkrani

AramaKriterleri AramaSayfasi::kriterler() const {
    const auto secim = [](const ui::TImageComboBox* c) {
        // Each combo selection keeps index, stored value and shown text together, so -1 with empty
        // texts means no selection.
        return KalemSecimi{c->currentIndex(), c->value(), c->currentText()};
    };
    AramaKriterleri k;
    k.hizliArama = m_hizli->text();
    k.marka = m_marka->currentText();
    k.aracMarka = m_aracMarka->currentText();
    k.aracModel = m_model->currentText();
    k.ana = secim(m_ana);
    k.alt1 = secim(m_alt1);
    k.alt2 = secim(m_alt2);
    k.durum = secim(m_durum);
    k.kmp = m_kmp->isChecked();
    k.yeni = m_yeni->isChecked();
    k.ldYedek = m_ldYedek->isChecked();
    k.muadil = m_muadil->text();
    k.tamamlayici = m_tamamlayici->text();
    k.orjinalKodu = m_orjinalKodu->text();
    k.grupKodu = m_grupKodu->text();
    return k;
}

void AramaSayfasi::setBulEnabled(bool enabled) {
    m_btnBul->setEnabled(enabled);
}

void AramaSayfasi::bekleyinGoster() {
    // Without a mesgulPenceresi hook, showing and hiding the wait window does nothing.
    if (mesgulPenceresi)
        mesgulPenceresi(true);
}

void AramaSayfasi::bekleyinGizle() {
    if (mesgulPenceresi)
        mesgulPenceresi(false);
}

bool AramaSayfasi::aramaSayfasiGorunuyor() const {
    return m_anaPencere.currentPageName() == arama();
}

void AramaSayfasi::aramaSayfasiniGoster() {
    m_anaPencere.showPage(arama());
    m_hizli->setFocus();
}

void AramaSayfasi::stokListesiSec() {
    m_anaPencere.selectTab(arama(), kStokListesi);
}

void AramaSayfasi::sonucuAc(db::ResultSet sonuc) {
    m_sonuc.sonucuAc(std::move(sonuc));
}

void AramaSayfasi::sonucuKapat() {
    m_sonuc.kapat();
}

void AramaSayfasi::hizliAramayaOdaklan() {
    m_hizli->setFocus();
}

void AramaSayfasi::sonucaOdaklan() {
    m_sonuc.grid()->tablo()->setFocus();
}

QTime AramaSayfasi::aktifSure() const {
    // Counts seconds from midnight: 3725 seconds gives 01:02:05, and a missing aktifSaniye hook
    // gives 00:00:00.
    return QTime(0, 0).addSecs(aktifSaniye ? aktifSaniye() : 0);
}

void AramaSayfasi::kriterleriTemizle() {
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(m_hizli), m_muadil, m_tamamlayici, m_grupKodu, m_orjinalKodu})
        e->clear();
    m_marka->setCurrentIndex(-1);
    m_marka->clearEditText();
    // This fires aracMarkaDegisti, which clears the models as well.
    m_aracMarka->setCurrentIndex(-1);
    for (QCheckBox* c : {m_kmp, m_yeni, m_ldYedek})
        c->setChecked(false);
    for (QComboBox* c : std::initializer_list<QComboBox*>{m_model, m_ana, m_durum, m_alt2})
        c->setCurrentIndex(-1);
    // Only the sub-category and model items are removed; the main categories stay loaded and are
    // merely deselected.
    m_alt1->clear();
    m_model->clear();
}

void AramaSayfasi::setMuadil(const QString& text) {
    m_muadil->setText(text);
}

void AramaSayfasi::setGrupKodu(const QString& text) {
    m_grupKodu->setText(text);
}

void AramaSayfasi::aramaGeriYukle(const TArama& a) {
    m_hizli->setText(a.Hizli);
    m_kmp->setChecked(a.Kmp);
    m_yeni->setChecked(a.Yeni);
    // An unknown supplier gives index -1; the edit text set next still shows the saved name.
    m_marka->setCurrentIndex(m_marka->findText(a.Tedarikci));
    m_marka->setEditText(a.Tedarikci);
    // The make first: choosing it reloads the models the saved model is picked from.
    m_aracMarka->setCurrentIndex(m_aracMarka->findText(a.AracMarka));
    m_model->setCurrentIndex(m_model->findText(a.AracModel));
    // A saved status index outside the loaded items falls back to no selection.
    m_durum->setCurrentIndex(a.StokDurumu < m_durum->count() ? a.StokDurumu : -1);
    m_grupKodu->setText(a.GrupKodu);
    m_orjinalKodu->setText(a.OrjinalKodu);
}

void AramaSayfasi::gorunumUygula(const GorunumAyari& ayar) {
    // The result view applies the mode, and the button caption follows the same setting.
    m_sonuc.gorunumUygula(ayar);
    m_btnGorunum->setText(ayar.butonBasligi);
}

// ---- KurulumEkrani

void AramaSayfasi::setGorunumButonuGorunur(bool gorunur) {
    m_btnGorunum->setVisible(gorunur);
}

void AramaSayfasi::setHizliAramaGenisligi(int genislik) {
    m_hizli->setFixedWidth(genislik);
}

void AramaSayfasi::setStokHareketMenusuGorunur(bool gorunur) {
    if (QAction* a = m_sonuc.eylem(QStringLiteral("actStokHareket"))) {
        // Until the stock-movement window is there, the item would do nothing: it stays hidden.
        const bool goster = gorunur && bool(m_sonuc.kancalar().stokHareket);
        a->setVisible(goster);
        a->setEnabled(goster);
    }
}

// Only the grid's Excel export action is toggled; the action is not removed.
void AramaSayfasi::setAramaExcelAktarGorunur(bool gorunur) {
    m_sonuc.grid()->excelAktarEylemi()->setVisible(gorunur);
}

void AramaSayfasi::setOrjinalKoduGorunur(bool gorunur) {
    m_orjinalEtiketi->setVisible(gorunur);
    m_orjinalKodu->setVisible(gorunur);
}

void AramaSayfasi::setGrupKoduGorunur(bool gorunur) {
    m_grupEtiketi->setVisible(gorunur);
    m_grupKodu->setVisible(gorunur);
}

void AramaSayfasi::setLDYedekGorunur(bool gorunur) {
    m_ldYedek->setVisible(gorunur);
}

void AramaSayfasi::setFirsatButonuGorunur(bool gorunur) {
    m_btnFirsat->setVisible(gorunur);
}

void AramaSayfasi::altKategori2Yukle() {
    // The only path that shows the second sub-category: it clears, refills from the database,
    // deselects, then shows the box with its label.
    m_alt2->clear();
    if (db::Database* db = m_db ? m_db() : nullptr)
        for (const DegerAciklama& k : altKategoriler2(*db))
            m_alt2->addItem(k.deger, k.aciklama);
    m_alt2->setCurrentIndex(-1);
    m_alt2Etiketi->show();
    m_alt2->show();
}

}  // namespace catalog
