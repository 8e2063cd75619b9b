/*
 * Hands the quit press to the platform through Application::Quit.
 */
#include "app/screens/QuitGameMenuController.h"

#include "engine/Engine.h"

void QuitGameMenuController::QuitGame() { Application::Quit(); }
