#pragma once

#include <QByteArray>
#include <QString>

namespace textcoding {

// Windows Turkish code page, from our own table: Windows builds of Qt may come without ICU, and
// passwords must hash the same bytes on every workstation. A character the code page cannot hold
// becomes '?', as a Windows "ANSI" conversion shows it.
QByteArray toWindows1254(const QString& text);

// Every byte has a character (the five bytes the code page leaves unassigned come back as the C1
// control with the same number, as Windows decodes them), so legacy ANSI files always read.
QString fromWindows1254(const QByteArray& bytes);

}  // namespace textcoding
