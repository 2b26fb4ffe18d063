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
    if (!SiparisBeklemedeMi(detay.siparisNo())) {
        p.UyariGoster(kTekrarAktarilamaz, app::Dikkat);
        return DetayAktarimSonucu::Kapat;
    }

    Secenek s;
    s.belgeNo = girdi.belgeNo;
    s.otomatikNumara = girdi.belgeNo.isEmpty() && ayar.SeriOtomatik;
    s.seri = girdi.seri;
    s.tarih = girdi.tarih;
    s.cevap = girdi.cevap;
    s.basim = girdi.basim;
    s.basariMesaji = true;
    s.secilenPlasiyer = girdi.secilenPlasiyer;
    s.numaraGoster = girdi.numaraGoster;
    Sonuc sonuc;
    try {
        sonuc = aktar(detay.baslik(), detay.kalemler(), s);
    } catch (...) {
        girdi.belgeNo = s.belgeNo;
        throw;
    }
    girdi.belgeNo = s.belgeNo;
    if (sonuc == Sonuc::Durdu)
        return DetayAktarimSonucu::Kal;
    if (sonuc == Sonuc::Aktarilmis) {
        p.UyariGoster(kTekrarAktarilamaz, app::Dikkat);
        return DetayAktarimSonucu::Kapat;
    }
    if (ayar.IsIrsaliye && m_irsaliyeTeklifi &&
        p.SorguOnay(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")))
        m_irsaliyeTeklifi(detay.baslik().text(QStringLiteral("cari_kodu")));
    return DetayAktarimSonucu::Kapat;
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
        const db::Params no{{QStringLiteral("siparis_no"), satir.siparisNo}};
        db::ResultSet baslik = m_ortam.db.query(sorgu::siparisBasligi(), no);
        const db::ResultSet kalemler = m_ortam.db.query(sorgu::siparisKalemleri(), no);
        if (baslik.rowCount() == 0 || !SiparisBeklemedeMi(satir.siparisNo))
            continue;
        Secenek s;
        s.otomatikNumara = true;
        s.seri = m_ortam.ayarlar.SeriNo;
        s.tarih = QDate::currentDate();
        s.basim = true;
        s.kilitKontrolu = true;
        const Sonuc sonuc = aktar(baslik, kalemler, s);
        if (sonuc == Sonuc::Durdu)
            break;
        if (sonuc == Sonuc::Aktarildi)
            ++yazilan;
    }
    return yazilan;
}

NetsisAktarim::Sonuc NetsisAktarim::aktar(const db::ResultSet& baslik, const db::ResultSet& kalemler, Secenek& s) {
    db::Database& db = m_ortam.db;
    const int siparisNo = baslik.integer(QStringLiteral("siparis_no"));
    const QString cariKodu = baslik.text(QStringLiteral("kayit_carikodu"));
    const int sube = baslik.integer(QStringLiteral("SUBE_KODU"));

    // The claim is the transaction's first statement: on the embedded files a transaction that
    // began by reading could not turn into a writer while another workstation writes.
    db::TransactionGuard islem(db);
    const int alinan = db.execute(s.kilitKontrolu ? sorgu::aktarimSahiplenKilitsiz() : sorgu::aktarimSahiplen(),
                                  {{QStringLiteral("aktaran"), m_ortam.kullanici.KullaniciKodu},
                                   {QStringLiteral("n"), siparisNo}});
    if (alinan == 0)
        return Sonuc::Aktarilmis;

    NetsisBaglantisi netsis(m_ortam.kernelUretici, m_ortam.prompter);
    if (!netsis.KernelCreate() || !netsis.SirketCreate(sirketGirisi(sube)))
        return Sonuc::Durdu;
    try {
        // A run whose company update failed left its customer order in the ERP: use that one.
        const QString onceki = oncekiAktarimNo(netsis.kernel(), netsis.sirket(), cariKodu, siparisNo);
        if (!onceki.isEmpty()) {
            s.belgeNo = onceki;
        } else {
            if (s.belgeNo.isEmpty() && s.otomatikNumara)
                s.belgeNo = GetFaturaNo(netsis.kernel(), netsis.sirket(), s.seri);
            ErpSiparisSecenekleri es;
            es.belgeNo = s.belgeNo;
            es.tarih = s.tarih;
            es.kosullu = KosulKontrol(netsis.kernel(), netsis.sirket(), sube) &&
                         baslik.boolean(QStringLiteral("ISKOSUL"));
            es.kdvDahil = m_ortam.ayarlar.KdvDahil;
            es.projeAktif = m_ortam.ayarlar.ProjeAktif;
            es.projeKodu = m_ortam.ayarlar.ProjeKodu;
            es.evetHayirYaz = m_ortam.ayarlar.KurulumAnahtari() == QLatin1String("Velsar");
            es.secilenPlasiyer = s.secilenPlasiyer;
            const std::unique_ptr<erp::Belge> belge =
                erpSiparisiOlustur(netsis.kernel(), netsis.sirket(), baslik, kalemler, es);
            try {
                belge->kaydet();
            } catch (...) {
                s.belgeNo = belge->baslik().belgeNo;
                throw;
            }
            s.belgeNo = belge->baslik().belgeNo;
        }
        db.execute(sorgu::aktarimSonucu(), {{QStringLiteral("siparis_yanit"), s.cevap},
                                            {QStringLiteral("onaylanmis"), QStringLiteral("E")},
                                            {QStringLiteral("aktaran"), m_ortam.kullanici.KullaniciKodu},
                                            {QStringLiteral("entegre"), QStringLiteral("E")},
                                            {QStringLiteral("entegre_no"), s.belgeNo},
                                            {QStringLiteral("siparis_no"), siparisNo}});
        islem.commit();
        if (s.numaraGoster)
            s.numaraGoster(s.belgeNo);
        if (s.basariMesaji)
            m_ortam.prompter.UyariGoster(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."),
                                         app::Olumlu);
        if (s.basim) {
            try {
                SiparisBas(netsis.kernel(), netsis.sirket(), m_ortam.baski, m_ortam.prompter, cariKodu, s.belgeNo);
            } catch (const std::exception& e) {
                throw AktarimHatasi(QStringLiteral("Sipariş Basılamadı. Hata mesaji: %1").arg(hataMetni(e)));
            }
        }
    } catch (const std::exception& e) {
        throw AktarimHatasi(QStringLiteral("Netsis Uyari Mesajı: %1").arg(hataMetni(e)));
    }
    return Sonuc::Aktarildi;
}

}  // namespace orders
