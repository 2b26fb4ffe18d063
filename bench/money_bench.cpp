// One amount everywhere, 1,000 random baskets end to end: each basket is filled, its totals read
// ("Alt Toplamlar" through ap_Sepet), sent (ap_SiparisKaydetDepo), its totals read again by the
// order detail's statement, transferred into the ERP and printed (into a service that draws
// nothing) by the program's own code; the amounts of the five places are compared to the kuruş.
// Against it, on a copy of the same files, the same writes by plain statements: the lines priced,
// the order header and lines written and the basket emptied, then the ERP rows written and the
// order marked. Prints the per-basket percentiles of both, their ratio (goal: ≤ 3× the statements)
// and the number of baskets whose amounts disagreed (goal: 0).
//
// Usage: bench_tutar [folder [products]]. Without a folder everything happens in a temporary
// folder; the demo catalogue has 20,000 products unless told otherwise.
#include "BenchOrtak.h"
#include "DuzAktarim.h"

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Param.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/procedures/BasketLines.h"
#include "erp/GomuluKernel.h"
#include "orders/NetsisAktarim.h"
#include "orders/SiparisDetayi.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

namespace {

// The number of random baskets, each run once through the program's path and once through the
// plain statements.
constexpr int kSepetler = 1000;

struct Urun {
    QString kod;
};

// The same random baskets for both copies: product, quantity, extra discount, special price.
struct Satir {
    int urun;
    int miktar;
    double cepIsk;
    double ozelFiyat;
};
// The fixed seed gives the same baskets on every run and for both copies. Each basket has 1 to 8
// draws with quantity 1 to 40, a discount from nine rates (four of them zero), and in one draw of
// ten a special price from 0.01 to 9999.99.
std::vector<std::vector<Satir>> sepetler(int urunSayisi) {
    std::mt19937 r(20261213);
    // Both bounds of the distribution are inclusive.
    const auto sayi = [&r](int en, int ek) { return std::uniform_int_distribution<int>(en, ek)(r); };
    const double oranlar[] = {0, 0, 0, 0, 2.5, 5, 10, 12.5, 33.33};
    std::vector<std::vector<Satir>> out(kSepetler);
    // The elements of a braced list are evaluated left to right, so the draws for a line always
    // happen in the same order.
    for (auto& s : out)
        for (int i = sayi(1, 8); i > 0; --i)
            s.push_back({sayi(0, urunSayisi - 1), sayi(1, 40), oranlar[sayi(0, 8)],
                         sayi(0, 9) == 0 ? sayi(1, 999999) / 100.0 : 0.0});
    return out;
}

// Replaces the customer's whole basket in one transaction. A product drawn twice in the same
// basket is written only once, with its first draw's values.
void sepetiYaz(db::Database& n, const QString& cari, const QStringList& urunler, const std::vector<Satir>& satirlar) {
    db::TransactionGuard tx(n);
    n.execute(QStringLiteral("DELETE FROM TB_SEPET WHERE CARI_KODU = :C"), {{QStringLiteral("C"), cari}});
    QStringList alinan;
    for (const Satir& s : satirlar) {
        if (alinan.contains(urunler[s.urun]))
            continue;
        alinan << urunler[s.urun];
        n.execute(QStringLiteral("INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
                                 "TERMINAL_NO, CEP_ISK, OZELFIYAT) VALUES (:C, :K, :M, 'H', '', 1, :I, :O)"),
                  {{QStringLiteral("C"), cari},
                   {QStringLiteral("K"), urunler[s.urun]},
                   {QStringLiteral("M"), s.miktar},
                   {QStringLiteral("I"), s.cepIsk},
                   {QStringLiteral("O"), s.ozelFiyat}});
    }
    tx.commit();
}

// Rounds every amount to two decimals, so the five places are compared to the kuruş.
db::Tutar kurus(const QVariant& v) { return db::Tutar::degerden(v).yuvarla(2); }

// The program's path: what the basket page, the sending, the detail and the approval list do.
class ProgramYolu final {
public:
    // Holds references only, so the database, transfer and prompter must outlive this object.
    ProgramYolu(embedded::EmbeddedDatabase& db, orders::NetsisAktarim& aktarim, bench::SessizPrompter& p,
                const QString& cari)
        : m_db(db), m_aktarim(aktarim), m_prompter(p), m_cari(cari) {}

