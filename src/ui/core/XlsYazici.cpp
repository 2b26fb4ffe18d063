// The Excel 97-2003 workbook: a BIFF8 record stream named "Workbook" inside an OLE2 compound file.
// Only what a grid export needs is written: one font pair (normal, bold), the number formats of
// the columns, shared strings, and number, boolean and string cells.

#include "AktarimOrtak.h"
#include "ui/core/AktarimTablosu.h"

#include <QHash>
#include <QList>
#include <QtEndian>
#include <array>
#include <cstring>
#include <memory>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

namespace ui {

namespace {

// A sheet holds 65,536 rows; the caption row takes one.
constexpr int kXlsSayfaSatiri = 65535;
constexpr int kXlsKolon = 256;
// Longest record body; longer content goes on in CONTINUE records.
constexpr int kKayitSiniri = 8224;
// Excel does not accept a workbook stream kept in the compound file's small-block area.
constexpr int kEnKisaAkis = 4096;

namespace kayit {
constexpr quint16 Bof = 0x0809, Eof = 0x000A, Codepage = 0x0042, Window1 = 0x003D, DateMode = 0x0022,
                  Font = 0x0031, Format = 0x041E, Xf = 0x00E0, Style = 0x0293, BoundSheet = 0x0085,
                  Sst = 0x00FC, Continue = 0x003C, Dimension = 0x0200, Window2 = 0x023E, ColInfo = 0x007D,
                  LabelSst = 0x00FD, Number = 0x0203, BoolErr = 0x0205, ExtSst = 0x00FF, Country = 0x008C;
}

constexpr quint16 kBofKitap = 0x0005;
constexpr quint16 kBofSayfa = 0x0010;
constexpr quint16 kUtf16Kod = 1200;

// XF indices: 0-14 the style records every workbook carries, 15 the default cell format,
// 16 the caption row, then one per number format.
constexpr quint16 kVarsayilanXf = 15;
constexpr quint16 kBaslikXf = 16;
constexpr quint16 kIlkBicimXf = 17;
constexpr quint16 kIlkOzelBicim = 164;  // below are Excel's own formats
// Font index 4 does not exist in BIFF: the fifth FONT record is font 5.
constexpr quint16 kKalinFont = 5;

void u8(QByteArray& b, quint8 v) {
    b.append(char(v));
}
void u16(QByteArray& b, quint16 v) {
    const char c[2] = {char(v & 0xFF), char(v >> 8)};
    b.append(c, 2);
}
void u32(QByteArray& b, quint32 v) {
    u16(b, quint16(v & 0xFFFF));
    u16(b, quint16(v >> 16));
}
void f64(QByteArray& b, double v) {
    quint64 bitler = 0;
    std::memcpy(&bitler, &v, sizeof bitler);
    u32(b, quint32(bitler & 0xFFFFFFFFu));
    u32(b, quint32(bitler >> 32));
}
void utf16(QByteArray& b, QStringView s) {
    for (QChar c : s)
        u16(b, c.unicode());
}

void kayitYaz(QByteArray& akis, quint16 tur, const QByteArray& govde) {
    u16(akis, tur);
    u16(akis, quint16(govde.size()));
    akis.append(govde);
}

// The shared-string table: every text cell refers to one entry.
class DizgiTablosu final {
public:
    quint32 ekle(const QString& s) {
        ++m_toplam;
        auto it = m_indeks.constFind(s);
        if (it != m_indeks.constEnd())
            return *it;
        const auto i = quint32(m_dizgiler.size());
        m_indeks.insert(s, i);
        m_dizgiler.append(s);
        return i;
    }

