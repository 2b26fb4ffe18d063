#pragma once

#include "db/Param.h"
#include "db/Tutar.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <exception>
#include <memory>
#include <vector>

// The ERP's automation interface: kernel, company, document of a kind with its header and
// lines, line defaults, numbering, query and printer. Every use follows one pattern: create the
// kernel, open the company, work, close the company, release the kernel. Every call that fails
// throws ErpHatasi carrying the ERP's own text.
namespace erp {

class ErpHatasi final : public std::exception {
public:
    explicit ErpHatasi(QString mesaj) : m_mesaj(std::move(mesaj)), m_utf8(m_mesaj.toUtf8()) {}
    const QString& mesaj() const { return m_mesaj; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mesaj;
    QByteArray m_utf8;
};

// Document kinds the program writes.
enum class BelgeTuru { Irsaliye = 2, MusteriSiparisi = 7 };

// What opening a company needs. Database kind 0 is the ERP's SQL Server company database.
struct SirketGirisi {
    int vtTuru = 0;
    QString sirketAdi;     // the ERP company (the settings' transfer company)
    QString vtKullanici;   // the ERP's database user (installation setting)
    QString vtSifre;
    QString erpKullanici;  // the staff member's ERP login
    QString erpSifre;
    int subeKodu = 0;
};

// The ERP's default values for one line of a document, as it proposes them from the customer's
// and the product's cards (plainly, or through the pricing conditions).
struct KalemVarsayilani {
    int tamsayi = 0;       // a condition/price-list index the line keeps twice
    db::Tutar tutar;       // a price proposal, before the customer's multiplier
    int odemeGunu = 0;     // condition pricing only
    QDate vadeTarihi;      // condition pricing only
};

// One line of a document (IFatKalem).
struct Kalem {
    QString stokKodu;
    double miktar = 0;
    db::Tutar brutFiyat;
    db::Tutar netFiyat;  // computed on save when left 0
    double kdvOrani = 0;
    std::array<double, 6> iskonto{};  // discount rates 1..6, percent
    int depoKodu = 0;
    QString ekAciklama;  // the line's extra text
    QString projeKodu;
    QString siparisNo;   // the order a waybill line delivers
    int siparisSira = 0; // its line (STRA_SIPKONT)
    int odemeGunu = 0;
    QDate vadeTarihi;
    // Further numeric fields filled from the line defaults.
    int tamsayiAlan1 = 0;
    int tamsayiAlan2 = 0;
    db::Tutar tutarAlan;
};

// The document header.
struct BelgeBasligi {
    QString belgeNo;   // read back after save: the number the ERP gave
    QString cariKodu;
    QDate tarih;
    std::array<QDate, 4> digerTarihler{};  // delivery, due, ... dates
    QDateTime tarihSaat;
    bool kdvDahil = false;
    QString plasiyerKodu;
    QString projeKodu;
    QString aciklama;  // ACIKLAMA
    QString evetHayir; // a yes/no text of the header
    db::Tutar nakliyeTutari;
    std::array<QString, 14> ek{};  // extra texts ACIK1 .. ACIK14 (index 0 is ACIK1)
    QString& acik(int n) { return ek[size_t(n - 1)]; }
    const QString& acik(int n) const { return ek[size_t(n - 1)]; }
};

class Sirket;

// A document of one kind being written.
class Belge {
public:
    virtual ~Belge() = default;
    virtual BelgeTuru tur() const = 0;
    virtual BelgeBasligi& baslik() = 0;
    // The set-up call right after creation.
    virtual void hazirla(bool deger) = 0;
    virtual Kalem& kalemEkle(const QString& stokKodu) = 0;
    virtual std::vector<Kalem>& kalemler() = 0;
    // The ERP's defaults for the line at `index`, plain or through the pricing conditions.
    virtual KalemVarsayilani varsayilan(int index) = 0;
    virtual KalemVarsayilani kosulluVarsayilan(int index) = 0;
    // The two condition-pricing steps and the no-conditions switch.
    virtual void kosulBelirle() = 0;
    virtual void kosulUygula() = 0;
    virtual void setKosulsuz(bool deger) = 0;
    // The next free number of a one-character series for this kind; each call reserves one.
    virtual QString yeniNumara(const QString& seri) = 0;
    // Writes the document as one unit: all of it or nothing. A number already used for this
    // kind is refused; an empty number is given the next one of series "A" on save.
    virtual void kaydet() = 0;
};

// Statements on the ERP's tables. Values travel as parameters.
class Sorgu {
public:
    virtual ~Sorgu() = default;
    // Runs a SELECT; the current row is the first one. False when it returned no row.
    virtual bool ac(const QString& select, const db::Params& params = {}) = 0;
    // A column of the current row as text (NULL gives ""); a missing column throws.
    virtual QString alan(const QString& ad) const = 0;
    virtual bool sonraki() = 0;
    // Runs a statement without rows; gives the affected row count.
    virtual int calistir(const QString& sql, const db::Params& params = {}) = 0;
};

// A document as it goes to paper.
struct BasilacakBelge {
    struct Satir {
        QString stokKodu, stokAdi, aciklama;
        double miktar = 0;
        double kdvOrani = 0;
        db::Tutar brutFiyat, netFiyat, tutar;
        std::array<double, 6> iskonto{};
        QString siparisNo;  // a waybill line: the order it delivers
    };
    BelgeTuru tur = BelgeTuru::MusteriSiparisi;
    QString sirketAdi;
    int subeKodu = 0;
    QString belgeNo, cariKodu, cariIsim, plasiyerKodu, aciklama;
    QDate tarih;
    std::array<QString, 14> ek{};
    std::vector<Satir> satirlar;
    db::Tutar brutToplam, iskonto, araToplam, kdv, nakliye, genelToplam;
    // The lines' prices and amounts include VAT (the header's flag); the header's totals
    // before the grand total never do.
    bool kdvDahil = false;
};

// Where the printer sends a document: the program installs one (preview, print, PDF).
class BaskiServisi {
public:
    virtual ~BaskiServisi() = default;
    virtual void bas(const BasilacakBelge& belge) = 0;
};

class Yazici {
public:
    virtual ~Yazici() = default;
    // Prints the document of this kind, number and customer; throws when there is none.
    virtual void yazdir(BelgeTuru tur, const QString& belgeNo, const QString& cariKodu) = 0;
};

class Sirket {
public:
    virtual ~Sirket() = default;
    virtual int subeKodu() const = 0;
    virtual void kapat() = 0;
};

class Kernel {
public:
    virtual ~Kernel() = default;
    // Checks the company name, the database user, the branch and the ERP login.
    virtual std::unique_ptr<Sirket> sirketAc(const SirketGirisi& giris) = 0;
    virtual std::unique_ptr<Belge> yeniBelge(Sirket& sirket, BelgeTuru tur) = 0;
    virtual std::unique_ptr<Sorgu> yeniSorgu(Sirket& sirket) = 0;
    virtual std::unique_ptr<Yazici> yeniYazici(Sirket& sirket, BaskiServisi& servis) = 0;
    virtual void birak() = 0;
};

}  // namespace erp
