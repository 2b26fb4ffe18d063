#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace app {

// The message window of UyariGoster: a borderless box with one of three pictures, the message
// and "Tamam". Made afresh for every message.
class TfrmUyari final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGenislik = 360;
    static constexpr int kYukseklik = 257;
    static constexpr int kKenar = 2;

    explicit TfrmUyari(QWidget* parent = nullptr);

    // Kind 0 positive, 1 attention, 2 warning; any other kind shows no picture.
    void setMesaj(const QString& metin, int tur);
    QString mesaj() const;

    QLabel* imgOlumlu() const { return m_imgOlumlu; }
    QLabel* imgDikkat() const { return m_imgDikkat; }
    QLabel* imgUyari() const { return m_imgUyari; }
    QToolButton* btnKopyala() const { return m_btnKopyala; }
    QPushButton* btnTamam() const { return m_btnTamam; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* m_imgOlumlu;
    QLabel* m_imgDikkat;
    QLabel* m_imgUyari;
    QLabel* m_lblMesaj;
    QToolButton* m_btnKopyala;
    QPushButton* m_btnTamam;
};

}  // namespace app
