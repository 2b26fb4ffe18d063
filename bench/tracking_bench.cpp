// Order tracking lists on 200,000 company orders (a handful waiting, the rest transferred over two
// years, the day's transfers among them) and 1,000,000 ERP order lines of 2,000 customers (a few
// percent open): the approval list as its timer polls it ("EXEC ap_BekleyenSiparis :KILIT", the
// unlocked orders and all), a customer's open order balances of the last year ("EXEC
// ap_MSiparisBak") and the merge window's list by customer as the ERP connection gets it. Each
// against plain prepared statements that read the same rows through the same indexes, in turns,
// with the same values; prints the percentiles of both, their ratio and any difference in row
// counts (goal: p95 ≤ 20 ms and ≤ 3× the statements).
//
// Usage: bench_tracking [folder [rounds]]. Without a folder the data is made in a temporary folder
// and removed afterwards; with one, the files this program made there are reused when they were
// made today by the same schema, else made again (a folder holding other databases is refused).
// 300 rounds per list unless told otherwise.
#include "BenchOrtak.h"

#include "app/Installation.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/Schema.h"
#include "embedded/SqliteStatement.h"
#include "embedded/demo/BulkInsert.h"
#include "orders/BirlestirmeSorgulari.h"
#include "program/Baglantilar.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using embedded::demo::BulkInsert;
using embedded::demo::SqlValue;

constexpr int kSiparis = 200000;
constexpr int kErpSatiri = 1000000;
constexpr int kCari = 2000;
constexpr int kGun = 730;
constexpr int kSonBekleyen = 120;  // the newest orders of the day still wait for sales support

// Bumped when the data below changes, so that kept files are made again.
constexpr char kVeriSurumu[] = "1";

struct Cari {
    QByteArray kod, plasiyer;
    int sube = 0;
};

struct Urun {
    QByteArray kod;
    double fiyat = 0, kdv = 20;
};

// One company order as generated, kept until its ERP document is written.
struct Siparis {
    int cari = 0;
    int yas = 0;  // days before today
    int sube = 0;
    char durum = 'E';
    int kalem = 0;
    qint64 entegre = 0;  // the ERP order's number, for transferred orders
};

// A few customers order much, most little: the first codes carry most of the orders, and they are
// the customers whose lists are looked at most.
int cariSec(QRandomGenerator& r) {
    const double u = r.generateDouble();
    return std::min(kCari - 1, int(u * u * kCari));
}

QByteArray gunMetni(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
}

QByteArray anMetni(const QDate& d, int saniye) {
    return QDateTime(d, QTime(0, 0)).addSecs(saniye).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
}

QByteArray erpNumarasi(qint64 n) {
    return QStringLiteral("A%1").arg(n, 14, 10, QLatin1Char('0')).toUtf8();
}

std::vector<QByteArray> metinler(sqlite3* h, const char* sql, int sutun) {
    std::vector<QByteArray> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, sutun)));
    sqlite3_finalize(st);
    return out;
}

// The demo's customers get a branch each: most buy at the head office, some at the two branches.
std::vector<Cari> carileriOku(sqlite3* h) {
    const std::vector<QByteArray> kodlar =
        metinler(h, "SELECT CARI_KOD FROM TB_CARISABIT ORDER BY CARI_KOD", 0);
    const std::vector<QByteArray> plasiyerler =
        metinler(h, "SELECT IFNULL(PLASIYER_KODU, '') FROM TB_CARISABIT ORDER BY CARI_KOD", 0);
    if (int(kodlar.size()) < kCari)
        throw std::runtime_error("demo verisinde yeterli cari yok");
    std::vector<Cari> out;
    for (int i = 0; i < kCari; ++i)
        out.push_back({kodlar[size_t(i)], plasiyerler[size_t(i)], i % 10 < 7 ? 0 : i % 10 < 9 ? 1 : 2});
    return out;
}

std::vector<Urun> urunleriOku(sqlite3* h) {
    std::vector<Urun> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT s.STOK_KODU, s.SATIS_FIAT1, s.KDV_ORANI FROM TB_STOKSABIT s JOIN erp.TBLSTSABIT e "
                       "ON e.STOK_KODU = s.STOK_KODU WHERE s.SATIS_FIAT1 > 0 ORDER BY s.STOK_ID",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                       sqlite3_column_double(st, 1), sqlite3_column_double(st, 2)});
    sqlite3_finalize(st);
    if (out.empty())
        throw std::runtime_error("demo verisinde ürün yok");
    return out;
}

