// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureTesting.h"

#include "ui/output/PictureFile.h"
#include "ui/widgets/WindowFonts.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace testing;

// What stands in the way of a save, beyond what is in the folder.
enum class Obstacle { None, UnwritableFolder, FileSizeLimit };

Q_DECLARE_METATYPE(PictureFormat)
Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(std::optional<PictureFormat>)

namespace {

// Everything under a folder: each file with its content, each folder by its name alone.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile file(path);
        const QString name = QDir(folder).relativeFilePath(path);
        if (entries.fileInfo().isDir())
            contents[name + '/'] = {};
        else if (file.open(QIODevice::ReadOnly))
            contents[name] = file.readAll();
    }
    return contents;
}

// Root may write anywhere: while this lives, this thread's file accesses are checked as the
// user nobody's. For anyone else, the folder's own permissions are enough.
class CheckedAsNobody
{
public:
    CheckedAsNobody()
        : m_previous(setfsuid(65534))
    {}
    ~CheckedAsNobody() { setfsuid(m_previous); }
    CheckedAsNobody(const CheckedAsNobody &) = delete;
    CheckedAsNobody &operator=(const CheckedAsNobody &) = delete;

private:
    int m_previous;
};

// Files may grow to `bytes` while this lives: a write past that fails halfway.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN); // the failed write is enough
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = SIG_DFL;
};

bool writable(const QString &folder)
{
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace

class PictureFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatOfAName_data();
    void formatOfAName();
    void savesEachFormatWhole_data();
    void savesEachFormatWhole();
    void failureLeavesEverythingAsItWas_data();
    void failureLeavesEverythingAsItWas();

private:
    WindowPicture window;
};

void PictureFileTest::initTestCase()
{
    useStandInsForMsSansSerif();
    window.draw("1.5");
    window.draw("0.5");
}

void PictureFileTest::formatOfAName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<std::optional<PictureFormat>>("format");

    QTest::newRow("png") << "graf.png" << std::optional(PictureFormat::Png);
    QTest::newRow("svg, in capitals") << "/home/žák/GRAF.SVG" << std::optional(PictureFormat::Svg);
    QTest::newRow("pdf, mixed") << "graf.Pdf" << std::optional(PictureFormat::Pdf);
    QTest::newRow("no suffix") << "graf" << std::optional<PictureFormat>();
    QTest::newRow("a point in the folder only")
        << "/tmp/grafy.png/graf" << std::optional<PictureFormat>();
    QTest::newRow("another format") << "graf.jpg" << std::optional<PictureFormat>();
    QTest::newRow("a known one, then another") << "graf.png.txt" << std::optional<PictureFormat>();
}

void PictureFileTest::formatOfAName()
{
    QFETCH(QString, fileName);
    QFETCH(std::optional<PictureFormat>, format);
    QCOMPARE(pictureFormatOf(fileName), format);
}

void PictureFileTest::savesEachFormatWhole_data()
{
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<QByteArray>("opening");

    QTest::newRow("PNG") << PictureFormat::Png << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("SVG") << PictureFormat::Svg << QByteArray("<?xml");
    QTest::newRow("PDF") << PictureFormat::Pdf << QByteArray("%PDF-");
}

// An earlier file of the name is replaced whole, and nothing else is left in the folder.
void PictureFileTest::savesEachFormatWhole()
{
    QFETCH(PictureFormat, format);
    QFETCH(QByteArray, opening);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("graf"));
    QFile earlier(fileName);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(1'000'000, 'x')); // longer than any of the pictures
    earlier.close();

    QString error;
    QVERIFY(savePicture(window.record, PictureLook::of(window.area), fileName, format, &error));
    QVERIFY(error.isEmpty());

    const QMap<QString, QByteArray> contents = contentsOf(folder.path());
    QCOMPARE(contents.keys(), QStringList{"graf"});
    QBuffer expected;
    QVERIFY(expected.open(QIODevice::WriteOnly));
    QVERIFY(writePicture(window.record, PictureLook::of(window.area), format, expected));
    const QByteArray saved = contents.value("graf");
    QVERIFY(saved.startsWith(opening));
    if (format != PictureFormat::Pdf) // a PDF carries the moment it was made
        QCOMPARE(saved, expected.data());
    else
        QCOMPARE(saved.size(), expected.data().size());
}

void PictureFileTest::failureLeavesEverythingAsItWas_data()
{
    // What is in the folder before, relative to it; the name saved to.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("reason");

    QTest::newRow("an unwritable folder, with an earlier picture")
        << QStringList{"graf.png"} << QStringList{} << "graf.png" << Obstacle::UnwritableFolder
        << "chybí oprávnění k zápisu do složky.";
    QTest::newRow("a folder where the file should go")
        << QStringList{"graf.svg/obrázek.txt"} << QStringList{"graf.svg"} << "graf.svg"
        << Obstacle::None << "toto jméno už má složka.";
    QTest::newRow("a folder that is not there")
        << QStringList{} << QStringList{} << "grafy/graf.pdf" << Obstacle::None
        << "složka neexistuje.";
    QTest::newRow("a file on the way") << QStringList{"grafy"} << QStringList{} << "grafy/graf.pdf"
                                       << Obstacle::None << "část cesty není složka.";
    // Qt's dialog lets such a name through while it has no more characters than the file system
    // has bytes for it.
    QTest::newRow("a name too long for the file system")
        << QStringList{} << QStringList{} << QString(126, u'ř') + ".png" << Obstacle::None
        << "jméno souboru je příliš dlouhé.";
    QTest::newRow("the writing fails halfway, over an earlier picture")
        << QStringList{"graf.svg"} << QStringList{} << "graf.svg" << Obstacle::FileSizeLimit
        << "soubor by byl příliš velký.";
}

// The save fails as a whole, says in Czech what failed and where, and leaves every file and
// folder as it was: no half-written file, no leftover of the attempt.
void PictureFileTest::failureLeavesEverythingAsItWas()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, fileName);
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : folders)
        QVERIFY(QDir(folder.path()).mkpath(name));
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier " + name.toUtf8());
    }
    const QMap<QString, QByteArray> before = contentsOf(folder.path());
    const QString path = folder.filePath(fileName);

    const auto save = [&](QString &error) {
        return savePicture(window.record, PictureLook::of(window.area), path,
                           *pictureFormatOf(fileName), &error);
    };
    QString error;
    bool saved = true;
    if (obstacle == Obstacle::UnwritableFolder) {
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
        CheckedAsNobody nobody;
        QVERIFY2(!writable(folder.path()), "the folder cannot be made unwritable here");
        saved = save(error);
    } else if (obstacle == Obstacle::FileSizeLimit) {
        FileSizeLimit limit(5'000); // a part of the picture's file
        saved = save(error);
    } else {
        saved = save(error);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    QCOMPARE(error, QStringLiteral("Obrázek se nepodařilo uložit do %1: %2").arg(path, reason));
    QCOMPARE(contentsOf(folder.path()), before);
}

QTEST_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
