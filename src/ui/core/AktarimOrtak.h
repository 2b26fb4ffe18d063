#pragma once

// What the XLSX and XLS writers share: how a raw grid value becomes a spreadsheet cell, the
// number format of a column, how rows are spread over sheets, and the all-or-nothing file write.
// Private to the writers.

#include "ui/core/AktarimTablosu.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class QSaveFile;

namespace ui::aktarim {

enum class HucreTuru { Bos, Sayi, Tarih, TarihSaat, Mantiksal, Metin };

struct Hucre {
    HucreTuru tur = HucreTuru::Bos;
    double sayi = 0;  // numbers, dates as spreadsheet serial numbers, booleans as 0/1
    QString metin;
};

// Longest text a spreadsheet cell holds; longer texts are cut.
inline constexpr int kEnUzunMetin = 32767;

// The cell a raw value of a column becomes. Number columns write numbers, date columns dates,
// check boxes booleans, code columns their code as text, pictures nothing. Text columns keep text
// as text (a product code "0012" must not turn into 12) but write values that arrive as numbers,
// dates or booleans in their own type.
Hucre hucre(const AktarimKolonu& kolon, const QVariant& deger);

// The spreadsheet number format of a cell of a column: the column's display format turned into
// the spreadsheet's notation for numbers of number columns, the date formats for dates, ""
// (General) for everything else.
QString hucreBicimi(const AktarimKolonu& kolon, HucreTuru tur);
// A program display format in the spreadsheet's notation (",0.00;-,0.00" -> "#,##0.00;-#,##0.00",
// "%g" -> "").
QString excelBicimi(const QString& bicim);
inline const QString kTarihBicimi = QStringLiteral("dd.mm.yyyy");
inline const QString kTarihSaatBicimi = QStringLiteral("dd.mm.yyyy hh:mm:ss");

// Days since 1899-12-30 with the time as the fraction, the serial number both formats store.
double tarihSeriNo(const QDateTime& zaman);

// Column width in characters, from the caption and what the column's kind usually holds.
int kolonGenisligi(const AktarimKolonu& kolon);

// One sheet's share of the rows. Every sheet starts with the caption row.
struct Sayfa {
    QString ad;
    int ilkSatir = 0;
    int satirSayisi = 0;
};
// Rows beyond what one sheet holds continue on "Sayfa2", "Sayfa3" ...; an empty table still gets
// one sheet with its captions.
QList<Sayfa> sayfalar(const AktarimTablosu& tablo, int sayfaBasinaSatir);

// The raw value of a cell; a table without a value source reads as NULLs.
inline QVariant deger(const AktarimTablosu& tablo, int satir, int kolon) {
    return tablo.deger ? tablo.deger(satir, kolon) : QVariant();
}

[[noreturn]] void yazilamadi(const QString& dosya, const QString& neden);

// The file being written: opened (in a temporary name beside it) before any work so that a bad
// path fails at once, and put in place only by tamamla(). Dropped without tamamla() it leaves
// nothing behind. Every failure raises through yazilamadi.
class HedefDosya final {
public:
    explicit HedefDosya(const QString& dosya);
    ~HedefDosya();
    HedefDosya(const HedefDosya&) = delete;
    HedefDosya& operator=(const HedefDosya&) = delete;

    void yaz(const QByteArray& veri);
    void dosyadanYaz(const QString& kaynak);  // the whole content of another file
    void tamamla();

private:
    QString m_ad;
    std::unique_ptr<QSaveFile> m_dosya;
};

}  // namespace ui::aktarim