// States, ages and line counts of the orders. The ERP holds exactly kErpSatiri lines of the
// transferred ones, so their line counts are evened out to that sum.
std::vector<Siparis> siparisleriPlanla(QRandomGenerator& r, const std::vector<Cari>& cariler) {
    std::vector<Siparis> out(kSiparis);
    qint64 entegre = 0;
    std::vector<int> aktarilan;
    qint64 toplam = 0;
    for (int n = 0; n < kSiparis; ++n) {
        Siparis& s = out[size_t(n)];
        s.cari = cariSec(r);
        s.yas = kGun - 1 - int(qint64(n) * kGun / kSiparis);
        s.sube = r.bounded(20) == 0 ? int(r.bounded(3)) : cariler[size_t(s.cari)].sube;
        const int zar = int(r.bounded(1000));
        if (n >= kSiparis - kSonBekleyen)
            s.durum = zar < 850 ? 'H' : zar < 900 ? 'X' : 'E';
        else if (s.yas <= 14)
            s.durum = zar < 3 ? 'H' : zar < 5 ? 'X' : zar < 15 ? 'S' : 'E';
        else
            s.durum = zar < 10 ? 'S' : 'E';
        s.kalem = 1 + int(r.bounded(9));
        if (s.durum == 'E') {
            s.entegre = ++entegre;
            aktarilan.push_back(n);
            toplam += s.kalem;
        }
    }
    for (qint64 fark = kErpSatiri - toplam; fark != 0;) {
        Siparis& s = out[size_t(aktarilan[r.bounded(int(aktarilan.size()))])];
        if (fark > 0 && s.kalem < 12) {
            ++s.kalem;
            --fark;
        } else if (fark < 0 && s.kalem > 1) {
            --s.kalem;
            ++fark;
        }
    }
    return out;
}

