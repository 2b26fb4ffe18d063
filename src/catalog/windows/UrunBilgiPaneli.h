#pragma once

#include "catalog/KolonDuzeni.h"
#include "catalog/StokIpuclari.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <array>

class QLabel;
class QLineEdit;
class QWidget;

namespace catalog {

// A read-only text that cannot be copied out: Ctrl+C does nothing, releasing any key clears
// the clipboard's text, and there is no context menu. The product information is the
// distributor's own text and must not travel to other programs.
class KopyalanamazMetin final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit KopyalanamazMetin(QWidget* parent = nullptr);

protected:
    bool event(QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void keyReleaseEvent(QKeyEvent* olay) override;
    void contextMenuEvent(QContextMenuEvent* olay) override;
};

// "Ürün Bilgileri (F12)" under the result grid: list price, the general (Genel1..3) and line
// (Satir1..4) discount rates, the two net costs and the product's information text.
class UrunBilgiPaneli final : public QGroupBox {
    Q_OBJECT
public:
    explicit UrunBilgiPaneli(QWidget* parent = nullptr);

    void goster(const UrunBilgileri& bilgi, const QString& metin);
    void temizle();

    // The labels take the captions of the discount columns (IskKolon1..7).
    void setEtiket(IskontoKutusu tur, int sira, const QString& metin);
    void setKutuGorunur(IskontoKutusu tur, int sira, bool gorunur);
    void setPanelGorunur(IskontoKutusu tur, bool gorunur);

    QLineEdit* listeFiyati() const { return m_listeFiyati; }
    QLineEdit* oran(int sira) const { return m_oranlar[size_t(sira - 1)]; }  // 1..7
    QLineEdit* netMaliyet() const { return m_net; }
    QLineEdit* kdvliNetMaliyet() const { return m_kdvliNet; }
    KopyalanamazMetin* bilgiMetni() const { return m_metin; }

private:
    QLineEdit* m_listeFiyati = nullptr;
    std::array<QLineEdit*, 7> m_oranlar{};
    std::array<QLabel*, 7> m_etiketler{};
    QLineEdit* m_net = nullptr;
    QLineEdit* m_kdvliNet = nullptr;
    QWidget* m_genelPanel = nullptr;
    QWidget* m_satirPanel = nullptr;
    KopyalanamazMetin* m_metin = nullptr;
};

}  // namespace catalog
