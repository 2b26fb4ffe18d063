/*
 * Tests several UI tools: the code tables that map status codes to hints and icons, combo filling
 * from result sets, the calculator, the about box and the shortcut window. The calculator is
 * driven both through key events on its window and through the HesapMakinasi model directly. The
 * icons come from a resource library that must be initialised before any icon path resolves.
 * kaynaklariYukle therefore runs in suite setup, or at the start of each test that draws icons.
 */
#include "db/ResultSet.h"
#include "ui/core/KisayolKaydi.h"
#include "ui/core/KodTablolari.h"
#include "ui/tools/ComboDoldurma.h"
#include "ui/tools/TImageComboBox.h"
#include "ui/tools/TfrmHakkinda.h"
#include "ui/tools/TfrmHesapMakinasi.h"
#include "ui/tools/TfrmTusBilgisi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The icons live in a static library; its resources have to be pulled in by name.
static void kaynaklariYukle() {
    // Defined before the anonymous namespace because Q_INIT_RESOURCE cannot be used inside a
    // namespace.
    Q_INIT_RESOURCE(resources);
}

using namespace ui;

namespace {

QString str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// ---- Code tables

// True when the icon draws something: an unknown resource or a broken SVG gives no pixels.
bool ikonCiziliyor(const QString& yol) {
    // Renders the icon at 16×16 and looks for any pixel with non-zero alpha; a fully transparent
    // image counts as not drawing.
    const QIcon ikon(yol);
    if (ikon.isNull())
        return false;
    const QImage resim = ikon.pixmap(QSize(16, 16)).toImage();
    if (resim.isNull())
        return false;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (qAlpha(resim.pixel(x, y)) != 0)
                return true;
    return false;
}

// One expected entry: the table it belongs to, its code and its hint text.
struct KodBeklentisi {
    const KodTablosu& (*tablo)();
    const char* kod;
    const char* ipucu;
};

// Plain functions, so muadilKodlari with each flag fits the function-pointer field of
// KodBeklentisi.
const KodTablosu& muadilDurumlu() {
    return muadilKodlari(true);
}
const KodTablosu& muadilTek() {
    return muadilKodlari(false);
}

// Several flag tables show only an icon, so their expected hint is empty.
const KodBeklentisi kKodlar[] = {
    {stokDurumKodlari, "1VAR", "Stok Var"},
    {stokDurumKodlari, "2KRT", "Stok Kritik Miktarda"},
    {stokDurumKodlari, "3YOL", "Stok Tedarik Sürecinde"},
    {stokDurumKodlari, "4SU", "Sipariş Üzerine Getirtilir."},
    {stokDurumKodlari, "5YOK", "Stok Yok"},
    {stokDurumKodlari, "3ARA", "Arayınız.."},
    {stokDurumKodlari, "3MAL", "Mal Kabul Aşamasında."},
    {alimSepetKodlari, "1", "Bu sene almış"},
    {alimSepetKodlari, "2", "Geçen sene almış"},
    {alimSepetKodlari, "3", "Sepette var"},
    {alimSepetKodlari, "12", "Bu Sene ve geçen sene almış"},
    {alimSepetKodlari, "13", "Bu Sene almış ve sepette var"},
    {alimSepetKodlari, "23", "Geçen Sene almış ve sepette var"},
    {alimSepetKodlari, "123", "Bu Sene, geçen sene almış ve sepette var"},
    {kampanyaKodlari, "1", "Net Fiyat Kampanyası"},
    {kampanyaKodlari, "2", "Yüzde Kampanyası"},
    {kampanyaIsaretKodlari, "1", ""},
    {muadilDurumlu, "1", "Muadili var, stokta mevcut"},
    {muadilDurumlu, "2", "Muadili var, stokta mevcut değil"},
    {muadilTek, "1", "Muadili var"},
    {muadilTek, "2", "Muadili var"},
    {tamamlayiciKodlari, "1", "Tamamlayıcısı var"},
    {fabrikaStokKodlari, "1", ""},
    {notKodlari, "1", ""},
    {resimKodlari, "1", ""},
    {kilitKodlari, "1", ""},
    {kilitKodlari, "E", ""},
};

class KodTablolariTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kaynaklariYukle(); }
};

