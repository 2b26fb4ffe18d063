#pragma once

#include "KayitDurumu.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace ui {

// The record-editing window: a left strip "İşlemler" with "Kayıt Ekle", "Kayıt Sil", "Kaydet"
// and "Vazgeç", and a client area for the derived window. The derived window owns the dataset:
// it answers the four actions and reports every state change through DurumDegisti.
class TBaseForm : public QWidget {
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);
    ~TBaseForm() override;

    QWidget* clientArea() const { return m_client; }
    QPushButton* btnKayitEkle() const { return m_btnEkle; }
    QPushButton* btnKayitSil() const { return m_btnSil; }
    QPushButton* btnKaydet() const { return m_btnKaydet; }
    QPushButton* btnVazgec() const { return m_btnVazgec; }

protected:
    virtual void KayitEkle() = 0;
    virtual void KayitSil() = 0;
    virtual void Kaydet() = 0;
    virtual void Vazgec() = 0;

    void DurumDegisti(KayitDurumu durum);
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_strip = nullptr;
    QWidget* m_client = nullptr;
    QPushButton* m_btnEkle = nullptr;
    QPushButton* m_btnSil = nullptr;
    QPushButton* m_btnKaydet = nullptr;
    QPushButton* m_btnVazgec = nullptr;
};

}  // namespace ui
