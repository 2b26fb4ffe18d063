#pragma once

// The statements of the basket page and of a basket line, as the server gets them.
namespace basket {

inline constexpr char kSepetSilKomutu[] =
    "EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU";
inline constexpr char kTumunuSecKomutu[] = "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu";
inline constexpr char kKullaniciSepetiSatiri[] =
    "and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no";
inline constexpr char kOnayKomutu[] = "update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno";

// The representatives' customer side panel: the head, the "Sepet" filter and the order, each a
// line of the statement.
inline constexpr char kYanPanelBasi[] =
    "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
    "from VW_CARIBAKIYE WHERE 1=1";
inline constexpr char kYanPanelSepettekiler[] = "AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)";
inline constexpr char kYanPanelSirasi[] = "ORDER BY CARI_KOD";

inline constexpr char kSepetEkleKomutu[] =
    "insert into tb_sepet\r\n"
    "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)\r\n"
    "values\r\n"
    "(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:"
    "OZELFIYAT)";
inline constexpr char kSepetGuncelleKomutu[] =
    "update tb_sepet set\r\n"
    "     miktar=:miktar,\r\n"
    "     cep_isk=:cep_isk,\r\n"
    "     plasiyermi=:plasiyermi,\r\n"
    "     plasiyer_kodu=:plasiyer_kodu,\r\n"
    "     terminal_no=:terminal_no,\r\n"
    "     kayit_id=:kayit_id,\r\n"
    "     sp_not =:sp_not,\r\n"
    "     OZELFIYAT =:OZELFIYAT\r\n"
    "where \r\n"
    "    inckeyno =:inckeyno";

}  // namespace basket
