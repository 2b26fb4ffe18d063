// The waybill merge window as sales support opens it in the running program: the operations
// button with an ERP order number (list A) or a customer code (list C), a shipping request of the
// request list (list B), and the offer after a transfer from the order detail. Each creates a
// waybill in the demo's ERP.

#include "app/windows/ProgramOturumu.h"
#include "app/windows/TfrmGirisEkrani.h"
#include "app/windows/TfrmListeMain.h"
#include "db/Database.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "embedded/EmbeddedDatabase.h"
#include "orders/takip/BakiyeIslemleriSayfasi.h"
#include "orders/windows/SiparisOnaySayfasi.h"
#include "orders/windows/TFrmSiparisDetay.h"
#include "orders/windows/TfrmSiparisBirlestirme.h"
#include "program/Baglantilar.h"
#include "program/Moduller.h"
#include "program/demo/DemoSetup.h"
#include "support/ModalBekleme.h"
#include "support/TempDir.h"
#include "ui/grid/TGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Answers every modal window the flows meet, as a user would: "Evet" to questions, "Tamam" to
// messages, closes previews and error reports (keeping what they said), and hands the merge and
// detail windows to the test, once each.
class ModalIzleyici final {
public:
    std::function<void(orders::TfrmSiparisBirlestirme*)> birlestirme;
    std::function<void(orders::TFrmSiparisDetay*)> detay;
    QStringList mesajlar;
    QStringList hatalar;

    ModalIzleyici() {
        m_zaman.setInterval(15);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] { bak(); });
        m_zaman.start();
    }

private:
    void bak() {
        QWidget* m = QApplication::activeModalWidget();
        // The login window is the fixture's.
        if (!m || !m->isVisible() || m_islenen.contains(m) || qobject_cast<app::TfrmGirisEkrani*>(m))
            return;
        if (auto* b = qobject_cast<orders::TfrmSiparisBirlestirme*>(m)) {
            isle(m);
            // Queued: the window's own work opens further modal windows, which this watcher answers.
            QMetaObject::invokeMethod(b, [this, b] { birlestirme(b); }, Qt::QueuedConnection);
            return;
        }
        if (auto* d = qobject_cast<orders::TFrmSiparisDetay*>(m)) {
            isle(m);
            QMetaObject::invokeMethod(d, [this, d] { detay(d); }, Qt::QueuedConnection);
            return;
        }
        isle(m);
        if (m->objectName() == QStringLiteral("frmHata")) {
            for (QPlainTextEdit* e : m->findChildren<QPlainTextEdit*>())
                hatalar << e->toPlainText();
            for (QPushButton* b : m->findChildren<QPushButton*>())
                if (b->objectName() == QStringLiteral("btnDevam"))
                    b->click();
            return;
        }
        QString metin;
        for (QLabel* l : m->findChildren<QLabel*>())
            metin += l->text();
        QAbstractButton* evet = nullptr;
        QAbstractButton* tamam = nullptr;
        for (QAbstractButton* b : m->findChildren<QAbstractButton*>()) {
            if (b->text() == QStringLiteral("Evet"))
                evet = b;
            else if (b->text() == QStringLiteral("Tamam"))
                tamam = b;
        }
        if (evet || tamam) {
            mesajlar << metin;
            (evet ? evet : tamam)->click();
        } else if (auto* dlg = qobject_cast<QDialog*>(m)) {
            dlg->reject();  // a print preview
        }
    }
    void isle(QWidget* m) {
        m_islenen << m;
        QObject::connect(m, &QObject::destroyed, [this, m] { m_islenen.remove(m); });
    }

    QTimer m_zaman;
    QSet<QWidget*> m_islenen;
    // A window left open (a merge or detail step that failed before closing it) ends the test.
    modaltest::ModalNobeti m_nobet;
};

