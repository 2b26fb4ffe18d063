/*
 * Sets up the main window frame. Its title carries the program version, and the given status text
 * appears both centred in the window and in the status bar.
 */
#include "MainWindowShell.h"

#include "app/ProgramVersion.h"

#include <QLabel>
#include <QStatusBar>

namespace app {

MainWindowShell::MainWindowShell(const QString& statusText, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Ordavia %1").arg(programVersion()));
    resize(1200, 760);
    auto* label = new QLabel(statusText, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setCentralWidget(label);
    statusBar()->showMessage(statusText);
}

}  // namespace app
