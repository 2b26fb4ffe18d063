/*
 * Tests spreadsheet export: the number-format and file-name helpers, then the XLSX and XLS writers
 * through one parameterised suite, and finally the grid's export entry points. Each writer gets an
 * in-memory table made of a column list plus a value callback. The written file is read back by an
 * embedded Python script, and its JSON output is compared with the expected sheets. The grid tests
 * swap in a save-file chooser and answer any message box with a zero-delay timer, then check which
 * files are left in a temporary folder. Tests that need the reader are skipped when python3 or its
 * module is missing.
 */
#include "support/TempDir.h"
#include "ui/core/AktarimOrtak.h"
#include "ui/core/AktarimTablosu.h"
#include "ui/grid/TGrid.h"

#include "app/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace ui;

namespace {

// Reads a written workbook back with the readers people open these files with: openpyxl for
// XLSX, xlrd for XLS. Prints the sheets as JSON: name, row count, whether the captions are bold,
// and the rows with typed cells (["s", text], ["n", number, format], ["d", date, format],
// ["b", bool], null). In summary mode only the first two and the last row are printed.
const char* const kOkuyucu = R"PY(
import sys, json, datetime
path, summary = sys.argv[1], sys.argv[2] == "1"

def date_text(v):
    v = (v + datetime.timedelta(microseconds=500000)).replace(microsecond=0)
    return v.isoformat(sep=" ")

def trim(row):
    while row and row[-1] is None:
        row.pop()
    return row

# Summary mode converts only the first two rows and the last one: converting is most of the time.
def rows_of(raw, convert):
    rows, last, count = [], None, 0
    for r in raw:
        if not summary or count < 2:
            rows.append(trim(convert(r)))
        else:
            last = r
        count += 1
    if last is not None:
        rows.append(trim(convert(last)))
    return rows, count

out = []
try:
    if path.endswith(".xlsx"):
        import openpyxl
    else:
        import xlrd
except ImportError:
    sys.exit(77)

if path.endswith(".xlsx"):
    def convert(r):
        row = []
        for c in r:
            v = c.value
            if v is None: row.append(None)
            elif isinstance(v, bool): row.append(["b", v])
            elif isinstance(v, (int, float)): row.append(["n", float(v), c.number_format])
            elif isinstance(v, datetime.datetime): row.append(["d", date_text(v), c.number_format])
            else: row.append(["s", v])
        return row
    wb = openpyxl.load_workbook(path, read_only=True)
    for ws in wb.worksheets:
        header = next(ws.iter_rows(max_row=1), [])
        bold = all(c.font.b for c in header if c.value is not None)
        rows, count = rows_of(ws.iter_rows(), convert)
        out.append({"ad": ws.title, "satirSayisi": count, "kalin": bold, "satirlar": rows})
else:
    wb = xlrd.open_workbook(path, formatting_info=True)
    def convert(r):
        row = []
        for c in r:
            fmt = wb.format_map[wb.xf_list[c.xf_index].format_key].format_str
            if c.ctype == xlrd.XL_CELL_TEXT: row.append(["s", c.value])
            elif c.ctype == xlrd.XL_CELL_NUMBER: row.append(["n", c.value, fmt])
            elif c.ctype == xlrd.XL_CELL_DATE:
                row.append(["d", date_text(xlrd.xldate.xldate_as_datetime(c.value, wb.datemode)), fmt])
            elif c.ctype == xlrd.XL_CELL_BOOLEAN: row.append(["b", bool(c.value)])
            else: row.append(None)
        return row
    for ws in wb.sheets():
        header = ws.row(0) if ws.nrows else []
        bold = all(wb.font_list[wb.xf_list[c.xf_index].font_index].bold
                   for c in header if c.ctype == xlrd.XL_CELL_TEXT)
        rows, count = rows_of((ws.row(i) for i in range(ws.nrows)), convert)
        out.append({"ad": ws.name, "satirSayisi": count, "kalin": bool(bold), "satirlar": rows})
print(json.dumps(out, ensure_ascii=False))
)PY";

// The exit code the reader script uses when its module cannot be imported; oku turns it into
// false, which callers turn into a skip.
constexpr int kOkuyucuYok = 77;

