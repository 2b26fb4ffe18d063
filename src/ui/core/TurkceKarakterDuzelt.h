#pragma once

#include <QString>

namespace ui {

// Text typed by the user is compared in the database against columns whose Turkish text was
// stored under a Western code page: there the six letters that differ between Windows-1254 and
// Windows-1252 sit as their Western neighbours at the same code position ("Ş" as "Þ", ...).
// Only those six are replaced; the capital undotted "I" and every other character stay.
QString TurkceKarakterDuzelt(const QString& text);

}  // namespace ui
