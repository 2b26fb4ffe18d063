#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "basket/SepetSorgulari.h"
#include "db/Database.h"
#include "db/Tutar.h"

#include <QString>
#include <QStringList>

namespace basket {

// Which basket an operation means: the customer's, and either all of it ("Tüm Sepet") or only the
// lines the current user last wrote ("Kullanıcı Sepeti").
struct SepetKimligi {
    QString cariKodu;
    QString plasiyermi;
    QString plasiyerKodu;  // "" for a customer, never NULL
    int terminalNo = 0;
    bool tumu = true;
};
SepetKimligi sepetKimligi(const app::TProgramUser& user, bool tumu);

// The totals panel "Alt Toplamlar".
struct SepetToplamlari {
    db::Tutar brut;       // "Brüt Tutar"
    db::Tutar iskonto;    // "İskonto"
    db::Tutar araToplam;  // "Ara Toplam" = gross − all discounts
    db::Tutar kdv;        // "KDV"
    db::Tutar genelToplam;  // "Genel Toplam" = gross − all discounts + VAT
    db::Tutar satirIsk;   // the line discounts (hidden; not part of the two subtotals)
};
// The panel from the procedure's four outputs; no rounding (the fields round for display).
SepetToplamlari sepetToplamlari(const QVariant& brut, const QVariant& satirIsk, const QVariant& toplamIsk,
                                const QVariant& kdv);

struct AcikSepet {
    db::ResultSet satirlar;
    SepetToplamlari toplamlar;  // all zero when the basket has no line
};

// ap_Sepet for the basket (90 s command time-out); the outputs are read after the rows.
AcikSepet sepetiAc(db::Database& db, const SepetKimligi& kimlik);

// Ticks (or unticks) every line of the scope: the whole customer basket, or the user's own lines.
void tumunuSec(db::Database& db, const SepetKimligi& kimlik, bool onay);
// Posts one line's "Onay".
void onayYaz(db::Database& db, qint64 inckeyno, bool onay);
// "Tüm Sepeti Sil": asks "Sepet silinecektir,Eminmisiniz?" and deletes the scope's lines on yes.
// True when the statement ran. An error of the statement propagates.
bool sepetiSil(db::Database& db, app::Prompter& prompter, const SepetKimligi& kimlik);

// ---- The representatives' customer side panel

enum class CariFiltresi { Tumu, Sepet, Online, Ara };

struct YanPanelSorgusu {
    QString sql;
    db::Params parametreler;
};
// The panel's statement: the customers with their balance and overdue total, one filter, the
// representative's restriction lines (the central database's fragments, as they come), ordered by
// code. "Ara" folds the typed text and compares it with the folded code + name, as a parameter.
YanPanelSorgusu yanPanelSorgusu(CariFiltresi filtre, const QString& araMetni, const QStringList& kisit,
                                int vadeGecmisGun, const QString& veritabani);

}  // namespace basket
