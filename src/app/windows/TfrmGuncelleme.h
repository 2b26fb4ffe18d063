#pragma once

#include "app/Updater.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace app {

class Prompter;

// The update wizard's window: runs one update attempt on a worker thread (downloads must not
// freeze the program) and shows its progress; "İptal" stops it as long as nothing has been
// replaced yet.
class TfrmGuncelleme final : public QDialog {
    Q_OBJECT
public:
    using Is = std::function<GuncellemeSonucu(const IlerlemeBildirimi&)>;

    explicit TfrmGuncelleme(Is is, QWidget* parent = nullptr);
    ~TfrmGuncelleme() override;

    const GuncellemeSonucu& sonuc() const { return m_sonuc; }

    // While the attempt runs this only asks it to stop; the window closes once it has.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ilerlemeGoster(const GuncellemeIlerlemesi& ilerleme);
    void bitti(const GuncellemeSonucu& sonuc);

    Is m_is;
    QLabel* lblDurum = nullptr;
    QLabel* lblDosya = nullptr;
    QProgressBar* prgIlerleme = nullptr;
    QPushButton* btnIptal = nullptr;
    std::unique_ptr<QThread> m_isci;
    std::atomic_bool m_iptal{false};
    bool m_calisiyor = false;
    GuncellemeSonucu m_sonuc;
};

// The update wizard for the running program's folder: reads the installation's update settings
// (Kurulum.ini [Guncelleme] in `kurulumKlasoru`), takes
// the update account (coded with MetinKodla) and the installation key `CompanyBr` as its folder
// on the server, and runs the window modally. When updates are off it says why (kind 1) instead.
// After Kuruldu the caller starts the program again and ends this one.
// The login's question to the update service: whether the installation's server offers a newer
// release. Silent: with updates off or the server out of reach it answers no.
bool YeniSurumVar(const QString& kurulumKlasoru, const QString& companyBr, const QString& kodluKullanici,
                  const QString& kodluSifre);

GuncellemeSonucu GuncellemeSihirbazi(QWidget* parent, Prompter& prompter, const QString& kurulumKlasoru,
                                     const QString& companyBr, const QString& kodluKullanici,
                                     const QString& kodluSifre);

}  // namespace app
