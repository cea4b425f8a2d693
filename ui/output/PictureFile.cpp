// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// Why the file could not be written, in words for the user. Qt reports the system's error in
// its own words, the same words qt_error_string gives for that error.
QString failureReason(const QString &fileName, const QSaveFile &file)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return QStringLiteral("toto jméno už má složka.");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("soubor je chráněn proti zápisu.");
    const struct
    {
        int error;
        const char *reason;
    } reasons[] = {
        {EACCES, "chybí oprávnění k zápisu do složky."},
        {EPERM, "chybí oprávnění k zápisu do složky."},
        {ENOENT, "složka neexistuje."},
        {ENOTDIR, "část cesty není složka."},
        {EISDIR, "toto jméno už má složka."},
        {EROFS, "svazek je jen pro čtení."},
        {ENOSPC, "na disku není dost místa."},
        {EDQUOT, "byla vyčerpána kvóta disku."},
        {EFBIG, "soubor by byl příliš velký."},
        {ENAMETOOLONG, "jméno souboru je příliš dlouhé."},
    };
    const QString error = file.errorString();
    for (const auto &[code, reason] : reasons)
        if (!error.isEmpty() && error.contains(qt_error_string(code)))
            return QString::fromUtf8(reason);
    return QStringLiteral("zápis se nezdařil.");
}

// Every byte into the file, or false. A file may take fewer bytes than it is handed without
// calling it an error, which the encoders do not check, and Qt 6.4's commit() misses a failure
// of the last write, which it makes itself: either would put a cut-off file in place. A write
// cut short gives its cause only when it is tried once more.
bool writeWhole(QSaveFile &file, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    if (file.flush() && file.error() == QFileDevice::NoError)
        return true;
    file.flush();
    return false;
}

} // namespace

bool savePicture(const plot::PictureRecord &record, const PictureLook &look,
                 const QString &fileName, PictureFormat format, QString *errorMessage)
{
    // Made whole first, then written into a new file beside the old one, which takes its place
    // only on commit.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    const bool made = writePicture(record, look, format, picture);
    QSaveFile file(fileName);
    if (made && file.open(QIODevice::WriteOnly) && writeWhole(file, picture.data()) &&
        file.commit())
        return true;
    if (errorMessage) {
        const QString reason = made ? failureReason(fileName, file)
                                    : QStringLiteral("obrázek se nepodařilo převést do formátu %1.")
                                          .arg(QLatin1String(pictureFormatInfo(format).name));
        *errorMessage =
            QStringLiteral("Obrázek se nepodařilo uložit do %1: %2")
                .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()), reason);
    }
    return false;
}
