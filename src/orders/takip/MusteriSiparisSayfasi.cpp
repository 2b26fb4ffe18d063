#include "MusteriSiparisSayfasi.h"

#include "orders/takip/SiparisTakibi.h"
#include "orders/takip/TakipSorgulari.h"
#include "orders/takip/TfrmSiparisBakiyeIslem.h"
#include "ui/core/KodTablolari.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orders::takip {

namespace {

using ui::Gosterim;

ui::GridKolonu k(const char* alan, const char* baslik, int genislik, Gosterim g = Gosterim::Metin,
                 const QString& bicim = {}) {
    return ui::kolonTanimi(QLatin1String(alan), QString::fromUtf8(baslik), genislik, g, bicim);
}

const QString kTutarBicimi = QStringLiteral(",0.00;-,0.00");

QList<ui::GridKolonu> siparisKolonlari(bool onaylanmis) {
    const ui::GridKolonu no = k("siparis_no", "Siparis No", 80, Gosterim::Tamsayi, QStringLiteral("0"));
    const ui::GridKolonu tarih = k("tarih", "Tarih", 150, Gosterim::TarihSaat);
    const ui::GridKolonu toplam = k("genel_toplam", "Genel Toplam", 110, Gosterim::Tutar, kTutarBicimi);
    const ui::GridKolonu mesaj = k("siparis_not", "Mesaj", 380, Gosterim::Memo);
    if (!onaylanmis)
        return {no, tarih, toplam, mesaj};
    return {no,
            tarih,
            k("entegre_no", "Entegre No", 130),
            k("onaylayan", "Onaylayan", 100),
            k("AKTARAN", "Aktaran", 100),
            k("onay_tarih", "Aktarım Tarihi", 150, Gosterim::TarihSaat),
            toplam,
            mesaj,
            k("siparis_yanit", "Yanıt", 220, Gosterim::Memo)};
}

QList<ui::GridKolonu> satirKolonlari(bool onaylanmis) {
    QList<ui::GridKolonu> kolonlar = {k("stok_kodu", "Stok Kodu", 120),
                                      k("stok_adi", "Stok Adı", 240),
                                      k("URETICI_KODU", "Üretici Kodu", 110),
                                      k("miktar", "Miktar", 70, Gosterim::Tamsayi),
                                      k("net_fiat", "Net Fiyat", 90, Gosterim::Tutar),
                                      k("nettutar", "Net Tutar", 100, Gosterim::Tutar),
                                      k("kdvnettutar", "Kdv Dahil Net Tutar ", 140, Gosterim::Tutar)};
    if (onaylanmis)
        kolonlar << k("KAYIT_ID", "Kaydeden", 100) << k("GONDEREN_ID", "Gönderen", 100);
    return kolonlar;
}

QList<ui::GridKolonu> bakiyeKolonlari() {
    ui::GridKolonu muadil = k("muadil", "Muadil", 58, Gosterim::KodIkonu);
    muadil.kodlar = &ui::muadilKodlari(false);
    muadil.gorunur = false;  // until the equivalents window is offered
    ui::GridKolonu durum = k("stok_durum", "Stok Durumu", 70, Gosterim::KodIkonu);
    durum.kodlar = &ui::stokDurumKodlari();
    // Named for the column layout, which shows it where the user's balance code says so.
    ui::GridKolonu bakiye = k("STOK_BAKIYE", "Bakiye", 70, Gosterim::Tamsayi);
    bakiye.ad = QStringLiteral("STOK_BAKIYE");
    bakiye.gorunur = false;
    return {k("FISNO", "Sipariş No", 130),
            k("sthar_tarih", "Tarihi", 85, Gosterim::Tarih),
            k("stok_kodu", "Stok Kodu", 120),
            k("stok_adi", "Stok Adı", 220),
            k("uretici_kodu", "Üretici Kodu", 110),
            k("marka", "Marka", 90),
            muadil,
            durum,
            bakiye,
            k("STHAR_GCMIK", "Sipariş Miktarı", 80, Gosterim::Tamsayi),
            k("TESLIMMIK", "Gönderilen Miktar", 92, Gosterim::Tamsayi),
            k("KALANMIK", "Kalan Miktar", 80, Gosterim::Tamsayi)};
}

QDateEdit* tarihKutusu(QWidget* sahip, const char* ad, const QDate& tarih) {
    auto* kutu = new QDateEdit(tarih, sahip);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    kutu->setCalendarPopup(true);
    return kutu;
}

}  // namespace

