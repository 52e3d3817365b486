/*
 * Registers the tutorial's window and map marks in one call to the type list and its ten steps in
 * another.
 */
#include "screens/tutorial/GuideComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/tutorial/GuideView.h"
#include "screens/tutorial/map/CarGuideComponent.h"
#include "screens/tutorial/map/GuideResturanComponent.h"
#include "screens/tutorial/map/GuideTabCompont.h"
#include "screens/tutorial/map/MapPointer.h"
#include "screens/tutorial/map/PersonGuideComponent.h"
#include "screens/tutorial/steps/GuideStepComponent_1.h"
#include "screens/tutorial/steps/GuideStepComponent_10.h"
#include "screens/tutorial/steps/GuideStepComponent_2.h"
#include "screens/tutorial/steps/GuideStepComponent_3.h"
#include "screens/tutorial/steps/GuideStepComponent_4.h"
#include "screens/tutorial/steps/GuideStepComponent_5.h"
#include "screens/tutorial/steps/GuideStepComponent_6.h"
#include "screens/tutorial/steps/PointingStep.h"

namespace seafront {

void RegisterGuideComponents(ComponentTypes& types) {
  types.Add<GuideView, GuideResturanComponent, GuideTabCompont, CarGuideComponent, PersonGuideComponent, MapPointer>();
  // There are as many step types as GuideManager::kAllSteps. An added step needs that number
  // raised, since CompleteGuideForTest saves it as the finished index, and a place in GuideView's
  // step list, whose length decides where StartGuide stops.
  types.Add<GuideStepComponent_1, GuideStepComponent_2, GuideStepComponent_3, GuideStepComponent_4,
            GuideStepComponent_5, GuideStepComponent_6, GuideStepComponent_7, GuideStepComponent_8,
            GuideStepComponent_9, GuideStepComponent_10>();
}

}  // namespace seafront
