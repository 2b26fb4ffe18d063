#pragma once

#include "app/BaglantiUretici.h"
#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/Yetkiler.h"
#include "db/ConnectionString.h"
#include "db/Database.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QTcpSocket;

namespace app {

// Login result codes of KullaniciGirisTest.
enum GirisSonucu {
    GirisKabul = 0,
    GirisBaglantiYok = 1,
    GirisTanimHatali = 2,
    GirisPortKapali = 3,
    GirisKodGecersiz = 6,
    GirisSifreYanlis = 7,
    GirisTerminalYok = 8,
};

// The data module: owns the company connection `dbSirket`, runs the login test, loads a
// customer's permissions, reopens a lost connection, and keeps the presence channel alive. It
// opens its connections and ERP kernels only through the makers it is given.
class TDataListeModul final : public QObject {
    Q_OBJECT
public:
    TDataListeModul(TProperties& ayarlar, TProgramUser& kullanici, BaglantiUretici uretici,
                    QObject* parent = nullptr);
    ~TDataListeModul() override;

    // The company connection; valid after the first login attempt opened it.
    db::Database* dbSirket() const { return m_dbSirket.get(); }
    // Takes an already-open connection as the company connection, in place of a login's: for a
    // session whose database its maker has prepared (a test's temporary files).
    void setDbSirket(std::unique_ptr<db::Database> baglanti) { m_dbSirket = std::move(baglanti); }
    bool bagliMi() const;

    int KullaniciGirisTest(const QString& kullaniciKodu, const QString& sifre, int girisSekli);
    // The terminal's permission row; sets the user's order and search rights and gives the rest.
    YetkiSatiri YetkiYukle(const QString& cariKodu, int terminalNo);
    // Closes and reopens dbSirket; on failure tells the user and calls `koptugunda` (which ends the
    // program) and returns false.
    bool BaglantiKontrol(Prompter& prompter, const std::function<void()>& koptugunda);

    static bool PortKontrol(const QString& host, int port);

    // The ERP company database, for the statements that read the ERP's tables directly; null
    // until NetsisBaglan opened it.
    db::Database* dbNetsis() const { return m_dbNetsis.get(); }
    // Opens dbNetsis when it is not open (closing a broken one first); on failure tells the user
    // "Netsis Server'e bağlanamadı !..." with the reason and gives false.
    bool NetsisBaglan(Prompter& prompter);

    // A new ERP kernel for one piece of work; throws erp::ErpHatasi when none can be made.
    std::unique_ptr<erp::Kernel> kernelOlustur() const;

    // Presence channel (only when TezgoHost is false).
    void AppUserKontrol();
    QTimer& tmrKontrol() { return m_tmrKontrol; }
    bool varlikKanaliBagliMi() const;
    void varlikKanaliniKapat();
    // The presence service listens on kVarlikPortu; tests point the channel elsewhere.
    void setVarlikPortu(int port) { m_varlikPortu = port; }

    static constexpr int kVarlikPortu = 10255;

private:
    void kontrolZamani();
    QString varlikSatiri() const;
    bool varlikGonder(const QString& satir);

    TProperties& m_ayarlar;
    TProgramUser& m_kullanici;
    BaglantiUretici m_uretici;
    std::unique_ptr<db::Database> m_dbNetsis;
    std::unique_ptr<db::Database> m_dbSirket;
    db::ConnectionSettings m_baglantiAyarlari;
    QTcpSocket* m_varlikIstemcisi = nullptr;  // owned by this object
    int m_varlikPortu = kVarlikPortu;
    QTimer m_tmrKontrol;
};

}  // namespace app
