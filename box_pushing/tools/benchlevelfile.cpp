// Measures the level-file reader against its targets, in the Release build (scripts/bench-levelfile).
// For each level file — the shipped one and generated hostile ones — a child process opens the real
// window on it offscreen, goes to every level and to a level the file lacks, and reports its peak
// memory and the longest load; since a load runs on the window's thread, that is also the longest the
// window is frozen. The parent prints the figures and whether each target is met.
#include "box_pushing/mainwindow.h"

#include "common/testing/scripteddialogs.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace kellisto;

namespace {

// Many cases below derive from this text: they add bytes in front, append rows, change its line
// ends or swap the "[1]" for another number. It must keep exactly one "[1]" and its final newline,
// or an appended row would run into the last one.
const QByteArray Level = "[1]\nfree\n55555555555555\n54111111111325\n55555555555555\n";

// The child prints these four values in this order and runChild() fills them by position, so a new
// or moved field means changing both ends.
struct Figures {
    double peakMiB = 0;
    double firstLoadMs = 0; // the load while the window is made, before it shows
    double longestLoadMs = 0;
    double missingMs = 0;
};

// Linux gives ru_maxrss in KiB, hence the division. It is a high-water mark for the whole life of
// the process and never falls, which is why each case needs a process of its own.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Counts only what happens before `work` returns; anything left to the event loop must be run
// inside `work` to be timed.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The child: the window on `map`, every level visited, then a level that is nowhere in the file.
int measure(const QString &map, int missingLevel)
{
    common::testing::TestEnding ending;
    common::testing::ScriptedDialogs dialogs;
    Figures figures;
    MainWindow *window = nullptr;
    figures.firstLoadMs = timed([&] { window = new MainWindow(ending, dialogs, LevelFile({map})); });
    window->show();
    QCoreApplication::processEvents();
    QAction *goToAction = window->findChild<QAction *>(QStringLiteral("GotoMnu"));
    // The level is loaded when the go-to box is answered; a box about a level that could not be
    // loaded is answered too, so that the next go-to opens on a free window.
    const auto goTo = [&](int level) {
        return timed([&] {
            goToAction->trigger();
            dialogs.type(QString::number(level));
            common::testing::settle(dialogs);
        });
    };
    // Answers any box left by the load at start, so that it is not in the way of the first go-to.
    common::testing::settle(dialogs);
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        figures.longestLoadMs = std::max(figures.longestLoadMs, goTo(level));
        QCoreApplication::processEvents();
    }
    figures.missingMs = goTo(missingLevel);
    // The start and the missing level freeze the window as well, so they count towards the longest
    // load.
    figures.longestLoadMs = std::max({figures.longestLoadMs, figures.missingMs, figures.firstLoadMs});
    delete window;
    std::printf("%.1f %.2f %.2f %.2f\n", peakMiB(), figures.firstLoadMs, figures.longestLoadMs,
                figures.missingMs);
    return 0;
}

// Returns false if the file cannot be opened. The file is flushed and closed on return, so a child
// started afterwards reads all of it.
bool write(const QString &path, const std::function<void(QFile &)> &fill)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    fill(file);
    return true;
}

// `missingLevel` must be absent from the file that `make` creates. The default of 5 suits files
// with no level or only level 1; a file holding levels 1 to 9 needs a higher number.
struct Case {
    QString name;
    std::function<bool(const QString &path)> make;
    int missingLevel = 5;
};