void siparisleriYaz(sqlite3* h, QRandomGenerator& r, const std::vector<Cari>& cariler,
                    const std::vector<Urun>& urunler, const std::vector<Siparis>& siparisler, const QDate& bugun) {
    const QByteArray simdi = anMetni(bugun, 12 * 3600);
    BulkInsert ust(h, QStringLiteral("TB_SIPARIS"),
                   {QStringLiteral("SIPARIS_NO"), QStringLiteral("CARI_KODU"), QStringLiteral("KAYIT_CARIKODU"),
                    QStringLiteral("TARIH"), QStringLiteral("PLASIYERMI"), QStringLiteral("PLASIYER_KODU"),
                    QStringLiteral("KAYIT_ID"), QStringLiteral("GONDEREN_ID"), QStringLiteral("KOSUL_KODU"),
                    QStringLiteral("SIPARIS_NOT"), QStringLiteral("MUHASEBE_ONAY"), QStringLiteral("ONAYLANMIS"),
                    QStringLiteral("ONAYLAYAN"), QStringLiteral("ONAY_TARIH"), QStringLiteral("AKTARAN"),
                    QStringLiteral("ENTEGRE"), QStringLiteral("ENTEGRE_NO"), QStringLiteral("HATAACK"),
                    QStringLiteral("KILITLI"), QStringLiteral("KILIT_SIFRE"), QStringLiteral("KILIT_ACIKLAMA"),
                    QStringLiteral("KILIT_KULLANICI"), QStringLiteral("BRUT_TOPLAM"), QStringLiteral("ISKONTO"),
                    QStringLiteral("KDV"), QStringLiteral("GENEL_TOPLAM"), QStringLiteral("SUBE_KODU"),
                    QStringLiteral("DEPO_KODU"), QStringLiteral("SEVKTIPI"), QStringLiteral("SEVKFIRMA")},
                   simdi);
    BulkInsert satir(h, QStringLiteral("TB_SIPARISDETAY"),
                     {QStringLiteral("SIPARIS_NO"), QStringLiteral("SIRA"), QStringLiteral("CARI_KODU"),
                      QStringLiteral("STOK_KODU"), QStringLiteral("MIKTAR"), QStringLiteral("LISTE_FIAT"),
                      QStringLiteral("BRUTFIYAT"), QStringLiteral("NETFIYAT"), QStringLiteral("ISK1"),
                      QStringLiteral("KDV_ORANI"), QStringLiteral("DEPO_KODU")},
                     simdi);
    static const char* const notlar[] = {"", "", "", "Kargo ile gönderilsin", "Acil sipariş", "Öğleden önce teslim"};
    static const char* const firmalar[] = {"ARAS", "YURTICI", "MNG", "SERVIS", "GELAL"};
    for (int n = 0; n < kSiparis; ++n) {
        const Siparis& s = siparisler[size_t(n)];
        const Cari& c = cariler[size_t(s.cari)];
        const QDate gun = bugun.addDays(-s.yas);
        const int saniye = 8 * 3600 + int(r.bounded(10 * 3600));
        double brut = 0, net = 0, kdv = 0;
        for (int k = 0; k < s.kalem; ++k) {
            const Urun& u = urunler[size_t(r.bounded(int(urunler.size())))];
            const double miktar = double(1 + r.bounded(10));
            const double isk = double(r.bounded(4) * 5);
            const double netFiyat = std::round(u.fiyat * (100 - isk)) / 100.0;
            brut += u.fiyat * miktar;
            net += netFiyat * miktar;
            kdv += netFiyat * miktar * u.kdv / 100;
            satir.insert({n + 1, k + 1, c.kod, u.kod, miktar, u.fiyat, u.fiyat, netFiyat, isk, u.kdv, 1});
        }
        const bool aktarildi = s.durum == 'E';
        const bool bekliyor = s.durum == 'H' || s.durum == 'X';
        const bool kilitli = bekliyor ? r.bounded(100) < 15 : r.bounded(1000) < 3;
        const bool temsilci = r.bounded(10) < 4;
        // Transferred within two hours of arriving, on the same day.
        const int onay = std::min(saniye + 300 + int(r.bounded(7200)), 23 * 3600);
        ust.insert({n + 1,
                    c.kod,
                    c.kod,
                    anMetni(gun, saniye),
                    temsilci ? "E" : "H",
                    temsilci ? SqlValue(c.plasiyer) : SqlValue(),
                    temsilci ? c.plasiyer : c.kod,
                    temsilci ? c.plasiyer : c.kod,
                    "K1",
                    notlar[r.bounded(6)],
                    aktarildi ? "E" : "H",
                    QByteArray(1, s.durum),
                    aktarildi ? SqlValue("DESTEK") : SqlValue(),
                    aktarildi ? SqlValue(anMetni(gun, onay)) : SqlValue(),
                    aktarildi ? SqlValue("DESTEK") : SqlValue(),
                    aktarildi ? "E" : "H",
                    aktarildi ? SqlValue(erpNumarasi(s.entegre)) : SqlValue(),
                    s.durum == 'X' ? SqlValue("Netsis Uyari Mesajı: Cari kilitli") : SqlValue(),
                    kilitli ? "E" : "H",
                    kilitli ? "1234" : "",
                    kilitli ? SqlValue("Ödeme bekleniyor") : SqlValue(),
                    kilitli ? SqlValue("DESTEK") : SqlValue(),
                    std::round(brut * 100) / 100,
                    std::round((brut - net) * 100) / 100,
                    std::round(kdv * 100) / 100,
                    std::round((net + kdv) * 100) / 100,
                    s.sube,
                    1,
                    r.bounded(10) < 7 ? "BVAR" : "BYOK",
                    firmalar[r.bounded(5)]});
    }
}

