#pragma once

#include <QFrame>

class QLabel;

namespace app {

// The busy window "Lütfen Bekleyin...", shown around long operations on the user-interface
// thread. It must be painted the moment it is shown, because the work that follows keeps the
// event loop from painting it later.
class TfrmPreloader final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kGenislik = 179;
    static constexpr int kYukseklik = 42;

    explicit TfrmPreloader(QWidget* anaPencere = nullptr);

    // Centres on the main window, shows, and paints at once.
    void goster();
    void gizle();
    // Long work over many items shows how far it is ("3 / 200") under the text and repaints
    // while the work keeps the event loop busy; user input waits until the work ends.
    void ilerleme(int n, int toplam);

private:
    QLabel* m_ilerleme = nullptr;
};

// Shows the busy window for a scope; hides it however the scope is left.
class MesgulKapsami final {
public:
    explicit MesgulKapsami(TfrmPreloader* pencere) : m_pencere(pencere) {
        if (m_pencere)
            m_pencere->goster();
    }
    ~MesgulKapsami() {
        if (m_pencere)
            m_pencere->gizle();
    }
    MesgulKapsami(const MesgulKapsami&) = delete;
    MesgulKapsami& operator=(const MesgulKapsami&) = delete;

private:
    TfrmPreloader* m_pencere;
};

}  // namespace app