    // True when the five places agree.
    bool calistir(std::vector<erp::BasilacakBelge>& basilanlar) {
        // The first place: the basket's totals from ap_Sepet's outputs. The grand total is gross −
        // total discount + VAT, each rounded first, e.g. 100.00 − 10.00 + 18.00 = 108.00.
        db::ProcedureCall sepet(QStringLiteral("ap_Sepet"));
        sepet.in(QStringLiteral("CARIKOD"), db::ParamType::String, m_cari)
            .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QStringLiteral("H"))
            .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QString())
            .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
            .in(QStringLiteral("TUMU"), db::ParamType::Boolean, true);
        // These four parameters are output only here, while the basket bench passes them as
        // in-out.
        for (const char* c : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
            sepet.out(QLatin1String(c), db::ParamType::Float);
        m_db.callProcedure(sepet);
        const db::Tutar genel = kurus(sepet.output(QStringLiteral("BRUTTUTAR"))) -
                                kurus(sepet.output(QStringLiteral("TOPLAMISK"))) +
                                kurus(sepet.output(QStringLiteral("KDV")));

        // Sends the current basket as an order with fixed shipping, branch and warehouse values
        // and the customer as sender.
        db::ProcedureCall kaydet(QStringLiteral("ap_SiparisKaydetDepo"));
        kaydet.in(QStringLiteral("CARIKOD"), db::ParamType::String, m_cari)
            .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QStringLiteral("H"))
            .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QString())
            .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
            .in(QStringLiteral("TUMU"), db::ParamType::Boolean, true)
            .in(QStringLiteral("SIPARISNOT"), db::ParamType::String, QString())
            .in(QStringLiteral("SEVKTIPI"), db::ParamType::String, QStringLiteral("BVAR"))
            .in(QStringLiteral("SEVKFIRMA"), db::ParamType::String, QStringLiteral("ARAS"))
            .in(QStringLiteral("NAKLIYE"), db::ParamType::Boolean, false)
            .in(QStringLiteral("SUBEKODU"), db::ParamType::String, QStringLiteral("0"))
            .in(QStringLiteral("DEPOKODU"), db::ParamType::Integer, 1)
            .inOut(QStringLiteral("MESAJ"), db::ParamType::String, QString())
            .in(QStringLiteral("GONDERENID"), db::ParamType::String, m_cari);
        m_db.callByName(kaydet);
        // The new order is taken to be the one with the highest SIPARIS_NO.
        const int no = m_db.native().query(QStringLiteral("SELECT MAX(SIPARIS_NO) FROM TB_SIPARIS")).at(0, 0).toInt();
        // The second place: the stored order header's GENEL_TOPLAM.
        const db::Tutar kayit = kurus(m_db.native()
                                          .query(QStringLiteral("SELECT GENEL_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                                                 {{QStringLiteral("N"), no}})
                                          .at(0, 0));

        // The third place: the order detail loads the order, recomputes its sub-totals, and then
        // its header's genel_toplam is read.
        orders::SiparisDetayi detay(m_db, m_prompter);
        detay.SiparisYukle(no);
        detay.actAltHesap();
        const db::Tutar detayda = kurus(detay.baslik().value(QStringLiteral("genel_toplam")));

        // basilanlar is the print service's own list, so clearing it leaves only this order's
        // printout to compare.
        basilanlar.clear();
        // Exactly one order must be transferred; otherwise the exception ends the whole run
        // through main's catch.
        if (m_aktarim.topluAktar({{no, QStringLiteral("H")}}) != 1)
            throw std::runtime_error("sipariş aktarılamadı");
        // The fourth place: the ERP header's GENELTOPLAM, found through the order's ENTEGRE_NO.
        const db::Tutar erpde = kurus(m_db.native()
                                          .query(QStringLiteral("SELECT m.GENELTOPLAM FROM erp.TBLSIPAMAS m JOIN "
                                                                "TB_SIPARIS s ON s.ENTEGRE_NO = m.FATIRS_NO "
                                                                "WHERE s.SIPARIS_NO = :N"),
                                                 {{QStringLiteral("N"), no}})
                                          .at(0, 0));
        // The fifth place: the last document printed. When nothing was printed, a
        // default-constructed Tutar is compared instead.
        const db::Tutar basilan = basilanlar.empty() ? db::Tutar() : basilanlar.back().genelToplam.yuvarla(2);
        // All four places are compared with the basket's total; any single difference makes this
        // basket count as differing.
        return kayit == genel && detayda == genel && erpde == genel && basilan == genel;
    }

private:
    embedded::EmbeddedDatabase& m_db;
    orders::NetsisAktarim& m_aktarim;
    bench::SessizPrompter& m_prompter;
    QString m_cari;
};

// A print service that keeps a copy of each document instead of drawing it, so the printed total
// can be read back.
struct KayitliBaski final : erp::BaskiServisi {
    std::vector<erp::BasilacakBelge> belgeler;
    void bas(const erp::BasilacakBelge& b) override { belgeler.push_back(b); }
};

