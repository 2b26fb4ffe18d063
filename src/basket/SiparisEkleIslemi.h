#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "basket/SiparisEkleFormu.h"
#include "basket/TStokBilgi.h"
#include "db/Database.h"

#include <QString>
#include <functional>

namespace basket {

// The one way a product goes into the basket or a basket line's quantity changes: fetches the
// product for the served customer, asks what must be asked before ordering it, and opens the
// add-to-basket dialog. Lives with the main window, like the stock information it fills.
class SiparisEkleIslemi final {
public:
    // Shows the dialog for the prepared form modally; true when a line was written.
    using DiyalogAcici = std::function<bool(SiparisEkleFormu&)>;
    // The result grid as it is when the dialog opens.
    using SonucGridiOkuyucu = std::function<SonucGridiBilgisi()>;

    // The company connection is asked for at each call (it opens after login). The settings,
    // the user, the prompter and the stock information must outlive the object.
    SiparisEkleIslemi(std::function<db::Database&()> dbSirket, const app::TProperties& properties,
                      const app::TProgramUser& user, app::Prompter& prompter, TStokBilgi& bilgi);

    void setDiyalogAcici(DiyalogAcici acici) { m_diyalogAcici = std::move(acici); }
    // Without a reader the grid's default columns count as shown.
    void setSonucGridi(SonucGridiOkuyucu okuyucu) { m_sonucGridi = std::move(okuyucu); }

    // `sGonderimYeri` is "liste" from a product list, "sepet" from the basket. True when the
    // dialog wrote a line; the caller decides what to refresh.
    bool SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri);

private:
    std::function<db::Database&()> m_db;
    const app::TProperties& m_properties;
    const app::TProgramUser& m_user;
    app::Prompter& m_prompter;
    TStokBilgi& m_bilgi;
    DiyalogAcici m_diyalogAcici;
    SonucGridiOkuyucu m_sonucGridi;
};

// The question about an open order of the product: q as a plain number ("3", "2.5").
QString bekleyenSiparisSorusu(double miktar);

}  // namespace basket
