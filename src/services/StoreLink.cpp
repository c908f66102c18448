/*
 * Passes a non-empty store address to the system; an empty one returns false.
 */
#include "services/StoreLink.h"

#include "platform/core/Application.h"

bool StoreLink::OpenStorePage() const { return !storeUrl.empty() && Application::OpenURL(storeUrl); }
