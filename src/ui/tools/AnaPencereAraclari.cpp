/*
 * Wires the main list window's tool commands. A calculator action gets Ctrl+H, and that shortcut
 * is recorded in the general shortcut list. The window's about and shortcut-key tool actions are
 * hooked up to open their dialogs, each created on the stack and shown modally inside its handler.
 */
#include "AnaPencereAraclari.h"

#include "TfrmHakkinda.h"
#include "TfrmHesapMakinasi.h"
#include "TfrmTusBilgisi.h"
#include "app/KisayolKaydi.h"
#include "app/TProgramUser.h"
#include "app/windows/TfrmListeMain.h"

#include <QAction>

namespace ui {

void anaPencereAraclariniKur(app::TfrmListeMain& pencere, const app::TProgramUser& kullanici) {
    auto* hesap = new QAction(QStringLiteral("Hesap Makinası"), &pencere);
    hesap->setObjectName(QStringLiteral("ackCalculator"));
    hesap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    hesap->setShortcutContext(Qt::WindowShortcut);
    pencere.addAction(hesap);
    QObject::connect(hesap, &QAction::triggered, &pencere, [&pencere] {
        TfrmHesapMakinasi pencereHesap(&pencere);
        pencereHesap.exec();
    });
    app::kisayolKaydet(app::KisayolListesi::Genel, QStringLiteral("Ctrl + H"),
                       QStringLiteral("Hesap Makinası"));

    if (QAction* hakkinda = pencere.toolAction(QStringLiteral("actHakkinda"))) {
        QObject::connect(hakkinda, &QAction::triggered, &pencere, [&pencere] {
            TfrmHakkinda kutu(&pencere);
            kutu.exec();
        });
    }
    if (QAction* kisayol = pencere.toolAction(QStringLiteral("actKisayolTuslari"))) {
        // The user is captured by reference, so that object must outlive the window's action.
        QObject::connect(kisayol, &QAction::triggered, &pencere, [&pencere, &kullanici] {
            TfrmTusBilgisi bilgi(kullanici.isRepresentative(), &pencere);
            bilgi.exec();
        });
    }
}

}  // namespace ui
