#pragma once

#include <functional>

class Dialogs;

// Runs one event handler. An error the handler does not catch ends the handler and shows
// the standard error box; the program goes on.
void runGuarded(Dialogs& dialogs, const std::function<void()>& handler);
