#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"

#include <QString>

namespace app {

// The texts the main window shows from the settings and the user.

// The lock message shown after start-up (empty when there is none): for a customer the
// invoicing lock message when invoicing locks are enforced; for a representative the state of
// the customer he serves.
QString kilitMesaji(const TProgramUser& user, const TProperties& properties);

// The confirmation asked before the program closes: the sentence about unsent work a subsystem
// gives, or the plain question when it gives none.
QString kapanisSorusu(const QString& bekleyenIsUyarisi);

}  // namespace app