// The same writes by plain statements: the lines priced as the basket prices them, the order
// header and lines written, the basket emptied; then the ERP rows and the mark.
class DuzYol final {
public:
    // All statements are prepared once here and reused for every basket, each reset after use. The
    // line select reads only ticked lines, in the order they were inserted.
    DuzYol(sqlite3* h, const QString& cari)
        : m_h(h), m_cari(cari), m_fiyat(h, cari), m_erp(h),
          m_satirlar(h, QStringLiteral("SELECT s.STOK_KODU, s.MIKTAR, s.CEP_ISK, s.OZELFIYAT, p.SATIS_FIAT1, p.KDV_ORANI, "
                                       "p.MARKA, p.KAMPANYA, p.KMP_ORAN FROM TB_SEPET s JOIN TB_STOKSABIT p ON "
                                       "p.STOK_KODU = s.STOK_KODU WHERE s.CARI_KODU = ?1 AND s.SP_ONAY = 1 "
                                       "ORDER BY s.INCKEYNO")),
          m_baslik(h, QStringLiteral("INSERT INTO TB_SIPARIS (CARI_KODU, KAYIT_CARIKODU, SEVKTIPI, SEVKFIRMA, "
                                     "BRUT_TOPLAM, ISKONTO, KDV, GENEL_TOPLAM, SUBE_KODU, DEPO_KODU) VALUES "
                                     "(?1, ?1, 'BVAR', 'ARAS', ?2, ?3, ?4, ?5, 0, 1)")),
          m_kalem(h, QStringLiteral("INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR, "
                                    "LISTE_FIAT, BRUTFIYAT, NETFIYAT, CEP_ISK, OZELFIYAT, KDV_ORANI, DEPO_KODU) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, ?7, ?8, ?9, ?10, 1)")),
          m_bosalt(h, QStringLiteral("DELETE FROM TB_SEPET WHERE CARI_KODU = ?1 AND SP_ONAY = 1")) {}

    // Pricing, the order header, its lines and the emptying of the basket happen in one write
    // transaction; the ERP rows are written only after it commits.
    void calistir() {
        qint64 no = 0;
        {
            embedded::SqliteWriteTransaction tx(m_h);
            struct Yazilacak {
                QString kod;
                double miktar, cepIsk, ozel, kdvOrani;
                embedded::LinePrice fiyat;
            };
            std::vector<Yazilacak> kalemler;
            embedded::BasketTotals toplam;
            m_satirlar.bind(1, m_cari);
            // Each line is priced by the customer's pricing and then by priceLine with its
            // quantity, extra discount and special price, and added to the basket totals. The
            // values are kept so the lines can be written after the header, once the order number
            // is known.
            while (m_satirlar.step()) {
                embedded::ProductPriceInput girdi;
                girdi.stokKodu = m_satirlar.text(0);
                girdi.listeFiat = m_satirlar.number(4);
                girdi.kdvOrani = m_satirlar.number(5);
                girdi.marka = m_satirlar.text(6);
                girdi.kampanya = int(m_satirlar.integer(7));
                girdi.kmpOran = m_satirlar.number(8);
                const embedded::LinePrice f =
                    embedded::priceLine(m_fiyat.price(girdi), girdi.listeFiat, girdi.kdvOrani, m_satirlar.number(1),
                                        m_satirlar.number(2), m_satirlar.number(3));
                toplam.add(f);
                kalemler.push_back({girdi.stokKodu, m_satirlar.number(1), m_satirlar.number(2), m_satirlar.number(3),
                                    girdi.kdvOrani, f});
            }
            // The reset lets the same select run again for the next basket.
            m_satirlar.reset();
            m_baslik.bind(1, m_cari);
            m_baslik.bind(2, toplam.brut.ondalik());
            m_baslik.bind(3, toplam.toplamIsk.ondalik());
            m_baslik.bind(4, toplam.kdv.ondalik());
            // The grand total is built as in the program's path: gross − total discount + VAT.
            m_baslik.bind(5, (toplam.brut - toplam.toplamIsk + toplam.kdv).ondalik());
            m_baslik.step();
            m_baslik.reset();
            // The header's rowid becomes the order number used for its lines and for the ERP rows.
            no = sqlite3_last_insert_rowid(m_h);
            int sira = 0;
            for (const Yazilacak& k : kalemler) {
                // Parameter ?6 appears twice in the insert, so the list price fills both
                // LISTE_FIAT and BRUTFIYAT.
                m_kalem.bindInt(1, no);
                m_kalem.bindInt(2, ++sira);
                m_kalem.bind(3, m_cari);
                m_kalem.bind(4, k.kod);
                m_kalem.bind(5, k.miktar);
                m_kalem.bind(6, k.fiyat.liste.ondalik());
                m_kalem.bind(7, k.fiyat.net.ondalik());
                m_kalem.bind(8, k.cepIsk);
                m_kalem.bind(9, k.ozel);
                m_kalem.bind(10, k.kdvOrani);
                m_kalem.step();
                m_kalem.reset();
            }
            // Deletes only ticked lines, the same filter the pricing select used, so unticked
            // lines stay in the basket.
            m_bosalt.bind(1, m_cari);
            m_bosalt.step();
            m_bosalt.reset();
            tx.commit();
        }
        m_erp.yaz(int(no));
    }

private:
    sqlite3* m_h;
    QString m_cari;
    embedded::CustomerPricing m_fiyat;
    bench::DuzYazici m_erp;
    // Members are initialised in declaration order, so the handle, customer, pricing and ERP
    // writer all exist before these statements are prepared.
    embedded::SqliteStatement m_satirlar, m_baslik, m_kalem, m_bosalt;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    QTextStream out(stdout);
    // The temporary folder is made in every case but used only when no folder is given.
    QTemporaryDir gecici;
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : gecici.path();
    try {
        // Two copies of the same catalogue, one for each path; the product count defaults to
        // 20,000.
        bench::IkiKopya kopya(klasor, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20000);
        embedded::EmbeddedDatabase& program = *kopya.program;
        embedded::EmbeddedDatabase& duz = *kopya.duz;

        // A customer both sides know, and products both sides know with a list price.
        const QString cari = program.native()
                                 .query(QStringLiteral("SELECT c.CARI_KOD FROM TB_CARISABIT c JOIN erp.TBLCASABIT e "
                                                       "ON e.CARI_KOD = c.CARI_KOD ORDER BY c.CARI_KOD LIMIT 1"))
                                 .at(0, 0)
                                 .toString();
        // Up to 500 products that both databases know and that have a sales price above zero,
        // taken in STOK_ID order.
        const db::ResultSet rs = program.native().query(
            QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN erp.TBLSTSABIT e ON e.STOK_KODU = s.STOK_KODU "
                           "WHERE s.SATIS_FIAT1 > 0 ORDER BY s.STOK_ID LIMIT 500"));
        QStringList urunler;
        for (int r = 0; r < rs.rowCount(); ++r)
            urunler << rs.at(r, 0).toString();
        const auto liste = sepetler(int(urunler.size()));

