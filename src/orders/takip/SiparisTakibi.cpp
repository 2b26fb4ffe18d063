/*
 * Database-side helpers of the order tracking pages. They pick one order's lines out of a combined
 * result, put an order back into the basket, list balances, and check, total, save and close
 * balance requests. IPTAL and SEVK are the only operation codes islemMetinleri maps. Saving and
 * closing run every statement under one TransactionGuard, which is committed only after the last
 * statement.
 */
#include "SiparisTakibi.h"

#include "orders/takip/TakipSorgulari.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace orders::takip {

namespace {

const QString kIptal = QStringLiteral("IPTAL");
const QString kSevk = QStringLiteral("SEVK");

// A null on either side never matches. Otherwise the trimmed texts are compared, so a cell "123 "
// matches an order number given as the integer 123.
bool ayniDeger(const QVariant& a, const QVariant& b) {
    return !a.isNull() && !b.isNull() && a.toString().trimmed() == b.toString().trimmed();
}

}  // namespace

// The result keeps the source's statement and columns. It is empty, not an error, when the source
// lacks "siparis_no".
db::ResultSet siparisSatirlari(const db::ResultSet& tumSatirlar, const QVariant& siparisNo) {
    db::ResultSet sonuc(tumSatirlar.statement(), tumSatirlar.columns());
    if (!tumSatirlar.hasColumn(QStringLiteral("siparis_no")))
        return sonuc;
    const int no = tumSatirlar.columnIndex(QStringLiteral("siparis_no"));
    // Without a "stok_adi" column, the chosen rows keep the source order.
    const int ad = tumSatirlar.hasColumn(QStringLiteral("stok_adi")) ? tumSatirlar.columnIndex(QStringLiteral("stok_adi"))
                                                                      : -1;
    std::vector<int> secilen;
    for (int r = 0; r < tumSatirlar.rowCount(); ++r)
        if (ayniDeger(tumSatirlar.at(r, no), siparisNo))
            secilen.push_back(r);
    if (ad >= 0) {
        // Turkish collation puts names such as "Çanta" after "Canta". stable_sort keeps source
        // order among equal names.
        QCollator turkce{QLocale(QLocale::Turkish, QLocale::Turkey)};
        std::stable_sort(secilen.begin(), secilen.end(), [&](int a, int b) {
            return turkce.compare(tumSatirlar.at(a, ad).toString(), tumSatirlar.at(b, ad).toString()) < 0;
        });
    }
    // Each chosen row is copied column by column, in the source's column order.
    for (int r : secilen) {
        std::vector<QVariant> satir;
        satir.reserve(size_t(tumSatirlar.columnCount()));
        for (int c = 0; c < tumSatirlar.columnCount(); ++c)
            satir.push_back(tumSatirlar.at(r, c));
        sonuc.appendRow(std::move(satir));
    }
    return sonuc;
}

const QHash<QString, QString>& islemMetinleri() {
    // The map is built once, on the first call.
    static const QHash<QString, QString> t{{kIptal, QStringLiteral("İptal Et")}, {kSevk, QStringLiteral("Sevk Et")}};
    return t;
}

QString islemKodu(const QString& metin) {
    // QHash::key gives an empty QString for text it does not hold. Empty text skips the lookup.
    return metin.isEmpty() ? QString() : islemMetinleri().key(metin);
}

QString kayitId(const app::TProgramUser& user) {
    return user.isRepresentative() ? user.PlasiyerKodu : user.CariKodu;
}

QStringList siparisiSepeteEkle(db::Database& db, const app::TProgramUser& user, const QVariant& siparisNo) {
    db::ResultSet eklenmeyenler =
        db.query(sorgu::siparisToSepet(), {{QStringLiteral("SIPNO"), siparisNo},
                                           {QStringLiteral("PLASIYERMI"), user.Plasiyermi},
                                           {QStringLiteral("PLASIYERKODU"), user.PlasiyerKodu},
                                           {QStringLiteral("TERMINALNO"), user.TerninalNo},
                                           {QStringLiteral("KAYITID"), kayitId(user)}});
    // A procedure that answers without rows has left nothing out.
    QStringList kodlar;
    // When the result has no STOK_KODU column, nothing was left out.
    if (!eklenmeyenler.hasColumn(QStringLiteral("STOK_KODU")))
        return kodlar;
    for (eklenmeyenler.first(); !eklenmeyenler.atEnd(); eklenmeyenler.next()) {
        const QString kod = eklenmeyenler.text(QStringLiteral("STOK_KODU")).trimmed();
        // Blank codes are dropped, and a repeated code is listed once, in the order it first
        // appears.
        if (!kod.isEmpty() && !kodlar.contains(kod))
            kodlar << kod;
    }
    return kodlar;
}