// The Debian interpreter first: the reader modules are its packages.
QString python() {
    // /usr/bin is searched alone first; failing that, the first python3 on PATH is used, and an
    // empty result means none exists.
    QString yol = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return yol.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : yol;
}

// False when no interpreter with the reader is there; failures of the reader itself fail the test.
bool oku(const QString& dosya, QJsonArray* sayfalar, bool ozet = false) {
    const QString yorumlayici = python();
    if (yorumlayici.isEmpty())
        return false;
    QProcess p;
    // With -c the script sees the file as argv[1] and the summary flag "1" or "0" as argv[2].
    p.start(yorumlayici, {QStringLiteral("-c"), QString::fromUtf8(kOkuyucu), dosya,
                          ozet ? QStringLiteral("1") : QStringLiteral("0")});
    // Two minutes leaves room for the 100,000-row workbook. A timeout still returns true, so the
    // test fails instead of being skipped.
    if (!p.waitForFinished(120000)) {
        ADD_FAILURE() << "reader did not finish";
        return true;
    }
    if (p.exitCode() == kOkuyucuYok)
        return false;
    // Any other non-zero exit, such as a file the reader cannot parse, fails the test and shows
    // the reader's stderr.
    if (p.exitCode() != 0) {
        ADD_FAILURE() << "reader failed: " << p.readAllStandardError().toStdString();
        return true;
    }
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(p.readAllStandardOutput(), &hata);
    // After a parse error the array is empty, so the caller's comparison fails too.
    EXPECT_EQ(hata.error, QJsonParseError::NoError) << hata.errorString().toStdString();
    *sayfalar = belge.array();
    return true;
}

// Parses an expected-result literal; a malformed literal is reported here with its parse error.
QJsonArray json(const char* metin) {
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(QByteArray(metin), &hata);
    EXPECT_EQ(hata.error, QJsonParseError::NoError) << hata.errorString().toStdString();
    return belge.array();
}

// Compact JSON of what was read, printed with a failed comparison so the whole difference shows.
std::string yazi(const QJsonArray& a) {
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

AktarimTablosu tablo(QList<AktarimKolonu> kolonlar, QList<QVariantList> satirlar) {
    AktarimTablosu t;
    t.kolonlar = std::move(kolonlar);
    t.satirSayisi = int(satirlar.size());
    // The rows are captured by value, so the table outlives the arguments; value(k) gives an
    // invalid QVariant for a cell past a short row's end.
    t.deger = [satirlar](int s, int k) { return satirlar.at(s).value(k); };
    return t;
}

// A two-column table of any length that stores no rows. Row s gives No = s+1 and Kod = "K"
// followed by s+1, so row 0 reads 1, "K1" and row 69,999 reads 70000, "K70000".
AktarimTablosu numaraliSatirlar(int adet) {
    AktarimTablosu t;
    t.kolonlar = {{QStringLiteral("No"), Gosterim::Tamsayi, {}},
                  {QStringLiteral("Kod"), Gosterim::Metin, {}}};
    t.satirSayisi = adet;
    t.deger = [](int s, int k) -> QVariant {
        return k == 0 ? QVariant(s + 1) : QVariant(QStringLiteral("K%1").arg(s + 1));
    };
    return t;
}

using Yazici = void (*)(const AktarimTablosu&, const QString&);

// One writer under test: uzanti names the files, and yaz writes a table to a path.
struct DosyaTuru {
    const char* uzanti;
    Yazici yaz;
};

// Lets gtest print a parameter by its extension instead of its raw bytes.
void PrintTo(const DosyaTuru& t, std::ostream* os) {
    *os << t.uzanti;
}

class AktarimBicimi : public ::testing::TestWithParam<DosyaTuru> {
protected:
    // With the xls writer, dosya("liste") gives liste.xls inside this test's own temporary folder.
    QString dosya(const char* ad) const {
        return klasor.file(QString::fromLatin1(ad) + QLatin1Char('.') + QLatin1String(GetParam().uzanti));
    }
    TempFolder klasor;
};

// Names each instantiated test by extension, for example .../xls.
std::string bicimAdi(const ::testing::TestParamInfo<DosyaTuru>& p) {
    return p.param.uzanti;
}

}  // namespace

