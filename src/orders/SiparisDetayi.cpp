/*
 * Loads one company order by number and keeps its header, lines, the customer's balance and a
 * margin grade, then writes the detail window's changes straight into the database. SiparisYukle
 * stores the order number that every later query binds, so it must run first. Each change (line
 * delete, line update, totals rewrite) runs in its own transaction. That transaction opens with
 * degisiklikIcinAl, which takes the write lock and checks that the order is still open, and then
 * rewrites the header totals from the line sums before committing. The reason a change was refused
 * is shown only after the transaction has ended.
 */
#include "SiparisDetayi.h"

#include "orders/SiparisSorgulari.h"

#include "db/DbError.h"

#include <cmath>

namespace orders {

namespace {

using db::Tutar;

// Bind name shared by every statement that selects the order.
const QString kSiparisNo = QStringLiteral("siparis_no");

// margin ≤ sinir, with margin = (net − alış) × 100 / net, compared without dividing so that the
// borders (5, 30 ...) fall where the table puts them.
bool karEnFazla(qint64 net, qint64 alis, int sinir) {
    const __int128 sol = __int128(net - alis) * 100;
    const __int128 sag = __int128(sinir) * net;
    return net > 0 ? sol <= sag : sol >= sag;
}

}  // namespace

QString puanNotu(Tutar netToplam, Tutar alisToplam) {
    const qint64 net = netToplam.onbindeBirler();
    const qint64 alis = alisToplam.onbindeBirler();
    // A zero net would make the margin undefined, and sinir 0 catches a loss or no margin; both
    // grade "H".
    if (net == 0 || karEnFazla(net, alis, 0))
        return QStringLiteral("H");
    static const struct {
        int sinir;
        const char* not_;
    } kTablo[] = {{5, "G"}, {10, "F"}, {15, "E"}, {20, "D"}, {25, "C"}, {30, "B"}};
    // Bounds ascend and the first one reached wins. For example, a 12 % margin fails 5 and 10 and
    // passes 15, giving "E"; anything above 30 falls through to "A".
    for (const auto& s : kTablo)
        if (karEnFazla(net, alis, s.sinir))
            return QLatin1String(s.not_);
    return QStringLiteral("A");
}

// Each rate takes its share of what the previous one left, e.g. 10, 5, 0 gives 0.9 × 0.95 × 1 =
// 0.855.
double genelIskontoCarpani(double g1, double g2, double g3) {
    return (1 - g1 / 100) * (1 - g2 / 100) * (1 - g3 / 100);
}

AltToplamlar altToplamlariHesapla(Tutar brut, Tutar iskonto, Tutar kdv, Tutar satirIskonto, double g1, double g2,
                                  double g3) {
    AltToplamlar t;
    t.brut = brut;
    t.iskonto = iskonto;
    // VAT is rounded before it is added, so the grand total carries the same kuruş figure as the
    // stored VAT.
    t.kdv = kdv.yuvarla(2);
    t.genelToplam = brut - iskonto + t.kdv;
    // Example: brut 1100, line discounts 100, rates 10 and 5 give a base of 1000, then 100 and 45
    // (5 % of the remaining 900); a zero third rate gives 0.
    const Tutar taban = brut - satirIskonto;
    t.genelIsk1t = taban.carp(g1 / 100);
    t.genelIsk2t = (taban - t.genelIsk1t).carp(g2 / 100);
    t.genelIsk3t = (taban - t.genelIsk1t - t.genelIsk2t).carp(g3 / 100);
    return t;
}

SiparisDetayi::SiparisDetayi(db::Database& db, app::Prompter& prompter) : m_db(db), m_prompter(prompter) {}

bool SiparisDetayi::SiparisYukle(int siparisNo) {
    // Stored before the queries, so a failed load still leaves the new number for later calls.
    m_siparisNo = siparisNo;
    try {
        baslikYenile();
        kalemleriYenile();
        // No lines means false without any message; branch, balance and grade keep their earlier
        // values.
        if (m_kalemler.rowCount() == 0)
            return false;
        // A missing header gives branch 0.
        m_subeKodu = m_baslik.rowCount() > 0 ? m_baslik.integer(QStringLiteral("SUBE_KODU")) : 0;
        GetBakiye();
        PuanHesapla();
        return true;
    } catch (const std::exception& e) {
        // A database error shows the server's own text instead of the generic what().
        const auto* dbHata = dynamic_cast<const db::DbError*>(&e);
        m_prompter.UyariGoster(QStringLiteral("Sipariş Açılamadı : ") +
                                   (dbHata ? dbHata->serverText() : QString::fromUtf8(e.what())),
                               app::Dikkat);
        return false;
    }
}

void SiparisDetayi::baslikYenile() {
    m_baslik = m_db.query(sorgu::siparisBasligi(), {{kSiparisNo, m_siparisNo}});
}

void SiparisDetayi::kalemleriYenile() {
    m_kalemler = m_db.query(sorgu::siparisKalemleri(), {{kSiparisNo, m_siparisNo}});
}

BakiyeBilgisi SiparisDetayi::GetBakiye() {
    // Cleared first, so an order without header or balance row reports zeros rather than the
    // previous customer's figures.
    m_bakiye = {};
    if (!baslikVar())
        return m_bakiye;
    const db::ResultSet rs = m_db.query(
        sorgu::bakiye(), {{QStringLiteral("cari_kod"), m_baslik.text(QStringLiteral("kayit_carikodu"))}});
    if (rs.rowCount() > 0) {
        m_bakiye.borc = Tutar::degerden(rs.value(QStringLiteral("TBORC")));
        m_bakiye.alacak = Tutar::degerden(rs.value(QStringLiteral("TALACAK")));
        const Tutar fark = m_bakiye.borc - m_bakiye.alacak;
        // Example: debit 500, credit 800 gives a balance of 300.
        m_bakiye.bakiye = fark < Tutar() ? -fark : fark;
    }
    return m_bakiye;
}

QString SiparisDetayi::PuanHesapla() {
    const db::ResultSet rs = m_db.query(sorgu::karlilik(), {{kSiparisNo, QString::number(m_siparisNo)}});
    // With no profitability row, the previous grade stays in m_puan.
    if (rs.rowCount() > 0)
        m_puan = puanNotu(Tutar::degerden(rs.value(QStringLiteral("nettoplam"))),
                          Tutar::degerden(rs.value(QStringLiteral("alistoplam"))));
    return m_puan;
}

SiparisDetayi::Engel SiparisDetayi::degisiklikEngeli() {
    const db::ResultSet rs = m_db.query(sorgu::aktarimDurumu(), {{kSiparisNo, m_siparisNo}});
    if (rs.rowCount() == 0)
        return Engel::Bulunamadi;
    // Approval state is checked before the lock flag, so an order that is both transferred and
    // locked reports Aktarilmis.
    const QString onay = rs.text(QStringLiteral("onaylanmis"));
    if (onay == QLatin1String("E"))
        return Engel::Aktarilmis;
    if (onay == QLatin1String("A"))
        return Engel::Aktariliyor;
    if (onay == QLatin1String("S"))
        return Engel::Iptal;
    if (rs.text(QStringLiteral("kilitli")) == QLatin1String("E"))
        return Engel::Kilitli;
    return Engel::Yok;
}

SiparisDetayi::Engel SiparisDetayi::degisiklikIcinAl() {
    // A write first: on the embedded files a transaction that began by reading could not become
    // a writer while another workstation writes.
    const int n = m_db.execute(QStringLiteral("update tb_siparis set onaylanmis=onaylanmis where siparis_no=:siparis_no "
                                              "and onaylanmis in ('H','X') and kilitli='H'"),
                               {{kSiparisNo, m_siparisNo}});
    // A matched row means the lock is held and the order is open; otherwise the reason is read
    // inside the same transaction.
    return n > 0 ? Engel::Yok : degisiklikEngeli();
}

void SiparisDetayi::engeliBildir(Engel engel, bool iptal) {
    // The iptal flag only selects the wording: "cannot be deleted" instead of "cannot be changed".
    const QString ne = iptal ? QStringLiteral("silinemez..") : QStringLiteral("değiştirilemez..");
    QString metin;
    switch (engel) {
        case Engel::Yok:
            return;
        case Engel::Aktarilmis:
            metin = QStringLiteral("Sipariş sisteme aktarılmış, ") + ne;
            break;
        case Engel::Aktariliyor:
            metin = QStringLiteral("Sipariş Netsis'e aktarılıyor, ") + ne;
            break;
        case Engel::Iptal:
            metin = QStringLiteral("Sipariş silinmiş, ") + ne;
            break;
        case Engel::Kilitli:
            metin = QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...");
            break;
        case Engel::Bulunamadi:
            metin = QStringLiteral("Sipariş bulunamadı..");
            break;
    }
    m_prompter.UyariGoster(metin, app::Dikkat);
}

bool SiparisDetayi::degistirilebilirMi() {
    const Engel engel = degisiklikEngeli();
    engeliBildir(engel, false);
    return engel == Engel::Yok;
}

void SiparisDetayi::altToplamlariYaz() {
    if (!baslikVar())
        return;
    // The three general rates come from the loaded header, so a header changed elsewhere since the
    // last refresh is not seen here.
    const double g1 = m_baslik.number(QStringLiteral("genel_isk1o"));
    const double g2 = m_baslik.number(QStringLiteral("genel_isk2o"));
    const double g3 = m_baslik.number(QStringLiteral("genel_isk3o"));
    // The factor travels as a bound number: no decimal comma of any locale can reach the text.
    const db::ResultSet rs = m_db.query(
        sorgu::altToplamlar(), {{QStringLiteral("F"), genelIskontoCarpani(g1, g2, g3)},
                                {QStringLiteral("cari_kodu"), m_baslik.text(QStringLiteral("cari_kodu"))},
                                {kSiparisNo, m_baslik.text(kSiparisNo)}});
    // An order without lines sums to NULL: its totals are 0.
    const auto oku = [&rs](const char* ad) {
        return rs.rowCount() > 0 ? Tutar::degerden(rs.value(QLatin1String(ad))) : Tutar();
    };
    const AltToplamlar t = altToplamlariHesapla(oku("Bruttutar"), oku("iskonto"), oku("kdv"),
                                                oku("satiriskonto"), g1, g2, g3);
    m_db.execute(sorgu::altToplamlariYaz(),
                 {{QStringLiteral("brut_toplam"), t.brut.ondalik()},
                  {QStringLiteral("iskonto"), t.iskonto.ondalik()},
                  {QStringLiteral("kdv"), t.kdv.ondalik()},
                  {QStringLiteral("genel_toplam"), t.genelToplam.ondalik()},
                  {QStringLiteral("genel_isk1t"), t.genelIsk1t.ondalik()},
                  {QStringLiteral("genel_isk2t"), t.genelIsk2t.ondalik()},
                  {QStringLiteral("genel_isk3t"), t.genelIsk3t.ondalik()},
                  {kSiparisNo, m_siparisNo}});
}

void SiparisDetayi::actAltHesap() {
    if (!baslikVar())
        return;
    {
        db::TransactionGuard islem(m_db);
        // On refusal nothing was written, so leaving without commit changes nothing; the message
        // is not shown here.
        if (degisiklikIcinAl() != Engel::Yok)
            return;
        altToplamlariYaz();
        islem.commit();
    }
    // Reread outside the transaction so the header shows the totals just committed.
    baslikYenile();
}

void SiparisDetayi::sessizYenile() {
    try {
        kalemleriYenile();
        baslikYenile();
    } catch (...) {
    }
}

void SiparisDetayi::satirSil(qint64 incKeyNo) {
    // Even a cancelled delete recomputes the grade.
    if (!m_prompter.SorguOnay(QStringLiteral("Satır silinecek eminmisiniz..."))) {
        PuanHesapla();
        return;
    }
    Engel engel = Engel::Yok;
    try {
        db::TransactionGuard islem(m_db);
        engel = degisiklikIcinAl();
        if (engel == Engel::Yok) {
            m_db.execute(sorgu::satirSil(), {{QStringLiteral("inckeyno"), incKeyNo}});
            altToplamlariYaz();
            islem.commit();
        }
    } catch (...) {
        // Reloads what the database still holds, then passes the original error on.
        sessizYenile();
        throw;
    }
    // Told after the transaction ended: nothing waits on this workstation's lock meanwhile.
    engeliBildir(engel, false);
    kalemleriYenile();
    baslikYenile();
    if (engel == Engel::Yok)
        PuanHesapla();
}

bool SiparisDetayi::satirGuncelle(const SatirDegisikligi& d) {
    Engel engel = Engel::Yok;
    try {
        db::TransactionGuard islem(m_db);
        engel = degisiklikIcinAl();
        if (engel == Engel::Yok) {
            // Statement parameters are miktar, ISK1 to ISK6 in array order, then inckeyno.
            db::Params p{{QStringLiteral("miktar"), d.miktar}};
            for (int i = 0; i < 6; ++i)
                p.append({QStringLiteral("ISK%1").arg(i + 1), d.iskonto[size_t(i)]});
            p.append({QStringLiteral("inckeyno"), d.incKeyNo});
            m_db.execute(sorgu::satirGuncelle(), p);
            altToplamlariYaz();
            islem.commit();
        }
    } catch (const std::exception&) {
        m_prompter.UyariGoster(QStringLiteral("İşlem Tamamlanamadı.."), app::Dikkat);
        return false;
    }
    engeliBildir(engel, false);
    return engel == Engel::Yok;
}

void SiparisDetayi::satirDegistiktenSonra() {
    kalemleriYenile();
    actAltHesap();
    baslikYenile();
    PuanHesapla();
}

bool SiparisDetayi::muhasebeOnayla(const QString& kullaniciKodu, const std::function<void()>& yaslandirma) {
    if (!baslikVar() || m_baslik.text(QStringLiteral("muhasebe_onay")) != QLatin1String("H"))
        return false;
    // The ageing view runs before the question, so the user sees it while deciding.
    if (yaslandirma)
        yaslandirma();
    if (!m_prompter.SorguOnay(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")))
        return false;
    m_db.execute(sorgu::muhasebeOnay(),
                 {{QStringLiteral("onaylayan"), kullaniciKodu}, {kSiparisNo, m_siparisNo}});
    return true;
}

bool SiparisDetayi::siparisiSil(const QString& kullaniciKodu) {
    if (!m_prompter.SorguOnay(QStringLiteral("Sipariş Silinecek Eminmisiniz")))
        return false;
    const int n = m_db.execute(sorgu::bekleyenSiparisiIptal(),
                               {{QStringLiteral("ONAYLAYAN"), kullaniciKodu}, {kSiparisNo, m_siparisNo}});
    // A cancel that matched no row reads the current reason and reports it with the delete
    // wording.
    if (n == 0) {
        engeliBildir(degisiklikEngeli(), true);
        return false;
    }
    return true;
}

}  // namespace orders
