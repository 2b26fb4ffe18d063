/*
 * Builds the text of each statement the tracking pages send: stored-procedure calls with named
 * placeholders, and one insert of a balance request. Callers bind values under the placeholder
 * names without the colon, so a renamed placeholder must change with the caller's binding.
 */
#pragma once

#include "orders/BirlestirmeSorgulari.h"

#include <QString>

// The statements the order tracking pages send to the company database, as the server gets them.
namespace orders::takip::sorgu {

inline QString siparisler() { return QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"); }
inline QString siparisDetay() { return QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"); }
inline QString siparisToSepet() {
    // The EXEC arguments are positional, so the order of these five placeholders must match the
    // procedure's parameter order, whatever their names.
    return QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID");
}
inline QString musteriSiparisBakiyeleri() { return QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"); }
inline QString stokMusteriSiparis() { return QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"); }
inline QString bakiyeIslemleri() { return QStringLiteral("EXEC ap_SiparisBakiyeIslemleri"); }
inline QString plasiyerSiparisBakiye() { return QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU"); }
inline QString plasiyerIrsaliye() { return QStringLiteral("EXEC ap_PlsIrsaliye :PLASIYERKODU"); }

inline QString bakiyeIslemEkle() {
    // The column list and the VALUES list pair up by position, and each placeholder carries its
    // column's name, so a new column must be added at the same place in both lists.
    return QStringLiteral(
        "INSERT INTO tb_siparisbakiyeislem\n"
        "           (cari_kod\n"
        "           ,islem_tarih\n"
        "           ,stok_kodu\n"
        "           ,siparis_no\n"
        "           ,kalan_miktar\n"
        "           ,islem\n"
        "           ,durum\n"
        "           ,ACIKLAMA\n"
        "           ,KAYITID\n"
        "          ,TERMINALNO\n"
        ")\n"
        "     VALUES\n"
        "           (:cari_kod\n"
        "           ,:islem_tarih\n"
        "           ,:stok_kodu\n"
        "           ,:siparis_no\n"
        "           ,:kalan_miktar\n"
        "           ,:islem\n"
        "           ,:durum\n"
        "           ,:ACIKLAMA\n"
        "           ,:KAYITID\n"
        "          ,:TERMINALNO\n"
        ")");
}

// BakiyeIslemKapat is the closing window's own text.
using birlestirme::bakiyeIslemKapat;

}  // namespace orders::takip::sorgu