// In display formats a leading comma asks for grouping, so ",0.00" becomes "#,##0.00", and a
// literal suffix such as " TL" is quoted. Patterns already in spreadsheet notation pass unchanged.
// A printf-style pattern and an empty one both give an empty result.
TEST(ExcelNumberFormat, DisplayFormatsBecomeTheSpreadsheetsNotation) {
    const struct {
        const char* bicim;
        const char* excel;
    } cases[] = {
        {",0.00;-,0.00", "#,##0.00;-#,##0.00"},
        {",0.;-,0.", "#,##0;-#,##0"},
        {",0.000;-,0.000", "#,##0.000;-#,##0.000"},
        {"###,##0.00", "###,##0.00"},
        {"#,###.##", "#,###.##"},
        {"##.0000", "##.0000"},
        {"0.00", "0.00"},
        {",0.00 TL;-,0.00 TL", "#,##0.00\" TL\";-#,##0.00\" TL\""},
        {",0. ;-,0. ", "#,##0 ;-#,##0 "},
        {"%g", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(aktarim::excelBicimi(QString::fromUtf8(c.bicim)).toStdString(), c.excel) << c.bicim;
}

// Only the last extension is replaced, and "XLS" counts as one too. A dot in a folder name is not
// an extension, whether "/" or "\\" separates it, and a trailing dot is dropped before the new
// extension is added.
TEST(ExcelFileName, ExtensionIsReplacedOrAdded) {
    const struct {
        const char* dosya;
        const char* uzanti;
        const char* sonuc;
    } cases[] = {
        {"a/b.xls", "xlsx", "a/b.xlsx"},      {"a/b", "xlsx", "a/b.xlsx"},
        {"a.b/c", "xlsx", "a.b/c.xlsx"},      {"a/b.XLS", "xlsx", "a/b.xlsx"},
        {"a/b.tar.gz", "xls", "a/b.tar.xls"}, {"a/b.xlsx", "xls", "a/b.xls"},
        {"a/b.", "xlsx", "a/b.xlsx"},         {"a\\b.c\\d", "xls", "a\\b.c\\d.xls"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uzantiDegistir(QString::fromUtf8(c.dosya), QString::fromUtf8(c.uzanti)).toStdString(),
                  c.sonuc)
            << c.dosya;
}

// Every column kind is checked by its read-back type. Text "0012" keeps its zeros. Onay turns "E"
// and true into true, and 0 or "H" into false. A KodIkonu value is written as text, 2.0 as "2".
// Resim bytes and an empty memo leave the cell empty. A number in a Metin column stays a number in
// General format.
TEST_P(AktarimBicimi, ValuesAreReadBackInTheirOwnTypes) {
    const AktarimTablosu t = tablo(
        {
            {QStringLiteral("Stok Kodu"), Gosterim::Metin, {}},
            {QStringLiteral("Miktar"), Gosterim::Tamsayi, {}},
            {QStringLiteral("Tutar"), Gosterim::Tutar, {}},
            {QStringLiteral("Fiyat"), Gosterim::Tutar, QStringLiteral(",0.00 TL;-,0.00 TL")},
            {QStringLiteral("Tarih"), Gosterim::Tarih, {}},
            {QStringLiteral("Kayıt Zamanı"), Gosterim::TarihSaat, {}},
            {QStringLiteral("Onay"), Gosterim::OnayKutusu, {}},
            {QStringLiteral("Durum"), Gosterim::KodIkonu, {}},
            {QStringLiteral("Resim"), Gosterim::Resim, {}},
            {QStringLiteral("Açıklama"), Gosterim::Memo, {}},
            {QStringLiteral("Adet"), Gosterim::Metin, {}},
        },
        {
            {QStringLiteral("0012"), 5, 1234.5, 99.9, QDate(2024, 2, 29),
             QStringLiteral("2024-03-01 13:45:30"), QStringLiteral("E"), QStringLiteral("1VAR"),
             QByteArray("\x89PNG", 4), QStringLiteral("satır 1\nsatır 2"), 42},
            {QStringLiteral("ŞĞÜİÖÇ ığüşöç"), -3, -0.75, -5, QStringLiteral("2025-01-15 00:00:00"),
             QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)), 0, 2.0, QVariant(), QString(), true},
            {QVariant(), QVariant(), QString(), QVariant(), QVariant(), QVariant(), QStringLiteral("H"),
             QVariant(), QVariant(), QVariant(), QVariant()},
        });
    const QString ad = dosya("liste");
    GetParam().yaz(t, ad);

    QJsonArray okunan;
    // The file is written before this check, so a write error fails the test even where no reader
    // exists.
    if (!oku(ad, &okunan))
        GTEST_SKIP() << "no spreadsheet reader for python3";
    // satirSayisi counts the caption row: three data rows give 4. The text "2025-01-15 00:00:00"
    // in a Tarih column comes back as a real date. The last row ends after Onay because the reader
    // trims trailing empty cells.
    const QJsonArray beklenen = json(R"([{"ad": "Sayfa1", "satirSayisi": 4, "kalin": true, "satirlar": [
        [["s","Stok Kodu"],["s","Miktar"],["s","Tutar"],["s","Fiyat"],["s","Tarih"],["s","Kayıt Zamanı"],
         ["s","Onay"],["s","Durum"],["s","Resim"],["s","Açıklama"],["s","Adet"]],
        [["s","0012"],["n",5,"#,##0;-#,##0"],["n",1234.5,"#,##0.00;-#,##0.00"],
         ["n",99.9,"#,##0.00\" TL\";-#,##0.00\" TL\""],["d","2024-02-29 00:00:00","dd.mm.yyyy"],
         ["d","2024-03-01 13:45:30","dd.mm.yyyy hh:mm:ss"],["b",true],["s","1VAR"],null,
         ["s","satır 1\nsatır 2"],["n",42,"General"]],
        [["s","ŞĞÜİÖÇ ığüşöç"],["n",-3,"#,##0;-#,##0"],["n",-0.75,"#,##0.00;-#,##0.00"],
         ["n",-5,"#,##0.00\" TL\";-#,##0.00\" TL\""],["d","2025-01-15 00:00:00","dd.mm.yyyy"],
         ["d","2025-12-31 23:59:59","dd.mm.yyyy hh:mm:ss"],["b",false],["s","2"],null,null,["b",true]],
        [null,null,null,null,null,null,["b",false]]
    ]}])");
    EXPECT_EQ(okunan, beklenen) << yazi(okunan);
}