QList<Case> cases(const QString &shipped)
{
    // The outer lambda outlives this call, so it holds its own copy of the contents; the inner one
    // may use a reference, as write() runs it before returning.
    const auto bytes = [](QByteArray contents) {
        return [contents](const QString &path) { return write(path, [&](QFile &f) { f.write(contents); }); };
    };
    // 200 chunks of 1000 levels make 200,000 copies of level 10, at 161 bytes each about 31 MiB.
    // The levels 1 to 9 come last, so a reader going from the top passes all the others before it
    // meets one it wants. As level 10 is present, the missing level for that file is 11.
    const auto manyLevels = [](bool withLevel) {
        return [withLevel](const QString &path) {
            return write(path, [&](QFile &file) {
                const QByteArray other = "[10]\nfree\n55555555555555\n51111111111115\n51111111111115\n"
                                         "51111111111115\n51111111111115\n51111111111115\n51111111111115\n"
                                         "51111111111115\n51111111111115\n55555555555555\n\n";
                QByteArray chunk;
                for (int level = 0; level < 1000; ++level)
                    chunk += other;
                for (int block = 0; block < 200; ++block)
                    file.write(chunk);
                if (withLevel)
                    for (int level = 1; level <= 9; ++level)
                        file.write(QByteArray(Level).replace("[1]", "[" + QByteArray::number(level) + "]"));
            });
        };
    };
    // A fixed seed gives the same bytes on every run, so figures can be compared between runs. The
    // top byte of each 32-bit state is taken because the low bits of such a generator repeat after
    // short periods.
    QByteArray garbage(1 << 20, Qt::Uninitialized);
    quint32 seed = 7;
    for (char &byte : garbage)
        byte = char((seed = seed * 1664525u + 1013904223u) >> 24);
    // The base level already has three rows, so counting from 3 to 499 adds 497 and makes 500.
    QByteArray rows = Level;
    for (int row = 3; row < 500; ++row)
        rows += "53333333333335\n";

    // The shipped file must stay first: main() takes the first peak it gets as the baseline for
    // the others.
    return {
        {QStringLiteral("shipped map.dat"),
         [shipped](const QString &path) { return QFile::copy(shipped, path); }, 10},
        {QStringLiteral("empty"), bytes({})},
        {QStringLiteral("binary garbage, 1 MiB"), bytes(garbage)},
        {QStringLiteral("one 200 MB line"),
         [](const QString &path) {
             return write(path, [](QFile &file) {
                 const QByteArray block(1 << 20, 'x');
                 for (int i = 0; i < 200; ++i)
                     file.write(block);
             });
         }},
        {QStringLiteral("200,000 levels + 1 to 9 (31 MB)"), manyLevels(true), 11},
        {QStringLiteral("200,000 levels, none wanted"), manyLevels(false)},
        {QStringLiteral("20-digit header"), bytes("[12345678901234567890]\nx\n5555\n\n" + Level)},
        {QStringLiteral("500 rows"), bytes(rows)},
        {QStringLiteral("CR ends"), bytes(QByteArray(Level).replace('\n', '\r'))},
        {QStringLiteral("CRLF ends"), bytes(QByteArray(Level).replace("\n", "\r\n"))},
        {QStringLiteral("UTF-8 byte-order mark"), bytes("\xEF\xBB\xBF" + Level)},
        {QStringLiteral("NUL bytes"), bytes(QByteArray(4096, '\0') + "\n" + Level)},
        {QStringLiteral("1 GiB sparse, no line end"),
         [](const QString &path) { return write(path, [](QFile &file) { file.resize(qint64(1) << 30); }); }},
        {QStringLiteral("FIFO"),
         [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {QStringLiteral("directory"), [](const QString &path) { return QDir().mkdir(path); }},
        {QStringLiteral("symbolic link to /dev/zero"),
         [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
}

// Runs this same program again with --measure. No result comes back if the child takes over two
// minutes, exits with an error or prints anything but four values.
std::optional<Figures> runChild(const QString &map, int missingLevel)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the child create its window on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--measure"), map, QString::number(missingLevel)});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
    if (values.size() != 4)
        return std::nullopt;
    return Figures{values[0].toDouble(), values[1].toDouble(), values[2].toDouble(), values[3].toDouble()};
}

} // namespace

int main(int argc, char *argv[])
{
    // The child needs a QApplication because it creates widgets; the parent only starts processes
    // and does with a QCoreApplication.
    if (argc == 4 && QByteArray(argv[1]) == "--measure") {
        QApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: benchlevelfile SHIPPED_MAP_DAT\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString map = folder.filePath(QStringLiteral("map.dat"));
    const QString shipped = QString::fromLocal8Bit(argv[1]);

    std::printf("%-34s %9s %9s %10s %10s %10s\n", "map.dat", "peak MiB", "vs ship", "start ms", "longest ms",
                "missing ms");
    double baseline = 0;
    bool met = true;
    for (const Case &test : cases(shipped)) {
        // The previous case may have left a file, a FIFO, a link or a directory under this name.
        // QFile::remove() takes away all but the directory, which rmdir() handles; copying,
        // linking, mkfifo and mkdir would fail on a name still in use.
        QFile::remove(map);
        QDir().rmdir(map);
        if (!test.make(map)) {
            // A case that cannot be made or finished counts as a miss, but the remaining cases
            // still run and print.
            std::printf("%-34s could not be made\n", qPrintable(test.name));
            met = false;
            continue;
        }
        const std::optional<Figures> figures = runChild(map, test.missingLevel);
        if (!figures) {
            std::printf("%-34s FAILED: the window did not finish\n", qPrintable(test.name));
            met = false;
            continue;
        }
        if (baseline == 0)
            baseline = figures->peakMiB;
        // Negative when a case peaks below the shipped file, hence the signed format. With a
        // baseline of 60 MiB, a peak of 75 gives +15 and passes, while 77 gives +17 and misses.
        const double extra = figures->peakMiB - baseline;
        const bool ok = extra <= 16 && figures->longestLoadMs < 300 && figures->missingMs < 500;
        met = met && ok;
        std::printf("%-34s %9.1f %+9.1f %10.2f %10.2f %10.2f %s\n", qPrintable(test.name), figures->peakMiB,
                    extra, figures->firstLoadMs, figures->longestLoadMs, figures->missingMs,
                    ok ? "" : "  TARGET MISSED");
    }
    std::printf("targets (every level < 300 ms, a missing level < 500 ms, peak within 16 MiB of the "
                "shipped file's): %s\n",
                met ? "met" : "NOT met");
    // A calling script can tell the outcomes apart: 0 for all targets met, 1 for a miss, 2 for
    // wrong arguments.
    return met ? 0 : 1;
}
