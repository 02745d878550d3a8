#include "GameScale.h"

#include "GameUsage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

/// A setting of the desktop through the gsettings tool, without its quotes, or none.
/// The tool reads the same store the desktop itself writes, whichever backend that is.
std::optional<QString> gsetting(const QString& schema, const QString& key)
{
    QProcess tool;
    tool.start(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key}, QIODevice::ReadOnly);
    // A desktop without the tool or the schema is one without the setting; the game
    // does not wait long for it.
    if (!tool.waitForFinished(2000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished(200);
        return std::nullopt;
    }
    QString value = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
        value = value.mid(1, value.size() - 2);
    return value;
}

std::optional<double> positiveNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

/// The points of a GNOME-kin font setting times its text scaling.
std::optional<double> gnomeFontPointSize(const QString& schema, bool hasTextScaling)
{
    const std::optional<QString> font = gsetting(schema, QStringLiteral("font-name"));
    if (!font)
        return std::nullopt;
    std::optional<double> points = pangoFontPointSize(*font);
    if (points && hasTextScaling) {
        if (const auto factor = gsetting(schema, QStringLiteral("text-scaling-factor")))
            if (const auto scaling = positiveNumber(*factor))
                *points *= *scaling;
    }
    return points;
}

/// The font of KDE's settings: [General] font= in the user's kdeglobals.
std::optional<double> kdeDesktopFontPointSize()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    QFile file(configHome + QStringLiteral("/kdeglobals"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    bool inGeneral = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'['))
            inGeneral = line == QStringLiteral("[General]");
        else if (inGeneral && line.startsWith(QStringLiteral("font=")))
            return kdeFontPointSize(line.mid(5));
    }
    return std::nullopt;
}

} // namespace

std::optional<double> parseScale(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < kSmallestScale || value > kLargestScale)
        return std::nullopt;
    return value;
}

std::optional<double> pangoFontPointSize(const QString& fontName)
{
    // The size is the last word: points, or pixels with "px" (at 96 pixels an inch).
    const QStringList words = fontName.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return std::nullopt;
    QString size = words.last();
    const bool pixels = size.endsWith(QStringLiteral("px"));
    if (pixels)
        size.chop(2);
    const std::optional<double> value = positiveNumber(size);
    if (!value)
        return std::nullopt;
    return pixels ? *value * 72.0 / 96.0 : *value;
}

std::optional<double> kdeFontPointSize(const QString& font)
{
    const QStringList fields = font.split(u',');
    if (fields.size() < 3)
        return std::nullopt;
    if (const auto points = positiveNumber(fields[1].trimmed()))
        return points;
    if (const auto pixels = positiveNumber(fields[2].trimmed()))
        return *pixels * 72.0 / 96.0;
    return std::nullopt;
}

double scaleForFont(double pointSize)
{
    return std::clamp(pointSize / kDesignPointSize, kSmallestScale, kLargestScale);
}

std::optional<double> desktopFontPointSize()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        const QString name = desktop.toUpper();
        if (name == QStringLiteral("KDE"))
            return kdeDesktopFontPointSize();
        if (name == QStringLiteral("MATE"))
            return gnomeFontPointSize(QStringLiteral("org.mate.interface"), false);
        if (name.contains(QStringLiteral("GNOME")) || name == QStringLiteral("UNITY") || name == QStringLiteral("BUDGIE")
            || name == QStringLiteral("PANTHEON") || name == QStringLiteral("X-CINNAMON"))
            return gnomeFontPointSize(QStringLiteral("org.gnome.desktop.interface"), true);
    }
    return std::nullopt;
}

void applyGameScale(const CommandLine& commandLine)
{
    std::optional<double> scale;
    if (commandLine.optionValues.contains(scaleOptionName())) {
        scale = parseScale(commandLine.optionValues.value(scaleOptionName()));
    } else if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        if (const auto points = desktopFontPointSize(); points && scaleForFont(*points) > kSmallestScale)
            scale = scaleForFont(*points);
    }
    if (scale)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale, 'g', 6));
}
