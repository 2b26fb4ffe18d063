/*
 * Tests order-tracking behaviour against the in-memory order environment `SiparisOrtami`, whose
 * prompter records every warning, popup and answered question. The first test covers password
 * locking of an order. The next two cover the approval list's sound and popup alerts on refresh.
 * The rest cover balance requests: their validation, saving from the balance window, closing them
 * from the requests page, and sending a pending order's lines back to the basket. Each fixture
 * builds its page over the environment's database and prompter, so what a page writes is checked
 * with plain SQL on the same database.
 */
#include "orders/SiparisKilidi.h"
#include "orders/takip/BakiyeIslemleriSayfasi.h"
#include "orders/takip/MusteriSiparisSayfasi.h"
#include "orders/takip/SiparisTakibi.h"
#include "orders/takip/TfrmSiparisBakiyeIslem.h"
#include "orders/windows/SiparisOnaySayfasi.h"
#include "ui/grid/TGrid.h"

#include "SiparisOrtami.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

using orders::KilitSonucu;
using orders::takip::BakiyeTalebi;

namespace {

// Types into a cell as the grid's editor would.
bool yaz(ui::TGrid* g, int satir, const QString& alan, const QVariant& deger) {
    // The column is looked up by field name, so the helper works whatever the grid's column order
    // is. The return value is the model's own accept or refuse, which lets tests check rejected
    // input.
    QAbstractItemModel* m = g->tablo()->model();
    return m->setData(m->index(satir, g->kolonIndeksi(alan)), deger, Qt::EditRole);
}

// The field name is pasted into the SQL text, so this is only called with fixed column names. A
// NULL column reads back as an empty string.
QString kilitDegeri(SiparisOrtami& o, int no, const char* alan) {
    return o.deger(QStringLiteral("SELECT %1 FROM TB_SIPARIS WHERE SIPARIS_NO = :N").arg(QLatin1String(alan)),
                   {{QStringLiteral("N"), no}})
        .toString();
}

TEST(SiparisKilidi, KilitliSiparisSifresiyleAcilirHarfFarkiReddedilir) {
    SiparisOrtami o;
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    db::Database& db = *o.db;

    // A successful lock sets KILITLI to 'E' and records the locking user given as the last
    // argument.
    EXPECT_EQ(orders::siparisiKilitle(db, o.prompter, no, QStringLiteral("Gizli1"), QStringLiteral("Ödeme"),
                                      QStringLiteral("DESTEK")),
              KilitSonucu::Kilitlendi);
    EXPECT_EQ(kilitDegeri(o, no, "KILITLI"), QStringLiteral("E"));
    EXPECT_EQ(kilitDegeri(o, no, "KILIT_KULLANICI"), QStringLiteral("DESTEK"));

    // Someone else cannot put his own password over the lock.
    EXPECT_EQ(orders::siparisiKilitle(db, o.prompter, no, QStringLiteral("baska"), QString(), QStringLiteral("X")),
              KilitSonucu::ZatenKilitli);
    // The refused second lock must leave the first password in place, not just return
    // ZatenKilitli.
    EXPECT_EQ(kilitDegeri(o, no, "KILIT_SIFRE"), QStringLiteral("Gizli1"));

    const struct {
        const char* sifre;
        KilitSonucu sonuc;
    } denemeler[] = {{"gizli1", KilitSonucu::SifreHatali},
                     {"GIZLI1", KilitSonucu::SifreHatali},
                     {"Gizli1 ", KilitSonucu::SifreHatali},
                     {"Gizli1", KilitSonucu::Acildi}};
    // The cases show the comparison is exact: a lower-case, an all-capitals and a trailing-space
    // version are each refused, and only the identical text unlocks.
    for (const auto& d : denemeler)
        EXPECT_EQ(orders::siparisKilidiniAc(db, o.prompter, no, QString::fromUtf8(d.sifre)), d.sonuc) << d.sifre;
    // Unlocking clears the flag back to 'H' and empties the stored password.
    EXPECT_EQ(kilitDegeri(o, no, "KILITLI"), QStringLiteral("H"));
    EXPECT_EQ(kilitDegeri(o, no, "KILIT_SIFRE"), QString());
    // Each of the six calls leaves exactly one warning, in call order: lock, already locked, three
    // wrong passwords, opened.
    EXPECT_EQ(o.prompter.uyarilar(),
              (QStringList{QStringLiteral("Sipariş İşleme Kilitlenmiştir.."),
                           QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."),
                           QStringLiteral("Girdiğiniz şifre hatalı"), QStringLiteral("Girdiğiniz şifre hatalı"),
                           QStringLiteral("Girdiğiniz şifre hatalı"), QStringLiteral("Sipariş Kilidi Açılmıştır..")}));
}

// The approval list's alert after a refresh.
class SiparisOnayBildirimTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the page, declared last, sees a ready
    // environment, timer, print service and flags.
    SiparisOrtami o;
    QTimer zamanlayici;
    // The print sink ignores every document, so no test here depends on printing.
    orders::SiparisBaskiServisi baski{QStringLiteral("BELMORA"), [](const ui::rapor::Belge&) {}};
    bool bakiliyor = false;
    int sesler = 0;
    // The page reads `bakiliyor` and bumps `sesler` through these callbacks on every refresh, so
    // tests steer and observe the alert simply by changing the fields.
    orders::SiparisOnaySayfasi sayfa{{[this] { return o.db.get(); }, o.prompter, nullptr, nullptr, baski, zamanlayici,
                                      nullptr, [this] { return bakiliyor; }, [this] { ++sesler; }}};

