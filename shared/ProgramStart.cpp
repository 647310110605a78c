#include "shared/ProgramStart.h"

#include "platform/settings/Settings.h"
#include "platform/sound/Sound.h"
#include "platform/ui/Application.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/Wait.h"

namespace shared {

void initProgram(QApplication& app)
{
    platform::ui::initApplication(app);
    // A synchronous sound keeps the window's close button and SIGTERM working.
    platform::sound::setSyncWait(platform::ui::waitForSound);
    platform::ui::addShutdownHook(platform::syncSettings);
    platform::ui::addShutdownHook(platform::sound::shutdown);
}

}  // namespace shared
