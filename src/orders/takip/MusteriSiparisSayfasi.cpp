/*
 * Builds the customer's two order tabs. SiparisListesiSekmesi reads the orders of one approval
 * state and, in the same refresh, the lines of all of them into m_satirlar. The detail grid then
 * picks the focused order's lines out of that set through siparisSatirlari, and the context menu
 * action sends the focused order back to the basket. SiparisBakiyeleriSekmesi lists open balances
 * for the range chosen in the date picker and hands the listed rows to TfrmSiparisBakiyeIslem. Its
 * equivalents column stays hidden until setMuadilGoster gets a callback, and visibility set
 * through setKolonGorunur passes the permission filter given by setYetkiDisi.
 */
#include "MusteriSiparisSayfasi.h"

#include "orders/takip/SiparisTakibi.h"
#include "orders/takip/TakipSorgulari.h"
#include "orders/takip/TfrmSiparisBakiyeIslem.h"
#include "ui/core/Bicim.h"
#include "ui/core/KodTablolari.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders::takip {

namespace {

using ui::Gosterim;
using ui::kolonTanimi;

// The number, date, total and message columns are defined once so both states share the same
// widths and formats.
QList<ui::GridKolonu> siparisKolonlari(bool onaylanmis) {
    const ui::GridKolonu no = kolonTanimi("siparis_no", "Siparis No", 80, Gosterim::Tamsayi, QStringLiteral("0"));
    const ui::GridKolonu tarih = kolonTanimi("tarih", "Tarih", 150, Gosterim::TarihSaat);
    const ui::GridKolonu toplam = kolonTanimi("genel_toplam", "Genel Toplam", 110, Gosterim::Tutar, ui::bicim::kPara);
    const ui::GridKolonu mesaj = kolonTanimi("siparis_not", "Mesaj", 380, Gosterim::Memo);
    // Waiting orders have only these four fields. Approved ones add the ERP side: integration
    // number, approver, transferrer, transfer date and, after the message, the reply.
    if (!onaylanmis)
        return {no, tarih, toplam, mesaj};
    return {no,
            tarih,
            kolonTanimi("entegre_no", "Entegre No", 130),
            kolonTanimi("onaylayan", "Onaylayan", 100),
            kolonTanimi("AKTARAN", "Aktaran", 100),
            kolonTanimi("onay_tarih", "Aktarım Tarihi", 150, Gosterim::TarihSaat),
            toplam,
            mesaj,
            kolonTanimi("siparis_yanit", "Yanıt", 220, Gosterim::Memo)};
}

// The detail columns of both states. Approved orders append the two record columns at the end.
QList<ui::GridKolonu> satirKolonlari(bool onaylanmis) {
    QList<ui::GridKolonu> kolonlar = {kolonTanimi("stok_kodu", "Stok Kodu", 120),
                                      kolonTanimi("stok_adi", "Stok Adı", 240),
                                      kolonTanimi("URETICI_KODU", "Üretici Kodu", 110),
                                      kolonTanimi("miktar", "Miktar", 70, Gosterim::Tamsayi),
                                      kolonTanimi("net_fiat", "Net Fiyat", 90, Gosterim::Tutar),
                                      kolonTanimi("nettutar", "Net Tutar", 100, Gosterim::Tutar),
                                      kolonTanimi("kdvnettutar", "Kdv Dahil Net Tutar ", 140, Gosterim::Tutar)};
    if (onaylanmis)
        kolonlar << kolonTanimi("KAYIT_ID", "Kaydeden", 100) << kolonTanimi("GONDEREN_ID", "Gönderen", 100);
    return kolonlar;
}

// Column layout of the balance grid. The two icon columns draw their cell values through code
// tables, and the equivalents table starts in its non-"var/yok" form until setMuadilVarYok swaps
// it.
QList<ui::GridKolonu> bakiyeKolonlari() {
    ui::GridKolonu muadil = kolonTanimi("muadil", "Muadil", 58, Gosterim::KodIkonu);
    muadil.kodlar = &ui::muadilKodlari(false);
    muadil.gorunur = false;  // until the equivalents window is offered
    ui::GridKolonu durum = kolonTanimi("stok_durum", "Stok Durumu", 70, Gosterim::KodIkonu);
    durum.kodlar = &ui::stokDurumKodlari();
    // Named for the column layout, which shows it where the user's balance code says so.
    ui::GridKolonu bakiye = kolonTanimi("STOK_BAKIYE", "Bakiye", 70, Gosterim::Tamsayi);
    bakiye.ad = QStringLiteral("STOK_BAKIYE");
    bakiye.gorunur = false;
    return {kolonTanimi("FISNO", "Sipariş No", 130),
            kolonTanimi("sthar_tarih", "Tarihi", 85, Gosterim::Tarih),
            kolonTanimi("stok_kodu", "Stok Kodu", 120),
            kolonTanimi("stok_adi", "Stok Adı", 220),
            kolonTanimi("uretici_kodu", "Üretici Kodu", 110),
            kolonTanimi("marka", "Marka", 90),
            muadil,
            durum,
            bakiye,
            kolonTanimi("STHAR_GCMIK", "Sipariş Miktarı", 80, Gosterim::Tamsayi),
            kolonTanimi("TESLIMMIK", "Gönderilen Miktar", 92, Gosterim::Tamsayi),
            kolonTanimi("KALANMIK", "Kalan Miktar", 80, Gosterim::Tamsayi)};
}

}  // namespace

