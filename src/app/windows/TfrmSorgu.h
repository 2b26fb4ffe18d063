#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace app {

// The yes/no question of SorguOnay. Accepted only through "Evet"; "Hayır", Esc and the close
// box all reject.
class TfrmSorgu final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGenislik = 326;
    static constexpr int kYukseklik = 220;

    explicit TfrmSorgu(QWidget* parent = nullptr);

    void setSoru(const QString& metin);
    QString soru() const;

    QLabel* imgSoru() const { return m_imgSoru; }
    QPushButton* btnEvet() const { return m_btnEvet; }
    QPushButton* btnHayir() const { return m_btnHayir; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* m_imgSoru;
    QLabel* m_lblSoru;
    QPushButton* m_btnEvet;
    QPushButton* m_btnHayir;
};

}  // namespace app