// The ERP orders of the transferred company orders. Old lines are delivered and closed; the
// newer an order, the more of its lines are still open, some of them partly delivered. A few
// lines are set aside, belong to a finished order or one of a type the lists leave out, go to
// another delivery customer, or are delivered but not yet closed.
void erpSiparisleriniYaz(sqlite3* h, QRandomGenerator& r, const std::vector<Cari>& cariler,
                         const std::vector<Urun>& urunler, const std::vector<Siparis>& siparisler,
                         const QDate& bugun) {
    const QByteArray simdi = anMetni(bugun, 12 * 3600);
    BulkInsert ust(h, QStringLiteral("erp.TBLSIPAMAS"),
                   {QStringLiteral("SUBE_KODU"), QStringLiteral("FTIRSIP"), QStringLiteral("FATIRS_NO"),
                    QStringLiteral("CARI_KODU"), QStringLiteral("TARIH"), QStringLiteral("TIPI"),
                    QStringLiteral("ACIKLAMA"), QStringLiteral("FATKALEM_ADEDI"), QStringLiteral("PLA_KODU"),
                    QStringLiteral("UPDATE_KODU"), QStringLiteral("KAYITYAPANKUL"), QStringLiteral("KAYITTARIHI")},
                   simdi);
    BulkInsert satir(h, QStringLiteral("erp.TBLSIPATRA"),
                     {QStringLiteral("SUBE_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("FISNO"),
                      QStringLiteral("STHAR_FTIRSIP"), QStringLiteral("STRA_SIPKONT"), QStringLiteral("STHAR_TARIH"),
                      QStringLiteral("STHAR_TESTAR"), QStringLiteral("STHAR_GCKOD"), QStringLiteral("STHAR_HTUR"),
                      QStringLiteral("STHAR_GCMIK"), QStringLiteral("STHAR_NF"), QStringLiteral("STHAR_BF"),
                      QStringLiteral("STHAR_KDV"), QStringLiteral("FIRMA_DOVTUT"), QStringLiteral("DEPO_KODU"),
                      QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("STHAR_CARIKOD"),
                      QStringLiteral("PLASIYER_KODU"), QStringLiteral("C_YEDEK6")},
                     simdi);
    for (int n = 0; n < kSiparis; ++n) {
        const Siparis& s = siparisler[size_t(n)];
        if (s.durum != 'E')
            continue;
        const Cari& c = cariler[size_t(s.cari)];
        const QByteArray no = erpNumarasi(s.entegre);
        const QByteArray tarih = gunMetni(bugun.addDays(-s.yas));
        const int zar = int(r.bounded(1000));
        ust.insert({s.sube, "6", no, c.kod, tarih, zar < 3 ? 1 + 2 * int(r.bounded(2)) : 2, QByteArray::number(n + 1),
                    s.kalem, c.plasiyer, zar >= 3 && zar < 8 ? SqlValue("Y") : SqlValue(), "DESTEK",
                    anMetni(bugun.addDays(-s.yas), 14 * 3600)});
        const int acikBinde = s.yas <= 30 ? 450 : s.yas <= 180 ? 50 : 8;
        for (int k = 0; k < s.kalem; ++k) {
            const Urun& u = urunler[size_t(r.bounded(int(urunler.size())))];
            const double miktar = double(1 + r.bounded(10));
            const bool acik = int(r.bounded(1000)) < acikBinde;
            const bool kapanmamis = !acik && r.bounded(1000) < 3;
            const double teslim = acik ? (miktar >= 2 && r.bounded(10) < 3 ? std::floor(miktar / 2) : 0.0) : miktar;
            const bool ayrilmis = acik && r.bounded(100) < 2;
            const bool baskaTeslim = r.bounded(100) == 0;
            const Cari& teslimCari = baskaTeslim ? cariler[size_t(r.bounded(kCari))] : c;
            satir.insert({s.sube, u.kod, no, "6", k + 1, tarih, gunMetni(bugun.addDays(-s.yas + 3)), "C",
                          acik || kapanmamis ? "H" : "K", miktar, std::round(u.fiyat * 90) / 100, u.fiyat, u.kdv,
                          teslim, 1, c.kod, teslimCari.kod, c.plasiyer, ayrilmis ? SqlValue("P") : SqlValue()});
        }
    }
}

// What the kept files were made from: the schema scripts, this program's data and the day.
QByteArray imza(const QDate& bugun) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const embedded::FileKind tur : {embedded::FileKind::Company, embedded::FileKind::Erp})
        for (const QString& yol : embedded::schema::migrations(tur))
            h.addData(embedded::schema::readResource(yol).toUtf8());
    h.addData(QByteArray(kVeriSurumu));
    h.addData(bugun.toString(Qt::ISODate).toUtf8());
    return h.result().toHex();
}

