// Reading `map.dat` line by line, from the first place where it opens.
#include "levelfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace kellisto {

LevelFile::LevelFile(QStringList candidates) : places(std::move(candidates)) {}

LevelFile LevelFile::standard()
{
    const QString name = QStringLiteral("map.dat");
    const QDir programDir(QCoreApplication::applicationDirPath());
    // Installed, the file sits in the game's data folder, whose place relative to the program the build
    // gives, so any install prefix works.
    return LevelFile(
        {name, programDir.filePath(name),
         QDir::cleanPath(programDir.filePath(QStringLiteral(KELLISTO_DATA_FROM_PROGRAM "/") + name))});
}

std::optional<QStringList> LevelFile::readLines() const
{
    for (const QString &place : places) {
        QFile file(place);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream stream(&file);
        QStringList lines;
        while (!stream.atEnd())
            lines.append(stream.readLine());
        return lines;
    }
    return std::nullopt;
}

} // namespace kellisto
