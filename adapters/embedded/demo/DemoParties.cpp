/*
 * Writes the people side of the demo: representatives and sales support, customers with their
 * terminals, ERP current-account cards and suppliers, regions, discount rules, special prices and
 * small activity logs. generateParties runs the steps in a fixed order inside one transaction.
 * Each random step gets its own DemoRandom from ctx.random, so extra draws in one step do not
 * shift another. representatives fills ctx.reps, which customers reads; customers fills
 * ctx.customers, which the later steps read. discounts and activity also read ctx.products, so
 * products must already be in the context.
 */
#include "DemoNames.h"
#include "DemoSupport.h"
#include "textcoding/Md5Hex.h"
#include "textcoding/MetinKodlama.h"

#include <algorithm>

namespace embedded::demo {

namespace {

using namespace names;

// Turns the area code into a landline number, for example "232" with draws 415, 27 and 63 gives
// "0232 415 27 63".
QString phone(const char* area, DemoRandom& r) {
    return QStringLiteral("0%1 %2 %3 %4")
        .arg(QLatin1String(area))
        .arg(r.range(200, 999))
        .arg(r.range(10, 99))
        .arg(r.range(10, 99));
}

// The operator part is drawn from 30 to 59, so numbers look like "0535 …".
QString mobile(DemoRandom& r) {
    return QStringLiteral("05%1 %2 %3 %4")
        .arg(r.range(30, 59))
        .arg(r.range(100, 999))
        .arg(r.range(10, 99))
        .arg(r.range(10, 99));
}

QString personName(DemoRandom& r) {
    return QString::fromUtf8(r.pick(kFirstNames)) + QLatin1Char(' ') + QString::fromUtf8(r.pick(kSurnames));
}

// Takes its DemoRandom by value, so the draws made here never advance the generator that customers
// uses. The number of field representatives is customers / 40, but never fewer than three: 120
// customers give 3 (P01–P03), and 400 give 10 (P01–P10). Sales support is appended last with type
// 2, and customers() depends on that position.
void representatives(Context& ctx, DemoRandom r) {
    const int count = std::max(3, int(ctx.options.customers) / 40);
    for (int i = 1; i <= count; ++i)
        ctx.reps.push_back({QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), personName(r), 1});
    ctx.reps.push_back({QStringLiteral("DESTEK"), QStringLiteral("Satış Destek Ekibi"), 2});

