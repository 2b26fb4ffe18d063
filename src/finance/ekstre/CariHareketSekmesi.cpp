/*
 * Builds and drives the statement tab. The constructor lays out the movement grid, the monthly
 * debt panel (hidden until asked for) and the totals row, and wires row actions to satirAc. Getir
 * loads the served customer's rows with cariHareketGetir and turns the totals into a captioned
 * balance with bakiyeHesapla. The two print methods build documents with the CariHareket functions
 * and hand them to the preview or to the printer set by setYazdir. satirAc opens an e-document or
 * cargo address, or hands invoice rows to the invoice opener; errors thrown there reach the
 * context's error handler through yakala.
 */
#include "CariHareketSekmesi.h"

#include "app/windows/TfrmPreloader.h"
#include "finance/ekstre/CariHareket.h"
#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporOnizleme.h"

#include <QAction>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace finance::ekstre {

namespace {

using db::Tutar;

// The cell text that marks a row with an openable e-document or cargo address; satirAc compares it
// exactly, so any other text, including different case or extra spaces, opens nothing.
const QString kGetir = QStringLiteral("Getir");

// The e-document column shows a printer wherever a document can be fetched.
const ui::KodTablosu& eBelgeKodlari() {
    // A function-local static, built once; the column keeps a pointer to it, which stays valid for
    // the program's lifetime.
    static const ui::KodTablosu kodlar{
        {{QStringLiteral("Getir"), QStringLiteral(":/icons/yazdir.svg"), QStringLiteral("Yazdır")}}};
    return kodlar;
}

ui::GridKolonu kolon(const char* alan, const char* baslik, int genislik,
                     ui::Gosterim gosterim = ui::Gosterim::Metin, bool gorunur = true) {
    // Every statement column belongs to the view "grdCariHareketView"; money columns get the kPara
    // format, the others none.
    ui::GridKolonu k = ui::kolonTanimi(QStringLiteral("grdCariHareketView"), alan, baslik, genislik, gosterim,
                                       gosterim == ui::Gosterim::Tutar ? ui::bicim::kPara : QString());
    // A column made with gorunur false stays hidden unless a column layout shows it.
    k.gorunur = gorunur;
    return k;
}

QLineEdit* toplamKutusu(const char* ad, QWidget* sahip) {
    // Read-only and right-aligned, capped at 160 px, as the totals are only shown.
    auto* k = new QLineEdit(sahip);
    k->setObjectName(QLatin1String(ad));
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    k->setMaximumWidth(160);
    return k;
}

}  // namespace

