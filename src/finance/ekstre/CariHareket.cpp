/*
 * Reads customer account statements from the database and shapes them for display and print.
 * cariHareketGetir returns statement rows with debit and credit totals, and keeps a totals error
 * apart instead of failing. CariHareketRaporu and oncekiSeneRaporu each fill an EkstreBasligi, one
 * from procedure outputs and the other from the user record, and pass it with the rows to
 * CariHareketReport, which builds an A4 table with a totals row. Further functions build
 * e-document and cargo web addresses with strictly encoded queries, check a terminal's account
 * password, and map the check's result to a message. No state is kept; every call uses the
 * database handle it is given.
 */
#include "CariHareket.h"

#include "db/ResultSet.h"
#include "textcoding/Md5Hex.h"
#include "ui/core/Bicim.h"

#include <QUrlQuery>

#include <stdexcept>

namespace finance::ekstre {

namespace {

using db::ParamType;
using db::Tutar;

QString tutarMetni(Tutar t) {
    // Amounts are formatted with the money format, so the report and the screen use one format.
    return ui::BicimliSayi(t, ui::bicim::kPara);
}

QString tarihMetni(const QVariant& deger) {
    const QDateTime zaman = db::variantToDateTime(deger);
    // A value that converts to a date/time is formatted as a date. Other text is shown as it
    // stands, and null gives an empty text.
    return zaman.isValid() ? ui::BicimliTarih(zaman) : (deger.isNull() ? QString() : deger.toString());
}

QString metin(const QVariant& deger) {
    return deger.isNull() ? QString() : deger.toString();
}

// The values of a query, each percent-encoded whatever it holds ('&', '=', '+', '#', spaces).
QString sorguMetni(const QList<std::pair<QString, QString>>& degerler) {
    // Names and values are both encoded, and pairs are joined with '&'. For example, a value "A&B
    // C" becomes "A%26B%20C", so it cannot split into a second pair.
    QStringList parcalar;
    for (const auto& [ad, deger] : degerler)
        parcalar << QString::fromLatin1(QUrl::toPercentEncoding(ad)) + QLatin1Char('=') +
                        QString::fromLatin1(QUrl::toPercentEncoding(deger));
    return parcalar.join(QLatin1Char('&'));
}

// An amount output of a procedure; a text that is no number is an error, not a zero.
Tutar cikisTutari(const db::ProcedureCall& call, const QString& ad) {
    const QVariant deger = call.output(ad);
    // A blank or whitespace-only text falls through to degerden, like a non-text value. Only a
    // non-blank text goes through the checked, trimmed parse, and a failed parse throws with the
    // output's name.
    if (deger.typeId() == QMetaType::QString && !deger.toString().trimmed().isEmpty()) {
        bool ok = false;
        const Tutar t = Tutar::metinden(deger.toString().trimmed(), &ok);
        if (!ok)
            throw std::runtime_error(
                QStringLiteral("@%1 bir tutar değil: %2").arg(ad, deger.toString()).toStdString());
        return t;
    }
    return Tutar::degerden(deger);
}

bool webAdresi(const QUrl& adres) {
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && (sema == QLatin1String("http") || sema == QLatin1String("https")) &&
           !adres.host().isEmpty();
}

}  // namespace

Bakiye bakiyeHesapla(Tutar borc, Tutar alacak) {
    // Debit 100 and credit 30 give "Borç Bakiye" 70. Debit 30 and credit 100 give a difference of
    // -70, which becomes "Alacak Bakiye" 70. An exact zero also falls to "Alacak Bakiye".
    const Tutar fark = borc - alacak;
    if (fark > Tutar())
        return {QStringLiteral("Borç Bakiye"), fark};
    return {QStringLiteral("Alacak Bakiye"), -fark};
}

CariHareketSonucu cariHareketGetir(db::Database& db, const QString& cariKod) {
    db::ProcedureCall call(QStringLiteral("ap_CariHareket"));
    // The two totals are in-out parameters seeded with 0.0 and are read back after the call.
    call.in(QStringLiteral("CARIKOD"), ParamType::String, cariKod)
        .inOut(QStringLiteral("TBORC"), ParamType::Float, 0.0)
        .inOut(QStringLiteral("TALACAK"), ParamType::Float, 0.0);
    CariHareketSonucu sonuc;
    // Every row is read before the outputs: the server sends them after the last one.
    sonuc.satirlar = db.callProcedure(call, kEkstreZamanAsimi);
    // A bad total does not lose the rows: the message goes into toplamHatasi. A debit total
    // already read stays set even if the credit total fails.
    try {
        sonuc.borc = cikisTutari(call, QStringLiteral("TBORC"));
        sonuc.alacak = cikisTutari(call, QStringLiteral("TALACAK"));
    } catch (const std::exception& e) {
        sonuc.toplamHatasi = QString::fromUtf8(e.what());
    }
    return sonuc;
}

db::ResultSet aylikBorcGetir(db::Database& db, const QString& cariKod) {
    // The customer code is bound as a named parameter rather than joined into the text.
    return db.query(QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD"), {{QStringLiteral("CARIKOD"), cariKod}});
}

ui::rapor::Belge CariHareketReport(const EkstreBasligi& b, const db::ResultSet& satirlar) {
    using ui::rapor::Hiza;
    ui::rapor::SayfaDuzeni sayfa = ui::rapor::SayfaDuzeni::A4();
    sayfa.kenarlar = QMarginsF(10, 10, 10, 10);
    ui::rapor::Belge belge(QStringLiteral("CariHareketReport"), sayfa);
    belge.setAltBilgi(QStringLiteral("Sayfa %1 / %2"));
    QFont yazi = belge.yaziTipi();
    yazi.setPointSizeF(8);
    belge.setYaziTipi(yazi);
    belge.setEtiketGenisligi(12);
    belge.baslik({b.firmaUnvan});
    belge.etiketDeger(QStringLiteral("Kod"), b.cariKod)
        .etiketDeger(QStringLiteral("Sayın"), b.cariIsim)
        .etiketDeger(QStringLiteral("Adres"), b.cariAdres)
        .etiketDeger(QStringLiteral("Tel"), b.cariTel);
    belge.paragraf(b.cariIlce + QStringLiteral(" / ") + b.cariIl);
    belge.bosluk(2);

    ui::rapor::Tablo tablo;
    const auto kolon = [](const char* baslik, qreal genislik, Hiza hiza = Hiza::Sol) {
        ui::rapor::TabloKolonu k;
        k.baslik = QString::fromUtf8(baslik);
        k.genislik = genislik;
        k.hiza = hiza;
        return k;
    };
    tablo.kolonlar = {kolon("Tarih", 11),
                      kolon("Fiş No", 13),
                      kolon("Açıklama", 0),
                      kolon("Vade Tarihi", 11),
                      kolon("Borç", 13, Hiza::Sag),
                      kolon("Alacak", 13, Hiza::Sag),
                      kolon("Bakiye", 13, Hiza::Sag)};
    const int tarih = satirlar.columnIndex(QStringLiteral("TARIH"));
    const int belgeNo = satirlar.columnIndex(QStringLiteral("BELGE_NO"));
    const int aciklama = satirlar.columnIndex(QStringLiteral("ACIKLAMA"));
    const int vade = satirlar.columnIndex(QStringLiteral("VADE_TARIHI"));
    const int borc = satirlar.columnIndex(QStringLiteral("BORC"));
    const int alacak = satirlar.columnIndex(QStringLiteral("ALACAK"));
    const int bakiye = satirlar.columnIndex(QStringLiteral("BAKIYE"));
    // The +1 leaves room for the totals row added after the loop. With a debit total of 100 and a
    // credit total of 130, that row prints -30 as the balance, where bakiyeHesapla would give
    // "Alacak Bakiye" 30.
    tablo.satirlar.reserve(satirlar.rowCount() + 1);
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        tablo.satirlar.append({tarihMetni(satirlar.at(r, tarih)), metin(satirlar.at(r, belgeNo)),
                               metin(satirlar.at(r, aciklama)), tarihMetni(satirlar.at(r, vade)),
                               tutarMetni(Tutar::degerden(satirlar.at(r, borc))),
                               tutarMetni(Tutar::degerden(satirlar.at(r, alacak))),
                               tutarMetni(Tutar::degerden(satirlar.at(r, bakiye)))});
    }
    // The totals under their columns; the balance keeps its sign.
    tablo.satirlar.append({QString(), QString(), QString(), QString(), tutarMetni(b.toplamBorc),
                           tutarMetni(b.toplamAlacak), tutarMetni(b.toplamBorc - b.toplamAlacak)});
    belge.tablo(std::move(tablo));
    return belge;
}

std::optional<ui::rapor::Belge> CariHareketRaporu(db::Database& db, const app::TProperties& properties,
                                                  const QString& cariKod) {
    db::ProcedureCall call(QStringLiteral("ap_CariHareketDokumu"));
    call.in(QStringLiteral("CARIKOD"), ParamType::String, cariKod)
        .inOut(QStringLiteral("TBORC"), ParamType::Float, 0.0)
        .inOut(QStringLiteral("TALACAK"), ParamType::Float, 0.0)
        .inOut(QStringLiteral("CARIISIM"), ParamType::String, QString())
        .inOut(QStringLiteral("CARIADRES"), ParamType::String, QString())
        .inOut(QStringLiteral("CARIL"), ParamType::String, QString())
        .inOut(QStringLiteral("CARIILCE"), ParamType::String, QString())
        .inOut(QStringLiteral("CARITEL"), ParamType::String, QString());
    // The rows are read before any output is used. With no rows, no header is built and the result
    // is empty.
    const db::ResultSet satirlar = db.callProcedure(call, kEkstreZamanAsimi);
    if (satirlar.isEmpty())
        return std::nullopt;
    const auto cikti = [&call](const char* ad) { return metin(call.output(QLatin1String(ad))); };
    EkstreBasligi b;
    b.firmaUnvan = properties.FirmaUnvan;
    b.cariKod = cariKod;
    b.cariIsim = cikti("CARIISIM");
    b.cariAdres = cikti("CARIADRES");
    b.cariIl = cikti("CARIL");
    b.cariIlce = cikti("CARIILCE");
    b.cariTel = cikti("CARITEL");
    // These totals go straight through degerden, without the text check that cikisTutari applies
    // in cariHareketGetir.
    b.toplamBorc = Tutar::degerden(call.output(QStringLiteral("TBORC")));
    b.toplamAlacak = Tutar::degerden(call.output(QStringLiteral("TALACAK")));
    return CariHareketReport(b, satirlar);
}

std::optional<ui::rapor::Belge> oncekiSeneRaporu(db::Database& db, const app::TProperties& properties,
                                                 const app::TProgramUser& user, app::Prompter& prompter) {
    // Both queries use the same customer-code parameter.
    const db::Params kod{{QStringLiteral("CARIKOD"), user.CariKodu}};
    const db::ResultSet satirlar = db.query(QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"), kod);
    // With no rows, the user gets a message and the totals query is never run.
    if (satirlar.isEmpty()) {
        prompter.UyariGoster(QString::fromUtf8(kOncekiSeneYok), app::Olumlu);
        return std::nullopt;
    }
    const db::ResultSet toplam = db.query(QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD"), kod);
    EkstreBasligi b;
    b.firmaUnvan = properties.FirmaUnvan;
    b.cariKod = user.CariKodu;
    b.cariIsim = user.Cariisim;
    b.cariAdres = user.CariAdres;
    b.cariIl = user.CariIl;
    b.cariIlce = user.CariIlce;
    b.cariTel = user.CariTel;
    // By position: the first column is the debit total, the second the credit total.
    if (!toplam.isEmpty() && toplam.columnCount() >= 2) {
        b.toplamBorc = Tutar::degerden(toplam.at(0, 0));
        b.toplamAlacak = Tutar::degerden(toplam.at(0, 1));
    }
    return CariHareketReport(b, satirlar);
}

QUrl eBelgeAdresi(const QString& portal, const QString& musteriId, const QString& uuid, const QString& tip) {
    // The portal address is trimmed and parsed strictly. A non-web address gives an empty QUrl.
    QUrl adres(portal.trimmed(), QUrl::StrictMode);
    if (!webAdresi(adres))
        return {};
    QString yol = adres.path();
    // A path "/e" becomes "/e/home/index", and an empty path becomes "/home/index".
    if (!yol.endsWith(QLatin1Char('/')))
        yol += QLatin1Char('/');
    adres.setPath(yol + QStringLiteral("home/index"));
    adres.setQuery(sorguMetni({{QStringLiteral("MusteriId"), musteriId},
                               {QStringLiteral("uuid"), uuid},
                               {QStringLiteral("Tip"), tip}}),
                   QUrl::StrictMode);
    // Any fragment from the portal text is dropped, so only the built query follows the path.
    adres.setFragment({});
    return adres.isValid() ? adres : QUrl();
}

QUrl kargoAdresi(const QString& metin) {
    // The text is parsed tolerantly. When there is a query, it is decoded and encoded again
    // strictly, so "a=b c" becomes "a=b%20c".
    QUrl adres(metin.trimmed(), QUrl::TolerantMode);
    if (!webAdresi(adres))
        return {};
    if (adres.hasQuery()) {
        QList<std::pair<QString, QString>> degerler;
        for (const auto& [ad, deger] : QUrlQuery(adres).queryItems(QUrl::FullyDecoded))
            degerler.append({ad, deger});
        adres.setQuery(sorguMetni(degerler), QUrl::StrictMode);
    }
    return adres.isValid() ? adres : QUrl();
}

SifreDurumu hesapSifresiniDenetle(db::Database& db, const app::TProgramUser& user, const QString& sifre) {
    // Terminal numbers 1 to 12 match the columns sifre1 to sifre12. Any other number returns
    // before a query is run.
    if (user.TerninalNo < 1 || user.TerninalNo > 12)
        return SifreDurumu::TerminalYok;
    const db::ResultSet rs = db.query(
        QStringLiteral(
            "SELECT sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 "
            "from") +
            QStringLiteral(" tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod"),
        {{QStringLiteral("cari_kod"), user.KullaniciKodu}});
    if (rs.isEmpty())
        return SifreDurumu::KayitYok;
    // The column name is built from the terminal number: terminal 5 reads sifre5.
    const QVariant kayitli =
        rs.at(0, rs.columnIndex(QStringLiteral("sifre") + QString::number(user.TerninalNo)));
    if (kayitli.isNull() || kayitli.toString().isEmpty())
        return SifreDurumu::SifreYok;
    // The stored text is compared exactly with the MD5 hex of the entered password, so a
    // difference in letter case counts as a mismatch.
    return kayitli.toString() == textcoding::Md5Hex(sifre) ? SifreDurumu::Dogru : SifreDurumu::Yanlis;
}

QString sifreMesaji(SifreDurumu durum) {
    // Dogru and KayitYok both give an empty text, so a caller must tell them apart by the state
    // itself.
    switch (durum) {
        case SifreDurumu::Yanlis:
            return QString::fromUtf8(kSifreYanlis);
        case SifreDurumu::TerminalYok:
            return QStringLiteral(
                "Bu terminalin hesap şifresi yok: terminal numarası 1 ile 12 arasında olmalıdır.");
        case SifreDurumu::SifreYok:
            return QStringLiteral(
                "Bu terminal için hesap şifresi tanımlanmamış. Lütfen satış temsilcinizle görüşünüz.");
        case SifreDurumu::Dogru:
        case SifreDurumu::KayitYok:
            break;
    }
    return {};
}

}  // namespace finance::ekstre