// Selects the rows of the merge list whose order number and stock code match.
int sec(orders::TfrmSiparisBirlestirme* w, const QString& fisNo, const QString& stokKodu) {
    ui::TGrid* g = w->grid();
    QTableView* t = g->tablo();
    int secilen = 0;
    for (int r = 0; r < g->satirSayisi(); ++r) {
        if (g->deger(r, QStringLiteral("FISNO")).toString() == fisNo &&
            g->deger(r, QStringLiteral("STOK_KODU")).toString() == stokKodu) {
            t->selectionModel()->select(t->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
            ++secilen;
        }
    }
    return secilen;
}

class IrsaliyeAkisiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(app::ensureDemoInstallation(dir.path(), {}), QString());
        sirket = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{QDir(dir.path()).filePath(QStringLiteral("veri/Sirket.db")),
                                    QDir(dir.path()).filePath(QStringLiteral("veri/Netsis.db"))});
        sirket->open();
        sql(QStringLiteral("UPDATE TB_AYARLAR SET VADE_UYARI = 0, CEKSENET_BUGUN_UYARI = 0, ISIRSALIYE = 1"));
        erpSiparisi = deger(QStringLiteral("SELECT ENTEGRE_NO FROM TB_SIPARIS WHERE SIPARIS_NO = 1740")).toString();
        ASSERT_FALSE(erpSiparisi.isEmpty());

        const app::Installation kurulum(QDir(dir.path()).filePath(QStringLiteral("destek")));
        const app::KurulumOkumaSonucu k = kurulum.readIdentity();
        ASSERT_TRUE(k.kimlik.has_value());
        oturum = std::make_unique<app::ProgramOturumu>(
            kurulum, *k.kimlik, program::kurulumBaglantilari(*k.kimlik),
            [](const app::ProgramOturumu::MusteriSecimi&) { return QStringLiteral("120.01.001"); });
        moduller = program::programModulleri();
        for (const std::unique_ptr<app::Modul>& m : moduller)
            m->kur(oturum->oturum(), oturum->anaPencere());
        modaltest::onNextModalOf<app::TfrmGirisEkrani>([](app::TfrmGirisEkrani* g) {
            g->edtKullaniciSifre()->setText(QStringLiteral("1234"));
            g->btnEvet()->click();
        });
        ASSERT_TRUE(oturum->baslat());
        ASSERT_TRUE(oturum->girisDurumu().girisYapildi);
    }

    void sql(const QString& metin, const db::Params& p = {}) { sirket->native().execute(metin, p); }
    QVariant deger(const QString& metin, const db::Params& p = {}) {
        const db::ResultSet rs = sirket->native().query(metin, p);
        return rs.rowCount() > 0 ? rs.at(0, 0) : QVariant();
    }
    int irsaliyeSayisi() { return deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLFATUIRS")).toInt(); }
    double teslim(const QString& fis, const QString& stok) {
        return deger(QStringLiteral("SELECT FIRMA_DOVTUT FROM erp.TBLSIPATRA WHERE FISNO = :F AND STOK_KODU = :S"),
                     {{QStringLiteral("F"), fis}, {QStringLiteral("S"), stok}})
            .toDouble();
    }
    template <typename T>
    T* bul(const char* sekme) {
        QWidget* t = oturum->anaPencere().tab(QLatin1String(destek::sayfa::SatisDestek), QLatin1String(sekme));
        return t ? t->findChild<T*>() : nullptr;
    }

    // "Sipariş İrsaliyeleştirme" among sales support's operations: the window opens empty; the
    // user types into one box, fetches the lines, picks one and creates the waybill.
    void dugmedenIrsaliye(const char* kutu, const QString& metin, const QString& fis, const QString& stok) {
        auto* dugme = oturum->anaPencere().findChild<QPushButton*>(QStringLiteral("btnSiparisIrsaliyelestirme"));
        ASSERT_NE(dugme, nullptr);
        int secilen = -1;
        izleyici.birlestirme = [&](orders::TfrmSiparisBirlestirme* w) {
            // Typed and left with Enter, which runs the box's check (the order's customer comes in).
            auto* k = w->findChild<QLineEdit*>(QLatin1String(kutu));
            k->setFocus();
            k->setText(metin);
            QTest::keyClick(k, Qt::Key_Return);
            w->findChild<QPushButton*>(QStringLiteral("btnStoklariGetir"))->click();
            secilen = sec(w, fis, stok);
            w->findChild<QPushButton*>(QStringLiteral("btnIrsaliyeOlustur"))->click();
            w->reject();
        };
        dugme->click();
        EXPECT_EQ(secilen, 1);
    }

    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> sirket;
    std::unique_ptr<app::ProgramOturumu> oturum;
    std::vector<std::unique_ptr<app::Modul>> moduller;
    ModalIzleyici izleyici;
    QString erpSiparisi;
};