// Past one sheet's rows the rest goes on "Sayfa2": nothing is dropped. 70,000 rows of distinct
// texts also carry the shared-string table of the XLS file over many continuation records.
TEST_P(AktarimBicimi, ManyRowsAreAllWritten) {
    const bool xls = QLatin1String(GetParam().uzanti) == QLatin1String("xls");
    // 70,000 rows overflow the first XLS sheet; XLSX gets 100,000, which still fit on one sheet.
    const int adet = xls ? 70000 : 100000;
    const QString ad = dosya("cok");
    GetParam().yaz(numaraliSatirlar(adet), ad);

    QJsonArray okunan;
    if (!oku(ad, &okunan, true))
        GTEST_SKIP() << "no spreadsheet reader for python3";
    // For XLS, Sayfa1 holds the caption plus rows 1 to 65535, which is 65,536 rows. Sayfa2 repeats
    // the caption and takes rows 65536 to 70000, so 4,465 + 1 = 4,466. In summary mode each sheet
    // shows only its first two rows and its last one.
    const char* const beklenen = xls ? R"([
        {"ad": "Sayfa1", "satirSayisi": 65536, "kalin": true, "satirlar": [
            [["s","No"],["s","Kod"]], [["n",1,"#,##0;-#,##0"],["s","K1"]],
            [["n",65535,"#,##0;-#,##0"],["s","K65535"]]]},
        {"ad": "Sayfa2", "satirSayisi": 4466, "kalin": true, "satirlar": [
            [["s","No"],["s","Kod"]], [["n",65536,"#,##0;-#,##0"],["s","K65536"]],
            [["n",70000,"#,##0;-#,##0"],["s","K70000"]]]}])"
                                     : R"([
        {"ad": "Sayfa1", "satirSayisi": 100001, "kalin": true, "satirlar": [
            [["s","No"],["s","Kod"]], [["n",1,"#,##0;-#,##0"],["s","K1"]],
            [["n",100000,"#,##0;-#,##0"],["s","K100000"]]]}])";
    EXPECT_EQ(okunan, json(beklenen)) << yazi(okunan);
}

