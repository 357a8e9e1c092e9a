/*
 * Enters the tutorial's components in the registry, each under a text name equal to its class
 * name; a component added to the tutorial needs a line here to be found by name.
 */
#include "tutorial/TutorialComponents.h"

#include "platform/scene/Templates.h"
#include "tutorial/ObjectForInteraction.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialPanel.h"

namespace lake {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<ObjectForInteraction>("ObjectForInteraction");
    registry.Add<TutorialController>("TutorialController");
    registry.Add<TutorialDialog>("TutorialDialog");
    registry.Add<TutorialHand>("TutorialHand");
    registry.Add<TutorialPanel>("TutorialPanel");
}

}  // namespace lake
