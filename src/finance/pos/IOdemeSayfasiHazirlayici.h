#pragma once

namespace finance::pos {

// What runs before a payment page opens, offered by the installation that serves the page itself
// (the demo makes sure its local payment page is served). The pages open without it.
class IOdemeSayfasiHazirlayici {
public:
    virtual ~IOdemeSayfasiHazirlayici() = default;
    virtual void odemeSayfasiniHazirla() = 0;
};

}  // namespace finance::pos