QString sepeteEklemeMesaji(const QStringList& eklenmeyenler) {
    if (eklenmeyenler.isEmpty())
        return QStringLiteral("Siparişin tüm kalemleri sepete eklendi");
    // Each left-out code gets its own line under the heading.
    return QStringLiteral("Aşağıdaki ürünler katalogda bulunmadığından sepete eklenmedi:\n") +
           eklenmeyenler.join(QLatin1Char('\n'));
}

db::ResultSet siparisBakiyeleri(db::Database& db, const QString& cariKodu, const QDate& ilk, const QDate& son) {
    return db.query(sorgu::musteriSiparisBakiyeleri(), {{QStringLiteral("CARKODS"), cariKodu},
                                                        {QStringLiteral("ILKTARIH"), ilk},
                                                        {QStringLiteral("SONTARIH"), son}});
}

QString bakiyeTalebiHatasi(const QList<BakiyeTalebi>& satirlar) {
    // Only the first row with an operation is checked for a description. For example, [SEVK with
    // "", IPTAL with "x"] fails, while [SEVK with "x", IPTAL with ""] passes.
    const auto ilk = std::find_if(satirlar.begin(), satirlar.end(),
                                  [](const BakiyeTalebi& s) { return !s.islem.isEmpty(); });
    if (ilk == satirlar.end())
        return QStringLiteral("En az bir sipariş için işlem seçmelisiniz...");
    if (ilk->aciklama.trimmed().isEmpty())
        return QStringLiteral("Açıklama kısmını doldurmalısınız...");
    return {};
}

db::Tutar sevkTutari(const QList<BakiyeTalebi>& satirlar) {
    db::Tutar toplam;
    // IPTAL rows add nothing. For example, SEVK 100, IPTAL 50 and SEVK 20 give 120.
    for (const BakiyeTalebi& s : satirlar)
        if (s.islem == kSevk)
            toplam += s.netTutar;
    return toplam;
}

int bakiyeTalepleriniKaydet(db::Database& db, const app::TProgramUser& user, const QList<BakiyeTalebi>& satirlar,
                            const QDate& bugun) {
    db::TransactionGuard islem(db);
    int yazilan = 0;
    for (const BakiyeTalebi& s : satirlar) {
        // Rows without an operation are neither written nor counted. For example, three rows with
        // one empty give 2.
        if (s.islem.isEmpty())
            continue;
        // Every request is written for the user's customer code with status "A".
        db.execute(sorgu::bakiyeIslemEkle(), {{QStringLiteral("cari_kod"), user.CariKodu},
                                              {QStringLiteral("islem_tarih"), bugun},
                                              {QStringLiteral("stok_kodu"), s.stokKodu},
                                              {QStringLiteral("siparis_no"), s.siparisNo},
                                              {QStringLiteral("kalan_miktar"), s.kalanMiktar},
                                              {QStringLiteral("islem"), s.islem},
                                              {QStringLiteral("durum"), QStringLiteral("A")},
                                              {QStringLiteral("ACIKLAMA"), s.aciklama},
                                              {QStringLiteral("KAYITID"), kayitId(user)},
                                              {QStringLiteral("TERMINALNO"), user.TerninalNo}});
        ++yazilan;
    }
    // An exception from any execute skips this commit and leaves the guard uncommitted.
    islem.commit();
    return yazilan;
}

void bakiyeIslemleriniKapat(db::Database& db, const QString& kapatan, const QList<qint64>& anahtarlar) {
    // An empty key list still opens and commits an empty transaction.
    db::TransactionGuard islem(db);
    for (qint64 anahtar : anahtarlar)
        db.execute(sorgu::bakiyeIslemKapat(),
                   {{QStringLiteral("kapatan_kullanici"), kapatan}, {QStringLiteral("inc_key_no"), anahtar}});
    islem.commit();
}

}  // namespace orders::takip
