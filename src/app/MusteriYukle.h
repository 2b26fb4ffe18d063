#pragma once

#include "app/TProgramUser.h"
#include "db/Database.h"

#include <QString>

namespace app {

// The main window's displays of the served customer and its work area, as MusteriYukle
// changes them. Methods do nothing by default; the two questions answer "no".
class MusteriEkrani {
public:
    virtual ~MusteriEkrani() = default;

    virtual void setMusteriIsmi(const QString&) {}                  // the customer-name bar
    virtual void setDurumPaneli(int panel, const QString& text) {}  // status-bar panels 0-4

    virtual bool sepetSayfasiAktif() const { return false; }
    virtual bool vrtkontrol() const { return false; }  // at least one search criterion is filled
    virtual void sepetiYenidenAc() {}
    virtual void aramayiTekrarla() {}
    virtual void aramaSonuclariniTemizle() {}
};

// Loads the customer `cariKodu` into the user record from VW_CARI and refreshes the window.
// Without a row the customer counts as open with empty texts. A database error propagates;
// fields read before it keep their new values.
void MusteriYukle(db::Database& db, TProgramUser& user, const QString& cariKodu, MusteriEkrani& ekran);

}  // namespace app
