/*
 * Holds the fixed lookup definitions, one per TRehberListType index, each giving a title, a source
 * with "where 1=1", a return field, columns, an ordering, a focus field and a width. It also
 * builds the lookup SELECT statements. The builder joins its fields into the select list, adds one
 * LIKE condition for each non-empty typed text, then appends restriction fragments with their
 * parameters and finally the ordering. The "where 1=1" in every source lets each appended
 * condition start with "and".
 */
#include "RehberSorgu.h"

#include "ui/core/TurkceKarakterDuzelt.h"

#include <array>
#include <stdexcept>

namespace ui {

namespace {

using B = Gosterim;

// Literals are read as UTF-8 so the Turkish titles keep their letters.
GridKolonu kutu(const char* alan, const char* baslik, int genislik, B gosterim = B::Metin) {
    return kolonTanimi(QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, gosterim);
}

// Money in the lists' Turkish format, whether the source sends a number or its text.
GridKolonu tutarKutusu(const char* alan, const char* baslik, int genislik) {
    // Example: 1234.5 is shown through the mask "#,##0.00".
    return kolonTanimi(QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, B::Tutar,
                       QStringLiteral("#,##0.00"));
}

RehberTanimi tanim(const char* baslik, const char* kaynak, const char* donus, QList<GridKolonu> kutular,
                   const char* siralama, const char* odak, int genislik) {
    return {QString::fromUtf8(baslik),
            QString::fromUtf8(kaynak),
            QString::fromUtf8(donus),
            std::move(kutular),
            QString::fromUtf8(siralama),
            QString::fromUtf8(odak),
            genislik};
}

// With sonEkleme the date column comes before the count, giving code, name, district, province,
// salesperson, last addition, count, amount.
QList<GridKolonu> acikSepetKutulari(int kodGenislik, int isimGenislik, int tutarGenislik, bool sonEkleme) {
    QList<GridKolonu> k{kutu("cari_kodu", "Cari Kod", kodGenislik),
                        kutu("cari_isim", "Cari İsim", isimGenislik), kutu("ilce", "ilçe", 100),
                        kutu("il", "İl", 100), kutu("PLASIYER_KODU", "Pls Kodu", 40)};
    if (sonEkleme)
        k.append(kutu("KAYITTARIH", "Son Ekleme", 80, B::Tarih));
    k.append(kutu("KALEMADET", "Adedi", 40));
    k.append(tutarKutusu("TUTAR", "Tutarı", tutarGenislik));
    return k;
}

QList<GridKolonu> stokKutulari() {
    return {kutu("stok_kodu", "Stok Kodu", 80), kutu("stok_adi", "Stok Adı", 200),
            kutu("grup_kodu", "Grup Kodu", 80), kutu("kod_1", "Kod 1", 80), kutu("kod_2", "Kod 2", 80)};
}

// The equivalents lookup uses the stock columns plus MUADIL_GRUP.
std::array<RehberTanimi, kRehberTurSayisi> tanimlar() {
    QList<GridKolonu> muadil = stokKutulari();
    muadil.append(kutu("MUADIL_GRUP", "Muadil Grup", 80));
    // The position of each entry is its enum value, so the order must follow TRehberListType; an
    // extra entry fails to compile, and a missing one would be left default-built.
    return {
        tanim("Cari Rehber", "VW_CARIBAKIYE where 1=1", "cari_kod",
              {kutu("cari_kod", "Cari Kodu", 120), kutu("cari_isim", "Cari İsim", 200),
               kutu("tel1", "Telefon", 80), kutu("il", "İl", 80), kutu("ilce", "İlçe", 80),
               tutarKutusu("BAKIYE_R", "Bakiye", 100), kutu("PLASIYER_KODU", "Pls Kodu", 40),
               kutu("Kosul_Kodu", "Koşul Kodu", 80)},
              "cari_kod", "cari_isim", 1000),
        tanim("Stok Rehber", "vw_liste where 1=1", "stok_kodu", stokKutulari(), "stok_kodu", "", 800),
        tanim("Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
              acikSepetKutulari(100, 400, 60, false), "cari_kodu", "", 1100),
        tanim("Tüm Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
              acikSepetKutulari(80, 300, 60, false), "cari_kodu", "", 950),
        tanim("Tüm Açık Sepet Rehberi", "vw_musteri_aciksepet where 1=1", "cari_kodu",
              acikSepetKutulari(80, 300, 70, true), "cari_kodu", "", 1100),
        tanim("Bekleyen Sipariş Rehberi", "VW_SIPARIS_TESLIM where 1=1", "sipno",
              {kutu("sipno", "Sipariş No", 120), kutu("cari_kod", "Cari Kodu", 100),
               kutu("cari_isim", "Cari İsim", 220), kutu("Tarih", "Tarih", 100, B::Tarih)},
              "TARIH DESC", "Tarih", 700),
        tanim("Müşteri Sipariş Rehberi", "VW_MUSTERI_SIPARIS where 1=1", "FATIRS_NO",
              {kutu("FATIRS_NO", "Sipariş No", 120), kutu("CARI_KOD", "Cari Kodu", 100),
               kutu("CARI_ISIM", "Cari İsim", 220), kutu("TARIH", "Tarih", 100, B::Tarih)},
              "TARIH DESC", "TARIH", 700),
        tanim("Muadil Rehberi", "vw_liste where 1=1", "MUADIL_GRUP", muadil, "MUADIL_GRUP", "stok_adi", 800),
        tanim("Tamamlayıcı Rehberi", "TB_TAMAMLAYICI_URUN WHERE 1=1", "TAMAMLAYICI_ID",
              {kutu("TAMAMLAYICI_ID", "Tamamlayıcı ID", 100), kutu("ACIKLAMA", "Tamamlayıcı Grubu", 300)},
              "TAMAMLAYICI_ID", "ACIKLAMA", 500),
        tanim("Cari Rehber", "VW_CARI where 1=1", "cari_kod",
              {kutu("cari_kod", "Cari Kodu", 80), kutu("cari_isim", "Cari İsim", 200),
               kutu("KOSUL_KODU", "Koşul Kodu", 80)},
              "cari_kod", "cari_isim", 580),
        tanim("Marka Rehberi", "VW_MARKA where 1=1", "MARKA", {kutu("MARKA", "MARKA", 300)}, "", "MARKA",
              700),
    };
}

}  // namespace

const RehberTanimi& rehberTanimi(TRehberListType tur) {
    // Built once, on the first call; C++ guarantees that initialisation of a function-local static
    // runs only once, even across threads.
    static const std::array<RehberTanimi, kRehberTurSayisi> hepsi = tanimlar();
    const int i = int(tur);
    // A value cast from outside the enum's range throws instead of reading past the array; for
    // example int(tur) equal to kRehberTurSayisi is refused.
    if (i < 0 || i >= kRehberTurSayisi)
        throw std::out_of_range("Bilinmeyen rehber türü");
    return hepsi[size_t(i)];
}

// The representative's restriction lines (PLSKISIT of his login row) are SQL fragments that the
// central database owns and hands over ready-made; they are spliced into the lookup statement as
// they come, which is safe only because they never pass through a user's hands. Nothing a user
// types may be joined to them: typed texts always travel as parameters (see olustur).
QList<RehberKisit> RehberKisit::satirlar(const QStringList& parcalar) {
    // Each fragment is kept with no parameters of its own.
    QList<RehberKisit> out;
    for (const QString& p : parcalar)
        out.append({p, {}});
    return out;
}

RehberKisit RehberKisit::ayniCari(const QString& ayniCari) {
    // Rows with an empty AYNICARI never match, even when the given value is empty.
    return {QStringLiteral("AND AYNICARI <> '' AND AYNICARI = :AYNICARI"),
            {db::Param{QStringLiteral("AYNICARI"), ayniCari}}};
}

RehberKisit RehberKisit::plasiyer(const QString& plasiyerKodu) {
    return {QStringLiteral("and plasiyer_kodu = :PLASIYER_KODU"),
            {db::Param{QStringLiteral("PLASIYER_KODU"), plasiyerKodu}}};
}

void RehberSorguOlusturucu::kisitEkle(const RehberKisit& kisit) {
    m_kisitlar.append(kisit);
}

// Texts are matched to fields by position: texts beyond the field count are ignored, and missing
// ones count as empty.
RehberSorgusu RehberSorguOlusturucu::olustur(const QStringList& metinler) const {
    RehberSorgusu s;
    s.sql =
        QStringLiteral("select ") + m_alanlar.join(QLatin1Char(',')) + QStringLiteral(" from ") + m_kaynak;
    for (int i = 0; i < m_alanlar.size(); ++i) {
        const QString metin = i < metinler.size() ? metinler[i] : QString();
        if (metin.isEmpty())
            continue;
        // Names count only the conditions actually added; with fields a, b, c and texts "", "x",
        // "y", b gets P0 and c gets P1.
        const QString ad = QStringLiteral("P") + QString::number(s.parametreler.size());
        // af_EngChange is applied to both the column and the parameter, so both sides of the
        // comparison are treated the same way.
        s.sql += QStringLiteral("\n and dbo.af_EngChange(") + m_alanlar[i] +
                 QStringLiteral(",'') LIKE dbo.af_EngChange(:") + ad + QStringLiteral(",'')");
        // The percent signs on both sides turn the text into a "contains" match.
        s.parametreler.append(
            db::Param{ad, QString(QStringLiteral("%") + TurkceKarakterDuzelt(metin) + QStringLiteral("%"))});
    }
    QStringList kisit;
    for (const RehberKisit& k : m_kisitlar) {
        // A blank fragment adds no SQL, but its parameters are still appended.
        if (!k.metin.trimmed().isEmpty())
            kisit.append(k.metin);
        s.parametreler.append(k.parametreler);
    }
    if (!kisit.isEmpty())
        s.sql += QLatin1Char('\n') + kisit.join(QLatin1Char('\n'));
    // An empty ordering, as in the brand lookup, leaves out ORDER BY entirely.
    if (!m_siralama.isEmpty())
        s.sql += QStringLiteral("\n ORDER BY ") + m_siralama;
    return s;
}

}  // namespace ui
