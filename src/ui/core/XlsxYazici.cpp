/*
 * Writes an export table to an XLSX workbook through libxlsxwriter. XlsxYaz makes a scratch
 * folder, XlsxYazici::yaz builds the workbook in it, and the finished file is then handed to the
 * target file. yaz creates the cell formats once per distinct format text and splits the rows into
 * sheets. For each sheet it writes a bold caption row, then the cells row by row and column by
 * column, the order the library's constant-memory mode needs. uzantiDegistir swaps the extension
 * of a file name.
 */
#include "AktarimOrtak.h"
#include "ui/core/AktarimTablosu.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <vector>

#include <xlsxwriter.h>

namespace ui {

namespace {

// The caption row takes one of the sheet's rows.
constexpr int kXlsxSayfaSatiri = LXW_ROW_MAX - 1;

// Lets the unique_ptr below free a workbook with the library's own function whenever it still owns
// one.
struct KitapSilici {
    void operator()(lxw_workbook* kitap) const { lxw_workbook_free(kitap); }
};

// Holds the state of one export: the workbook, the shared caption format and each column's
// formats. It is meant for a single call to yaz.
class XlsxYazici final {
public:
    XlsxYazici(const AktarimTablosu& tablo, const QString& dosya, const QString& geciciKlasor)
        : m_tablo(tablo), m_dosya(dosya), m_klasor(QFile::encodeName(geciciKlasor)) {}

    void yaz(const QString& geciciDosya) {
        const QByteArray ad = QFile::encodeName(geciciDosya);
        lxw_workbook_options secenek{};
        // Rows go out one after another, so the library keeps only one row in memory: a sheet of a
        // million rows does not grow the program.
        secenek.constant_memory = LXW_TRUE;
        // The pointer goes into m_klasor's bytes, which live as long as this object and so outlast
        // the workbook.
        secenek.tmpdir = m_klasor.data();
        // From here on the unique_ptr owns the workbook, so an exception that leaves yaz before
        // the close still frees it.
        m_kitap.reset(workbook_new_opt(ad.constData(), &secenek));
        if (!m_kitap)
            aktarim::yazilamadi(m_dosya, QStringLiteral("çalışma kitabı açılamadı"));

        m_baslik = workbook_add_format(m_kitap.get());
        format_set_bold(m_baslik);
        // Columns past the library's limit are not exported, and every later loop stops at this
        // count.
        m_kolonSayisi = std::min(int(m_tablo.kolonlar.size()), LXW_COL_MAX);
        for (int k = 0; k < m_kolonSayisi; ++k) {
            const AktarimKolonu& kolon = m_tablo.kolonlar.at(k);
            // The order is number, date, date-time, which is the order hucreYaz reads them back in
            // as bicimler[0], [1] and [2].
            m_kolonBicimleri.push_back({bicim(aktarim::hucreBicimi(kolon, aktarim::HucreTuru::Sayi)),
                                        bicim(aktarim::hucreBicimi(kolon, aktarim::HucreTuru::Tarih)),
                                        bicim(aktarim::hucreBicimi(kolon, aktarim::HucreTuru::TarihSaat))});
        }

        for (const aktarim::Sayfa& sayfa : aktarim::sayfalar(m_tablo, kXlsxSayfaSatiri))
            sayfaYaz(sayfa);

        // workbook_close frees the workbook whatever it answers.
        const lxw_error sonuc = workbook_close(m_kitap.release());
        // This runs after release, so a failing close is reported without a second free.
        kontrol(sonuc);
    }

private:
    // An empty format text gives nullptr, the library's default format. Equal texts share one
    // format, so ten columns with the same number format add only one format to the workbook.
    lxw_format* bicim(const QString& metin) {
        if (metin.isEmpty())
            return nullptr;
        auto it = m_bicimler.constFind(metin);
        if (it != m_bicimler.constEnd())
            return *it;
        lxw_format* f = workbook_add_format(m_kitap.get());
        format_set_num_format(f, metin.toUtf8().constData());
        m_bicimler.insert(metin, f);
        return f;
    }

    void kontrol(lxw_error hata) const {
        if (hata != LXW_NO_ERROR)
            aktarim::yazilamadi(m_dosya, QString::fromUtf8(lxw_strerror(hata)));
    }