    // Keeps only the popup records, in the order they were raised, ignoring warnings and
    // questions.
    QList<ScriptedPrompter::Kayit> popuplar() const {
        QList<ScriptedPrompter::Kayit> out;
        for (const auto& k : o.prompter.kayitlar)
            if (k.tur == ScriptedPrompter::Tur::Popup)
                out << k;
        return out;
    }
};

TEST_F(SiparisOnayBildirimTest, SonSatirBildirilirSekmeyeBakilirkenSessiz) {
    o.siparisEkle({QStringLiteral("S1:1:100:0")});
    o.siparisEkle({QStringLiteral("S2:1:50:0")}, QStringLiteral("C2"));
    ASSERT_TRUE(sayfa.ses()->isChecked());
    ASSERT_TRUE(sayfa.mesaj()->isChecked());

    // With two orders listed, focus goes to the last row (index 1). One sound and one popup
    // follow, and the popup carries that row's customer text and the row count "2".
    sayfa.yenile();
    ASSERT_EQ(sayfa.grid()->satirSayisi(), 2);
    EXPECT_EQ(sayfa.grid()->odakSatir(), 1);
    EXPECT_EQ(sesler, 1);
    ASSERT_EQ(popuplar().size(), 1);
    EXPECT_EQ(popuplar()[0].metin, QStringLiteral("C2 İkinci Oto"));
    EXPECT_EQ(popuplar()[0].sayiMetni, QStringLiteral("2"));

    // Looking at the tab in the active program: nothing is raised.
    bakiliyor = true;
    sayfa.yenile();
    EXPECT_EQ(sesler, 1);
    EXPECT_EQ(popuplar().size(), 1);

    // Unticked boxes keep their part quiet.
    bakiliyor = false;
    sayfa.ses()->setChecked(false);
    // With sound unticked the popup still appears (count goes from 1 to 2) but `sesler` stays at
    // 1.
    sayfa.yenile();
    EXPECT_EQ(sesler, 1);
    EXPECT_EQ(popuplar().size(), 2);
    sayfa.mesaj()->setChecked(false);
    sayfa.ses()->setChecked(true);
    // The reverse case: sound plays (`sesler` 2) while the message box keeps the popup count at 2.
    sayfa.yenile();
    EXPECT_EQ(sesler, 2);
    EXPECT_EQ(popuplar().size(), 2);
}

TEST_F(SiparisOnayBildirimTest, BosListeVeOkumaHatasiSessiz) {
    // An empty list raises neither sound nor popup.
    sayfa.yenile();
    EXPECT_EQ(sesler, 0);
    EXPECT_TRUE(popuplar().isEmpty());

    // A failing poll keeps what was listed and says nothing.
    o.siparisEkle({QStringLiteral("S1:1:100:0")});
    sayfa.yenile();
    ASSERT_EQ(sayfa.grid()->satirSayisi(), 1);
    o.prompter.kayitlar.clear();
    // Renaming the table makes the next poll's query fail without touching the page's current
    // rows.
    o.sql(QStringLiteral("ALTER TABLE TB_SIPARIS RENAME TO TB_SIPARIS_YOK"));
    sayfa.yenile();
    EXPECT_EQ(sayfa.grid()->satirSayisi(), 1);
    // The prompter was cleared just before, so an empty record list proves the failure showed no
    // warning either.
    EXPECT_TRUE(o.prompter.kayitlar.isEmpty());
}

