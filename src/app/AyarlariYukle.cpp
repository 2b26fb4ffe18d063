#include "AyarlariYukle.h"

#include "SettingsCipher.h"
#include "db/DbError.h"

#include <algorithm>

namespace app {

namespace {

// Each reload of the banner sets queries the database; fewer steps between reloads than this
// would keep the banner threads busy for pictures that hardly changed.
constexpr int kEnAzBannerTekrari = 100;

constexpr int kKatalogResimGenisligi = 200;

QColor renk(const db::ResultSet& rs, const QString& column) {
    return rs.isNull(column) ? QColor() : windowsRengi(rs.integer(column));
}

void bannerZamanlayicisiniBaslat(AyarlarEkrani& ekran, BannerYeri yer, int bannerSure) {
    ekran.startBannerTimer(yer, bannerSure * 1000);
}

// Reads the row column by column in this fixed order, applying each value as it is read, so a
// missing column stops exactly where an older server schema ends.
void ayarSatiriniUygula(const db::ResultSet& rs, TProperties& p, AyarlarEkrani& ekran) {
    p.katalogAdresi = rs.text(QStringLiteral("teccat_adres"));
    ekran.setKatalogButonuVisible(rs.boolean(QStringLiteral("ISKATALOG")));
    ekran.setKatalogButonuCaption(rs.text(QStringLiteral("KATALOG_NAME")));
    p.vtHostName = rs.text(QStringLiteral("VTSUNUCU_ADRES"));
    p.vtUserName = rs.text(QStringLiteral("VTSUNUCU_USER"));
    p.vtPassword = MetinCoz(rs.text(QStringLiteral("VTSUNUCU_PASSWORD")));
    p.AktarimSirketi = rs.text(QStringLiteral("vtsunucu_dbase"));
    p.SeriNo = rs.text(QStringLiteral("SERINO"));
    p.Versiyon = rs.text(QStringLiteral("VERSIYON"));
    p.YaziHizi = rs.integer(QStringLiteral("YAZIHIZI"));
    QString* const iskKolonlari[] = {&p.IskKolon1, &p.IskKolon2, &p.IskKolon3, &p.IskKolon4,
                                     &p.IskKolon5, &p.IskKolon6, &p.IskKolon7};
    for (int i = 0; i < 7; ++i)
        *iskKolonlari[i] = rs.text(QStringLiteral("ISK%1NAME").arg(i + 1));
    p.DovizVisible = rs.boolean(QStringLiteral("DOVIZ_ISVISIBLE"));
    p.IsHesapPassword = rs.boolean(QStringLiteral("HDOKUM_ISPASSWORD"));
    p.IsIrsaliye = rs.boolean(QStringLiteral("ISIRSALIYE"));
    p.FaturaKilit = rs.boolean(QStringLiteral("FATURA_KILIT"));
    p.IsSepetSorgu = rs.boolean(QStringLiteral("ISSEPETSORGU"));
    p.IsPrintCheck = rs.boolean(QStringLiteral("ISPRINTCHECK"));
    p.FaturaMesaj = rs.text(QStringLiteral("FATURA_MESAJ"));
    p.TumKilit = rs.boolean(QStringLiteral("TUM_KILIT"));
    p.TumMesaj = rs.text(QStringLiteral("TUM_MESAJ"));
    p.Company = rs.text(QStringLiteral("PRG_BASLIK"));
    p.MinSiparisGelsin = rs.boolean(QStringLiteral("ISMINSIPARIS"));
    p.IsPlasiyerChange = rs.boolean(QStringLiteral("ISPLSCHANGE"));
    p.SiparisLimitAktif = rs.boolean(QStringLiteral("IS_SIPARISLIMIT"));
    p.SiparisLimitMesaj = rs.text(QStringLiteral("SIPARIS_LIMITMESAJ"));
    p.KargoLimitMesaj = rs.text(QStringLiteral("KARGO_LIMITMESAJ"));
    p.SiparisLimitTutar = rs.number(QStringLiteral("SIPARIS_LIMITTUTAR"));
    p.KargoLimitTutar = rs.number(QStringLiteral("KARGO_LIMITTUTAR"));
    // Older servers only had this switch; YASLANDIRMACIKSIN below overrides it on every server.
    p.Yaslandirma = rs.boolean(QStringLiteral("YASLANDIRMA"));
    p.IrsaliyeOzelBasim = rs.boolean(QStringLiteral("IRSALIYE_OZELDIZAYN"));
    p.KdvDahil = rs.boolean(QStringLiteral("KDVDAHIL"));
    p.SiparisBakiyeGorunsun = rs.boolean(QStringLiteral("ISSIPARISBAKIYE"));
    p.WebOem = rs.boolean(QStringLiteral("WEBOEM"));
    p.BannerSure = rs.integer(QStringLiteral("BANNER_SURE"));
    p.BannerLeftTekrar = std::max(rs.integer(QStringLiteral("BANNER_TEKRAR")), kEnAzBannerTekrari);
    p.BannerRightTekrar = p.BannerLeftTekrar;
    p.FootherTekrar = p.BannerLeftTekrar;
    p.YYaziTekrar = rs.integer(QStringLiteral("YAZI_TEKRAR"));
    p.Vade_UyariSistemi = rs.boolean(QStringLiteral("VADE_UYARI"));
    p.Vade_AltLimit = rs.number(QStringLiteral("VADE_ALTLIMIT"));
    p.Vade_GecmisGun = rs.integer(QStringLiteral("VADE_GECMISGUN"));
    p.Vade_Mesaj = rs.text(QStringLiteral("VADE_MESAJ"));
    p.BakiyeTakibi = rs.boolean(QStringLiteral("ISBAKIYETAKIBI"));
    p.KalemNot = rs.boolean(QStringLiteral("ISKALEMNOT"));
    p.CokluCari = rs.boolean(QStringLiteral("COKLUCARI"));
    p.ProjeKodu = rs.text(QStringLiteral("PROJE_KODU"));
    p.ProjeAktif = rs.boolean(QStringLiteral("IS_PROJE"));
    p.MuadilVarYok = rs.boolean(QStringLiteral("MUADILVARYOK"));
    p.EkrarKarartma = rs.boolean(QStringLiteral("EKRAN_KARARTMA"));
    p.MuadilUygulama = rs.boolean(QStringLiteral("MUADIL_AYRIEKRAN"));
    ekran.setDurumCubuguBilgi(rs.text(QStringLiteral("PRG_BILGI")));
    p.IsCokluSube = rs.boolean(QStringLiteral("IS_COKLUSUBE"));
    p.PuanUygulamasi = rs.boolean(QStringLiteral("PUAN_AKTIF"));
    p.PuanDeger = rs.boolean(QStringLiteral("PUAN_URUN"));
    p.SiparisDegisim = rs.boolean(QStringLiteral("SIPARIS_DEGISIM"));
    p.SiparisIskontoDegistiremesin = rs.boolean(QStringLiteral("SIPARIS_ISKONTODEGISTIREMESIN"));
    p.PosExternal = rs.boolean(QStringLiteral("SANALPOS_EXTERNAL"));
    // Read here as well as below: a server without the column must stop the load at this point.
    (void)rs.boolean(QStringLiteral("IADE_AKTIF"));
    p.CekSenetBugunUyari = rs.boolean(QStringLiteral("CEKSENET_BUGUN_UYARI"));
    p.IadeUrl = rs.text(QStringLiteral("IADEURL"));
    p.SepetRehber_HizliCari = rs.boolean(QStringLiteral("SEPET_HIZLICARI"));
    p.AylikBorcGoster = rs.boolean(QStringLiteral("AYLIKBORC_GOSTER"));
    ekran.setAylikBorcPaneliVisible(p.AylikBorcGoster);
    p.StokDurum = rs.integer(QStringLiteral("STOKBAKIYECOLON"));
    p.StokDurumCaption = rs.text(QStringLiteral("STOKBAKIYECAPTION1"));
    p.StokDurumCaption1 = rs.text(QStringLiteral("STOKBAKIYECAPTION2"));
    p.StokDurumCaption2 = rs.text(QStringLiteral("STOKBAKIYECAPTION3"));
    p.StokDurumCaption3 = rs.text(QStringLiteral("STOKBAKIYECAPTION4"));
    if (rs.boolean(QStringLiteral("KATALOG_GORUNUM"))) {
        ekran.setAramaResimKolonu(QStringLiteral("STOK_IMG"), kKatalogResimGenisligi);
        ekran.setGorunumButonu(QStringLiteral("Liste Görünüm"), 1);
        ekran.setSearchProcedureName(QStringLiteral("ap_ListeNew"));
    }
    for (int sira = 1; sira <= 3; ++sira)
        ekran.setRenkStili(sira, renk(rs, QStringLiteral("RENK%1").arg(sira)));
    ekran.setIadeButonuVisible(rs.boolean(QStringLiteral("IADE_AKTIF")));
    if (p.PosExternal)
        ekran.setSanalPosTarayiciVisible(false);
    p.SanalPos = rs.boolean(QStringLiteral("SANALPOS_ISACTIVE"));
    p.SanalPosUrl = rs.text(QStringLiteral("SANALPOS_WEB_ADRESYENI"));
    ekran.SevkiyatYeriDoldur(p.IsCokluSube);
    ekran.setSevkiyatYeriVisible(p.IsCokluSube);
    p.SeriOtomatik = rs.eText(QStringLiteral("SERIOTOGELSIN"));
    p.MuhasebeOnay = rs.eText(QStringLiteral("MUHASEBEONAY"));
    p.Yaslandirma = rs.eText(QStringLiteral("YASLANDIRMACIKSIN"));
    ekran.setMusteriIsimCubuguVisible(rs.eText(QStringLiteral("MUSTERIISIM")));
    const bool yuruyenYazi = rs.eText(QStringLiteral("YURUYENYAZI"));
    ekran.setYuruyenYaziVisible(yuruyenYazi);
    if (yuruyenYazi)
        ekran.startYuruyenYaziTimer();
    const QVariant posResmi = rs.value(QStringLiteral("POS_IMAGE"));
    if (!posResmi.isNull()) {
        QImage resim;
        if (!resim.loadFromData(posResmi.toByteArray(), "PNG"))
            throw db::DbError(QStringLiteral("POS_IMAGE alanı PNG resmi olarak okunamadı"), rs.statement());
        ekran.setPosResmi(resim);
    }
    p.FooterIsActive = rs.eText(QStringLiteral("ALTBANNER"));
    ekran.setFooterVisible(p.FooterIsActive);
    if (p.FooterIsActive) {
        bannerZamanlayicisiniBaslat(ekran, BannerYeri::Alt, p.BannerSure);
        ekran.runBannerTimerEvent(BannerYeri::Alt);
    }
    ekran.setUrunBilgileriVisible(rs.eText(QStringLiteral("FIYATSEKMESI")));
    p.SiparisUyarisi = rs.eText(QStringLiteral("SIPARIS_UYARISI"));
    if (rs.eText(QStringLiteral("USTBANNER"))) {
        bannerZamanlayicisiniBaslat(ekran, BannerYeri::Sol, p.BannerSure);
        bannerZamanlayicisiniBaslat(ekran, BannerYeri::Sag, p.BannerSure);
        // Both timers run before the first tick, so a slow first load cannot delay the other
        // timer's start; the right place is filled first.
        ekran.runBannerTimerEvent(BannerYeri::Sag);
        ekran.runBannerTimerEvent(BannerYeri::Sol);
    }
}

void kullaniciyaGoreAc(const TProgramUser& user, AyarlarEkrani& ekran) {
    if (user.KullaniciTipi == 2) {
        ekran.setAramaExcelAktarVisible(true);
        ekran.setSepetExcelAktarVisible(true);
        ekran.setCiroEdilenKolonuVisible(true);
        ekran.setSatisDestekButonuVisible(true);
        if (user.SiparisMessage)
            ekran.setSiparisOnayTimerEnabled(true);
        if (user.PosMessage)
            ekran.setPosBildirimTimerEnabled(true);
    }
    if (user.isRepresentative()) {
        ekran.setPlasiyerButonuVisible(true);
        ekran.setSiparisIslemleriButonuVisible(true);
        ekran.setSiparisBakiyeMenuleriVisible(true);
        ekran.setCiroTarihiKolonuVisible(true);
        ekran.setStokAnalizExcelAktarVisible(true);
        ekran.setBugunGirenBakiyeKolonuVisible(true);
        ekran.setMusteriBilgileriEnabled(true);
        if (user.IsOzelFiyat)
            ekran.setOzelFiyatKolonuVisible(true);
    }
}

}  // namespace

QColor windowsRengi(int value) {
    const auto v = static_cast<quint32>(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void TemsilciKartiGoster(db::Database& db, const TProgramUser& user, AyarlarEkrani& ekran) {
    const db::ResultSet rs = db.query(QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"),
                                      {{QStringLiteral("KOD"), user.CariPlasiyerKodu}});
    if (rs.isEmpty())
        return;
    ekran.showTemsilciKarti(rs.text(QStringLiteral("ACIKLAMA")), rs.text(QStringLiteral("CEPTEL")),
                            rs.text(QStringLiteral("EMAIL")));
}

void AyarlariYukle(db::Database& db, TProperties& properties, const TProgramUser& user,
                   AyarlarEkrani& ekran) {
    const db::ResultSet rs = db.query(QStringLiteral("select * from tb_ayarlar"));
    if (!rs.isEmpty())
        ayarSatiriniUygula(rs, properties, ekran);
    kullaniciyaGoreAc(user, ekran);
    TemsilciKartiGoster(db, user, ekran);
}

}  // namespace app