    // SST and its CONTINUE records, then EXTSST, the index Excel uses to find every n-th string.
    // A string's header never splits; its characters may, and the CONTINUE record that carries
    // the rest starts with the string's option byte again.
    void yaz(QByteArray& akis) const {
        const int kovaBoyu = std::max(8, int((m_dizgiler.size() + 127) / 128));
        QByteArray dizin;
        u16(dizin, quint16(kovaBoyu));

        QByteArray govde;
        quint16 tur = kayit::Sst;
        u32(govde, m_toplam);
        u32(govde, quint32(m_dizgiler.size()));
        auto bosalt = [&] {
            kayitYaz(akis, tur, govde);
            govde.clear();
            tur = kayit::Continue;
        };
        for (qsizetype i = 0; i < m_dizgiler.size(); ++i) {
            const QString& s = m_dizgiler.at(i);
            const auto n = int(s.size());
            if (govde.size() + 3 + (n > 0 ? 2 : 0) > kKayitSiniri)
                bosalt();
            if (i % kovaBoyu == 0) {
                // The record is not written yet: it will start where the stream ends now.
                const auto kayitIci = quint16(4 + govde.size());
                u32(dizin, quint32(akis.size() + kayitIci));
                u16(dizin, kayitIci);
                u16(dizin, 0);
            }
            u16(govde, quint16(n));
            u8(govde, 0x01);  // UTF-16 characters
            int yazilan = 0;
            while (yazilan < n) {
                const int yer = int(kKayitSiniri - govde.size()) / 2;
                if (yer == 0) {
                    bosalt();
                    u8(govde, 0x01);
                    continue;
                }
                const int adet = std::min(yer, n - yazilan);
                utf16(govde, QStringView(s).mid(yazilan, adet));
                yazilan += adet;
            }
        }
        bosalt();
        kayitYaz(akis, kayit::ExtSst, dizin);
    }

private:
    QHash<QString, quint32> m_indeks;
    QList<QString> m_dizgiler;
    quint32 m_toplam = 0;
};

class XlsKitabi final {
public:
    explicit XlsKitabi(const AktarimTablosu& tablo) : m_tablo(tablo) {}

    QByteArray olustur() {
        m_kolonSayisi = std::min(int(m_tablo.kolonlar.size()), kXlsKolon);
        for (int k = 0; k < m_kolonSayisi; ++k) {
            const AktarimKolonu& kolon = m_tablo.kolonlar.at(k);
            m_kolonXf.append({xf(aktarim::hucreBicimi(kolon, aktarim::HucreTuru::Sayi)),
                              xf(aktarim::hucreBicimi(kolon, aktarim::HucreTuru::Tarih)),
                              xf(aktarim::hucreBicimi(kolon, aktarim::HucreTuru::TarihSaat))});
        }
        const QList<aktarim::Sayfa> sayfalar = aktarim::sayfalar(m_tablo, kXlsSayfaSatiri);
        QList<QByteArray> sayfaAkislari;
        for (const aktarim::Sayfa& s : sayfalar)
            sayfaAkislari.append(sayfaAkisi(s, sayfaAkislari.isEmpty()));

        QList<int> konumAlanlari;
        QByteArray akis = kitapAkisi(sayfalar, &konumAlanlari);
        // The sheet list names each sheet's stream offset, known only once the globals are done.
        quint32 konum = quint32(akis.size());
        for (int i = 0; i < sayfaAkislari.size(); ++i) {
            const quint32 le = qToLittleEndian(konum);
            std::memcpy(akis.data() + konumAlanlari.at(i), &le, sizeof le);
            konum += quint32(sayfaAkislari.at(i).size());
        }
        for (const QByteArray& s : sayfaAkislari)
            akis.append(s);
        if (akis.size() < kEnKisaAkis)
            akis.append(QByteArray(kEnKisaAkis - akis.size(), '\0'));
        return akis;
    }

private:
    quint16 xf(const QString& bicim) {
        if (bicim.isEmpty())
            return kVarsayilanXf;
        const qsizetype i = m_bicimler.indexOf(bicim);
        if (i >= 0)
            return quint16(kIlkBicimXf + i);
        m_bicimler.append(bicim);
        return quint16(kIlkBicimXf + m_bicimler.size() - 1);
    }

    static void bof(QByteArray& akis, quint16 tur) {
        QByteArray g;
        u16(g, 0x0600);  // BIFF8
        u16(g, tur);
        u16(g, 0x0DBB);  // build and year of the Excel 97 format
        u16(g, 0x07CC);
        u32(g, 0);
        u32(g, 0x06);
        kayitYaz(akis, kayit::Bof, g);
    }

    static void font(QByteArray& akis, bool kalin) {
        QByteArray g;
        u16(g, 200);                 // 10 pt in twentieths of a point
        u16(g, kalin ? 0x0001 : 0);  // the old bold bit, still read by some readers beside the weight
        u16(g, 0x7FFF);              // window text colour
        u16(g, kalin ? 700 : 400);
        u16(g, 0);
        u8(g, 0);
        u8(g, 0);
        u8(g, 0);
        u8(g, 0);
        const QString ad = QStringLiteral("Arial");
        u8(g, quint8(ad.size()));
        u8(g, 0x01);
        utf16(g, ad);
        kayitYaz(akis, kayit::Font, g);
    }

