#include "basket/SiparisEkleFormu.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace basket {

namespace {

const db::Tutar kYuz = db::Tutar::onbindeBirlerden(100 * db::Tutar::kOlcek);

// pay / payda to the nearest integer, a half going to the even one; payda > 0.
qint64 yarimCifteBol(qint64 pay, qint64 payda) {
    qint64 bolum = pay / payda;
    qint64 kalan = pay % payda;
    if (kalan < 0) {  // the quotient rounded down, the remainder in [0, payda)
        kalan += payda;
        --bolum;
    }
    if (kalan > payda - kalan || (kalan == payda - kalan && bolum % 2 != 0))
        ++bolum;
    return bolum;
}

db::Tutar yuzdeBirlerden(qint64 yuzdeBir) {
    return db::Tutar::onbindeBirlerden(yuzdeBir * (db::Tutar::kOlcek / 100));
}

// The same rounding for a value whose exact form does not fit: through the nearest double.
db::Tutar yaklasikYuvarla(double deger) {
    return yuzdeBirlerden(qint64(std::nearbyint(deger * 100)));
}

// Empty rather than null: a null text would travel as NULL.
QString metin(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

}  // namespace

db::Tutar ikiHaneyeYuvarla(db::Tutar deger) {
    return yuzdeBirlerden(yarimCifteBol(deger.onbindeBirler(), db::Tutar::kOlcek / 100));
}

db::Tutar iskontoluFiyat(double netFiyat, double cepIsk) {
    // A discount outside 0..100 would give a price above the net or below zero.
    cepIsk = std::clamp(cepIsk, 0.0, 100.0);
    // net/10⁴ × kalan/10⁴ / 100 in hundredths is net × kalan / 10⁸, formed exactly.
    const qint64 net = db::Tutar::ondaliktan(netFiyat).onbindeBirler();
    const qint64 kalan = (kYuz - db::Tutar::ondaliktan(cepIsk)).onbindeBirler();
    qint64 carpim = 0;
    if (qMulOverflow(net, kalan, &carpim))
        return yaklasikYuvarla(netFiyat * (100 - cepIsk) / 100);
    return yuzdeBirlerden(yarimCifteBol(carpim, 100000000));
}

db::Tutar fiyattanIskonto(double netFiyat, double fiyat, double mevcutIskonto) {
    qint64 net = db::Tutar::ondaliktan(netFiyat).onbindeBirler();
    if (net == 0)
        return db::Tutar::ondaliktan(mevcutIskonto);
    // 100 × (net − fiyat) / net in hundredths is 10⁴ × (net − fiyat) / net.
    qint64 fark = (db::Tutar::ondaliktan(netFiyat) - db::Tutar::ondaliktan(fiyat)).onbindeBirler();
    if (net < 0) {
        net = -net;
        fark = -fark;
    }
    qint64 pay = 0;
    const db::Tutar iskonto = qMulOverflow(fark, qint64(10000), &pay)
                                  ? yaklasikYuvarla(100 - fiyat * 100 / netFiyat)
                                  : yuzdeBirlerden(yarimCifteBol(pay, net));
    // A price above the net gives no discount, a price below zero no more than all of it.
    return std::clamp(iskonto, db::Tutar(), kYuz);
}

bool koliTeklifi(int koliAdedi, double miktar) {
    return koliAdedi >= 2 && miktar != koliAdedi && qint64(std::ceil(miktar)) % koliAdedi != 0 &&
           miktar / koliAdedi >= 0.5;
}

qint64 koliyeTamamla(double miktar, int koliAdedi) {
    return qint64(std::ceil(miktar / koliAdedi)) * koliAdedi;
}

bool minimumunKati(double miktar, int minSiparis) {
    const qint64 minimum = minSiparis < 1 ? 1 : minSiparis;
    return qint64(std::ceil(miktar)) % minimum == 0;
}

SiparisEkleHazirligi siparisEkleHazirligi(const app::TProperties& properties, const app::TProgramUser& user,
                                          const TStokBilgi& bilgi, const SonucGridiBilgisi& grid) {
    SiparisEkleHazirligi h;
    h.stokKodu = bilgi.StokKodu;
    h.listeFiyati = bilgi.ListeFiat;
    h.netFiyat = bilgi.NetFiat;
    h.kdvliNetFiyat = bilgi.KdvliNetFiyat;
    h.durumlar[0] = bilgi.StokDurum;
    h.durumlar[1] = bilgi.StokDurum1;
    h.durumlar[2] = bilgi.StokDurum2;
    h.fabrikaDurum = bilgi.FabrikaDurum;

    // Prices and warehouses as far as the result grid shows them.
    h.listeFiyatiGorunur = grid.listeFiyati;
    h.netFiyatGorunur = grid.netMaliyet;
    h.kdvliNetFiyatGorunur = grid.kdvDahilNetMaliyet;
    h.depo2Gorunur = grid.durum2 || grid.depo2;
    h.depo3Gorunur = grid.durum3 || grid.depo3;
    for (int i = 0; i < 3; ++i)
        h.depoBasliklari[i] = grid.durumBasliklari[i];
    if (bilgi.FabrikaDurum == 1) {
        h.fabrikaBasligi = grid.fabrikaBasligi;
        h.fabrikaGorunur = grid.fabrikaStok;
    }

    h.puanGorunur = properties.PuanUygulamasi;
    h.puanDegeriGorunur = properties.PuanDeger;
    h.notGorunur = user.isRepresentative() || properties.KalemNot;
    h.ozelFiyatGorunur = user.IsOzelFiyat;

    h.cepIsk = bilgi.CepIsk;
    h.stokAdi = bilgi.StokAdi;
    h.satirNot = bilgi.SatirNot;
    h.ozelFiyat = bilgi.OzelFiyat;
    h.minSiparis = bilgi.MinSiparis;
    h.koliAdedi = bilgi.KoliAdedi;
    h.birim = bilgi.Birim;
    h.miktar = properties.MinSiparisGelsin ? bilgi.MinSiparis : 0;
    h.koliGorunur = bilgi.KoliAdedi > 1;
    h.resimGorunur = bilgi.Image == 1;
    h.durumKirmizi = bilgi.StokDurum == QLatin1String("5YOK");

    h.guncelleme = !bilgi.Yeni;
    if (h.guncelleme) {
        h.baslik = QStringLiteral("Siparişi Güncelle");
        h.dugmeMetni = QStringLiteral("Sepeti Güncelle");
        h.miktarKirmizi = true;
        h.miktar = bilgi.SiparisMiktar;
    } else {
        h.baslik = QStringLiteral("Sepete Ürün Ekleme");
        h.dugmeMetni = QStringLiteral("Sepete Ekle");
    }

    // The extra discount is given by a representative allowed to, on a product that has a cap.
    h.stokEtiketi = QStringLiteral("Stok Kodu  :");
    if (bilgi.IskontoKisit > 0 && user.isRepresentative() && user.CepIsk) {
        h.iskontoGorunur = true;
        h.stokEtiketi =
            QStringLiteral("Stok Kodu  : (") + QString::number(bilgi.IskontoKisit) + QStringLiteral(")");
    }
    h.fiyat = iskontoluFiyat(h.netFiyat, h.cepIsk);
    return h;
}

SiparisEkleFormu::SiparisEkleFormu(db::Database& dbSirket, const app::TProperties& properties,
                                   const app::TProgramUser& user, app::Prompter& prompter,
                                   TStokBilgi& bilgi, SonucGridiBilgisi grid)
    : m_db(dbSirket),
      m_properties(properties),
      m_user(user),
      m_prompter(prompter),
      m_bilgi(bilgi),
      m_grid(std::move(grid)) {}

const SiparisEkleHazirligi& SiparisEkleFormu::hazirla() {
    m_bilgi.SepetKotrol();
    m_hazirlik = siparisEkleHazirligi(m_properties, m_user, m_bilgi, m_grid);
    m_koliAdedi = m_bilgi.KoliAdedi;
    m_birim = m_bilgi.Birim;
    m_yeni = m_bilgi.Yeni;
    m_kayitNumarasi = m_bilgi.KayitNumarasi;
    m_iskontoKisit = m_bilgi.IskontoKisit;
    return m_hazirlik;
}

OnaySonucu SiparisEkleFormu::onayla(const SiparisGirdisi& girdi) {
    // The package offer is decided on the quantity as it was confirmed.
    const bool teklif = koliTeklifi(m_koliAdedi, girdi.miktar);
    if (girdi.miktar <= 0)
        return OnaySonucu::MiktaraDon;
    if (!minimumunKati(girdi.miktar, m_hazirlik.minSiparis)) {
        m_prompter.UyariGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"),
                               app::Dikkat);
        return OnaySonucu::MiktaraDon;
    }
    if (!(girdi.cepIsk >= 0 && girdi.cepIsk <= 100)) {
        m_prompter.UyariGoster(QString::fromUtf8(kCepIskontoAraligi), app::Dikkat);
        return OnaySonucu::AcikKal;
    }
    if (!(girdi.ozelFiyat >= 0)) {
        m_prompter.UyariGoster(QString::fromUtf8(kOzelFiyatAraligi), app::Dikkat);
        return OnaySonucu::AcikKal;
    }
    if (m_user.CepIskKisit && girdi.cepIsk > m_iskontoKisit) {
        m_prompter.UyariGoster(QStringLiteral("En Fazla Yapabileceğiniz iskonto ") +
                                   QString::number(m_iskontoKisit) + QStringLiteral(" dır."),
                               app::Dikkat);
        return OnaySonucu::AcikKal;
    }
    QVariant miktar = girdi.miktar;
    if (teklif && m_prompter.SorguOnay(QStringLiteral("Ürünün Kolisi ") + QString::number(m_koliAdedi) +
                                       QStringLiteral(" ") + m_birim +
                                       QStringLiteral(" Koliye tamamlamak istermisiniz..")))
        miktar = koliyeTamamla(girdi.miktar, m_koliAdedi);
    satiriYaz(miktar, girdi);
    return OnaySonucu::Yazildi;
}

