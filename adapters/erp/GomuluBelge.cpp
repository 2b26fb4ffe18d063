// A document being written: its header and lines in memory until it is saved, the ERP's line
// defaults and the condition-pricing steps.

#include "GomuluIc.h"
#include "embedded/SqliteStatement.h"

namespace erp::gomulu {

namespace {

class GomuluBelge final : public Belge {
public:
    GomuluBelge(std::shared_ptr<SirketBilgisi> sirket, BelgeTuru tur)
        : m_sirket(std::move(sirket)), m_tur(tur) {}

    BelgeTuru tur() const override { return m_tur; }
    BelgeBasligi& baslik() override { return m_baslik; }
    std::vector<Kalem>& kalemler() override { return m_kalemler; }

    void hazirla(bool) override { m_sirket->vt(); }

    Kalem& kalemEkle(const QString& stokKodu) override {
        m_sirket->vt();
        Kalem& k = m_kalemler.emplace_back();
        k.stokKodu = stokKodu;
        return k;
    }

    KalemVarsayilani varsayilan(int index) override {
        const Kalem& k = kalem(index);
        KalemVarsayilani v;
        v.tutar = satisFiyati(k.stokKodu);
        return v;
    }

    // The customer cards carry no condition discount, so the conditions propose the list
    // price too; what they add is the customer's payment terms.
    KalemVarsayilani kosulluVarsayilan(int index) override {
        const Kalem& k = kalem(index);
        KalemVarsayilani v;
        v.tamsayi = 1;
        v.tutar = satisFiyati(k.stokKodu);
        v.odemeGunu = vadeGunu();
        v.vadeTarihi =
            (m_baslik.tarih.isValid() ? m_baslik.tarih : QDate::currentDate()).addDays(v.odemeGunu);
        return v;
    }

    // The shipped customer cards have no condition code column; a file whose cards have one
    // (KOSULKODU) gives it to the saved document.
    void kosulBelirle() override {
        vadeGunu();  // the customer must exist
        m_kosulKodu = kosulKodu();
        m_kosullu = true;
    }
    void kosulUygula() override {
        m_sirket->vt();
        m_kosullu = true;
    }
    void setKosulsuz(bool deger) override {
        m_sirket->vt();
        if (!deger)
            return;
        m_kosullu = false;
        m_kosulKodu = QVariant();
    }

    QString yeniNumara(const QString& seri) override {
        return numaraAyir(m_sirket->tutamak(), m_sirket->subeKodu, m_tur, seri);
    }

    void kaydet() override {
        // The number is the header's only once the whole document is in the ERP.
        m_baslik.belgeNo =
            belgeYaz(*m_sirket, m_tur, m_baslik, m_kalemler, m_kosullu ? m_kosulKodu : QVariant());
    }

private:
    const Kalem& kalem(int index) const {
        m_sirket->vt();
        if (index < 0 || size_t(index) >= m_kalemler.size())
            throw ErpHatasi(QStringLiteral("Belgede %1. kalem yok").arg(index + 1));
        return m_kalemler[size_t(index)];
    }

    db::Tutar satisFiyati(const QString& stokKodu) const {
        sqlite3* h = m_sirket->tutamak();
        return erpIcinde([&] {
            HazirKomut st(
                h, QStringLiteral("SELECT SATIS_FIAT1 FROM TBLSTSABIT WHERE STOK_KODU = ?1"));
            st->bind(1, stokKodu);
            if (!st->step())
                throw ErpHatasi(QStringLiteral("Stok kartı bulunamadı: ") + stokKodu);
            return db::Tutar::degerden(st->value(0));
        });
    }

    int vadeGunu() const {
        sqlite3* h = m_sirket->tutamak();
        return erpIcinde([&] {
            HazirKomut st(
                h, QStringLiteral("SELECT VADE_GUNU FROM TBLCASABIT WHERE CARI_KOD = ?1"));
            st->bind(1, m_baslik.cariKodu);
            if (!st->step())
                throw ErpHatasi(QStringLiteral("Cari kartı bulunamadı: ") + m_baslik.cariKodu);
            return int(st->integer(0));
        });
    }

    QVariant kosulKodu() const {
        sqlite3* h = m_sirket->tutamak();
        return erpIcinde([&]() -> QVariant {
            HazirKomut sutun(
                h, QStringLiteral("SELECT 1 FROM pragma_table_info('TBLCASABIT') WHERE name = 'KOSULKODU'"));
            if (!sutun->step())
                return QVariant();
            HazirKomut st(
                h, QStringLiteral("SELECT KOSULKODU FROM TBLCASABIT WHERE CARI_KOD = ?1"));
            st->bind(1, m_baslik.cariKodu);
            return st->step() ? metinDegeri(st->text(0)) : QVariant();
        });
    }

    std::shared_ptr<SirketBilgisi> m_sirket;
    BelgeTuru m_tur;
    BelgeBasligi m_baslik;
    std::vector<Kalem> m_kalemler;
    bool m_kosullu = false;
    QVariant m_kosulKodu;
};

}  // namespace

std::unique_ptr<Belge> belgeOlustur(std::shared_ptr<SirketBilgisi> sirket, BelgeTuru tur) {
    return std::make_unique<GomuluBelge>(std::move(sirket), tur);
}

}  // namespace erp::gomulu
