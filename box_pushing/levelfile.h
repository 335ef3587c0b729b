// Where the level file `map.dat` is found and how its lines are read. It is opened afresh for every
// level load, so a file changed while the game runs is read as it now stands.
#pragma once

#include <QStringList>

#include <optional>

namespace kellisto {

class LevelFile {
public:
    // The places tried in order; the first that opens is read.
    explicit LevelFile(QStringList candidates);

    // By its bare name in the working directory, then beside the program, then in the installed data
    // folder, so the game also works when started from elsewhere. Needs the QApplication.
    static LevelFile standard();

    // Every line of the file without its line ending, or nothing when no candidate can be opened.
    std::optional<QStringList> readLines() const;

    const QStringList &candidates() const { return places; }

private:
    QStringList places;
};

} // namespace kellisto
