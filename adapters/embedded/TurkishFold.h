#pragma once

#include <QString>

namespace embedded {

// The search fold of the company database (SQL function tr_fold): upper case with Turkish
// rules, accents removed, and the Windows-1254 look-alikes that Western-collated data carries
// (Ð Þ Ý ð þ ý) read as the Turkish letters they stand for. "KAYIŞ", "kayış", "kayis" and
// "KAYÝÞ" all fold to "KAYIS". Searches fold their query text with it before matching the
// folded index.
QString trFold(const QString& text);

// The server function af_EngChange: the Turkish letters, and their Windows-1254 look-alikes,
// replaced by plain Latin letters in the same case; everything else unchanged.
QString engChange(const QString& text);

}  // namespace embedded