CariHareketSekmesi::CariHareketSekmesi(CariHareketBaglami baglam, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("CariHareketSekmesi"));
    // By default addresses go to the desktop's handler; setAdresAcici replaces it.
    m_adresAcici = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };

    m_grid->setObjectName(QStringLiteral("grdCariHareket"));
    // Room for the two-line caption "Plasiyer Kodu".
    m_grid->setBaslikYuksekligi(40);
    using ui::Gosterim;
    // Columns are assigned by Kolon index, so the list follows the enum's order, which satirAc
    // relies on.
    QList<ui::GridKolonu> kolonlar(ColumnCount);
    kolonlar[TARIH] = kolon("TARIH", "Tarih", 80, Gosterim::Tarih);
    kolonlar[BELGE_NO] = kolon("BELGE_NO", "Belge No", 130);
    kolonlar[ACIKLAMA] = kolon("ACIKLAMA", "Açıklama", 240);
    kolonlar[PLASIYER_KODU] = kolon("PLASIYER_KODU", "Plasiyer Kodu", 105);
    kolonlar[VADE_TARIHI] = kolon("VADE_TARIHI", "Vade Tarihi", 90, Gosterim::Tarih);
    kolonlar[BORC] = kolon("BORC", "Borç", 100, Gosterim::Tutar);
    kolonlar[ALACAK] = kolon("ALACAK", "Alacak", 100, Gosterim::Tutar);
    kolonlar[BAKIYE] = kolon("BAKIYE", "Bakiye", 100, Gosterim::Tutar);
    kolonlar[EBELGE] = kolon("EBELGE", "E-Belge", 70, Gosterim::KodIkonu);
    kolonlar[EBELGE].kodlar = &eBelgeKodlari();
    // Shown where the installation presets ask for it.
    kolonlar[KARGO] = kolon("KARGO", "Kargo Nerede", 80, Gosterim::Metin, false);
    kolonlar[UUID] = kolon("UUID", "UUID", 80, Gosterim::Metin, false);
    kolonlar[TIP] = kolon("TIP", "TIP", 60, Gosterim::Metin, false);
    kolonlar[KARGOHTML] = kolon("KARGOHTML", "KARGOHTML", 80, Gosterim::Metin, false);
    m_grid->setKolonlar(kolonlar);
    // Sorting is off, so the rows keep the order the procedure returns.
    m_grid->setSiralanabilir(false);
    m_grid->excelAktarEylemi()->setVisible(true);
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this](int satir, const QString& ad) {
        // The row action names its column; kolonIndeksi turns the name into the position satirAc
        // compares with Kolon. yakala sends a throwing address or invoice opener to the error
        // handler.
        yakala([&] { satirAc(satir, m_grid->kolonIndeksi(ad)); });
    });

    m_aylikBorcPaneli = new QWidget(this);
    m_aylikBorcPaneli->setObjectName(QStringLiteral("pnlAylikBorc"));
    m_aylikBorc = new ui::TGrid(m_aylikBorcPaneli);
    m_aylikBorc->setObjectName(QStringLiteral("grdAylikBorc"));
    ui::GridKolonu sure = ui::kolonTanimi("SURE", "Tarih Aralığı", 200);
    ui::GridKolonu borct = ui::kolonTanimi("BORCT", "Borç", 110, Gosterim::Tutar, ui::bicim::kPara);
    m_aylikBorc->setKolonlar({sure, borct});
    m_aylikBorc->setSiralanabilir(false);
    m_aylikBorc->setMaximumHeight(130);
    auto* aylik = new QVBoxLayout(m_aylikBorcPaneli);
    aylik->setContentsMargins(0, 0, 0, 0);
    aylik->addWidget(m_aylikBorc);
    // Hidden until setAylikBorcGorunur(true); the settings signal decides.
    m_aylikBorcPaneli->setVisible(false);

    auto* toplamlar = new QWidget(this);
    toplamlar->setObjectName(QStringLiteral("pnlCariToplam"));
    m_borc = toplamKutusu("edtBorcToplami", toplamlar);
    m_alacak = toplamKutusu("edtAlacakToplami", toplamlar);
    m_bakiye = toplamKutusu("edtBakiye", toplamlar);
    m_bakiyeBasligi = new QLabel(toplamlar);
    m_bakiyeBasligi->setObjectName(QStringLiteral("lblBakiye"));
    auto* t = new QHBoxLayout(toplamlar);
    t->setContentsMargins(0, 0, 0, 0);
    t->addStretch(1);
    t->addWidget(new QLabel(QStringLiteral("Borç Toplamı"), toplamlar));
    t->addWidget(m_borc);
    t->addWidget(new QLabel(QStringLiteral("Alacak Toplamı"), toplamlar));
    t->addWidget(m_alacak);
    t->addWidget(m_bakiyeBasligi);
    t->addWidget(m_bakiye);
    // Starts at zeros; the null caption leaves the new label empty.
    toplamlariGoster({}, {}, QString(), {});

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_aylikBorcPaneli);
    sol->addWidget(m_grid, 1);
    sol->addWidget(toplamlar);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // setButonAlani later appends the button area to this same layout, right of the grid column.
    l->addLayout(sol, 1);
}

void CariHareketSekmesi::setButonAlani(QWidget* alan) {
    // A null area is ignored. The cast holds because the layout is the QHBoxLayout the constructor
    // made; each call adds another area.
    if (alan == nullptr)
        return;
    m_butonAlani = alan;
    static_cast<QHBoxLayout*>(layout())->addWidget(alan, 0, Qt::AlignTop);
}

void CariHareketSekmesi::yakala(const std::function<void()>& is) {
    try {
        is();
    } catch (const std::exception& e) {
        // With no handler set, the original exception is rethrown unchanged.
        if (!m_baglam.hata)
            throw;
        m_baglam.hata(e);
    }
}

// The exact amounts are kept for borcTutari and alacakTutari, while the boxes show them formatted.
void CariHareketSekmesi::toplamlariGoster(Tutar borc, Tutar alacak, const QString& baslik, Tutar bakiye) {
    m_borcTutari = borc;
    m_alacakTutari = alacak;
    m_borc->setText(ui::BicimliSayi(borc, ui::bicim::kPara));
    m_alacak->setText(ui::BicimliSayi(alacak, ui::bicim::kPara));
    m_bakiye->setText(ui::BicimliSayi(bakiye, ui::bicim::kPara));
    // A null caption keeps the previous one, so after clearing the label still reads the last
    // load's "Borç Bakiye" or "Alacak Bakiye" while the boxes show 0.
    if (!baslik.isNull())
        m_bakiyeBasligi->setText(baslik);
}

