#include "KodTablolari.h"

namespace ui {

namespace {

KodGorunumu kod(const char* kodu, const char* ikon, const QString& ipucu = {}) {
    return {QString::fromLatin1(kodu), QString::fromLatin1(ikon), ipucu};
}

}  // namespace

const KodTablosu& stokDurumKodlari() {
    // "3ARA" carries the legend label's default caption; installations that rename the label
    // replace the hint through the grid's hint provider.
    static const KodTablosu tablo{{
        kod("1VAR", ":/icons/durum-var.svg", QStringLiteral("Stok Var")),
        kod("2KRT", ":/icons/durum-kritik.svg", QStringLiteral("Stok Kritik Miktarda")),
        kod("3YOL", ":/icons/durum-tedarik.svg", QStringLiteral("Stok Tedarik Sürecinde")),
        kod("4SU", ":/icons/durum-siparis-ile.svg", QStringLiteral("Sipariş Üzerine Getirtilir.")),
        kod("5YOK", ":/icons/durum-yok.svg", QStringLiteral("Stok Yok")),
        kod("3ARA", ":/icons/durum-arayiniz.svg", QStringLiteral("Arayınız..")),
        kod("3MAL", ":/icons/kod/mal-kabul.svg", QStringLiteral("Mal Kabul Aşamasında.")),
    }};
    return tablo;
}

const KodTablosu& alimSepetKodlari() {
    static const KodTablosu tablo{{
        kod("1", ":/icons/kod/alim-1.svg", QStringLiteral("Bu sene almış")),
        kod("2", ":/icons/kod/alim-2.svg", QStringLiteral("Geçen sene almış")),
        kod("3", ":/icons/kod/alim-3.svg", QStringLiteral("Sepette var")),
        kod("12", ":/icons/kod/alim-12.svg", QStringLiteral("Bu Sene ve geçen sene almış")),
        kod("13", ":/icons/kod/alim-13.svg", QStringLiteral("Bu Sene almış ve sepette var")),
        kod("23", ":/icons/kod/alim-23.svg", QStringLiteral("Geçen Sene almış ve sepette var")),
        kod("123", ":/icons/kod/alim-123.svg", QStringLiteral("Bu Sene, geçen sene almış ve sepette var")),
    }};
    return tablo;
}

const KodTablosu& kampanyaKodlari() {
    static const KodTablosu tablo{{
        kod("1", ":/icons/kod/kampanya-net.svg", QStringLiteral("Net Fiyat Kampanyası")),
        kod("2", ":/icons/kod/kampanya-yuzde.svg", QStringLiteral("Yüzde Kampanyası")),
    }};
    return tablo;
}

const KodTablosu& kampanyaIsaretKodlari() {
    // The mark column's hint is the row's campaign kind, which only the list knows.
    static const KodTablosu tablo{{kod("1", ":/icons/kod/kampanya.svg")}};
    return tablo;
}

const KodTablosu& muadilKodlari(bool stokDurumuIle) {
    static const KodTablosu durumlu{{
        kod("1", ":/icons/muadil-var.svg", QStringLiteral("Muadili var, stokta mevcut")),
        kod("2", ":/icons/muadil-yok.svg", QStringLiteral("Muadili var, stokta mevcut değil")),
    }};
    // Without availability marks the legend has a single entry, so both codes must look alike.
    static const KodTablosu tek{{
        kod("1", ":/icons/kod/muadil.svg", QStringLiteral("Muadili var")),
        kod("2", ":/icons/kod/muadil.svg", QStringLiteral("Muadili var")),
    }};
    return stokDurumuIle ? durumlu : tek;
}

const KodTablosu& tamamlayiciKodlari() {
    static const KodTablosu tablo{{kod("1", ":/icons/tamamlayici.svg", QStringLiteral("Tamamlayıcısı var"))}};
    return tablo;
}

// The next four show a fixed mark; their hints are read from the database per row.
const KodTablosu& fabrikaStokKodlari() {
    static const KodTablosu tablo{{kod("1", ":/icons/kod/fabrika.svg")}};
    return tablo;
}

const KodTablosu& notKodlari() {
    static const KodTablosu tablo{{kod("1", ":/icons/kod/not.svg")}};
    return tablo;
}

const KodTablosu& resimKodlari() {
    static const KodTablosu tablo{{kod("1", ":/icons/kod/resim.svg")}};
    return tablo;
}

const KodTablosu& kilitKodlari() {
    // Order lists hold the lock as "E"/"H"; some procedures hand it over as a 0/1 flag.
    static const KodTablosu tablo{{
        kod("1", ":/icons/kod/kilit.svg"),
        kod("E", ":/icons/kod/kilit.svg"),
    }};
    return tablo;
}

QString durumFiltreDegeri(const QString& durumKodu) {
    static const struct {
        const char* kod;
        const char* filtre;
    } eslesmeler[] = {
        {"1VAR", "S1"}, {"2KRT", "S2"}, {"3YOL", "S3"}, {"4SU", "S4"},
        {"5YOK", "S5"}, {"3ARA", "S6"}, {"3MAL", "S7"},
    };
    const QString kodu = durumKodu.trimmed();
    for (const auto& e : eslesmeler)
        if (kodu == QLatin1String(e.kod))
            return QString::fromLatin1(e.filtre);
    return {};
}

}  // namespace ui