    // Row 0 holds the captions. Sheet row i+1 holds table row ilkSatir+i, so with ilkSatir 100 the
    // sheet's first data row reads table row 100. The rows go out in rising order, as
    // constant-memory mode needs.
    void sayfaYaz(const aktarim::Sayfa& sayfa) {
        lxw_worksheet* ws = workbook_add_worksheet(m_kitap.get(), sayfa.ad.toUtf8().constData());
        if (!ws)
            aktarim::yazilamadi(m_dosya, QStringLiteral("%1 sayfası eklenemedi").arg(sayfa.ad));
        for (int k = 0; k < m_kolonSayisi; ++k) {
            const AktarimKolonu& kolon = m_tablo.kolonlar.at(k);
            kontrol(worksheet_set_column(ws, lxw_col_t(k), lxw_col_t(k), aktarim::kolonGenisligi(kolon),
                                         nullptr));
            kontrol(worksheet_write_string(ws, 0, lxw_col_t(k), kolon.baslik.toUtf8().constData(), m_baslik));
        }
        for (int i = 0; i < sayfa.satirSayisi; ++i) {
            const auto satir = lxw_row_t(i + 1);
            for (int k = 0; k < m_kolonSayisi; ++k)
                hucreYaz(ws, satir, k, sayfa.ilkSatir + i);
        }
    }

    void hucreYaz(lxw_worksheet* ws, lxw_row_t satir, int k, int veriSatiri) {
        const aktarim::Hucre h =
            aktarim::hucre(m_tablo.kolonlar.at(k), aktarim::deger(m_tablo, veriSatiri, k));
        const auto kolon = lxw_col_t(k);
        const auto& bicimler = m_kolonBicimleri[size_t(k)];
        // An empty cell writes nothing and leaves the sheet cell blank.
        switch (h.tur) {
            case aktarim::HucreTuru::Bos:
                return;
            case aktarim::HucreTuru::Sayi:
                kontrol(worksheet_write_number(ws, satir, kolon, h.sayi, bicimler[0]));
                return;
            case aktarim::HucreTuru::Tarih:
                kontrol(worksheet_write_number(ws, satir, kolon, h.sayi, bicimler[1]));
                return;
            case aktarim::HucreTuru::TarihSaat:
                kontrol(worksheet_write_number(ws, satir, kolon, h.sayi, bicimler[2]));
                return;
            case aktarim::HucreTuru::Mantiksal:
                // Any nonzero value is written as true.
                kontrol(worksheet_write_boolean(ws, satir, kolon, h.sayi != 0 ? 1 : 0, nullptr));
                return;
            case aktarim::HucreTuru::Metin:
                kontrol(worksheet_write_string(ws, satir, kolon, h.metin.toUtf8().constData(), nullptr));
                return;
        }
    }

    const AktarimTablosu& m_tablo;
    const QString m_dosya;
    QByteArray m_klasor;
    std::unique_ptr<lxw_workbook, KitapSilici> m_kitap;
    lxw_format* m_baslik = nullptr;
    QHash<QString, lxw_format*> m_bicimler;
    int m_kolonSayisi = 0;
    std::vector<std::array<lxw_format*, 3>> m_kolonBicimleri;  // number, date, date-time
};

}  // namespace

void XlsxYaz(const AktarimTablosu& tablo, const QString& dosya) {
    aktarim::HedefDosya hedef(dosya);
    // The library writes by file name only; it writes beside its own scratch files and the result
    // is copied in place, so a failure never leaves a partial file under the user's name.
    QTemporaryDir gecici;
    if (!gecici.isValid())
        aktarim::yazilamadi(dosya, gecici.errorString());
    // The fixed name cannot clash with another export, because each QTemporaryDir is a new folder.
    // The folder and the file are removed when gecici goes out of scope, after the copy.
    const QString geciciDosya = gecici.filePath(QStringLiteral("aktarim.xlsx"));
    XlsxYazici(tablo, dosya, gecici.path()).yaz(geciciDosya);
    hedef.dosyadanYaz(geciciDosya);
    hedef.tamamla();
}

QString uzantiDegistir(const QString& dosya, const QString& uzanti) {
    // Examples: "rapor.xls" with "xlsx" gives "rapor.xlsx", ".profil" gives ".profil.xlsx", and
    // "a.b/c" gives "a.b/c.xlsx". A leading dot on the new extension is dropped, so ".xlsx" and
    // "xlsx" act the same.
    const QString yeni = uzanti.startsWith(QLatin1Char('.')) ? uzanti.mid(1) : uzanti;
    const qsizetype ayirici =
        std::max(dosya.lastIndexOf(QLatin1Char('/')), dosya.lastIndexOf(QLatin1Char('\\')));
    const qsizetype nokta = dosya.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name or at the start of the name ("a.b/c", ".profil") is no extension.
    const QString kok = nokta > ayirici + 1 ? dosya.left(nokta) : dosya;
    return kok + QLatin1Char('.') + yeni;
}

}  // namespace ui