// A text longer than one XLS record continues in the next; a cell holds at most 32,767 characters.
TEST_P(AktarimBicimi, LongTextsAreKeptUpToTheCellLimit) {
    // 9,000 characters of ş are more than one XLS record holds; 40,000 characters are more than a
    // cell holds.
    const QString uzun(9000, QChar(u'ş'));
    const QString cokUzun(40000, QLatin1Char('a'));
    const QString ad = dosya("uzun");
    GetParam().yaz(tablo({{QStringLiteral("Açıklama"), Gosterim::Memo, {}}},
                         {{uzun}, {cokUzun}, {QStringLiteral("son")}}),
                   ad);
    QJsonArray okunan;
    if (!oku(ad, &okunan))
        GTEST_SKIP() << "no spreadsheet reader for python3";
    ASSERT_EQ(okunan.size(), 1);
    const QJsonArray satirlar = okunan.at(0).toObject().value(QStringLiteral("satirlar")).toArray();
    ASSERT_EQ(satirlar.size(), 4);
    // The text of the only cell in row i; row 0 is the caption.
    auto metin = [&](int i) { return satirlar.at(i).toArray().at(0).toArray().at(1).toString(); };
    EXPECT_EQ(metin(1), uzun);
    // The overlong text is expected cut to its first 32,767 characters, not dropped.
    EXPECT_EQ(metin(2), cokUzun.left(32767));
    EXPECT_EQ(metin(3), QStringLiteral("son"));
}

// With no rows, one sheet holding only the bold caption row is still expected.
TEST_P(AktarimBicimi, AnEmptyTableKeepsItsCaptions) {
    const QString ad = dosya("bos");
    GetParam().yaz(tablo({{QStringLiteral("Müşteri"), Gosterim::Metin, {}}}, {}), ad);
    QJsonArray okunan;
    if (!oku(ad, &okunan))
        GTEST_SKIP() << "no spreadsheet reader for python3";
    EXPECT_EQ(okunan,
              json(R"([{"ad": "Sayfa1", "satirSayisi": 1, "kalin": true, "satirlar": [[["s","Müşteri"]]]}])"))
        << yazi(okunan);
}

// Three targets that cannot be created. Each must throw std::runtime_error whose message contains
// "dosyası yazılamadı" and the path in native separators.
TEST_P(AktarimBicimi, AFileThatCannotBeWrittenRaisesAndLeavesNothing) {
    QFile engel(klasor.file(QStringLiteral("dosya")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    ASSERT_TRUE(QDir(klasor.path()).mkdir(QStringLiteral("klasor")));
    const QString uzanti = QLatin1Char('.') + QLatin1String(GetParam().uzanti);
    const QString yollar[] = {
        klasor.file(QStringLiteral("dosya/liste")) + uzanti,  // a folder that is a regular file
        klasor.file(QStringLiteral("yok/liste")) + uzanti,    // a missing folder
        klasor.file(QStringLiteral("klasor")),                // the name of a folder
    };
    const AktarimTablosu t = numaraliSatirlar(3);
    for (const QString& yol : yollar) {
        try {
            GetParam().yaz(t, yol);
            ADD_FAILURE() << "no error for " << yol.toStdString();
        } catch (const std::runtime_error& e) {
            const QString mesaj = QString::fromUtf8(e.what());
            EXPECT_TRUE(mesaj.contains(QStringLiteral("dosyası yazılamadı")) &&
                        mesaj.contains(QDir::toNativeSeparators(yol)))
                << e.what();
        }
    }
    // Only the blocking file and the folder made above may remain, hidden entries included, so no
    // temporary output is left behind.
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("dosya"), QStringLiteral("klasor")}));
    // A path naming an existing folder must not create anything inside that folder.
    EXPECT_TRUE(QDir(klasor.file(QStringLiteral("klasor"))).isEmpty());
}

