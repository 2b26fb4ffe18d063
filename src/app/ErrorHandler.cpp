/*
 * Turns escaped exceptions into a log line and a report. korumaliTeslim catches what an event
 * delivery throws, and hataBilgisi turns it into a class, a sender and a text. ErrorHandler::isle
 * then decides: connection errors trigger a reconnect, and other errors are scrubbed of passwords,
 * appended to the log file and shown through the hooks. A flag held during handling makes a nested
 * error write only its log line.
 */
#include "ErrorHandler.h"

#include "db/DbError.h"

#include <QFile>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace app {

namespace {

const QString kAyirici = QStringLiteral(" : ");

QString okunurTurAdi(const std::type_info& tur) {
#if defined(__GNUG__)
    // abi::__cxa_demangle returns a malloc'd name, which the unique_ptr frees with std::free. When
    // it fails (durum not 0), the raw name falls through to the stripping below.
    int durum = 0;
    std::unique_ptr<char, void (*)(void*)> ad(abi::__cxa_demangle(tur.name(), nullptr, nullptr, &durum),
                                              std::free);
    if (durum == 0 && ad)
        return QString::fromLatin1(ad.get());
#endif
    // MSVC already gives "class db::DbError"
    QString ad2 = QString::fromLatin1(tur.name());
    ad2.remove(QRegularExpression(QStringLiteral("^(class|struct) ")));
    return ad2;
}

}  // namespace

