/*
 * Turns the demo generator's argument list into a DemoCommand and supplies the usage text. Parsing
 * stops at the first problem and returns its Turkish message, or an empty text when the command is
 * usable.
 */
#include "DemoCommandLine.h"

namespace embedded::demo {

QString demoUsage() {
    return QStringLiteral(
        "Kullanım: ordavia-demo-db KLASÖR [--products N] [--customers N] [--seed S] [--date yyyy-MM-dd]\n"
        "  KLASÖR         Sirket.db ve Netsis.db dosyalarının yazılacağı klasör\n"
        "  --products N   ürün sayısı (varsayılan 3000, en fazla 5000000)\n"
        "  --customers N  müşteri sayısı (varsayılan 120, en az 3)\n"
        "  --seed S       rastgele üretim tohumu (varsayılan 20260101)\n"
        "  --date TARİH   hareketlerin dayandığı gün (varsayılan bugün)");
}

QString parseDemoCommand(const QStringList& arguments, const QDate& today, DemoCommand& out) {
    // The output is reset first, so a reused DemoCommand keeps none of its earlier values.
    out = DemoCommand();
    out.options.referenceDate = today;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Help returns at once: any arguments after it are not checked.
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            out.help = true;
            return {};
        }
        // Any argument that does not start with "--" is taken as the folder, even "-x". A second
        // one is an error.
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!out.folder.isEmpty())
                return QStringLiteral("Fazla argüman: %1").arg(arg);
            out.folder = arg;
            continue;
        }
        // Every "--" option needs a value, and this is checked before the name. A bare "--bogus"
        // at the end therefore reports a missing value and not an unknown option.
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 için değer eksik.").arg(arg);
        // ++i uses up the value, so the loop resumes after it.
        const QString value = arguments[++i];
        bool ok = false;
        if (arg == QLatin1String("--products")) {
            out.options.products = value.toInt(&ok);
            if (!ok || out.options.products < 1 || out.options.products > 5000000) {
                return QStringLiteral("Geçersiz ürün sayısı: %1").arg(value);
            }
        } else if (arg == QLatin1String("--customers")) {
            out.options.customers = value.toInt(&ok);
            if (!ok || out.options.customers < 3 || out.options.customers > 1000000) {
                return QStringLiteral("Geçersiz müşteri sayısı: %1").arg(value);
            }
        } else if (arg == QLatin1String("--seed")) {
            // toUInt rejects negative numbers and anything above the unsigned range.
            out.options.seed = value.toUInt(&ok);
            if (!ok)
                return QStringLiteral("Geçersiz tohum değeri: %1").arg(value);
        } else if (arg == QLatin1String("--date")) {
            out.options.referenceDate = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            // A text that does not match the yyyy-MM-dd pattern gives an invalid QDate and is
            // rejected here.
            if (!out.options.referenceDate.isValid())
                return QStringLiteral("Geçersiz tarih: %1").arg(value);
        } else {
            return QStringLiteral("Bilinmeyen seçenek: %1").arg(arg);
        }
    }
    // A folder is required even when every option was valid.
    if (out.folder.isEmpty())
        return QStringLiteral("Klasör belirtilmedi.");
    return {};
}

}  // namespace embedded::demo
