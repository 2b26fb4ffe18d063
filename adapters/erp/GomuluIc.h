#pragma once

// Shared by the embedded kernel's pieces; not part of the automation interface.

#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "erp/Erp.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;

namespace embedded {
class SqliteStatement;
}

namespace erp::gomulu {

// The ERP file's connection for a new kernel: one a released kernel of this thread left, or a
// new one. A released kernel hands its connection back here.
std::unique_ptr<embedded::EmbeddedDatabase> baglantiAc(const QString& dosya);
void baglantiBirak(std::unique_ptr<embedded::EmbeddedDatabase> vt);

// A statement prepared once per connection and used many times (rows of documents, card
// checks); bind every parameter on each use. It is reset when this goes out of scope.
class HazirKomut final {
public:
    HazirKomut(sqlite3* h, const QString& sql);
    ~HazirKomut();
    HazirKomut(const HazirKomut&) = delete;
    HazirKomut& operator=(const HazirKomut&) = delete;
    embedded::SqliteStatement* operator->() const { return m_st; }
    embedded::SqliteStatement& operator*() const { return *m_st; }

private:
    embedded::SqliteStatement* m_st;
};

// The kernel's connection to the ERP file. Documents, queries and printers made through the
// kernel hold it too, so a call after the kernel was released meets a closed connection and
// gets the ERP's error instead of touching freed memory.
struct Baglanti {
    std::unique_ptr<embedded::EmbeddedDatabase> vt;
    bool birakildi = false;
    ~Baglanti() { baglantiBirak(std::move(vt)); }
};

// An open company: who opened it and on which branch.
struct SirketBilgisi {
    std::shared_ptr<Baglanti> baglanti;
    QString sirketAdi;
    QString kullanici;  // the ERP login, recorded as the writer of documents
    int subeKodu = 0;
    bool kapali = false;

    // Throw ErpHatasi once the company is closed or the kernel released.
    embedded::EmbeddedDatabase& vt() const;
    sqlite3* tutamak() const;
};

// How a document kind is stored.
struct TurBilgisi {
    QString ftirsip;      // FTIRSIP / FKOD / STHAR_FTIRSIP
    int belgeTipi = 0;    // TBLBELGENO.BELGE_TIPI
    QString baslikTablo;  // TBLSIPAMAS / TBLFATUIRS
    QString kalemTablo;   // TBLSIPATRA / TBLSTHAR
};
const TurBilgisi& turBilgisi(BelgeTuru tur);

// Runs `f`; a database failure becomes the ERP's error carrying the database's text.
template <class F>
decltype(auto) erpIcinde(F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const db::DbError& e) {
        throw ErpHatasi(QStringLiteral("Netsis veritabanı hatası: ") + e.serverText());
    }
}

// "yyyy-MM-dd 00:00:00", or NULL for an invalid date.
QVariant tarihDegeri(const QDate& tarih);
// NULL for an empty text: optional codes and texts are stored as NULL, as the ERP leaves them.
QVariant metinDegeri(const QString& metin);

// Column name and value pairs of one row.
using Alanlar = QList<QPair<QString, QVariant>>;
void satirEkle(sqlite3* h, const QString& tablo, const Alanlar& alanlar);

// Whether the card exists (TBLSTSABIT, TBLCASABIT).
bool stokVar(sqlite3* h, const QString& stokKodu);
bool cariVar(sqlite3* h, const QString& cariKodu);

// Reserves the next number of the series for this kind on the company's branch: inside the
// caller's transaction as a savepoint, else in a short write transaction of its own.
QString numaraAyir(sqlite3* h, int subeKodu, BelgeTuru tur, const QString& seri);
// A number typed by hand was used: its series' counter moves past it, so the counter never
// offers it (the counter then only has to look for the highest number when it starts).
void numaraKullanildi(sqlite3* h, int subeKodu, BelgeTuru tur, const QString& no);

// A document's amounts, exact to ten-thousandths; the VAT rounded once to the kuruş.
struct KalemTutari {
    db::Tutar brutFiyat, netFiyat;  // unit prices as stored
};
struct BelgeToplami {
    std::vector<KalemTutari> kalemler;
    db::Tutar brut, iskonto, kdv, nakliye, genelToplam;
    db::Tutar araToplam() const { return brut - iskonto; }
};
BelgeToplami toplamHesapla(const BelgeBasligi& baslik, const std::vector<Kalem>& kalemler);

// Writes the whole document in one transaction and gives its number (the header's, or the
// next one of series "A" when it is empty). `kosulKodu` is the customer's condition code when
// the document was priced by conditions, else NULL.
QString belgeYaz(const SirketBilgisi& sirket, BelgeTuru tur, const BelgeBasligi& baslik,
                 const std::vector<Kalem>& kalemler, const QVariant& kosulKodu);

std::unique_ptr<Belge> belgeOlustur(std::shared_ptr<SirketBilgisi> sirket, BelgeTuru tur);
std::unique_ptr<Sorgu> sorguOlustur(std::shared_ptr<SirketBilgisi> sirket);
std::unique_ptr<Yazici> yaziciOlustur(std::shared_ptr<SirketBilgisi> sirket, BaskiServisi& servis);

}  // namespace erp::gomulu
