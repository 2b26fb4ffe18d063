#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace ui {

// One grid as the column layout sees it: columns named by the field they show (matched
// case-insensitively), whatever the grid calls them.
class KolonDuzeniHedefi {
public:
    virtual ~KolonDuzeniHedefi() = default;
    virtual void setKolonGorunur(const QString& alan, bool gorunur) = 0;
    virtual void setKolonBasligi(const QString& alan, const QString& baslik) = 0;
    virtual bool kolonGorunur(const QString& alan) const = 0;
    virtual QString kolonBasligi(const QString& alan) const = 0;
};

// The column layouts of the main window's grids, by grid name (the grid's object name). A
// module registers the grids it owns; whoever reads the user's layout sets columns on any grid
// by name and reads another module's grid the same way.
//
// What is set for a grid before it registers is kept and applied when it does, so the order in
// which the modules are installed changes nothing. A name nobody registers is remembered and
// otherwise ignored.
class KolonDuzenleri final {
public:
    // `sahip` is the object whose end ends the registration (usually the grid or its page).
    void kaydet(const QString& grid, QObject* sahip, KolonDuzeniHedefi* hedef);

    void setKolonGorunur(const QString& grid, const QString& alan, bool gorunur);
    void setKolonBasligi(const QString& grid, const QString& alan, const QString& baslik);
    // What the registered grid shows now; false and "" for a grid nobody registered.
    bool kolonGorunur(const QString& grid, const QString& alan) const;
    QString kolonBasligi(const QString& grid, const QString& alan) const;
    bool kayitli(const QString& grid) const;

    // Fields the permission row keeps hidden on every grid whatever the layout says. They are
    // hidden at once on the registered grids and on every grid that registers later.
    void setYetkiDisiAlanlar(const QStringList& alanlar);
    bool yetkiDisi(const QString& alan) const;

private:
    struct Kayit {
        QPointer<QObject> sahip;
        KolonDuzeniHedefi* hedef = nullptr;
    };
    // The last value set per field, in the order the fields were first set.
    struct Durum {
        QList<QPair<QString, bool>> gorunur;
        QList<QPair<QString, QString>> baslik;
    };

    KolonDuzeniHedefi* hedef(const QString& grid) const;
    void yetkiDisiGizle(KolonDuzeniHedefi& hedef) const;

    QHash<QString, Kayit> m_kayitlar;
    QHash<QString, Durum> m_durumlar;
    QStringList m_yetkiDisi;
};

}  // namespace ui