// ---- SiparisListesiSekmesi

SiparisListesiSekmesi::SiparisListesiSekmesi(TakipBaglami baglam, bool onaylanmis, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)), m_onay(app::ehMetni(onaylanmis)), m_grid(new ui::TGrid(this)) {
    // The object names tell the waiting and the approved instance apart.
    setObjectName(onaylanmis ? QStringLiteral("OnaylanmisSiparisler") : QStringLiteral("OnaylanmamisSiparisler"));
    m_grid->setObjectName(onaylanmis ? QStringLiteral("grdOnaylanmisSiparis") : QStringLiteral("grdOnaylanmamisSiparis"));
    m_grid->setKolonlar(siparisKolonlari(onaylanmis));
    m_grid->setBaslikYuksekligi(40);
    // The detail call answers for every listed order at once; each order shows its own lines.
    m_grid->setDetay(
        satirKolonlari(onaylanmis),
        [this](const ui::GridSatiri& s) { return siparisSatirlari(m_satirlar, s.deger(QStringLiteral("siparis_no"))); },
        QStringLiteral("Stok Bilgileri"));
    // The detail grid gets the same 40-pixel header height as the master grid.
    detay()->setBaslikYuksekligi(40);

    m_sepeteEkle = new QAction(QStringLiteral("Sipariş içeriğini sepete ekle"), this);
    m_sepeteEkle->setObjectName(QStringLiteral("actSiparisiSepeteEkle"));
    // actions().value(0) yields nullptr on an empty menu, and insertAction then appends, so the
    // new action is either first in the menu or the only one.
    m_grid->baglamMenusu()->insertAction(m_grid->baglamMenusu()->actions().value(0), m_sepeteEkle);
    // yakala wraps the call, so a failure while adding is handled by the context and does not
    // escape the slot.
    connect(m_sepeteEkle, &QAction::triggered, this, [this] { m_baglam.yakala([this] { sepeteEkle(); }); });

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(m_grid);
}

ui::TGrid* SiparisListesiSekmesi::detay() const {
    return m_grid->detayGrid();
}

// When the context cannot read, the grid keeps the rows it already shows.
void SiparisListesiSekmesi::yenile() {
    if (!m_baglam.okunabilir())
        return;
    db::Database& db = *m_baglam.db();
    const db::Params degerler = {{QStringLiteral("CARIKOD"), m_baglam.user.CariKodu},
                                 {QStringLiteral("ONAY"), m_onay}};
    db::ResultSet siparisler = db.query(sorgu::siparisler(), degerler);
    // The lines are queried only when there are orders. Otherwise m_satirlar is cleared, so no
    // stale lines from an earlier refresh can appear. It is assigned before setVeri, so any detail
    // lookup set off by the new data already sees the matching lines.
    m_satirlar = siparisler.isEmpty() ? db::ResultSet() : db.query(sorgu::siparisDetay(), degerler);
    m_grid->setVeri(std::move(siparisler));
}

