/*
 * Tests opening a company through the embedded kernel and what happens after a company is closed
 * or the kernel is released. A parameterized table starts from the correct login and applies one
 * change per case. Each case then expects either an opened company on branch 0, or an ErpHatasi
 * whose message starts with the expected text and never contains the entered password. Further
 * tests check four things: a missing database file is refused and is not created; closing a
 * company or releasing the kernel twice is harmless, while later calls throw; a company from
 * another kernel is refused; and a connection kept after release is not reused for a file replaced
 * at the same path.
 */
#include "ErpFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <functional>

using erptest::AcikSirket;
using erptest::dogruGiris;
using erptest::ErpDosyasi;

namespace {

// One table case: ad becomes the test name suffix, degistir edits a copy of the correct login, and
// hata is the expected message prefix.
struct AcmaDurumu {
    const char* ad;
    std::function<void(erp::SirketGirisi&)> degistir;
    const char* hata;  // empty: the company opens
};

class SirketAcma : public ::testing::TestWithParam<AcmaDurumu> {};

TEST_P(SirketAcma, ChecksCompanyDatabaseUserBranchAndLogin) {
    ErpDosyasi dosya;
    auto kernel = erp::gomuluKernelOlustur(dosya.yol);
    erp::SirketGirisi giris = dogruGiris();
    // Each case differs from dogruGiris only in the fields its lambda sets.
    GetParam().degistir(giris);
    const QString beklenen = QString::fromUtf8(GetParam().hata);
    // An empty expected message means the company must open; the correct login asks for branch 0,
    // so that is the branch it must report.
    if (beklenen.isEmpty()) {
        auto sirket = kernel->sirketAc(giris);
        EXPECT_EQ(sirket->subeKodu(), 0);
        return;
    }
    try {
        kernel->sirketAc(giris);
        FAIL() << "opened";
    } catch (const erp::ErpHatasi& e) {
        EXPECT_TRUE(e.mesaj().startsWith(beklenen)) << e.mesaj().toStdString();
        // Skipped for an empty password, because every message contains the empty string.
        if (!giris.erpSifre.isEmpty()) {
            EXPECT_FALSE(e.mesaj().contains(giris.erpSifre));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Erp, SirketAcma,
    ::testing::Values(
        AcmaDurumu{"dogru", [](erp::SirketGirisi&) {}, ""},
        AcmaDurumu{"adlar_harf_farki",
                   [](erp::SirketGirisi& g) {
                       // Names that differ from the correct login only in letter case still open
                       // the company; the sifrede_harf_farki case below shows the password is
                       // compared with case.
                       g.sirketAdi = QStringLiteral("demo oto");
                       g.vtKullanici = QStringLiteral("NETSIS");
                       g.erpKullanici = QStringLiteral("ahmet");
                   },
                   ""},
        AcmaDurumu{"bilinmeyen_sirket", [](erp::SirketGirisi& g) { g.sirketAdi = QStringLiteral("YOK"); },
                   "Şirket bulunamadı: YOK"},
        AcmaDurumu{"bos_sirket", [](erp::SirketGirisi& g) { g.sirketAdi.clear(); }, "Şirket bulunamadı"},
        AcmaDurumu{"vt_kullanicisi", [](erp::SirketGirisi& g) { g.vtKullanici = QStringLiteral("sa"); },
                   "Veritabanı kullanıcısı hatalı"},
        AcmaDurumu{"sube", [](erp::SirketGirisi& g) { g.subeKodu = 7; }, "Şube bulunamadı: 7"},
        AcmaDurumu{"bilinmeyen_kullanici",
                   [](erp::SirketGirisi& g) { g.erpKullanici = QStringLiteral("MEHMET"); },
                   "Kullanıcı adı veya şifre hatalı"},
        AcmaDurumu{"yanlis_sifre", [](erp::SirketGirisi& g) { g.erpSifre = QStringLiteral("Gizli-2"); },
                   "Kullanıcı adı veya şifre hatalı"},
        AcmaDurumu{"sifrede_harf_farki", [](erp::SirketGirisi& g) { g.erpSifre = QStringLiteral("gizli-1"); },
                   "Kullanıcı adı veya şifre hatalı"},
        AcmaDurumu{"bos_sifre", [](erp::SirketGirisi& g) { g.erpSifre.clear(); },
                   "Kullanıcı adı veya şifre hatalı"}),
    [](const ::testing::TestParamInfo<AcmaDurumu>& i) { return std::string(i.param.ad); });

TEST(ErpKernel, MissingFileIsRefused) {
    TempFolder dir;
    try {
        // The path is inside a fresh temporary folder, so nothing exists there before the call.
        erp::gomuluKernelOlustur(dir.file(QStringLiteral("Yok.db")));
        FAIL() << "opened";
    } catch (const erp::ErpHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(QStringLiteral("bulunamadı"))) << e.mesaj().toStdString();
    }
    // Refusing the file must not leave an empty database behind at that path.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("Yok.db"))));
}

TEST(ErpKernel, ClosingIsIdempotentAndLaterCallsThrow) {
    AcikSirket s;
    // The order and the query are made before closing, so the test can check that objects from a
    // closed company also throw.
    auto belge = s.ornekSiparis();
    auto sorgu = s.kernel->yeniSorgu(*s.sirket);
    s.sirket->kapat();
    s.sirket->kapat();
    EXPECT_THROW(s.sirket->subeKodu(), erp::ErpHatasi);
    EXPECT_THROW(s.kernel->yeniBelge(*s.sirket, erp::BelgeTuru::MusteriSiparisi), erp::ErpHatasi);
    EXPECT_THROW(belge->kaydet(), erp::ErpHatasi);
    EXPECT_THROW(sorgu->ac(QStringLiteral("SELECT 1 AS X")), erp::ErpHatasi);
    // The order was never saved, so closing must not have written a header row.
    EXPECT_EQ(s.dosya.say("TBLSIPAMAS"), 0);

    // A company opened again works; releasing the kernel ends it and every later call.
    auto yeniden = s.kernel->sirketAc(dogruGiris());
    auto sorgu2 = s.kernel->yeniSorgu(*yeniden);
    // Releasing twice must not throw; after release, the kernel and every query it handed out must
    // throw.
    s.kernel->birak();
    s.kernel->birak();
    EXPECT_THROW(s.kernel->sirketAc(dogruGiris()), erp::ErpHatasi);
    EXPECT_THROW(sorgu2->ac(QStringLiteral("SELECT 1 AS X")), erp::ErpHatasi);
    EXPECT_THROW(s.kernel->yeniSorgu(*yeniden), erp::ErpHatasi);
    // Closing a company whose kernel is already released is expected to pass without an exception.
    yeniden->kapat();
}

TEST(ErpKernel, CompanyOfAnotherKernelIsRefused) {
    AcikSirket s;
    // A second kernel over the same file must still refuse a company object opened by the first
    // one.
    auto baska = erp::gomuluKernelOlustur(s.dosya.yol);
    EXPECT_THROW(baska->yeniBelge(*s.sirket, erp::BelgeTuru::MusteriSiparisi), erp::ErpHatasi);
}

}  // namespace

// A released kernel's connection serves the next kernel of the thread, but never for a file
// that was replaced at the same path meanwhile: the new kernel must see the new file.
TEST(ErpKernel, ReplacedFileIsNotServedByAnOldConnection) {
    erptest::ErpDosyasi ilk;
    const QString yol = ilk.yol;
    {
        auto kernel = erp::gomuluKernelOlustur(yol);
        kernel->sirketAc(erptest::dogruGiris());
        kernel->birak();
    }
    // The fixture's own handle is dropped before the file and its -wal and -shm side files are
    // removed, so nothing of the old database remains at the path.
    ilk.vt.reset();
    ASSERT_TRUE(QFile::remove(yol));
    QFile::remove(yol + QStringLiteral("-wal"));
    QFile::remove(yol + QStringLiteral("-shm"));
    {
        // The new file holds only a company row, with no branch or login data.
        embedded::EmbeddedDatabase yeni(embedded::EmbeddedFiles{QString(), yol});
        yeni.open();
        yeni.native().execute(QStringLiteral("INSERT INTO TBLNETSISSIRKET VALUES ('YENİ ŞİRKET', 'netsis')"));
    }
    auto kernel = erp::gomuluKernelOlustur(yol);
    erp::SirketGirisi g = erptest::dogruGiris();
    EXPECT_THROW(kernel->sirketAc(g), erp::ErpHatasi);  // the old file's company is gone
    g.sirketAdi = QStringLiteral("YENİ ŞİRKET");
    try {
        kernel->sirketAc(g);
        ADD_FAILURE() << "login accepted on a file without logins";
    } catch (const erp::ErpHatasi& e) {
        // The new company is found, and the failure comes from the branch check with the login's
        // branch 0, so the branch check runs before any login check.
        EXPECT_EQ(e.mesaj(), QStringLiteral("Şube bulunamadı: 0"));
    }
}