    BulkInsert cards = ctx.insert(QStringLiteral("TB_PLSKAYIT"), {"KOD", "ACIKLAMA", "CEPTEL", "EMAIL"});
    BulkInsert users = ctx.insert(
        QStringLiteral("TB_PLASIYER"),
        {"PLASIYER_GIRIS_KODU", "PLASIYER_KODU", "PLASIYER_ADI", "sifre", "KULLANICITIPI", "NETSISADI",
         "NETSISFIFRE", "PLSKISIT", "ISK_ISACTIVE", "ISKKISIT_ISACTIVE", "BYEDEK", "SIPARIS_MESSAGE",
         "POS_MESSAGE", "ISOZELFIYAT", "IADEYETKI", "SATIS_PRIM_ORANI", "TAHSILAT_PRIM_ORANI"});
    BulkInsert terminals = ctx.insert(
        QStringLiteral("TB_TERMINAL"),
        {"KULLANICI_KODU", "ISPLASIYER", "TERMINAL_NO", "ACIKLAMA", "ILK_GIRIS_ZAMANI", "SON_GIRIS_ZAMANI"});
    // Every representative, sales support included, gets the MD5 hex of "1234" as login password.
    const QString password = textcoding::Md5Hex(QStringLiteral("1234"));
    // Each representative gets one card, one user row and one terminal (number 1). Sales support's
    // mail address is destek@, and the others use their lower-cased code, such as p01@.
    for (const DemoRep& rep : ctx.reps) {
        const bool support = rep.type == 2;
        cards.insert({rep.code, rep.name, mobile(r),
                      QStringLiteral("%1@belmora.com.tr")
                          .arg(support ? QStringLiteral("destek") : rep.code.toLower())});
        // A representative sees only his own customers; sales support sees everybody, and
        // transfers orders with its own ERP login (the password in the program's text coding, as
        // the settings window stores it). Sales support has no representative code of its own: no
        // customer carries one, and the lists asked for by that code (the region ageing, the
        // collections, the online customers) then take every representative's customers.
        users.insert({rep.code, support ? SqlValue() : SqlValue(rep.code), rep.name, password, rep.type,
                      support ? QString::fromLatin1(kErpDestekKullanicisi) : QStringLiteral("NETSIS"),
                      support ? SqlValue(textcoding::MetinKodla(QString::fromLatin1(kErpDestekSifresi)))
                              : SqlValue(""),
                      support ? QString() : QStringLiteral("AND PLASIYER_KODU='%1'").arg(rep.code), 1,
                      support ? 0 : 1, 0, support ? 1 : 0, support ? 1 : 0, support ? 1 : 0,
                      support ? "DESTEK" : "PLASIYER", support ? 0.0 : 1.5, support ? 0.0 : 0.5});
        // Each representative has exactly one terminal, numbered 1.
        terminals.insert({rep.code, 1, 1, "Merkez ofis", ctx.stamp(400), ctx.stamp(1)});
    }
}

// Draws prefix, word and suffix in that order, for example "EGE FİLTRE A.Ş.".
QString firmName(DemoRandom& r) {
    return QString::fromUtf8(r.pick(kFirmPrefixes)) + QLatin1Char(' ') +
           QString::fromUtf8(r.pick(kFirmWords)) + QLatin1Char(' ') +
           QString::fromUtf8(r.pick(kFirmSuffixes));
}

// Writes each customer to three tables: the company file, the ERP card and three terminals. It
// also records the customer in ctx.customers for the later steps. CARI_ID is i + 1, and the code
// comes from customerCode(i). The first three customers are fixed by index for the documented
// stories: 0 is the main demo login, 1 is the first-login account, and 2 is over its limit.
void customers(Context& ctx, DemoRandom r) {
    const int count = ctx.options.customers;
    // ctx.reps must end with sales support. r.below(repCount) then only ever picks a field
    // representative, so no customer carries the support row.
    const int repCount = int(ctx.reps.size()) - 1;  // the last one is sales support
    BulkInsert ins = ctx.insert(
        QStringLiteral("TB_CARISABIT"),
        {"CARI_ID",       "CARI_KOD",    "CARI_ISIM",     "ADRES1",     "ADRES2",      "IL",
         "ILCE",          "TEL1",        "TEL2",          "FAKS",       "EMAIL",       "VERGI_DAIRESI",
         "VERGI_NO",      "CARI_DURUMU", "PLASIYER_KODU", "KOSUL_KODU", "BOLGE_KODU",  "AYNICARI",
         "IS_KARGOLIMIT", "BYEDEK",      "IADEYETKI",     "VADE_GUNU",  "RISK_LIMITI", "KAYIT_ZAMANI",
         "sifre1",        "sifre2",      "sifre3"});
    BulkInsert erp = ctx.insert(QStringLiteral("erp.TBLCASABIT"),
                                {"CARI_KOD", "CARI_ISIM", "CARI_TIP", "GRUP_KODU", "RAPOR_KODU1",
                                 "CARI_ADRES", "CARI_IL", "CARI_ILCE", "CARI_TEL", "EMAIL", "VERGI_DAIRESI",
                                 "VERGI_NUMARASI", "PLASIYER_KODU", "VADE_GUNU", "KAYITTARIHI"});
    BulkInsert terminals =
        ctx.insert(QStringLiteral("TB_TERMINAL"),
                   {"KULLANICI_KODU", "ISPLASIYER", "TERMINAL_NO", "ACIKLAMA", "SIPARIS_GECME",
                    "ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME", "POS_KULLANIM", "BEKLEMEVRAK_GORME",
                    "ENCOKSATAN_GORME", "REPXPERT_GORME", "RESIM_GOSTER", "MUADIL_GOSTER", "MIKTAR_GOSTERME",
                    "ILK_GIRIS_ZAMANI", "SON_GIRIS_ZAMANI"});
    // known is the hash of "1234". initial is the hash of kInitialPassword, which only customer 1
    // receives.
    const QString known = textcoding::Md5Hex(QStringLiteral("1234"));
    const QString initial = textcoding::Md5Hex(QString::fromLatin1(kInitialPassword));
    // The payment term is one of these four day counts, each drawn with equal chance.
    static const int kTerms[] = {30, 45, 60, 90};
    static const char* const terminalNames[] = {"Mağaza", "Depo", "Muhasebe"};

    for (int i = 0; i < count; ++i) {
        DemoCustomer c;
        c.code = customerCode(i);
        c.name = firmName(r);
        // The first two customers are the documented demo logins and belong to P01.
        c.repCode = i < 2 ? ctx.reps[0].code : ctx.reps[size_t(r.below(quint64(repCount)))].code;
        // roll is drawn for every customer, even the first three whose state stays empty, so the
        // draw sequence does not depend on i. Rolls 1–5 give "B", rolls 6–7 give "C", and the rest
        // stay empty.
        const int roll = r.range(1, 100);
        c.state = i < 3       ? QString()
                  : roll <= 5 ? QStringLiteral("B")
                  : roll <= 7 ? QStringLiteral("C")
                              : QString();
        // Apart from customer 0 (500,000), the limit is range(5, 50) × 10,000, that is 50,000 to
        // 500,000 in steps of 10,000. The overrides below set customer 2 to 25,000 and raise
        // customer 1 to at least 250,000.
        c.risk = i == 0 ? 500000.0 : double(r.range(5, 50) * 10000);
        // 120.01.003 owes more than its limit (its opening balance stays unpaid): its own orders
        // are paid by card first.
        if (i == 2)
            c.risk = 25000.0;
        // 120.01.002 owes the unpaid invoices of the statement story (DemoErp) and stays within
        // its limit.
        if (i == 1)
            c.risk = std::max(c.risk, 250000.0);
        const Place& place = r.pick(kPlaces);
        const QString address = QString::fromUtf8(r.pick(kStreets)) + QString::number(r.range(1, 150));
        const QString tel = phone(place.phoneArea, r);
        const QString mail = QStringLiteral("info@%1.com.tr")
                                 .arg(c.code.mid(4).remove(QLatin1Char('.')).prepend(QStringLiteral("bayi")));
        // Nine digits followed by one more give a ten-digit tax number.
        const QString taxNo = QString::number(r.range(100000000, 999999999)) + QString::number(r.range(0, 9));
        const QString taxOffice = QString::fromUtf8(place.district) + QStringLiteral(" V.D.");
        // 120.01.001 and 120.01.003 are one firm's two accounts.
        const QString group = (i == 0 || i == 2) ? QStringLiteral("G001")
                              : r.chance(0.05)
                                  ? QStringLiteral("G%1").arg(i % 20 + 2, 3, 10, QLatin1Char('0'))
                                  : QString();
        // term is written both to TB_CARISABIT and to the ERP card, so both sides show the same
        // VADE_GUNU.
        const int term = r.pick(kTerms);
        // All three password columns carry the same hash.
        const QString& pw = i == 1 ? initial : known;
        const QByteArray created = ctx.stamp(r.range(550, 3000));
        // The values inside these braces are evaluated left to right, so the random draws within a
        // row happen in a fixed order, and the same seed gives the same row.
        ins.insert({i + 1,
                    c.code,
                    c.name,
                    address,
                    QString::fromUtf8(place.district) + QStringLiteral(" / ") + QString::fromUtf8(place.city),
                    place.city,
                    place.district,
                    tel,
                    r.chance(0.5) ? SqlValue(mobile(r)) : SqlValue(),
                    r.chance(0.3) ? SqlValue(phone(place.phoneArea, r)) : SqlValue(),
                    mail,
                    taxOffice,
                    taxNo,
                    c.state,
                    c.repCode,
                    QStringLiteral("K%1").arg(r.range(1, 3)),
                    QString::fromUtf8(place.city),
                    group,
                    i == 0          ? 1
                    : r.chance(0.5) ? 1
                                    : 0,
                    0,
                    "MUSTERI",
                    term,
                    c.risk,
                    created,
                    pw,
                    pw,
                    pw});
        // The ERP card repeats the customer's name, address, tax data, representative and created
        // stamp. Its CARI_TIP "A" sets it apart from the suppliers' "S".
        erp.insert({c.code, c.name, "A", QStringLiteral("BAYİ"), QString::fromUtf8(place.city), address,
                    place.city, place.district, tel, mail, taxOffice, taxNo, c.repCode, term, created});
        // Terminals 1–3 are Mağaza, Depo and Muhasebe. Only terminal 3 of customers after index 2
        // can be narrowed, and r.chance(0.3) is drawn only in that case. A narrow terminal turns
        // off ordering, movements, ageing and POS, and sets MIKTAR_GOSTERME to 1. Customer 1's
        // terminals have no login stamps.
        for (int t = 1; t <= 3; ++t) {
            // A few terminals have narrower rights, so the permission switches have something to hide.
            const bool narrow = i > 2 && t == 3 && r.chance(0.3);
            terminals.insert({c.code, 0, t, terminalNames[t - 1], narrow ? 0 : 1, 1, narrow ? 0 : 1,
                              narrow ? 0 : 1, narrow ? 0 : 1, 1, 1, 1, 1, 1, narrow ? 1 : 0,
                              i == 1 ? SqlValue() : SqlValue(ctx.stamp(r.range(100, 500))),
                              i == 1 ? SqlValue() : SqlValue(ctx.stamp(r.range(0, 30)))});
        }
        // c is moved only after its last use above.
        ctx.customers.push_back(std::move(c));
    }
    // Suppliers exist only in the ERP.
    for (int s = 1; s <= 12; ++s) {
        // Supplier codes run from 320.01.001 to 320.01.012, with tax numbers 3000000001 to
        // 3000000012. The names come from the first twelve brands.
        erp.insert({QStringLiteral("320.01.%1").arg(s, 3, 10, QLatin1Char('0')),
                    QString::fromUtf8(kBrands[(s - 1) % int(std::size(kBrands))]) +
                        QStringLiteral(" OTOMOTİV SAN. A.Ş."),
                    "S", QStringLiteral("TEDARİKÇİ"), "İSTANBUL", "Organize Sanayi Bölgesi", "İSTANBUL",
                    "Tuzla", "0216 593 00 00", nullptr, "Tuzla V.D.", QString::number(3000000000LL + s),
                    nullptr, 60, ctx.stamp(2000)});
    }
}

// The regions the customers' BOLGE_KODU (their city) belongs to, as the region ageing list names
// them; and the follow-up fields of the documented demo customers its on-screen ageing shows.
void regions(Context& ctx) {
    // Keys are the city names of names::kPlaces, which is what customers writes into BOLGE_KODU,
    // and all eighteen of those cities are listed.
    static const char* const kRegions[][2] = {{"İSTANBUL", "MARMARA BÖLGESİ"},
                                              {"BURSA", "MARMARA BÖLGESİ"},
                                              {"KOCAELİ", "MARMARA BÖLGESİ"},
                                              {"İZMİR", "EGE BÖLGESİ"},
                                              {"ANKARA", "İÇ ANADOLU BÖLGESİ"},
                                              {"KONYA", "İÇ ANADOLU BÖLGESİ"},
                                              {"KAYSERİ", "İÇ ANADOLU BÖLGESİ"},
                                              {"ESKİŞEHİR", "İÇ ANADOLU BÖLGESİ"},
                                              {"ADANA", "AKDENİZ BÖLGESİ"},
                                              {"ANTALYA", "AKDENİZ BÖLGESİ"},
                                              {"MERSİN", "AKDENİZ BÖLGESİ"},
                                              {"SAMSUN", "KARADENİZ BÖLGESİ"},
                                              {"TRABZON", "KARADENİZ BÖLGESİ"},
                                              {"GAZİANTEP", "GÜNEYDOĞU ANADOLU BÖLGESİ"},
                                              {"DİYARBAKIR", "GÜNEYDOĞU ANADOLU BÖLGESİ"},
                                              {"ŞANLIURFA", "GÜNEYDOĞU ANADOLU BÖLGESİ"},
                                              {"MALATYA", "DOĞU ANADOLU BÖLGESİ"},
                                              {"ERZURUM", "DOĞU ANADOLU BÖLGESİ"}};
    BulkInsert ins = ctx.insert(QStringLiteral("TB_BOLGE"), {"BOLGE_KODU", "KOD_ACIKLAMA"});
    for (const auto& region : kRegions)
        ins.insert({region[0], region[1]});
    // Must run after customers has inserted these three codes in the same transaction. Codes that
    // do not exist simply match no row.
    exec(ctx.h, QStringLiteral("UPDATE TB_CARISABIT SET KULL6S = 'A', KULL2S = 'Haftalık ziyaret', "
                               "KULL3S = 'Standart', KULL4S = 'Ödemelerini ay sonunda toplu yapar.', "
                               "KULL8S = 'Vade aşım sınırı', KULL8N = 5000 "
                               "WHERE CARI_KOD IN ('120.01.001', '120.01.002', '120.01.003')"));
}

// The rows go from broad to narrow: a general 5% rule, one rule each for the conditions K1–K3 that
// customers draw, K2 rules for some brands, and then customer 0's own rules.
void discounts(Context& ctx, DemoRandom r) {
    BulkInsert ins =
        ctx.insert(QStringLiteral("TB_CARIISKONTO"),
                   {"CARI_KOD", "KOSUL_KODU", "MARKA", "ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN6", "ORAN7"});
    ins.insert({nullptr, nullptr, nullptr, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    ins.insert({nullptr, "K1", nullptr, 10.0, 5.0, 0.0, 0.0, 0.0, 0.0});
    ins.insert({nullptr, "K2", nullptr, 15.0, 5.0, 2.0, 0.0, 0.0, 0.0});
    ins.insert({nullptr, "K3", nullptr, 20.0, 10.0, 0.0, 0.0, 0.0, 0.0});
    // Each brand has a 40% chance of a K2 rule, and its ORAN4 is 0, 2 or 4.
    for (const char* brand : kBrands) {
        if (r.chance(0.4))
            ins.insert({nullptr, "K2", brand, 15.0, 10.0, 0.0, double(r.range(0, 2) * 2), 0.0, 0.0});
    }
    ins.insert({ctx.customers[0].code, nullptr, nullptr, 10.0, 5.0, 0.0, 2.0, 0.0, 0.0});
    ins.insert({ctx.customers[0].code, nullptr, kBrands[0], 10.0, 5.0, 3.0, 2.0, 1.0, 0.0});

    BulkInsert special =
        ctx.insert(QStringLiteral("TB_OZELFIYAT"), {"CARI_KOD", "STOK_KODU", "FIYAT", "DOVIZ_ID"});
    // Takes at most the first five products, and fewer when the catalogue is smaller.
    const int n = std::min<int>(5, int(ctx.products.size()));
    for (int i = 0; i < n; ++i) {
        const DemoProduct& p = ctx.products[size_t(i)];
        // The special price is 70% of the list price, rounded to cents: 43.21 × 0.7 = 30.247,
        // which becomes 30.25. DOVIZ_ID is left null when the currency is 0.
        special.insert({ctx.customers[0].code, p.code, std::round(p.listPrice * 0.7 * 100.0) / 100.0,
                        p.currency == 0 ? SqlValue() : SqlValue(p.currency)});
    }
}

// Points, the follow-up list, the search log and requests: small tables the finance, basket
// and sales-support pages list.
void activity(Context& ctx, DemoRandom r) {
    BulkInsert points =
        ctx.insert(QStringLiteral("TB_PUAN"), {"CARI_KOD", "TARIH", "BELGE_NO", "ACIKLAMA", "PUAN"});
    BulkInsert followUp = ctx.insert(QStringLiteral("TB_STOKTAKIPLISTESI"),
                                     {"CARI_KODU", "STOK_KODU", "MIKTAR", "onay", "KAYIT_ZAMANI"});
    BulkInsert searches = ctx.insert(QStringLiteral("TB_ARAMA"),
                                     {"KULLID", "TERMINALNO", "KISIT1", "SONUC", "AKTIFSURE", "ZAMANI"});
    BulkInsert requests = ctx.insert(QStringLiteral("TB_ISTEKSIKAYET"),
                                     {"CARI_KOD", "KAYITID", "MESSAGE", "KAYIT_ZAMANI", "DURUM"});
    static const char* const words[] = {"RULMAN",    "FİLTRE", "BALATA", "TRİGER",
                                        "AMORTİSÖR", "BUJİ",   "ROTİL",  "DİSK"};
    static const char* const messages[] = {"Katalogda araç modeli filtresi daha detaylı olabilir.",
                                           "Kampanyalı ürünler için ayrı bir liste rica ediyoruz.",
                                           "Kargo takip numarası sipariş ekranında görünsün.",
                                           "Fatura kopyalarını PDF olarak alabilir miyiz?"};
    // Customer 0 always gets points and a follow-up list, and customers 0–2 always get searches.
    // Other customers get each kind only by chance: points 40%, follow-up 15%, searches 50%,
    // requests 3%.
    for (size_t i = 0; i < ctx.customers.size(); ++i) {
        const DemoCustomer& c = ctx.customers[i];
        if (i == 0 || r.chance(0.4)) {
            // One to four point rows are written, each worth 5–200 points (range(1, 40) × 5). The
            // document number is zero-padded, so 42 becomes "F00042".
            for (int k = r.range(1, 4); k > 0; --k) {
                points.insert({c.code, Context::day(ctx.today.addDays(-r.range(1, 500))),
                               QStringLiteral("F%1").arg(r.range(1, 99999), 5, 10, QLatin1Char('0')),
                               QStringLiteral("Kampanyalı ürün alımı"), double(r.range(1, 40) * 5)});
            }
        }
        if (i == 0 || r.chance(0.15)) {
            // A product is on a customer's list once: a second draw of it is left out.
            size_t picked[3] = {};
            // Each of the three draws is compared only with the earlier ones. A repeat skips its
            // row, so a list holds one to three different products.
            for (int k = 0; k < 3; ++k) {
                picked[k] = size_t(r.below(quint64(ctx.products.size())));
                if (std::find(picked, picked + k, picked[k]) != picked + k)
                    continue;
                const DemoProduct& p = ctx.products[picked[k]];
                // The quantity is the product's minOrder times 1–5, so it is always a multiple of
                // the minimum order.
                followUp.insert(
                    {c.code, p.code, double(p.minOrder * r.range(1, 5)), 0, ctx.stamp(r.range(1, 60))});
            }
        }
        if (i < 3 || r.chance(0.5)) {
            for (int k = r.range(1, 6); k > 0; --k) {
                const QString word = QString::fromUtf8(r.pick(words));
                // Writes one to six searches, each on one of the eight words. The stamp's second
                // argument is drawn between 8 × 3600 and 19 × 3600.
                searches.insert({c.code, r.range(1, 3), QStringLiteral("[Hızlı Arama]->{%1} ").arg(word),
                                 r.range(0, 400), double(r.range(1, 180)),
                                 ctx.stamp(r.range(0, 90), r.range(8 * 3600, 19 * 3600))});
            }
        }
        if (r.chance(0.03)) {
            // KAYITID repeats the customer code. DURUM is "A" or "K" with even odds.
            requests.insert(
                {c.code, c.code, r.pick(messages), ctx.stamp(r.range(1, 200)), r.chance(0.5) ? "A" : "K"});
        }
    }
}

}  // namespace

// The order matters. representatives fills ctx.reps before customers reads it. customers fills
// ctx.customers before regions updates those rows and before discounts and activity index
// customers[0]. Those last two steps also need ctx.products to be filled already, and they need at
// least one customer.
void generateParties(Context& ctx) {
    ctx.report(QStringLiteral("Müşteriler ve plasiyerler yazılıyor..."));
    RawTransaction tx(ctx.h);
    representatives(ctx, ctx.random(31));
    customers(ctx, ctx.random(32));
    regions(ctx);
    discounts(ctx, ctx.random(33));
    activity(ctx, ctx.random(34));
    tx.commit();
}

}  // namespace embedded::demo