// The question comes first. A "no" returns before anything is read or said.
void SiparisListesiSekmesi::sepeteEkle() {
    if (!m_baglam.prompter.SorguOnay(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")))
        return;
    // m_baglam.db is checked before it is called, so an unset database getter counts as no
    // database.
    db::Database* db = m_baglam.db ? m_baglam.db() : nullptr;
    QStringList eklenmeyenler;
    // Every condition must hold: a database, an open grid, at least one row and a focused row. If
    // any fails, the list stays empty.
    if (db != nullptr && m_grid->acik() && m_grid->satirSayisi() > 0 && m_grid->odakSatir() >= 0)
        eklenmeyenler = siparisiSepeteEkle(*db, m_baglam.user, m_grid->odakDeger(QStringLiteral("siparis_no")));
    // Said also when there was no order to add: the question was answered.
    m_baglam.prompter.UyariGoster(sepeteEklemeMesaji(eklenmeyenler),
                                  eklenmeyenler.isEmpty() ? app::Olumlu : app::Dikkat);
}

// ---- SiparisBakiyeleriSekmesi

SiparisBakiyeleriSekmesi::SiparisBakiyeleriSekmesi(TakipBaglami baglam, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)),
      m_aralik(
          new ui::TarihAraligiSecici(QStringLiteral("edtBaslangicTarihi"), QStringLiteral("edtBitisTarihi"), this)),
      m_islemler(new QPushButton(QStringLiteral("Sipariş İşlemleri"), this)), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("SiparisBakiyeleri"));
    // The range starts one year back from today and ends today.
    m_aralik->setAralik(QDate::currentDate().addYears(-1), QDate::currentDate());
    auto* getir = new QPushButton(QStringLiteral("Getir"), this);
    getir->setObjectName(QStringLiteral("btnSiparisBakiyeGetir"));
    getir->setAutoDefault(false);
    connect(getir, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { Getir(); }); });
    m_islemler->setObjectName(QStringLiteral("btnSiparisIslemleri"));
    m_islemler->setAutoDefault(false);
    // Hidden until setSiparisIslemleriGorunur(true) is called.
    m_islemler->setVisible(false);
    connect(m_islemler, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { siparisIslemleri(); }); });

    m_grid->setObjectName(QStringLiteral("grdSiparisBakiye"));
    m_grid->setKolonlar(bakiyeKolonlari());
    m_grid->setBaslikYuksekligi(40);
    // The balance list offers Excel export, which stays hidden unless it is enabled here.
    m_grid->excelAktarEylemi()->setVisible(true);
    // Their windows belong to later work (the follow-up list, the basket's cancel record).
    for (const auto& [ad, metin] : {std::pair{"actTakipListesineEkle", "Takip Listesine Ekle"},
                                    std::pair{"actSepeteEkleIptalKaydi", "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"}}) {
        auto* eylem = new QAction(QString::fromUtf8(metin), this);
        eylem->setObjectName(QLatin1String(ad));
        eylem->setVisible(false);
        m_grid->baglamMenusu()->addAction(eylem);
    }
    // Only a row action on the "muadil" column counts (case-insensitive), and only once a callback
    // is set.
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this](int satir, const QString& kolon) {
        if (kolon.compare(QLatin1String("muadil"), Qt::CaseInsensitive) != 0 || !m_muadilGoster)
            return;
        // The callback runs only for a positive value. For example, 0, empty or non-numeric cells
        // convert to 0 and do nothing.
        if (m_grid->deger(satir, QStringLiteral("muadil")).toDouble() > 0)
            m_muadilGoster(m_grid->deger(satir, QStringLiteral("stok_kodu")).toString());
    });

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_aralik);
    ust->addWidget(getir);
    ust->addSpacing(16);
    ust->addWidget(m_islemler);
    ust->addStretch(1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(ust);
    duzen->addWidget(m_grid, 1);
}

// Uses the logged-in customer's code and the two dates currently in the picker.
void SiparisBakiyeleriSekmesi::Getir() {
    if (!m_baglam.okunabilir())
        return;
    m_grid->setVeri(
        siparisBakiyeleri(*m_baglam.db(), m_baglam.user.CariKodu, m_aralik->baslangic(), m_aralik->bitis()));
}

// Returns silently without a database, on a closed grid or with no rows listed.
void SiparisBakiyeleriSekmesi::siparisIslemleri() {
    db::Database* db = m_baglam.db ? m_baglam.db() : nullptr;
    if (db == nullptr || !m_grid->acik() || m_grid->satirSayisi() == 0)
        return;
    // The dialog gets the whole grid data, plus whether the balance column is currently shown. It
    // is parented to the top-level window and run through the context's calistir.
    TfrmSiparisBakiyeIslem pencere({*db, m_baglam.prompter, m_baglam.user, m_baglam.hata}, m_grid->veri(),
                                   m_grid->kolonGorunur(QStringLiteral("STOK_BAKIYE")), window());
    m_baglam.calistir(pencere);
}

// Passing an empty function hides the column again. Going through setKolonGorunur keeps the
// permission filter in force.
void SiparisBakiyeleriSekmesi::setMuadilGoster(std::function<void(const QString& stokKodu)> goster) {
    m_muadilGoster = std::move(goster);
    setKolonGorunur(QStringLiteral("muadil"), bool(m_muadilGoster));
}

void SiparisBakiyeleriSekmesi::setKolonGorunur(const QString& alan, bool gorunur) {
    // For example, a request to show "muadil" while the filter forbids it leaves the column
    // hidden. With no filter set, the request is applied as given.
    m_grid->setKolonGorunur(alan, gorunur && !(m_yetkiDisi && m_yetkiDisi(alan)));
}

void SiparisBakiyeleriSekmesi::setSiparisIslemleriGorunur(bool gorunur) {
    m_islemler->setVisible(gorunur);
}

void SiparisBakiyeleriSekmesi::setMuadilVarYok(bool muadilVarYok) {
    // Replaces the equivalents column's code table in place. The column's visibility is left as it
    // is.
    m_grid->setKolonKodlari(QStringLiteral("muadil"), &ui::muadilKodlari(muadilVarYok));
}

}  // namespace orders::takip
