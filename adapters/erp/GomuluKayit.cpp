// Saving a document: header, lines and extra texts in one ERP transaction, or nothing.

#include "GomuluIc.h"
#include "embedded/SqliteStatement.h"

#include <QDateTime>

#include <algorithm>

namespace erp::gomulu {

namespace {

// Answers whether a header of this kind already has this number on the branch: a returned row
// means it is used. belgeYaz calls it inside its write transaction, so no other connection can
// take the number between this check and the insert.
bool numaraKullanilmis(sqlite3* h, const TurBilgisi& t, int subeKodu, const QString& no) {
    // The table name is joined into the text, and prepared statements are cached per connection by
    // their SQL text, so each document kind gets its own cached statement.
    HazirKomut st(
        h, QStringLiteral("SELECT 1 FROM ") + t.baslikTablo +
               QStringLiteral(" WHERE SUBE_KODU = ?1 AND FTIRSIP = ?2 AND FATIRS_NO = ?3"));
    st->bindInt(1, subeKodu);
    st->bind(2, t.ftirsip);
    st->bind(3, no);
    return st->step();
}

// What every write of one document shares.
struct Yazim {
    // Every member that is a reference points at belgeYaz's arguments or locals, so a Yazim must
    // not outlive that call.
    const SirketBilgisi& sirket;
    BelgeTuru tur;
    const TurBilgisi& t;
    const BelgeBasligi& b;
    const std::vector<Kalem>& kalemler;
    const BelgeToplami& toplam;
    // The trimmed number the caller gave; when empty, belgeYaz replaces it with a freshly reserved
    // one before anything is written.
    QString no;
    // The header's date, or today when the header has none; the header and every line are stored
    // with this same date.
    QDate tarih;
    QVariant kosulKodu;
    // Waybill lines that deliver an order line: whether the line closes it (STHAR_SIP_TURU).
    std::vector<QString> siparisTuru;
};

void baslikYaz(sqlite3* h, const Yazim& y) {
    // The header carries the payment terms of the first line that has them.
    int odemeGunu = 0;
    QDate odemeTarihi;
    for (const Kalem& k : y.kalemler) {
        if (odemeGunu == 0)
            odemeGunu = k.odemeGunu;
        if (!odemeTarihi.isValid())
            odemeTarihi = k.vadeTarihi;
    }
    // Amounts come from toplamHesapla, not from the lines, and are stored as decimals; KAYITTARIHI
    // is the moment of writing, not the document's date.
    Alanlar a{
        {QStringLiteral("SUBE_KODU"), y.sirket.subeKodu},
        {QStringLiteral("FTIRSIP"), y.t.ftirsip},
        {QStringLiteral("FATIRS_NO"), y.no},
        {QStringLiteral("CARI_KODU"), y.b.cariKodu},
        {QStringLiteral("TARIH"), tarihDegeri(y.tarih)},
        {QStringLiteral("TIPI"), 2},
        {QStringLiteral("BRUTTUTAR"), y.toplam.brut.ondalik()},
        {QStringLiteral("SAT_ISKT"), y.toplam.iskonto.ondalik()},
        {QStringLiteral("KDV"), y.toplam.kdv.ondalik()},
        {QStringLiteral("GENELTOPLAM"), y.toplam.genelToplam.ondalik()},
        {QStringLiteral("NAKLIYETUTAR"), y.toplam.nakliye.ondalik()},
        {QStringLiteral("ACIKLAMA"), metinDegeri(y.b.aciklama)},
        {QStringLiteral("ODEMEGUNU"), odemeGunu},
        {QStringLiteral("ODEMETARIHI"), tarihDegeri(odemeTarihi)},
        {QStringLiteral("KDV_DAHILMI"), y.b.kdvDahil ? QStringLiteral("E") : QStringLiteral("H")},
        {QStringLiteral("FATKALEM_ADEDI"), int(y.kalemler.size())},
        {QStringLiteral("KOSULKODU"), y.kosulKodu},
        {QStringLiteral("PLA_KODU"), metinDegeri(y.b.plasiyerKodu)},
        {QStringLiteral("PROJE_KODU"), metinDegeri(y.b.projeKodu)},
        {QStringLiteral("KAYITYAPANKUL"), y.sirket.kullanici},
        {QStringLiteral("KAYITTARIHI"),
         QDateTime::currentDateTime().toString(QString::fromLatin1(db::kDateTimeFormat))},
    };
    // Invoice and waybill headers have no yes/no text.
    if (y.tur == BelgeTuru::MusteriSiparisi)
        a.append({QStringLiteral("C_YEDEK1"), metinDegeri(y.b.evetHayir)});
    satirEkle(h, y.t.baslikTablo, a);
}

// Writes one row per line in the document's order. Each line's stored prices are read from
// toplam.kalemler at the same index, so toplamHesapla must give one entry per line in that order.
void kalemleriYaz(sqlite3* h, const Yazim& y) {
    for (size_t i = 0; i < y.kalemler.size(); ++i) {
        const Kalem& k = y.kalemler[i];
        const KalemTutari& kt = y.toplam.kalemler[i];
        // One-based: the third line gets 3.
        const int sira = int(i) + 1;
        // STHAR_ACIKLAMA holds the customer code; irsaliyeDenetle finds a waybill's order lines
        // through this column.
        Alanlar a{
            {QStringLiteral("SUBE_KODU"), y.sirket.subeKodu},
            {QStringLiteral("STOK_KODU"), k.stokKodu},
            {QStringLiteral("FISNO"), y.no},
            {QStringLiteral("STHAR_FTIRSIP"), y.t.ftirsip},
            {QStringLiteral("STHAR_TARIH"), tarihDegeri(y.tarih)},
            {QStringLiteral("STHAR_TESTAR"), tarihDegeri(y.b.digerTarihler[0])},
            {QStringLiteral("STHAR_GCKOD"), QStringLiteral("C")},
            {QStringLiteral("STHAR_HTUR"), QStringLiteral("H")},
            {QStringLiteral("STHAR_GCMIK"), k.miktar},
            {QStringLiteral("STHAR_BF"), kt.brutFiyat.ondalik()},
            {QStringLiteral("STHAR_NF"), kt.netFiyat.ondalik()},
            {QStringLiteral("STHAR_KDV"), k.kdvOrani},
            // The ERP keeps the first rate divided by 100000; the lists that read it expect that.
            {QStringLiteral("STHAR_SATISK"), k.iskonto[0] / 100000.0},
            {QStringLiteral("STHAR_SATISK2"), k.iskonto[1]},
            {QStringLiteral("STRA_SATISK3"), k.iskonto[2]},
            {QStringLiteral("STRA_SATISK4"), k.iskonto[3]},
            {QStringLiteral("STRA_SATISK5"), k.iskonto[4]},
            {QStringLiteral("STRA_SATISK6"), k.iskonto[5]},
            {QStringLiteral("STHAR_DOVTIP"), k.tamsayiAlan1},
            {QStringLiteral("LISTE_NO"), k.tamsayiAlan2},
            {QStringLiteral("STHAR_DOVFIAT"), k.tutarAlan.ondalik()},
            {QStringLiteral("STHAR_ODEGUN"), k.odemeGunu},
            {QStringLiteral("VADE_TARIHI"), tarihDegeri(k.vadeTarihi)},
            {QStringLiteral("DEPO_KODU"), k.depoKodu},
            {QStringLiteral("STHAR_ACIKLAMA"), y.b.cariKodu},
            {QStringLiteral("STHAR_CARIKOD"), y.b.cariKodu},
            {QStringLiteral("PLASIYER_KODU"), metinDegeri(y.b.plasiyerKodu)},
            {QStringLiteral("PROJE_KODU"), metinDegeri(k.projeKodu.isEmpty() ? y.b.projeKodu : k.projeKodu)},
            {QStringLiteral("EKALAN1"), metinDegeri(k.ekAciklama)},
        };
        // An order line's STRA_SIPKONT is its own position. A waybill line keeps its position in
        // SIRA and uses STRA_SIPKONT for the order line it delivers.
        if (y.tur == BelgeTuru::MusteriSiparisi) {
            a.append({QStringLiteral("STRA_SIPKONT"), sira});
            a.append({QStringLiteral("KOSULKODU"), y.kosulKodu});
        } else {
            a.append({QStringLiteral("SIRA"), sira});
            a.append({QStringLiteral("STHAR_BGTIP"), QStringLiteral("I")});
            a.append({QStringLiteral("STHAR_SIPNUM"), metinDegeri(k.siparisNo)});
            a.append({QStringLiteral("STRA_SIPKONT"), k.siparisSira});
            a.append({QStringLiteral("IRSALIYE_NO"), y.no});
            a.append({QStringLiteral("IRSALIYE_TARIH"), tarihDegeri(y.tarih)});
            // The control sheet prints the line's text from EKALAN.
            a.append({QStringLiteral("EKALAN"), metinDegeri(k.ekAciklama)});
            // For lines that deliver no order, siparisTuru holds an empty text, which is stored as
            // NULL.
            a.append({QStringLiteral("STHAR_SIP_TURU"),
                      i < y.siparisTuru.size() ? metinDegeri(y.siparisTuru[i]) : QVariant()});
        }
        satirEkle(h, y.t.kalemTablo, a);
    }
}

// What a waybill takes: quantities per source order line and per product and warehouse.
struct SiparisSatiri {
    QString siparisNo;
    int sira = 0;
    QString stokKodu;
    size_t ilkKalem = 0;  // the first waybill line that delivers it, for the message
    // Every waybill line that delivers this order line. Each of them receives the same close mark.
    std::vector<size_t> kalemler;
    // The sum over those lines, so the remaining check applies to their total and not to each line
    // alone.
    double miktar = 0;
    qint64 anahtar = 0;   // TBLSIPATRA.INCKEYNO
    bool kapanir = false;
};
// One entry per product and warehouse, with product codes compared without case. Lines with and
// without an order both count toward it.
struct DepoStogu {
    QString stokKodu;
    int depoKodu = 0;
    size_t ilkKalem = 0;
    double miktar = 0;
};
struct Teslimat {
    std::vector<SiparisSatiri> siparisler;
    std::vector<DepoStogu> depolar;
    std::vector<QString> siparisTuru;  // per waybill line: 'K' when it closes its order line
};

// With a remainder of 2, a total of 2.0000000001 still passes and closes the order line.
constexpr double kPay = 1e-9;  // quantities are compared without the last bits of a double

// Twelve significant digits, so 0.1 + 0.2 prints as 0.3 in the message and not with the double's
// trailing digits.
QString miktarMetni(double v) {
    return QString::number(v, 'g', 12);
}

// The message counts lines from one.
[[noreturn]] void reddet(const Kalem& k, size_t index, const QString& neden) {
    throw ErpHatasi(QStringLiteral("İrsaliye kaydedilmedi: %1. kalem (%2) %3").arg(index + 1).arg(k.stokKodu, neden));
}

// A waybill may deliver no more than an order line still waits for and no more than the
// warehouse holds. Everything is checked before anything is written, inside the write
// transaction: a second waybill for the same lines, saved at the same time through another
// connection, waits for this one and then finds the rest already delivered.
Teslimat irsaliyeDenetle(sqlite3* h, const Yazim& y) {
    Teslimat t;
    for (size_t i = 0; i < y.kalemler.size(); ++i) {
        const Kalem& k = y.kalemler[i];
        // Written as a negation so that a NaN quantity is refused as well as zero and negative
        // ones.
        if (!(k.miktar > 0))
            reddet(k, i, QStringLiteral("için miktar sıfırdan büyük olmalı"));
        // A blank order number means the line delivers no order. It is still checked against the
        // warehouse stock below.
        const QString no = k.siparisNo.trimmed();
        if (!no.isEmpty()) {
            // Lines are grouped by order number, order line and product code (without case). Two
            // waybill lines for the same order line become one entry.
            auto it = std::find_if(t.siparisler.begin(), t.siparisler.end(), [&](const SiparisSatiri& s) {
                return s.siparisNo == no && s.sira == k.siparisSira &&
                       s.stokKodu.compare(k.stokKodu, Qt::CaseInsensitive) == 0;
            });
            if (it == t.siparisler.end()) {
                SiparisSatiri yeni;
                yeni.siparisNo = no;
                yeni.sira = k.siparisSira;
                yeni.stokKodu = k.stokKodu;
                yeni.ilkKalem = i;
                it = t.siparisler.insert(t.siparisler.end(), std::move(yeni));
            }
            it->kalemler.push_back(i);
            it->miktar += k.miktar;
        }
        auto d = std::find_if(t.depolar.begin(), t.depolar.end(), [&](const DepoStogu& s) {
            return s.depoKodu == k.depoKodu && s.stokKodu.compare(k.stokKodu, Qt::CaseInsensitive) == 0;
        });
        if (d == t.depolar.end()) {
            DepoStogu yeni;
            yeni.stokKodu = k.stokKodu;
            yeni.depoKodu = k.depoKodu;
            yeni.ilkKalem = i;
            d = t.depolar.insert(t.depolar.end(), std::move(yeni));
        }
        d->miktar += k.miktar;
    }

    // Sized to the waybill's lines. Entries of lines without an order stay empty.
    t.siparisTuru.resize(y.kalemler.size());
    for (SiparisSatiri& s : t.siparisler) {
        const Kalem& k = y.kalemler[s.ilkKalem];
        const QString hangi = QStringLiteral("%1 / %2").arg(s.siparisNo).arg(s.sira);
        // The remainder is the ordered quantity minus what earlier waybills delivered, since
        // teslimEt adds each delivery to FIRMA_DOVTUT. The order line must belong to this
        // customer, branch and product.
        HazirKomut st(h, QStringLiteral("SELECT INCKEYNO, STHAR_HTUR, STHAR_GCMIK - FIRMA_DOVTUT FROM TBLSIPATRA "
                                        "WHERE FISNO = ?1 AND STRA_SIPKONT = ?2 AND STHAR_FTIRSIP = '6' "
                                        "AND SUBE_KODU = ?3 AND STHAR_ACIKLAMA = ?4 AND STOK_KODU = ?5"));
        st->bind(1, s.siparisNo);
        st->bindInt(2, s.sira);
        st->bindInt(3, y.sirket.subeKodu);
        st->bind(4, y.b.cariKodu);
        st->bind(5, s.stokKodu);
        if (!st->step())
            reddet(k, s.ilkKalem, QStringLiteral("için sipariş satırı bulunamadı: ") + hangi);
        // An order line is open only while STHAR_HTUR is 'H'. teslimEt sets 'K' when a delivery
        // closes it.
        if (st->text(1) != QLatin1String("H"))
            reddet(k, s.ilkKalem, QStringLiteral("için sipariş satırı kapatılmış: ") + hangi);
        const double kalan = st->number(2);
        // Example: with a remainder of 10, a total of 12 is refused. A total of 10 passes and
        // closes the line with 'K'. A total of 7 passes and leaves it 'H'.
        if (s.miktar > kalan + kPay)
            reddet(k, s.ilkKalem,
                   QStringLiteral("sipariş satırının kalanını aşıyor: %1, kalan %2, irsaliyede %3")
                       .arg(hangi, miktarMetni(kalan), miktarMetni(s.miktar)));
        s.anahtar = st->integer(0);
        s.kapanir = s.miktar >= kalan - kPay;
        for (const size_t i : s.kalemler)
            t.siparisTuru[i] = s.kapanir ? QStringLiteral("K") : QStringLiteral("H");
    }

    for (const DepoStogu& d : t.depolar) {
        HazirKomut st(h, QStringLiteral("SELECT TOP_GIRIS_MIK - TOP_CIKIS_MIK FROM TBLSTOKPH "
                                        "WHERE STOK_KODU = ?1 AND DEPO_KODU = ?2"));
        st->bind(1, d.stokKodu);
        st->bindInt(2, d.depoKodu);
        // A product with no stock row in that warehouse counts as having zero, so any positive
        // quantity is refused.
        const double stok = st->step() ? st->number(0) : 0.0;
        if (d.miktar > stok + kPay)
            reddet(y.kalemler[d.ilkKalem], d.ilkKalem,
                   QStringLiteral("%1 numaralı depodaki stoğu aşıyor: stokta %2, irsaliyede %3")
                       .arg(d.depoKodu)
                       .arg(miktarMetni(stok), miktarMetni(d.miktar)));
    }
    return t;
}

// The delivered quantities go onto the order lines (a line delivered in full is closed) and out
// of the warehouses.
void teslimEt(sqlite3* h, const Teslimat& t) {
    // Runs only after every check has passed. For an order document the Teslimat is empty, and
    // nothing happens.
    for (const SiparisSatiri& s : t.siparisler) {
        HazirKomut st(h, QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + ?2, "
                                        "STHAR_HTUR = CASE WHEN ?3 THEN 'K' ELSE STHAR_HTUR END WHERE INCKEYNO = ?1"));
        st->bindInt(1, s.anahtar);
        st->bind(2, s.miktar);
        st->bindInt(3, s.kapanir ? 1 : 0);
        st->step();
    }
    for (const DepoStogu& d : t.depolar) {
        // Adds the quantity to the warehouse's outgoing total. A missing row is created with zero
        // incoming; ON CONFLICT needs a unique key on product and warehouse.
        HazirKomut st(h, QStringLiteral("INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK) "
                                        "VALUES (?1, ?2, 0, ?3) ON CONFLICT (STOK_KODU, DEPO_KODU) "
                                        "DO UPDATE SET TOP_CIKIS_MIK = TOP_CIKIS_MIK + excluded.TOP_CIKIS_MIK"));
        st->bind(1, d.stokKodu);
        st->bindInt(2, d.depoKodu);
        st->bind(3, d.miktar);
        st->step();
    }
}

// One row holds all fourteen extra texts, ACIK1 to ACIK14; empty ones are stored as NULL.
void ekMetinleriYaz(sqlite3* h, const Yazim& y) {
    Alanlar a{
        {QStringLiteral("SUBE_KODU"), y.sirket.subeKodu},
        {QStringLiteral("FKOD"), y.t.ftirsip},
        {QStringLiteral("FATIRSNO"), y.no},
        {QStringLiteral("CKOD"), y.b.cariKodu},
    };
    for (int n = 1; n <= int(y.b.ek.size()); ++n)
        a.append({QStringLiteral("ACIK%1").arg(n), metinDegeri(y.b.acik(n))});
    satirEkle(h, QStringLiteral("TBLFATUEK"), a);
}

}  // namespace