// ---- SiparisListesiSekmesi

SiparisListesiSekmesi::SiparisListesiSekmesi(TakipBaglami baglam, bool onaylanmis, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)), m_onay(app::ehMetni(onaylanmis)), m_grid(new ui::TGrid(this)),
      m_detay(new ui::TGrid(this)), m_detaySekmeleri(new QTabWidget(this)) {
    setObjectName(onaylanmis ? QStringLiteral("OnaylanmisSiparisler") : QStringLiteral("OnaylanmamisSiparisler"));
    m_grid->setObjectName(onaylanmis ? QStringLiteral("grdOnaylanmisSiparis") : QStringLiteral("grdOnaylanmamisSiparis"));
    m_grid->setKolonlar(siparisKolonlari(onaylanmis));
    m_detay->setObjectName(m_grid->objectName() + QStringLiteral("Detay"));
    m_detay->setKolonlar(satirKolonlari(onaylanmis));
    m_grid->setBaslikYuksekligi(40);
    m_detay->setBaslikYuksekligi(40);
    m_detaySekmeleri->addTab(m_detay, QStringLiteral("Stok Bilgileri"));

    m_sepeteEkle = new QAction(QStringLiteral("Sipariş içeriğini sepete ekle"), this);
    m_sepeteEkle->setObjectName(QStringLiteral("actSiparisiSepeteEkle"));
    m_grid->baglamMenusu()->insertAction(m_grid->baglamMenusu()->actions().value(0), m_sepeteEkle);
    connect(m_sepeteEkle, &QAction::triggered, this, [this] { m_baglam.yakala([this] { sepeteEkle(); }); });
    connect(m_grid, &ui::TGrid::odakSatirDegisti, this,
            [this](int satir) { m_baglam.yakala([this, satir] { detayiGoster(satir); }); });

    auto* bolme = new QSplitter(Qt::Vertical, this);
    bolme->addWidget(m_grid);
    bolme->addWidget(m_detaySekmeleri);
    bolme->setChildrenCollapsible(false);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(bolme);
}

void SiparisListesiSekmesi::yenile() {
    if (!m_baglam.okunabilir())
        return;
    db::Database& db = *m_baglam.db();
    const db::Params degerler = {{QStringLiteral("CARIKOD"), m_baglam.user.CariKodu},
                                 {QStringLiteral("ONAY"), m_onay}};
    db::ResultSet siparisler = db.query(sorgu::siparisler(), degerler);
    m_satirlar = siparisler.isEmpty() ? db::ResultSet() : db.query(sorgu::siparisDetay(), degerler);
    m_grid->setVeri(std::move(siparisler));
}

void SiparisListesiSekmesi::detayiGoster(int satir) {
    if (satir < 0) {
        m_detay->kapat();
        return;
    }
    m_detay->setVeri(siparisSatirlari(m_satirlar, m_grid->deger(satir, QStringLiteral("siparis_no"))));
}