TEST_F(KodTablolariTest, EveryCodeHasItsHintAndAnIconThatDraws) {
    for (const KodBeklentisi& b : kKodlar) {
        SCOPED_TRACE(b.kod);
        // The lookup here takes the code as text; a missing code stops this entry through
        // ASSERT_NE.
        const KodGorunumu* kod = b.tablo().bul(QString::fromLatin1(b.kod));
        ASSERT_NE(kod, nullptr);
        EXPECT_EQ(kod->ipucu, str(b.ipucu));
        EXPECT_TRUE(ikonCiziliyor(kod->ikon)) << kod->ikon.toStdString();
    }
}

// Counts pin each table's size, so a code added or removed without updating the expectations fails
// here.
TEST_F(KodTablolariTest, TablesHoldOnlyTheirCodes) {
    const struct {
        const KodTablosu& tablo;
        int adet;
    } tablolar[] = {
        {stokDurumKodlari(), 7},  {alimSepetKodlari(), 7},   {kampanyaKodlari(), 2},
        {muadilKodlari(true), 2}, {muadilKodlari(false), 2},
    };
    for (const auto& t : tablolar)
        EXPECT_EQ(t.tablo.kodlar.size(), t.adet);
    // 0 means "none" in every flag column and must draw nothing.
    EXPECT_EQ(kampanyaKodlari().bul(0), nullptr);
    // Lookup by the integer 0 must find nothing in either equivalents table.
    EXPECT_EQ(muadilKodlari(true).bul(0), nullptr);
}

TEST_F(KodTablolariTest, EquivalentsShowOneIconWithoutAvailabilityAndTwoWithIt) {
    // Without availability, codes 1 and 2 share one icon; with it they differ.
    EXPECT_EQ(muadilKodlari(false).bul(1)->ikon, muadilKodlari(false).bul(2)->ikon);
    EXPECT_NE(muadilKodlari(true).bul(1)->ikon, muadilKodlari(true).bul(2)->ikon);
}

// Each of the seven codes maps to S1–S7 by its position in the list. Matching is exact and
// case-sensitive, so "1var" gives an empty value like unknown or empty codes.
TEST_F(KodTablolariTest, StateCodesMapToFilterValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"1VAR", "S1"}, {"2KRT", "S2"}, {"3YOL", "S3"}, {"4SU", "S4"}, {"5YOK", "S5"},
        {"3ARA", "S6"}, {"3MAL", "S7"}, {"", ""},       {"1var", ""},  {"X", ""},
    };
    for (const auto& [kod, filtre] : cases)
        EXPECT_EQ(durumFiltreDegeri(QString::fromLatin1(kod)), QString::fromLatin1(filtre)) << kod;
}

// ---- Combo filling

db::ResultSet ikiKolon(std::initializer_list<std::pair<QVariant, QVariant>> satirlar) {
    // A two-column KOD, AD result set with one row per pair.
    db::ResultSet rs(QStringLiteral("SELECT KOD, AD FROM T"), {QStringLiteral("KOD"), QStringLiteral("AD")});
    for (const auto& [kod, ad] : satirlar)
        rs.appendRow({kod, ad});
    return rs;
}

// Each item as "value=text", so order, values and texts are compared in one list.
QStringList degerler(const TImageComboBox& combo) {
    QStringList sonuc;
    for (int i = 0; i < combo.count(); ++i)
        sonuc << combo.itemValue(i) + QLatin1Char('=') + combo.itemText(i);
    return sonuc;
}

