// One amount everywhere: random baskets sent, transferred and printed on the embedded databases;
// the basket's "Alt Toplamlar", the saved order, the order detail's totals, the ERP order's header
// and the printed order agree to the kuruş on every one.

#include "orders/NetsisAktarim.h"
#include "orders/SiparisDetayi.h"

#include "SiparisOrtami.h"

#include "db/Param.h"
#include "db/Tutar.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using db::Tutar;

// The four totals compared at every place. `metin` formats them for the failure message.
struct Toplam {
    Tutar brut, iskonto, kdv, genel;
    QString metin() const {
        return QStringLiteral("brüt %1 iskonto %2 kdv %3 genel %4")
            .arg(brut.metin(), iskonto.metin(), kdv.metin(), genel.metin());
    }
};

// Two decimals, as every screen and paper shows an amount.
Tutar kurus(const QVariant& v) { return Tutar::degerden(v).yuvarla(2); }

// A fixed seed makes every run draw the same products, conditions and baskets, so a failing basket
// number can be reproduced.
class TutarUyumuTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    std::mt19937 rastgele{20261213};
    QStringList urunler;

    // Both bounds are inclusive: `sayi(0, 3)` yields 0, 1, 2 or 3.
    int sayi(int en, int ek) { return std::uniform_int_distribution<int>(en, ek)(rastgele); }
    // A rate such as 0, 5, 12.5 or 33.33 percent.
    double oran() {
        // Zero appears three times out of twelve, so a quarter of the drawn rates leave the
        // discount unused.
        static const double oranlar[] = {0, 0, 0, 2.5, 5, 7, 10, 12.5, 15, 20, 25, 33.33};
        return oranlar[sayi(0, int(std::size(oranlar)) - 1)];
    }
    // A list price from 0,01 to 9.999,99 TL.
    double fiyat() { return sayi(1, 999999) / 100.0; }

    // Creates 60 products, U000 to U059 (i = 7 gives U007), with odd indexes in ATLAS and even
    // ones in MERIT. Each has one price and VAT rate, written identically to the company stock
    // table and the ERP stock table inside one transaction.
    void SetUp() override {
        const double kdvler[] = {0, 1, 10, 20};
        db::Database& n = o.db->native();
        db::TransactionGuard islem(n);
        for (int i = 0; i < 60; ++i) {
            const QString kod = QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0'));
            const double liste = fiyat();
            // The VAT rate is one of 0, 1, 10 or 20 percent.
            const double kdv = kdvler[sayi(0, 3)];
            n.execute(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, SATIS_FIAT1, KDV_ORANI, "
                                     "BR1_PAYDA) VALUES (:K, :K, :M, :F, :V, 1)"),
                      {{QStringLiteral("K"), kod},
                       {QStringLiteral("M"), i % 2 ? QStringLiteral("ATLAS") : QStringLiteral("MERIT")},
                       {QStringLiteral("F"), liste},
                       {QStringLiteral("V"), kdv}});
            n.execute(QStringLiteral("INSERT INTO erp.TBLSTSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, PAYDA_1, KDV_ORANI) "
                                     "VALUES (:K, :K, :F, 1, :V)"),
                      {{QStringLiteral("K"), kod}, {QStringLiteral("F"), liste}, {QStringLiteral("V"), kdv}});
            urunler << kod;
        }
        islem.commit();
    }

    // The customer's discount rows and special prices for the next basket.
    void kosullar() {
        db::Database& n = o.db->native();
        // Both tables are emptied first, so each basket sees only its own conditions.
        n.execute(QStringLiteral("DELETE FROM TB_CARIISKONTO"));
        n.execute(QStringLiteral("DELETE FROM TB_OZELFIYAT"));
        // The row with no brand and the ATLAS row are each added with a one-in-two chance, so a
        // basket may have none, either or both.
        for (const QVariant marka : {QVariant(), QVariant(QStringLiteral("ATLAS"))}) {
            if (sayi(0, 1) == 0)
                continue;
            n.execute(QStringLiteral("INSERT INTO TB_CARIISKONTO (CARI_KOD, MARKA, ORAN1, ORAN2, ORAN3, ORAN4, ORAN6, "
                                     "ORAN7) VALUES ('C1', :M, :O1, :O2, :O3, :O4, :O6, :O7)"),
                      {{QStringLiteral("M"), marka},
                       {QStringLiteral("O1"), oran()},
                       {QStringLiteral("O2"), oran()},
                       {QStringLiteral("O3"), oran()},
                       {QStringLiteral("O4"), oran()},
                       {QStringLiteral("O6"), oran()},
                       {QStringLiteral("O7"), oran()}});
        }
        // Zero to two special prices; INSERT OR REPLACE lets a repeated product simply take the
        // later price.
        for (int i = sayi(0, 2); i > 0; --i)
            n.execute(QStringLiteral("INSERT OR REPLACE INTO TB_OZELFIYAT (CARI_KOD, STOK_KODU, FIYAT) VALUES ('C1', :K, :F)"),
                      {{QStringLiteral("K"), urunler[sayi(0, int(urunler.size()) - 1)]}, {QStringLiteral("F"), fiyat()}});
    }

    void sepetDoldur() {
        db::Database& n = o.db->native();
        n.execute(QStringLiteral("DELETE FROM TB_SEPET"));
        QStringList alinan;
        // From one to eight draws, with repeated products skipped, so a basket has at least one
        // line but may have fewer than drawn.
        for (int i = sayi(1, 8); i > 0; --i) {
            const QString kod = urunler[sayi(0, int(urunler.size()) - 1)];
            if (alinan.contains(kod))
                continue;
            alinan << kod;
            // Quantity is 1 to 40. A pocket discount appears with a one-in-four chance and a
            // basket special price with a one-in-ten chance; otherwise both are 0.
            n.execute(QStringLiteral("INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
                                     "TERMINAL_NO, CEP_ISK, OZELFIYAT) VALUES ('C1', :K, :M, 'H', '', 1, :C, :O)"),
                      {{QStringLiteral("K"), kod},
                       {QStringLiteral("M"), sayi(1, 40)},
                       {QStringLiteral("C"), sayi(0, 3) == 0 ? oran() : 0.0},
                       {QStringLiteral("O"), sayi(0, 9) == 0 ? fiyat() : 0.0}});
        }
    }

    // "Alt Toplamlar" as the basket page forms them from ap_Sepet.
    Toplam sepetToplami() {
        // `SATIRISK` is requested but the discount compared is `TOPLAMISK`.
        db::ProcedureCall call(QStringLiteral("ap_Sepet"));
        call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QStringLiteral("C1"))
            .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QStringLiteral("H"))
            .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QString())
            .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
            .in(QStringLiteral("TUMU"), db::ParamType::Boolean, true);
        for (const char* cikis : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
            call.out(QLatin1String(cikis), db::ParamType::Float);
        o.db->callProcedure(call);
        Toplam t{kurus(call.output(QStringLiteral("BRUTTUTAR"))), kurus(call.output(QStringLiteral("TOPLAMISK"))),
                 kurus(call.output(QStringLiteral("KDV"))), {}};
        // The grand total is formed after rounding each part, e.g. 100,00 − 10,00 + 18,00 =
        // 108,00, so it matches a screen that adds the shown figures.
        t.genel = t.brut - t.iskonto + t.kdv;
        return t;
    }

    int gonder() {
        db::ProcedureCall call(QStringLiteral("ap_SiparisKaydetDepo"));
        call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QStringLiteral("C1"))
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
            .in(QStringLiteral("GONDERENID"), db::ParamType::String, QStringLiteral("C1"));
        // The new order's number is read as the highest in TB_SIPARIS, which relies on each save
        // taking a larger number than any before.
        o.db->callByName(call);
        return o.deger(QStringLiteral("SELECT MAX(SIPARIS_NO) FROM TB_SIPARIS")).toInt();
    }

    // The query must return brut, discount, VAT and grand total as its first four columns, in that
    // order, with the order number bound as :N.
    Toplam satir(const QString& sql, int no) {
        const db::ResultSet rs = o.db->native().query(sql, {{QStringLiteral("N"), no}});
        return {kurus(rs.value(0)), kurus(rs.value(1)), kurus(rs.value(2)), kurus(rs.value(3))};
    }
};

