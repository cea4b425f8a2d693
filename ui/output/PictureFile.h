// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/output/PictureFormat.h"
#include "ui/output/PictureOutput.h"

#include <QString>

// Saves the picture in `format` into `fileName` through QSaveFile, which replaces the file whole
// or not at all: a failure leaves no half-written file and an existing one as it was. When it
// fails, `errorMessage` gets a sentence in Czech for the warning box: the file's whole path,
// since the dialog that chose it is gone by then, and the reason in words the user can act on.
bool savePicture(const plot::PictureRecord &record, const PictureLook &look,
                 const QString &fileName, PictureFormat format, QString *errorMessage = nullptr);