TEST(ComboDoldurmaTest, FillReplacesItemsFromTheFirstRowAndChoosesNothing) {
    TImageComboBox combo;
    combo.addItem(QStringLiteral("ESKI"), QStringLiteral("Eski"));
    auto rs = ikiKolon({{1, str("Birinci")}, {QStringLiteral("B"), QVariant()}, {3, str("Üç")}});
    // Filling starts from the first row even after the cursor has been moved. A NULL name gives an
    // empty text ("B="), the old items are removed, and no item is selected.
    rs.seek(2);  // a result read before must not lose its first rows
    FillImageCombo(combo, rs);
    EXPECT_EQ(degerler(combo), (QStringList{str("1=Birinci"), str("B="), str("3=Üç")}));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.value(), QString());
    combo.setCurrentIndex(2);
    EXPECT_EQ(combo.value(), QStringLiteral("3"));
}

TEST(ComboDoldurmaTest, FillWithNoRowsLeavesTheComboEmpty) {
    TImageComboBox combo;
    combo.addItem(QStringLiteral("ESKI"), QStringLiteral("Eski"));
    // No rows clears the old item too, and the value is then empty.
    auto rs = ikiKolon({});
    FillImageCombo(combo, rs);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.value(), QString());
}

TEST(ComboDoldurmaTest, AppendKeepsItemsAndReadsFromTheCursorOn) {
    TImageComboBox combo;
    combo.addItem(QStringLiteral(" "), QString());
    combo.setCurrentIndex(0);
    auto rs = ikiKolon({{QStringLiteral("A"), QStringLiteral("a")},
                        {QStringLiteral("B"), QStringLiteral("b")},
                        {QStringLiteral("C"), QStringLiteral("c")}});
    // After one next(), A counts as read: append adds only B and C, keeps the selected index and
    // leaves the set at its end.
    rs.next();
    AppendImageComboItems(combo, rs);
    EXPECT_EQ(degerler(combo),
              (QStringList{QStringLiteral(" ="), QStringLiteral("B=b"), QStringLiteral("C=c")}));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(rs.atEnd());
    // Nothing left to read: a second append adds nothing.
    AppendImageComboItems(combo, rs);
    EXPECT_EQ(combo.count(), 3);
}

TEST(ComboDoldurmaTest, FillComboReplacesTheList) {
    QComboBox combo;
    combo.addItems({QStringLiteral("x"), QStringLiteral("y")});
    // FillCombo replaces the list, and an empty list clears it.
    FillCombo(combo, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("a"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("c"));
    FillCombo(combo, {});
    EXPECT_EQ(combo.count(), 0);
}

// Values match exactly: " " is found at 0 and the empty string is not. A failed setValue keeps the
// current value.
TEST(ComboDoldurmaTest, ValuesAreFoundExactly) {
    TImageComboBox combo;
    combo.addItem(QStringLiteral(" "), QString());
    combo.addItem(QStringLiteral("S1"), QStringLiteral("Var"));
    EXPECT_EQ(combo.indexOfValue(QStringLiteral(" ")), 0);
    EXPECT_EQ(combo.indexOfValue(QString()), -1);
    EXPECT_TRUE(combo.setValue(QStringLiteral("S1")));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Var"));
    EXPECT_FALSE(combo.setValue(QStringLiteral("S9")));
    EXPECT_EQ(combo.value(), QStringLiteral("S1"));
}

// Eight items: a blank one without an icon, then S1–S7, each with a pixmap. Nothing is selected.
TEST(ComboDoldurmaTest, StateFilterHasTheEightItemsWithIcons) {
    kaynaklariYukle();
    TImageComboBox combo;
    durumFiltresiDoldur(combo);
    EXPECT_EQ(degerler(combo), (QStringList{str(" ="), str("S1=Var"), str("S2=Kritik"),
                                            str("S3=Tedarik Sürecinde"), str("S4=Sipariş İle"), str("S5=Yok"),
                                            str("S6=Arayınız"), str("S7=Mal Kabul Aşamasında")}));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(combo.itemIcon(0).isNull());
    for (int i = 1; i < combo.count(); ++i)
        EXPECT_FALSE(combo.itemIcon(i).pixmap(16, 16).isNull()) << i;
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.value(), QStringLiteral(" "));  // the search sends the blank as a space
}

// ---- Calculator