bool HataKontrol(const QString& hataMetni) {
    static const QString kBaglantiHatalari[] = {
        QStringLiteral("Parametre nesnesi hatalı tanımlanmış."),
        QStringLiteral("cannot perform this operation on a closed dataset"),
        QStringLiteral("[DBNETLIB][Connection"),
        QStringLiteral("Bağlantı başarısız oldu"),
        QStringLiteral("Socket Error # 10053"),
        QStringLiteral("Socket Error # 10054"),
    };
    // A match of any single phrase anywhere in the text is enough.
    for (const QString& ifade : kBaglantiHatalari) {
        if (hataMetni.contains(ifade, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString gizliBilgileriTemizle(const QString& metin) {
    // Values may be braced ({a;b}, with "}}" for a '}') or quoted in ODBC and OLE DB strings, and
    // may hold ';' there.
    static const QRegularExpression kGizli(
        QStringLiteral(R"((\b(?:password|pwd)\s*=\s*)(\{(?:[^}]|\}\})*\}?|"[^"]*"?|'[^']*'?|[^;\r\n]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString sonuc = metin;
    // Group 1 keeps the key and '=', and only the value after it is replaced. Example:
    // "Server=s;Pwd={a;b};Uid=u" becomes "Server=s;Pwd=***;Uid=u". An unclosed brace or quote
    // takes the rest of the text.
    sonuc.replace(kGizli, QStringLiteral("\\1***"));
    return sonuc;
}

QString nesneSinifAdi(const QObject* nesne) {
    if (!nesne)
        return {};
    const QString ad = QString::fromLatin1(nesne->metaObject()->className());
    const qsizetype son = ad.lastIndexOf(QLatin1String("::"));
    // "app::TfrmHata" gives "TfrmHata"; a name without "::" is returned whole.
    return son < 0 ? ad : ad.mid(son + 2);
}

HataBilgisi hataBilgisi(std::exception_ptr hata, const QObject* gonderen) {
    HataBilgisi b;
    b.gonderen = nesneSinifAdi(gonderen);
    try {
        // Rethrowing is how the stored exception is classified. A std::exception goes to the other
        // overload and keeps the sender name; anything else is reported as "Bilinmeyen".
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        HataBilgisi bilgi = hataBilgisi(e);
        bilgi.gonderen = b.gonderen;
        return bilgi;
    } catch (...) {
        b.sinifAdi = QStringLiteral("Bilinmeyen");
        b.metin = QStringLiteral("Bilinmeyen hata");
    }
    return b;
}

HataBilgisi hataBilgisi(const std::exception& hata) {
    HataBilgisi b;
    b.sinifAdi = okunurTurAdi(typeid(hata));
    // A DbError supplies the server's text and its connection-lost verdict instead of what().
    if (const auto* dbHata = dynamic_cast<const db::DbError*>(&hata)) {
        b.metin = dbHata->serverText();
        b.baglantiKoptu = dbHata->connectionLost();
    } else {
        b.metin = QString::fromUtf8(hata.what());
    }
    return b;
}

bool korumaliTeslim(const QObject* alici, const std::function<bool()>& teslim,
                    const std::function<void(const HataBilgisi&)>& yakala) {
    std::exception_ptr hata;
    try {
        return teslim();
    } catch (...) {
        // The handler may open a modal window; run it outside the catch block rather than
        // inside a handler that is still unwinding.
        hata = std::current_exception();
    }
    yakala(hataBilgisi(hata, alici));
    return false;
}

QString hataLogSatiri(const QDateTime& zaman, const QString& aktifPencere, const QString& sinifAdi,
                      const QString& metin) {
    QString tekSatir = metin;
    // "\r\n" is replaced first, so a Windows line break becomes one space, not two.
    tekSatir.replace(QLatin1String("\r\n"), QLatin1String(" "));
    tekSatir.replace(QLatin1Char('\n'), QLatin1Char(' '));
    tekSatir.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QLocale::system().toString(zaman, QLocale::ShortFormat) + kAyirici + aktifPencere + kAyirici +
           kAyirici + sinifAdi + kAyirici + tekSatir;
}

bool hataLogunaYaz(const QString& dosya, const QString& satir, QString* neden) {
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (neden)
            *neden = f.errorString();
        return false;
    }
    const QByteArray bayt = (satir + QLatin1Char('\n')).toUtf8();
    // A short write or a failed flush also counts as failure, with the file's error text as the
    // reason.
    if (f.write(bayt) != bayt.size() || !f.flush()) {
        if (neden)
            *neden = f.errorString();
        return false;
    }
    return true;
}

ErrorHandler::ErrorHandler(QString logDosyasi, QString programVersiyonu, Kancalar kancalar)
    : m_logDosyasi(std::move(logDosyasi)),
      m_versiyon(std::move(programVersiyonu)),
      m_k(std::move(kancalar)) {}

bool ErrorHandler::logla(const HataBilgisi& hata, const QString& aktifPencere, QString* neden) const {
    const QDateTime simdi = m_k.saat ? m_k.saat() : QDateTime::currentDateTime();
    return hataLogunaYaz(m_logDosyasi,
                         hataLogSatiri(simdi, aktifPencere, hata.sinifAdi, gizliBilgileriTemizle(hata.metin)),
                         neden);
}

ErrorHandler::Sonuc ErrorHandler::isle(const HataBilgisi& hata, QString* neden) {
    // An error raised while another is being handled is only logged, even when it is a connection
    // error.
    if (m_isleniyor)
        return logla(hata, m_k.aktifPencereAdi ? m_k.aktifPencereAdi() : QString(), neden)
                   ? Sonuc::Loglandi
                   : Sonuc::LogYazilamadi;
    // The guard clears m_isleniyor on every exit, including when a hook throws, so the next error
    // is handled in full again.
    struct Isleniyor {
        bool& bayrak;
        explicit Isleniyor(bool& b) : bayrak(b) { bayrak = true; }
        ~Isleniyor() { bayrak = false; }
    } isleniyor(m_isleniyor);

    // The busy window is closed before the active window's name is read.
    if (m_k.mesgulPenceresiniKapat)
        m_k.mesgulPenceresiniKapat();
    const QString aktifPencere = m_k.aktifPencereAdi ? m_k.aktifPencereAdi() : QString();

    // Either the backend's verdict or a known phrase is enough. YenidenBaglanildi is returned
    // whatever baglantiKontrol gives back, and also when no such hook is set.
    if (hata.baglantiKoptu || HataKontrol(hata.metin)) {
        if (m_k.baglantiKontrol)
            m_k.baglantiKontrol();
        return Sonuc::YenidenBaglanildi;
    }

    // When the log cannot be written, no report is shown; the caller gets LogYazilamadi and the
    // reason in `neden`.
    if (!logla(hata, aktifPencere, neden))
        return Sonuc::LogYazilamadi;

    HataRaporu rapor;
    rapor.baslik = m_k.anaPencereBasligi ? m_k.anaPencereBasligi() : QString();
    rapor.sinifAdi = hata.sinifAdi;
    rapor.gonderen = hata.gonderen;
    rapor.versiyon = m_versiyon;
    // The report's description is built from the same scrubbed text as the log line.
    rapor.aciklama = hataAciklamasi(gizliBilgileriTemizle(hata.metin));
    if (m_k.raporuGoster)
        m_k.raporuGoster(rapor);
    return Sonuc::Raporlandi;
}

}  // namespace app
