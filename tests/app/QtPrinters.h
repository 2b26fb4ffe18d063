#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Failure messages show texts as text, not as arrays of 16-bit units.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << b.toStdString() << '"';
}
