/*
 * Builds the application, the main window and its about window, then runs the event loop.
 */
#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TForm1 Form1;
    TForm2 Form2;
    Form1.setAboutWindow(&Form2);
    Form1.show();
    return application.exec();
}