// A failure half way (the data source raising) keeps the file that was there before.
TEST_P(AktarimBicimi, AFailureWhileWritingKeepsTheOldFile) {
    const QString ad = dosya("liste");
    QFile eski(ad);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();

    AktarimTablosu t = numaraliSatirlar(10);
    // Rows 0 to 4 return their index and row 5 throws; the writer must pass the exception on.
    t.deger = [](int s, int) -> QVariant {
        if (s == 5)
            throw std::runtime_error("okuma hatası");
        return s;
    };
    EXPECT_THROW(GetParam().yaz(t, ad), std::runtime_error);
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
    // A single file remains, the old one, so the failed run leaves no partial or temporary file.
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Each TEST_P runs once with the XLSX writer and once with the XLS writer.
INSTANTIATE_TEST_SUITE_P(Writers, AktarimBicimi,
                         ::testing::Values(DosyaTuru{"xlsx", &XlsxYaz}, DosyaTuru{"xls", &XlsYaz}), bicimAdi);

// ---- The grid's export entry points

namespace {

// Three columns over one row: STOK_KODU "0012", FIYAT 12.5, and MALIYET 8.25 in a column with
// gorunur false.
struct GridAktarimi : ::testing::Test {
    GridAktarimi() {
        grid.setKolonlar({
            {.ad = QStringLiteral("kod"),
             .alan = QStringLiteral("STOK_KODU"),
             .baslik = QStringLiteral("Stok Kodu")},
            {.ad = QStringLiteral("fiyat"),
             .alan = QStringLiteral("FIYAT"),
             .baslik = QStringLiteral("Fiyat"),
             .gosterim = Gosterim::Tutar},
            {.ad = QStringLiteral("gizli"),
             .alan = QStringLiteral("MALIYET"),
             .baslik = QStringLiteral("Maliyet"),
             .gorunur = false,
             .gosterim = Gosterim::Tutar},
        });
        db::ResultSet rs(QStringLiteral("test"),
                         {QStringLiteral("STOK_KODU"), QStringLiteral("FIYAT"), QStringLiteral("MALIYET")});
        rs.appendRow({QStringLiteral("0012"), 12.5, 8.25});
        grid.setVeri(std::move(rs));
    }
    // Puts the default chooser back, so a lambda that refers to a finished test's locals is not
    // called later.
    ~GridAktarimi() override { setKayitDosyasiSecici({}); }

    QStringList dosyalar() const { return QDir(klasor.path()).entryList(QDir::Files); }

    TempFolder klasor;
    TGrid grid;
};

}  // namespace

// An empty choice means cancel: nothing is written and the result is empty. The chooser is offered
// the *.xls filter, yet the chosen x.xls is written as x.xlsx and that path is returned. Only
// visible columns appear, under their captions.
TEST_F(GridAktarimi, SaveToExcelAsksForTheFileAndWritesXlsx) {
    QString sorulanFiltre;
    setKayitDosyasiSecici([&](QWidget*, const QString& filtre) {
        sorulanFiltre = filtre;
        return QString();
    });
    EXPECT_EQ(SaveToExcel(grid, nullptr), QString());
    EXPECT_EQ(sorulanFiltre, QStringLiteral("Excel  (*.xls)"));
    EXPECT_TRUE(dosyalar().isEmpty());

    setKayitDosyasiSecici([&](QWidget*, const QString&) { return klasor.file(QStringLiteral("x.xls")); });
    const QString yazilan = SaveToExcel(grid, nullptr);
    EXPECT_EQ(yazilan, klasor.file(QStringLiteral("x.xlsx")));
    EXPECT_EQ(dosyalar(), QStringList({QStringLiteral("x.xlsx")}));

    QJsonArray okunan;
    if (!oku(yazilan, &okunan))
        GTEST_SKIP() << "no spreadsheet reader for python3";
    EXPECT_EQ(okunan, json(R"([{"ad": "Sayfa1", "satirSayisi": 2, "kalin": true, "satirlar": [
        [["s","Stok Kodu"],["s","Fiyat"]], [["s","0012"],["n",12.5,"#,##0.00;-#,##0.00"]]]}])"))
        << yazi(okunan);
}

