#pragma once

class QWidget;

namespace app
{
class Settings;
}

// Every window opens where it was last stored (setting "Form" / its object name): maximised
// for "0,0", else at the stored top left corner. Stored when it closes, if the user keeps
// positions ("Position" is "1").
void restoreFormPosition(QWidget* window, const app::Settings& settings);
void storeFormPosition(const QWidget* window, app::Settings& settings);