void SiparisEkleFormu::satiriYaz(const QVariant& miktar, const SiparisGirdisi& girdi) {
    const QString kayitId = m_user.isRepresentative() ? m_user.PlasiyerKodu : m_user.CariKodu;
    const db::Params ortak = {
        {QStringLiteral("miktar"), miktar},
        {QStringLiteral("cep_isk"), girdi.cepIsk},
        {QStringLiteral("plasiyermi"), metin(m_user.Plasiyermi)},
        {QStringLiteral("plasiyer_kodu"), metin(m_user.PlasiyerKodu)},
        {QStringLiteral("terminal_no"), m_user.TerninalNo},
        {QStringLiteral("kayit_id"), metin(kayitId)},
        {QStringLiteral("sp_not"), metin(girdi.satirNot)},
        {QStringLiteral("OZELFIYAT"), girdi.ozelFiyat},
    };
    if (!m_yeni) {
        db::Params p = ortak;
        p.append({QStringLiteral("inckeyno"), m_kayitNumarasi});
        // No row changed: the line was sent with an order or deleted since the dialog opened,
        // so the quantity goes into a new line instead of being lost.
        if (m_db.execute(QLatin1String(kSepetGuncelleKomutu), p) != 0)
            return;
    }
    db::Params p = ortak;
    p.append({QStringLiteral("cari_kodu"), metin(m_user.CariKodu)});
    p.append({QStringLiteral("stok_kodu"), metin(m_hazirlik.stokKodu)});
    m_db.execute(QLatin1String(kSepetEkleKomutu), p);
}

}  // namespace basket
