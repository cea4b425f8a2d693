/*
 * Sends every event Qt delivers through runCommand and returns whether the receiver handled it.
 */
#include "Application.h"

#include "ErrorHandler.h"

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
