/*
 * Builds the demo payment server's pages as HTML strings. Every page goes through sayfa, which
 * wraps a body in one document with the inline style sheet. Every value from a request, the
 * database or a form passes through htmlKacis before it lands in text or an attribute.
 * istekBilgisi draws the request table that the form and already-paid pages share.
 * odemeSayfasiYolu builds the address that both the card form's action and the server's redirect
 * point to.
 */
#include "OdemeSayfalari.h"

namespace demo::odeme {

namespace {

// Inlined into every page's style element. The server's Content-Security-Policy allows only inline
// styles and no outside sources, so the pages cannot link a style sheet.
const char* const kStil = R"(
body{margin:0;font-family:"Segoe UI",Arial,sans-serif;background:#eef1f5;color:#1f2933}
header{background:#1f3c63;color:#fff;padding:14px 24px;font-size:18px;font-weight:600}
main{max-width:560px;margin:24px auto;background:#fff;border-radius:8px;padding:20px 28px;
box-shadow:0 1px 4px rgba(0,0,0,.12)}
h1{font-size:20px;margin:0 0 16px}
table.bilgi{width:100%;border-collapse:collapse;margin-bottom:18px}
table.bilgi th{text-align:left;font-weight:600;color:#52606d;width:40%;padding:5px 0}
table.bilgi td{padding:5px 0}
label{display:block;margin:10px 0 4px;font-weight:600;font-size:14px}
input,select{width:100%;box-sizing:border-box;padding:8px;border:1px solid #9aa5b1;border-radius:4px;font-size:15px}
.satir{display:flex;gap:12px}.satir>div{flex:1}
button{margin-top:18px;width:100%;padding:10px;background:#2f7d32;color:#fff;border:0;border-radius:4px;
font-size:16px;cursor:pointer}
.hata{background:#fde8e8;color:#9b1c1c;border:1px solid #f5b5b5;padding:10px;border-radius:4px;margin-bottom:12px}
.tamam{background:#e6f4ea;color:#1e5e2b;border:1px solid #a8d5b3;padding:10px;border-radius:4px;margin-bottom:12px}
.ipucu{font-size:13px;color:#52606d;margin-top:14px}
)";

// Only baslik is escaped here: govde must already be HTML whose values were escaped by the caller.
// The three-argument arg fills %1 to %3 in one pass, so a "%2" typed inside a title is not
// substituted again.
QString sayfa(const QString& baslik, const QString& govde) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<title>%1</title><style>%2</style></head><body>"
               "<header>Sanal POS (Demo)</header><main>%3</main></body></html>\n")
        .arg(htmlKacis(baslik), QString::fromUtf8(kStil), govde);
}

// Both cells are escaped here, so callers pass raw text such as a customer name.
QString satir(const QString& ad, const QString& deger) {
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>").arg(htmlKacis(ad), htmlKacis(deger));
}

// A direct payment to the customer's account has no fixed amount or order note, so those rows
// appear only for order payments. For a direct payment, the amount is typed on the form instead.
QString istekBilgisi(const OdemeIstegi& i) {
    QString t = QStringLiteral("<table class=\"bilgi\">");
    t += satir(QStringLiteral("Ödeme No"), QString::number(i.odemeNo));
    t += satir(QStringLiteral("Cari Kodu"), i.cariKodu);
    t += satir(QStringLiteral("Cari Ünvanı"), i.cariIsim);
    t += satir(QStringLiteral("Ödeme Türü"),
               i.direkOdeme() ? QStringLiteral("Cari hesaba ödeme") : QStringLiteral("Sipariş ödemesi"));
    if (!i.direkOdeme()) {
        t += satir(QStringLiteral("Tutar"), tutarMetni(i.tutar));
        t += satir(QStringLiteral("Sipariş Notu"), i.siparisNot);
    }
    return t + QStringLiteral("</table>");
}

}  // namespace

// Replaces the five characters that matter in element text and in single- or double-quoted
// attributes, for example "a<b" becomes "a&lt;b". The reserved size is only a lower bound, since
// each entity grows the string, and empty input gives an empty result.
QString htmlKacis(const QString& metin) {
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        switch (c.unicode()) {
            case u'&':
                s += QStringLiteral("&amp;");
                break;
            case u'<':
                s += QStringLiteral("&lt;");
                break;
            case u'>':
                s += QStringLiteral("&gt;");
                break;
            case u'"':
                s += QStringLiteral("&quot;");
                break;
            case u'\'':
                s += QStringLiteral("&#39;");
                break;
            default:
                s += c;
        }
    }
    return s;
}

// The form posts back to the same request address. Inside the attribute the "&" becomes "&amp;",
// which the browser decodes back. The name, expiry and amount are echoed into value attributes
// after a failed check. The card number and CVV inputs get no value, so they are always typed
// again.
QString formSayfasi(const OdemeIstegi& istek, const QString& hata, const KartFormu& form) {
    QString g = QStringLiteral("<h1>Kredi Kartı ile Ödeme</h1>") + istekBilgisi(istek);
    if (!hata.isEmpty())
        g += QStringLiteral("<div class=\"hata\">%1</div>").arg(htmlKacis(hata));
    g += QStringLiteral("<form method=\"post\" action=\"%1\" autocomplete=\"off\">")
             .arg(htmlKacis(odemeSayfasiYolu({istek.odemeNo, istek.anahtar})));
    // Only direct payments ask for an amount. An order payment's amount is fixed and already shown
    // in the table.
    if (istek.direkOdeme())
        g += QStringLiteral(
                 "<label for=\"tutar\">Ödenecek Tutar (TL)</label>"
                 "<input id=\"tutar\" name=\"tutar\" inputmode=\"decimal\" placeholder=\"1.250,50\" "
                 "value=\"%1\" required>")
                 .arg(htmlKacis(form.tutar));
    g += QStringLiteral(
             "<label for=\"kartSahibi\">Kart Üzerindeki İsim</label>"
             "<input id=\"kartSahibi\" name=\"kartSahibi\" maxlength=\"50\" value=\"%1\" required>"
             "<label for=\"kartNo\">Kart Numarası</label>"
             "<input id=\"kartNo\" name=\"kartNo\" inputmode=\"numeric\" maxlength=\"23\" "
             "placeholder=\"0000 0000 0000 0000\" required>"
             "<div class=\"satir\"><div><label for=\"sonKullanma\">Son Kullanma (AA/YY)</label>"
             "<input id=\"sonKullanma\" name=\"sonKullanma\" maxlength=\"5\" placeholder=\"12/29\" "
             "value=\"%2\" required></div>"
             "<div><label for=\"cvv\">CVV</label>"
             "<input id=\"cvv\" name=\"cvv\" inputmode=\"numeric\" maxlength=\"3\" required></div>"
             "<div><label for=\"taksit\">Taksit</label><select id=\"taksit\" name=\"taksit\">")
             .arg(htmlKacis(form.kartSahibi), htmlKacis(form.sonKullanma));
    // The option equal to form.taksit is marked selected. On the first GET taksit is empty, so
    // none is marked and the browser shows the first, "Tek Çekim". With taksit "6", the "6 Taksit"
    // option is selected.
    for (const char* t : {"1", "3", "6"}) {
        const QString v = QString::fromLatin1(t);
        g += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                 .arg(v, form.taksit == v ? QStringLiteral(" selected") : QString(),
                      v == QLatin1String("1") ? QStringLiteral("Tek Çekim") : v + QStringLiteral(" Taksit"));
    }
    g += QStringLiteral(
        "</select></div></div><button type=\"submit\">Ödemeyi Tamamla</button></form>"
        "<p class=\"ipucu\">Bu bir deneme sayfasıdır, gerçek kart kullanmayınız. Deneme kartı: "
        "4111 1111 1111 1111, ileri bir son kullanma tarihi ve herhangi 3 rakamlı CVV.</p>");
    return sayfa(QStringLiteral("Sanal POS Ödeme"), g);
}

// The order number gets its own table, shown only when it is positive.
QString odenmisSayfasi(const OdemeIstegi& istek) {
    QString g = QStringLiteral(
                    "<h1>Ödeme Yapılmış</h1><div class=\"tamam\">Bu ödeme isteğinin ödemesi daha önce "
                    "yapılmıştır.</div>") +
                istekBilgisi(istek);
    if (istek.siparisNo > 0)
        g += QStringLiteral("<table class=\"bilgi\">%1</table>")
                 .arg(satir(QStringLiteral("Sipariş No"), QString::number(istek.siparisNo)));
    return sayfa(QStringLiteral("Ödeme Yapılmış"), g);
}

// The amount comes in separately rather than from istek. For a direct payment it is the amount
// typed on the form, which the server passes from the checked card data. The result's message is
// trimmed and escaped and shown only when non-empty.
QString basariSayfasi(const OdemeIstegi& istek, const OdemeSonucu& sonuc, db::Tutar tutar) {
    QString g = QStringLiteral(
        "<h1>Ödeme Alındı</h1><div class=\"tamam\">Ödemeniz başarıyla alınmıştır.</div>"
        "<table class=\"bilgi\">");
    g += satir(QStringLiteral("Ödeme No"), QString::number(istek.odemeNo));
    g += satir(QStringLiteral("Cari Kodu"), istek.cariKodu);
    g += satir(QStringLiteral("Cari Ünvanı"), istek.cariIsim);
    g += satir(QStringLiteral("Tutar"), tutarMetni(tutar));
    g += satir(QStringLiteral("İşlem No"), sonuc.islemNo);
    g += satir(QStringLiteral("Provizyon No"), sonuc.onayKodu);
    if (sonuc.siparisNo > 0)
        g += satir(QStringLiteral("Sipariş No"), QString::number(sonuc.siparisNo));
    g += QStringLiteral("</table>");
    if (!sonuc.mesaj.isEmpty())
        g += QStringLiteral("<p>%1</p>").arg(htmlKacis(sonuc.mesaj.trimmed()));
    return sayfa(QStringLiteral("Ödeme Alındı"), g);
}

// Returns raw text with no HTML escaping. The two chained arg calls fill %1 with the number and
// then %2 with the key. For example, number 42 gives "/Home/IndexNewLite?SiparisOnNo=42&Anahtar="
// followed by the key.
QString odemeSayfasiYolu(const IstekAdresi& adres) {
    return QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2")
        .arg(adres.odemeNo)
        .arg(adres.anahtar);
}

// The page itself records nothing. Its hidden CariKod and KullId fields carry the values into the
// POST to /sanalpos3, and only that POST records the request.
QString ikinciSistemSayfasi(const QString& cariKodu, const QString& kullanici) {
    QString g = QStringLiteral("<h1>Cari Hesaba Ödeme</h1><table class=\"bilgi\">");
    g += satir(QStringLiteral("Cari Kodu"), cariKodu);
    g += QStringLiteral(
             "</table><form method=\"post\" action=\"/sanalpos3\">"
             "<input type=\"hidden\" name=\"CariKod\" value=\"%1\">"
             "<input type=\"hidden\" name=\"KullId\" value=\"%2\">"
             "<button type=\"submit\">Ödeme Sayfasına Devam Et</button></form>")
             .arg(htmlKacis(cariKodu), htmlKacis(kullanici));
    return sayfa(QStringLiteral("Cari Hesaba Ödeme"), g);
}

// The title is used both as the document title and as the heading, and it is escaped in each
// place.
QString hataSayfasi(const QString& baslik, const QString& aciklama) {
    return sayfa(baslik, QStringLiteral("<h1>%1</h1><div class=\"hata\">%2</div>")
                             .arg(htmlKacis(baslik), htmlKacis(aciklama)));
}

}  // namespace demo::odeme
