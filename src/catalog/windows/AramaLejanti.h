#pragma once

#include <QFrame>

namespace catalog {

// The legend strip under the search list: the stock-state icons, the equivalents and
// complementary marks and the campaign colour.
class AramaLejanti final : public QFrame {
    Q_OBJECT
public:
    explicit AramaLejanti(QWidget* parent = nullptr);

    // The strip's frame in the window's colours.
    void gorunumUygula(const QColor& zemin, const QColor& cizgi);

    // With availability marks the legend shows two equivalents entries, otherwise one.
    void setMuadilLejanti(bool muadilVarYok);
    void setKampanyaRengi(const QColor& renk);
    // The caption of the "3ARA" entry ("Arayınız.." unless the presets change it).
    QString arayinizMetni() const;

private:
    QWidget* m_muadilTek = nullptr;
    QWidget* m_muadilStokVar = nullptr;
    QWidget* m_muadilStokYok = nullptr;
    QWidget* m_arayiniz = nullptr;
    QFrame* m_kampanya = nullptr;
};

}  // namespace catalog