// The chosen name becomes x.xlsx. A question is shown only when that differs from the chosen name
// and x.xlsx already exists. Hayır leaves the old file and returns an empty path.
TEST_F(GridAktarimi, SaveToExcelAsksBeforeReplacingTheCompletedFileItWrites) {
    enum Cevap { Sorulmaz, Hayir, Evet };
    const struct {
        const char* secilen;  // what the dialog returns; it asked about that name itself
        const char* mevcut;   // the file already in the folder, holding "eski"
        Cevap cevap;          // the answer to the question about x.xlsx
    } cases[] = {
        {"x.xls", "x.xlsx", Hayir},
        {"x.xls", "x.xlsx", Evet},
        {"x", "x.xlsx", Hayir},
        {"x.xls", "x.xls", Sorulmaz},   // no x.xlsx to replace
        {"x.xlsx", "x.xlsx", Sorulmaz},  // the dialog asked about this very file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.secilen) + " over " + c.mevcut + " answer " + std::to_string(c.cevap));
        TempFolder yer;
        const QString mevcut = yer.file(QString::fromUtf8(c.mevcut));
        QFile eski(mevcut);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
        eski.close();
        setKayitDosyasiSecici(
            [&](QWidget*, const QString&) { return yer.file(QString::fromUtf8(c.secilen)); });

        // Answers the question if one is shown.
        QString soru;
        // The zero-delay single shot fires inside the message box's event loop once SaveToExcel
        // opens one. If no box is open when it fires, it does nothing and soru stays empty.
        QTimer cevapla;
        cevapla.setSingleShot(true);
        QObject::connect(&cevapla, &QTimer::timeout, [&] {
            if (auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                soru = kutu->text();
                kutu->button(c.cevap == Evet ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        cevapla.start(0);

        const QString hedef = yer.file(QStringLiteral("x.xlsx"));
        // Only Hayır stops the write; both Evet and the no-question cases write x.xlsx.
        const bool yazilmali = c.cevap != Hayir;
        EXPECT_EQ(SaveToExcel(grid, nullptr), yazilmali ? hedef : QString());
        if (c.cevap == Sorulmaz)
            EXPECT_TRUE(soru.isEmpty()) << soru.toStdString();
        else
            EXPECT_TRUE(soru.contains(QStringLiteral("x.xlsx"))) << soru.toStdString();

        QFile xlsx(hedef);
        // x.xlsx exists in every case, either written now or there from the start.
        ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
        const QByteArray icerik = xlsx.readAll();
        // An XLSX file is a zip archive, so a written one begins with "PK".
        if (yazilmali)
            EXPECT_TRUE(icerik.startsWith("PK")) << "an XLSX file";
        else
            EXPECT_EQ(icerik, QByteArray("eski"));
        ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
        // When the existing file is x.xls, it must still hold "eski".
        if (mevcut != hedef)
            EXPECT_EQ(eski.readAll(), QByteArray("eski")) << "only x.xlsx is ever written";
    }
}

// The .xls format is written whatever extension is given. Every field is included, the hidden
// MALIYET too, captioned by field name.
TEST_F(GridAktarimi, ExportViewToExcelWritesEveryFieldAsXls) {
    ExportViewToExcel(grid, klasor.file(QStringLiteral("analiz.xlsx")));
    EXPECT_EQ(dosyalar(), QStringList({QStringLiteral("analiz.xls")}));

    QJsonArray okunan;
    if (!oku(klasor.file(QStringLiteral("analiz.xls")), &okunan))
        GTEST_SKIP() << "no spreadsheet reader for python3";
    // The hidden column's field too, captioned by the field names.
    EXPECT_EQ(okunan, json(R"([{"ad": "Sayfa1", "satirSayisi": 2, "kalin": true, "satirlar": [
        [["s","STOK_KODU"],["s","FIYAT"],["s","MALIYET"]],
        [["s","0012"],["n",12.5,"#,##0.00;-#,##0.00"],["n",8.25,"#,##0.00;-#,##0.00"]]]}])"))
        << yazi(okunan);
}
