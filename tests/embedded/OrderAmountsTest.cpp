// The amounts a basket turns into: its totals, the order saved from it, the rates its lines carry
// for the order detail's recomputation, and the customer's risk.

#include "embedded/EmbeddedDatabase.h"
#include "embedded/procedures/OrderSave.h"
#include "support/TempDir.h"
#include "SepetKapsami.h"

#include <gtest/gtest.h>

#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// One customer C1 without discounts, whose risk stands at 0.10, and the products the tests put
// into his basket.
struct Fixture {
    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;

    Fixture() {
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
        run("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, RISK_TUTARI) VALUES ('C1', 'Yılmaz Oto', 0.1)");
    }

    void run(const QString& sql, const db::Params& params = {}) { d->native().execute(sql, params); }
    void run(const char* sql) { run(QString::fromUtf8(sql)); }

    // A product and one ticked basket line of it.
    void satir(const QString& kod, double liste, double kdv, double miktar, double ozelFiyat = 0,
               double cepIsk = 0) {
        run(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) "
                           "VALUES (:K, :K, :L, :V)"),
            {{QStringLiteral("K"), kod}, {QStringLiteral("L"), liste}, {QStringLiteral("V"), kdv}});
        run(QStringLiteral(
                "INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
                "TERMINAL_NO, CEP_ISK, OZELFIYAT, SP_ONAY) VALUES ('C1', :K, :M, 'E', 'P1', 1, :C, "
                ":O, 1)"),
            {{QStringLiteral("K"), kod},
             {QStringLiteral("M"), miktar},
             {QStringLiteral("O"), ozelFiyat},
             {QStringLiteral("C"), cepIsk}});
    }

    db::ResultSet rows(const QString& sql) { return d->native().query(sql); }

    qint64 kaydet() {
        embedded::BasketScope scope;
        scope.cariKod = QStringLiteral("C1");
        scope.plasiyermi = QStringLiteral("E");
        scope.plasiyerKodu = QStringLiteral("P1");
        scope.terminalNo = 1;
        return embedded::siparisKaydet(d->sqliteHandle(), scope, {}, QStringLiteral("ap_SiparisKaydetDepo"))
            .siparisNo;
    }

    // The order detail window's recomputation over the saved lines (no general discounts).
    db::ResultSet yenidenHesap(qint64 siparisNo) {
        return d->query(
            QStringLiteral(
                "SELECT sum(brutfiyat*miktar) as Bruttutar,\n"
                "sum(miktar * brutfiyat * (1-(1)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/"
                "100)*(1-isk6/100))) as iskonto,\n"
                "sum(miktar * brutfiyat * "
                "(1)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-"
                "isk6/100)*(kdv_orani/100)) as kdv\n"
                " from tb_siparisdetay\nWHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no"),
            {{QStringLiteral("cari_kodu"), QStringLiteral("C1")},
             {QStringLiteral("siparis_no"), QString::number(siparisNo)}});
    }
};

db::Tutar tutar(const QVariant& v) {
    return db::Tutar::degerden(v);
}

}  // namespace

