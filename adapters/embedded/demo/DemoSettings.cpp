/*
 * Writes the settings group in one transaction: the single TB_AYARLAR row, the small lookup tables
 * beside it, and the ERP kernel's company, branch and user rows. Several values must agree across
 * these tables: erpCompanyName ties the settings row to the ERP company row, the payment address
 * appears in two tables, and the branch codes recur on the company and ERP sides. Only erpKernel
 * draws random numbers, from a stream forked for it alone.
 */
#include "DemoPicture.h"
#include "DemoSupport.h"

#include <QCryptographicHash>

namespace embedded::demo {

// The reference day's year after a fixed prefix. settingsRow stores it as vtsunucu_dbase and
// erpKernel as the ERP company's name, so the two always agree; it is also the TB_STOKTABLO name
// smallTables writes for the current year.
QString erpCompanyName(const Context& ctx) {
    return QStringLiteral("BELMORA%1").arg(ctx.today.year());
}

namespace {

// Draws the banner whose PNG bytes settingsRow stores in the POS_IMAGE column.
QByteArray posPicture() {
    Canvas c(420, 120);
    c.verticalGradient(0x9F0000, 0x5A0000);
    c.centredText(22, QStringLiteral("GÜVENLİ ÖDEME"), 4, 0xFFFFFF);
    c.centredText(72, QStringLiteral("3D SECURE - TÜM KARTLARA 6 TAKSİT"), 2, 0xFFE08A);
    return c.toPng();
}

// Values are matched to columns by position, so a column added to or removed from this list needs
// its value at the same place in the insert below, or every later value lands in the wrong column.
void settingsRow(Context& ctx) {
    // One value for every column the program reads, as a distributor would configure it.
    const QStringList columns{"ID",
                              "teccat_adres",
                              "ISKATALOG",
                              "KATALOG_NAME",
                              "VTSUNUCU_ADRES",
                              "VTSUNUCU_USER",
                              "VTSUNUCU_PASSWORD",
                              "vtsunucu_dbase",
                              "SERINO",
                              "VERSIYON",
                              "YAZIHIZI",
                              "ISK1NAME",
                              "ISK2NAME",
                              "ISK3NAME",
                              "ISK4NAME",
                              "ISK5NAME",
                              "ISK6NAME",
                              "ISK7NAME",
                              "DOVIZ_ISVISIBLE",
                              "HDOKUM_ISPASSWORD",
                              "ISIRSALIYE",
                              "FATURA_KILIT",
                              "ISSEPETSORGU",
                              "ISPRINTCHECK",
                              "FATURA_MESAJ",
                              "TUM_KILIT",
                              "TUM_MESAJ",
                              "PRG_BASLIK",
                              "ISMINSIPARIS",
                              "ISPLSCHANGE",
                              "IS_SIPARISLIMIT",
                              "SIPARIS_LIMITMESAJ",
                              "KARGO_LIMITMESAJ",
                              "SIPARIS_LIMITTUTAR",
                              "KARGO_LIMITTUTAR",
                              "YASLANDIRMA",
                              "IRSALIYE_OZELDIZAYN",
                              "KDVDAHIL",
                              "ISSIPARISBAKIYE",
                              "WEBOEM",
                              "BANNER_SURE",
                              "BANNER_TEKRAR",
                              "YAZI_TEKRAR",
                              "VADE_UYARI",
                              "VADE_ALTLIMIT",
                              "VADE_GECMISGUN",
                              "VADE_MESAJ",
                              "ISBAKIYETAKIBI",
                              "ISKALEMNOT",
                              "COKLUCARI",
                              "PROJE_KODU",
                              "IS_PROJE",
                              "MUADILVARYOK",
                              "EKRAN_KARARTMA",
                              "MUADIL_AYRIEKRAN",
                              "PRG_BILGI",
                              "IS_COKLUSUBE",
                              "PUAN_AKTIF",
                              "PUAN_URUN",
                              "SIPARIS_DEGISIM",
                              "SIPARIS_ISKONTODEGISTIREMESIN",
                              "SANALPOS_EXTERNAL",
                              "IADE_AKTIF",
                              "CEKSENET_BUGUN_UYARI",
                              "IADEURL",
                              "SEPET_HIZLICARI",
                              "AYLIKBORC_GOSTER",
                              "STOKBAKIYECOLON",
                              "STOKBAKIYECAPTION1",
                              "STOKBAKIYECAPTION2",
                              "STOKBAKIYECAPTION3",
                              "STOKBAKIYECAPTION4",
                              "KATALOG_GORUNUM",
                              "RENK1",
                              "RENK2",
                              "RENK3",
                              "SANALPOS_ISACTIVE",
                              "SANALPOS_WEB_ADRESYENI",
                              "SERIOTOGELSIN",
                              "MUHASEBEONAY",
                              "YASLANDIRMACIKSIN",
                              "MUSTERIISIM",
                              "YURUYENYAZI",
                              "POS_IMAGE",
                              "ALTBANNER",
                              "FIYATSEKMESI",
                              "SIPARIS_UYARISI",
                              "USTBANNER",
                              "PROGRAMMUSTERI_ISPASSIVE",
                              "PROGRAMPLASIYER_ISPASSIVE",
                              "PROGRAMPASSIVE_MESSAGE",
                              "SUBE_KODU",
                              "DEPO_KODU",
                              "SUBE_ADI"};
    BulkInsert ins = ctx.insert(QStringLiteral("TB_AYARLAR"), columns);
    ins.insert({1, "https://katalog.belmora.com.tr", 1, "Repxpert", "127.0.0.1", "netsis",
                // The transfer password is coded by the program's own text coding, which lives
                // above this layer; the embedded ERP asks for no password.
                "", erpCompanyName(ctx), "A", "1.0.0.0", 60, "İsk1 %", "İsk2 %",
                // From DOVIZ_ISVISIBLE on; the second, HDOKUM_ISPASSWORD, has a customer give his
                // account password before his statement shows.
                "İsk3 %", "Satır İsk %", "Kmp %", "İsk6 %", "İsk7 %", 1, 1, 1, 1, 1, 0,
                "Fatura işlemlerine kilitlisiniz. Lütfen muhasebe bölümümüzle görüşünüz.", 1,
                "Hesabınız tüm işlemlere kilitlidir. Lütfen satış temsilcinizi arayınız.",
                "BELMORA RULMAN - Bayi Sipariş Sistemi", 1, 1, 1, "Minimum sipariş tutarı 500,00 TL'dir.",
                "1.500,00 TL altındaki siparişlerde kargo ücreti alıcıya aittir.", 500.0, 1500.0, 1, 1, 0, 1,
                0, 8, 100, 3, 1, 100.0, 30,
                "Vadesi geçmiş borcunuz bulunmaktadır. Lütfen ödemenizi en kısa sürede yapınız.", 1, 1, 1, "",
                0, 1, 1, 0, "Destek Hattı: 0850 000 00 00", 1, 1, 1, 1, 0, 0, 1, 1,
                "https://iade.belmora.com.tr", 1, 1, 3, "Merkez", "İstanbul", "Ankara", "İzmir", 0,
                0x9DFFFF,  // Windows colour values (blue in the high byte)
                0xFFE0C0, nullptr, 1, kOdemeSayfasiAdresi, "E", "E", "E", "E", "E",
                SqlValue::blob(posPicture()), "E", "E", "E", "E", 0, 0,
                "Program bakım çalışması nedeniyle geçici olarak kapalıdır.", 0, 1, "MERKEZ"});
}

void smallTables(Context& ctx) {
    // SUBE_KODU is the branch and DEPO_KODU its warehouse: branch 0 owns warehouses 1 and 2, and
    // warehouse 3 is the one DemoTrade's approval queue ships from for branch 1.
    BulkInsert branches = ctx.insert(QStringLiteral("TB_SUBELER"), {"SUBE_KODU", "DEPO_KODU", "SUBE_ADI"});
    branches.insert({0, 1, "MERKEZ DEPO"});
    branches.insert({0, 2, "İSTANBUL İKİTELLİ DEPO"});
    branches.insert({1, 3, "ANKARA OSTİM ŞUBE"});
    branches.insert({2, 4, "İZMİR BORNOVA ŞUBE"});
    // An order sends only the first character of a branch code: this branch's orders go to
    // branch 1, as they do on the server.
    branches.insert({12, 5, "BURSA NİLÜFER ŞUBE"});

    BulkInsert currencies =
        ctx.insert(QStringLiteral("TB_DOVIZ"),
                   {"DOVIZ_ID", "DOVIZ_KODU", "DOVIZ_ACIKLAMA", "DOVIZ_DEGER", "GUNCELLEME_ZAMANI"});
    // Ids 1 and 2 are the currency numbers DemoProduct::currency refers to; both rows are stamped
    // with the generator's reference time.
    currencies.insert({1, "USD", "USD", kUsdRate, ctx.now});
    currencies.insert({2, "EUR", "EURO", kEurRate, ctx.now});

    // The embedded ERP keeps every year in one file; the names still follow the ERP's yearly
    // companies.
    BulkInsert years = ctx.insert(QStringLiteral("TB_STOKTABLO"), {"YIL", "SIRKET"});
    // Orders go back at most 540 days, so starting 548 days back gives a row for every year an
    // order can fall in: two rows when the reference day is past roughly the first half of its
    // year, three when it is earlier.
    for (int y = ctx.today.addDays(-548).year(); y <= ctx.today.year(); ++y) {
        years.insert({y, QStringLiteral("BELMORA%1").arg(y)});
    }

    BulkInsert catalogues = ctx.insert(QStringLiteral("TB_KATALOG"), {"KATALOGISIM", "KATALOGADRES", "SIRA"});
    catalogues.insert({"Rulman Kataloğu 2026", "https://katalog.belmora.com.tr/rulman", 1});
    catalogues.insert({"Filtre Uygulama Listesi", "https://katalog.belmora.com.tr/filtre", 2});
    catalogues.insert({"Fren Sistemleri", "https://katalog.belmora.com.tr/fren", 3});
    catalogues.insert({"Kayış ve Gergi Setleri", "https://katalog.belmora.com.tr/kayis", 4});

    // Each row pairs a word with a comma-separated list of misspellings of it.
    BulkInsert robot = ctx.insert(QStringLiteral("TB_ROBOT"), {"d_kelime", "y_kelime"});
    robot.insert({"RULMAN", "RULMA,RULAMN,RLMAN"});
    robot.insert({"AMORTISOR", "AMORTIZOR,AMORTSOR,AMARTISOR"});
    robot.insert({"BALATA", "BALTA,BALATTA"});
    robot.insert({"TRIGER", "TIRIGER,TRİGEL,TRIGGER"});
    robot.insert({"FILTRE", "FLTRE,FITRE,FILITRE"});

    BulkInsert banks = ctx.insert(QStringLiteral("TB_BANKAHESAP"),
                                  {"BANKA_ADI", "SUBESI", "HESAP_NO", "IBAN_NO", "ACIKLAMA", "SIRA"});
    banks.insert({"ZİRAAT BANKASI", "İKİTELLİ SANAYİ", "1234567-5001", "TR12 0001 0012 3456 7890 1250 01",
                  "TL hesabı", 1});
    banks.insert({"İŞ BANKASI", "ORGANİZE SANAYİ", "4567-0987654", "TR45 0006 4000 0014 5670 9876 54",
                  "TL hesabı", 2});
    banks.insert(
        {"GARANTİ BBVA", "KARTAL", "6543-2100987", "TR33 0006 2000 6540 0006 2100 98", "EUR hesabı", 3});

    BulkInsert pos =
        ctx.insert(QStringLiteral("TB_SNLPS_DIGERODEMESISTEMLERI"), {"SISTEM_ADI", "URL", "ISAKTIF"});
    // The address is the same constant the settings row gives SANALPOS_WEB_ADRESYENI.
    pos.insert({"Belmora", kOdemeSayfasiAdresi, 1});

    // Condition pricing runs on the Ankara branch only, so a transfer shows both ways of pricing.
    BulkInsert params =
        ctx.insert(QStringLiteral("erp.TBLSFATUPRM"), {"SUBE_KODU", "C_YEDEK16", "KDV_DAHIL"});
    // Branch 12 gets no row: by the rule above its orders arrive as branch 1. Only the branch
    // named by kKosulluSube gets 'E' in C_YEDEK16, and KDV_DAHIL is 'H' on all three.
    for (int branch = 0; branch <= 2; ++branch)
        params.insert({branch, branch == kKosulluSube ? "E" : "H", "H"});
}

// What the ERP's kernel checks when the transfer opens the company: the company named in the
// central settings with its database user, the branches, and sales support's ERP login.
void erpKernel(Context& ctx, DemoRandom r) {
    // The name must be the one the kernel looks up, so it comes from erpCompanyName, the same call
    // that fills vtsunucu_dbase in the settings row.
    BulkInsert companies = ctx.insert(QStringLiteral("erp.TBLNETSISSIRKET"), {"SIRKET_ADI", "VT_KULLANICI"});
    companies.insert({erpCompanyName(ctx), kErpVeritabaniKullanicisi});

    // Codes 0 to 2 are the same branch codes as TB_SUBELER and the invoice parameters written by
    // smallTables.
    BulkInsert branches = ctx.insert(QStringLiteral("erp.TBLNETSISSUBE"), {"SUBE_KODU", "UNVAN"});
    branches.insert({0, "BELMORA RULMAN MERKEZ"});
    branches.insert({1, "BELMORA RULMAN ANKARA OSTİM ŞUBESİ"});
    branches.insert({2, "BELMORA RULMAN İZMİR BORNOVA ŞUBESİ"});

    // The 16 salt bytes come from this group's own forked stream, so the salt, and with it the
    // stored digest, are the same for the same seed while the other groups' draws are left alone.
    QByteArray salt(16, '\0');
    for (char& b : salt)
        b = char(r.below(256));
    const QString tuz = QString::fromLatin1(salt.toHex());
    // SHA-256 runs over the salt's hex text followed by the password, as UTF-8; toHex gives
    // lowercase hex, so TUZ holds 32 characters and SIFRE_OZETI 64.
    const QByteArray ozet = QCryptographicHash::hash((tuz + QLatin1String(kErpDestekSifresi)).toUtf8(),
                                                     QCryptographicHash::Sha256);
    BulkInsert users =
        ctx.insert(QStringLiteral("erp.TBLNETSISKULLANICI"), {"KULLANICI", "TUZ", "SIFRE_OZETI"});
    users.insert({kErpDestekKullanicisi, tuz, QString::fromLatin1(ozet.toHex())});
}

}  // namespace

// Every row of this group is written inside one transaction that is committed only after all three
// parts have been written.
void generateSettings(Context& ctx) {
    ctx.report(QStringLiteral("Ayarlar yazılıyor..."));
    RawTransaction tx(ctx.h);
    settingsRow(ctx);
    smallTables(ctx);
    // Salt 11 gives the kernel its own stream; DemoTrade's groups use 51 to 53, so changing how
    // many numbers are drawn here does not move theirs.
    erpKernel(ctx, ctx.random(11));
    tx.commit();
}

}  // namespace embedded::demo
