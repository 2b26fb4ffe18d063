#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "db/Tutar.h"
#include "ui/report/Belge.h"

#include <QString>
#include <QUrl>

#include <optional>

// The account statement of the served customer, without windows: loading it, its balance, its
// prints, the addresses its rows open and the account password that guards it.
namespace finance::ekstre {

inline constexpr int kEkstreZamanAsimi = 90;  // seconds, the statement procedures

// The balance box under the statement: the difference of the totals with its caption. Equal
// totals count as a credit balance of 0.
struct Bakiye {
    QString baslik;   // "Borç Bakiye" or "Alacak Bakiye"
    db::Tutar tutar;  // never negative
};
Bakiye bakiyeHesapla(db::Tutar borc, db::Tutar alacak);

// One load of "Cari Hesap Getir".
struct CariHareketSonucu {
    db::ResultSet satirlar;
    db::Tutar borc;
    db::Tutar alacak;
    // The text of an error while reading the totals ("" when none); the rows stand.
    QString toplamHatasi;
};
// ap_CariHareket for the customer; database errors are raised.
CariHareketSonucu cariHareketGetir(db::Database& db, const QString& cariKod);

// ap_GetAylikBorc: the open debt by the month it falls due in (SURE, BORCT).
db::ResultSet aylikBorcGetir(db::Database& db, const QString& cariKod);

// What the statement print shows above and under the rows. The values are printed as they stand.
struct EkstreBasligi {
    QString firmaUnvan;
    QString cariKod, cariIsim, cariAdres, cariIl, cariIlce, cariTel;
    db::Tutar toplamBorc, toplamAlacak;
};

// The statement print (CariHareketReport) of printable rows (TARIH, BELGE_NO, ACIKLAMA,
// VADE_TARIHI, BORC, ALACAK, BAKIYE): the firm's title, the customer's lines, the rows and their
// totals, the balance signed (a credit balance is negative), and "Sayfa n / m" on every page.
ui::rapor::Belge CariHareketReport(const EkstreBasligi& baslik, const db::ResultSet& satirlar);

// CariHareketRaporu: this year's statement of `cariKod` as printed, with the customer's lines as
// the server gives them; nothing when there are no rows.
std::optional<ui::rapor::Belge> CariHareketRaporu(db::Database& db, const app::TProperties& properties,
                                                  const QString& cariKod);

// "Önceki Sene ": the previous year's statement of the served customer with the customer's
// lines from the session; without rows the user is told and there is nothing to print.
std::optional<ui::rapor::Belge> oncekiSeneRaporu(db::Database& db, const app::TProperties& properties,
                                                 const app::TProgramUser& user, app::Prompter& prompter);
inline constexpr char kOncekiSeneYok[] = "Önceki seneden cari hareketi bulunmamaktadır.";

// The addresses a statement row opens. Only http and https addresses are opened; anything else
// gives an invalid address.
// The e-document portal: base + "home/index?MusteriId=..&uuid=..&Tip=..", the values encoded.
QUrl eBelgeAdresi(const QString& portal, const QString& musteriId, const QString& uuid, const QString& tip);
// A stored cargo-tracking address, its query values encoded where they were not.
QUrl kargoAdresi(const QString& adres);

// The account password of a customer's workstation (the column "sifre" + terminal number of
// tb_carisabit, an Md5Hex).
enum class SifreDurumu {
    Dogru,
    Yanlis,       // "Gridiğiniz bilgiler yanlış tekrar deneyiniz.."
    KayitYok,     // no customer row: the window stays open without a message
    TerminalYok,  // a terminal outside 1–12 has no password column
    SifreYok,     // the terminal's column holds no password
};
SifreDurumu hesapSifresiniDenetle(db::Database& db, const app::TProgramUser& user, const QString& sifre);
// The message of a refused password; "" for Dogru and KayitYok.
QString sifreMesaji(SifreDurumu durum);
inline constexpr char kSifreYanlis[] = "Gridiğiniz bilgiler yanlış tekrar deneyiniz..";

}  // namespace finance::ekstre
