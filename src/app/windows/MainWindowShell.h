#pragma once

#include <QMainWindow>

namespace app {

// The program's main window frame. The pages, tool bars and timers are added as they are built.
class MainWindowShell final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindowShell(const QString& statusText, QWidget* parent = nullptr);
};

}  // namespace app
