/*
 * Builds the login dialog and runs it. The constructor lays out the widgets. The first show loads
 * the remembered login and the downloaded or built-in picture into them. Every close request is
 * handed to GirisIslemi, whose decision either closes the window, keeps it open, or sends focus
 * back to the password. The window owns the remembered-login store over a system password vault,
 * which setSifreKasasi can swap. GirisIslemi reaches back into the window only through callbacks
 * for the local-connection setting and the busy window. The port-check and help links open
 * TfrmTransfer and remote support.
 */
#include "TfrmGirisEkrani.h"

#include "PencereYardimcilari.h"
#include "Resimler.h"
#include "TfrmPreloader.h"

#include "app/ProgramVersion.h"
#include "app/TDataListeModul.h"
#include "app/UrlKontrol.h"
#include "app/UzakDestek.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// The label holds a single link to "#", and clicking it emits linkActivated. The caption is
// HTML-escaped so that characters such as & or < cannot break the markup.
QLabel* baglanti(const QString& metin, const char* ad, QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(metin.toHtmlEscaped()), parent);
    l->setObjectName(QLatin1String(ad));
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

void iniHatasiGoster(const QString& mesaj) {
    QMessageBox::critical(nullptr, iniHataBasligi(), mesaj);
}

}  // namespace