TEST_F(IrsaliyeAkisiTest, DortAcilistanIrsaliyeOlusur) {
    const QString basari = QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...");
    const QString plr6 = QStringLiteral("PLR.0000006"), ozr9 = QStringLiteral("OZR.0000009"),
                  plr4 = QStringLiteral("PLR.0000004");

    // List A: by the ERP order number; 3 open, 8 in stock.
    int irsaliye = irsaliyeSayisi();
    dugmedenIrsaliye("edtSiparisNo", erpSiparisi, erpSiparisi, plr6);
    EXPECT_EQ(izleyici.hatalar, QStringList{});
    EXPECT_EQ(irsaliyeSayisi(), ++irsaliye);
    EXPECT_EQ(teslim(erpSiparisi, plr6), 3);
    EXPECT_TRUE(izleyici.mesajlar.contains(basari)) << izleyici.mesajlar.join(u'|').toStdString();

    // List C: by the customer alone; 4 of 6 still open, 12 in stock.
    dugmedenIrsaliye("edtCariKodu", QStringLiteral("120.01.001"), erpSiparisi, ozr9);
    EXPECT_EQ(izleyici.hatalar, QStringList{});
    EXPECT_EQ(irsaliyeSayisi(), ++irsaliye);
    EXPECT_EQ(teslim(erpSiparisi, ozr9), 6);

    // List B: a waiting shipping request, opened from the request list; 10 open, 4 in stock.
    auto* talepler = bul<orders::takip::BakiyeIslemleriSayfasi>("tabSiparisBakiyeIslemleri");
    ASSERT_NE(talepler, nullptr);
    talepler->yenile();
    ui::TGrid* tg = talepler->grid();
    int satir = -1;
    for (int r = 0; r < tg->satirSayisi(); ++r)
        if (tg->deger(r, QStringLiteral("ISLEM")).toString() == QLatin1String("SEVK") &&
            tg->deger(r, QStringLiteral("STOK_KODU")).toString() == plr4)
            satir = r;
    ASSERT_GE(satir, 0);
    bool isaretli = false;
    int secilen = -1;
    izleyici.birlestirme = [&](orders::TfrmSiparisBirlestirme* w) {
        isaretli = w->findChild<QCheckBox*>(QStringLiteral("chkBakiyeIslemleri"))->isChecked();
        secilen = sec(w, erpSiparisi, plr4);
        w->findChild<QPushButton*>(QStringLiteral("btnIrsaliyeOlustur"))->click();
        w->reject();
    };
    tg->setOdakSatir(satir);
    Q_EMIT tg->satirEylemi(satir, QStringLiteral("ISLEM"));
    EXPECT_EQ(izleyici.hatalar, QStringList{});
    EXPECT_TRUE(isaretli);
    EXPECT_EQ(secilen, 1);
    EXPECT_EQ(irsaliyeSayisi(), ++irsaliye);
    EXPECT_EQ(teslim(erpSiparisi, plr4), 4);
    EXPECT_EQ(deger(QStringLiteral("SELECT DURUM FROM TB_SIPARISBAKIYEISLEM WHERE ISLEM = 'SEVK' AND STOK_KODU = :S"),
                    {{QStringLiteral("S"), plr4}})
                  .toString(),
              QStringLiteral("K"));

    // The offer after a transfer from the order detail: a new order of 120.01.001, approved by
    // accounting, opened from the approval list, transferred, and its line put on a waybill.
    sql(QStringLiteral("INSERT INTO TB_SIPARIS (CARI_KODU, KAYIT_CARIKODU, SUBE_KODU, DEPO_KODU, MUHASEBE_ONAY, "
                       "SEVKTIPI, SEVKFIRMA, CARICARPAN) VALUES ('120.01.001', '120.01.001', 0, 1, 'E', 'BVAR', "
                       "'ARAS', 1)"));
    const int no = deger(QStringLiteral("SELECT MAX(SIPARIS_NO) FROM TB_SIPARIS")).toInt();
    sql(QStringLiteral("INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, NETFIYAT, "
                       "KDV_ORANI, DEPO_KODU) VALUES (:N, 1, '120.01.001', :S, 2, 10, 10, 20, 1)"),
        {{QStringLiteral("N"), no}, {QStringLiteral("S"), plr6}});
    auto* onay = bul<orders::SiparisOnaySayfasi>("tabSiparisOnay");
    ASSERT_NE(onay, nullptr);
    onay->yenile();
    ui::TGrid* og = onay->grid();
    for (int r = 0; r < og->satirSayisi(); ++r)
        if (og->deger(r, QStringLiteral("siparis_no")).toInt() == no)
            og->setOdakSatir(r);
    ASSERT_EQ(og->odakDeger(QStringLiteral("siparis_no")).toInt(), no);
    bool detayAcikKaldi = false;
    QString yeniErp;
    izleyici.detay = [&](orders::TFrmSiparisDetay* d) {
        d->findChild<QPushButton*>(QStringLiteral("btnNetsiseAktar"))->click();
        detayAcikKaldi = d->isVisible();
        if (detayAcikKaldi)
            d->reject();
    };
    secilen = -1;
    izleyici.birlestirme = [&](orders::TfrmSiparisBirlestirme* w) {
        yeniErp = deger(QStringLiteral("SELECT ENTEGRE_NO FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                        {{QStringLiteral("N"), no}}).toString();
        secilen = sec(w, yeniErp, plr6);
        w->findChild<QPushButton*>(QStringLiteral("btnIrsaliyeOlustur"))->click();
        w->reject();
    };
    izleyici.mesajlar.clear();
    onay->findChild<QPushButton*>(QStringLiteral("btnSiparisAc"))->click();
    EXPECT_EQ(izleyici.hatalar, QStringList{});
    EXPECT_FALSE(detayAcikKaldi);
    EXPECT_FALSE(yeniErp.isEmpty());
    EXPECT_EQ(secilen, 1);
    EXPECT_EQ(irsaliyeSayisi(), ++irsaliye);
    EXPECT_EQ(teslim(yeniErp, plr6), 2);
    EXPECT_TRUE(izleyici.mesajlar.contains(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")))
        << izleyici.mesajlar.join(u'|').toStdString();
}

}  // namespace
