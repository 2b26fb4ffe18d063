#pragma once

#include <QString>

namespace app {

// The three workstation identifiers sent with the login: disk, machine, operating system. Read
// once per run, so every call gives the same texts.
struct IsIstasyonuKimligi {
    QString hddId, cpuId, productId;
};
IsIstasyonuKimligi isIstasyonuKimligi();

}  // namespace app
