/*
 * Edits one order line's quantity and six discounts in a modal tool window. The constructor fills
 * read-only product boxes and TamSayiKutusu fields from the SiparisSatiri. "Güncelle" goes through
 * done, which calls oku to validate the fields and copy them into m_degisiklik, and the window
 * closes only when that succeeds. Untouched fields give back their exact starting value rather
 * than the rounded text.
 */
#include "TfrmSepetStokGuncel.h"

#include "ui/core/Bicim.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>

namespace orders {

TamSayiKutusu::TamSayiKutusu(const QString& ad, QWidget* parent) : QLineEdit(parent) {
    setObjectName(ad);
    setAlignment(Qt::AlignRight);
    // Accepts up to nine digits with an optional dot or comma and up to four decimals; there is no
    // sign, so a negative value can't be typed.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(\d{0,9}([.,]\d{0,4})?)")), this));
}

void TamSayiKutusu::setDeger(double deger) {
    m_deger = deger;
    // The text shows only the rounded value: 12.5 shows as "13", while m_deger keeps 12.5 for
    // deger.
    setText(QString::number(std::llround(deger)));
    // Clearing the edit flag makes deger keep returning m_deger until the user types.
    setModified(false);
}

bool TamSayiKutusu::deger(double* sonuc) const {
    if (!isModified()) {
        *sonuc = m_deger;
        return true;
    }
    QString metin = text().trimmed();
    // A comma decimal becomes a dot before parsing, so "7,5" reads as 7.5; empty text fails to
    // parse and returns false with sonuc unchanged.
    metin.replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    const double d = metin.toDouble(&tamam);
    if (tamam)
        *sonuc = d;
    return tamam;
}

TfrmSepetStokGuncel::TfrmSepetStokGuncel(const SiparisSatiri& satir, bool iskontoKilitli, app::Prompter& prompter,
                                         QWidget* parent)
    : QDialog(parent, Qt::Tool), m_satir(satir), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmSepetStokGuncel"));
    setWindowTitle(QStringLiteral("Stok Güncelleme"));
    setModal(true);

    auto* urun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
    auto* urunForm = new QFormLayout(urun);
    const auto salt = [urun, urunForm](const char* ad, const QString& baslik, const QString& metin, bool sayi) {
        auto* kutu = new QLineEdit(metin, urun);
        kutu->setObjectName(QLatin1String(ad));
        kutu->setReadOnly(true);
        kutu->setFocusPolicy(Qt::NoFocus);
        if (sayi)
            kutu->setAlignment(Qt::AlignRight);
        urunForm->addRow(baslik, kutu);
    };
    salt("edtStokKodu", QStringLiteral("Stok Kodu"), satir.stokKodu, false);
    salt("edtUrunAdi", QStringLiteral("Ürün Adı"), satir.stokAdi, false);
    salt("edtBrutFiyat", QStringLiteral("Brüt Fiyatı"), ui::BicimliSayi(satir.brutFiyat, ui::bicim::kPara), true);
    salt("edtStokBakiye", QStringLiteral("Stok Bakiye"), ui::BicimliSayi(satir.stokBakiye, ui::bicim::kTamsayi), true);
    salt("edtKoliAdedi", QStringLiteral("Koli Adedi"), ui::BicimliSayi(satir.koliAdedi, ui::bicim::kTamsayi), true);

    auto* miktar = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
    auto* izgara = new QGridLayout(miktar);
    m_miktar = new TamSayiKutusu(QStringLiteral("edtMiktar"), miktar);
    m_miktar->setDeger(satir.miktar);
    izgara->addWidget(new QLabel(QStringLiteral("Miktar"), miktar), 0, 0);
    izgara->addWidget(m_miktar, 0, 1);
    for (int i = 0; i < 6; ++i) {
        auto* kutu = new TamSayiKutusu(QStringLiteral("edtIsk%1").arg(i + 1), miktar);
        kutu->setDeger(satir.iskonto[size_t(i)]);
        // Locked discounts stay disabled and unedited, so oku reads back their original values.
        kutu->setEnabled(!iskontoKilitli);
        m_iskonto[size_t(i)] = kutu;
        // Three discounts go on each row below the quantity: i = 4 goes to row 2, with its label
        // in column 2 and its box in column 3.
        const int satirNo = 1 + i / 3, kolon = (i % 3) * 2;
        izgara->addWidget(new QLabel(QStringLiteral("İsk %1").arg(i + 1), miktar), satirNo, kolon);
        izgara->addWidget(kutu, satirNo, kolon + 1);
    }

    auto* dugmeler = new QDialogButtonBox(this);
    QPushButton* guncelle = dugmeler->addButton(QStringLiteral("Güncelle"), QDialogButtonBox::AcceptRole);
    guncelle->setObjectName(QStringLiteral("btnGuncelle"));
    guncelle->setDefault(true);
    QPushButton* iptal = dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(urun);
    duzen->addWidget(miktar);
    duzen->addWidget(dugmeler);
    setMinimumWidth(460);
}

bool TfrmSepetStokGuncel::oku() {
    SatirDegisikligi d;
    d.incKeyNo = m_satir.incKeyNo;
    // Rejects unparsable text, zero and negatives; the negated comparison also rejects NaN.
    if (!m_miktar->deger(&d.miktar) || !(d.miktar > 0)) {
        m_prompter.UyariGoster(QStringLiteral("Miktar sıfırdan büyük olmalıdır."), app::Dikkat);
        m_miktar->setFocus();
        return false;
    }
    for (size_t i = 0; i < 6; ++i) {
        // Discounts are checked in order, and the first one that is unreadable or outside 0–100
        // gets the focus.
        if (!m_iskonto[i]->deger(&d.iskonto[i]) || d.iskonto[i] < 0 || d.iskonto[i] > 100) {
            m_prompter.UyariGoster(QStringLiteral("İskonto oranları 0 ile 100 arasında olmalıdır."), app::Dikkat);
            m_iskonto[i]->setFocus();
            return false;
        }
    }
    // m_degisiklik is written only when every field passed, so a failed check leaves the previous
    // value in place.
    m_degisiklik = d;
    return true;
}

void TfrmSepetStokGuncel::done(int sonuc) {
    // Returning without calling QDialog::done keeps the window open for correction; Cancel and
    // close skip the check.
    if (sonuc == QDialog::Accepted && !oku())
        return;
    QDialog::done(sonuc);
}

void TfrmSepetStokGuncel::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    m_miktar->setFocus();
    // Selecting the quantity lets typing replace it straight away.
    m_miktar->selectAll();
}

}  // namespace orders
