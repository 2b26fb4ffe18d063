#include "app/ErrorHandler.h"
#include "app/Installation.h"
#include "app/SingleInstance.h"
#include "app/windows/OrdaviaApplication.h"
#include "app/windows/ProgramOturumu.h"
#include "program/Baglantilar.h"
#include "program/Moduller.h"
#include "ui/TRehber.h"

#ifdef ORDAVIA_DEMO
#include "finance/pos/IOdemeSayfasiHazirlayici.h"
#include "program/demo/DemoSetup.h"
#include "program/demo/odeme/OdemeSunucusuHazirla.h"
#endif

#include <sqlite3.h>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTextStream>
#include <QTranslator>

namespace {

#ifdef ORDAVIA_DEMO
// The demo serves the payment pages itself: before one opens, its local page is made sure of.
class DemoOdemeSayfasi final : public finance::pos::IOdemeSayfasiHazirlayici {
public:
    explicit DemoOdemeSayfasi(app::Oturum& oturum) : m_oturum(oturum) {}
    void odemeSayfasiniHazirla() override { demo::odemeSunucusunuHazirla(m_oturum); }

private:
    app::Oturum& m_oturum;
};

// Value of "--name DIR" among the raw arguments, so the demo set-up runs without a screen.
QString argumentValue(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

int createDemo(int argc, char** argv, const QString& root) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString error =
        app::ensureDemoInstallation(root, [&out](const QString& line) { out << line << Qt::endl; });
    if (!error.isEmpty()) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // SQLite's memory statistics serialise every allocation behind one lock; the program does
    // not read them, and without them the demo loader can fill two files on two threads.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

#ifdef ORDAVIA_DEMO
    const QString demoRoot = argumentValue(argc, argv, "--demo-kurulumu");
    if (!demoRoot.isEmpty())
        return createDemo(argc, argv, demoRoot);
#endif

    app::OrdaviaApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordavia"));
    QApplication::setOrganizationName(QStringLiteral("Belmora"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    // The Turkish texts of Qt's own widgets and dialogs (buttons, file dialogs, context menus).
    QTranslator qtTexts;
    const bool turkishTexts =
        qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (turkishTexts)
        application.installTranslator(&qtTexts);

    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("kurulum"), QStringLiteral("Kurulum klasörü"), QStringLiteral("klasör")});
    parser.addHelpOption();
    parser.process(application);

    const app::Installation installation(parser.value(QStringLiteral("kurulum")));
    const app::KurulumOkumaSonucu identity = installation.readIdentity();
    if (!identity.kimlik) {
        QMessageBox::critical(nullptr, QStringLiteral("Hata"), identity.hata);
        return 1;
    }

    // One running copy per installation folder: a second start brings the first forward.
    app::WindowPrompter startPrompter;
    const std::unique_ptr<app::SingleInstance> instance =
        app::TekKopyaKontrol(installation.filePath(QStringLiteral("ordavia")), startPrompter);
    if (!instance)
        return 0;

    app::ProgramOturumu* sessionPtr = nullptr;
    // Errors that the shared windows catch go to the application error handler.
    const auto reportError = [&sessionPtr](const std::exception& e) {
        sessionPtr->oturum().hataBildir(e);
    };
    app::ProgramOturumu session(
        installation, *identity.kimlik, program::kurulumBaglantilari(*identity.kimlik),
        [&sessionPtr, &reportError](const app::ProgramOturumu::MusteriSecimi& secim) {
            app::ProgramOturumu& s = *sessionPtr;
            QString kod;
            ui::TRehber rehber(*s.veriModulu().dbSirket(), &s.anaPencere(), reportError);
            if (secim.bagliHesaplar)
                rehber.RehberCreate(ui::rbMusteri, true, kod, {ui::RehberKisit::ayniCari(secim.ayniCari)});
            else
                rehber.RehberCreate(ui::rbCari, true, kod, secim.plasiyerKisit);
            return kod;
        });
    sessionPtr = &session;
    application.setHataIsleyici(&session.hataIsleyici());

    app::TfrmListeMain& window = session.anaPencere();
    // The subsystems build themselves into the main window before the start-up sequence runs.
    const std::vector<std::unique_ptr<app::Modul>> moduller = program::programModulleri();
    for (const std::unique_ptr<app::Modul>& modul : moduller)
        modul->kur(session.oturum(), window);
#ifdef ORDAVIA_DEMO
    // On the demo data the virtual-POS address is the program's own payment page; it is known
    // once the central settings are loaded.
    session.oturum().adimEkle(app::BaslangicYeri::EkranHazirla,
                              [&session] { demo::odemeSunucusunuHazirla(session.oturum()); });
    // A second workstation takes the page over when the first one has closed.
    DemoOdemeSayfasi odemeSayfasi(session.oturum());
    session.oturum().hizmetler().sun<finance::pos::IOdemeSayfasiHazirlayici>(&odemeSayfasi);
#endif
    instance->setWindowId(quint32(window.winId()));
    instance->setActivationHandler([&window] {
        if (window.isMinimized())
            window.showNormal();
        window.raise();
        window.activateWindow();
    });

    if (!turkishTexts)
        session.uyarici().UyariGoster(
            QStringLiteral("Hata : ") +
                QStringLiteral("Bileşenlerin Türkçe metinleri yüklenemedi (qtbase_tr.qm)."),
            app::Dikkat);
    window.showMaximized();
    if (!session.baslat())
        return 0;
    return application.exec();
}
