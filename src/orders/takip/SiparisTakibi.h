#pragma once

#include "app/TProgramUser.h"
#include "db/Database.h"
#include "db/Tutar.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the order tracking pages do with the company database, without their windows.
namespace orders::takip {

// The lines of one order out of the lines of every listed order (the detail call answers for all
// of them at once), in the order of their stock names.
db::ResultSet siparisSatirlari(const db::ResultSet& tumSatirlar, const QVariant& siparisNo);

// A balance request's operation codes and the words the lists show for them ("IPTAL" ->
// "İptal Et", "SEVK" -> "Sevk Et").
const QHash<QString, QString>& islemMetinleri();
QString islemKodu(const QString& metin);  // the reverse; anything else gives ""

// KAYITID of what the user writes: the representative's code, else the customer's.
QString kayitId(const app::TProgramUser& user);

// The lines of an order back into the user's basket. Gives the stock codes the procedure left out
// because they are no longer in the catalogue (each once; none when it lists nothing).
QStringList siparisiSepeteEkle(db::Database& db, const app::TProgramUser& user, const QVariant& siparisNo);
// What the user is told after the order went back into the basket.
QString sepeteEklemeMesaji(const QStringList& eklenmeyenler);

// The open balances of a customer's ERP orders dated between the two days.
db::ResultSet siparisBakiyeleri(db::Database& db, const QString& cariKodu, const QDate& ilk, const QDate& son);

// One row of the balance request dialog.
struct BakiyeTalebi {
    QString siparisNo;  // the ERP order number
    QString stokKodu;
    double kalanMiktar = 0;
    db::Tutar netTutar;
    QString islem;      // "IPTAL", "SEVK" or "" (no request for this row)
    QString aciklama;
};

// Why the rows cannot be saved yet ("" when they can): no row has an operation, or the first row
// that has one lacks a description. Later rows may go without one.
QString bakiyeTalebiHatasi(const QList<BakiyeTalebi>& satirlar);
// The amount of the rows to be shipped.
db::Tutar sevkTutari(const QList<BakiyeTalebi>& satirlar);
// One waiting request per row with an operation, for the served customer, all of them or none.
// Gives the number written.
int bakiyeTalepleriniKaydet(db::Database& db, const app::TProgramUser& user, const QList<BakiyeTalebi>& satirlar,
                            const QDate& bugun);

// Closes the requests with these keys in the name of `kapatan`, all of them or none.
void bakiyeIslemleriniKapat(db::Database& db, const QString& kapatan, const QList<qint64>& anahtarlar);

}  // namespace orders::takip
