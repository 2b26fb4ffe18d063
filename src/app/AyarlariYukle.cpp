/*
 * Fills a TProperties from the single settings row of tb_ayarlar. AyarlariYukle runs the query and
 * hands a non-empty result to ayarSatiriniOku, which copies each column into its field. Colours
 * pass through renk and windowsRengi, and the POS picture through PNGLoadImage. Some fields are
 * derived rather than copied: the banner repeat count is clamped and shared by three banners, and
 * the ageing switch is read twice, with the later column winning.
 */
#include "AyarlariYukle.h"

#include "SettingsCipher.h"

#include <algorithm>

namespace app {

namespace {

// Each reload of the banner sets queries the database; fewer steps between reloads than this
// would keep the banner threads busy for pictures that hardly changed.
constexpr int kEnAzBannerTekrari = 100;

// A NULL column gives an invalid QColor, so callers can tell an unset colour from black; any other
// value is unpacked by windowsRengi.
QColor renk(const db::ResultSet& rs, const QString& column) {
    return rs.isNull(column) ? QColor() : windowsRengi(rs.integer(column));
}

// Reads the row column by column in this fixed order, so a missing column stops exactly where
// an older server schema ends.
void ayarSatiriniOku(const db::ResultSet& rs, TProperties& p) {
    p.katalogAdresi = rs.text(QStringLiteral("teccat_adres"));
    p.IsKatalog = rs.boolean(QStringLiteral("ISKATALOG"));
    p.KatalogName = rs.text(QStringLiteral("KATALOG_NAME"));
    p.vtHostName = rs.text(QStringLiteral("VTSUNUCU_ADRES"));
    p.vtUserName = rs.text(QStringLiteral("VTSUNUCU_USER"));
    // The stored password goes through MetinCoz before it reaches vtPassword; the other connection
    // fields are copied as they are.
    p.vtPassword = MetinCoz(rs.text(QStringLiteral("VTSUNUCU_PASSWORD")));
    p.AktarimSirketi = rs.text(QStringLiteral("vtsunucu_dbase"));
    p.SeriNo = rs.text(QStringLiteral("SERINO"));
    p.Versiyon = rs.text(QStringLiteral("VERSIYON"));
    p.YaziHizi = rs.integer(QStringLiteral("YAZIHIZI"));
    // Pointers to the seven discount captions let one loop fill them: i = 0 reads ISK1NAME into
    // IskKolon1, and i = 6 reads ISK7NAME into IskKolon7. The array and the loop bound must keep
    // the same length.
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
    // The repeat count is raised to at least kEnAzBannerTekrari: a stored 40 becomes 100, and a
    // stored 250 stays 250. The next two lines copy the result, so the left, right and footer
    // banners always share one repeat count.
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
    p.PrgBilgi = rs.text(QStringLiteral("PRG_BILGI"));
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
    p.StokDurum = rs.integer(QStringLiteral("STOKBAKIYECOLON"));
    p.StokDurumCaption = rs.text(QStringLiteral("STOKBAKIYECAPTION1"));
    p.StokDurumCaption1 = rs.text(QStringLiteral("STOKBAKIYECAPTION2"));
    p.StokDurumCaption2 = rs.text(QStringLiteral("STOKBAKIYECAPTION3"));
    p.StokDurumCaption3 = rs.text(QStringLiteral("STOKBAKIYECAPTION4"));
    p.KatalogGorunum = rs.boolean(QStringLiteral("KATALOG_GORUNUM"));
    p.Renk1 = renk(rs, QStringLiteral("RENK1"));
    p.Renk2 = renk(rs, QStringLiteral("RENK2"));
    p.Renk3 = renk(rs, QStringLiteral("RENK3"));
    // This second read of IADE_AKTIF is the one whose value is kept.
    p.IadeAktif = rs.boolean(QStringLiteral("IADE_AKTIF"));
    p.SanalPos = rs.boolean(QStringLiteral("SANALPOS_ISACTIVE"));
    p.SanalPosUrl = rs.text(QStringLiteral("SANALPOS_WEB_ADRESYENI"));
    p.SeriOtomatik = rs.eText(QStringLiteral("SERIOTOGELSIN"));
    p.MuhasebeOnay = rs.eText(QStringLiteral("MUHASEBEONAY"));
    p.Yaslandirma = rs.eText(QStringLiteral("YASLANDIRMACIKSIN"));
    p.MusteriIsim = rs.eText(QStringLiteral("MUSTERIISIM"));
    p.YuruyenYazi = rs.eText(QStringLiteral("YURUYENYAZI"));
    // A NULL picture column leaves PosResmi as an empty QImage without any decoding; a non-null
    // value that is not a valid PNG also ends up empty, through PNGLoadImage.
    const QVariant posResmi = rs.value(QStringLiteral("POS_IMAGE"));
    p.PosResmi = posResmi.isNull() ? QImage() : PNGLoadImage(posResmi.toByteArray());
    p.FooterIsActive = rs.eText(QStringLiteral("ALTBANNER"));
    p.FiyatSekmesi = rs.eText(QStringLiteral("FIYATSEKMESI"));
    p.SiparisUyarisi = rs.eText(QStringLiteral("SIPARIS_UYARISI"));
    p.UstBanner = rs.eText(QStringLiteral("USTBANNER"));
}

}  // namespace

QColor windowsRengi(int value) {
    // Working on the unsigned value keeps the shifts defined for negative inputs, and the top byte
    // is ignored. Example: 0x00804020 gives red 0x20, green 0x40, blue 0x80.
    const auto v = static_cast<quint32>(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QImage PNGLoadImage(const QByteArray& veri) {
    QImage resim;
    // loadFromData is forced to the PNG format, so data in another format, or an empty array,
    // fails and a null QImage is returned.
    if (!resim.loadFromData(veri, "PNG"))
        return {};
    return resim;
}

void AyarlariYukle(db::Database& db, TProperties& properties) {
    const db::ResultSet rs = db.query(QLatin1String(kAyarlarSorgusu));
    // Only the current row of the result is read; with no row the properties keep whatever they
    // held before.
    if (!rs.isEmpty())
        ayarSatiriniOku(rs, properties);
}

}  // namespace app
