/*
 * Registers the task feature's component types in a single call; a component left off this list is
 * not added here.
 */
#include "features/tasks/TaskComponents.h"

#include "features/tasks/TaskHintViewComponent.h"
#include "features/tasks/TaskItemView.h"
#include "features/tasks/TaskViewComponent.h"
#include "features/tasks/TasksContent.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterTaskComponents(ComponentTypes& types) {
  types.Add<TaskHintViewComponent, TaskItemView, TaskViewComponent, TasksContent>();
}

}  // namespace seafront
