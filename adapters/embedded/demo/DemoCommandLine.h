#pragma once

#include "DemoGenerator.h"

#include <QString>
#include <QStringList>

namespace embedded::demo {

struct DemoCommand {
    QString folder;
    DemoOptions options;
    bool help = false;
};

// Reads "KLASÖR [--products N] [--customers N] [--seed S] [--date yyyy-MM-dd]" (arguments
// without the program name). Returns an empty text on success, else the Turkish reason.
// Without --date the reference day is `today`.
QString parseDemoCommand(const QStringList& arguments, const QDate& today, DemoCommand& out);

QString demoUsage();

}  // namespace embedded::demo