TEST_F(TutarUyumuTest, BinSepetSepettenBaskiyaAyniTutar) {
    orders::NetsisAktarim aktarim(o.ortam(*o.db));
    int farkli = 0;
    // Stops after five mismatches so a systematic difference does not flood the output with a
    // thousand baskets.
    for (int i = 0; i < 1000 && farkli < 5; ++i) {
        kosullar();
        sepetDoldur();
        const Toplam sepet = sepetToplami();
        const int no = gonder();
        ASSERT_GT(no, 0);
        const Toplam kayit = satir(QStringLiteral("SELECT BRUT_TOPLAM, ISKONTO, KDV, GENEL_TOPLAM FROM TB_SIPARIS "
                                                  "WHERE SIPARIS_NO = :N"),
                                   no);
        // The detail window's totals statement over the saved lines.
        orders::SiparisDetayi detay(*o.db, o.prompter);
        ASSERT_TRUE(detay.SiparisYukle(no));
        // `actAltHesap` must run after loading so `baslik` holds the recomputed totals rather than
        // the stored ones.
        detay.actAltHesap();
        const db::ResultSet& b = detay.baslik();
        const Toplam detayda{kurus(b.value(QStringLiteral("brut_toplam"))), kurus(b.value(QStringLiteral("iskonto"))),
                             kurus(b.value(QStringLiteral("kdv"))), kurus(b.value(QStringLiteral("genel_toplam")))};
        // Cleared before the transfer so the single printed document checked below belongs to this
        // order.
        o.baski.belgeler.clear();
        ASSERT_EQ(aktarim.topluAktar({{no, QStringLiteral("H")}}), 1);
        // The transfer stores the ERP document number in ENTEGRE_NO, which is how the ERP header
        // is found.
        const QString belgeNo = o.deger(QStringLiteral("SELECT ENTEGRE_NO FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                                        {{QStringLiteral("N"), no}})
                                    .toString();
        const db::ResultSet erp = o.db->native().query(
            QStringLiteral("SELECT BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM FROM erp.TBLSIPAMAS WHERE FATIRS_NO = :F"),
            {{QStringLiteral("F"), belgeNo}});
        const Toplam erpde{kurus(erp.value(0)), kurus(erp.value(1)), kurus(erp.value(2)), kurus(erp.value(3))};
        ASSERT_EQ(o.baski.belgeler.size(), 1u);
        const erp::BasilacakBelge& p = o.baski.belgeler.front();
        const Toplam basilan{p.brutToplam.yuvarla(2), p.iskonto.yuvarla(2), p.kdv.yuvarla(2), p.genelToplam.yuvarla(2)};

        const struct {
            const char* ad;
            const Toplam& t;
        } yerler[] = {{"sipariş", kayit}, {"detay", detayda}, {"ERP", erpde}, {"baskı", basilan}};
        // Each of the four places is compared with the basket on all four totals. Every place that
        // differs counts once towards the stop limit.
        for (const auto& y : yerler) {
            const bool ayni = y.t.brut == sepet.brut && y.t.iskonto == sepet.iskonto && y.t.kdv == sepet.kdv &&
                              y.t.genel == sepet.genel;
            if (!ayni) {
                ++farkli;
                ADD_FAILURE() << "sepet " << i << ", " << y.ad << ": " << y.t.metin().toStdString() << "\n  sepette: "
                              << sepet.metin().toStdString();
            }
        }
    }
}

}  // namespace