// The initialiser list depends on member order: m_hafiza receives m_sistemKasasi.get() and m_islem
// receives m_hafiza. Both must already be constructed, so their declaration order has to stay as
// it is. The dialog has no parent; anaPencere is kept only for centring.
TfrmGirisEkrani::TfrmGirisEkrani(TProperties& properties, TProgramUser& user, const KurulumKimligi& kimlik,
                                 Prompter& prompter, GirisDurumu& durum, GirisIslemi::GirisTesti girisTesti,
                                 QWidget* anaPencere)
    : QDialog(nullptr),
      m_properties(properties),
      m_user(user),
      m_girisSekli(kimlik.girisModu),
      m_anaPencere(anaPencere),
      m_sistemKasasi(sistemSifreKasasi()),
      m_hafiza(properties.installation().folder(), properties.ProgramKey, m_sistemKasasi.get(),
               iniHatasiGoster),
      m_islem(prompter, std::move(girisTesti), m_hafiza, durum, kimlik.girisModu, kimlik.terminalNo),
      m_portKontrol(&TDataListeModul::PortKontrol),
      m_resimBeklemesi(kUrlBeklemeMs) {
    setObjectName(QStringLiteral("frmGirisEkrani"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(kGenislik, kYukseklik);

    // The terminal number is stored here so that ilkGosterim can later show it in lblTerminal from
    // m_user.
    m_user.TerninalNo = kimlik.terminalNo;
    m_user.KullaniciKodu = kimlik.kullaniciKodu;

    m_islem.localBaglanti = [this](bool local) { m_properties.setLocalConnection(local); };
    // m_mesgul can be null, so both busy callbacks check it before use.
    m_islem.mesgulGoster = [this] {
        if (m_mesgul)
            m_mesgul->goster();
    };
    m_islem.mesgulGizle = [this] {
        if (m_mesgul)
            m_mesgul->gizle();
    };

    m_imageLogo = new QLabel(this);
    m_imageLogo->setObjectName(QStringLiteral("ImageLogo"));
    m_imageLogo->setFixedHeight(kLogoYuksekligi);
    m_imageLogo->setAlignment(Qt::AlignCenter);
    m_imageLogo->setScaledContents(true);

    auto* govde = new QWidget(this);
    m_lblVersiyon = new QLabel(QStringLiteral("Versiyon: ") + programVersion(), govde);
    m_lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));
    m_lblVersiyon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblVersiyon->setFont(calibri(11));
    m_lblVersiyon->setStyleSheet(QStringLiteral("color: #6B6B6B;"));

    m_edtKullaniciKodu = new QLineEdit(govde);
    m_edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    m_edtKullaniciSifre = new QLineEdit(govde);
    m_edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    m_edtKullaniciSifre->setEchoMode(QLineEdit::Password);
    // Code point 42 is '*', so typed password characters are shown as asterisks.
    m_edtKullaniciSifre->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    for (QLineEdit* e : {m_edtKullaniciKodu, m_edtKullaniciSifre}) {
        e->setFont(calibri(14));
        e->setMinimumHeight(28);
    }

    m_chkLocal = new QCheckBox(QStringLiteral("Local"), govde);
    m_chkLocal->setObjectName(QStringLiteral("chkLocal"));
    // The Local box is shown only in login mode 0. It is still ticked from the remembered login
    // and read by bilgiler even while hidden.
    m_chkLocal->setVisible(m_girisSekli == 0);
    m_chkSifre = new QCheckBox(QStringLiteral("Şifremi Hatırla"), govde);
    m_chkSifre->setObjectName(QStringLiteral("chkSifre"));

    m_lblTerminal = new QLabel(govde);
    m_lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    m_lblTerminal->setStyleSheet(QStringLiteral("color: #4A4A4A;"));
    m_lblPortKontrol = baglanti(QStringLiteral("Port Kontrol"), "lblPortKontrol", govde);
    connect(m_lblPortKontrol, &QLabel::linkActivated, this, &TfrmGirisEkrani::portKontrolAc);
    m_linkLabel = baglanti(QStringLiteral("Yardım"), "LinkLabel", govde);
    connect(m_linkLabel, &QLabel::linkActivated, this, &TfrmGirisEkrani::yardimAc);

    m_btnEvet = new QPushButton(QStringLiteral("Giriş"), govde);
    m_btnEvet->setObjectName(QStringLiteral("btnEvet"));
    m_btnEvet->setDefault(true);
    // Both buttons go through accept and reject, which end in the done override below, so
    // GirisIslemi sees every way the dialog can be closed.
    connect(m_btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    m_btnHayir = new QPushButton(QStringLiteral("Vazgeç"), govde);
    m_btnHayir->setObjectName(QStringLiteral("btnHayir"));
    connect(m_btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {m_btnEvet, m_btnHayir})
        b->setMinimumSize(96, 32);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("Kullanıcı Kodu"), m_edtKullaniciKodu);
    form->addRow(QStringLiteral("Kullanıcı Şifresi"), m_edtKullaniciSifre);
    auto* kutular = new QHBoxLayout;
    kutular->setSpacing(18);
    kutular->addWidget(m_chkSifre);
    kutular->addWidget(m_chkLocal);
    kutular->addStretch();
    form->addRow(QString(), kutular);

    auto* bilgi = new QHBoxLayout;
    bilgi->addWidget(m_lblTerminal);
    bilgi->addStretch();
    bilgi->addWidget(m_lblPortKontrol);
    bilgi->addSpacing(14);
    bilgi->addWidget(m_linkLabel);

    auto* cizgi = new QFrame(govde);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_btnEvet);
    dugmeler->addWidget(m_btnHayir);

    auto* ic = new QVBoxLayout(govde);
    ic->setContentsMargins(24, 6, 24, 16);
    ic->setSpacing(8);
    ic->addWidget(m_lblVersiyon);
    ic->addSpacing(6);
    ic->addLayout(form);
    ic->addStretch();
    ic->addLayout(bilgi);
    ic->addWidget(cizgi);
    ic->addLayout(dugmeler);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->addWidget(m_imageLogo);
    ana->addWidget(govde, 1);

    new EnterIleIlerle(this);
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

// From here on, the remembered-login store uses the given vault. The window's own system vault is
// destroyed, and kasa is not taken over, so its owner must keep it alive.
void TfrmGirisEkrani::setSifreKasasi(SifreKasasi* kasa) {
    m_sistemKasasi.reset();
    m_hafiza.setKasa(kasa);
}

