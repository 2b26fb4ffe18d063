#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace app {

struct IndirmeSonucu {
    enum class Durum { Tamam, Iptal, FazlaBuyuk, Hata };
    Durum durum = Durum::Tamam;
    QString hata;  // Turkish reason when Hata
};

// Where the update description and the program files come from: the installation's folder on
// the update server. Implemented over FTP/HTTPS with libcurl; tests may plug in others.
class GuncellemeKaynagi {
public:
    virtual ~GuncellemeKaynagi() = default;
    // Told the bytes received so far; returning false stops the transfer.
    using AlinanBildirimi = std::function<bool(qint64 alinan)>;
    // Copies `yol` (relative to the folder) into `hedef`, refusing to write more than `enFazla`
    // bytes so that a hostile server cannot fill the disk.
    virtual IndirmeSonucu indir(const QString& yol, QIODevice& hedef, qint64 enFazla,
                                const AlinanBildirimi& ilerleme) = 0;
};

struct GuncellemeHedefi {
    QString programKlasoru;
    QString mevcutSurum;     // "%d.%d.%d.%d"
    QString kanal;           // the installation key (CompanyBr); releases carry it in their description
    QByteArray acikAnahtar;  // raw Ed25519 public key, 32 bytes
};

enum class GuncellemeAsamasi { Tanim, Indirme, Kurulum };

struct GuncellemeIlerlemesi {
    GuncellemeAsamasi asama = GuncellemeAsamasi::Tanim;
    QString dosya;
    int dosyaSirasi = 0;  // 1-based while downloading
    int dosyaSayisi = 0;
    qint64 alinan = 0;  // bytes of all files so far
    qint64 toplam = 0;
};

// Returning false asks to stop; it is honoured until replacing begins, never half-way through.
using IlerlemeBildirimi = std::function<bool(const GuncellemeIlerlemesi&)>;

struct GuncellemeSonucu {
    enum class Durum {
        Kuruldu,     // the new files are in place; the program has to be started again
        Reddedildi,  // the server offered something that must not be installed
        Basarisiz,   // the server could not be reached or the files could not be replaced
        Iptal,
        Kapali,  // the installation has no update key or server
    };
    Durum durum = Durum::Basarisiz;
    QString surum;  // the offered version, once known
    QString mesaj;  // Turkish text for the user
};

// One update attempt: fetch the description and its signature, check them, download every file
// into a staging folder inside the program folder and check its size and SHA-256, and only when
// all are good move the old files aside and the new ones in. Any failure before that point
// leaves the program folder as it was; a failure while replacing puts the old files back.
//
// The files are swapped by renaming, which a running program survives on Linux. On Windows the
// files of the running program are locked, so there a helper process has to do the replacing
// after the program exits; that helper is not part of this build.
GuncellemeSonucu guncellemeYap(const GuncellemeHedefi& hedef, GuncellemeKaynagi& kaynak,
                               const IlerlemeBildirimi& ilerleme = {});

// Whether the server offers a release this program would install: its description is fetched
// and checked (signature, channel, a version newer than the current one) exactly as an update
// checks it, and nothing is downloaded besides. Any failure answers no.
bool yeniSurumVar(const GuncellemeHedefi& hedef, GuncellemeKaynagi& kaynak);

}  // namespace app
