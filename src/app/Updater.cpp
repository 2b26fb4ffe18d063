/*
 * Updates the program in place from a signed release description. First the signature and then the
 * description are downloaded, each with a size limit, and checked against the public key before
 * anything in them is used. Every target path is checked for stray folders or links leading
 * outside the program folder. Each file is downloaded into a download folder and checked for size
 * and SHA-256. Then the old files are moved into a backup folder and the new ones moved in, with
 * every move undone if one fails. Guncelleme holds the references, the verified description and
 * the byte total that its steps share, and the progress callback can cancel during the description
 * and download steps.
 */
#include "Updater.h"

#include "UpdaterManifest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace app {

namespace {

// Download limits: the description may be up to 4 MiB and its signature up to 4 KiB. The source
// stops a transfer that grows past them.
constexpr qint64 kEnBuyukTanim = 4 * 1024 * 1024;
constexpr qint64 kEnBuyukImza = 4 * 1024;

using Durum = GuncellemeSonucu::Durum;

GuncellemeSonucu sonuc(Durum durum, const QString& surum, const QString& mesaj) {
    return {durum, surum, mesaj};
}

QString iptalMetni() {
    return QStringLiteral("Güncelleme iptal edildi.");
}

// Inside `root` (both canonical), or `root` itself.
bool icinde(const QString& path, const QString& root) {
    // Adding the '/' keeps a sibling that merely shares the prefix from counting as inside:
    // "/opt/app2" is not inside "/opt/app". Both sides must be canonical for the comparison to
    // mean anything.
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// Why `yol` cannot be written under `kok`, or empty. Run before anything is downloaded or moved,
// so that the replacing step meets no surprise it could have seen coming.
QString hedefSorunu(const QString& kok, const QString& yol) {
    // A real folder sitting where a file should go cannot be replaced by a rename, so it is
    // refused. A link to a folder does not count as one here.
    const QFileInfo target(QDir(kok).filePath(yol));
    if (target.isDir() && !target.isSymLink())
        return QStringLiteral("\"%1\" programın klasöründe bir klasör.").arg(yol);
    // Every existing parent has to be a real folder inside the program folder: a link there
    // would carry the write elsewhere.
    if (!yol.contains(QLatin1Char('/')))
        return {};
    // The walk climbs from the file's folder towards the root until it finds the first parent that
    // exists. Folders that do not exist yet will be created inside it. For "lib/x.dll" with no lib
    // folder, the check lands on the program folder itself, which passes.
    QString parent = QDir(kok).filePath(yol.section(QLatin1Char('/'), 0, -2));
    for (;;) {
        const QFileInfo info(parent);
        // A dangling link also stops the walk. It is then refused either as not being a folder or
        // by the containment check.
        if (info.exists() || info.isSymLink()) {
            if (!info.isDir())
                return QStringLiteral("\"%1\" için gereken klasör yerinde bir dosya var.").arg(yol);
            if (!icinde(info.canonicalFilePath(), kok))
                return QStringLiteral("\"%1\" programın klasörü dışına çıkıyor.").arg(yol);
            return {};
        }
        parent = QFileInfo(parent).path();
    }
}

// Returns an empty result when the file cannot be opened or read. The caller compares that with
// the expected hash.
QByteArray sha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

// The folder is emptied and recreated, so leftovers from an earlier run never mix with this one.
// The result is false if either step fails.
bool klasoruHazirla(const QString& path) {
    QDir dir(path);
    if (dir.exists() && !dir.removeRecursively())
        return false;
    return QDir().mkpath(path);
}

// One file moved in: where the old one went (empty when there was none).
struct Degisim {
    QString hedef;
    QString yedek;
    bool yeniYerinde = false;
};

// Works through the list newest first. A file that was moved in is removed, and then its backup,
// if any, is renamed back to its original place.
void geriAl(const std::vector<Degisim>& degisimler) {
    for (auto it = degisimler.rbegin(); it != degisimler.rend(); ++it) {
        if (it->yeniYerinde)
            QFile::remove(it->hedef);
        if (!it->yedek.isEmpty())
            QFile::rename(it->yedek, it->hedef);
    }
}

class Guncelleme final {
public:
    Guncelleme(const GuncellemeHedefi& hedef, GuncellemeKaynagi& kaynak, const IlerlemeBildirimi& ilerleme)
        : m_hedef(hedef), m_kaynak(kaynak), m_ilerleme(ilerleme) {}

    // Only the signed description: does the server offer a release newer than this program?
    bool yeniSurumVar() { return tanimAl().durum == Durum::Kuruldu && m_tanim.has_value(); }

    // The program folder is made canonical once, so every containment check compares like with
    // like. Work stops at the first step that does not report Kuruldu.
    GuncellemeSonucu calistir() {
        m_kok = QFileInfo(m_hedef.programKlasoru).canonicalFilePath();
        if (m_kok.isEmpty())
            return sonuc(Durum::Basarisiz, {}, QStringLiteral("Programın klasörü bulunamadı."));
        m_indirme = QDir(m_kok).filePath(QLatin1String(kIndirmeKlasoru));

        GuncellemeSonucu tanimSonucu = tanimAl();
        if (!m_tanim.has_value())
            return tanimSonucu;

        // Every target path is checked before any byte of a file is fetched, so one bad path
        // refuses the whole release without touching disk.
        for (const GuncellemeDosyasi& dosya : m_tanim->dosyalar) {
            const QString sorun = hedefSorunu(m_kok, dosya.yol);
            if (!sorun.isEmpty())
                return sonuc(Durum::Reddedildi, m_tanim->surum,
                             QStringLiteral("Güncelleme kurulamaz: ") + sorun);
        }

        GuncellemeSonucu indirmeSonucu = indir();
        if (indirmeSonucu.durum != Durum::Kuruldu) {
            // The partly filled download folder is removed on every failure or cancellation, and
            // after an install attempt as well.
            QDir(m_indirme).removeRecursively();
            return indirmeSonucu;
        }
        GuncellemeSonucu kurulum = degistir();
        QDir(m_indirme).removeRecursively();
        return kurulum;
    }

private:
    // Returns the callback's answer, where false asks for a cancel. With no callback it always
    // continues. The file count is 0 until the description has been accepted.
    bool bildir(GuncellemeAsamasi asama, const QString& dosya, int sira, qint64 alinan) {
        if (!m_ilerleme)
            return true;
        const int sayi = m_tanim ? static_cast<int>(m_tanim->dosyalar.size()) : 0;
        return m_ilerleme({asama, dosya, sira, sayi, alinan, m_toplam});
    }

    // The signature first: nothing of a description is believed before it is checked.
    GuncellemeSonucu tanimAl() {
        // A cancel before or during either download ends with Iptal and no description.
        if (!bildir(GuncellemeAsamasi::Tanim, {}, 0, 0))
            return sonuc(Durum::Iptal, {}, iptalMetni());
        QByteArray imza;
        QByteArray json;
        const std::pair<const char*, QByteArray*> parcalar[] = {{kGuncellemeImzasi, &imza},
                                                                {kGuncellemeTanimi, &json}};
        for (const auto& [ad, icerik] : parcalar) {
            // The signature is fetched first and capped at the small limit, and the description
            // gets the large one. Both are written into memory buffers, never to disk.
            const qint64 sinir = icerik == &imza ? kEnBuyukImza : kEnBuyukTanim;
            QBuffer buffer(icerik);
            buffer.open(QIODevice::WriteOnly);
            const IndirmeSonucu alindi = m_kaynak.indir(QLatin1String(ad), buffer, sinir, [this](qint64) {
                return bildir(GuncellemeAsamasi::Tanim, {}, 0, 0);
            });
            switch (alindi.durum) {
                case IndirmeSonucu::Durum::Tamam:
                    break;
                case IndirmeSonucu::Durum::Iptal:
                    return sonuc(Durum::Iptal, {}, iptalMetni());
                case IndirmeSonucu::Durum::FazlaBuyuk:
                    return sonuc(
                        Durum::Reddedildi, {},
                        QStringLiteral("Güncelleme tanımı beklenenden büyük; güncelleme yapılmadı."));
                case IndirmeSonucu::Durum::Hata:
                    return sonuc(Durum::Basarisiz, {}, alindi.hata);
            }
        }
        TanimOkumaSonucu okunan =
            guncellemeTanimiOku(json, imza, m_hedef.acikAnahtar, m_hedef.kanal, m_hedef.mevcutSurum);
        // The description is kept only when guncellemeTanimiOku returns one. Its reason for
        // refusing becomes the message.
        if (!okunan.tanim)
            return sonuc(Durum::Reddedildi, {}, okunan.hata);
        m_tanim = std::move(okunan.tanim);
        // The total of the listed sizes is the denominator for download progress.
        for (const GuncellemeDosyasi& dosya : m_tanim->dosyalar)
            m_toplam += dosya.boyut;
        return sonuc(Durum::Kuruldu, m_tanim->surum, {});
    }

    GuncellemeSonucu indir() {
        const QString surum = m_tanim->surum;
        if (!klasoruHazirla(m_indirme))
            return sonuc(Durum::Basarisiz, surum,
                         QStringLiteral("İndirme klasörü hazırlanamadı: ") + m_indirme);
        qint64 oncekiler = 0;
        int sira = 0;
        for (const GuncellemeDosyasi& dosya : m_tanim->dosyalar) {
            // Files are numbered from 1 for progress. oncekiler holds the bytes of the files
            // already finished, so progress passed to the callback counts across the whole
            // release.
            ++sira;
            const QString yerel = QDir(m_indirme).filePath(dosya.yol);
            QFile file(yerel);
            if (!QDir().mkpath(QFileInfo(yerel).path()) || !file.open(QIODevice::WriteOnly))
                return sonuc(Durum::Basarisiz, surum, QStringLiteral("Dosya yazılamadı: ") + yerel);
            const IndirmeSonucu alindi = m_kaynak.indir(dosya.yol, file, dosya.boyut, [&](qint64 alinan) {
                return bildir(GuncellemeAsamasi::Indirme, dosya.yol, sira, oncekiler + alinan);
            });
            // The file is closed before its size and hash are checked, so everything written has
            // reached disk.
            file.close();
            switch (alindi.durum) {
                case IndirmeSonucu::Durum::Tamam:
                    break;
                case IndirmeSonucu::Durum::Iptal:
                    return sonuc(Durum::Iptal, surum, iptalMetni());
                // More data than the listed size is treated like a hash mismatch: the release is
                // refused rather than reported as a network error.
                case IndirmeSonucu::Durum::FazlaBuyuk:
                    return dogrulanamadi(dosya.yol);
                case IndirmeSonucu::Durum::Hata:
                    return sonuc(Durum::Basarisiz, surum, alindi.hata);
            }
            if (QFileInfo(yerel).size() != dosya.boyut || sha256(yerel) != dosya.sha256)
                return dogrulanamadi(dosya.yol);
            oncekiler += dosya.boyut;
            if (!bildir(GuncellemeAsamasi::Indirme, dosya.yol, sira, oncekiler))
                return sonuc(Durum::Iptal, surum, iptalMetni());
        }
        return sonuc(Durum::Kuruldu, surum, {});
    }

    GuncellemeSonucu dogrulanamadi(const QString& yol) const {
        return sonuc(Durum::Reddedildi, m_tanim->surum,
                     QStringLiteral("\"%1\" dosyası doğrulanamadı (boyut ya da SHA-256 tutmuyor); "
                                    "güncelleme yapılmadı.")
                         .arg(yol));
    }

    // Old files go aside into the backup folder (kept until the next update, in case someone
    // needs the previous version back), new ones come in; any failure undoes every move.
    GuncellemeSonucu degistir() {
        const QString surum = m_tanim->surum;
        // The callback's answer is ignored from here on: once files start moving, the install
        // cannot be cancelled.
        bildir(GuncellemeAsamasi::Kurulum, {}, 0, m_toplam);
        const QString yedekKoku = QDir(m_kok).filePath(QLatin1String(kYedekKlasoru));
        // Emptying the backup folder here drops the previous update's backup. What remains
        // afterwards is the version this call replaces.
        if (!klasoruHazirla(yedekKoku))
            return sonuc(Durum::Basarisiz, surum,
                         QStringLiteral("Yedek klasörü hazırlanamadı: ") + yedekKoku);

        std::vector<Degisim> degisimler;
        degisimler.reserve(m_tanim->dosyalar.size());
        for (const GuncellemeDosyasi& dosya : m_tanim->dosyalar) {
            Degisim d;
            d.hedef = QDir(m_kok).filePath(dosya.yol);
            const QString yeni = QDir(m_indirme).filePath(dosya.yol);
            const QFileInfo eski(d.hedef);
            // A dangling link at the target still counts as an old file and is moved aside.
            const bool vardi = eski.exists() || eski.isSymLink();
            const QFile::Permissions izinler = vardi ? QFile::permissions(d.hedef) : QFile::Permissions{};
            bool ok = QDir().mkpath(QFileInfo(d.hedef).path());
            if (ok && vardi) {
                const QString yedek = QDir(yedekKoku).filePath(dosya.yol);
                ok = QDir().mkpath(QFileInfo(yedek).path()) && QFile::rename(d.hedef, yedek);
                if (ok)
                    d.yedek = yedek;
            }
            if (ok) {
                ok = QFile::rename(yeni, d.hedef);
                d.yeniYerinde = ok;
            }
            // The entry is recorded before the result is checked. A file whose old copy was
            // already moved aside but whose new copy failed to arrive is then restored as well.
            degisimler.push_back(d);
            if (!ok) {
                geriAl(degisimler);
                return sonuc(
                    Durum::Basarisiz, surum,
                    QStringLiteral("\"%1\" değiştirilemedi; eski dosyalar geri konuldu.").arg(dosya.yol));
            }
            // A replaced file keeps its old permissions. A new file gets execute bits only when
            // the description marks it executable.
            if (vardi)
                QFile::setPermissions(d.hedef, izinler);
            else if (dosya.calistirilabilir)
                QFile::setPermissions(d.hedef, QFile::permissions(d.hedef) | QFile::ExeOwner |
                                                   QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
        }
        return sonuc(Durum::Kuruldu, surum, QStringLiteral("Sürüm %1 kuruldu.").arg(surum));
    }

    // These references must outlive the object. Both free functions use a temporary that ends
    // within the call.
    const GuncellemeHedefi& m_hedef;
    GuncellemeKaynagi& m_kaynak;
    const IlerlemeBildirimi& m_ilerleme;
    QString m_kok;
    QString m_indirme;
    std::optional<GuncellemeTanimi> m_tanim;
    qint64 m_toplam = 0;
};

}  // namespace

GuncellemeSonucu guncellemeYap(const GuncellemeHedefi& hedef, GuncellemeKaynagi& kaynak,
                               const IlerlemeBildirimi& ilerleme) {
    return Guncelleme(hedef, kaynak, ilerleme).calistir();
}

bool yeniSurumVar(const GuncellemeHedefi& hedef, GuncellemeKaynagi& kaynak) {
    const IlerlemeBildirimi ilerlemeYok;
    // An empty callback makes bildir always continue, and the check downloads and verifies only
    // the description.
    return Guncelleme(hedef, kaynak, ilerlemeYok).yeniSurumVar();
}

}  // namespace app
