#pragma once

#include "db/Param.h"

#include <QString>

namespace sepettest {

// Whose basket and which part of it, as the basket page sends it.
struct Scope {
    const char* cari;
    const char* plasiyermi;
    const char* plasiyerKodu;
    int terminal;
    bool tumu;
};

inline const Scope kTumSepet{"C1", "E", "P1", 1, true};
inline const Scope kTemsilciP1{"C1", "E", "P1", 1, false};
inline const Scope kMusteriT2{"C1", "H", "", 2, false};

// The basket page's ap_Sepet call: the procedure form with the nine declared parameters.
inline db::ProcedureCall sepetCagrisi(const Scope& s) {
    db::ProcedureCall call(QStringLiteral("ap_Sepet"));
    call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QString::fromUtf8(s.cari))
        .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QString::fromUtf8(s.plasiyermi))
        .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QString::fromUtf8(s.plasiyerKodu))
        .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, s.terminal)
        .in(QStringLiteral("TUMU"), db::ParamType::Boolean, s.tumu);
    for (const char* out : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        call.inOut(QString::fromLatin1(out), db::ParamType::Float, 0.0);
    return call;
}

}  // namespace sepettest