bench::KatalogDosyalari veriHazirla(const QString& klasor, QTextStream& out) {
    const QDir dizin(klasor);
    const bench::KatalogDosyalari f{dizin.filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                    dizin.filePath(QString::fromLatin1(embedded::demo::kErpFileName))};
    const QDate bugun = QDate::currentDate();
    const QString imzaDosyasi = dizin.filePath(QStringLiteral("takip.imza"));
    {
        QFile i(imzaDosyasi);
        if (QFile::exists(f.company) && i.open(QIODevice::ReadOnly) && i.readAll() == imza(bugun))
            return f;
    }
    // Files this program did not make are someone's data: never replaced.
    if ((QFile::exists(f.company) || QFile::exists(f.erp)) && !QFile::exists(imzaDosyasi))
        throw std::runtime_error("klasördeki veritabanlarını bu ölçüm oluşturmamış, dokunulmadı");
    for (const QString& ad : {f.company, f.erp})
        for (const char* ek : {"", "-wal", "-shm"})
            QFile::remove(ad + QLatin1String(ek));
    QFile::remove(imzaDosyasi);

    out << "200.000 sipariş ve 1.000.000 ERP sipariş satırı oluşturuluyor..." << Qt::endl;
    QElapsedTimer sure;
    sure.start();
    embedded::demo::DemoOptions o;
    // A small catalogue, though not so small that the demo's random follow-up lists of this many
    // customers would pick a product twice for one customer.
    o.products = 20000;
    o.customers = kCari;
    o.referenceDate = bugun;
    embedded::demo::createDatabases(klasor, o);
    const qint64 demoMs = sure.elapsed();

    embedded::EmbeddedDatabase db({f.company, f.erp});
    db.open();
    sqlite3* h = db.sqliteHandle();
    QRandomGenerator r(20260115);
    const std::vector<Cari> cariler = carileriOku(h);
    const std::vector<Urun> urunler = urunleriOku(h);
    {
        embedded::demo::RawTransaction tx(h);
        // The demo's own few orders make way for the measured ones.
        for (const char* tablo : {"TB_SIPARISBAKIYEISLEM", "TB_SIPARIS_TEMP", "TB_SIPARISDETAY", "TB_SIPARIS",
                                  "erp.TBLSIPATRA", "erp.TBLSIPAMAS"})
            embedded::demo::exec(h, QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
        embedded::demo::DeferredIndexes indeksler(h, {QStringLiteral("TB_SIPARIS"), QStringLiteral("TB_SIPARISDETAY"),
                                                      QStringLiteral("erp.TBLSIPAMAS"),
                                                      QStringLiteral("erp.TBLSIPATRA")});
        const std::vector<Siparis> siparisler = siparisleriPlanla(r, cariler);
        siparisleriYaz(h, r, cariler, urunler, siparisler, bugun);
        erpSiparisleriniYaz(h, r, cariler, urunler, siparisler, bugun);
        indeksler.restore();
        tx.commit();
    }
    db.close();
    QFile i(imzaDosyasi);
    if (i.open(QIODevice::WriteOnly))
        i.write(imza(bugun));
    out << QStringLiteral("veri: demo %1 s, siparişler %2 s")
               .arg(demoMs / 1000.0, 0, 'f', 1)
               .arg((sure.elapsed() - demoMs) / 1000.0, 0, 'f', 1)
        << Qt::endl;
    return f;
}

// A plain prepared statement on a raw handle: bound, stepped, every value read as the program's
// result set reads it.
class DuzSorgu final {
public:
    DuzSorgu(sqlite3* h, const QString& sql) : m_st(h, sql) {}

    // Runs with the values bound from ?1 on; gives the number of rows.
    int calistir(const QList<QVariant>& degerler) {
        m_st.reset();
        for (int i = 0; i < degerler.size(); ++i)
            m_st.bind(i + 1, degerler[i]);
        m_satirlar.clear();
        const int sutunlar = m_st.columnCount();
        while (m_st.step()) {
            std::vector<QVariant> satir(static_cast<size_t>(sutunlar));
            for (int c = 0; c < sutunlar; ++c)
                satir[size_t(c)] = m_st.value(c);
            m_satirlar.push_back(std::move(satir));
        }
        return int(m_satirlar.size());
    }

private:
    embedded::SqliteStatement m_st;
    std::vector<std::vector<QVariant>> m_satirlar;
};

// The approval list's rows: the waiting orders and the day's transfers, each found by its own
// range of the state index.
QString duzOnayListesi(bool sadeceAcik) {
    return QStringLiteral(
               "SELECT CASE WHEN s.KILITLI = 'E' THEN COALESCE(NULLIF(TRIM(s.KILIT_ACIKLAMA), ''), 'Kilitli') ELSE '' "
               "END, s.SIPARIS_NO, COALESCE(NULLIF(TRIM(b.UNVAN), ''), CASE s.SUBE_KODU WHEN 0 THEN 'MERKEZ' ELSE "
               "'ŞUBE ' || s.SUBE_KODU END), s.TARIH, s.SEVKTIPI, s.SEVKFIRMA, s.KILITLI, s.KILIT_ACIKLAMA, "
               "s.CARI_KODU, COALESCE(c.CARI_ISIM, e.CARI_ISIM, ''), s.KOSUL_KODU, "
               "(SELECT COUNT(*) FROM TB_SIPARISDETAY d WHERE d.SIPARIS_NO = s.SIPARIS_NO), "
               "COALESCE(NULLIF(s.PLASIYER_KODU, ''), c.PLASIYER_KODU, e.PLASIYER_KODU), s.MUHASEBE_ONAY, "
               "COALESCE(c.ILCE, e.CARI_ILCE), COALESCE(c.IL, e.CARI_IL), s.GENEL_TOPLAM, s.SIPARIS_NOT, "
               "s.ONAYLANMIS, TRIM(COALESCE(c.TEL1, e.CARI_TEL, '') || CASE WHEN IFNULL(c.TEL2, '') <> '' THEN ' / ' "
               "|| c.TEL2 ELSE '' END), s.SUBE_KODU "
               "FROM (SELECT SIPARIS_NO FROM TB_SIPARIS WHERE ONAYLANMIS IN ('H', 'X') UNION ALL "
               "SELECT SIPARIS_NO FROM TB_SIPARIS WHERE ONAYLANMIS = 'E' AND ONAY_TARIH >= ?1 AND ONAY_TARIH < ?2) k "
               "JOIN TB_SIPARIS s ON s.SIPARIS_NO = k.SIPARIS_NO "
               "LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = s.CARI_KODU "
               "LEFT JOIN erp.TBLCASABIT e ON e.CARI_KOD = s.CARI_KODU "
               "LEFT JOIN erp.TBLNETSISSUBE b ON b.SUBE_KODU = s.SUBE_KODU ") +
           (sadeceAcik ? QStringLiteral("WHERE s.KILITLI = 'H' ") : QString()) +
           QStringLiteral("ORDER BY s.SIPARIS_NO");
}

// The open-line condition of the ERP's order lines, on line t and header m.
const char* const kAcik =
    "t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C' AND IFNULL(t.C_YEDEK6, '') <> 'P' "
    "AND (((t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 <> -1) "
    "OR ((t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 = -1)) "
    "AND IFNULL(m.UPDATE_KODU, '') <> 'Y' AND m.TIPI <> 1 AND m.TIPI <> 3 ";

// A customer's open lines of a period, by the open lines' customer index, with the catalogue's
// product, state and balance.
QString duzMusteriBakiyesi() {
    return QStringLiteral(
               "SELECT t.FISNO, t.STRA_SIPKONT, t.STHAR_TARIH, t.STOK_KODU, COALESCE(p.STOK_ADI, e.STOK_ADI, ''), "
               "COALESCE(p.URETICI_KODU, e.URETICI_KODU), COALESCE(p.MARKA, e.GRUP_KODU), "
               "CASE WHEN p.MUADILID IS NULL OR p.MUADILID = 0 THEN 0 "
               "WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT x JOIN TB_STOKBAKIYE xb ON xb.STOK_ID = x.STOK_ID "
               "WHERE x.MUADILID = p.MUADILID AND x.STOK_ID <> p.STOK_ID AND xb.STOK_BAKIYE > 0) THEN 1 "
               "WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT x WHERE x.MUADILID = p.MUADILID AND x.STOK_ID <> p.STOK_ID) "
               "THEN 2 ELSE 0 END, "
               "IFNULL(b.STOK_DURUM, '5YOK'), IFNULL(b.STOK_BAKIYE, 0), t.STHAR_GCMIK, t.FIRMA_DOVTUT, "
               "t.STHAR_GCMIK - t.FIRMA_DOVTUT, t.STHAR_NF, ROUND((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2), "
               "t.DEPO_KODU, t.SUBE_KODU "
               "FROM erp.TBLSIPATRA t INDEXED BY IX_SIPATRA_ACIK_CARI "
               "JOIN erp.TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP "
               "AND m.CARI_KODU = t.STHAR_ACIKLAMA AND m.SUBE_KODU = t.SUBE_KODU "
               "LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = t.STOK_KODU "
               "LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = p.STOK_ID "
               "LEFT JOIN erp.TBLSTSABIT e ON e.STOK_KODU = t.STOK_KODU "
               "WHERE t.STHAR_ACIKLAMA = ?1 AND t.STHAR_TARIH >= ?2 AND t.STHAR_TARIH < ?3 "
               "AND t.STHAR_FTIRSIP = '6' AND ") +
           QLatin1String(kAcik) + QStringLiteral("ORDER BY t.STHAR_TARIH DESC, t.FISNO DESC, t.STRA_SIPKONT");
}

// The merge list's rows on the ERP file alone: a delivery customer's open lines on a branch by
// the open lines' delivery index, with the ERP card and its balance over every warehouse.
QString duzBirlestirmeListesi() {
    const QString bakiye = QStringLiteral(
        "COALESCE((SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p WHERE p.STOK_KODU = t.STOK_KODU), "
        "0.0)");
    return QStringLiteral("SELECT t.*, t.STHAR_SATISK * 100000, m.TIPI, m.KOD2, m.ACIKLAMA, s.STOK_ADI, t.FIRMA_DOVTUT, "
                          "CASE WHEN t.STHAR_GCMIK - t.FIRMA_DOVTUT > ") +
           bakiye + QStringLiteral(" THEN ") + bakiye +
           QStringLiteral(" ELSE t.STHAR_GCMIK - t.FIRMA_DOVTUT END, m.FATIRS_NO, m.CARI_KODU, "
                          "t.STHAR_GCMIK - t.FIRMA_DOVTUT, (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, ") +
           bakiye +
           QStringLiteral(" FROM TBLSIPATRA t INDEXED BY IX_SIPATRA_ACIK_TESLIM "
                          "JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP "
                          "AND m.CARI_KODU = t.STHAR_ACIKLAMA "
                          "JOIN TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU "
                          "WHERE t.STHAR_CARIKOD = ?2 AND t.SUBE_KODU = ?1 AND m.CARI_KODU = ?2 AND ") +
           QLatin1String(kAcik) + QStringLiteral("ORDER BY t.STHAR_TARIH DESC, t.INCKEYNO DESC");
}

// One list measured against its statements.
struct Olcum {
    explicit Olcum(QString a) : ad(std::move(a)) {}
    QString ad;
    bench::Stats yol, taban;
    qint64 satir = 0;
    int fark = 0;

    void yaz(QTextStream& out) {
        out << ad << Qt::endl;
        out << "  program:       " << yol.line() << Qt::endl;
        out << "  düz komutlar:  " << taban.line() << Qt::endl;
        out << QStringLiteral("  oran: toplam %1×, p50 %2×, p95 %3×; ortalama %4 satır, satır sayısı farkı: %5")
                   .arg(yol.total() / taban.total(), 0, 'f', 2)
                   .arg(yol.at(0.5) / taban.at(0.5), 0, 'f', 2)
                   .arg(yol.at(0.95) / taban.at(0.95), 0, 'f', 2)
                   .arg(double(satir) / double(std::max<size_t>(1, yol.ms.size())), 0, 'f', 1)
                   .arg(fark)
            << Qt::endl;
    }
};

// Runs the program's call and the statements in turns, the first of the two alternating.
template <typename Program, typename Duz>
void olc(Olcum& o, int tur, bool isinma, Program program, Duz duz) {
    int a = 0, b = 0;
    QElapsedTimer t;
    for (int adim = 0; adim < 2; ++adim) {
        if ((adim == 0) == (tur % 2 == 0)) {
            t.start();
            a = program();
            if (!isinma)
                o.yol.add(double(t.nsecsElapsed()) / 1e6);
        } else {
            t.start();
            b = duz();
            if (!isinma)
                o.taban.add(double(t.nsecsElapsed()) / 1e6);
        }
    }
    if (isinma)
        return;
    o.satir += a;
    if (a != b)
        ++o.fark;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir gecici;
    const QString klasor = argc > 1 && argv[1][0] ? QString::fromLocal8Bit(argv[1]) : gecici.path();
    const int turlar = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    try {
        QDir().mkpath(klasor);
        const bench::KatalogDosyalari f = veriHazirla(klasor, out);

        embedded::EmbeddedDatabase sirket({f.company, f.erp});
        sirket.open();
        // The ERP connection as the session opens it for the merge window.
        app::KurulumKimligi kimlik;
        kimlik.netsisDosyasi = f.erp;
        const std::unique_ptr<db::Database> netsis =
            program::kurulumBaglantilari(kimlik).netsis(db::ConnectionSettings{});
        netsis->open();
        auto* netsisGomulu = dynamic_cast<embedded::EmbeddedDatabase*>(netsis.get());
        if (!netsisGomulu)
            throw std::runtime_error("Netsis bağlantısı gömülü değil");

        const db::ResultSet sayim = sirket.native().query(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM TB_SIPARIS), (SELECT COUNT(*) FROM TB_SIPARISDETAY), "
            "(SELECT COUNT(*) FROM TB_SIPARIS WHERE ONAYLANMIS IN ('H', 'X')), "
            "(SELECT COUNT(*) FROM erp.TBLSIPATRA), (SELECT COUNT(*) FROM erp.TBLSIPATRA WHERE STHAR_HTUR = 'H'), "
            "(SELECT COUNT(*) FROM erp.TBLCASABIT)"));
        out << QStringLiteral("veri: %1 sipariş (%2 satır, %3 bekleyen), %4 ERP sipariş satırı (%5 açık), %6 cari")
                   .arg(sayim.at(0, 0).toInt())
                   .arg(sayim.at(0, 1).toInt())
                   .arg(sayim.at(0, 2).toInt())
                   .arg(sayim.at(0, 3).toInt())
                   .arg(sayim.at(0, 4).toInt())
                   .arg(sayim.at(0, 5).toInt())
            << Qt::endl;

        sqlite3* hs = sirket.sqliteHandle();
        sqlite3* hn = netsisGomulu->sqliteHandle();
        DuzSorgu onayAcik(hs, duzOnayListesi(true)), onayHepsi(hs, duzOnayListesi(false));
        DuzSorgu bakiye(hs, duzMusteriBakiyesi());
        DuzSorgu birlestirme(hn, duzBirlestirmeListesi());

        const std::vector<Cari> cariler = carileriOku(hs);
        const QDate bugun = QDate::currentDate();
        const QString iso = QStringLiteral("yyyy-MM-dd");
        const QString gunIso = QStringLiteral("yyyy-MM-dd 00:00:00");

        Olcum onayH{QStringLiteral("ap_BekleyenSiparis KILIT='H' (onay listesi, kilitsizler):")};
        Olcum onayNull{QStringLiteral("ap_BekleyenSiparis KILIT=NULL (onay listesi, hepsi):")};
        Olcum msiparis{QStringLiteral("ap_MSiparisBak (müşterinin son bir yıllık açık siparişleri):")};
        Olcum liste{QStringLiteral("birleştirme listesi C (şubede müşterinin açık satırları, Netsis bağlantısı):")};

        QRandomGenerator r(7);
        const int isinma = 5;
        for (int tur = 0; tur < turlar + isinma; ++tur) {
            const bool ilk = tur < isinma;
            const QVariant bugunMetni = bugun.toString(iso), yarinMetni = bugun.addDays(1).toString(iso);
            olc(onayH, tur, ilk,
                [&] {
                    return sirket.query(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"),
                                        {{QStringLiteral("KILIT"), QStringLiteral("H")}})
                        .rowCount();
                },
                [&] { return onayAcik.calistir({bugunMetni, yarinMetni}); });
            olc(onayNull, tur, ilk,
                [&] {
                    return sirket.query(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"),
                                        {{QStringLiteral("KILIT"), QVariant()}})
                        .rowCount();
                },
                [&] { return onayHepsi.calistir({bugunMetni, yarinMetni}); });

            const Cari& c = cariler[size_t(cariSec(r))];
            const QString kod = QString::fromUtf8(c.kod);
            const QDate ilkGun = bugun.addYears(-1);
            olc(msiparis, tur, ilk,
                [&] {
                    return sirket.query(QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"),
                                        {{QStringLiteral("CARKODS"), kod},
                                         {QStringLiteral("ILKTARIH"), ilkGun},
                                         {QStringLiteral("SONTARIH"), bugun}})
                        .rowCount();
                },
                [&] {
                    return bakiye.calistir({kod, ilkGun.toString(gunIso), bugun.addDays(1).toString(gunIso)});
                });
            olc(liste, tur, ilk,
                [&] {
                    return netsis
                        ->query(orders::birlestirme::cariListesi(), {{QStringLiteral("SUBE_KODU"), c.sube},
                                                                     {QStringLiteral("CKOD1"), kod},
                                                                     {QStringLiteral("CKOD2"), kod}})
                        .rowCount();
                },
                [&] { return birlestirme.calistir({c.sube, kod}); });
        }
        for (Olcum* o : {&onayH, &onayNull, &msiparis, &liste})
            o->yaz(out);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "hata: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