// Balance requests of the served customer, 120-style: two ERP order lines of C1.
class BakiyeTalebiTest : public ::testing::Test {
protected:
    SiparisOrtami o;

    // The served user is salesman P01 for customer C1 at terminal 7. These values reappear in the
    // saved rows as CARI_KOD, KAYITID and TERMINALNO.
    void SetUp() override {
        o.kullanici.CariKodu = QStringLiteral("C1");
        o.kullanici.PlasiyerKodu = QStringLiteral("P01");
        o.kullanici.Plasiyermi = QStringLiteral("E");
        o.kullanici.TerninalNo = 7;
    }
    // Counts requests still open (DURUM 'A'), the state a saved request is written with.
    int bekleyenTalep() {
        return o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM WHERE DURUM = 'A'")).toInt();
    }
    // Every built request shares one order number and a remaining quantity of 4. Only stock,
    // operation, description and amount vary per case.
    static BakiyeTalebi talep(const char* stok, const char* islem, const char* aciklama, double tutar = 0) {
        BakiyeTalebi t;
        t.siparisNo = QStringLiteral("A00000000000001");
        t.stokKodu = QString::fromUtf8(stok);
        t.kalanMiktar = 4;
        t.netTutar = db::Tutar::ondaliktan(tutar);
        t.islem = QString::fromUtf8(islem);
        t.aciklama = QString::fromUtf8(aciklama);
        return t;
    }
};

TEST_F(BakiyeTalebiTest, KayitKontrolleriIlkIslemliSatiraBakar) {
    const struct {
        QList<BakiyeTalebi> satirlar;
        const char* hata;
    } durumlar[] = {
        {{}, "En az bir sipariş için işlem seçmelisiniz..."},
        {{talep("S1", "", "not")}, "En az bir sipariş için işlem seçmelisiniz..."},
        {{talep("S1", "", "not"), talep("S2", "SEVK", "  ")}, "Açıklama kısmını doldurmalısınız..."},
        // A description on a row without an operation does not count.
        {{talep("S1", "", "not"), talep("S2", "IPTAL", "")}, "Açıklama kısmını doldurmalısınız..."},
        {{talep("S1", "SEVK", "acele"), talep("S2", "IPTAL", "")}, ""},
    };
    // Only the first row with an operation is checked. A whitespace-only description counts as
    // empty, a description on a row without an operation is ignored, and a later operated row may
    // have none.
    for (const auto& d : durumlar)
        EXPECT_EQ(orders::takip::bakiyeTalebiHatasi(d.satirlar), QString::fromUtf8(d.hata)) << d.hata;
}