    static void xfKaydi(QByteArray& akis, quint16 fontNo, quint16 bicimNo, bool stil, quint8 kullanilan) {
        QByteArray g;
        u16(g, fontNo);
        u16(g, bicimNo);
        u16(g, stil ? 0xFFF5 : 0x0001);  // locked; style records have no parent (0xFFF)
        u8(g, 0x20);                     // general alignment, bottom
        u8(g, 0);
        u8(g, 0);
        u8(g, kullanilan);
        u32(g, 0);
        u32(g, 0);
        u16(g, 0x20C0);  // default pattern colours
        kayitYaz(akis, kayit::Xf, g);
    }

    QByteArray kitapAkisi(const QList<aktarim::Sayfa>& sayfalar, QList<int>* konumAlanlari) const {
        QByteArray akis;
        bof(akis, kBofKitap);
        QByteArray g;
        u16(g, kUtf16Kod);
        kayitYaz(akis, kayit::Codepage, g);

        g.clear();
        for (quint16 v : {0x01E0, 0x005A, 0x3FCF, 0x2A4E, 0x0038, 0, 0, 1, 0x0258})
            u16(g, v);
        kayitYaz(akis, kayit::Window1, g);

        g.clear();
        u16(g, 0);  // dates count from 1900
        kayitYaz(akis, kayit::DateMode, g);

        for (int i = 0; i < 4; ++i)
            font(akis, false);
        font(akis, true);

        for (int i = 0; i < m_bicimler.size(); ++i) {
            g.clear();
            u16(g, quint16(kIlkOzelBicim + i));
            u16(g, quint16(m_bicimler.at(i).size()));
            u8(g, 0x01);
            utf16(g, m_bicimler.at(i));
            kayitYaz(akis, kayit::Format, g);
        }

        for (int i = 0; i < 15; ++i)
            xfKaydi(akis, 0, 0, true, 0xF4);
        xfKaydi(akis, 0, 0, false, 0);
        xfKaydi(akis, kKalinFont, 0, false, 0x08);
        for (int i = 0; i < m_bicimler.size(); ++i)
            xfKaydi(akis, 0, quint16(kIlkOzelBicim + i), false, 0x04);

        g.clear();
        u16(g, 0x8000);  // built-in style "Normal" on XF 0
        u8(g, 0);
        u8(g, 0xFF);
        kayitYaz(akis, kayit::Style, g);

        for (const aktarim::Sayfa& s : sayfalar) {
            g.clear();
            u32(g, 0);  // offset, filled in later
            u8(g, 0);   // visible
            u8(g, 0);   // worksheet
            u8(g, quint8(s.ad.size()));
            u8(g, 0x01);
            utf16(g, s.ad);
            konumAlanlari->append(int(akis.size()) + 4);
            kayitYaz(akis, kayit::BoundSheet, g);
        }

        g.clear();
        u16(g, 90);  // Turkey, for the user interface and the system settings
        u16(g, 90);
        kayitYaz(akis, kayit::Country, g);

        m_dizgiler.yaz(akis);
        kayitYaz(akis, kayit::Eof, {});
        return akis;
    }

    QByteArray sayfaAkisi(const aktarim::Sayfa& sayfa, bool ilk) {
        QByteArray akis;
        akis.reserve(
            qsizetype(std::min<qint64>(qint64(m_kolonSayisi) * 16 * (sayfa.satirSayisi + 1), 64 << 20)));
        bof(akis, kBofSayfa);

        for (int k = 0; k < m_kolonSayisi; ++k) {
            QByteArray g;
            u16(g, quint16(k));
            u16(g, quint16(k));
            u16(g, quint16(aktarim::kolonGenisligi(m_tablo.kolonlar.at(k)) * 256));
            u16(g, kVarsayilanXf);
            u16(g, 0);
            u16(g, 0);
            kayitYaz(akis, kayit::ColInfo, g);
        }

        QByteArray g;
        u32(g, 0);
        u32(g, m_kolonSayisi > 0 ? quint32(sayfa.satirSayisi + 1) : 0);
        u16(g, 0);
        u16(g, quint16(m_kolonSayisi));
        u16(g, 0);
        kayitYaz(akis, kayit::Dimension, g);

        for (int k = 0; k < m_kolonSayisi; ++k) {
            const QString& baslik = m_tablo.kolonlar.at(k).baslik;
            if (!baslik.isEmpty())
                metinHucresi(akis, 0, k, kBaslikXf, baslik.left(aktarim::kEnUzunMetin));
        }
        for (int i = 0; i < sayfa.satirSayisi; ++i)
            for (int k = 0; k < m_kolonSayisi; ++k)
                hucreYaz(akis, quint16(i + 1), k, sayfa.ilkSatir + i);

        g.clear();
        u16(g, ilk ? 0x06B6 : 0x00B6);  // grid lines, headers, zeros; the first sheet selected
        u16(g, 0);
        u16(g, 0);
        u16(g, 0x40);
        u16(g, 0);
        u16(g, 0);
        u16(g, 0);
        u32(g, 0);
        kayitYaz(akis, kayit::Window2, g);
        kayitYaz(akis, kayit::Eof, {});
        return akis;
    }

