/*
 * Writes the demo's marketing content: banner and footer adverts with drawn pictures, pop-up
 * notices, scrolling texts and news for representatives. Each advert in kBanners is drawn by
 * bannerPicture into PNG bytes, which banners stores as a blob. notifications fills the notice
 * tables, and one notice is aimed at ctx.customers[0], so the customer rows must already be in
 * ctx. generateMarketing runs both steps inside one RawTransaction and commits only after both
 * return.
 */
#include "DemoNames.h"
#include "DemoPicture.h"
#include "DemoSupport.h"

namespace embedded::demo {

namespace {

// One advert. A non-empty link makes it a web link (ISLINK "W"); otherwise ISLINK is "A" and
// search and brand carry its target. top and bottom are the two ends of its background gradient.
struct Advert {
    const char* title;
    const char* subtitle;
    const char* search;  // ARAMATEXT; empty for a link
    const char* brand;
    const char* link;
    quint32 top;
    quint32 bottom;
};

// Eight adverts, so each slot gets eight rows. The brand values match entries of names::kBrands,
// and only the catalogue advert has a link.
constexpr Advert kBanners[] = {
    {"RULMANDA %20", "TÜM TEKER RULMANLARINDA", "TEKER RULMANI", "", "", 0x9F0000, 0x4A0000},
    {"YENİ FİLTRE SERİSİ", "NOVAFİL ŞİMDİ STOKTA", "", "NOVAFİL", "", 0x1F4E79, 0x0B2545},
    {"TRİGER SETLERİ", "SU POMPASI HEDİYELİ", "TRİGER SETİ", "", "", 0x385723, 0x1B2A10},
    {"FREN GÜVENLİĞİ", "BALATA VE DİSK FIRSATI", "BALATA", "FRENTEK", "", 0x7F6000, 0x3D2E00},
    {"ONLİNE KATALOG", "TÜM ÜRÜNLER WEBDE", "", "", "https://katalog.belmora.com.tr", 0x404040, 0x101010},
    {"AMORTİSÖR HAFTASI", "ÇİFT ALANA %10 EK İNDİRİM", "AMORTİSÖR", "", "", 0x7030A0, 0x33164A},
    {"DEBRİYAJ SETLERİ", "3 AL 2 ÖDE", "DEBRİYAJ SETİ", "", "", 0xC55A11, 0x5E2A08},
    {"KAMPANYALI ÜRÜNLER", "SINIRLI STOK", "", "ROTAŞ", "", 0x2F5597, 0x142440}};

// Chooses its layout by height. At 100 pixels or more, the title and subtitle are centred on two
// lines around the middle. A lower strip puts both on one row instead: the subtitle starts 24
// pixels after the title's measured width. For the 1000×54 footer, the title's y is (54 − 21) / 2
// = 16 and the subtitle's y is (54 − 14) / 2 = 20. Both layouts draw a 6-pixel band along the
// bottom edge.
QByteArray bannerPicture(const Advert& a, int width, int height) {
    Canvas c(width, height);
    c.verticalGradient(a.top, a.bottom);
    c.rect(0, height - 6, width, 6, 0xFFC000);
    if (height >= 100) {
        c.centredText(height / 2 - 34, QString::fromUtf8(a.title), 4, 0xFFFFFF);
        c.centredText(height / 2 + 16, QString::fromUtf8(a.subtitle), 2, 0xFFE08A);
    } else {
        c.text(16, (height - 21) / 2, QString::fromUtf8(a.title), 3, 0xFFFFFF);
        c.text(16 + Canvas::textWidth(QString::fromUtf8(a.title), 3) + 24, (height - 14) / 2,
               QString::fromUtf8(a.subtitle), 2, 0xFFE08A);
    }
    return c.toPng();
}

void banners(Context& ctx) {
    BulkInsert ins = ctx.insert(QStringLiteral("TB_BANNER"), {"KONUM", "RESIM", "ARAMATEXT", "MARKA", "LINK",
                                                              "ISLINK", "BASLAMA_ZAMANI", "BITIS_ZAMANI"});
    int n = 0;
    // n keeps counting across both slots, "L" and then "R", so it runs from 0 to 15 and every row
    // gets its own start stamp (30 + n) and its own end day.
    for (const char* slot : {"L", "R"}) {
        // n % 8 == 7 is true for n = 7 and n = 15. That is the last advert of each slot, so the
        // ended row is always the same advert, and it takes ctx.stamp(3, 0) as its end instead of
        // a day 60 + n days ahead.
        for (const Advert& a : kBanners) {
            // Every slot also keeps one advertisement that has ended, as real tables do.
            const bool ended = n % 8 == 7;
            const bool link = *a.link != '\0';
            ins.insert({slot, SqlValue::blob(bannerPicture(a, 345, 152)), a.search, a.brand, a.link,
                        link ? "W" : "A", ctx.stamp(30 + n),
                        ended ? ctx.stamp(3, 0) : Context::day(ctx.today.addDays(60 + n))});
            ++n;
        }
    }
    BulkInsert footer = ctx.insert(QStringLiteral("TB_FOOTER"), {"RESIM", "ARAMATEXT", "MARKA", "LINK",
                                                                 "ISLINK", "BASLAMA_ZAMANI", "BITIS_ZAMANI"});
    // (i * 3) % 8 walks the adverts in steps of three: i = 0..4 gives entries 0, 3, 6, 1 and 4.
    // The catalogue advert (entry 4) is the only footer with ISLINK "W". All five footers end 90
    // days after today.
    for (int i = 0; i < 5; ++i) {
        const Advert& a = kBanners[(i * 3) % int(std::size(kBanners))];
        const bool link = *a.link != '\0';
        footer.insert({SqlValue::blob(bannerPicture(a, 1000, 54)), a.search, a.brand, a.link,
                       link ? "W" : "A", ctx.stamp(20 + i), Context::day(ctx.today.addDays(90))});
    }
}

QByteArray notificationPicture() {
    Canvas c(400, 250);
    c.verticalGradient(0xFFFFFF, 0xE6E6E6);
    c.rect(0, 0, 400, 56, 0x9F0000);
    c.centredText(18, QStringLiteral("BELMORA RULMAN"), 3, 0xFFFFFF);
    c.centredText(100, QStringLiteral("YENİ DEPOMUZ AÇILDI"), 3, 0x202020);
    c.centredText(150, QStringLiteral("İZMİR BORNOVA ŞUBE"), 2, 0x9F0000);
    c.centredText(190, QStringLiteral("AYNI GÜN TESLİMAT"), 2, 0x404040);
    return c.toPng();
}

void notifications(Context& ctx) {
    BulkInsert ins = ctx.insert(QStringLiteral("TB_REKLAM"),
                                {"TIP", "ACIKLAMA", "RESIM", "HEDEF_TIPI", "HEDEF_KOD", "GOSTERIM_YERI",
                                 "TEKRAR_GUN", "BASLAMA_ZAMANI", "BITIS_ZAMANI"});
    // Every notice, scrolling text and news item shares this one validity window.
    const QByteArray start = ctx.stamp(10), end = Context::day(ctx.today.addDays(30));
    ins.insert({"M",
                "Değerli bayimiz, yeni fiyat listemiz yürürlüğe girmiştir. Güncel fiyatları ürün listesinde "
                "görebilirsiniz.",
                nullptr, "H", nullptr, "A", 0, start, end});
    ins.insert(
        {"R", "Yeni şubemiz", SqlValue::blob(notificationPicture()), "M", nullptr, "P", 7, start, end});
    ins.insert({"M",
                "Ay sonu kapanışı nedeniyle 16:00'dan sonra gelen siparişler ertesi gün sevk edilecektir.",
                nullptr, "H", nullptr, "P", 3, start, end});
    ins.insert(
        {"M", "Bekleyen siparişlerinizi onaylamayı unutmayınız.", nullptr, "P", nullptr, "", 1, start, end});
    // Targets the first customer by code, so ctx.customers must not be empty when this runs.
    ins.insert({"M", "Hesabınızda vadesi geçmiş bakiye bulunmaktadır.", nullptr, "M", ctx.customers[0].code,
                "A", 0, start, end});

    BulkInsert seen = ctx.insert(QStringLiteral("TB_REKLAMDETAY"), {"REKLAM_ID", "TERMINAL_NO", "MUSTERI_ID",
                                                                    "KAYIT_ZAMANI", "GOSTERIM_ZAMANI"});
    // A single shown-record, tying REKLAM_ID 3 and TERMINAL_NO 2 to the first customer.
    seen.insert({3, 2, ctx.customers[0].code, ctx.stamp(5), ctx.stamp(2)});

    BulkInsert texts =
        ctx.insert(QStringLiteral("TB_YURUYENYAZI"),
                   {"YAZI", "SURE", "SIRA", "HEDEF_TIPI", "HEDEF_KOD", "BASLAMA_ZAMANI", "BITIS_ZAMANI"});
    texts.insert({"Tüm teker rulmanlarında %20 indirim ay sonuna kadar devam ediyor!", 15, 1, "H", nullptr,
                  start, end});
    texts.insert({"1.500 TL ve üzeri siparişlerinizde kargo ücretsiz.", 10, 2, "M", nullptr, start, end});
    texts.insert({"İzmir Bornova şubemiz hizmetinizde.", 10, 3, "H", nullptr, start, end});
    texts.insert({"Yeni NOVAFİL filtre serisi stoklarımızda.", 12, 4, "H", nullptr, start, end});
    texts.insert(
        {"Aylık satış hedefleri satış destek sayfasında yayınlandı.", 10, 5, "P", nullptr, start, end});

    BulkInsert news = ctx.insert(QStringLiteral("TB_PLASIYERBILDIRIM"),
                                 {"BASLIK", "ACIKLAMA", "BASLAMA_ZAMANI", "BITIS_ZAMANI"});
    news.insert({"Fiyat güncellemesi", "Döviz bazlı ürünlerin fiyatları her sabah 09:00'da güncellenir.",
                 start, end});
    news.insert({"Bölge toplantısı", "Ay sonu bölge toplantısı Cuma 14:00'te merkez ofiste yapılacaktır.",
                 start, end});
    news.insert(
        {"Tahsilat hedefi", "Vadesi geçmiş bakiyeler için müşteri ziyaretlerini planlayınız.", start, end});
    news.insert(
        {"Yeni marka", "FRENTEK ürünleri kataloğa eklendi; tanıtım fiyatları geçerlidir.", start, end});
}

}  // namespace

// Marketing rows go into one transaction. If banners or notifications throws, commit is never
// reached.
void generateMarketing(Context& ctx) {
    ctx.report(QStringLiteral("Reklamlar ve bildirimler yazılıyor..."));
    RawTransaction tx(ctx.h);
    banners(ctx);
    notifications(ctx);
    tx.commit();
}

}  // namespace embedded::demo
