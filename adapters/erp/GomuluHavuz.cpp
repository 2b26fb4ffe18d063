// Connections and prepared statements the embedded kernel keeps between kernels.
//
// The program makes a kernel for every order it transfers, and opening the ERP file (WAL mode,
// the schema check, the functions) costs about as much as writing the order itself. A released
// kernel therefore leaves its connection here for the next kernel of the same thread and file
// (a connection belongs to the thread that opened it). An idle connection is kept a few seconds
// only and is given out again only while the file at that path is still the file it opened.

#include "GomuluIc.h"
#include "embedded/SqliteStatement.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <map>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace erp::gomulu {

namespace {

constexpr int kBosBekleme = 5000;  // ms an idle connection is kept
constexpr size_t kEnCokBos = 2;     // idle connections per thread

// The file's identity where the platform tells it; 0 where it does not (no reuse then).
quint64 dosyaKimligi(const QString& dosya) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(dosya).constData(), &st) != 0)
        return 0;
    return (quint64(st.st_dev) << 40) ^ quint64(st.st_ino);
#else
    Q_UNUSED(dosya);
    return 0;
#endif
}

struct BosBaglanti {
    QString dosya;
    quint64 kimlik = 0;
    std::unique_ptr<embedded::EmbeddedDatabase> vt;
    QDeadlineTimer sure;
};

// Statements prepared on one connection; finalised before the connection closes.
using Komutlar = std::map<QString, std::unique_ptr<embedded::SqliteStatement>>;

struct IsParcacigi {
    std::vector<BosBaglanti> bos;
    std::map<sqlite3*, Komutlar> komutlar;

    void kapat(std::unique_ptr<embedded::EmbeddedDatabase> vt) {
        if (!vt)
            return;
        komutlar.erase(vt->sqliteHandle());
        vt.reset();
    }
    void eskileriKapat() {
        for (auto it = bos.begin(); it != bos.end();) {
            if (it->sure.hasExpired() || dosyaKimligi(it->dosya) != it->kimlik) {
                kapat(std::move(it->vt));
                it = bos.erase(it);
            } else {
                ++it;
            }
        }
    }
    ~IsParcacigi() {
        for (BosBaglanti& b : bos)
            kapat(std::move(b.vt));
        komutlar.clear();
    }
};

IsParcacigi& buIsParcacigi() {
    thread_local IsParcacigi p;
    return p;
}

}  // namespace

std::unique_ptr<embedded::EmbeddedDatabase> baglantiAc(const QString& dosya) {
    IsParcacigi& p = buIsParcacigi();
    p.eskileriKapat();
    for (auto it = p.bos.begin(); it != p.bos.end(); ++it) {
        if (it->dosya == dosya && it->kimlik != 0) {
            std::unique_ptr<embedded::EmbeddedDatabase> vt = std::move(it->vt);
            p.bos.erase(it);
            return vt;
        }
    }
    auto vt = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{QString(), dosya});
    vt->open();
    return vt;
}

void baglantiBirak(std::unique_ptr<embedded::EmbeddedDatabase> vt) {
    if (!vt)
        return;
    IsParcacigi& p = buIsParcacigi();
    const QString dosya = vt->files().erpFile;
    const quint64 kimlik = dosyaKimligi(dosya);
    if (!vt->isOpen() || vt->inTransaction() || kimlik == 0) {
        p.kapat(std::move(vt));
        return;
    }
    p.eskileriKapat();
    if (p.bos.size() >= kEnCokBos) {
        p.kapat(std::move(p.bos.front().vt));
        p.bos.erase(p.bos.begin());
    }
    p.bos.push_back({dosya, kimlik, std::move(vt), QDeadlineTimer(kBosBekleme)});
}

HazirKomut::HazirKomut(sqlite3* h, const QString& sql) {
    std::unique_ptr<embedded::SqliteStatement>& yer = buIsParcacigi().komutlar[h][sql];
    if (!yer)
        yer = std::make_unique<embedded::SqliteStatement>(h, sql);
    m_st = yer.get();
}

HazirKomut::~HazirKomut() {
    m_st->reset();
}

}  // namespace erp::gomulu