void TfrmGirisEkrani::setGuncelleme(std::function<bool()> yeniSurumVar, std::function<void()> sihirbaz) {
    m_islem.yeniSurumVar = std::move(yeniSurumVar);
    m_islem.guncellemeSihirbazi = std::move(sihirbaz);
}

// Returns a snapshot of the fields at the moment of the call. It is read both before and after
// closing.
GirisBilgileri TfrmGirisEkrani::bilgiler() const {
    return {m_edtKullaniciKodu->text(), m_edtKullaniciSifre->text(), m_chkLocal->isChecked(),
            m_chkSifre->isChecked()};
}

// The dialog is re-centred on the main window at every show, but filled in only once.
void TfrmGirisEkrani::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    anaPencereyeOrtala(this, m_anaPencere);
    if (!m_gosterildi) {
        m_gosterildi = true;
        ilkGosterim();
    }
}

// m_islem.kur runs before anything else. The picture download may wait up to m_resimBeklemesi. If
// it returns an empty path or a file that will not load, the built-in picture is drawn at exactly
// the logo area's size.
void TfrmGirisEkrani::ilkGosterim() {
    m_islem.kur();

    QPixmap logo;
    const QString indirilen = GirisResmiIndir(m_properties.GirisResmi, m_properties.CompanyWeb,
                                              m_properties.installation().folder(), m_resimBeklemesi);
    if (indirilen.isEmpty() || !logo.load(indirilen))
        logo = QPixmap::fromImage(resim::girisLogosu(QSize(kGenislik, kLogoYuksekligi)));
    m_imageLogo->setPixmap(logo);

    const HatirlananGiris h = m_hafiza.oku();
    m_edtKullaniciKodu->setText(h.kullaniciKodu);
    m_chkLocal->setChecked(h.local);
    m_chkSifre->setChecked(h.sifreHatirla);
    m_lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(m_user.TerninalNo));
    // The password is filled in only when the remembered login says to remember it; otherwise the
    // field is cleared. Focus then goes to the first empty step: the code, or else the password.
    m_edtKullaniciSifre->setText(h.sifreHatirla ? h.sifre : QString());

    (m_edtKullaniciKodu->text().isEmpty() ? m_edtKullaniciKodu : m_edtKullaniciSifre)->setFocus();
}

void TfrmGirisEkrani::done(int sonuc) {
    // Exceptions from the login test go on to the application's error handler; GirisIslemi has
    // already rearmed itself and hidden the busy window, and the window stays open.
    const GirisKarari karar = m_islem.kapatmaIstegi(sonuc == Accepted, bilgiler());
    if (karar == GirisKarari::AcikKal)
        return;
    if (karar == GirisKarari::SifreyeOdaklan) {
        m_edtKullaniciSifre->setFocus();
        m_edtKullaniciSifre->selectAll();
        return;
    }
    // Visibility is read before QDialog::done hides the window. A second request arriving after
    // the close therefore does not run kapandiktanSonra again.
    const bool acikti = isVisible();
    QDialog::done(sonuc);
    // Written once, by whichever request actually closed the window (a close that passed
    // through during a run closes it first).
    if (acikti)
        m_islem.kapandiktanSonra(bilgiler());
}

// If Port() throws, port stays 0, and the check then reports the SQL port as closed.
void TfrmGirisEkrani::portKontrolAc() {
    int port = 0;
    try {
        port = m_properties.Port();
    } catch (const std::exception&) {
        // An unreadable port shows as a closed SQL port; that is what the user needs to know.
    }
    // The transfer window is modal and lives on the stack. It is given the host, the port and the
    // static PortKontrol function held in m_portKontrol.
    TfrmTransfer pencere(m_properties.HostName(), port, m_portKontrol, this);
    pencere.exec();
}

void TfrmGirisEkrani::yardimAc() {
    uzakDestekBaslat(m_properties.installation().folder());
}

}  // namespace app