void CariHareketSekmesi::Getir() {
    db::Database* db = m_baglam.db();
    if (db == nullptr)
        return;
    // The busy scope spans both loads, the monthly debt included. Database errors propagate to the
    // caller, which the button wrapper reports.
    const app::MesgulKapsami mesgul(m_baglam.mesgul);
    const QString kod = m_baglam.user.CariKodu;
    CariHareketSonucu sonuc = cariHareketGetir(*db, kod);
    // No rows clears the tab rather than leaving the previous customer's rows.
    if (sonuc.satirlar.rowCount() <= 0) {
        CariHareketTemizle();
    } else {
        m_grid->setVeri(std::move(sonuc.satirlar));
        if (!sonuc.toplamHatasi.isEmpty()) {
            // When the totals failed the rows are shown but the boxes keep their earlier values
            // and only a warning appears.
            m_baglam.prompter.UyariGoster(QStringLiteral("Hata : ") + sonuc.toplamHatasi, app::Dikkat);
        } else {
            // Equal totals, for example 250 and 250, show "Alacak Bakiye" with 0.
            const Bakiye b = bakiyeHesapla(sonuc.borc, sonuc.alacak);
            toplamlariGoster(sonuc.borc, sonuc.alacak, b.baslik, b.tutar);
        }
    }
    // The monthly debt is read even when there were no rows, as long as the setting is on at call
    // time.
    if (m_baglam.properties.AylikBorcGoster)
        m_aylikBorc->setVeri(aylikBorcGetir(*db, kod));
}

void CariHareketSekmesi::CariHareketTemizle() {
    m_grid->kapat();
    toplamlariGoster({}, {}, QString(), {});
}

void CariHareketSekmesi::setAylikBorcGorunur(bool gorunur) {
    m_aylikBorcPaneli->setVisible(gorunur);
}

void CariHareketSekmesi::goster(const ui::rapor::Belge& belge) {
    // A printer set by setYazdir takes the document instead of the preview window.
    if (m_yazdir) {
        m_yazdir(belge);
        return;
    }
    ui::rapor::RaporOnizleme::goster(belge, window());
}

void CariHareketSekmesi::CariHareketRaporu(const QString& cariKod) {
    db::Database* db = m_baglam.db();
    if (db == nullptr)
        return;
    std::optional<ui::rapor::Belge> belge;
    {
        // The busy scope closes before the document is shown, so it covers only the query and
        // building; without rows nothing appears and no message is given.
        const app::MesgulKapsami mesgul(m_baglam.mesgul);
        belge = ekstre::CariHareketRaporu(*db, m_baglam.properties, cariKod);
    }
    if (belge)
        goster(*belge);
}

void CariHareketSekmesi::oncekiSene() {
    db::Database* db = m_baglam.db();
    if (db == nullptr)
        return;
    // Unlike the current year's print, the user is told by oncekiSeneRaporu when there are no
    // rows, and no busy window is held.
    if (const std::optional<ui::rapor::Belge> belge =
            oncekiSeneRaporu(*db, m_baglam.properties, m_baglam.user, m_baglam.prompter))
        goster(*belge);
}

void CariHareketSekmesi::adresAc(const QUrl& adres, const QString& kaynak) {
    // An invalid or empty address opens nothing; the warning names its source, the portal or the
    // stored cargo text.
    if (!adres.isValid() || adres.isEmpty()) {
        m_baglam.prompter.UyariGoster(QStringLiteral("Adres açılamadı: ") + kaynak, app::Dikkat);
        return;
    }
    m_adresAcici(adres);
}

void CariHareketSekmesi::satirAc(int satir, int kolon) {
    // A row outside the grid is ignored.
    if (satir < 0 || satir >= m_grid->satirSayisi())
        return;
    const auto deger = [this, satir](const char* alan) { return m_grid->deger(satir, QLatin1String(alan)); };
    const auto metin = [&deger](const char* alan) {
        const QVariant v = deger(alan);
        // Null cells read as empty text, so a missing UUID or TIP still builds an address.
        return v.isNull() ? QString() : v.toString();
    };
    if (kolon == EBELGE) {
        if (metin("EBELGE") != kGetir)
            return;
        const QString portal = m_baglam.properties.EBelgePortali;
        // An unset portal shows a placeholder in the warning instead of an empty source.
        adresAc(eBelgeAdresi(portal, m_baglam.properties.MusteriID, metin("UUID"), metin("TIP")),
                portal.isEmpty() ? QStringLiteral("(e-belge adresi tanımlı değil)") : portal);
    } else if (kolon == KARGO) {
        if (metin("KARGO") != kGetir)
            return;
        // The address comes from the hidden KARGOHTML column of the same row.
        adresAc(kargoAdresi(metin("KARGOHTML")), metin("KARGOHTML"));
    } else if (kolon >= TARIH && kolon <= BAKIYE) {
        const QString tur = metin("HAREKET_TURU").trimmed();
        // Only rows whose HAREKET_TURU, after trimming, is "B" or "C" open an invoice; the date
        // part of TARIH goes with the number.
        if (tur != QLatin1String("B") && tur != QLatin1String("C"))
            return;
        if (m_faturaAcici)
            m_faturaAcici(metin("BELGE_NO"), db::variantToDateTime(deger("TARIH")).date());
    }
}

}  // namespace finance::ekstre