// Cheap checks on the arguments come first, before any transaction: no lines, or a trimmed number
// longer than 15 characters.
QString belgeYaz(const SirketBilgisi& sirket, BelgeTuru tur, const BelgeBasligi& baslik,
                 const std::vector<Kalem>& kalemler, const QVariant& kosulKodu) {
    if (kalemler.empty())
        throw ErpHatasi(QStringLiteral("Belgede kalem yok; kaydedilemez"));
    const QString verilenNo = baslik.belgeNo.trimmed();
    if (verilenNo.size() > 15)
        throw ErpHatasi(QStringLiteral("Belge numarası 15 karakterden uzun olamaz: ") + verilenNo);
    sqlite3* h = sirket.tutamak();
    const TurBilgisi& t = turBilgisi(tur);
    // Worked out from the arguments alone, before the transaction; both the header totals and the
    // line prices come from it.
    const BelgeToplami toplam = toplamHesapla(baslik, kalemler);
    return erpIcinde([&]() -> QString {
        // Taken before the first read, so the number check and the writes see one state of the file.
        embedded::SqliteWriteTransaction islem(h);
        // The card checks run inside the transaction, so a card cannot vanish between the check
        // and the write.
        if (baslik.cariKodu.trimmed().isEmpty() || !cariVar(h, baslik.cariKodu))
            throw ErpHatasi(QStringLiteral("Cari kartı bulunamadı: ") + baslik.cariKodu);
        for (const Kalem& k : kalemler)
            if (k.stokKodu.trimmed().isEmpty() || !stokVar(h, k.stokKodu))
                throw ErpHatasi(QStringLiteral("Stok kartı bulunamadı: ") + k.stokKodu);

        Yazim y{sirket,   tur,    t,         baslik,
                kalemler, toplam, verilenNo, baslik.tarih.isValid() ? baslik.tarih : QDate::currentDate(),
                kosulKodu, {}};
        Teslimat teslimat;
        // The delivery checks run before a number is reserved, so a refused waybill throws before
        // its number is taken.
        if (tur == BelgeTuru::Irsaliye) {
            teslimat = irsaliyeDenetle(h, y);
            y.siparisTuru = teslimat.siparisTuru;
        }
        // An empty number takes the next one of series "A". A given number is refused if the kind
        // already uses it on this branch; otherwise its counter is moved past it.
        if (y.no.isEmpty())
            y.no = numaraAyir(h, sirket.subeKodu, tur, QStringLiteral("A"));
        else if (numaraKullanilmis(h, t, sirket.subeKodu, y.no))
            throw ErpHatasi(y.no + QStringLiteral(" belge numarası daha önce kullanılmış"));
        else
            numaraKullanildi(h, sirket.subeKodu, tur, y.no);

        // The documents rows are written first, and the order-line and stock updates last, all in
        // the same transaction.
        baslikYaz(h, y);
        kalemleriYaz(h, y);
        ekMetinleriYaz(h, y);
        teslimEt(h, teslimat);
        // Nothing is committed until this line. An error thrown earlier leaves before it is
        // reached.
        islem.commit();
        // The number given or reserved; GomuluBelge::kaydet puts it into the header.
        return y.no;
    });
}

}  // namespace erp::gomulu
