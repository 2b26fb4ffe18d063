/*
 * Tests the query object and the printer that the kernel hands out for an open company. The query
 * test stores a sample order, selects with named bound values, reads columns by name in any letter
 * case, and steps past the last row. It also counts the rows an update changed and expects errors
 * for an unknown column, a finished result and an unknown table. The print tests give the printer
 * a print service that records every document handed to it. They check that document field by
 * field, and check that a wrong number, customer or document type throws and prints nothing.
 */
#include "ErpFixture.h"

#include <gtest/gtest.h>

#include <vector>

using erp::BelgeTuru;
using erptest::AcikSirket;

namespace {

TEST(ErpSorgu, SelectsWithBoundValuesAndReadsColumnsByName) {
    AcikSirket s;
    // A NULL parameter value so that ISNULL in the query falls back to 'H'.
    s.dosya.sql("INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, NULL)");
    auto siparis = s.ornekSiparis();
    siparis->kaydet();

    auto q = s.kernel->yeniSorgu(*s.sirket);
    ASSERT_TRUE(q->ac(
        QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE"),
        {{QStringLiteral("SUBE"), s.sirket->subeKodu()}}));
    // Asked for in lowercase though the query names it in uppercase, so column lookup ignores
    // case.
    EXPECT_EQ(q->alan(QStringLiteral("c_yedek16")), QStringLiteral("H"));
    EXPECT_THROW(q->alan(QStringLiteral("YOK")), erp::ErpHatasi);

    const QString fisSorgusu = QStringLiteral(
        "SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP='6' AND CARI_KODU=:CARI AND ACIKLAMA=:ACIKLAMA");
    ASSERT_TRUE(q->ac(fisSorgusu, {{QStringLiteral("CARI"), QStringLiteral("C1")},
                                   {QStringLiteral("ACIKLAMA"), QStringLiteral("SIP-000123")}}));
    // The sample order carries customer C1 and description SIP-000123, so exactly its header
    // matches.
    EXPECT_EQ(q->alan(QStringLiteral("FATIRS_NO")), siparis->baslik().belgeNo);
    // One matching row only: after sonraki returns false there is no current row, and alan throws.
    EXPECT_FALSE(q->sonraki());
    EXPECT_THROW(q->alan(QStringLiteral("FATIRS_NO")), erp::ErpHatasi);

    // ac returns false when the query finds no row, rather than throwing.
    EXPECT_FALSE(q->ac(fisSorgusu, {{QStringLiteral("CARI"), QStringLiteral("C1")},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("SIP-999")}}));

    // calistir returns the number of changed rows; the sample order has two lines, so both get
    // updated.
    EXPECT_EQ(q->calistir(QStringLiteral("UPDATE TBLSIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = :NO"),
                          {{QStringLiteral("NO"), siparis->baslik().belgeNo}}),
              2);
    EXPECT_THROW(q->ac(QStringLiteral("SELECT * FROM TBLYOK")), erp::ErpHatasi);
}

// Records each document it is asked to print, so the test can inspect what the printer built.
struct KayitliBaski final : erp::BaskiServisi {
    std::vector<erp::BasilacakBelge> basilan;
    void bas(const erp::BasilacakBelge& belge) override { basilan.push_back(belge); }
};

TEST(ErpYazici, HandsTheStoredDocumentToThePrintService) {
    AcikSirket s;
    auto siparis = s.ornekSiparis();
    siparis->kaydet();
    const QString no = siparis->baslik().belgeNo;
    KayitliBaski servis;
    auto yazici = s.kernel->yeniYazici(*s.sirket, servis);
    yazici->yazdir(BelgeTuru::MusteriSiparisi, no, QStringLiteral("C1"));

    ASSERT_EQ(servis.basilan.size(), 1u);
    const erp::BasilacakBelge& b = servis.basilan[0];
    EXPECT_EQ(b.tur, BelgeTuru::MusteriSiparisi);
    EXPECT_EQ(b.sirketAdi, erptest::kSirket);
    EXPECT_EQ(b.belgeNo, no);
    EXPECT_EQ(b.cariKodu, QStringLiteral("C1"));
    EXPECT_EQ(b.cariIsim, QStringLiteral("Yılmaz Oto"));
    EXPECT_EQ(b.plasiyerKodu, QStringLiteral("PK1"));
    EXPECT_EQ(b.aciklama, QStringLiteral("SIP-000123"));
    EXPECT_EQ(b.tarih, QDate(2026, 3, 2));
    EXPECT_EQ(b.ek[0], QStringLiteral("Teslim: depo"));
    EXPECT_EQ(b.ek[13], QStringLiteral("son"));
    // The totals chain: 320 gross minus 44 discount gives 276; 276 plus 44.7 VAT plus 15.5 freight
    // gives 336.2.
    EXPECT_EQ(b.brutToplam.metin(), QStringLiteral("320.0000"));
    EXPECT_EQ(b.iskonto.metin(), QStringLiteral("44.0000"));
    EXPECT_EQ(b.araToplam.metin(), QStringLiteral("276.0000"));
    EXPECT_EQ(b.kdv.metin(), QStringLiteral("44.7000"));
    EXPECT_EQ(b.nakliye.metin(), QStringLiteral("15.5000"));
    EXPECT_EQ(b.genelToplam.metin(), QStringLiteral("336.2000"));
    ASSERT_EQ(b.satirlar.size(), 2u);
    const erp::BasilacakBelge::Satir& a = b.satirlar[0];
    EXPECT_EQ(a.stokKodu, QStringLiteral("A1"));
    EXPECT_EQ(a.stokAdi, QStringLiteral("FREN BALATASI"));
    EXPECT_EQ(a.aciklama, QStringLiteral("Acil"));
    EXPECT_DOUBLE_EQ(a.miktar, 2);
    // The first line's amount is its quantity times its net price: 2 × 85.5 = 171.
    EXPECT_EQ(a.netFiyat.metin(), QStringLiteral("85.5000"));
    EXPECT_EQ(a.tutar.metin(), QStringLiteral("171.0000"));
    EXPECT_EQ(a.iskonto[0], 10);  // back from its stored 10 / 100000
    EXPECT_EQ(a.iskonto[1], 5);
    EXPECT_EQ(b.satirlar[1].stokAdi, QStringLiteral("YAĞ FİLTRESİ"));
}

TEST(ErpYazici, MissingDocumentIsRefused) {
    AcikSirket s;
    auto siparis = s.ornekSiparis();
    siparis->kaydet();
    KayitliBaski servis;
    auto yazici = s.kernel->yeniYazici(*s.sirket, servis);
    const QString no = siparis->baslik().belgeNo;
    EXPECT_THROW(
        yazici->yazdir(BelgeTuru::MusteriSiparisi, QStringLiteral("A00000000000099"), QStringLiteral("C1")),
        erp::ErpHatasi);
    // Printing a stored number fails with the wrong customer or with another document type.
    EXPECT_THROW(yazici->yazdir(BelgeTuru::MusteriSiparisi, no, QStringLiteral("C2")), erp::ErpHatasi);
    EXPECT_THROW(yazici->yazdir(BelgeTuru::Irsaliye, no, QStringLiteral("C1")), erp::ErpHatasi);
    // No failed call may have reached the print service.
    EXPECT_TRUE(servis.basilan.empty());
}

}  // namespace
