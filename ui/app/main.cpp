// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/Application.h"
#include "ui/forms/Unit1.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TForm1 Form1; // builds the about window when it is first asked for
    Form1.show();
    return application.exec();
}
