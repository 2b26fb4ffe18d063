#include "NetsisAktarim.h"

#include "orders/ErpSiparisi.h"
#include "orders/SiparisDetayi.h"
#include "orders/SiparisSorgulari.h"

namespace orders {

namespace {
constexpr int kBelgeNoUzunlugu = 15;
const QString kTekrarAktarilamaz = QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..");
}  // namespace

NetsisAktarim::NetsisAktarim(Ortam ortam) : m_ortam(std::move(ortam)) {}

bool NetsisAktarim::SiparisBeklemedeMi(int siparisNo) {
    return m_ortam.db.query(sorgu::siparisBeklemede(), {{QStringLiteral("siparis_no"), siparisNo}}).rowCount() > 0;
}

erp::SirketGirisi NetsisAktarim::sirketGirisi(int subeKodu) const {
    erp::SirketGirisi g;
    g.vtTuru = 0;
    g.sirketAdi = m_ortam.ayarlar.AktarimSirketi;
    g.vtKullanici = m_ortam.ayarlar.NetsisVtKullanici;
    g.erpKullanici = m_ortam.kullanici.TicarisetUser;
    g.erpSifre = m_ortam.kullanici.TicarisetPassword;
    g.subeKodu = subeKodu;
    return g;
}

DetayAktarimSonucu NetsisAktarim::detaydan(SiparisDetayi& detay, DetayAktarimGirdisi& girdi) {
    app::Prompter& p = m_ortam.prompter;
    const app::TProperties& ayar = m_ortam.ayarlar;
    if (ayar.MuhasebeOnay && detay.baslikVar() &&
        detay.baslik().text(QStringLiteral("muhasebe_onay")) == QLatin1String("H")) {
        p.UyariGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), app::Dikkat);
        return DetayAktarimSonucu::Kal;
    }
    if (detay.kalemler().rowCount() == 0) {
        p.UyariGoster(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"), app::Dikkat);
        return DetayAktarimSonucu::Kal;
    }
    if (!girdi.belgeNo.isEmpty() && girdi.belgeNo.size() != kBelgeNoUzunlugu)
        return DetayAktarimSonucu::NumaraOdak;
    if (!detay.baslikVar() || detay.baslik().text(QStringLiteral("cari_kodu")).isEmpty()) {
        p.UyariGoster(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), app::Dikkat);
        return DetayAktarimSonucu::Kal;
    }
    if (!p.SorguOnay(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")))
        return DetayAktarimSonucu::Kapat;
    // A waiting order, or one a cut run left in transfer (this run finishes it).
    if (!SiparisBeklemedeMi(detay.siparisNo()) && !aktarimdaMi(detay.siparisNo())) {
        p.UyariGoster(kTekrarAktarilamaz, app::Dikkat);
        return DetayAktarimSonucu::Kapat;
    }

    Secenek s;
    s.belgeNo = girdi.belgeNo;
    // With the box empty the series' next number is reserved, also when the numbers are not
    // taken automatically: the order must know its number before the ERP writes it.
    s.seri = girdi.seri;
    s.tarih = girdi.tarih;
    s.cevap = girdi.cevap;
    s.basim = girdi.basim;
    s.basariMesaji = true;
    s.secilenPlasiyer = girdi.secilenPlasiyer;
    s.numaraGoster = girdi.numaraGoster;
    Sonuc sonuc;
    try {
        sonuc = aktar(detay.siparisNo(), s);
    } catch (...) {
        girdi.belgeNo = s.belgeNo;
        throw;
    }
    girdi.belgeNo = s.belgeNo;
    if (sonuc == Sonuc::Durdu)
        return DetayAktarimSonucu::Kal;
    if (sonuc != Sonuc::Aktarildi) {
        p.UyariGoster(kTekrarAktarilamaz, app::Dikkat);
        return DetayAktarimSonucu::Kapat;
    }
    if (ayar.IsIrsaliye && m_irsaliyeTeklifi &&
        p.SorguOnay(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"))) {
        // The order is in the ERP whatever the merge window does: the detail closes after it.
        girdi.kapat = true;
        m_irsaliyeTeklifi(detay.baslik().text(QStringLiteral("cari_kodu")));
    }
    return DetayAktarimSonucu::Kapat;
}

bool NetsisAktarim::aktarimdaMi(int siparisNo) {
    const db::ResultSet rs =
        m_ortam.db.query(sorgu::aktarimDurumu(), {{QStringLiteral("siparis_no"), siparisNo}});
    return rs.rowCount() > 0 && rs.text(QStringLiteral("onaylanmis")) == QLatin1String("A");
}

int NetsisAktarim::topluAktar(const QList<SecilenSiparis>& secilenler, const std::function<void(int, int)>& ilerleme) {
    int yazilan = 0;
    const int toplam = int(secilenler.size());
    for (int i = 0; i < toplam; ++i) {
        if (ilerleme)
            ilerleme(i + 1, toplam);
        const SecilenSiparis& satir = secilenler[i];
        if (satir.kilitli != QLatin1String("H"))
            continue;
        Secenek s;
        s.seri = m_ortam.ayarlar.SeriNo;
        s.tarih = QDate::currentDate();
        s.basim = true;
        s.kilitKontrolu = true;
        const Sonuc sonuc = aktar(satir.siparisNo, s);
        if (sonuc == Sonuc::Durdu)
            break;
        if (sonuc == Sonuc::Aktarildi)
            ++yazilan;
    }
    return yazilan;
}

NetsisAktarim::Sonuc NetsisAktarim::aktar(int siparisNo, Secenek& s) {
    db::Database& db = m_ortam.db;
    const db::Param no{QStringLiteral("siparis_no"), siparisNo};
    const db::ResultSet durum = db.query(sorgu::aktarimDurumu(), {no});
    if (durum.rowCount() == 0)
        return Sonuc::Atlandi;
    const QString onay = durum.text(QStringLiteral("onaylanmis"));
    if (s.kilitKontrolu && durum.text(QStringLiteral("kilitli")) != QLatin1String("H"))
        return Sonuc::Atlandi;
    if (onay != QLatin1String("H") && onay != QLatin1String("A"))
        return Sonuc::Aktarilmis;
    db::ResultSet baslik = db.query(sorgu::siparisBasligi(), {no});
    if (baslik.rowCount() == 0)
        return Sonuc::Atlandi;

    // The ERP is opened before the order is taken: a failure there leaves the order as it was.
    NetsisBaglantisi netsis(m_ortam.kernelUretici, m_ortam.prompter);
    if (!netsis.KernelCreate() || !netsis.SirketCreate(sirketGirisi(baslik.integer(QStringLiteral("SUBE_KODU")))))
        return Sonuc::Durdu;
    try {
        // A number reserved by an earlier run stays the order's: the ERP may hold it already.
        QString numara = durum.text(QStringLiteral("aktarim_no")).trimmed();
        const bool oncedenAyrilmis = onay == QLatin1String("A") || !numara.isEmpty();
        if (numara.isEmpty())
            numara = s.belgeNo.isEmpty() ? GetFaturaNo(netsis.kernel(), netsis.sirket(), s.seri) : s.belgeNo;
        const db::Params alma{{QStringLiteral("aktaran"), m_ortam.kullanici.KullaniciKodu},
                              {QStringLiteral("aktarim_no"), numara},
                              no};
        const QString alSql = onay == QLatin1String("A")
                                  ? sorgu::aktarimiYenidenAl()
                                  : (s.kilitKontrolu ? sorgu::aktarimaAlKilitsiz() : sorgu::aktarimaAl());
        if (db.execute(alSql, alma) == 0)
            return Sonuc::Aktarilmis;  // another workstation took it first
        s.belgeNo = numara;

        // What is sent is what the order holds now that nobody else can change it.
        baslik = db.query(sorgu::siparisBasligi(), {no});
        const db::ResultSet kalemler = db.query(sorgu::siparisKalemleri(), {no});
        const QString cariKodu = baslik.text(QStringLiteral("kayit_carikodu"));
        if (!oncedenAyrilmis || erpKaydinaBak(netsis, siparisNo, cariKodu, kalemler, numara))
            belgeYaz(netsis, siparisNo, baslik, kalemler, s);

        const int isaretlenen = db.execute(
            sorgu::aktarimSonucuRezerveli(), {{QStringLiteral("siparis_yanit"), s.cevap},
                                              {QStringLiteral("onaylanmis"), QStringLiteral("E")},
                                              {QStringLiteral("aktaran"), m_ortam.kullanici.KullaniciKodu},
                                              {QStringLiteral("entegre"), QStringLiteral("E")},
                                              {QStringLiteral("entegre_no"), numara},
                                              no,
                                              {QStringLiteral("aktarim_no"), numara}});
        if (isaretlenen == 0) {
            // A retry on another workstation finished it in the meantime.
            if (db.query(sorgu::aktarimDurumu(), {no}).text(QStringLiteral("onaylanmis")) == QLatin1String("E"))
                return Sonuc::Aktarilmis;
            throw AktarimHatasi(QStringLiteral("Sipariş aktarılırken başka bir işlemle değiştirildi; "
                                               "onay listesinden durumunu kontrol ediniz."));
        }
        if (s.numaraGoster)
            s.numaraGoster(numara);
        if (s.basariMesaji)
            m_ortam.prompter.UyariGoster(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."),
                                         app::Olumlu);
        if (s.basim) {
            try {
                SiparisBas(netsis.kernel(), netsis.sirket(), m_ortam.baski, m_ortam.prompter, cariKodu, numara);
            } catch (const std::exception& e) {
                throw AktarimHatasi(QStringLiteral("Sipariş Basılamadı. Hata mesaji: %1").arg(hataMetni(e)));
            }
        }
    } catch (const std::exception& e) {
        throw AktarimHatasi(QStringLiteral("Netsis Uyari Mesajı: %1").arg(hataMetni(e)));
    }
    return Sonuc::Aktarildi;
}

bool NetsisAktarim::erpKaydinaBak(NetsisBaglantisi& netsis, int siparisNo, const QString& cariKodu,
                                  const db::ResultSet& kalemler, const QString& belgeNo) {
    using K = ErpSiparisKarsilastirmasi;
    const K k = erpSiparisiKarsilastir(netsis.kernel(), netsis.sirket(), belgeNo, cariKodu, siparisNo, kalemler);
    if (k.durum == K::Yok)
        return true;
    if (k.durum == K::Bizim)
        return false;
    uyusmazligiKaydet(k, siparisNo, belgeNo);
    throw AktarimHatasi(k.aciklama);
}

void NetsisAktarim::uyusmazligiKaydet(const ErpSiparisKarsilastirmasi& k, int siparisNo, const QString& belgeNo) {
    db::Params anahtar{{QStringLiteral("siparis_no"), siparisNo}, {QStringLiteral("aktarim_no"), belgeNo}};
    if (k.durum == ErpSiparisKarsilastirmasi::Uyusmuyor) {
        // This order's document changed in the ERP: failed, with the difference for "Hata  Göster".
        anahtar.append({QStringLiteral("hataack"), k.aciklama});
        m_ortam.db.execute(sorgu::aktarimHatali(), anahtar);
        throw AktarimHatasi(k.aciklama);
    }
    // Nothing of this order is in the ERP under that number: it waits for a new one.
    if (k.durum == ErpSiparisKarsilastirmasi::Baskasinin)
        m_ortam.db.execute(sorgu::rezervasyonuBirak(), anahtar);
}

void NetsisAktarim::belgeYaz(NetsisBaglantisi& netsis, int siparisNo, const db::ResultSet& baslik,
                             const db::ResultSet& kalemler, const Secenek& s) {
    const int sube = baslik.integer(QStringLiteral("SUBE_KODU"));
    ErpSiparisSecenekleri es;
    es.belgeNo = s.belgeNo;
    es.tarih = s.tarih;
    es.kdvDahil = m_ortam.ayarlar.KdvDahil;
    es.projeAktif = m_ortam.ayarlar.ProjeAktif;
    es.projeKodu = m_ortam.ayarlar.ProjeKodu;
    es.evetHayirYaz = m_ortam.ayarlar.KurulumAnahtari() == QLatin1String("Velsar");
    es.secilenPlasiyer = s.secilenPlasiyer;
    // Any failure from here on is looked into: the document may or may not be in the ERP.
    try {
        es.kosullu = KosulKontrol(netsis.kernel(), netsis.sirket(), sube) && baslik.boolean(QStringLiteral("ISKOSUL"));
        erpSiparisiOlustur(netsis.kernel(), netsis.sirket(), baslik, kalemler, es)->kaydet();
    } catch (const std::exception& hata) {
        // The refusal may come from a document written under the number meanwhile (a concurrent
        // retry): what the ERP holds now decides. Should the look-up itself fail, the order stays
        // in transfer for the next run and the ERP's own error is told.
        using K = ErpSiparisKarsilastirmasi;
        K k;
        try {
            k = erpSiparisiKarsilastir(netsis.kernel(), netsis.sirket(), s.belgeNo,
                                       baslik.text(QStringLiteral("kayit_carikodu")), siparisNo, kalemler);
        } catch (const std::exception&) {
            throw AktarimHatasi(hataMetni(hata));
        }
        if (k.durum == K::Bizim)
            return;
        if (k.durum == K::Yok)
            m_ortam.db.execute(sorgu::aktarimiBirak(), {{QStringLiteral("siparis_no"), siparisNo},
                                                        {QStringLiteral("aktarim_no"), s.belgeNo}});
        else
            uyusmazligiKaydet(k, siparisNo, s.belgeNo);
        throw AktarimHatasi(hataMetni(hata));
    }
}

}  // namespace orders
