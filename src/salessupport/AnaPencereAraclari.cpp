/*
 * Installs three small tools on the main window: a Ctrl+H action that opens the calculator, an
 * about-box tool button and a tool button for the shortcut window. Each handler builds its dialog
 * on the stack and runs it modally with exec(), so the dialog is gone when the click returns. The
 * user's representative flag is read at each click, not when the tools are set up.
 */
#include "AnaPencereAraclari.h"

#include "ui/core/KisayolKaydi.h"
#include "ui/tools/TfrmHakkinda.h"
#include "ui/tools/TfrmHesapMakinasi.h"
#include "ui/tools/TfrmTusBilgisi.h"
#include "app/TProgramUser.h"
#include "app/windows/TfrmListeMain.h"

#include <QAction>

namespace destek {

void anaPencereAraclariniKur(app::TfrmListeMain& pencere, const app::TProgramUser& kullanici) {
    auto* hesap = new QAction(QStringLiteral("Hesap Makinası"), &pencere);
    hesap->setObjectName(QStringLiteral("ackCalculator"));
    // WindowShortcut makes Ctrl+H fire while focus is anywhere inside this window, not only on a
    // widget that holds the action.
    hesap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    hesap->setShortcutContext(Qt::WindowShortcut);
    pencere.addAction(hesap);
    // Passing the window as context ends the connection when the window is destroyed, so the
    // captured reference is never used after that.
    QObject::connect(hesap, &QAction::triggered, &pencere, [&pencere] {
        ui::TfrmHesapMakinasi pencereHesap(&pencere);
        pencereHesap.exec();
    });
    // Only lists the text in the shortcut window; the actual key binding is the setShortcut call
    // above.
    ui::kisayolKaydet(ui::KisayolListesi::Genel, QStringLiteral("Ctrl + H"),
                      QStringLiteral("Hesap Makinası"));

    QAction* hakkinda = pencere.addToolButton({QStringLiteral("actHakkinda"), {}, QStringLiteral("Tezgo Yazılım"),
                                               QStringLiteral(":/icons/hakkinda.svg"), {}, app::ToolBarId::SmallTools,
                                               20, true});
    QObject::connect(hakkinda, &QAction::triggered, &pencere, [&pencere] {
        ui::TfrmHakkinda kutu(&pencere);
        kutu.exec();
    });
    QAction* kisayol = pencere.addToolButton({QStringLiteral("actKisayolTuslari"), QStringLiteral("Kısayol\nTuşları"),
                                              QStringLiteral("Kısayol Tuşları"), QStringLiteral(":/icons/kisayol.svg"),
                                              {}, app::ToolBarId::Program, 10, true});
    QObject::connect(kisayol, &QAction::triggered, &pencere, [&pencere, &kullanici] {
        ui::TfrmTusBilgisi bilgi(kullanici.isRepresentative(), &pencere);
        bilgi.exec();
    });
}

}  // namespace destek
