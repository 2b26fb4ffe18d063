// The kernel and the company: opening the ERP file and checking who opens which company.

#include "GomuluKernel.h"

#include "GomuluIc.h"
#include "embedded/SqliteStatement.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace erp {

namespace gomulu {

// Every company operation passes through this check. A released kernel (birakildi set, or no
// database left) is reported before this company's own closed flag, so a closed company of a
// released kernel reports the release. The reference points into the shared Baglanti and must not
// be kept past birak().
embedded::EmbeddedDatabase& SirketBilgisi::vt() const {
    if (baglanti->birakildi || !baglanti->vt)
        throw ErpHatasi(QStringLiteral("Netsis çekirdeği bırakılmış; işlem yapılamaz"));
    if (kapali)
        throw ErpHatasi(QStringLiteral("Şirket kapatılmış; işlem yapılamaz: ") + sirketAdi);
    return *baglanti->vt;
}

// This adds a check on the raw SQLite handle after vt() passes, because the prepared statements
// built on it need a live handle.
sqlite3* SirketBilgisi::tutamak() const {
    sqlite3* h = vt().sqliteHandle();
    if (!h)
        throw ErpHatasi(QStringLiteral("Netsis veritabanı bağlantısı kapalı"));
    return h;
}

namespace {

// Hex SHA-256 of UTF-8 (salt + password), as the login table keeps it.
QString sifreOzeti(const QString& tuz, const QString& sifre) {
    // The salt comes first: salt "ab" and password "x" hash the UTF-8 bytes of "abx". toHex gives
    // lower-case digits, and the caller compares them exactly with the stored digest.
    return QString::fromLatin1(
        QCryptographicHash::hash((tuz + sifre).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// This is the caller's handle on an opened company. Its SirketBilgisi is shared with every
// document, query and printer made from it, so closing it through kapat() or destruction sets
// kapali, and those objects then throw in vt().
class GomuluSirket final : public Sirket {
public:
    explicit GomuluSirket(std::shared_ptr<SirketBilgisi> bilgi) : m_bilgi(std::move(bilgi)) {}
    // Destruction only marks the shared info closed. Objects still holding it keep it alive but
    // can no longer work.
    ~GomuluSirket() override { m_bilgi->kapali = true; }

    // Only the company's closed flag is checked here, not whether the kernel was released.
    int subeKodu() const override {
        if (m_bilgi->kapali)
            throw ErpHatasi(QStringLiteral("Şirket kapatılmış: ") + m_bilgi->sirketAdi);
        return m_bilgi->subeKodu;
    }
    void kapat() override { m_bilgi->kapali = true; }

    const std::shared_ptr<SirketBilgisi>& bilgi() const { return m_bilgi; }

private:
    std::shared_ptr<SirketBilgisi> m_bilgi;
};

// Holds one shared Baglanti. Every company opened here stores the same pointer, and acikSirket
// uses that to tell its own companies from another kernel's.
class GomuluKernelImpl final : public Kernel {
public:
    explicit GomuluKernelImpl(std::shared_ptr<Baglanti> baglanti) : m_baglanti(std::move(baglanti)) {}
    ~GomuluKernelImpl() override { birak(); }

    // The checks run in this order: company name, database user, branch, ERP login, password. The
    // first failure throws, and no company object is made.
    std::unique_ptr<Sirket> sirketAc(const SirketGirisi& giris) override {
        if (m_baglanti->birakildi)
            throw ErpHatasi(QStringLiteral("Netsis çekirdeği bırakılmış; şirket açılamaz"));
        return erpIcinde([&]() -> std::unique_ptr<Sirket> {
            sqlite3* h = m_baglanti->vt->sqliteHandle();
            const QString sirketAdi = giris.sirketAdi.trimmed();
            HazirKomut sirket(
                h,
                QStringLiteral("SELECT SIRKET_ADI, VT_KULLANICI FROM TBLNETSISSIRKET WHERE SIRKET_ADI = ?1"));
            sirket->bind(1, sirketAdi);
            // An empty name short-circuits before step(), so a row with an empty SIRKET_ADI is
            // never matched. The error shows the name as typed, untrimmed.
            if (sirketAdi.isEmpty() || !sirket->step())
                throw ErpHatasi(QStringLiteral("Şirket bulunamadı: ") + giris.sirketAdi);
            // Database logins compare without regard to case, as on the ERP's server.
            if (sirket->text(1).compare(giris.vtKullanici.trimmed(), Qt::CaseInsensitive) != 0)
                throw ErpHatasi(QStringLiteral("Veritabanı kullanıcısı hatalı: ") + giris.vtKullanici);

            // The branch is looked up by its code alone, with no reference to the company.
            HazirKomut sube(
                h, QStringLiteral("SELECT 1 FROM TBLNETSISSUBE WHERE SUBE_KODU = ?1"));
            sube->bindInt(1, giris.subeKodu);
            if (!sube->step())
                throw ErpHatasi(QStringLiteral("Şube bulunamadı: %1").arg(giris.subeKodu));

            // One text for an unknown login and a wrong password: the error must not tell which
            // of the two was right.
            const QString hatali = QStringLiteral("Kullanıcı adı veya şifre hatalı");
            HazirKomut kullanici(
                h, QStringLiteral(
                       "SELECT KULLANICI, TUZ, SIFRE_OZETI FROM TBLNETSISKULLANICI WHERE KULLANICI = ?1"));
            kullanici->bind(1, giris.erpKullanici.trimmed());
            if (giris.erpKullanici.trimmed().isEmpty() || !kullanici->step())
                throw ErpHatasi(hatali);
            // The salt is column 1 and the digest column 2. The password is hashed as given,
            // untrimmed, while the login name was trimmed.
            if (sifreOzeti(kullanici->text(1), giris.erpSifre) != kullanici->text(2))
                throw ErpHatasi(hatali);

            auto bilgi = std::make_shared<SirketBilgisi>();
            bilgi->baglanti = m_baglanti;
            // Company and user names are kept as the database spells them, not as they were typed.
            bilgi->sirketAdi = sirket->text(0);
            bilgi->kullanici = kullanici->text(0);
            bilgi->subeKodu = giris.subeKodu;
            return std::make_unique<GomuluSirket>(std::move(bilgi));
        });
    }

    std::unique_ptr<Belge> yeniBelge(Sirket& sirket, BelgeTuru tur) override {
        if (tur != BelgeTuru::Irsaliye && tur != BelgeTuru::MusteriSiparisi)
            throw ErpHatasi(QStringLiteral("Desteklenmeyen belge türü: %1").arg(int(tur)));
        // The kind is checked before the company, so an unsupported kind throws even for a foreign
        // or closed company.
        return belgeOlustur(acikSirket(sirket), tur);
    }

    std::unique_ptr<Sorgu> yeniSorgu(Sirket& sirket) override { return sorguOlustur(acikSirket(sirket)); }

    std::unique_ptr<Yazici> yeniYazici(Sirket& sirket, BaskiServisi& servis) override {
        return yaziciOlustur(acikSirket(sirket), servis);
    }

    // Repeat calls return at once. The flag is set before the database is handed to baglantiBirak,
    // so vt() on any company already refuses work during and after the release.
    void birak() override {
        if (m_baglanti->birakildi)
            return;
        m_baglanti->birakildi = true;
        baglantiBirak(std::move(m_baglanti->vt));
    }

private:
    // The dynamic_cast rejects companies of another Kernel implementation. The pointer comparison
    // rejects companies of another gomulu kernel. The vt() call then throws for a closed company
    // or a released kernel.
    std::shared_ptr<SirketBilgisi> acikSirket(Sirket& sirket) const {
        auto* bizim = dynamic_cast<GomuluSirket*>(&sirket);
        if (!bizim || bizim->bilgi()->baglanti != m_baglanti)
            throw ErpHatasi(QStringLiteral("Şirket bu Netsis çekirdeğiyle açılmamış"));
        bizim->bilgi()->vt();  // closed company or released kernel
        return bizim->bilgi();
    }

    std::shared_ptr<Baglanti> m_baglanti;
};

}  // namespace

}  // namespace gomulu

std::unique_ptr<Kernel> gomuluKernelOlustur(const QString& erpDosyasi) {
    // A blank or whitespace-only path is rejected, and isFile() is false for both missing paths
    // and directories.
    if (erpDosyasi.trimmed().isEmpty() || !QFileInfo(erpDosyasi).isFile())
        throw ErpHatasi(QStringLiteral("Netsis veritabanı dosyası bulunamadı: ") + erpDosyasi);
    auto baglanti = std::make_shared<gomulu::Baglanti>();
    try {
        baglanti->vt = gomulu::baglantiAc(erpDosyasi);
    } catch (const db::DbError& e) {
        // A database open failure is rethrown as ErpHatasi carrying the server's text.
        throw ErpHatasi(QStringLiteral("Netsis veritabanı açılamadı: ") + e.serverText());
    }
    return std::make_unique<gomulu::GomuluKernelImpl>(std::move(baglanti));
}

}  // namespace erp
