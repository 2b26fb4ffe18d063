#pragma once

#include <QString>

// The statements of the product grids' hints, as the server gets them.
namespace catalog::sorgu {

// The open-order statements differ only in what they select and in the direction of the
// movement: 'G' orders to suppliers, 'C' orders of customers.
inline QString acikSiparisKomutu(const QString& secim, QChar gcKod) {
    return QStringLiteral("SELECT ") + secim +
           QStringLiteral(
               " FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\r\n"
               "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='") +
           gcKod +
           QStringLiteral(
               "') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))\r\n"
               "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
               "FIRMA_DOVMAL))"
               "AND(TBLSIPATRA.L_YEDEK9=-1)))\r\n"
               "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\r\n"
               "GROUP BY STOK_KODU");
}

// The product's open orders to suppliers: the last order date and the open quantity.
inline QString tedarikciSiparisleri() {
    return acikSiparisKomutu(QStringLiteral("MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT)"), QLatin1Char('G'));
}

// The product's open customer orders: the open quantity (shown to representatives).
inline QString musteriSiparisleri() {
    return acikSiparisKomutu(QStringLiteral("SUM(STHAR_GCMIK-FIRMA_DOVTUT)"), QLatin1Char('C'));
}

inline constexpr char kUrunBilgisi[] = R"sql(select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU)sql";

}  // namespace catalog::sorgu
