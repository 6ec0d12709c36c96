// The settings values that are parsed rather than taken as they are: column widths, window
// positions and geometry, the proxy address, the proxy login choice and stored Booleans.
#include "FuzzInput.h"

#include "app/ColumnWidths.h"
#include "app/ProxyFromEnvironment.h"
#include "app/SettingsDialogValues.h"
#include "app/WindowPosition.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stored = QString::fromUtf8(fuzz::bytes(data, size));

    const app::ColumnWidths widths = app::parseColumnWidths(stored);
    // Widths that were read are written back to a text that reads the same.
    if (app::parseColumnWidths(app::formatColumnWidths(widths)) != widths)
        std::abort();

    for (const double dpi : {96.0, 144.0, 1.0})
        app::parseFormPosition(stored, dpi);
    if (const std::optional<app::WindowPlacement> placement = app::parseFormGeometry(stored)) {
        const std::optional<QString> written = app::formatFormGeometry(*placement);
        if (!written ||
            app::parseFormGeometry(*written)->normalGeometry != placement->normalGeometry)
            std::abort();
    }

    app::parseProxyValue(stored);
    app::proxyAuthenticationFromText(stored);
    app::settingIsTrue(stored);
    return 0;
}