TEST(OrderAmounts, VatOfTheLinesIsRoundedOnceInTheBasketAndTheOrder) {
    const struct {
        const char* ad;
        std::vector<std::pair<double, double>> satirlar;  // list price and VAT rate, one piece each
        const char *kdv, *genel;
    } durumlar[] = {
        // 1.005 twice: 2.01 once, 2.02 line by line.
        {"two half kuruş", {{10.05, 10}, {10.05, 10}}, "2.0100", "22.1100"},
        // 0.005 three times: 0.02 once, 0.03 line by line.
        {"three half kuruş", {{0.05, 10}, {0.05, 10}, {0.05, 10}}, "0.0200", "0.1700"},
        // 0.0018 and 0.0036 at two rates: 0.01 once, nothing line by line.
        {"two rates", {{0.01, 18}, {0.02, 18}, {0.02, 8}}, "0.0100", "0.0600"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Fixture fx;
        int n = 0;
        for (const auto& [liste, kdv] : c.satirlar)
            fx.satir(QStringLiteral("U%1").arg(++n), liste, kdv, 1);

        db::ProcedureCall sepet = sepettest::sepetCagrisi({"C1", "E", "P1", 1, true});
        fx.d->callProcedure(sepet);
        const db::Tutar brut = tutar(sepet.output(QStringLiteral("BRUTTUTAR")));
        const db::Tutar isk = tutar(sepet.output(QStringLiteral("TOPLAMISK")));
        const db::Tutar kdv = tutar(sepet.output(QStringLiteral("KDV")));
        EXPECT_EQ(kdv.metin(), QLatin1String(c.kdv));
        EXPECT_EQ((brut - isk + kdv).metin(), QLatin1String(c.genel));

        const qint64 no = fx.kaydet();
        const db::ResultSet h =
            fx.rows(QStringLiteral("SELECT * FROM TB_SIPARIS WHERE SIPARIS_NO = %1").arg(no));
        EXPECT_EQ(tutar(h.value(QStringLiteral("KDV"))).metin(), QLatin1String(c.kdv));
        EXPECT_EQ(tutar(h.value(QStringLiteral("GENEL_TOPLAM"))).metin(), QLatin1String(c.genel));

        // The order detail's statement finds the same VAT once it is rounded to the kuruş.
        EXPECT_EQ(tutar(fx.yenidenHesap(no).value(QStringLiteral("kdv"))).yuvarla(2).metin(),
                  QLatin1String(c.kdv));
    }
}

TEST(OrderAmounts, TheExtraDiscountComesOffAsTheDialogShowsIt) {
    const struct {
        double liste, cepIsk;
        double net;
    } durumlar[] = {
        {10.05, 50, 5.02},  // 5.025: to the even kuruş
        {10.15, 50, 5.08},  // 5.075
        {80, 12.5, 70},
        {33.33, 12.345, 29.22},  // 29.2154..., from the exact product
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(testing::Message() << c.liste << " less " << c.cepIsk);
        Fixture fx;
        fx.satir(QStringLiteral("U1"), c.liste, 20, 2, 0, c.cepIsk);
        db::ProcedureCall sepet = sepettest::sepetCagrisi({"C1", "E", "P1", 1, true});
        const db::ResultSet rs = fx.d->callProcedure(sepet);
        EXPECT_EQ(rs.number("NETMALIYET"), c.net);
        EXPECT_EQ(tutar(rs.value(QStringLiteral("NETTOPLAM"))), tutar(c.net) * 2);
    }
}

TEST(OrderAmounts, TheLastRateTakesTheGrossExactlyToTheLinesNet) {
    const struct {
        const char* ad;
        double liste, miktar, ozelFiyat;
        bool oranVar;
        const char* net;
    } durumlar[] = {
        // The net is the gross: no rate at all, not a crumb of one.
        {"list price", 0.1, 3, 0, false, "0.3000"},
        // A kuruş off two thousand million is a rate of 5e-10 %; it must not be taken for 0.
        {"special price a kuruş below", 2000000000, 1, 1999999999.99, true, "1999999999.9900"},
        {"special price", 250, 2, 200, true, "400.0000"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Fixture fx;
        fx.satir(QStringLiteral("U1"), c.liste, 0, c.miktar, c.ozelFiyat);
        const qint64 no = fx.kaydet();
        const db::ResultSet satir =
            fx.rows(QStringLiteral("SELECT ISK6 FROM TB_SIPARISDETAY WHERE SIPARIS_NO = %1").arg(no));
        if (c.oranVar)
            EXPECT_NE(satir.number("ISK6"), 0.0);
        else
            EXPECT_EQ(satir.number("ISK6"), 0.0);
        const db::ResultSet t = fx.yenidenHesap(no);
        const db::Tutar net =
            tutar(t.value(QStringLiteral("Bruttutar"))) - tutar(t.value(QStringLiteral("iskonto")));
        EXPECT_EQ(net.metin(), QLatin1String(c.net));
    }
}

TEST(OrderAmounts, TheRiskGrowsByTheOrderExactly) {
    Fixture fx;
    fx.satir(QStringLiteral("U1"), 0.1, 0, 2);
    fx.kaydet();
    // 0.1 + 0.2 as REALs would be 0.30000000000000004.
    EXPECT_EQ(fx.rows(QStringLiteral("SELECT RISK_TUTARI FROM TB_CARISABIT")).number("RISK_TUTARI"), 0.3);
}
