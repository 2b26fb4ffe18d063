#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QDateEdit;
class QLabel;

namespace ui {

// A date box as the pages have it: the calendar drops down, the date reads "dd.MM.yyyy".
QDateEdit* tarihKutusu(QWidget* parent, const QString& ad, const QDate& tarih = QDate::currentDate());

// The period of a list: "Başlangıç Tarihi [first day] Bitiş Tarihi [last day]", two date boxes
// in one row. The boxes carry the object names the page gives them and start on today. Nothing
// keeps the first day before the last: a reversed period lists nothing, as the statements decide.
class TarihAraligiSecici final : public QWidget {
    Q_OBJECT
public:
    TarihAraligiSecici(const QString& baslangicAdi, const QString& bitisAdi, QWidget* parent = nullptr);

    // The captions before the boxes, where a page words them otherwise.
    void setEtiketler(const QString& baslangic, const QString& bitis);

    QDate baslangic() const;
    QDate bitis() const;
    // Sets both days; `degisti` follows once when either changed.
    void setAralik(const QDate& baslangic, const QDate& bitis);

    QDateEdit* baslangicKutusu() const { return m_baslangic; }
    QDateEdit* bitisKutusu() const { return m_bitis; }

Q_SIGNALS:
    // Either day changed, by the user or by setAralik.
    void degisti(const QDate& baslangic, const QDate& bitis);

private:
    void bildir();

    QLabel* m_baslangicEtiketi;
    QDateEdit* m_baslangic;
    QLabel* m_bitisEtiketi;
    QDateEdit* m_bitis;
};

}  // namespace ui