TEST_F(BakiyeTalebiTest, PencereIkinciSatiriAciklamasizKaydederTutariSevkSatirlarindanGosterir) {
    db::ResultSet bakiyeler(QString(), {QStringLiteral("sthar_tarih"), QStringLiteral("fisno"), QStringLiteral("stok_kodu"),
                                        QStringLiteral("kalanmik"), QStringLiteral("NETTUTAR")});
    bakiyeler.appendRow({QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("A00000000000001"), QStringLiteral("S1"), 6.0,
                         750.10});
    bakiyeler.appendRow({QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("A00000000000001"), QStringLiteral("S2"), 3.0,
                         300.2});
    bakiyeler.appendRow({QStringLiteral("2026-12-02 00:00:00"), QStringLiteral("A00000000000002"), QStringLiteral("S3"), 1.0,
                         40.0});
    // Rows 0 and 1 belong to one ERP order and row 2 to another.
    orders::takip::TfrmSiparisBakiyeIslem pencere({*o.db, o.prompter, o.kullanici, {}}, bakiyeler, false);
    ui::TGrid* g = pencere.grid();
    EXPECT_EQ(pencere.tutarEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));

    ASSERT_TRUE(yaz(g, 0, QStringLiteral("TALEP_ISLEM"), QStringLiteral("Sevk Et")));
    ASSERT_TRUE(yaz(g, 1, QStringLiteral("TALEP_ISLEM"), QStringLiteral("Sevk Et")));
    ASSERT_TRUE(yaz(g, 2, QStringLiteral("TALEP_ISLEM"), QStringLiteral("İptal Et")));
    // Only "Sevk Et" rows are summed: 750,10 + 300,20 = 1050,30, while the "İptal Et" row's 40,00
    // is left out.
    EXPECT_EQ(pencere.tutarEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 1050,30"));
    ASSERT_TRUE(yaz(g, 1, QStringLiteral("TALEP_ISLEM"), QString()));
    // Clearing row 1's operation drops it from the sum, leaving 750,10 from row 0 alone.
    EXPECT_EQ(pencere.tutarEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 750,10"));

    // No description on the first marked row: nothing is asked or written.
    pencere.kaydet();
    // The validation warning appears and no confirmation question is asked.
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("Açıklama kısmını doldurmalısınız...")});
    // The model refuses a 201-character description, so the shorter text that follows is the one
    // stored.
    EXPECT_FALSE(yaz(g, 0, QStringLiteral("TALEP_ACIKLAMA"), QString(201, QLatin1Char('x'))));
    ASSERT_TRUE(yaz(g, 0, QStringLiteral("TALEP_ACIKLAMA"), QStringLiteral("Kalanı gönderin")));

    // "No" writes nothing; "yes" writes the two marked rows, the second one without a description.
    o.prompter.cevaplar << false << true;
    // Each save attempt consumes one queued answer, so the first is declined and the second
    // accepted.
    pencere.kaydet();
    EXPECT_EQ(bekleyenTalep(), 0);
    pencere.kaydet();
    const db::ResultSet yazilan = o.db->native().query(
        QStringLiteral("SELECT CARI_KOD, STOK_KODU, SIPARIS_NO, KALAN_MIKTAR, ISLEM, DURUM, ACIKLAMA, KAYITID, "
                       "TERMINALNO FROM TB_SIPARISBAKIYEISLEM ORDER BY INC_KEY_NO"));
    // Two rows are written: the cleared row 1 is skipped and row 2's cancel request goes in with
    // an empty description.
    ASSERT_EQ(yazilan.rowCount(), 2);
    // KALAN_MIKTAR comes from the grid's `kalanmik` (6 and 1), not from any request default, and
    // each row keeps its own order number.
    const QStringList beklenen[] = {
        {"C1", "S1", "A00000000000001", "6", "SEVK", "A", "Kalanı gönderin", "P01", "7"},
        {"C1", "S3", "A00000000000002", "1", "IPTAL", "A", "", "P01", "7"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < yazilan.columnCount(); ++c)
            EXPECT_EQ(yazilan.at(r, c).toString(), beklenen[r][c]) << r << ' ' << c;
    // A completed save closes the dialog as accepted.
    EXPECT_EQ(pencere.result(), QDialog::Accepted);
}

TEST_F(BakiyeTalebiTest, KayitYaridaDuserseHicbirTalepYazilmaz) {
    // The trigger lets the S1 insert through and aborts on S2, so the save fails after one row has
    // already been inserted.
    o.sql(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON TB_SIPARISBAKIYEISLEM WHEN NEW.STOK_KODU = 'S2' "
                         "BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END"));
    EXPECT_ANY_THROW(orders::takip::bakiyeTalepleriniKaydet(
        *o.db, o.kullanici, {talep("S1", "SEVK", "a"), talep("S2", "SEVK", "b")}, QDate(2026, 12, 13)));
    // No open request survives, so the whole save is undone together.
    EXPECT_EQ(bekleyenTalep(), 0);
}

