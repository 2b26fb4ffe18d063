// The ERP's printer: a stored document read back as it goes to paper, handed to the program's
// print service.

#include "GomuluIc.h"
#include "embedded/SqliteStatement.h"

namespace erp::gomulu {

namespace {

using db::Tutar;

// Reads the first ten characters as yyyy-MM-dd. Text that does not parse gives an invalid QDate.
QDate tarihOku(const QString& metin) {
    return QDate::fromString(metin.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Reads a whole document inside one erpIcinde call and hands the result to the print service only
// after that call returns. The service is held by reference and must outlive the printer.
class GomuluYazici final : public Yazici {
public:
    GomuluYazici(std::shared_ptr<SirketBilgisi> sirket, BaskiServisi& servis)
        : m_sirket(std::move(sirket)), m_servis(servis) {}

    void yazdir(BelgeTuru tur, const QString& belgeNo, const QString& cariKodu) override {
        const TurBilgisi& t = turBilgisi(tur);
        // tutamak() throws before any read if the company is closed or the kernel released.
        sqlite3* h = m_sirket->tutamak();
        const BasilacakBelge belge = erpIcinde([&]() -> BasilacakBelge {
            BasilacakBelge b;
            b.tur = tur;
            b.sirketAdi = m_sirket->sirketAdi;
            b.subeKodu = m_sirket->subeKodu;
            // Only a missing header is an error. A document with no extra texts or no lines still
            // goes to print.
            if (!baslikOku(h, t, belgeNo, cariKodu, b))
                throw ErpHatasi(QStringLiteral("Belge bulunamadı: %1 (%2)").arg(belgeNo, cariKodu));
            ekMetinleriOku(h, t, b);
            kalemleriOku(h, t, tur, b);
            return b;
        });
        m_servis.bas(belge);
    }

private:
    // A document is identified by branch, kind, number and customer together. The LEFT JOIN still
    // finds a document whose customer card is missing.
    bool baslikOku(sqlite3* h, const TurBilgisi& t, const QString& no, const QString& cari,
                   BasilacakBelge& b) const {
        HazirKomut st(
            h,
            QStringLiteral("SELECT b.FATIRS_NO, b.CARI_KODU, c.CARI_ISIM, b.PLA_KODU, b.ACIKLAMA, b.TARIH, "
                           "b.BRUTTUTAR, b.SAT_ISKT, b.KDV, b.NAKLIYETUTAR, b.GENELTOPLAM, b.KDV_DAHILMI FROM ") +
                t.baslikTablo +
                QStringLiteral(
                    " b LEFT JOIN TBLCASABIT c ON c.CARI_KOD = b.CARI_KODU "
                    "WHERE b.SUBE_KODU = ?1 AND b.FTIRSIP = ?2 AND b.FATIRS_NO = ?3 AND b.CARI_KODU = ?4"));
        st->bindInt(1, b.subeKodu);
        st->bind(2, t.ftirsip);
        st->bind(3, no);
        st->bind(4, cari);
        if (!st->step())
            return false;
        b.belgeNo = st->text(0);
        b.cariKodu = st->text(1);
        b.cariIsim = st->text(2);
        b.plasiyerKodu = st->text(3);
        b.aciklama = st->text(4);
        b.tarih = tarihOku(st->text(5));
        b.brutToplam = Tutar::ondaliktan(st->number(6));
        b.iskonto = Tutar::ondaliktan(st->number(7));
        // The subtotal is derived from the stored gross amount minus the discount, not read from a
        // column.
        b.araToplam = b.brutToplam - b.iskonto;
        b.kdv = Tutar::ondaliktan(st->number(8));
        b.nakliye = Tutar::ondaliktan(st->number(9));
        b.genelToplam = Tutar::ondaliktan(st->number(10));
        // Only "E" means prices include VAT; any other value means they do not.
        b.kdvDahil = st->text(11) == QLatin1String("E");
        return true;
    }

    // The column list follows the size of b.ek: a size of 3 gives "ACIK1, ACIK2, ACIK3". With no
    // matching row, the entries of b.ek keep their prior values.
    void ekMetinleriOku(sqlite3* h, const TurBilgisi& t, BasilacakBelge& b) const {
        QString sutunlar;
        for (int n = 1; n <= int(b.ek.size()); ++n)
            sutunlar += (n > 1 ? QStringLiteral(", ACIK") : QStringLiteral("ACIK")) + QString::number(n);
        HazirKomut st(h,
                                     QStringLiteral("SELECT ") + sutunlar +
                                         QStringLiteral(" FROM TBLFATUEK WHERE SUBE_KODU = ?1 AND FKOD = ?2 "
                                                        "AND FATIRSNO = ?3 AND CKOD = ?4"));
        st->bindInt(1, b.subeKodu);
        st->bind(2, t.ftirsip);
        st->bind(3, b.belgeNo);
        st->bind(4, b.cariKodu);
        if (!st->step())
            return;
        for (int i = 0; i < int(b.ek.size()); ++i)
            b.ek[size_t(i)] = st->text(i);
    }

    // Lines are matched by document number in FISNO and customer code in STHAR_ACIKLAMA. Waybill
    // lines are ordered by SIRA and order lines by STRA_SIPKONT, with INCKEYNO breaking ties in
    // both.
    void kalemleriOku(sqlite3* h, const TurBilgisi& t, BelgeTuru tur, BasilacakBelge& b) const {
        const bool irsaliye = tur == BelgeTuru::Irsaliye;
        const QString sira = irsaliye ? QStringLiteral("k.SIRA") : QStringLiteral("k.STRA_SIPKONT");
        // Only waybill lines point at an order line.
        const QString siparis = irsaliye ? QStringLiteral("k.STHAR_SIPNUM") : QStringLiteral("NULL");
        HazirKomut st(
            h, QStringLiteral(
                   "SELECT k.STOK_KODU, s.STOK_ADI, k.EKALAN1, k.STHAR_GCMIK, k.STHAR_KDV, k.STHAR_BF, "
                   "k.STHAR_NF, k.STHAR_SATISK, k.STHAR_SATISK2, k.STRA_SATISK3, k.STRA_SATISK4, "
                   "k.STRA_SATISK5, k.STRA_SATISK6, ") +
                   siparis + QStringLiteral(" FROM ") +
                   t.kalemTablo +
                   QStringLiteral(" k LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = k.STOK_KODU "
                                  "WHERE k.SUBE_KODU = ?1 AND k.STHAR_FTIRSIP = ?2 AND k.FISNO = ?3 "
                                  "AND k.STHAR_ACIKLAMA = ?4 ORDER BY ") +
                   sira + QStringLiteral(", k.INCKEYNO"));
        st->bindInt(1, b.subeKodu);
        st->bind(2, t.ftirsip);
        st->bind(3, b.belgeNo);
        st->bind(4, b.cariKodu);
        while (st->step()) {
            BasilacakBelge::Satir s;
            s.stokKodu = st->text(0);
            s.stokAdi = st->text(1);
            s.aciklama = st->text(2);
            s.miktar = st->number(3);
            s.kdvOrani = st->number(4);
            s.brutFiyat = Tutar::ondaliktan(st->number(5));
            s.netFiyat = Tutar::ondaliktan(st->number(6));
            // The line amount is recomputed from the stored net price times the quantity, not read
            // from a column.
            s.tutar = s.netFiyat.carp(s.miktar);
            // Back from the ERP's storage of the first rate; the round trip through the
            // division must not print 10.000000000000002.
            s.iskonto[0] = Tutar::ondaliktan(st->number(7) * 100000.0).ondalik();
            for (int i = 1; i < 6; ++i)
                s.iskonto[size_t(i)] = st->number(7 + i);
            // For orders this column is the literal NULL selected above.
            s.siparisNo = st->text(13);
            b.satirlar.push_back(s);
        }
    }

    std::shared_ptr<SirketBilgisi> m_sirket;
    BaskiServisi& m_servis;
};

}  // namespace

// The printer shares the company info, so it fails once the company is closed.
std::unique_ptr<Yazici> yaziciOlustur(std::shared_ptr<SirketBilgisi> sirket, BaskiServisi& servis) {
    return std::make_unique<GomuluYazici>(std::move(sirket), servis);
}

}  // namespace erp::gomulu
