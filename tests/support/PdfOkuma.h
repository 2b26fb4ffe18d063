#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Written PDFs are read back by poppler's tools, as any other reader would see them.
namespace pdfokuma {

inline bool araclarVar() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString calistir(const QString& program, const QStringList& argumanlar) {
    QProcess p;
    p.start(program, argumanlar);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page with runs of white space (line ends included) made single spaces, so a
// sentence reads the same wherever the lines were broken.
inline QString metin(const QString& dosya) {
    return calistir(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), dosya, QStringLiteral("-")})
        .simplified();
}

// The text laid out as on paper, lines kept: a label and its value stay on one line.
inline QStringList satirlar(const QString& dosya) {
    return calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                  QStringLiteral("UTF-8"), dosya, QStringLiteral("-")})
        .split(QLatin1Char('\n'));
}

// The box (points, from the page's top left) of the first word equal to `kelime` on the first
// page; an empty box when there is none.
inline QRectF kelimeKutusu(const QString& dosya, const QString& kelime) {
    const QString cikti = calistir(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                    QStringLiteral("-l"), QStringLiteral("1"), dosya, QStringLiteral("-")});
    static const QRegularExpression kelimeDeseni(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = kelimeDeseni.globalMatch(cikti); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(5) == kelime)
            return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return {};
}

struct Bilgi {
    int sayfaSayisi = 0;
    QSizeF sayfaBoyutu;  // points
};

inline Bilgi bilgi(const QString& dosya) {
    const QString cikti = calistir(QStringLiteral("pdfinfo"), {dosya});
    Bilgi b;
    const auto sayfalar =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(cikti);
    if (sayfalar.hasMatch())
        b.sayfaSayisi = sayfalar.captured(1).toInt();
    const auto boyut = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                          QRegularExpression::MultilineOption)
                           .match(cikti);
    if (boyut.hasMatch())
        b.sayfaBoyutu = QSizeF(boyut.captured(1).toDouble(), boyut.captured(2).toDouble());
    return b;
}

}  // namespace pdfokuma
