#pragma once

#include <QString>

// The statements the order detail and the ERP transfer send to the company database, as the
// server gets them.
namespace orders::sorgu {

inline QString siparisBasligi() {
    return QStringLiteral(
        "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS "
        "ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,"
        "tb_siparis.kosul_kodu,ISNAKLIYE,\n"
        "  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,"
        "CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,\n"
        "  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) "
        "as aratoplam,\n"
        "  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o\n"
        "  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where "
        "siparis_no=:siparis_no\n"
        "  and tb_siparis.cari_kodu=tb_carisabit.cari_kod\n"
        "\n");
}

inline QString siparisKalemleri() { return QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no "); }

inline QString bakiye() {
    return QStringLiteral(
        "SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC \n"
        ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK \n"
        " from tblcahar where cari_kod=:cari_kod");
}

inline QString karlilik() {
    return QStringLiteral(
        "select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from "
        "tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no \n"
        "   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu");
}

inline QString plasiyerler() { return QStringLiteral("EXEC ap_GetPlasiyer"); }

inline QString satirSil() { return QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno"); }

inline QString satirGuncelle() {
    return QStringLiteral(
        "update  tb_siparisdetay set\n"
        "miktar=:miktar,\n"
        "ISK1 =:ISK1,\n"
        "ISK2 =:ISK2,\n"
        "ISK3 =:ISK3,\n"
        "ISK4 =:ISK4,\n"
        "ISK5 =:ISK5,\n"
        "ISK6 =:ISK6\n"
        "where\n"
        "inckeyno =:inckeyno");
}

inline QString muhasebeOnay() {
    return QStringLiteral(
        "update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan where siparis_no=:siparis_no");
}

inline QString siparisIptal() {
    return QStringLiteral(
        "update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH =GETDATE() where "
        "siparis_no=:siparis_no");
}
// Only a waiting or failed order can be cancelled: one in the ERP or on its way there must not
// turn "S" behind it, nor one locked since the window opened.
inline QString bekleyenSiparisiIptal() {
    return siparisIptal() + QStringLiteral(" and onaylanmis in ('H','X') and kilitli='H'");
}

// An order locked against changes and transfer; unlocking compares the password case-sensitively.
inline constexpr char kSiparisKilitle[] =
    R"sql(update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,kilit_kullanici=:kullanici where siparis_no=:siparis_no and kilitli='H')sql";
inline constexpr char kSiparisKilidiAc[] =
    R"sql(update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no and kilitli='E' and kilit_sifre=:sifre COLLATE Latin1_General_BIN)sql";

// A failed order sent back to waiting from its error text; an order transferred or in transfer
// meanwhile stays as it is.
inline constexpr char kHataliSiparisiBeklet[] =
    R"sql(UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO AND ONAYLANMIS = 'X')sql";

// The general-discount factor travels as the parameter F.
inline QString altToplamlar() {
    return QStringLiteral(
        "SELECT sum(brutfiyat*miktar) as Bruttutar,\n"
        "sum(miktar * brutfiyat * "
        "(1-(:F)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as iskonto,\n"
        "sum(miktar * brutfiyat * "
        "(:F)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)*(kdv_orani/100)) as "
        "kdv,\n"
        "sum(miktar * brutfiyat * "
        "(1-(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as satiriskonto\n"
        " from tb_siparisdetay\n"
        "WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no");
}

inline QString altToplamlariYaz() {
    return QStringLiteral(
        "update tb_siparis set brut_toplam=:brut_toplam, iskonto=:iskonto, kdv=:kdv, "
        "genel_toplam=:genel_toplam, genel_isk1t=:genel_isk1t, genel_isk2t=:genel_isk2t, "
        "genel_isk3t=:genel_isk3t where siparis_no=:siparis_no");
}

inline QString siparisBeklemede() {
    return QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H' and siparis_no=:siparis_no");
}

// An order's state, lock and ERP reservation: what decides whether it may be changed or transferred.
inline QString aktarimDurumu() {
    return QStringLiteral(
        "select onaylanmis, kilitli, aktarim_no from tb_siparis where siparis_no=:siparis_no");
}

// The transfer's own steps, each committed on its own so that no company transaction stays open
// while the ERP works or the user is told something.
// Takes a waiting order for this transfer with the ERP number reserved for it. A second
// workstation finds no waiting row and stops before anything reaches the ERP.
inline QString aktarimaAl() {
    return QStringLiteral(
        "update tb_siparis set onaylanmis='A', aktaran=:aktaran, aktarim_no=:aktarim_no, aktarim_tarih=GETDATE() "
        "where siparis_no=:siparis_no and onaylanmis='H' "
        "and (aktarim_no is null or aktarim_no='' or aktarim_no=:aktarim_no)");
}
// The approval list's run also needs the order unlocked as it is stored now.
inline QString aktarimaAlKilitsiz() { return aktarimaAl() + QStringLiteral(" and kilitli='H'"); }

// A retry of an order a cut run left in transfer: the same reserved number, a new taker.
inline QString aktarimiYenidenAl() {
    return QStringLiteral(
        "update tb_siparis set aktaran=:aktaran, aktarim_tarih=GETDATE() "
        "where siparis_no=:siparis_no and onaylanmis='A' and aktarim_no=:aktarim_no");
}

// Back to waiting after the ERP refused the document; the reservation stays with the order.
inline QString aktarimiBirak() {
    return QStringLiteral(
        "update tb_siparis set onaylanmis='H' where siparis_no=:siparis_no and onaylanmis='A' "
        "and aktarim_no=:aktarim_no");
}

// Back to waiting without a reservation: the ERP holds another document under that number.
inline QString rezervasyonuBirak() {
    return QStringLiteral(
        "update tb_siparis set onaylanmis='H', aktarim_no=NULL where siparis_no=:siparis_no "
        "and onaylanmis in ('A','H') and aktarim_no=:aktarim_no");
}

// Failed: the ERP's document under the reserved number is this order's but differs from it.
inline QString aktarimHatali() {
    return QStringLiteral(
        "update tb_siparis set onaylanmis='X', hataack=:hataack where siparis_no=:siparis_no "
        "and onaylanmis='A' and aktarim_no=:aktarim_no");
}

inline QString aktarimSonucu() {
    return QStringLiteral(
        "UPDATE \n"
        "  tb_siparis  \n"
        "SET \n"
        "  siparis_yanit = :siparis_yanit,\n"
        "  onaylanmis = :onaylanmis,\n"
        "  onay_tarih = GETDATE(),\n"
        "  aktaran = :aktaran,\n"
        "  entegre = :entegre,\n"
        "  entegre_no = :entegre_no\n"
        "WHERE \n"
        "  siparis_no = :siparis_no");
}
// Marks only the order this run reserved the number for (a concurrent retry may have marked it).
inline QString aktarimSonucuRezerveli() {
    return aktarimSonucu() + QStringLiteral(" and onaylanmis in ('A','H') and aktarim_no=:aktarim_no");
}

inline QString bekleyenSiparisler() { return QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"); }

// On the ERP connection: whether the branch prices by conditions ('E').
inline constexpr char kKosulluFiyat[] =
    R"sql(SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =:SUBE)sql";

}  // namespace orders::sorgu