void SiparisListesiSekmesi::sepeteEkle() {
    if (!m_baglam.prompter.SorguOnay(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")))
        return;
    db::Database* db = m_baglam.db ? m_baglam.db() : nullptr;
    if (db != nullptr && m_grid->acik() && m_grid->satirSayisi() > 0 && m_grid->odakSatir() >= 0)
        siparisiSepeteEkle(*db, m_baglam.user, m_grid->odakDeger(QStringLiteral("siparis_no")));
    // Said also when there was no order to add: the question was answered.
    m_baglam.prompter.UyariGoster(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), app::Olumlu);
}

// ---- SiparisBakiyeleriSekmesi

SiparisBakiyeleriSekmesi::SiparisBakiyeleriSekmesi(TakipBaglami baglam, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)),
      m_baslangic(tarihKutusu(this, "edtBaslangicTarihi", QDate::currentDate().addYears(-1))),
      m_bitis(tarihKutusu(this, "edtBitisTarihi", QDate::currentDate())),
      m_islemler(new QPushButton(QStringLiteral("Sipariş İşlemleri"), this)), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("SiparisBakiyeleri"));
    auto* getir = new QPushButton(QStringLiteral("Getir"), this);
    getir->setObjectName(QStringLiteral("btnSiparisBakiyeGetir"));
    getir->setAutoDefault(false);
    connect(getir, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { Getir(); }); });
    m_islemler->setObjectName(QStringLiteral("btnSiparisIslemleri"));
    m_islemler->setAutoDefault(false);
    m_islemler->setVisible(false);
    connect(m_islemler, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { siparisIslemleri(); }); });

    m_grid->setObjectName(QStringLiteral("grdSiparisBakiye"));
    m_grid->setKolonlar(bakiyeKolonlari());
    m_grid->setBaslikYuksekligi(40);
    m_grid->excelAktarEylemi()->setVisible(true);
    // Their windows belong to later work (the follow-up list, the basket's cancel record).
    for (const auto& [ad, metin] : {std::pair{"actTakipListesineEkle", "Takip Listesine Ekle"},
                                    std::pair{"actSepeteEkleIptalKaydi", "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"}}) {
        auto* eylem = new QAction(QString::fromUtf8(metin), this);
        eylem->setObjectName(QLatin1String(ad));
        eylem->setVisible(false);
        m_grid->baglamMenusu()->addAction(eylem);
    }
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this](int satir, const QString& kolon) {
        if (kolon.compare(QLatin1String("muadil"), Qt::CaseInsensitive) != 0 || !m_muadilGoster)
            return;
        if (m_grid->deger(satir, QStringLiteral("muadil")).toDouble() > 0)
            m_muadilGoster(m_grid->deger(satir, QStringLiteral("stok_kodu")).toString());
    });

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), this));
    ust->addWidget(m_baslangic);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), this));
    ust->addWidget(m_bitis);
    ust->addWidget(getir);
    ust->addSpacing(16);
    ust->addWidget(m_islemler);
    ust->addStretch(1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(ust);
    duzen->addWidget(m_grid, 1);
}

void SiparisBakiyeleriSekmesi::Getir() {
    if (!m_baglam.okunabilir())
        return;
    m_grid->setVeri(
        siparisBakiyeleri(*m_baglam.db(), m_baglam.user.CariKodu, m_baslangic->date(), m_bitis->date()));
}

void SiparisBakiyeleriSekmesi::siparisIslemleri() {
    db::Database* db = m_baglam.db ? m_baglam.db() : nullptr;
    if (db == nullptr || !m_grid->acik() || m_grid->satirSayisi() == 0)
        return;
    TfrmSiparisBakiyeIslem pencere({*db, m_baglam.prompter, m_baglam.user, m_baglam.hata}, m_grid->veri(),
                                   m_grid->kolonGorunur(QStringLiteral("STOK_BAKIYE")), window());
    m_baglam.calistir(pencere);
}

void SiparisBakiyeleriSekmesi::setMuadilGoster(std::function<void(const QString& stokKodu)> goster) {
    m_muadilGoster = std::move(goster);
    m_grid->setKolonGorunur(QStringLiteral("muadil"), bool(m_muadilGoster));
}

void SiparisBakiyeleriSekmesi::setSiparisIslemleriGorunur(bool gorunur) {
    m_islemler->setVisible(gorunur);
}

void SiparisBakiyeleriSekmesi::setMuadilVarYok(bool muadilVarYok) {
    m_grid->setKolonKodlari(QStringLiteral("muadil"), &ui::muadilKodlari(muadilVarYok));
}

}  // namespace orders::takip
