/*
 * Exercises the basket action of the approved-orders list tab for customer C1. The fixture wires a
 * TakipBaglami to the shared order environment and builds one SiparisListesiSekmesi over it,
 * passing true as its second argument. Each case empties orders, lines, basket and recorded
 * prompts, then inserts one order marked 'E' and refreshes the tab. It then queues one yes answer,
 * calls sepeteEkle, and reads the basket back through SQL and the prompter's records.
 */
#include "orders/takip/MusteriSiparisSayfasi.h"
#include "ui/grid/TGrid.h"

#include "SiparisOrtami.h"

#include <gtest/gtest.h>

namespace {

// "Sipariş içeriğini sepete ekle" on a transferred order of C1 whose products partly left the
// catalogue: what goes into the basket and what the customer is told.
class SepeteEkleTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    // The lambda reads o.db on each call, so the context uses whatever connection the environment
    // holds at that moment.
    orders::takip::TakipBaglami baglam{[this] { return o.db.get(); }, o.prompter, o.kullanici, {}, {}, {}};
    orders::takip::SiparisListesiSekmesi onaylananlar{baglam, true};

    void SetUp() override {
        o.kullanici.CariKodu = QStringLiteral("C1");
        o.kullanici.Plasiyermi = QStringLiteral("H");
        o.kullanici.TerninalNo = 1;
    }
    // The order, listed and focused on the page.
    void siparisListele(const QStringList& satirlar) {
        const int no = o.siparisEkle(satirlar);
        o.sql(QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'E' WHERE SIPARIS_NO = :N"),
              {{QStringLiteral("N"), no}});
        onaylananlar.yenile();
        // The tab must list exactly this one order, so the basket action works on it alone.
        ASSERT_EQ(onaylananlar.grid()->satirSayisi(), 1);
    }
    QString sepet() {
        // Joins "code:quantity" pairs in stock-code order, so S2 with 3 gives "S2:3.0". An empty
        // basket makes GROUP_CONCAT return NULL, which toString turns into the "" of the last
        // case.
        return o.deger(QStringLiteral("SELECT GROUP_CONCAT(STOK_KODU || ':' || MIKTAR) FROM "
                                      "(SELECT * FROM TB_SEPET WHERE CARI_KODU = 'C1' ORDER BY STOK_KODU)"))
            .toString();
    }
};

// Only S1, S2 and S3_K2 are in the environment's local stock table, so ESKI and YOK-2 count as
// gone from the catalogue.
TEST_F(SepeteEkleTest, ProductsNoLongerInTheCatalogueAreNamedAndTheOthersStillAdded) {
    const struct {
        const char* ad;
        QStringList satirlar;
        QString sepet;
        QString mesaj;
        int tur;
    } durumlar[] = {
        {"every product in the catalogue",
         {"S1:2:100:0", "S2:1:50:0"},
         "S1:2.0,S2:1.0",
         QStringLiteral("Siparişin tüm kalemleri sepete eklendi"),
         app::Olumlu},
        // ESKI twice is named once; a line of no quantity is no line left out.
        {"some left the catalogue",
         {"ESKI:1:10:0", "S2:3:50:0", "YOK-2:4:10:0", "ESKI:2:10:0", "BOS:0:10:0"},
         "S2:3.0",
         QStringLiteral("Aşağıdaki ürünler katalogda bulunmadığından sepete eklenmedi:\nESKI\nYOK-2"),
         app::Dikkat},
        {"none is left", {"ESKI:1:10:0"}, "", QStringLiteral(
             "Aşağıdaki ürünler katalogda bulunmadığından sepete eklenmedi:\nESKI"), app::Dikkat},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        o.sql(QStringLiteral("DELETE FROM TB_SIPARISDETAY"));
        o.sql(QStringLiteral("DELETE FROM TB_SIPARIS"));
        o.sql(QStringLiteral("DELETE FROM TB_SEPET"));
        // Cleared so uyarilar() and kayitlar.last() see only this case's messages.
        o.prompter.kayitlar.clear();
        siparisListele(d.satirlar);

        o.prompter.cevaplar.enqueue(true);
        onaylananlar.sepeteEkle();
        EXPECT_EQ(sepet(), d.sepet);
        // The assertion ends the case before kayitlar.last() is read if the warnings differ.
        ASSERT_EQ(o.prompter.uyarilar(), QStringList{d.mesaj});
        EXPECT_EQ(o.prompter.kayitlar.last().kind, d.tur);
    }
}

}  // namespace
