/*
 * A tool dialog lets the user mark balance lines to be cancelled or shipped, and writes the marks
 * as requests. The constructor copies the caller's rows into a new result set and builds one
 * BakiyeTalebi per row in m_talepler, in the same order. Grid edits reach hucreKaydet, which
 * updates the matching request and the shown shipping total. Kaydet runs kaydet, which checks the
 * requests, asks the user and writes them all before closing.
 */
#include "TfrmSiparisBakiyeIslem.h"

#include "ui/core/Bicim.h"
#include "ui/core/KodTablolari.h"
#include "ui/grid/TGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders::takip {

namespace {

using ui::Gosterim;
using ui::kolonTanimi;

// The editable fields are the dialog's own: the balance rows may carry fields of these names.
const QString kIslem = QStringLiteral("TALEP_ISLEM");
const QString kAciklama = QStringLiteral("TALEP_ACIKLAMA");

// The fields copied from the balance list, in the order of the dialog's data.
const QStringList& kopyalananAlanlar() {
    // The constructor reads these by index (1 order number, 2 stock code, 8 remaining quantity, 9
    // net amount), so reordering this list breaks the requests.
    static const QStringList alanlar = {QStringLiteral("sthar_tarih"), QStringLiteral("fisno"),
                                        QStringLiteral("stok_kodu"),   QStringLiteral("stok_adi"),
                                        QStringLiteral("uretici_kodu"), QStringLiteral("marka"),
                                        QStringLiteral("stok_durum"),  QStringLiteral("STOK_BAKIYE"),
                                        QStringLiteral("kalanmik"),    QStringLiteral("NETTUTAR")};
    return alanlar;
}

QList<ui::GridKolonu> kolonlar(bool bakiyeGorunur) {
    ui::GridKolonu durum = kolonTanimi(QStringLiteral("stok_durum"), "Durumu", 68, Gosterim::KodIkonu);
    // The state column shows an icon taken from the stock state code table in place of the raw
    // code.
    durum.kodlar = &ui::stokDurumKodlari();
    ui::GridKolonu bakiye = kolonTanimi(QStringLiteral("STOK_BAKIYE"), "Bakiye", 60, Gosterim::Tamsayi);
    bakiye.gorunur = bakiyeGorunur;
    ui::GridKolonu islem = kolonTanimi(kIslem, QStringLiteral("İşlem"), 80);
    islem.duzenleyici = ui::Duzenleyici::SecimListesi;
    // The empty choice takes a mark back.
    islem.secenekler = {QString(), QStringLiteral("İptal Et"), QStringLiteral("Sevk Et")};
    ui::GridKolonu tutar = kolonTanimi(QStringLiteral("NETTUTAR"), "Net Tutar", 90, Gosterim::Tutar);
    // Net amount stays in the data even when hidden, because each request takes its amount from
    // the row.
    tutar.gorunur = false;
    ui::GridKolonu aciklama = kolonTanimi(kAciklama, QStringLiteral("Açıklama"), 260);
    aciklama.duzenleyici = ui::Duzenleyici::Memo;
    return {kolonTanimi(QStringLiteral("sthar_tarih"), "Tarih", 80, Gosterim::Tarih),
            kolonTanimi(QStringLiteral("fisno"), "Sipariş No", 130),
            kolonTanimi(QStringLiteral("stok_kodu"), "Stok Kodu", 110),
            kolonTanimi(QStringLiteral("stok_adi"), "Stok Adı", 200),
            kolonTanimi(QStringLiteral("uretici_kodu"), "Üretici Kodu", 100),
            kolonTanimi(QStringLiteral("marka"), "Marka", 80),
            durum,
            bakiye,
            kolonTanimi(QStringLiteral("kalanmik"), "Kalan Miktar", 75, Gosterim::Tamsayi),
            islem,
            tutar,
            aciklama};
}

}  // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(Baglam baglam, const db::ResultSet& bakiyeler, bool bakiyeGorunur,
                                               QWidget* parent)
    : QDialog(parent, Qt::Tool), m_baglam(std::move(baglam)), m_grid(new ui::TGrid(this)),
      m_tutar(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSiparisBakiyeIslem"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    resize(1320, 520);

    // A copy of the balance rows with room for the marks: the list behind stays as it was.
    QStringList alanlar = kopyalananAlanlar();
    alanlar << kIslem << kAciklama;
    // The new set keeps the source statement and lists the copied fields, with the two mark fields
    // last.
    db::ResultSet veri(bakiyeler.statement(), alanlar);
    for (int r = 0; r < bakiyeler.rowCount(); ++r) {
        std::vector<QVariant> satir;
        for (const QString& alan : kopyalananAlanlar())
            satir.push_back(bakiyeler.hasColumn(alan) ? bakiyeler.at(r, bakiyeler.columnIndex(alan)) : QVariant());
        // The two mark cells start empty, at the positions that kIslem and kAciklama hold in
        // alanlar.
        satir.push_back(QString());
        satir.push_back(QString());
        BakiyeTalebi talep;
        talep.siparisNo = satir[1].toString();
        talep.stokKodu = satir[2].toString();
        talep.kalanMiktar = satir[8].toDouble();
        talep.netTutar = db::Tutar::degerden(satir[9]);
        m_talepler.append(talep);
        veri.appendRow(std::move(satir));
    }
    m_grid->setObjectName(QStringLiteral("grdSiparisBakiyeIslem"));
    m_grid->setKolonlar(kolonlar(bakiyeGorunur));
    m_grid->setBaslikYuksekligi(40);
    m_grid->setKaydetme(
        [this](int satir, const QString& alan, const QVariant& yeni) { return hucreKaydet(satir, alan, yeni); });
    m_grid->setVeri(std::move(veri));

    m_tutar->setObjectName(QStringLiteral("lblSecilenTutar"));
    tutariGoster();
    auto* kaydetDugmesi = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydetDugmesi->setObjectName(QStringLiteral("btnKaydet"));
    kaydetDugmesi->setAutoDefault(false);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    connect(kaydetDugmesi, &QPushButton::clicked, this, [this] {
        // This works like TakipBaglami::yakala. With no hata hook, the exception leaves the slot;
        // otherwise it is handed over and the dialog stays open.
        if (!m_baglam.hata) {
            kaydet();
            return;
        }
        try {
            kaydet();
        } catch (const std::exception& e) {
            m_baglam.hata(e);
        }
    });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_tutar);
    alt->addStretch(1);
    alt->addWidget(kaydetDugmesi);
    alt->addWidget(iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_grid, 1);
    duzen->addLayout(alt);
}

