// Saving a document: header, lines and extra texts in one ERP transaction, or nothing.

#include "GomuluIc.h"
#include "embedded/procedures/SqliteStatement.h"

#include <QDateTime>

namespace erp::gomulu {

namespace {

bool numaraKullanilmis(sqlite3* h, const TurBilgisi& t, int subeKodu, const QString& no) {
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
    const SirketBilgisi& sirket;
    BelgeTuru tur;
    const TurBilgisi& t;
    const BelgeBasligi& b;
    const std::vector<Kalem>& kalemler;
    const BelgeToplami& toplam;
    QString no;
    QDate tarih;
    QVariant kosulKodu;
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
    Alanlar a{
        {QStringLiteral("SUBE_KODU"), y.sirket.subeKodu},
        {QStringLiteral("FTIRSIP"), y.t.ftirsip},
        {QStringLiteral("FATIRS_NO"), y.no},
        {QStringLiteral("CARI_KODU"), y.b.cariKodu},
        {QStringLiteral("TARIH"), tarihDegeri(y.tarih)},
        {QStringLiteral("TIPI"), 2},
        {QStringLiteral("BRUTTUTAR"), y.toplam.brut.toDouble()},
        {QStringLiteral("SAT_ISKT"), y.toplam.iskonto.toDouble()},
        {QStringLiteral("KDV"), y.toplam.kdv.toDouble()},
        {QStringLiteral("GENELTOPLAM"), y.toplam.genelToplam.toDouble()},
        {QStringLiteral("NAKLIYETUTAR"), y.toplam.nakliye.toDouble()},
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

void kalemleriYaz(sqlite3* h, const Yazim& y) {
    for (size_t i = 0; i < y.kalemler.size(); ++i) {
        const Kalem& k = y.kalemler[i];
        const KalemTutari& kt = y.toplam.kalemler[i];
        const int sira = int(i) + 1;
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
            {QStringLiteral("STHAR_BF"), kt.brutFiyat.toDouble()},
            {QStringLiteral("STHAR_NF"), kt.netFiyat.toDouble()},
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
            {QStringLiteral("STHAR_DOVFIAT"), k.tutarAlan},
            {QStringLiteral("STHAR_ODEGUN"), k.odemeGunu},
            {QStringLiteral("VADE_TARIHI"), tarihDegeri(k.vadeTarihi)},
            {QStringLiteral("DEPO_KODU"), k.depoKodu},
            {QStringLiteral("STHAR_ACIKLAMA"), y.b.cariKodu},
            {QStringLiteral("STHAR_CARIKOD"), y.b.cariKodu},
            {QStringLiteral("PLASIYER_KODU"), metinDegeri(y.b.plasiyerKodu)},
            {QStringLiteral("PROJE_KODU"), metinDegeri(k.projeKodu.isEmpty() ? y.b.projeKodu : k.projeKodu)},
            {QStringLiteral("EKALAN1"), metinDegeri(k.ekAciklama)},
        };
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
        }
        satirEkle(h, y.t.kalemTablo, a);
    }
}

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

QString belgeYaz(const SirketBilgisi& sirket, BelgeTuru tur, const BelgeBasligi& baslik,
                 const std::vector<Kalem>& kalemler, const QVariant& kosulKodu) {
    if (kalemler.empty())
        throw ErpHatasi(QStringLiteral("Belgede kalem yok; kaydedilemez"));
    const QString verilenNo = baslik.belgeNo.trimmed();
    if (verilenNo.size() > 15)
        throw ErpHatasi(QStringLiteral("Belge numarası 15 karakterden uzun olamaz: ") + verilenNo);
    sqlite3* h = sirket.tutamak();
    const TurBilgisi& t = turBilgisi(tur);
    const BelgeToplami toplam = toplamHesapla(baslik, kalemler);
    return erpIcinde([&]() -> QString {
        // Taken before the first read, so the number check and the writes see one state of the file.
        embedded::SqliteWriteTransaction islem(h);
        if (baslik.cariKodu.trimmed().isEmpty() || !cariVar(h, baslik.cariKodu))
            throw ErpHatasi(QStringLiteral("Cari kartı bulunamadı: ") + baslik.cariKodu);
        for (const Kalem& k : kalemler)
            if (k.stokKodu.trimmed().isEmpty() || !stokVar(h, k.stokKodu))
                throw ErpHatasi(QStringLiteral("Stok kartı bulunamadı: ") + k.stokKodu);

        Yazim y{sirket,   tur,    t,         baslik,
                kalemler, toplam, verilenNo, baslik.tarih.isValid() ? baslik.tarih : QDate::currentDate(),
                kosulKodu};
        if (y.no.isEmpty())
            y.no = numaraAyir(h, sirket.subeKodu, tur, QStringLiteral("A"));
        else if (numaraKullanilmis(h, t, sirket.subeKodu, y.no))
            throw ErpHatasi(y.no + QStringLiteral(" belge numarası daha önce kullanılmış"));
        else
            numaraKullanildi(h, sirket.subeKodu, tur, y.no);

        baslikYaz(h, y);
        kalemleriYaz(h, y);
        ekMetinleriYaz(h, y);
        islem.commit();
        return y.no;
    });
}

}  // namespace erp::gomulu