    static void hucreBasi(QByteArray& akis, quint16 tur, quint16 uzunluk, quint16 satir, int kolon,
                          quint16 xf) {
        u16(akis, tur);
        u16(akis, uzunluk);
        u16(akis, satir);
        u16(akis, quint16(kolon));
        u16(akis, xf);
    }

    void metinHucresi(QByteArray& akis, quint16 satir, int kolon, quint16 xf, const QString& metin) {
        hucreBasi(akis, kayit::LabelSst, 10, satir, kolon, xf);
        u32(akis, m_dizgiler.ekle(metin));
    }

    void hucreYaz(QByteArray& akis, quint16 satir, int k, int veriSatiri) {
        const aktarim::Hucre h =
            aktarim::hucre(m_tablo.kolonlar.at(k), aktarim::deger(m_tablo, veriSatiri, k));
        const auto& xfler = m_kolonXf.at(k);
        switch (h.tur) {
            case aktarim::HucreTuru::Bos:
                return;
            case aktarim::HucreTuru::Sayi:
            case aktarim::HucreTuru::Tarih:
            case aktarim::HucreTuru::TarihSaat: {
                const int i = h.tur == aktarim::HucreTuru::Sayi    ? 0
                              : h.tur == aktarim::HucreTuru::Tarih ? 1
                                                                   : 2;
                hucreBasi(akis, kayit::Number, 14, satir, k, xfler[i]);
                f64(akis, h.sayi);
                return;
            }
            case aktarim::HucreTuru::Mantiksal:
                hucreBasi(akis, kayit::BoolErr, 8, satir, k, kVarsayilanXf);
                u8(akis, h.sayi != 0 ? 1 : 0);
                u8(akis, 0);  // a boolean, not an error code
                return;
            case aktarim::HucreTuru::Metin:
                metinHucresi(akis, satir, k, kVarsayilanXf, h.metin);
                return;
        }
    }

    const AktarimTablosu& m_tablo;
    int m_kolonSayisi = 0;
    QList<QString> m_bicimler;                // custom number formats, in FORMAT order
    QList<std::array<quint16, 3>> m_kolonXf;  // number, date, date-time XF of each column
    DizgiTablosu m_dizgiler;
};

struct GNesneSilici {
    void operator()(gpointer nesne) const {
        if (nesne)
            g_object_unref(nesne);
    }
};
template <typename T>
using GNesnesi = std::unique_ptr<T, GNesneSilici>;

// Wraps the record stream in an OLE2 compound file, in memory.
QByteArray bilesikDosya(const QByteArray& akis, const QString& dosya) {
    static const bool hazir = [] {
        gsf_init();
        return true;
    }();
    Q_UNUSED(hazir);

    GNesnesi<GsfOutput> bellek(gsf_output_memory_new());
    GNesnesi<GsfOutfile> ole(gsf_outfile_msole_new(bellek.get()));
    if (!ole)
        aktarim::yazilamadi(dosya, QStringLiteral("bileşik dosya oluşturulamadı"));
    {
        GNesnesi<GsfOutput> kitap(gsf_outfile_new_child(ole.get(), "Workbook", FALSE));
        if (!kitap ||
            !gsf_output_write(kitap.get(), gsize(akis.size()),
                              reinterpret_cast<const guint8*>(akis.constData())) ||
            !gsf_output_close(kitap.get()))
            aktarim::yazilamadi(dosya, QStringLiteral("çalışma kitabı akışı yazılamadı"));
    }
    if (!gsf_output_close(GSF_OUTPUT(ole.get())))
        aktarim::yazilamadi(dosya, QStringLiteral("bileşik dosya kapatılamadı"));
    const guint8* bayt = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(bellek.get()));
    const auto boyut = qsizetype(gsf_output_size(bellek.get()));
    return QByteArray(reinterpret_cast<const char*>(bayt), boyut);
}

}  // namespace

void XlsYaz(const AktarimTablosu& tablo, const QString& dosya) {
    aktarim::HedefDosya hedef(dosya);
    const QByteArray akis = XlsKitabi(tablo).olustur();
    hedef.yaz(bilesikDosya(akis, dosya));
    hedef.tamamla();
}

}  // namespace ui