TEST_F(BakiyeTalebiTest, IslemleriKapatListelenenleriKapatirSonradanGeleniBirakir) {
    // The closing user recorded on closed requests is taken from this salesman code.
    o.kullanici.PlasiyerKodu = QStringLiteral("DESTEK");
    o.sql(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (CARI_KOD, ISLEM_TARIH, STOK_KODU, SIPARIS_NO, "
                         "KALAN_MIKTAR, ISLEM, DURUM) VALUES ('C1', '2026-12-10 11:00:00', 'S1', 'A1', 4, 'SEVK', 'A'), "
                         "('C2', '2026-12-11 11:00:00', 'S2', 'A2', 2, 'IPTAL', 'A')"));
    QList<QString> birlestirilen, kapatilan;
    const orders::takip::TakipBaglami baglam{[this] { return o.db.get(); }, o.prompter, o.kullanici, {}, {}, {}};
    // The first callback receives the merge-window request for a shipment row. The second receives
    // the customer code for a cancel row.
    orders::takip::BakiyeIslemleriSayfasi sayfa(
        baglam, {[&](const orders::BirlestirmeAcilisi& a) {
                     EXPECT_TRUE(a.bakiyeIslemleri);
                     birlestirilen << a.cariKodu;
                 },
                 [&](const QString& cari) { kapatilan << cari; }});
    sayfa.yenile();
    ui::TGrid* g = sayfa.grid();
    ASSERT_EQ(g->satirSayisi(), 2);
    EXPECT_EQ(g->metin(0, QStringLiteral("ISLEM_METNI")), QStringLiteral("Sevk Et"));

    // A double click opens the window the request asks for.
    g->setOdakSatir(0);
    // The "SEVK" row for C1 goes to the merge opener with `bakiyeIslemleri` set; the "IPTAL" row
    // for C2 goes to the close callback instead.
    sayfa.talebiAc();
    g->setOdakSatir(1);
    sayfa.talebiAc();
    EXPECT_EQ(birlestirilen, QList<QString>{QStringLiteral("C1")});
    EXPECT_EQ(kapatilan, QList<QString>{QStringLiteral("C2")});

    // One row selected, and a request arriving after the list was read.
    g->setOdakSatir(0);
    // This request is added after the list was read, so it is not on the grid when closing starts.
    o.sql(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (CARI_KOD, ISLEM_TARIH, STOK_KODU, SIPARIS_NO, "
                         "KALAN_MIKTAR, ISLEM, DURUM) VALUES ('C1', '2026-12-12 11:00:00', 'S3', 'A3', 1, 'SEVK', 'A')"));
    o.prompter.cevaplar.enqueue(true);
    // Although only row 0 has focus, both listed requests A1 and A2 are closed with 'K', the
    // closing user and a closing time. A3 stays open and is the only row left after the refresh.
    sayfa.islemleriKapat();
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("İşlemler tamamlandı..")});
    EXPECT_EQ(o.deger(QStringLiteral("SELECT GROUP_CONCAT(SIPARIS_NO) FROM TB_SIPARISBAKIYEISLEM WHERE DURUM = 'K' "
                                     "AND KAPATAN_KULLANICI = 'DESTEK' AND KAPATMA_TARIHI IS NOT NULL"))
                  .toString(),
              QStringLiteral("A1,A2"));
    ASSERT_EQ(g->satirSayisi(), 1);
    EXPECT_EQ(g->metin(0, QStringLiteral("siparis_no")), QStringLiteral("A3"));
}

TEST_F(BakiyeTalebiTest, SepeteGeriEklemeBosListedeDeOnaylanir) {
    const orders::takip::TakipBaglami baglam{[this] { return o.db.get(); }, o.prompter, o.kullanici, {}, {}, {}};
    orders::takip::SiparisListesiSekmesi bekleyenler(baglam, false);
    // No order is in the pending state yet, so the grid starts empty.
    bekleyenler.yenile();
    ASSERT_EQ(bekleyenler.grid()->satirSayisi(), 0);
    o.prompter.cevaplar.enqueue(true);
    // Even with nothing listed, the question is still asked and the success warning is shown.
    bekleyenler.sepeteEkle();
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("Siparişin tüm kalemleri sepete eklendi")});

    // With an order listed, its lines go back into the basket; "no" does nothing at all.
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0"), QStringLiteral("S2:1:50:0")});
    // Setting ONAYLANMIS to 'X' is what puts the order on this pending list; detail shows its two
    // lines.
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'X' WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), no}});
    bekleyenler.yenile();
    ASSERT_EQ(bekleyenler.grid()->satirSayisi(), 1);
    EXPECT_EQ(bekleyenler.detay()->satirSayisi(), 2);
    o.prompter.cevaplar << false << true;
    // The queued "no" is used here and leaves TB_SEPET empty. The following call takes "yes" and
    // copies both lines for C1 with their quantities.
    bekleyenler.sepeteEkle();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 0);
    bekleyenler.sepeteEkle();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT GROUP_CONCAT(STOK_KODU || ':' || MIKTAR) FROM "
                                     "(SELECT * FROM TB_SEPET WHERE CARI_KODU = 'C1' ORDER BY STOK_KODU)"))
                  .toString(),
              QStringLiteral("S1:2.0,S2:1.0"));
}

}  // namespace