        // The settings and the user that the order transfer reads, filled from the program's
        // database by aktarimAyarlari.
        app::TProperties ayarlar{app::Installation(klasor), app::KurulumKimligi{}};
        app::TProgramUser kullanici;
        bench::aktarimAyarlari(program.native(), ayarlar, kullanici);
        bench::SessizPrompter prompter;
        KayitliBaski baski;
        const QString erpDosyasi = kopya.programErp;
        // The ERP kernel factory captures the file path by value, so it stays valid for as long as
        // the transfer keeps the lambda.
        orders::NetsisAktarim aktarim({program, prompter, ayarlar, kullanici,
                                       [erpDosyasi] { return erp::gomuluKernelOlustur(erpDosyasi); }, baski});
        ProgramYolu yol(program, aktarim, prompter, cari);
        DuzYol taban(duz.sqliteHandle(), cari);

        bench::Stats programda, duzde;
        int farkli = 0;
        // Each basket is written to both copies outside the timing, then the program's path and
        // the plain statements are timed in turn on the same data.
        for (int i = 0; i < kSepetler; ++i) {
            sepetiYaz(program.native(), cari, urunler, liste[size_t(i)]);
            sepetiYaz(duz.native(), cari, urunler, liste[size_t(i)]);
            QElapsedTimer t;
            t.start();
            if (!yol.calistir(baski.belgeler))
                ++farkli;
            programda.add(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            taban.calistir();
            duzde.add(double(t.nsecsElapsed()) / 1e6);
        }
        out << "sepet → sipariş → detay → ERP → baskı: " << programda.line() << Qt::endl;
        out << "düz komutlar:                         " << duzde.line() << Qt::endl;
        // The ratios compare the totals over all baskets and the median and 95th-percentile basket
        // times.
        out << QStringLiteral("oran: toplam %1×, p50 %2×, p95 %3×")
                   .arg(programda.total() / duzde.total(), 0, 'f', 2)
                   .arg(programda.at(0.5) / duzde.at(0.5), 0, 'f', 2)
                   .arg(programda.at(0.95) / duzde.at(0.95), 0, 'f', 2)
            << Qt::endl;
        out << "tutarı farklı sepet: " << farkli << " / " << kSepetler << Qt::endl;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "hata: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
