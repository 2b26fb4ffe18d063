#pragma once

namespace app {

// What the permission row of the workstation allows (ap_CariYetkiGetir). Without a row
// everything is allowed.
struct Yetkiler {
    bool cariHareket = true;
    bool yaslandirma = true;
    bool sanalPos = true;
    bool beklemedekiEvrak = true;
    bool enCokSatan = true;
    bool markaSatisAnalizi = true;
    bool resimler = true;
    bool muadiller = true;
    bool stokMiktarlari = true;
};

}  // namespace app
