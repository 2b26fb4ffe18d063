#pragma once

#include "RehberSorgu.h"
#include "TBaseRehberForm.h"
#include "db/Database.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// Opens the lookup window configured for one kind, modally over the main window, and hands back
// the chosen code.
class TRehber final {
public:
    TRehber(db::Database& database, QWidget* anaPencere, HataIsleyici hataIsleyici)
        : m_db(database), m_anaPencere(anaPencere), m_hata(std::move(hataIsleyici)) {}

    // True with `kod` set when a row was chosen; false with `kod` empty otherwise. The
    // compulsory flag is accepted for the callers' sake and changes nothing.
    bool RehberCreate(TRehberListType tur, bool zorunlu, QString& kod, const QList<RehberKisit>& kisit = {});
    // The server's fragments (PlasiyerCariKisit) as they come.
    bool RehberCreate(TRehberListType tur, bool zorunlu, QString& kod, const QStringList& kisit) {
        return RehberCreate(tur, zorunlu, kod, RehberKisit::satirlar(kisit));
    }

    // Configures a lookup window for a kind: caption, source, returned field, sort, focus box,
    // width and the filter boxes in order; every restriction is appended in order.
    static void RehberHazirla(TBaseRehberForm& form, TRehberListType tur, const QList<RehberKisit>& kisit);

private:
    db::Database& m_db;
    QPointer<QWidget> m_anaPencere;
    HataIsleyici m_hata;
};

}  // namespace ui
