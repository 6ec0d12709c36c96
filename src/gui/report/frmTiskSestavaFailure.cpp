#include "report/frmTiskSestava.h"

#include "app/MessageStyles.h"
#include "app/TextTable.h"
#include "results/ResultWindowHost.h"
#include "widgets/FrmMBox.h"

void frmTiskSestava::showFailure(const QString& description, db::ErrorKind kind)
{
    switch (kind) {
    case db::ErrorKind::ObjectMissing:
        // The table the report reads belongs to the window it came from, which drops it.
        ShowMessage(this, app::txt(2755), 3);
        return;
    case db::ErrorKind::ConnectionLost:
        // Nothing more can be done on this connection: the user may log in again at once.
        if (ShowMessage(this, app::txt(2890) + QStringLiteral("\n\n") + description, 8) ==
            app::answer::Yes)
            m_host.logInAgain();
        return;
    default:
        ShowMessage(this, app::txt(649) + QStringLiteral("\n\n") + description, 3);
        return;
    }
}
