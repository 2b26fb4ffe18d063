#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "db/Tutar.h"

#include <exception>
#include <functional>
#include <optional>

namespace app {
class Oturum;
}  // namespace app

namespace finance::vade {

// Where a database error of a warning goes (the program's error handler); the warning itself
// then simply does not appear.
using HataBildir = std::function<void(const std::exception&)>;

// The overdue-debt and due-today warnings of the served customer. They tell and never stop:
// whoever calls them (start-up, a representative's customer change, the order submission)
// carries on whatever they find.
class VadeUyarilari final {
public:
    VadeUyarilari(std::function<db::Database*()> database, const app::TProperties& properties,
                  const app::TProgramUser& user, app::Prompter& prompter, HataBildir hata);
    // The session's connection, settings, user and prompter; errors go to `hata`.
    VadeUyarilari(app::Oturum& oturum, HataBildir hata);

    // The customer's overdue debt when it is above the lower limit (an amount equal to the limit
    // does not count); nothing otherwise, also when the statement fails.
    std::optional<db::Tutar> VadeGecmisBorc();
    // Warns about overdue debt when the warning system is on.
    void VadeKontrol();
    // When the due-today warning is on: reads the customer's cheques and notes falling due today,
    // hands them to the pending-documents list (they replace what it showed) and warns when there
    // are any.
    void CekSenetUyari();

    // Takes the rows of the due-today statement (the pending-documents list).
    void setEvrakListesi(std::function<void(db::ResultSet)> al) { m_evrakListesi = std::move(al); }

private:
    std::function<db::Database*()> m_database;
    const app::TProperties& m_properties;
    const app::TProgramUser& m_user;
    app::Prompter& m_prompter;
    HataBildir m_hata;
    std::function<void(db::ResultSet)> m_evrakListesi;
};

// The two texts, exactly as the user reads them.
QString vadeGecmisBorcMetni(db::Tutar borc, const QString& vadeMesaj);
QString cekSenetUyariMetni(const QString& evrakTipi);

}  // namespace finance::vade