// Types a line into the calculator: '<' is Backspace, '~' is F9 (±), 'D' is Delete (CE) and
// '\n' is Enter; everything else travels as typed text, the non-ASCII operators included.
void yaz(QWidget& pencere, const QString& tuslar) {
    for (const QChar c : tuslar) {
        switch (c.unicode()) {
            case '<':
                QTest::keyClick(&pencere, Qt::Key_Backspace);
                break;
            case '~':
                QTest::keyClick(&pencere, Qt::Key_F9);
                break;
            case 'D':
                QTest::keyClick(&pencere, Qt::Key_Delete);
                break;
            case '\n':
                QTest::keyClick(&pencere, Qt::Key_Return);
                break;
            default:
                // Any other character goes as text with Key_unknown, so the calculator has to act
                // on the text, not the key code.
                QTest::sendKeyEvent(QTest::Click, &pencere, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Worked cases. "2+3×4=" gives (2+3)×4 = 20. "2+3==" adds 3 again, giving 8. "5+=" uses 5 as both
// sides. "200+10%" shows 10% of 200, which is 20, and "50×10%=" gives 50×0.10 = 5. A decimal comma
// is used throughout. Division by zero shows "Sıfıra bölünemez".
TEST(HesapMakinasiTest, KeyPressesCompute) {
    const std::pair<const char*, const char*> cases[] = {
        {"12+3=", "15"},     {"7÷2=", "3,5"},
        {"6×7=", "42"},      {"9−12=", "-3"},
        {"7/2=", "3,5"},     {"1,5+1,25=", "2,75"},
        {"0,1+0,2=", "0,3"}, {"2+3×4=", "20"},  // applied in the order pressed
        {"2+3==", "8"},                         // "=" again repeats the last step
        {"5+=", "10"},                          // the shown value is the right-hand side
        {"9+-3=", "6"},                         // a second operator replaces the first
        {"200+10%", "20"},                      // a share of the running value
        {"200+10%=", "220"}, {"50×10%=", "5"},  // hundredths for × and ÷
        {"5~", "-5"},        {"5~+8=", "3"},
        {"3+4=~", "-7"},     {"123<", "12"},
        {"7<", "0"},         {"12+3=<", "15"},  // a result is not edited digit by digit
        {"12+3c", "0"},      {"12+3c4=", "4"},
        {"5+3D2=", "7"},  // CE drops only the entry
        {"2+2\n", "4"},      {",5+1=", "1,5"},
        {"1,,2", "1,2"},     {"5÷0=", "Sıfıra bölünemez"},
        {"5÷0=7", "7"},    // the next digit starts over
        {"5÷0=+2=", "2"},  // operators wait until the error is cleared
    };
    for (const auto& [tuslar, beklenen] : cases) {
        // A new window per case, so no state carries over between key sequences.
        TfrmHesapMakinasi pencere;
        yaz(pencere, str(tuslar));
        EXPECT_EQ(pencere.ekran().toStdString(), beklenen) << tuslar;
    }
}

TEST(HesapMakinasiTest, MemoryKeepsAValueAcrossClear) {
    HesapMakinasi h;
    h.rakam(4);
    // Memory takes 4, then gets 6 added, holding 10. temizle clears the display but not memory.
    h.bellegeYaz();
    h.rakam(6);
    h.bellegeEkle();
    h.temizle();
    EXPECT_TRUE(h.bellekDolu());
    h.bellekOku();
    EXPECT_EQ(h.ekran(), QStringLiteral("10"));
    h.rakam(2);  // a recalled value is replaced, not extended
    EXPECT_EQ(h.ekran(), QStringLiteral("2"));
}

TEST(HesapMakinasiTest, IsAToolWindowOnTopThatEscCloses) {
    QWidget sahip;
    sahip.setGeometry(100, 100, 800, 600);
    TfrmHesapMakinasi pencere(&sahip);
    EXPECT_EQ(pencere.windowTitle(), str("Hesap Makinası"));
    EXPECT_EQ(pencere.size(), QSize(316, 317));
    EXPECT_TRUE(pencere.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Masking the flags compares only the window type, leaving the hint flags out.
    EXPECT_EQ(pencere.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    QTest::keyClick(&pencere, Qt::Key_Escape);
    EXPECT_FALSE(pencere.isVisible());
}

// ---- About box and shortcut window

TEST(HakkindaTest, ShowsThePictureAndTamam) {
    // The picture is loaded from resources, so they are initialised before the box is made.
    kaynaklariYukle();
    TfrmHakkinda kutu;
    EXPECT_EQ(kutu.windowTitle(), str("Tezgo Yazılım"));
    EXPECT_EQ(kutu.size(), QSize(574, 532));
    EXPECT_EQ(kutu.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(kutu.resim()->pixmap().isNull());
    // The button is found by its object name btnTamam.
    auto* tamam = kutu.findChild<QPushButton*>(QStringLiteral("btnTamam"));
    ASSERT_NE(tamam, nullptr);
    EXPECT_EQ(tamam->text(), str("Tamam"));
}

// The lines of a shortcut list as the window shows them.
QStringList satirlar(const QPlainTextEdit* liste) {
    const QString metin = liste->toPlainText();
    // An empty text gives an empty list, not one empty line as split would give.
    return metin.isEmpty() ? QStringList() : metin.split(QLatin1Char('\n'));
}

// F3 is registered twice with the same text but listed once, in first-registration order. With the
// plasiyer list the window is 541 wide and shows a second, read-only list that starts empty.
// Without it the window is 235 wide and has a single list.
TEST(TusBilgisiTest, ListsOnlyRegisteredKeysInTheirOrder) {
    using ui::KisayolListesi;
    const struct {
        bool plasiyer;
        int genislik;
    } cases[] = {{true, 541}, {false, 235}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plasiyer);
        ui::KisayolKaydi kayit;
        kayit.kaydet(KisayolListesi::Genel, str("F3"), str("Temizle"));
        kayit.kaydet(KisayolListesi::Genel, str("Ctrl + H"), str("Hesap Makinası"));
        kayit.kaydet(KisayolListesi::Genel, str("F3"), str("Temizle"));  // its owner built again

        TfrmTusBilgisi pencere(c.plasiyer, nullptr, kayit);
        EXPECT_EQ(pencere.windowTitle(), str("Tuş Bilgisi"));
        EXPECT_EQ(pencere.width(), c.genislik);
        auto* grup = pencere.findChild<QGroupBox*>();
        ASSERT_NE(grup, nullptr);
        EXPECT_EQ(grup->title(), str("Kısa Yollar"));
        EXPECT_EQ(satirlar(pencere.genelListe()),
                  (QStringList{str("F3\tTemizle"), str("Ctrl + H\tHesap Makinası")}));
        EXPECT_TRUE(pencere.genelListe()->isReadOnly());
        if (c.plasiyer) {
            ASSERT_NE(pencere.plasiyerListesi(), nullptr);
            EXPECT_TRUE(satirlar(pencere.plasiyerListesi()).isEmpty());
            EXPECT_TRUE(pencere.plasiyerListesi()->isReadOnly());
        } else {
            EXPECT_EQ(pencere.findChildren<QPlainTextEdit*>().size(), 1);
            EXPECT_EQ(pencere.plasiyerListesi(), nullptr);
        }

        // Keys registered after the window was made show when it is shown.
        kayit.kaydet(KisayolListesi::Plasiyer, str("Ctrl + 1"), str("Müşteri Değiştirme Rehberi"));
        kayit.kaydet(KisayolListesi::Genel, str("Enter"), str("Bul"));
        pencere.show();
        EXPECT_EQ(satirlar(pencere.genelListe()).last(), str("Enter\tBul"));
        if (c.plasiyer)
            EXPECT_EQ(satirlar(pencere.plasiyerListesi()),
                      QStringList{str("Ctrl + 1\tMüşteri Değiştirme Rehberi")});
        pencere.close();
    }
}

}  // namespace
