#include "Fixture.h"

#include "formats/AppDir.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

Fixture::Fixture()
{
    QVERIFY2(m_dir.isValid(), "no temporary folder");
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    seams::setAppDir(m_dir.path());
}

Fixture::~Fixture()
{
    seams::setAppDir(QString());
}

QString Fixture::path(const QString& relative) const
{
    return m_dir.path() + QStringLiteral("/data/") + relative;
}

void Fixture::writeBytes(const QString& relative, const QByteArray& bytes) const
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture file %s", qPrintable(full));
    file.write(bytes);
}

void Fixture::writeText(const QString& relative, const QString& text) const
{
    writeBytes(relative, cp1251(text));
}

void Fixture::writeLines(const QString& relative, const QStringList& lines) const
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    writeText(relative, text);
}

void Fixture::writeTable(const QString& fileName, const QStringList& texts) const
{
    writeLines(QStringLiteral("system/main/") + fileName,
               QStringList{QStringLiteral("header"), QStringLiteral("header")} + texts + QStringList{QString()});
}

void Fixture::writeQuestion(int level, int n, const QStringList& sixLines) const
{
    writeLines(QStringLiteral("questions/L%1/%2.qs").arg(level).arg(n), sixLines);
}

void Fixture::makeFolder(const QString& relative) const
{
    QDir().mkpath(path(relative));
}

void Fixture::remove(const QString& relative) const
{
    const QFileInfo info(path(relative));
    if (info.isDir())
        QDir(info.absoluteFilePath()).removeRecursively();
    else
        QFile::remove(info.absoluteFilePath());
}

QByteArray Fixture::bytes(const QString& relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString Fixture::text(const QString& relative) const
{
    return decodeCp1251(bytes(relative));
}

bool Fixture::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

void Fixture::copyBundledData() const
{
    const QString source = QStringLiteral(VIKTORINA_SOURCE_DATA);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(source).relativeFilePath(file);
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile::remove(path(relative));
        QFile::copy(file, path(relative));
    }
}

QByteArray cp1251(const QString& text)
{
    bool ok = false;
    QByteArray bytes = encodeCp1251(text, &ok);
    if (!ok)
        qFatal("fixture text is not in the code page");
    return bytes;
}