bool TfrmSiparisBakiyeIslem::hucreKaydet(int satir, const QString& alan, const QVariant& yeni) {
    // Grid rows map to m_talepler by index, so an index outside the list is refused.
    if (satir < 0 || satir >= m_talepler.size())
        return false;
    BakiyeTalebi& talep = m_talepler[satir];
    if (alan == kIslem) {
        // The request stores the code that islemKodu gives for the chosen text, not the text
        // itself.
        talep.islem = islemKodu(yeni.toString());
    } else if (alan == kAciklama) {
        // The memo editor keeps the Enter that ended the typing; it is no part of the note.
        const QString metin = yeni.toString().trimmed();
        // Length is checked after trimming. For example, 200 characters followed by a newline are
        // kept, while 201 characters are refused with a warning.
        if (metin.size() > kAciklamaUzunlugu) {
            m_baglam.prompter.UyariGoster(QStringLiteral("Açıklama en fazla 200 karakter olabilir."), app::Dikkat);
            return false;
        }
        talep.aciklama = metin;
    } else {
        // No other field is editable here, so any other edit is refused.
        return false;
    }
    // Every accepted edit refreshes the label, because a changed mark can change the shipping
    // total.
    tutariGoster();
    return true;
}

void TfrmSiparisBakiyeIslem::tutariGoster() {
    m_tutar->setText(QStringLiteral("Seçilenlerin Tutarı : ") + ui::BicimliSayi(sevkTutari(m_talepler), ui::bicim::kIkiOndalik));
}

void TfrmSiparisBakiyeIslem::kaydet() {
    // Validation runs over every request before the user is asked; a non-empty message stops the
    // save with nothing written.
    const QString hata = bakiyeTalebiHatasi(m_talepler);
    if (!hata.isEmpty()) {
        m_baglam.prompter.UyariGoster(hata, app::Dikkat);
        return;
    }
    if (!m_baglam.prompter.SorguOnay(QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")))
        return;
    // Today's date becomes the request date. accept runs only when the write returns without
    // throwing, so a failure leaves the dialog open.
    bakiyeTalepleriniKaydet(m_baglam.db, m_baglam.user, m_talepler, QDate::currentDate());
    accept();
}

}  // namespace orders::takip
